// The authored record of one ability: the class to create, its trigger, its recharge speed and its
// named values.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/AbilityChargeEnum.h"
#include "game/abilities/AbilityDataField.h"
#include "game/abilities/AbilityTrigger.h"

class AbilityData {
public:
    // Charge points per charge unit.
    static constexpr int CHARGE_SCALE_FACTOR = 20;

    AbilityTrigger trigger = AbilityTrigger::NONE;
    // The plain name of the ability class; "" or "None" means no ability.
    std::string className;
    AbilityChargeEnum chargeNeededEnum = AbilityChargeEnum::C_10;
    std::vector<AbilityDataField> fields;

    // Whether the record names an ability at all.
    bool HasAbility() const { return !className.empty() && className != "None"; }
    // Charge units of the recharge speed.
    int chargeNeeded() const;
    static std::string ChargeEnumToString(AbilityChargeEnum speed);

    // The first field of that name; a missing name reads 0, 0, None and "".
    float FloatField(const std::string& fieldName) const;
    int IntField(const std::string& fieldName) const;
    ColorEnum ColorField(const std::string& fieldName) const;
    std::string StringField(const std::string& fieldName) const;

private:
    const AbilityDataField* Find(const std::string& fieldName) const;
};

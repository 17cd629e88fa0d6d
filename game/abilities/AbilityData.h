// The authored record of one ability: the class to create, its trigger, its recharge speed and its
// named values.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/abilities/AbilityChargeEnum.h"
#include "game/abilities/AbilityDataField.h"
#include "game/abilities/AbilityTrigger.h"

class Ability;
class AbilityUser;

class AbilityData {
public:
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

    // Creates the record's ability for `owner` and appends it to abilitiesList. "" or "None" create
    // nothing; so does a class name the registry does not know (logged once per name).
    void CreateAbility(AbilityUser* owner, std::vector<std::shared_ptr<Ability>>& abilitiesList) const;
    // The rest of creation for a new instance of the record's class: appended to the list first, then
    // given this record, the owner, a full charge (which refreshes the owner's displays) and its
    // description.
    void SetUpAbility(const std::shared_ptr<Ability>& ability, AbilityUser* owner,
                      std::vector<std::shared_ptr<Ability>>& abilitiesList) const;

    // The first field of that name; a missing name reads 0, 0, None and "".
    float FloatField(const std::string& fieldName) const;
    int IntField(const std::string& fieldName) const;
    ColorEnum ColorField(const std::string& fieldName) const;
    std::string StringField(const std::string& fieldName) const;

private:
    const AbilityDataField* Find(const std::string& fieldName) const;
};

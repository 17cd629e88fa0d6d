/*
 * Turns an authored ability record into a live ability and answers lookups of its named values.
 * CreateAbility finds the class in AbilityRegistry by name, makes an instance and passes it to
 * SetUpAbility, which also accepts an instance made elsewhere. The lookups share Find and fall
 * back to a neutral value when it returns null.
 */
#include "game/abilities/AbilityData.h"

#include <set>

#include "engine/core/Log.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityRegistry.h"
#include "game/abilities/AbilityUser.h"

void AbilityData::CreateAbility(AbilityUser* owner, std::vector<AbilityPtr>& abilitiesList) const {
    if (!HasAbility()) return;
    // Each missing class is reported once per run, not once per bot and level.
    static std::set<std::string> reported;
    const AbilityRegistry::Entry* entry = AbilityRegistry::Find(className);
    if (!entry) {
        // insert reports true only for a name not yet in the set, so a repeated unknown name
        // returns silently.
        if (reported.insert(className).second) engine::Log::Error("Unknown ability class " + className);
        return;
    }
    SetUpAbility(entry->create(), owner, abilitiesList);
}

void AbilityData::SetUpAbility(const AbilityPtr& ability, AbilityUser* owner,
                               std::vector<AbilityPtr>& abilitiesList) const {
    if (!ability) return;
    abilitiesList.push_back(ability);
    ability->data = this;
    ability->owner = owner;
    // Record and owner are set before this call because setting the charge refreshes the owner's
    // displays. A C_10 record passes 9 times the scale factor.
    ability->SetChargeNeeded(chargeNeeded() * Ability::CHARGE_SCALE_FACTOR);
    ability->SetDescription();
}

int AbilityData::chargeNeeded() const {
    switch (chargeNeededEnum) {
        case AbilityChargeEnum::C_6:
            return 5;
        case AbilityChargeEnum::C_8:
            return 7;
        case AbilityChargeEnum::C_10:
            return 9;
        case AbilityChargeEnum::C_12:
            return 11;
        case AbilityChargeEnum::C_16:
            return 14;
        case AbilityChargeEnum::C_20:
            return 18;
    }
    // Reached only by a stored number that matches no enumerator, such as 12; it gets 8, between
    // Fast (7) and Normal (9).
    return 8;
}

std::string AbilityData::ChargeEnumToString(AbilityChargeEnum speed) {
    switch (speed) {
        case AbilityChargeEnum::C_6:
            return "Very Fast";
        case AbilityChargeEnum::C_8:
            return "Fast";
        case AbilityChargeEnum::C_10:
            return "Normal";
        case AbilityChargeEnum::C_12:
            return "Slow";
        case AbilityChargeEnum::C_16:
            return "Very Slow";
        case AbilityChargeEnum::C_20:
            return "Super Slow";
    }
    return "";
}

const AbilityDataField* AbilityData::Find(const std::string& fieldName) const {
    for (const AbilityDataField& field : fields)
        if (field.name == fieldName) return &field;
    return nullptr;
}

float AbilityData::FloatField(const std::string& fieldName) const {
    const AbilityDataField* field = Find(fieldName);
    // The field's type is not checked: a field filled only as an int reads 0 here, the same as a
    // missing one.
    return field ? field->floatValue : 0;
}

int AbilityData::IntField(const std::string& fieldName) const {
    const AbilityDataField* field = Find(fieldName);
    return field ? field->intValue : 0;
}

ColorEnum AbilityData::ColorField(const std::string& fieldName) const {
    const AbilityDataField* field = Find(fieldName);
    return field ? field->colorValue : ColorEnum::None;
}

std::string AbilityData::StringField(const std::string& fieldName) const {
    const AbilityDataField* field = Find(fieldName);
    return field ? field->stringValue : "";
}

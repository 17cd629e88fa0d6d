/*
 * Gives heroes a multi-attack in one of two modes, chosen by whether "chance" is above 0. With a
 * chance, CanExecuteNow makes the draw and Execute switches on the whole team without a lasting
 * flag. Without one, Execute brings each hero's lasting flag in line with the colour or species,
 * and CanExecuteNow keeps it from running when a set colour already agrees with the flags.
 */
#include "game/abilities/AutoAOEAbility.h"

#include "engine/core/Random.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityTargets.h"
#include "game/abilities/AbilityText.h"
#include "game/abilities/HeroFilter.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/combat/Hero.h"

bool AutoAOEAbility::CanExecuteNow() {
    if (!data) return false;
    const float chance = data->FloatField("chance");
    // The draw is made at every call, whether the trigger fires the ability or not.
    if (chance > 0) return engine::Random::Value() <= chance;
    const ColorEnum color = data->ColorField("color");
    // Without a colour the record goes by species, and no check is made for changes.
    if (color == ColorEnum::None) return true;
    for (Hero* hero : AbilityTargets::Heroes()) {
        const bool ofColor = hero->color() == color;
        // The flag should equal the colour match, so both a matching hero without it and another
        // hero still carrying it call for a run.
        if (ofColor != hero->permanentAOEBonus) return true;
    }
    return false;
}

void AutoAOEAbility::Execute(const PendingActionPtr& invoker) {
    // Held by the action so that the members used through "this" stay alive until it has run.
    auto self = shared_from_this();
    invoker->AddAction([self, this](PendingActionPtr) {
        const bool byChance = data->FloatField("chance") > 0;
        const ColorEnum color = data->ColorField("color");
        const std::string family = data->StringField("family");
        for (Hero* hero : AbilityTargets::Heroes()) {
            // Colour or species is enough to qualify. On a lucky draw this test is passed over and
            // nobody is switched off.
            if (!byChance && hero->color() != color && !HeroFilter::SpeciesIs(*hero, family)) {
                // Switching off does nothing while the lasting flag is set, so it goes first.
                if (hero->permanentAOEBonus) {
                    hero->permanentAOEBonus = false;
                    hero->EnableAOEAttack(false);
                }
                continue;
            }
            hero->EnableAOEAttack(true);
            // A drawn multi-attack leaves the lasting flag and the extra trigger alone.
            if (byChance) continue;
            hero->permanentAOEBonus = true;
            // From now on the flags follow the team's colour changes.
            extraTrigger = AbilityTrigger::HERO_COLOR_CHANGE;
        }
    });
}

void AutoAOEAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"float", "chance", ""});
    fields.push_back({"color", "color", ""});
    fields.push_back({"string", "family", ""});
}

void AutoAOEAbility::SetDescription() {
    const float chance = data->FloatField("chance");
    if (chance > 0) {
        description = AbilityText::Percent(chance) + " chance that entire team will multi-attack";
        return;
    }
    // When both are set, the text names the colour and not the species.
    const ColorEnum color = data->ColorField("color");
    description = color != ColorEnum::None ? ColorEnumHelper::ColorEnumToIconInText(color)
                                           : data->StringField("family");
    description += " bots always multi-attack";
}

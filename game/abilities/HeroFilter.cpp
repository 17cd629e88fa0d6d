/*
 * Decides which heroes a bonus applies to, and plays the bonus that multiplies their power.
 * Matching walks the team and puts each hero through Matches, which tries colour first and species
 * second, then optionally through the power and stun tests. FlyPowerBonus takes a callback for its
 * heroes, so a caller can put off that selection until the step runs. Nothing is stored here; the
 * lasting change is to the heroes' turnMultiplier.
 */
#include "game/abilities/HeroFilter.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityTargets.h"
#include "game/abilities/AbilityText.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/content/CharacterData.h"

bool HeroFilter::SpeciesIs(const Hero& hero, const std::string& family) {
    if (family.empty()) return false;
    const GameCharacter* character = hero.gameCharacter.Get();
    // A hero without a character or character data has no species, so it fails the test and can
    // match by colour alone.
    return character && character->characterData && character->characterData->GetSpeciesString() == family;
}

bool HeroFilter::Matches(const AbilityData& data, const Hero& hero) {
    const ColorEnum color = hero.color();
    // The None test comes first because an unset colour field also reads None; without it a
    // colourless hero would match every record that leaves a colour empty.
    if (color != ColorEnum::None && (color == data.ColorField("color") || color == data.ColorField("color2")))
        return true;
    return SpeciesIs(hero, data.StringField("family")) || SpeciesIs(hero, data.StringField("family2"));
}

std::string HeroFilter::Text(const AbilityData& data) {
    const ColorEnum color = data.ColorField("color");
    // A first colour settles the text, so the species names are read only when there is none.
    if (color != ColorEnum::None) {
        std::string text = ColorEnumHelper::ColorEnumToIconInText(color);
        const ColorEnum color2 = data.ColorField("color2");
        if (color2 != ColorEnum::None) text += " and " + ColorEnumHelper::ColorEnumToIconInText(color2);
        return text;
    }
    std::string family = data.StringField("family");
    if (family.empty()) return "";
    const std::string family2 = data.StringField("family2");
    if (!family2.empty()) family += " and " + family2;
    return family;
}

std::vector<Hero*> HeroFilter::Matching(const AbilityData& data, bool powered) {
    std::vector<Hero*> heroes;
    for (Hero* hero : AbilityTargets::Heroes())
        if (Matches(data, *hero) && (!powered || (HasPower(*hero) && !IsStunned(*hero))))
            heroes.push_back(hero);
    return heroes;
}

bool HeroFilter::HasPower(const Hero& hero) {
    // Power is a multiplier, so a hero at zero would stay at zero under any percentage bonus.
    return hero.turnMultiplier > 0;
}

bool HeroFilter::IsStunned(const Hero& hero) {
    const GameCharacter* character = hero.gameCharacter.Get();
    // Any count other than zero is a stun, negative ones included; a hero without a character
    // counts as not stunned.
    return character && character->stunnedTurns() != 0;
}

engine::Vec3 HeroFilter::BonusSource(const Ability& ability, const StatusEffect* icon) {
    return icon ? icon->transform().position() : AbilityMarker::OwnerPosition(ability);
}

void HeroFilter::FlyPowerBonus(const PendingActionPtr& invoker, float bonus, engine::Vec3 from,
                               std::function<std::vector<Hero*>()> heroesNow) {
    // The bonus is a fraction: 0.25 gives a factor of 1.25, so power 2 becomes 2.5. A second such
    // bonus compounds to 3.125 instead of adding up to 3.
    const float factor = bonus + 1;
    invoker->AddAction(
        [bonus, factor, from, heroesNow = std::move(heroesNow)](PendingActionPtr node) {
            AbilityMarker::FlyToHeroes(
                node, AbilityText::Percent(bonus), from, heroesNow(),
                [](Hero& hero) {
                    // The label is optional, so a hero without one receives the text at its own
                    // position.
                    engine::Text* label = hero.damageText.Get();
                    return label ? label->transform().position() : hero.transform().position();
                },
                [factor](Hero& hero) {
                    hero.turnMultiplier *= factor;
                    // The refresh follows the multiplication so that the hero's display is updated
                    // from the new power.
                    hero.RefreshUI();
                    hero.OnAddPower(nullptr, true);
                });
        },
        true);
}

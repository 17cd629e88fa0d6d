/*
 * Recolours the team in nested queued steps. Execute only queues the first one; when that runs it
 * reads the new colour and the number of turns, and queues one child for each hero not yet of that
 * colour. A child sends a symbol from the owner's badge to the hero's, then queues the landing
 * step that sets the override and raises the trigger. Heroes may go away between these steps, so
 * each step takes them from handles again and gives up quietly when its target is gone.
 */
#include "game/abilities/ChangeHeroColorAbility.h"

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityTargets.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Hero.h"
#include "game/content/CharacterData.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// The hero's colour badge, or the hero itself without one.
engine::Object* Badge(Hero& hero) {
    GameCharacter* character = hero.gameCharacter.Get();
    engine::Image* badge = character ? character->colorImage.Get() : nullptr;
    return badge ? badge->gameObject() : hero.gameObject();
}

}  // namespace

void ChangeHeroColorAbility::Execute(const PendingActionPtr& invoker) {
    Hero* owner = AbilityTargets::OwnerHero(*this, "ChangeHeroColorAbility");
    if (!owner) return;
    engine::Handle<Hero> source(owner);
    // The step holds a shared pointer, so the ability and its record outlive this call until the
    // step has run.
    AbilityPtr self = shared_from_this();
    invoker->AddAction(
        [self, source](PendingActionPtr node) {
            Hero* from = source.Get();
            const GameCharacter* character = self->gameCharacter();
            if (!from || !character || !character->characterData) return;
            // The colour of the owner's record, not an override in force.
            const ColorEnum newColor = character->characterData->color;
            // Turns and colour are read once and copied into the children, so every hero of this
            // run gets the same values.
            const int turns = self->data->IntField("turns");
            for (Hero* hero : AbilityTargets::Heroes()) {
                // A hero already of the new colour is skipped entirely: no flight, no fresh turns
                // and no trigger.
                if (hero->color() == newColor) continue;
                engine::Handle<Hero> target(hero);
                node->AddAction([source, target, newColor, turns](PendingActionPtr child) {
                    Hero* start = source.Get();
                    Hero* recoloured = target.Get();
                    GameEngine* battle = OptionalManager<GameEngine>();
                    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
                    if (!recoloured || !battle) return;
                    // The flight is only for show. Without the source hero or the flying icons the
                    // colour still changes; only a missing target or board stops the child.
                    if (start && flying) {
                        engine::Object* startBadge = Badge(*start);
                        engine::Object* symbol = engine::Instantiate(battle->colorSquarePrefab);
                        auto* square = symbol->GetComponent<ColorSquare>();
                        // The component is added when the template has none, so SetColor below has
                        // something to act on.
                        if (!square) square = symbol->AddComponent<ColorSquare>();
                        square->SetColor(newColor);
                        symbol->transform.SetSize(startBadge->transform.rect().size());
                        flying->Fly(child, symbol, startBadge->transform.position(),
                                    Badge(*recoloured)->transform.position(), 0,
                                    AnimationManager::FLYING_ICON_DURATION, {});
                    }
                    // Queued on the node that Fly was given, and after that call, so that the
                    // colour changes on landing. Keep this order.
                    child->AddAction([target, newColor, turns](PendingActionPtr landed) {
                        Hero* hero = target.Get();
                        if (!hero) return;
                        hero->SetColorOverride(newColor, turns);
                        // Raised after the override is set, so abilities that answer it find the
                        // hero already recoloured. It is raised once per hero: three heroes
                        // changed means three triggers.
                        if (GameEngine* engine = OptionalManager<GameEngine>())
                            engine->TriggerAbilities(landed, AbilityTrigger::HERO_COLOR_CHANGE, nullptr);
                    });
                });
            }
        },
        true);
}

void ChangeHeroColorAbility::SetDescription() {
    const GameCharacter* character = gameCharacter();
    // Without a character or its record the text is built with None instead of failing.
    const ColorEnum color =
        character && character->characterData ? character->characterData->color : ColorEnum::None;
    description = "Change all heroes to " + ColorEnumHelper::ColorEnumToIconInText(color) + " for " +
                  std::to_string(data->IntField("turns")) + " turns";
}

void ChangeHeroColorAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"int", "turns", ""});
}

/*
 * Shows a flying text for an ability's effect and times the effect by it. The helpers append steps
 * to a PendingAction node, so the effect runs from a later step and not inside the call. Because
 * targets may disappear in between, the steps hold handles and look them up again before acting.
 */
#include "game/abilities/AbilityMarker.h"

#include "engine/core/Object.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

void AbilityMarker::FlyText(const PendingActionPtr& node, const std::string& text, engine::Vec3 from,
                            engine::Vec3 to) {
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    // Without a manager or a marker nothing is appended, so the caller's effect step simply
    // follows without a flight to wait for.
    if (!flying || !node) return;
    engine::Object* marker = FlyingIconManager::CreateText(from, text);
    if (!marker) return;
    flying->Fly(node, marker, from, to, 0, AnimationManager::FLYING_ICON_DURATION, {});
}

void AbilityMarker::FlyToEach(const PendingActionPtr& invoker, const std::string& text, engine::Vec3 from,
                              const std::vector<Enemy*>& enemies,
                              const std::function<void(Enemy&, const PendingActionPtr&)>& effect) {
    // The flights start inside this loop while the effects are only queued, which is why all waits
    // begin together. The enemy pointers must be valid during the call; afterwards only the
    // handles are used.
    for (Enemy* enemy : enemies) {
        FlyText(invoker, text, from, enemy->transform().position());
        engine::Handle<Enemy> target(enemy);
        // effect is copied into the step, since the caller's reference may no longer exist when
        // the step runs.
        invoker->AddAction([target, effect](PendingActionPtr node) {
            if (Enemy* landed = target.Get()) effect(*landed, node);
        });
    }
}

void AbilityMarker::FlyToHeroes(const PendingActionPtr& node, const std::string& text, engine::Vec3 from,
                                const std::vector<Hero*>& heroes,
                                std::function<engine::Vec3(Hero&)> destination,
                                std::function<void(Hero&)> effect) {
    for (Hero* hero : heroes) {
        engine::Handle<Hero> target(hero);
        node->AddAction([target, text, from, destination, effect](PendingActionPtr child) {
            Hero* reached = target.Get();
            if (!reached) return;
            // The destination is worked out when the child step runs, so it follows a hero's
            // position at that time. The effect is appended after the flight's wait and so comes
            // second.
            FlyText(child, text, from, destination(*reached));
            child->AddAction([target, effect](PendingActionPtr) {
                if (Hero* landed = target.Get()) effect(*landed);
            });
        });
    }
}

void AbilityMarker::FlyToBonusIcon(const PendingActionPtr& node, const std::shared_ptr<Ability>& ability,
                                   std::function<void(StatusEffect*, const PendingActionPtr&)> landed) {
    GameEngine* battle = OptionalManager<GameEngine>();
    const engine::Vec3 from = OwnerPosition(*ability);
    // With no battle or no status row the target falls back to the start, and the text flies from
    // the owner to the owner.
    FlyText(node, "Bonus", from, PositionOf(battle ? battle->statusEffectsParent.Get() : nullptr, from));
    // The captured shared pointer keeps the ability alive until the icon is made from it.
    node->AddAction([ability, landed = std::move(landed)](PendingActionPtr step) {
        landed(StatusEffect::CreateStatusEffect(ability.get(), "", "Bonus", nullptr), step);
    });
}

void AbilityMarker::DestroyIcon(engine::Handle<StatusEffect>& icon) {
    if (StatusEffect* shown = icon.Get()) engine::Object::Destroy(shown->gameObject());
    icon = nullptr;
}

engine::Vec3 AbilityMarker::OwnerPosition(const Ability& ability) {
    AbilityUser* user = ability.owner.Get();
    return user ? user->transform().position() : engine::Vec3{};
}

engine::Vec3 AbilityMarker::PositionOf(const engine::Object* object, engine::Vec3 fallback) {
    return object ? object->transform.position() : fallback;
}

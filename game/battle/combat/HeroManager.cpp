#include "game/battle/combat/HeroManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/battle/board/OptionalManager.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/IceWall.h"
#include "game/presentation/AudioManager.h"
#include "game/sequencing/AnimationManager.h"

Health* HeroManager::health() const {
    return GetComponent<Health>();
}

int HeroManager::DoEnemyDamage(const PendingActionPtr& invoker, int amount, ColorEnum color,
                               bool calculateOnly) {
    const int result =
        static_cast<int>(std::floor(ModifyDamage(static_cast<float>(amount), color, calculateOnly)));
    if (!calculateOnly)
        if (Health* wall = health()) wall->Damage(invoker, result, false);
    return result;
}

float HeroManager::ModifyDamage(float damage, ColorEnum color, bool calculateOnly) {
    // A shield leaves the list only between turns, never during a hit; the copy keeps it that way.
    const std::vector<HeroShieldDataPtr> inOrder = shields;
    for (const HeroShieldDataPtr& shield : inOrder)
        damage = shield->ModifyDamage(damage, color, calculateOnly);
    return damage;
}

void HeroManager::GainShield(HeroShieldDataPtr shield) {
    if (shield) shields.push_back(std::move(shield));
}

void HeroManager::RemoveShield(HeroShieldData* shield) {
    if (!shield) return;
    shield->DestroyStatusEffect();
    std::erase_if(shields, [shield](const HeroShieldDataPtr& s) { return s.get() == shield; });
}

void HeroManager::Reset() {
    // A shield may leave the list while the list is walked.
    const std::vector<HeroShieldDataPtr> counting = shields;
    for (const HeroShieldDataPtr& shield : counting) shield->Reset();
    // Each hero's own reset comes with the heroes.
    if (Health* wall = health(); wall && wall->frozenTurns() > 0)
        wall->SetFrozenTurns(wall->frozenTurns() - 1);
}

void HeroManager::NonEnemyDamage(const PendingActionPtr& invoker, int damage) {
    engine::Log::Debug("the wall takes " + std::to_string(damage) + " damage from no enemy");
    HeroManager* team = OptionalManager<HeroManager>();
    Health* wall = team ? team->health() : nullptr;
    IceWall* ice = OptionalManager<IceWall>();
    if (!wall || !ice) return;

    const int eventual = team->DoEnemyDamage(nullptr, damage, ColorEnum::None, true);
    std::vector<IceWallHitSpot> spots = ice->GetHitSpots(wall->GetHealthLeftFactorAfterDamage(eventual), 1);
    if (spots.empty()) return;
    PendingActionPtr steps = invoker ? invoker : AnimationManager::GetNewRootAction();
    steps->AddAction([spots, eventual, damage](PendingActionPtr node) {
        for (size_t i = 0; i < spots.size(); ++i) {
            const IceWallHitSpot spot = spots[i];
            const bool first = i == 0;
            node->AddAction([spot, first, eventual, damage](PendingActionPtr) {
                HeroManager* team = OptionalManager<HeroManager>();
                Health* wall = team ? team->health() : nullptr;
                IceWall* ice = OptionalManager<IceWall>();
                if (!wall || !ice || wall->frozenTurns() != 0 || eventual <= 0) return;
                ice->lastHitSpot = spot.pos;
                ice->JitterAndDrop(spot);
                if (!first) return;
                // The number falls after the cubes have dropped; the tree does not wait for it.
                auto hit = engine::Tweens::NewSequence();
                hit->AppendInterval(NON_ENEMY_DAMAGE_DELAY);
                hit->AppendCallback([damage] {
                    HeroManager* later = OptionalManager<HeroManager>();
                    if (!later) return;
                    later->DoEnemyDamage(nullptr, damage, ColorEnum::None, false);
                    if (AudioManager* audio = AudioManager::instance.Get())
                        audio->PlayEffect(audio->clipWallDrop);
                });
            });
        }
    });
}

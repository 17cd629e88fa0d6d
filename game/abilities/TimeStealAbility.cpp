/*
 * Plays an effect from the owning enemy to the help button and then starts the enemy's time
 * stealing. Execute makes the effect object at once and queues three steps on the invoker: the
 * swelling, the flight, and the landing that starts the stealing and plays the burst. The later
 * steps share the object through a handle and look it up again, since it may be gone by then.
 * BeforeEnemyExecute adds particles and a sound of its own, independent of these steps.
 */
#include "game/abilities/TimeStealAbility.h"

#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityTargets.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/Enemy.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// Where the effect appears, below the enemy's status icons.
constexpr float EFFECT_OFFSET_Y = -75;
constexpr engine::Vec3 SMALL{0.1f, 0.1f, 1};
constexpr engine::Vec3 SWOLLEN{2, 2, 1};
constexpr float SWELL_DURATION = 0.5f;
// It lands half a world unit left of the help button, which sits beside the timer.
constexpr engine::Vec3 TIMER_OFFSET{-50, 0, 0};
// Stretches the usual flying icon time: a duration of 1 second would give a flight of 1.5 seconds.
constexpr float FLIGHT_FACTOR = 1.5f;
// More than a full turn on the way.
constexpr engine::Vec3 SPIN{0, 0, -550};

}  // namespace

// The burst sits on a child object, so the picture on the root can be switched off while the burst
// still plays. It neither starts by itself nor loops; Execute's last step plays it.
engine::Template TimeStealAbility::EffectPrefab() {
    return engine::Template("EnemyStealTimeEffect", [](engine::Object& root) {
        root.transform.SetSize({96, 96});
        auto* picture = root.AddComponent<engine::Image>();
        picture->SetSprite(SpriteReferencesManager::GetSprite("delay"));
        auto* burst = engine::Object::Create("Burst", &root)->AddComponent<engine::ParticleSystem>();
        burst->main.playOnAwake = false;
        burst->main.loop = false;
    });
}

void TimeStealAbility::Execute(const PendingActionPtr& invoker) {
    Enemy* enemy = AbilityTargets::OwnerEnemy(*this, "TimeStealAbility");
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    // Without an owner enemy or a flying icon manager nothing is queued, so no time is stolen
    // either.
    if (!enemy || !flying) return;

    engine::Object* effect = engine::Instantiate(EffectPrefab(), flying->flyingIconsParent.Get());
    effect->transform.SetPosition(enemy->OffsetFromStatusEffects(0, EFFECT_OFFSET_Y));
    // Starts at a tenth of its size, so that the tween to double size shows as swelling.
    effect->transform.SetLocalScale(SMALL);
    auto swell = engine::Tweens::NewSequence();
    swell->Append(engine::Tweens::Scale(effect->transform, SWOLLEN, SWELL_DURATION));
    invoker->AddTween(swell);

    engine::Handle<engine::Object> flown(effect);
    invoker->AddAction([flown](PendingActionPtr node) {
        engine::Object* object = flown.Get();
        FlyingIconManager* icons = OptionalManager<FlyingIconManager>();
        if (!object || !icons) return;
        GameEngine* battle = OptionalManager<GameEngine>();
        engine::Object* help = battle ? battle->helpButton.Get() : nullptr;
        const engine::Vec3 from = object->transform.position();
        // One duration serves the move, the shrinking and the spin, all with the same easing, so
        // the three end together. Changing it for one of them alone would break that.
        const float flight = AnimationManager::FLYING_ICON_DURATION * FLIGHT_FACTOR;
        icons->Fly(node, object, from, AbilityMarker::PositionOf(help, from) + TIMER_OFFSET, 0, flight, {},
                   engine::Ease::InCubic, true);
        engine::Tweens::Scale(object->transform, SMALL, flight)->SetEase(engine::Ease::InCubic);
        engine::Tweens::Rotate(object->transform, SPIN, flight, engine::RotateMode::FastBeyond360)
            ->SetEase(engine::Ease::InCubic);
    });

    // The enemy may be destroyed during the flight, so the landing step keeps a handle to it
    // instead of the raw pointer.
    engine::Handle<Enemy> thief(enemy);
    AbilityPtr self = shared_from_this();
    invoker->AddAction([flown, thief, self](PendingActionPtr) {
        // The stealing comes before the check on the effect object, so losing the picture does not
        // cost the enemy its ability.
        if (Enemy* owner = thief.Get()) owner->StartStealingTime(self.get(), self->data->IntField("seconds"));
        // The effect stays on the flying layer, which is emptied when the level ends.
        engine::Object* object = flown.Get();
        if (!object) return;
        // The flight shrank the object to a tenth, and the burst is its child; full scale is
        // restored before the burst plays. Only the image component is disabled, because
        // deactivating the whole object would take the burst with it.
        object->transform.SetLocalScale({1, 1, 1});
        if (auto* picture = object->GetComponent<engine::Image>()) picture->SetEnabled(false);
        if (auto* burst = object->GetComponentInChildren<engine::ParticleSystem>()) burst->Play();
    });
}

void TimeStealAbility::BeforeEnemyExecute(const PendingActionPtr&, AbilityTrigger) {
    GameEngine* battle = OptionalManager<GameEngine>();
    EffectsManager* effects = OptionalManager<EffectsManager>();
    AbilityUser* user = owner.Get();
    if (battle && effects && user)
        effects->PlayAtLocation(battle->enemyAbilityParticlePrefab, AbilityMarker::OwnerPosition(*this));
    // The sound does not depend on the checks above: it plays even when the particles could not.
    if (PlaySound())
        if (AudioManager* audio = AudioManager::instance.Get())
            audio->PlayEffect(audio->clipEnemyActivateAbility);
}

void TimeStealAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"int", "seconds", ""});
}

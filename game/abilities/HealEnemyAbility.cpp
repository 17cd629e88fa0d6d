/*
 * Lets an enemy repair itself or another enemy, with three orbs that circle beside it while it
 * waits. On spawn the orb effect is created, stored and set orbiting. Execute picks a damaged
 * enemy, sends the orbs from their orbit to its health bar, and queues the repair behind the first
 * orb's flight. Half a second after the repair the orbit starts again. The effect is decoration:
 * the repair also works when there is none.
 */
#include "game/abilities/HealEnemyAbility.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityTargets.h"
#include "game/abilities/AbilityText.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/content/PrefabReferences.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// The orbs: how many, their size, one lap of their ellipse, and the gap between them on it.
constexpr int ORBS = 3;
constexpr float ORB_SIZE = 24;
constexpr float LAP_SECONDS = 1.5f;
// Three gaps of 0.5 seconds fill the 1.5 second lap, so the orbs are evenly spaced in time. A
// change to the orb count, the lap or the gap has to keep that product.
constexpr float ORB_GAP_SECONDS = 0.5f;
// The ellipse is 300 wide and 100 high around the effect's centre.
constexpr float ORBIT_HALF_WIDTH = 150;
constexpr float ORBIT_HALF_HEIGHT = 50;
// Each orb leaves this much later than the one before, and flies this long to the repaired bar.
constexpr float ORB_STAGGER = 0.15f;
constexpr float ORB_FLIGHT = 0.5f;
// The orbit starts again this long after a repair.
constexpr float ORBIT_RESTART = 0.5f;
// Where the effect sits beside the bot's status icons.
constexpr float EFFECT_X = 0;
constexpr float EFFECT_Y = -75;

// A null enemy or one without Health counts as undamaged, so whatever passes this test has a
// Health that can be used unchecked.
bool Damaged(const Enemy* enemy) {
    const Health* health = enemy ? enemy->GetComponent<Health>() : nullptr;
    return health && health->damage > 0;
}

}  // namespace

// Builds the orb effect in code under a name that PrefabReferences may replace. The root only
// holds the orbs as its children, which is why the other methods reach them by child index.
engine::Template HealEnemyAbility::EffectPrefab() {
    std::string name = "EnemyHealEffect";
    if (PrefabReferences::hasInstance() && !PrefabReferences::instance()->enemyHealEffectPrefab.empty())
        name = PrefabReferences::instance()->enemyHealEffectPrefab;
    return engine::Template(name, [](engine::Object& root) {
        root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        root.transform.SetSizeDelta({ORB_SIZE, ORB_SIZE});
        for (int i = 0; i < ORBS; ++i) {
            engine::Object* orb = engine::Object::Create("Orb", &root);
            orb->transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            orb->transform.SetSizeDelta({ORB_SIZE, ORB_SIZE});
            auto* image = orb->AddComponent<engine::Image>();
            image->SetColor(engine::Color::FromBytes(120, 255, 140, 230));
            // Hidden until StartIdleAnimation shows it, so no orb is seen resting at the centre.
            image->SetEnabled(false);
            auto* burst = orb->AddComponent<engine::ParticleSystem>();
            // The burst must wait for the orb to reach the bar, where Execute plays it, and it
            // does not repeat.
            burst->main.playOnAwake = false;
            burst->main.loop = false;
            burst->main.duration = 0.3f;
            burst->main.startLifetime = 0.4f;
            burst->main.startSpeed = 120.0f;
            burst->main.startSize = 10.0f;
            burst->main.startColor = engine::Color::FromBytes(120, 255, 140, 255);
            burst->emission.rateOverTime = 40;
        }
    });
}

// Announces the mode with a floating text, then waits half a second before the icon, the sound and
// the orbs appear.
void HealEnemyAbility::OnEnemySpawned(const PendingActionPtr& invoker) {
    Enemy* enemy = AbilityTargets::OwnerEnemy(*this, "HealEnemyAbility");
    if (!enemy) return;
    if (FlyingIconManager* flying = OptionalManager<FlyingIconManager>())
        flying->Float(FlyingIconManager::CreateText(AbilityMarker::OwnerPosition(*this), "Repair Mode!", 40),
                      0, 0.2f);
    invoker->AddPause(0.5f);
    auto self = std::static_pointer_cast<HealEnemyAbility>(shared_from_this());
    invoker->AddAction([self](PendingActionPtr) {
        // Looked up again because the enemy may have gone during the pause.
        Enemy* owner = AbilityTargets::OwnerEnemy(*self, "HealEnemyAbility");
        if (!owner) return;
        self->enemyStatusEffect = StatusEffect::CreateStatusEffect(self.get(), "", "Repair", owner);
        if (AudioManager* audio = AudioManager::instance.Get())
            audio->PlayEffect(audio->clipEnemyActivateAbility);
        engine::Object* effect = engine::Instantiate(EffectPrefab(), owner->gameObject(), false);
        effect->transform.SetPosition(owner->OffsetFromStatusEffects(EFFECT_X, EFFECT_Y));
        // The handle must be stored before the next call, which finds the orbs through it.
        self->effectObject = effect;
        self->StartIdleAnimation();
    });
}

// Puts every orb back on its ellipse, both at the start and after each repair. Old tweens are
// killed first, so calling it again does not stack laps. Without an effect it does nothing.
void HealEnemyAbility::StartIdleAnimation() {
    engine::Object* effect = effectObject.Get();
    if (!effect) return;
    // The centre is read once and the path uses absolute points, so a running lap does not follow
    // the effect if it moves.
    const engine::Vec3 c = effect->transform.position();
    for (int i = 0; i < effect->childCount(); ++i) {
        engine::Object* orb = effect->GetChild(i);
        if (auto* image = orb->GetComponent<engine::Image>()) image->SetEnabled(true);
        engine::Tweens::Kill(orb->transform);
        // The left end is the path's starting point; the three points given below and the closing
        // of the path complete the ellipse.
        orb->transform.SetPosition(c + engine::Vec3{-ORBIT_HALF_WIDTH, 0, 0});
        engine::TweenPtr lap = engine::Tweens::Path(
            orb->transform,
            {c + engine::Vec3{0, -ORBIT_HALF_HEIGHT, 0}, c + engine::Vec3{ORBIT_HALF_WIDTH, 0, 0},
             c + engine::Vec3{0, ORBIT_HALF_HEIGHT, 0}},
            LAP_SECONDS, engine::PathType::CatmullRom, true);
        lap->SetEase(engine::Ease::Linear)->SetLoops(-1, engine::LoopType::Restart);
        // Each orb jumps ahead on its own lap: the first starts at 0, the second at 0.5 and the
        // third at 1 second. Without this all three would move as one.
        lap->Goto(static_cast<float>(orb->GetSiblingIndex()) * ORB_GAP_SECONDS, true);
    }
}

// Returns one enemy at most: the owner for "self", a random damaged one for "any", and none for
// another word or when nobody is damaged.
std::vector<Enemy*> HealEnemyAbility::GetTargets() const {
    const std::string target = data->StringField("target");
    if (target == "self") {
        Enemy* self = AbilityTargets::OwnerEnemy(*this, "HealEnemyAbility");
        if (Damaged(self)) return {self};
        return {};
    }
    if (target != "any") return {};
    std::vector<Enemy*> damaged;
    for (Enemy* enemy : AbilityTargets::LiveEnemies())
        if (Damaged(enemy)) damaged.push_back(enemy);
    if (damaged.empty()) return {};
    // The upper bound is the size itself, so the index relies on Range leaving that bound out. The
    // list is known not to be empty here.
    return {damaged[engine::Random::Range(0, static_cast<int>(damaged.size()))]};
}

// Asks only whether a target exists. With "any" the enemy drawn here is not kept; Execute draws
// again.
bool HealEnemyAbility::CanExecuteNow() {
    return data && !GetTargets().empty();
}

void HealEnemyAbility::Execute(const PendingActionPtr& invoker) {
    const float percent = data->FloatField("percent");
    auto self = std::static_pointer_cast<HealEnemyAbility>(shared_from_this());
    for (Enemy* target : GetTargets()) {
        Health* health = target->GetComponent<Health>();
        // The share is of the target's maximum, not of its damage: a maximum of 90 with 0.5 gives
        // 45 however little is missing.
        const int amount = AbilityText::FloorTimes(static_cast<float>(health->maxHealth), percent);
        // A share that rounds down to nothing starts no flight and no repair.
        if (amount <= 0) continue;
        const engine::Slider* bar = health->slider.Get();
        const engine::Vec3 to = bar ? bar->transform().position() : target->transform().position();
        if (engine::Object* effect = effectObject.Get()) {
            for (int i = 0; i < effect->childCount(); ++i) {
                engine::Object* orb = effect->GetChild(i);
                engine::Handle<engine::Object> held = orb;
                engine::SequencePtr flight = engine::Tweens::NewSequence();
                // The waits are 0, 0.15 and 0.3 seconds, so the orbs arrive one after another.
                // Each orb's lap is killed just before its flight, or both tweens would set its
                // position; until then it keeps circling.
                flight->AppendInterval(static_cast<float>(i) * ORB_STAGGER)
                    ->AppendCallback([held] {
                        if (engine::Object* o = held.Get()) engine::Tweens::Kill(o->transform);
                    })
                    ->Append(engine::Tweens::Move(orb->transform, to, ORB_FLIGHT))
                    ->AppendCallback([held] {
                        engine::Object* o = held.Get();
                        if (!o) return;
                        // On arrival the orb itself vanishes and its burst takes over;
                        // StartIdleAnimation shows it again.
                        if (auto* image = o->GetComponent<engine::Image>()) image->SetEnabled(false);
                        if (auto* burst = o->GetComponent<engine::ParticleSystem>()) burst->Play();
                    });
                // The first orb's flight holds the repair; the others fly on by themselves.
                if (i == 0) invoker->AddTween(flight);
            }
        }
        // The target may be destroyed while the orbs fly, so the repair checks a handle and is
        // dropped if the Health is gone.
        engine::Handle<Health> repaired = health;
        invoker->AddAction([self, repaired, amount](PendingActionPtr node) {
            Health* bar = repaired.Get();
            if (!bar) return;
            // The amount is added to what is already waiting in heal, and the call after it is
            // what applies it.
            bar->heal += static_cast<float>(amount);
            bar->Heal(node);
            // The wait outlasts the later orbs: counted from a common start the first lands at 0.5
            // seconds and the last at 0.8, while the orbit resumes at about 1. Restarting sooner
            // would kill a flight still under way.
            engine::Tweens::NewSequence()->AppendInterval(ORBIT_RESTART)->AppendCallback([self] {
                self->StartIdleAnimation();
            });
        });
    }
}

void HealEnemyAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"string", "target", ""});
    fields.push_back({"float", "percent", ""});
}

// The text is the same for every target and percent.
void HealEnemyAbility::SetDescription() {
    description = "Repairs enemies";
}

/*
 * Draws pooled particle effects and short tween effects. A particle effect asks RequestEmitter for
 * an instance, changes its colour, count or timing, then places and plays it; a timer,
 * StopAllGlows or the caller of Trail later gives the instance back to its pool. Pops are scale
 * tweens handed to a PendingAction, while shakes, jitters, pulses and fades start on their own.
 * Callbacks that run later reach their object through a handle, because it may be destroyed before
 * they run.
 */
#include "game/presentation/EffectsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/ObjectPool.h"
#include "game/presentation/ParticleTemplates.h"
#include "game/presentation/SceneTemplates.h"
#include "game/sequencing/AnimationManager.h"

using engine::Color;
using engine::Tweens;
using engine::Vec3;

namespace {

// Through 8 bits a channel and back, as the colours of the particle settings are stored.
Color Quantized(Color c) {
    // The clamp comes first, so a channel outside 0 to 1 ends at 0 or 1. A channel of 0.5 becomes
    // round(127.5) = 128, and so 128 / 255, about 0.502.
    auto q = [](float v) { return std::round(engine::Clamp01(v) * 255) / 255; };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

// Opaque until 0.238 of a particle's life, then fading out to nothing at 0.924 of it.
engine::Gradient FadingGradient(Color color) {
    // The first list holds the colour keys and the second the alpha keys. For a particle that
    // lives 2 seconds, the fade starts at 0.476 s and ends at 1.848 s.
    return engine::Gradient({{color, 0}, {color, 1}}, {{1, 0}, {1, 0.238f}, {0, 0.924f}});
}

// Random between the board colour's two display colours (white for None), each fading out.
engine::MinMaxGradient BoardColorsOverLifetime(ColorEnum color) {
    Color first = Color::White(), second = Color::White();
    // For None both gradients are the same white, so the random choice between them makes no
    // difference.
    if (color != ColorEnum::None) {
        first = Quantized(ColorEnumHelper::ColorEnumToColor(color));
        second = Quantized(ColorEnumHelper::ColorEnumToColor2(color));
    }
    return {FadingGradient(first), FadingGradient(second)};
}

}  // namespace

// ---- pools ------------------------------------------------------------------------------------

void EffectsManager::Start() {
    // Pools are made here and GetObjectPool only looks them up, so a template outside
    // ParticleTemplates::FIELDS must be given to CreateObjectPool before it is played.
    SceneTemplates* battle = SceneTemplates::Lookup();
    if (!battle) return;
    for (engine::Template SceneTemplates::*field : ParticleTemplates::FIELDS)
        CreateObjectPool(battle->*field);
}

void EffectsManager::CreateObjectPool(const engine::Template& prefab) {
    // An unset template field gets no pool; playing it fails with an error line.
    if (prefab.empty()) return;
    // Each pool is a separate component on the manager's own object. The map finds it by template
    // name, so names must differ between templates: a second one with the same name would take
    // over the entry.
    auto* pool = gameObject()->AddComponent<ObjectPool>();
    pool->prefab = prefab;
    objectPoolsByPrefab[prefab.name()] = pool;
}

ObjectPool* EffectsManager::GetObjectPool(const engine::Template& prefab) {
    auto found = objectPoolsByPrefab.find(prefab.name());
    // A destroyed pool reads as null through its handle and is reported just like a name that was
    // never registered.
    ObjectPool* pool = found == objectPoolsByPrefab.end() ? nullptr : found->second.Get();
    if (!pool) {
        engine::Log::Error("No object pool for particle template \"" + prefab.name() + "\"");
    }
    return pool;
}

// The pooled effects in this class all get their instance here. On null they skip the effect,
// since the error has already been logged or the pool gave no entry.
engine::ParticleSystem* EffectsManager::RequestEmitter(const engine::Template& prefab) {
    ObjectPool* pool = GetObjectPool(prefab);
    ObjectPoolEntry* entry = pool ? pool->Request() : nullptr;
    if (!entry) return nullptr;
    auto* emitter = entry->GetComponent<engine::ParticleSystem>();
    if (!emitter) {
        engine::Log::Error("Particle template \"" + prefab.name() + "\" has no particle emitter on its root");
        // The entry was already taken from the pool, so it must go back before the failure is
        // returned, or the instance would stay in use with nobody to release it.
        entry->Release();
    }
    return emitter;
}

// Suits effects that play just as the template is set. An effect that needs its own colour or
// count requests the emitter, changes it and then calls PlayInstanceAtLocation.
void EffectsManager::PlayAtLocation(const engine::Template& particlePrefab, Vec3 pos) {
    if (engine::ParticleSystem* emitter = RequestEmitter(particlePrefab))
        PlayInstanceAtLocation(emitter, pos);
}

void EffectsManager::PlayInstanceAtLocation(engine::ParticleSystem* emitter, Vec3 pos) {
    engine::Object* instance = emitter->gameObject();
    // The parent is set first, then the world position, and Play comes last, so the particles
    // start at pos wherever the instance was in its last use.
    instance->SetParent(gameObject(), false);
    instance->transform.SetPosition(pos);
    emitter->Play();
    // The wait is main.duration alone, with no start delay or particle lifetime added, so that
    // setting decides how long the instance stays out of its pool. Changes to it must be made
    // before this call.
    ReleaseAfter(emitter->GetComponent<ObjectPoolEntry>(), emitter->main.duration);
}

void EffectsManager::ReleaseAfter(ObjectPoolEntry* entry, float duration) {
    // With a null entry the handle is empty and the callback does nothing when the interval ends.
    engine::Handle<ObjectPoolEntry> held(entry);
    Tweens::NewSequence()->AppendInterval(duration)->AppendCallback([held] {
        // The instance may have been destroyed with whatever it was placed under.
        if (ObjectPoolEntry* live = held.Get()) live->Release();
    });
}

// ---- particle effects -------------------------------------------------------------------------

void EffectsManager::HitExplosion(Vec3 pos, Color color, float damageRatio) {
    SceneTemplates* battle = SceneTemplates::Lookup();
    if (!battle) return;
    // Ratios outside the range are pulled in: 0.1 counts as 0.25 and 1.5 as 1. In between, 0.5
    // gives floor(0.5 * 20 + 1) = 11 particles and 0.33 gives floor(7.6) = 7.
    damageRatio = std::clamp(damageRatio, 0.25f, 1.0f);
    // From 6 particles (a quarter of the health or less) to 21 (all of it).
    int count = static_cast<int>(std::floor(damageRatio * 20 + 1));
    const engine::Template* prefabs[] = {&battle->hitExplosionPrefab, &battle->hitExplosionPrefab1,
                                         &battle->hitExplosionPrefab2};
    for (int i = 0; i < 3; ++i) {
        engine::ParticleSystem* emitter = RequestEmitter(*prefabs[i]);
        // One template that cannot be played does not hold back the other two.
        if (!emitter) continue;
        // This is a local copy, so the new count takes effect only through SetBurst below. The
        // burst's other settings stay as the template has them, and the template must have at
        // least one burst.
        engine::Burst burst = emitter->emission.GetBurst(0);
        burst.SetCount(count);
        emitter->emission.SetBurst(0, burst);
        // The first and third explosions keep the colours of their templates.
        if (i == 1) emitter->main.startColor.SetValue(color);
        PlayInstanceAtLocation(emitter, pos);
    }
}

void EffectsManager::OpenCrateExplosion(Vec3 pos, Color color, bool crateOnly) {
    SceneTemplates* battle = SceneTemplates::Lookup();
    if (!battle) return;
    // With crateOnly just the third template plays, without the first explosion and the coloured
    // sparkle.
    if (!crateOnly) {
        PlayAtLocation(battle->crateExplosionPrefab, pos);
        if (engine::ParticleSystem* sparkle = RequestEmitter(battle->crateExplosionPrefab2)) {
            // The sparkle's start colours run from white to the given colour. They are set before
            // the instance is played, so its first particles have them too.
            sparkle->main.startColor.SetMin(Color::White());
            sparkle->main.startColor.SetMax(color);
            PlayInstanceAtLocation(sparkle, pos);
        }
    }
    PlayAtLocation(battle->crateExplosionPrefab3, pos);
}

void EffectsManager::SmallSmoke(Vec3 pos, ColorEnum color) {
    // Uses the first of the board colour's two display colours. None gets no special case here,
    // unlike in Burst and Glow.
    SmallSmoke(pos, Quantized(ColorEnumHelper::ColorEnumToColor(color)));
}

void EffectsManager::SmallSmoke(Vec3 pos, Color color) {
    if (SceneTemplates* battle = SceneTemplates::Lookup())
        Smoke(battle->smallSmokeParticlePrefab, pos, color);
}

void EffectsManager::TinySmoke(Vec3 pos, Color color) {
    if (SceneTemplates* battle = SceneTemplates::Lookup()) Smoke(battle->tinySmokeParticlePrefab, pos, color);
}

void EffectsManager::Smoke(const engine::Template& prefab, Vec3 pos, Color color) {
    engine::ParticleSystem* emitter = RequestEmitter(prefab);
    if (!emitter) return;
    // The template's own opacity is kept.
    float alpha = emitter->main.startColor.value().a;
    // The alpha of the given colour is dropped: an opaque red on a template whose start alpha is
    // 0.4 gives red smoke at 0.4.
    emitter->main.startColor = engine::MinMaxColor(color.WithAlpha(alpha));
    PlayInstanceAtLocation(emitter, pos);
}

void EffectsManager::Burst(Vec3 pos, ColorEnum color, int16_t particleCount) {
    SceneTemplates* battle = SceneTemplates::Lookup();
    engine::ParticleSystem* emitter = battle ? RequestEmitter(battle->particleBurstPrefab) : nullptr;
    if (!emitter) return;
    // The template may have this module off, and the gradient would then have no effect.
    emitter->colorOverLifetime.enabled = true;
    emitter->colorOverLifetime.color = BoardColorsOverLifetime(color);
    // Replaces the whole burst list of the instance. The least and greatest counts are both
    // particleCount, which makes the number exact instead of random.
    emitter->emission.SetBursts({engine::Burst(0, particleCount, particleCount, 1, 0.01f)});
    PlayInstanceAtLocation(emitter, pos);
}

void EffectsManager::Glow(Vec3 pos, ColorEnum color) {
    SceneTemplates* battle = SceneTemplates::Lookup();
    engine::ParticleSystem* emitter = battle ? RequestEmitter(battle->particleGlowPrefab) : nullptr;
    if (!emitter) return;
    emitter->colorOverLifetime.enabled = true;
    emitter->colorOverLifetime.color = BoardColorsOverLifetime(color);
    emitter->gameObject()->SetParent(gameObject(), false);
    emitter->transform().SetPosition(pos);
    emitter->Play();
    // No release is scheduled, unlike in PlayInstanceAtLocation. The instance goes back to its
    // pool when StopAllGlows walks this list, so a glow must be entered here.
    glowParticles.push_back(emitter);
}

void EffectsManager::StopAllGlows() {
    for (const auto& glow : glowParticles)
        if (glow)
            if (auto* entry = glow->GetComponent<ObjectPoolEntry>()) entry->Release();
    // Emptied so that a second call cannot release entries that may by then be serving another
    // effect.
    glowParticles = {};
}

engine::Object* EffectsManager::Trail(engine::Object& follow, float duration, ColorEnum color,
                                      float startDelay) {
    SceneTemplates* battle = SceneTemplates::Lookup();
    engine::ParticleSystem* emitter = battle ? RequestEmitter(battle->particleTrailPrefab) : nullptr;
    if (!emitter) return nullptr;
    // Duration and delay must be in place before Play. FlyingIconManager::Move passes the same
    // values it gives its tween, so the trail starts and ends with the flight.
    emitter->main.duration = duration;
    emitter->main.startDelay = startDelay;
    Color tint = ColorEnumHelper::ColorEnumToColor(color);
    emitter->colorOverLifetime.enabled = true;
    // Both alpha keys are 0.1, so the trail stays at a tenth of full opacity over each particle's
    // life.
    emitter->colorOverLifetime.color =
        engine::MinMaxGradient(engine::Gradient({{tint, 0}, {tint, 1}}, {{0.1f, 0}, {0.1f, 1}}));
    // Under the followed object the trail moves with it and is also destroyed with it, so the
    // caller has to release the entry before it destroys that object.
    emitter->gameObject()->SetParent(&follow, false);
    emitter->Play();
    return emitter->gameObject();
}

// ---- pops -------------------------------------------------------------------------------------

void EffectsManager::Append(const PendingActionPtr& invoker, engine::TweenPtr tween) {
    // Without an invoker the tween gets a root action of its own and waits for no other step.
    PendingActionPtr node = invoker ? invoker : AnimationManager::GetNewRootAction();
    node->AddTween(std::move(tween));
}

// The common part of Pop, FastPop, SlowPop and DialogPop. An object that is already tweening is
// left out because a pop begun midway would take a passing scale as its starting point.
void EffectsManager::ScalePop(PendingActionPtr invoker, engine::Object* object, Vec3 target, float eachWay,
                              Vec3 rest, std::function<void()> onComplete) {
    if (!object || Tweens::IsTweening(object->transform)) return;
    engine::Handle<engine::Object> held(object);
    // Two yoyo loops are one way out and one way back, so the pop lasts twice eachWay.
    auto tween = Tweens::Scale(object->transform, target, eachWay)
                     ->SetLoops(2, engine::LoopType::Yoyo)
                     ->OnComplete([held, rest, onComplete = std::move(onComplete)] {
                         // The yoyo returns to the scale the object had at the start, which need
                         // not be the resting one. An object at 0.9 with a rest of 1 is set to 1
                         // here.
                         if (held) held->transform.SetLocalScale(rest);
                         // Runs whether or not the object still exists, so the callback must not
                         // count on it.
                         if (onComplete) onComplete();
                     });
    Append(invoker, tween);
}

// Lasts twice POP_DURATION in all; FastPop lasts one POP_DURATION and SlowPop five. All three
// leave the object at scale (1, 1, 1), so a mirrored object needs DialogPop.
void EffectsManager::Pop(PendingActionPtr invoker, engine::Object* object, std::function<void()> onComplete) {
    ScalePop(std::move(invoker), object, {2, 2, 1}, AnimationManager::POP_DURATION, {1, 1, 1},
             std::move(onComplete));
}

void EffectsManager::FastPop(PendingActionPtr invoker, engine::Object* object,
                             std::function<void()> onComplete) {
    ScalePop(std::move(invoker), object, {1.5f, 1.5f, 1}, AnimationManager::POP_DURATION * 0.5f, {1, 1, 1},
             std::move(onComplete));
}

void EffectsManager::SlowPop(PendingActionPtr invoker, engine::Object* object,
                             std::function<void()> onComplete) {
    ScalePop(std::move(invoker), object, {2, 2, 1}, AnimationManager::POP_DURATION * 2.5f, {1, 1, 1},
             std::move(onComplete));
}

void EffectsManager::DialogPop(PendingActionPtr invoker, engine::Object* object,
                               std::function<void()> onComplete, float amountX, float amountY) {
    // ScalePop checks for null too, but the scale is read before that call.
    if (!object) return;
    Vec3 scale = object->transform.localScale();
    float finalX = 1, finalY = 1;
    // Only the sign of each axis is kept. With the default amounts, a scale of (-1, 1) pops to
    // (-1.08, 1.05) and rests at (-1, 1), while -0.5 would rest at -1.
    if (scale.y < 0) {
        finalY = -1;
        amountY = -amountY;
    }
    if (scale.x < 0) {
        finalX = -1;
        amountX = -amountX;
    }
    ScalePop(std::move(invoker), object, {amountX, amountY, 1}, AnimationManager::POP_DURATION * 0.7f,
             {finalX, finalY, 1}, std::move(onComplete));
}

void EffectsManager::PopInOut(PendingActionPtr invoker, engine::Object* object, bool force) {
    if (!object || (!force && Tweens::IsTweening(object->transform))) return;
    engine::Transform& t = object->transform;
    float pop = AnimationManager::POP_DURATION;
    // The three steps last 0.5, 1 and 1 times POP_DURATION, 2.5 in all. The last one brings the
    // scale to 1, so no completion step is needed.
    auto sequence = Tweens::NewSequence()
                        ->Append(Tweens::Scale(t, {0.75f, 0.75f, 1}, pop * 0.5f))
                        ->Append(Tweens::Scale(t, {2, 2, 1}, pop))
                        ->Append(Tweens::Scale(t, {1, 1, 1}, pop));
    Append(invoker, sequence);
}

// ---- effects that join no action tree ---------------------------------------------------------

void EffectsManager::Shake(engine::Object* object) {
    if (!object) return;
    // There is no check for running tweens as in the pops, so a shake also starts while the object
    // is moving or swelling.
    Tweens::ShakePosition(object->transform, AnimationManager::DAMAGE_SHAKE_DURATION, 28, 20, 90, false,
                          true);
}

void EffectsManager::Jitter(engine::Object* object) {
    if (!object) return;
    engine::Transform& t = object->transform;
    // Each step widens one axis by as much as it narrows the other, and the amount shrinks from
    // 0.05 through 0.0375 and 0.025 to 0. Seven steps of 0.15 s take 1.05 s.
    static constexpr engine::Vec2 STEPS[] = {
        {0.95f, 1.05f},   {1.05f, 0.95f}, {0.9625f, 1.0375f}, {1.0375f, 0.9625f}, {0.975f, 1.025f},
        {1.025f, 0.975f}, {1, 1}};
    auto sequence = Tweens::NewSequence();
    for (engine::Vec2 step : STEPS) sequence->Append(Tweens::Scale(t, Vec3(step, 1), 0.15f));
    jitters.push_back(sequence);
}

void EffectsManager::StopAllJitters() {
    for (const engine::TweenPtr& jitter : jitters) jitter->Kill(false);
    jitters = {};
}

void EffectsManager::Pulse(engine::Object* t, float amount) {
    if (!t) return;
    // Only the latest object is remembered. If two pulse at once, StopPulse without an argument
    // ends the newer one, and the older must be stopped by passing its object.
    currentPulse = t;
    // The yoyo swings between the starting scale and amount, so the start has to be exactly 1.
    t->transform.SetLocalScale({1, 1, 1});
    Tweens::Scale(t->transform, {amount, amount, 1}, 0.5f)->SetLoops(-1, engine::LoopType::Yoyo);
}

void EffectsManager::StopPulse(engine::Object* t) {
    // A pulse whose object is gone reads as none as well.
    if (currentPulse == t) currentPulse.Reset();
    if (!t) return;
    // The kill goes by transform and so reaches other tweens on it as well, not just the pulse. It
    // leaves the scale in mid-swing, hence the reset after it.
    Tweens::Kill(t->transform, false);
    t->transform.SetLocalScale({1, 1, 1});
}

void EffectsManager::ActivateAndFadeInGraphic(engine::Graphic& text, bool autoUndo, float finalAlpha,
                                              float duration) {
    text.gameObject()->SetActive(true);
    // Set in the same call as the activation, so the graphic is not drawn at its old opacity
    // first.
    text.SetAlpha(0);
    engine::Handle<engine::Graphic> held(&text);
    auto fade = engine::UiTweens::Fade(text, finalAlpha, duration);
    // The fade out follows at once, with no pause at full strength: with the default duration the
    // graphic is gone 0.5 s after the call.
    if (autoUndo)
        fade->OnComplete([held] {
            if (held) FadeOutAndDeactivateGraphic(*held, 0);
        });
}

void EffectsManager::FadeOutAndDeactivateGraphic(engine::Graphic& text, float delay) {
    // Takes effect at once, while the fade waits for the delay. With a delay of 2 the graphic
    // stays opaque for 2 s and is deactivated at 2.25 s.
    text.SetAlpha(1);
    engine::Handle<engine::Object> held(text.gameObject());
    engine::UiTweens::Fade(text, 0, 0.25f)->SetDelay(delay)->OnComplete([held] {
        if (held) held->SetActive(false);
    });
}

void EffectsManager::FadeOutAndDestroyGraphic(engine::Graphic& text) {
    text.SetAlpha(1);
    engine::Handle<engine::Object> held(text.gameObject());
    engine::UiTweens::Fade(text, 0, 0.25f)->OnComplete([held] {
        if (held) engine::Object::Destroy(held.Get());
    });
}

engine::Object* EffectsManager::ZoomImageToImage(engine::Image& sourceImage, engine::Transform& destRect,
                                                 float duration) {
    FlyingIconManager* flying = FlyingIconManager::instance();
    engine::Object* source = sourceImage.gameObject();
    // Without a FlyingIconManager the copy is made with no parent, and its world scale is then
    // used as it is.
    engine::Object* copy =
        engine::Object::Create(source->name, flying ? flying->flyingIconsParent.Get() : nullptr);
    // The copy looks as the source does: the same pivot and size, and the same scale on screen whatever
    // the flying layer's own scale.
    copy->transform.SetPivot(source->transform.pivot());
    copy->transform.SetSizeDelta(source->transform.size());
    Vec3 onScreen = source->transform.lossyScale();
    engine::Transform* layer = copy->transform.parent();
    Vec3 layerScale = layer ? layer->lossyScale() : Vec3{1, 1, 1};
    // A source at world scale 0.5 under a layer at 2 gets a local scale of 0.25, which shows as
    // 0.5 again. A layer scale of 0 is not divided by.
    auto within = [](float world, float parent) { return parent != 0 ? world / parent : world; };
    copy->transform.SetLocalScale({within(onScreen.x, layerScale.x), within(onScreen.y, layerScale.y),
                                   within(onScreen.z, layerScale.z)});
    copy->transform.SetPosition(source->transform.position());
    auto* image = copy->AddComponent<engine::Image>();
    image->SetSprite(sourceImage.sprite());
    image->SetColor(sourceImage.color());
    image->SetMaterial(sourceImage.material());
    image->SetRaycastTarget(false);
    // The source is hidden, not destroyed, and nothing here shows it again, so that is left to the
    // caller.
    sourceImage.SetEnabled(false);
    // Size and position run side by side. The target is read once, so later changes to destRect
    // are not followed.
    Tweens::SizeDelta(copy->transform, destRect.size(), duration);
    Tweens::Move(copy->transform, destRect.position(), duration);
    return copy;
}

void EffectsManager::StartTint(engine::Image& image, Color color) {
    image.SetMaterial(tintMaterial);
    image.SetColor(color);
}

void EffectsManager::StopTint(engine::Image& image) {
    // Sets the plain look, not the one from before StartTint, so an image with a material or
    // colour of its own must have it put back by the caller.
    image.SetMaterial(nullptr);
    image.SetColor(Color::White());
}

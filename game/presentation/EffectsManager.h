// The scene's effect service: pooled particle effects (one pool per particle template of the battle
// engine) and the short tween effects the whole game uses to draw the eye (pops, pulses, shakes, jitters,
// fades). Particle effects start at once and join no action tree; pops join the caller's tree.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Material.h"
#include "game/battle/board/ColorEnum.h"
#include "game/sequencing/PendingAction.h"
#include "game/sequencing/Singleton.h"

namespace engine {
class Graphic;
class Image;
class Object;
class ParticleSystem;
class Transform;
}  // namespace engine

class ObjectPool;
class ObjectPoolEntry;

class EffectsManager : public Singleton<EffectsManager> {
public:
    static constexpr const char* SINGLETON_NAME = "EffectsManager";

    // The glows started by Glow and not yet stopped.
    static inline std::vector<engine::Handle<engine::ParticleSystem>> glowParticles;
    // The jitter sequences started since the last StopAllJitters, finished ones included.
    static inline std::vector<engine::TweenPtr> jitters;
    // The object most recently given to Pulse; none after StopPulse of it.
    static inline engine::Handle<engine::Object> currentPulse;
    // One pool per particle template, by template name.
    std::map<std::string, engine::Handle<ObjectPool>> objectPoolsByPrefab;
    // The material the tint operations put on an image.
    engine::MaterialPtr tintMaterial;

    // ---- particle effects; positions are world positions
    // One pooled instance of the template played at pos and released after its duration.
    void PlayAtLocation(const engine::Template& particlePrefab, engine::Vec3 pos);
    // Three explosions whose particle count follows the damage ratio; the second is tinted `color`.
    void HitExplosion(engine::Vec3 pos, engine::Color color, float damageRatio);
    void OpenCrateExplosion(engine::Vec3 pos, engine::Color color, bool crateOnly);
    // Small smoke in the board colour's display colour.
    void SmallSmoke(engine::Vec3 pos, ColorEnum color);
    void SmallSmoke(engine::Vec3 pos, engine::Color color);
    void TinySmoke(engine::Vec3 pos, engine::Color color);
    // One burst of exactly particleCount particles in the board colour's two display colours.
    void Burst(engine::Vec3 pos, ColorEnum color, int16_t particleCount);
    // A glow in the board colour that lasts until StopAllGlows.
    void Glow(engine::Vec3 pos, ColorEnum color);
    void StopAllGlows();
    // A faint trail that follows `follow`; the caller releases its pool entry (the flight's last steps).
    engine::Object* Trail(engine::Object& follow, float duration, ColorEnum color, float startDelay);

    void CreateObjectPool(const engine::Template& prefab);
    // The template's pool; none, with an error line, for a template that has none.
    ObjectPool* GetObjectPool(const engine::Template& prefab);
    // Places and plays a requested instance and schedules its release after its duration.
    void PlayInstanceAtLocation(engine::ParticleSystem* emitter, engine::Vec3 pos);
    // Releases `entry` after `duration` seconds of animation time (waits while all animations are paused).
    static void ReleaseAfter(ObjectPoolEntry* entry, float duration);

    // ---- pops: swell the scale and come back, as a step of `invoker` (a new root when none). Skipped,
    // callback included, while the object has any live value animation on its placement.
    static void Pop(PendingActionPtr invoker, engine::Object* object, std::function<void()> onComplete = {});
    static void FastPop(PendingActionPtr invoker, engine::Object* object,
                        std::function<void()> onComplete = {});
    static void SlowPop(PendingActionPtr invoker, engine::Object* object,
                        std::function<void()> onComplete = {});
    // A gentle pop for dialogs and labels; a mirrored object stays mirrored.
    static void DialogPop(PendingActionPtr invoker, engine::Object* object,
                          std::function<void()> onComplete = {}, float amountX = 1.08f,
                          float amountY = 1.05f);
    // Shrink, swell, settle; runs on top of other animations when forced.
    static void PopInOut(PendingActionPtr invoker, engine::Object* object, bool force = false);

    // ---- effects that join no action tree
    static void Shake(engine::Object* object);
    static void ShakeChargeUp(engine::Object* object) { Shake(object); }
    // Squash and stretch, settling at (1, 1).
    static void Jitter(engine::Object* object);
    // Stops every jitter where it stands.
    static void StopAllJitters();
    // Scales t between 1 and amount, endlessly.
    static void Pulse(engine::Object* t, float amount);
    static void StopPulse(engine::Object* t);
    static void StopPulse() { StopPulse(currentPulse.Get()); }
    static void ActivateAndFadeInGraphic(engine::Graphic& text, bool autoUndo = false, float finalAlpha = 1,
                                         float duration = 0.25f);
    static void FadeOutAndDeactivateGraphic(engine::Graphic& text, float delay = 0);
    static void FadeOutAndDestroyGraphic(engine::Graphic& text);
    // A copy of the source image on the flying layer that grows into destRect; the source stops drawing.
    // The caller disposes of the copy.
    static engine::Object* ZoomImageToImage(engine::Image& sourceImage, engine::Transform& destRect,
                                            float duration);
    void StartTint(engine::Image& image, engine::Color color);
    void StopTint(engine::Image& image);

protected:
    void Start() override;

private:
    // A requested instance's emitter; none (the entry given back) when the template cannot be played.
    engine::ParticleSystem* RequestEmitter(const engine::Template& prefab);
    void Smoke(const engine::Template& prefab, engine::Vec3 pos, engine::Color color);
    static void ScalePop(PendingActionPtr invoker, engine::Object* object, engine::Vec3 target, float eachWay,
                         engine::Vec3 rest, std::function<void()> onComplete);
    static void Append(const PendingActionPtr& invoker, engine::TweenPtr tween);
};

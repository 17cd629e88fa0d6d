// The flying layer and everything on it: every transient object of the game (flying symbols and rewards,
// floating texts, tutorial arrows, and other parts' short-lived objects) sits under one container, so that
// DestroyAll clears them at once when a level starts or ends, a story clears the screen or the player
// leaves a level.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Sprite.h"
#include "game/content/SpriteSize.h"
#include "game/sequencing/PendingAction.h"
#include "game/sequencing/Singleton.h"

namespace engine {
class Object;
}

class FocusArrow;

class FlyingIconManager : public Singleton<FlyingIconManager> {
public:
    static constexpr const char* SINGLETON_NAME = "FlyingIconManager";

    // The flying layer; its children are the transient objects. Authored.
    engine::Handle<engine::Object> flyingIconsParent;
    // A text (a text component at its root), used by CreateText.
    engine::Template flyingTextPrefab;
    // An image holder (an image at its root or below), used by CreateImage.
    engine::Template flyingImagePrefab;
    // A pointing arrow and a drag finger, each carrying a FocusArrow.
    engine::Template focusArrowPrefab;
    engine::Template dragFingerPrefab;
    // The status icon the status effects create; not used here.
    engine::Template statusEffectPrefab;
    // Objects to destroy when the next link drawing starts.
    static inline std::vector<engine::Handle<engine::Object>> keptErrorTexts;
    // Objects to destroy when the current tutorial step ends.
    static inline std::vector<engine::Handle<engine::Object>> trackedObjects;

    // Where a caption goes when the arrow or finger points up.
    static constexpr engine::Vec3 ARROW_CAPTION_BELOW{0, -67, 0};
    static constexpr engine::Vec3 FINGER_CAPTION_BELOW{0, -176, 0};
    // How far a floating text rises.
    static constexpr float FLOAT_DISTANCE = 35;
    // A floating text always fades over this long; its fade duration only says when the fade begins.
    static constexpr float FLOAT_FADE_TIME = 0.2f;

    // A new flying text at world `position`; fontSize 0 keeps the template's size.
    static engine::Object* CreateText(engine::Vec3 position, const std::string& message, int fontSize = 0);
    // A new flying image showing the registry's sprite for `spriteKey`, sized by `size`.
    static engine::Object* CreateImage(engine::Vec3 position, const std::string& spriteKey, SpriteSize size);
    static engine::Object* CreateImage(engine::Vec3 position, engine::SpritePtr sprite, SpriteSize size);
    // A pointing arrow next to `target`, shown after `delay`; tracked ones go at the end of the tutorial
    // step.
    static FocusArrow* CreateArrow(engine::Object* target, float delay, float xOffset = 0, float yOffset = 0,
                                   bool track = true, bool pointDown = true, const std::string& text = "",
                                   bool noAnimate = false);
    static FocusArrow* CreateDragFinger(engine::Object* target, float delay, float xOffset = 0,
                                        float yOffset = 0, bool track = true, bool pointDown = true,
                                        const std::string& text = "", bool noAnimate = false);
    static void DestroyTrackedObjects();
    static void DestroyKeptErrors();
    // Empties the flying layer and both lists.
    static void DestroyAll();

    // Moves `object` from startPos to endPos (world) as a step of `invoker` (a new root when none), with a
    // trail in its symbol's colour, then destroys it unless noDestroy. The invoker's later steps wait.
    void Fly(PendingActionPtr invoker, engine::Object* object, engine::Vec3 startPos, engine::Vec3 endPos,
             float startDelay, float moveDuration, std::function<void()> onStart,
             std::optional<engine::Ease> ease = std::nullopt, bool noDestroy = false, float gotoTime = 0,
             bool noTrail = false, engine::Object* parent = nullptr, bool blendable = false);
    // As Fly, along one arc whose height is a quarter of the height travelled.
    void Jump(PendingActionPtr invoker, engine::Object* object, engine::Vec3 startPos, engine::Vec3 endPos,
              float startDelay, float moveDuration, std::function<void()> onStart,
              std::optional<engine::Ease> ease = std::nullopt, bool noDestroy = false, float gotoTime = 0,
              bool noTrail = false, engine::Object* parent = nullptr);
    // Floats the object up and fades it out, then destroys it; joins no action tree.
    void Float(engine::Object* object, float durationOverride = 0, float fadeDuration = 0.2f);

private:
    using MakeMove = std::function<engine::TweenPtr(engine::Transform&)>;
    void Move(PendingActionPtr invoker, engine::Object* object, engine::Vec3 startPos, float startDelay,
              float moveDuration, std::function<void()> onStart, std::optional<engine::Ease> ease,
              bool noDestroy, float gotoTime, bool noTrail, engine::Object* parent, const MakeMove& makeMove);
    static FocusArrow* CreatePointer(const engine::Template FlyingIconManager::*prefab,
                                     engine::Vec3 captionBelow, engine::Object* target, float delay,
                                     float xOffset, float yOffset, bool track, bool pointDown,
                                     const std::string& text, bool noAnimate);
    // A new instance of one of the templates under the flying layer at world `position`.
    static engine::Object* Spawn(const engine::Template FlyingIconManager::*prefab, engine::Vec3 position);
    static void DestroyListed(std::vector<engine::Handle<engine::Object>>& objects);
};

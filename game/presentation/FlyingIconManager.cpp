/*
 * Creates short-lived texts, images and pointers on a flying layer, moves them and clears them
 * away. Fly and Jump differ only in the tween they build; Move does the rest, placing the object,
 * adding a trail and queuing the release and destruction as steps of the caller's action. Float
 * joins no action and destroys its object itself. Lists of handles let some objects be removed
 * early, and DestroyAll empties the whole layer.
 */
#include "game/presentation/FlyingIconManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FocusArrow.h"
#include "game/presentation/ObjectPoolEntry.h"
#include "game/presentation/SymbolVisual.h"
#include "game/sequencing/AnimationManager.h"

using engine::Tweens;
using engine::Vec3;

// ---- creating transient objects ---------------------------------------------------------------

engine::Object* FlyingIconManager::Spawn(const engine::Template FlyingIconManager::*prefab, Vec3 position) {
    // Returns null without a manager, silently, and for an empty template, with an error line.
    // CreateText and CreateImage pass that null on, so their callers must check for it.
    FlyingIconManager* manager = instance();
    if (!manager) return nullptr;
    const engine::Template& source = manager->*prefab;
    if (source.empty()) {
        engine::Log::Error("FlyingIconManager has no template set for a flying object");
        return nullptr;
    }
    engine::Object* object = engine::Instantiate(source, manager->flyingIconsParent.Get(), false);
    // The position is set after the object is under the layer, so it holds whatever place the
    // template had.
    object->transform.SetPosition(position);
    return object;
}

engine::Object* FlyingIconManager::CreateText(Vec3 position, const std::string& message, int fontSize) {
    engine::Object* object = Spawn(&FlyingIconManager::flyingTextPrefab, position);
    if (!object) return nullptr;
    if (auto* text = object->GetComponent<engine::Text>()) {
        text->SetText(message);
        // A size of 0 keeps the font size of the template.
        if (fontSize != 0) text->SetFontSize(fontSize);
    }
    return object;
}

engine::Object* FlyingIconManager::CreateImage(Vec3 position, const std::string& spriteKey, SpriteSize size) {
    engine::Object* object = Spawn(&FlyingIconManager::flyingImagePrefab, position);
    if (!object) return nullptr;
    // The image may sit on a child of the template, while the size below is applied to the root.
    if (auto* image = object->GetComponentInChildren<engine::Image>(true))
        SpriteReferencesManager::SetSprite(spriteKey, *image);
    SpriteReferencesManager::SetSize(object->transform, size);
    return object;
}

engine::Object* FlyingIconManager::CreateImage(Vec3 position, engine::SpritePtr sprite, SpriteSize size) {
    engine::Object* object = Spawn(&FlyingIconManager::flyingImagePrefab, position);
    if (!object) return nullptr;
    // Same steps as the overload above, for a sprite that is already at hand instead of looked up
    // by key.
    if (auto* image = object->GetComponentInChildren<engine::Image>(true))
        image->SetSprite(std::move(sprite));
    SpriteReferencesManager::SetSize(object->transform, size);
    return object;
}

FocusArrow* FlyingIconManager::CreateArrow(engine::Object* target, float delay, float xOffset, float yOffset,
                                           bool track, bool pointDown, const std::string& text,
                                           bool noAnimate) {
    // Arrow and drag finger share CreatePointer and differ only in their template and in where the
    // caption goes when they do not point down.
    return CreatePointer(&FlyingIconManager::focusArrowPrefab, ARROW_CAPTION_BELOW, target, delay, xOffset,
                         yOffset, track, pointDown, text, noAnimate);
}

FocusArrow* FlyingIconManager::CreateDragFinger(engine::Object* target, float delay, float xOffset,
                                                float yOffset, bool track, bool pointDown,
                                                const std::string& text, bool noAnimate) {
    return CreatePointer(&FlyingIconManager::dragFingerPrefab, FINGER_CAPTION_BELOW, target, delay, xOffset,
                         yOffset, track, pointDown, text, noAnimate);
}

FocusArrow* FlyingIconManager::CreatePointer(const engine::Template FlyingIconManager::*prefab,
                                             Vec3 captionBelow, engine::Object* target, float delay,
                                             float xOffset, float yOffset, bool track, bool pointDown,
                                             const std::string& text, bool noAnimate) {
    FlyingIconManager* manager = instance();
    if (!manager) return nullptr;
    const engine::Template& source = manager->*prefab;
    engine::Object* object = source.empty() ? nullptr : engine::Instantiate(source);
    FocusArrow* arrow = object ? object->GetComponent<FocusArrow>() : nullptr;
    // An empty template and one without a FocusArrow both end here. An instance that was made is
    // removed again, so that no stray object is left in the scene.
    if (!arrow) {
        engine::Log::Error("FlyingIconManager's arrow template \"" + source.name() + "\" has no FocusArrow");
        engine::Object::Destroy(object);
        return nullptr;
    }
    object->SetParent(manager->flyingIconsParent.Get(), false);
    // Nothing of the arrow shows until it is pointed.
    if (arrow->image) arrow->image->SetEnabled(false);
    if (arrow->captionPlate) arrow->captionPlate->SetEnabled(false);
    if (engine::Text* caption = arrow->text.Get()) {
        caption->SetEnabled(false);
        caption->SetText(text);
        // The caption place in the template serves a pointer that points down. Otherwise the text
        // moves to captionBelow, a local position.
        if (!pointDown) caption->transform().SetLocalPosition(captionBelow);
    }
    // Comes after the hiding and the caption text, because hiding the parts later could undo what
    // the pointing shows.
    arrow->PointAtWithDelay(target, delay, xOffset, yOffset, pointDown, noAnimate);
    // Tracked pointers can be cleared by DestroyTrackedObjects. One that is not tracked stays
    // until its owner removes it or DestroyAll empties the layer.
    if (track) trackedObjects.push_back(object);
    return arrow;
}

// ---- clearing ---------------------------------------------------------------------------------

void FlyingIconManager::DestroyListed(std::vector<engine::Handle<engine::Object>>& objects) {
    // A listed object destroyed elsewhere is skipped.
    for (const auto& listed : objects)
        if (engine::Object* object = listed.Get()) {
            // Tweens go first, so that none keeps writing to a transform that is being destroyed.
            // Float depends on this order, since its tween holds a plain reference to the
            // transform.
            Tweens::Kill(object->transform);
            engine::Object::Destroy(object);
        }
    objects = {};
}

void FlyingIconManager::DestroyTrackedObjects() {
    DestroyListed(trackedObjects);
}

void FlyingIconManager::DestroyKeptErrors() {
    DestroyListed(keptErrorTexts);
}

void FlyingIconManager::DestroyAll() {
    FlyingIconManager* manager = instance();
    if (engine::Object* layer = manager ? manager->flyingIconsParent.Get() : nullptr) {
        // Takes whatever is on the layer, listed or not. Index 0 is always right because each pass
        // detaches that child and the next one moves up.
        while (layer->childCount() > 0) {
            engine::Object* child = layer->GetChild(0);
            Tweens::Kill(child->transform);
            // Destruction takes effect at the end of the frame: the child leaves the layer now so that the
            // loop ends.
            child->Detach();
            engine::Object::Destroy(child);
        }
    }
    // Tracked objects outside the layer are dropped from the list, not destroyed.
    keptErrorTexts = {};
    // Both lists are emptied even when there is no manager or layer.
    trackedObjects = {};
}

// ---- moving -----------------------------------------------------------------------------------

void FlyingIconManager::Fly(PendingActionPtr invoker, engine::Object* object, Vec3 startPos, Vec3 endPos,
                            float startDelay, float moveDuration, std::function<void()> onStart,
                            std::optional<engine::Ease> ease, bool noDestroy, float gotoTime, bool noTrail,
                            engine::Object* parent, bool blendable) {
    // The lambda runs inside Move once the object stands at startPos, so the absolute move also
    // covers the way from startPos to endPos. The blendable one gets only the difference: from
    // (100, 0) to (300, 50) it moves by (200, 50).
    Move(std::move(invoker), object, startPos, startDelay, moveDuration, std::move(onStart), ease, noDestroy,
         gotoTime, noTrail, parent, [=](engine::Transform& t) {
             // Relative moves on one object add up, so several can run on it at once.
             return blendable ? Tweens::BlendableMoveBy(t, endPos - startPos, moveDuration)
                              : Tweens::Move(t, endPos, moveDuration);
         });
}

void FlyingIconManager::Jump(PendingActionPtr invoker, engine::Object* object, Vec3 startPos, Vec3 endPos,
                             float startDelay, float moveDuration, std::function<void()> onStart,
                             std::optional<engine::Ease> ease, bool noDestroy, float gotoTime, bool noTrail,
                             engine::Object* parent) {
    Move(std::move(invoker), object, startPos, startDelay, moveDuration, std::move(onStart), ease, noDestroy,
         gotoTime, noTrail, parent, [=](engine::Transform& t) {
             // The jump is a quarter as high as the vertical distance: from y 100 to y 500 it is
             // 100. Between points of equal height it is 0, and the path has no arc.
             return Tweens::Jump(t, endPos, std::fabs(endPos.y - startPos.y) * 0.25f, 1, moveDuration);
         });
}

void FlyingIconManager::Move(PendingActionPtr invoker, engine::Object* object, Vec3 startPos,
                             float startDelay, float moveDuration, std::function<void()> onStart,
                             std::optional<engine::Ease> ease, bool noDestroy, float gotoTime, bool noTrail,
                             engine::Object* parent, const MakeMove& makeMove) {
    // Checked before a root action is made, so a missing object leaves no empty action behind.
    if (!object) return;
    if (!invoker) invoker = AnimationManager::GetNewRootAction();
    // The new parent comes before the world position, and both before makeMove, whose tween starts
    // from where the object stands.
    object->SetParent(parent ? parent : flyingIconsParent.Get(), false);
    object->transform.SetPosition(startPos);

    engine::Handle<ObjectPoolEntry> trail;
    if (!noTrail) {
        const auto* square = object->GetComponent<SymbolVisual>();
        // An object without a SymbolVisual gets a white trail.
        ColorEnum color = square ? square->SymbolColor() : ColorEnum::White;
        EffectsManager* effects = EffectsManager::instance();
        // The trail is optional: without an effects manager or a playable template the handle
        // stays empty and the flight goes on without it.
        if (engine::Object* streak =
                effects ? effects->Trail(*object, moveDuration, color, startDelay) : nullptr)
            trail = streak->GetComponent<ObjectPoolEntry>();
    }

    engine::TweenPtr move = makeMove(object->transform);
    move->SetDelay(startDelay);
    if (onStart) move->OnStart(std::move(onStart));
    if (ease) move->SetEase(*ease);
    // Starts the flight partway: a gotoTime of 0.2 skips the first 0.2 s and plays on from there.
    // It comes after the delay, the start callback and the ease so that the jump ahead takes them
    // into account.
    if (gotoTime != 0) move->Goto(gotoTime, true);
    invoker->AddTween(move);

    // The flight's objects may be gone by the time these steps run: the flying layer is emptied when a
    // level starts or ends, a story clears the screen, or the player leaves a level.
    if (trail)
        invoker->AddAction([trail](PendingActionPtr) {
            if (ObjectPoolEntry* entry = trail.Get()) entry->Release();
        });
    // With noDestroy the object stays where the flight ended, and the caller has to remove it or
    // send it on.
    if (!noDestroy) {
        engine::Handle<engine::Object> flown(object);
        invoker->AddAction([flown](PendingActionPtr) {
            engine::Object* gone = flown.Get();
            if (!gone || ObjectPoolEntry::IsLeaving(gone)) return;
            Tweens::Kill(gone->transform);
            engine::Object::Destroy(gone);
        });
    }
}

void FlyingIconManager::Float(engine::Object* object, float durationOverride, float fadeDuration) {
    if (!object) return;
    // An override of 0 or less means the default duration.
    float duration = durationOverride > 0 ? durationOverride : AnimationManager::FLOATING_TEXT_DURATION;
    engine::Transform& t = object->transform;
    engine::Handle<engine::Object> floating(object);
    auto* graphic = object->GetComponent<engine::Graphic>();
    // Only y is driven; x and z are read afresh at each step, so something else may move the
    // object sideways meanwhile. The lambdas hold a plain reference to the transform, and naming
    // it as the target lets a kill by transform end this tween before the object is destroyed.
    Tweens::To([&t] { return t.localPosition().y; },
               [&t](float y) {
                   Vec3 p = t.localPosition();
                   t.SetLocalPosition({p.x, y, p.z});
               },
               t.localPosition().y + FLOAT_DISTANCE, duration)
        ->SetTarget(engine::TweenTarget::Of(t))
        ->SetEase(engine::Ease::Linear)
        ->OnComplete([floating] {
            engine::Object* done = floating.Get();
            if (!done) return;
            // The fade can outlast the rise, since its length is FLOAT_FADE_TIME whatever
            // fadeDuration is. It belongs to the text and not to the transform, so it needs a kill
            // of its own.
            if (auto* text = done->GetComponent<engine::Text>())
                Tweens::Kill(static_cast<const engine::Component*>(text));
            Tweens::Kill(done->transform);
            engine::Object::Destroy(done);
        });
    if (graphic) {
        graphic->SetAlpha(1);
        // fadeDuration only decides when the fade begins: with a duration of 2 and a fadeDuration
        // of 0.5 it starts at 1.5 s.
        engine::UiTweens::Fade(*graphic, 0, FLOAT_FADE_TIME)->SetDelay(duration - fadeDuration);
    }
}

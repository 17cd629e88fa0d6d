/*
 * Drives the ring through scale tweens on the transform and fades on its image. Show, Hide, Error
 * and Success first check the level's switch, then call Reset, so each animation starts from scale
 * 1 and full opacity whatever it interrupts.
 */
#include "game/battle/board/MatchHighlight.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/GameEngine.h"
#include "game/presentation/EffectsManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// Goes through the Component base so that the key is that base's address; a direct cast to void
// could differ if Image has several bases.
const void* KeyOf(const engine::Image* image) {
    return static_cast<const void*>(static_cast<const engine::Component*>(image));
}

}  // namespace

void MatchHighlight::Awake() {
    IgnoreTheFinger();
}

void MatchHighlight::IgnoreTheFinger() {
    for (engine::Graphic* graphic : gameObject()->GetComponentsInChildren<engine::Graphic>(true))
        graphic->SetRaycastTarget(false);
}

engine::Image* MatchHighlight::image() const {
    return GetComponent<engine::Image>();
}

bool MatchHighlight::Enabled() {
    GameEngine* battle = OptionalManager<GameEngine>();
    return battle && battle->doMatchHighlighting;
}

void MatchHighlight::Reset() {
    IgnoreTheFinger();
    // Running tweens are killed before the values are set, or they would go on changing them.
    engine::Tweens::Kill(transform());
    transform().SetLocalScale({1, 1, 1});
    if (engine::Image* ring = image()) {
        engine::Tweens::Kill(KeyOf(ring));
        ring->SetAlpha(1);
    }
}

void MatchHighlight::Show(engine::Vec3 position, ColorEnum color) {
    if (!Enabled()) return;
    Reset();
    transform().SetPosition(position);
    if (engine::Image* ring = image()) {
        ring->SetColor(ColorEnumHelper::ColorEnumToColor(color));
        EffectsManager::ActivateAndFadeInGraphic(*ring);
    } else {
        gameObject()->SetActive(true);
    }
    const bool grown = GameEngine::instance()->growEndPoints;
    const float scale = grown ? GROWN_SCALE : 1.0f;
    // Must follow Reset, which puts the scale back to 1.
    transform().SetLocalScale({scale, scale, 1});
}

void MatchHighlight::Hide() {
    if (!Enabled()) return;
    Reset();
    if (engine::Image* ring = image()) EffectsManager::FadeOutAndDeactivateGraphic(*ring);
}

void MatchHighlight::Error() {
    if (!Enabled()) return;
    Reset();
    // Each loop is one way, so 6 loops go 1 to 1.5 and back three times and end at scale 1.
    engine::Tweens::Scale(transform(), engine::Vec3{GROWN_SCALE, GROWN_SCALE, 1},
                          AnimationManager::POP_DURATION)
        ->SetLoops(6, engine::LoopType::Yoyo);
}

void MatchHighlight::Success() {
    if (!Enabled()) return;
    Reset();
    // The callback runs later, when the image may be gone, so it holds a handle and checks it.
    engine::Handle<engine::Image> ring(image());
    engine::Tweens::Scale(transform(), engine::Vec3{GROWN_SCALE, GROWN_SCALE, 1},
                          AnimationManager::POP_DURATION)
        ->SetLoops(2, engine::LoopType::Yoyo)
        ->OnStepComplete([ring] {
            if (engine::Image* faded = ring.Get()) EffectsManager::FadeOutAndDeactivateGraphic(*faded);
        });
}

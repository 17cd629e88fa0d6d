/*
 * GetReady lines the battle's markers up and starts their endless bobbing; Show then moves a
 * single marker onto a square, and Error or Hide ends the round. They all rely on Reset to kill
 * the earlier tweens, because the bob and the glide both drive the same transform. The placed
 * flag, cleared by GetReady and set by Show, decides how Error animates.
 */
#include "game/battle/board/NumberHighlight.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/presentation/EffectsManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// Uses the address of the Component base as the key, so that Reset and Error look up the image's
// tweens under the same one.
const void* KeyOf(const engine::Image* image) {
    return static_cast<const void*>(static_cast<const engine::Component*>(image));
}

}  // namespace

void NumberHighlight::Awake() {
    IgnoreTheFinger();
}

void NumberHighlight::IgnoreTheFinger() {
    for (engine::Graphic* graphic : gameObject()->GetComponentsInChildren<engine::Graphic>(true))
        graphic->SetRaycastTarget(false);
}

engine::Image* NumberHighlight::image() const {
    return GetComponent<engine::Image>();
}

bool NumberHighlight::Enabled() {
    GameEngine* battle = OptionalManager<GameEngine>();
    return battle && battle->doNumberHighlighting;
}

// Position is left alone: a marker stopped in mid-flight stays where it was until Show or GetReady
// moves it.
void NumberHighlight::Reset() {
    IgnoreTheFinger();
    engine::Tweens::Kill(transform());
    if (engine::Image* picture = image()) engine::Tweens::Kill(KeyOf(picture));
    transform().SetLocalScale({1, 1, 1});
    if (engine::Text* number = text.Get()) number->SetColor(engine::Color::Black());
}

void NumberHighlight::GetReady() {
    if (!Enabled()) return;
    GameEngine* battle = GameEngine::instance();
    Grid* grid = OptionalManager<Grid>();
    const std::vector<engine::Handle<NumberHighlight>>& markers = battle->numberHighlights;
    // b is the number shown, from 1 to 4, so the marker's index is b - 1.
    for (int b = 1; b <= 4 && b <= static_cast<int>(markers.size()); ++b) {
        NumberHighlight* marker = markers[b - 1].Get();
        if (!marker) continue;
        marker->Reset();
        if (grid) {
            engine::Transform& board = grid->transform();
            // Subtracting 2.5 centres the row on the board: with a spacing of 80 the markers stand
            // at x offsets -120, -40, 40 and 120.
            engine::Vec3 local = board.localPosition() + engine::Vec3{(b - 2.5f) * ROW_SPACING, ROW_BELOW, 0};
            // The sum is in the space of the board's parent, so that parent turns it into a world
            // point.
            engine::Transform* space = board.parent();
            marker->transform().SetPosition(space ? space->TransformPoint(local) : local);
        }
        engine::Image* picture = marker->image();
        // A marker already active at waiting opacity is not faded in again.
        if (picture && (picture->alpha() != WAITING_ALPHA || !marker->gameObject()->activeSelf()))
            EffectsManager::ActivateAndFadeInGraphic(*picture, false, WAITING_ALPHA);
        else if (!picture)
            marker->gameObject()->SetActive(true);
        if (engine::Text* number = marker->text.Get()) number->SetText(std::to_string(b));
        // The four bob in a ripple.
        engine::Transform& place = marker->transform();
        // The end point is taken from the current position, so the marker must be in its row
        // first. The delays are 0, 0.125, 0.25 and 0.375 seconds; the loop has no end and runs
        // until Reset kills it.
        engine::Tweens::LocalMove(place, place.localPosition() + engine::Vec3{0, 20, 0}, 0.5f)
            ->SetEase(engine::Ease::Linear)
            ->SetLoops(-1, engine::LoopType::Yoyo)
            ->SetDelay((b - 1) * 0.125f);
        marker->placed = false;
    }
    if (markers.size() >= 5)
        if (NumberHighlight* fifth = markers[4].Get()) {
            fifth->Reset();
            fifth->gameObject()->SetActive(false);
            fifth->placed = false;
        }
}

engine::Vec3 NumberHighlight::Placed(engine::Vec3 position) const {
    engine::Transform* parent = transform().parent();
    if (!parent) return position + PLACED_OFFSET;
    // Subtracting the parent's transformed origin cancels its translation and leaves the offset
    // scaled and rotated. Under an unrotated parent of scale 2, (-70, 70) becomes (-140, 140).
    return position + parent->TransformPoint(PLACED_OFFSET) - parent->TransformPoint({});
}

void NumberHighlight::Show(engine::Vec3 position, int number) {
    if (!Enabled()) return;
    Reset();
    const engine::Vec3 target = Placed(position);
    // The number only chooses between glide and cross; its value is not written to the text.
    if (number != 0) {
        engine::Tweens::Move(transform(), target, AnimationManager::MOVE_DURATION);
        if (engine::Image* picture = image(); picture && picture->alpha() < 1)
            picture->SetColor(engine::Color::White());
        placed = true;
        return;
    }
    gameObject()->SetActive(true);
    if (engine::Text* cross = text.Get()) {
        cross->SetText(WRONG_TEXT);
        cross->SetColor({1, 0, 0, 1});
    }
    transform().SetPosition(target);
}

void NumberHighlight::Error() {
    if (!Enabled()) return;
    // Completing comes before Reset: a marker still gliding lands on its square, where a plain
    // kill would stop it halfway.
    engine::Tweens::Complete(&transform());
    if (engine::Image* picture = image()) engine::Tweens::Complete(KeyOf(picture));
    Reset();
    // Has to follow Reset, which paints the number black.
    if (engine::Text* number = text.Get()) number->SetColor({1, 0, 0, 1});
    if (placed) {
        EffectsManager::FastPop(nullptr, gameObject());
        return;
    }
    // Endless, so it lasts until the next Reset.
    engine::Tweens::Scale(transform(), engine::Vec3{1.5f, 1.5f, 1}, AnimationManager::POP_DURATION)
        ->SetLoops(-1, engine::LoopType::Yoyo);
}

void NumberHighlight::Hide() {
    if (!Enabled()) return;
    Reset();
    if (engine::Image* picture = image()) EffectsManager::FadeOutAndDeactivateGraphic(*picture);
}

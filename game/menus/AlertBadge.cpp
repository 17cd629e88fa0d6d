/*
 * Starts an endless grow-and-shrink tween on the badge's image, once only, however often the badge
 * is enabled again.
 */
#include "game/menus/AlertBadge.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

void AlertBadge::OnEnable() {
    if (_pulsing) return;
    auto* image = gameObject()->GetComponentInChildren<engine::Image>(true);
    // The flag is still unset here, so a later enable tries again.
    if (!image) return;
    _pulsing = true;
    engine::Tweens::Scale(image->transform(), {PULSE_SCALE, PULSE_SCALE, 1}, PULSE_DURATION)
        ->SetLoops(-1, engine::LoopType::Yoyo);
}

/*
 * Shows and hides one tip that is created on demand and then only switched on and off. The
 * overlayTip handle decides between creating and reusing, so content, offset and layer are read
 * just once, at creation.
 */
#include "game/presentation/OverlayTipShower.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Surface.h"
#include "game/presentation/OverlayTip.h"
#include "game/presentation/SceneTemplates.h"

void OverlayTipShower::SetIsShowing(bool value) {
    // Set before a tip is looked for, so it reads true even when none could be made.
    _isShowing = value;
    OverlayTip* tip = overlayTip.Get();
    if (!value) {
        if (tip) tip->gameObject()->SetActive(false);
        return;
    }
    if (!tip) {
        SceneTemplates* battle = SceneTemplates::Lookup();
        // overlayTip is still unset here, so the next showing tries again.
        if (!battle) return;
        engine::Object* object = engine::Instantiate(battle->overlayTipPrefab, gameObject(), false);
        tip = object->GetComponent<OverlayTip>();
        if (!tip) {
            engine::Log::Error("Overlay tip template " + battle->overlayTipPrefab.name() + " has no tip");
            // Each later showing would retry, and without this the failed instances would pile up
            // under the shower.
            engine::Object::Destroy(object);
            return;
        }
        overlayTip = tip;
        tip->Init(content);
        object->transform.SetAnchoredPosition(offset);
        if (!layer.empty()) {
            // The tip needs a surface of its own to sort apart from the shower, and a raycaster of
            // its own to go with it.
            auto* surface = object->AddComponent<engine::Surface>();
            object->AddComponent<engine::Raycaster>();
            surface->SetOverrideSorting(true);
            surface->SetSortingLayerName(layer);
            if (layerOrder != 0) surface->SetSortingOrder(layerOrder);
        }
    }
    tip->gameObject()->SetActive(true);
}

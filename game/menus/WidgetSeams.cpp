/*
 * Logs the refresh and leaves the ring untouched, so null will do.
 */
#include "game/menus/WidgetSeams.h"

#include "engine/core/Log.h"

void WidgetSeams::RefreshXPBar(engine::Object*) {
    engine::Log::Debug("[seam] PlayerXPCircleBar.RefreshUI");
}

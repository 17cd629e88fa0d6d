// The calls the presentation services make into parts of the game that are not built yet (the home
// view's settings). Each stands for
// the operation its comment names, writes one debug line "[seam] <operation>" and does the least that
// keeps its caller working; when the operation is built, its seam calls it. The fields stand for the
// state of those parts that the services read.
#pragma once

#include <string>

#include "engine/core/Handle.h"

namespace engine {
class Object;
}

class PresentationSeams {
public:
    // The settings view's refresh after a saved user name, when the main menu shows its home view.
    static void RefreshHomeSettingsView();
    // SettingsView.Load on the settings view of `object` (the pause dialog's): for now each on/off
    // switch below it shows its title and the save record's setting, and a tap only writes a trace.
    static void LoadSettingsView(engine::Object* object);
};

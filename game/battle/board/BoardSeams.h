// The calls the pointer states make into parts of the game that are not built yet (overlay tips). Each stands
// for the operation its comment names, writes one debug line "[seam] <operation>" and does the least that
// keeps its caller working; when the operation is built, its seam calls it.
#pragma once

namespace engine {
class Object;
}

class BoardSeams {
public:
    // OverlayTipShower.isShowing toggled on the object, when it carries a shower: no object carries one yet.
    static void ToggleOverlayTip(engine::Object* object);
};

// The calls the menus' small widgets make into parts of the game that are not built yet (the experience
// ring). Each stands for the operation its comment names, writes one debug line "[seam] <operation>" and
// does the least that keeps its caller working; when the operation is built, its seam calls it.
#pragma once

namespace engine {
class Object;
}

class WidgetSeams {
public:
    // PlayerXPCircleBar.RefreshUI on the ring's object.
    static void RefreshXPBar(engine::Object* ring);
};

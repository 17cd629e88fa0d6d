// The call the level preview makes into a part of the game that is not built yet: the star-goal rows.
// It stands for the operation its comment names, writes one debug line "[seam] <operation>" and does the
// least that keeps the preview working; when the operation is built, its seam calls it.
#pragma once

#include <string>

namespace engine {
class Object;
}

class MapSeams {
public:
    // StarEntry.RefreshUI(filled, description, no score) on a star-goal row. For now the row's
    // difficulty parts show the goal: the preview star, filled or empty, and the description.
    static void RefreshStarEntry(engine::Object* row, bool filled, const std::string& description);
};

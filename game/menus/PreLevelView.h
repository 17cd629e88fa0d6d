// The choice of a team between a level's preview and the battle: an overlay carrying the list of teams;
// a tap on a usable team starts the level with it.
#pragma once

#include "engine/core/Component.h"

class LevelData;

class PreLevelView : public engine::Component {
public:
    // The level about to be played, from Load until the next Load.
    LevelData* levelData = nullptr;

    // Keeps the level and shows the teams.
    void Load(LevelData* level);
    // A usable team was chosen: the overlay closes first, so the level starts with it gone.
    void HandlePlayClick(int teamIndex);
    // The overlay's close button.
    void HandleClose();
};

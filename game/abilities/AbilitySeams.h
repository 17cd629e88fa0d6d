// The calls the abilities make into parts of the game that are not built yet (free movement). Each stands
// for the operation its comment names, writes one debug line "[seam] <operation>" and does the least that
// keeps its caller working; when the operation is built, its seam calls it.
#pragma once

class AbilitySeams {
public:
    // GameEngine.EnableFreeMovement(seconds): for now, unless free movement is on already, sets it on for
    // that long and clears the board's hint; the board does not fade.
    static void EnableFreeMovement(int seconds);
};

// The calls the ability framework makes into parts of the game that are not built yet (the hero's damage
// label, free movement). Each stands for the operation its comment names, writes one debug
// line "[seam] <operation>" and does the least that keeps its caller working; when the operation is built,
// its seam calls it. The charge bar's strips go through the combat seams of the delta strips.
#pragma once

class Hero;

class AbilitySeams {
public:
    // Hero.RefreshUI: the damage label shows the hero's power.
    static void RefreshHero(Hero& hero);
    // GameEngine.EnableFreeMovement(seconds): for now, unless free movement is on already, sets it on for
    // that long and clears the board's hint; the board does not fade.
    static void EnableFreeMovement(int seconds);
};

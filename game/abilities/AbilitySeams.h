// The calls the ability framework makes into parts of the game that are not built yet (the hero's damage
// label). Each stands for the operation its comment names, writes one debug line "[seam] <operation>" and
// does nothing else; when the operation is built, its seam calls it. The charge bar's strips go through
// the combat seams of the delta strips.
#pragma once

class Hero;

class AbilitySeams {
public:
    // Hero.RefreshUI: the damage label shows the hero's power.
    static void RefreshHero(Hero& hero);
};

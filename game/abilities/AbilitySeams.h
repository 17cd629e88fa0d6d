// The calls the ability framework makes into parts of the game that are not built yet (the hero's damage
// label, status icons, free movement). Each stands for the operation its comment names, writes one debug
// line "[seam] <operation>" and does the least that keeps its caller working; when the operation is built,
// its seam calls it. The charge bar's strips go through the combat seams of the delta strips.
#pragma once

#include <string>

class Ability;
class Enemy;
class Hero;
class StatusEffect;

class AbilitySeams {
public:
    // Hero.RefreshUI: the damage label shows the hero's power.
    static void RefreshHero(Hero& hero);
    // StatusEffect.CreateStatusEffect(ability, no sprite, iconText, targetEnemy): for now the flying-icon
    // manager's status template (a bare object with a text without one) with a StatusEffect aimed at the
    // enemy, the text in its first text, under the enemy's status row, or the ability owner's row without
    // one.
    static StatusEffect* CreateStatusEffect(Ability* ability, const std::string& iconText,
                                            Enemy* targetEnemy);
    // GameEngine.EnableFreeMovement(seconds): for now, unless free movement is on already, sets it on for
    // that long and clears the board's hint; the board does not fade.
    static void EnableFreeMovement(int seconds);
};

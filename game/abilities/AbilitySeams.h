// The calls the ability framework makes into parts of the game that are not built yet (the hero's damage
// label, the pointer states, status icons, free movement). Each stands for the operation its comment names,
// writes one debug line
// "[seam] <operation>" and does nothing else; when the operation is built, its seam calls it. The charge
// bar's strips go through the combat seams of the delta strips.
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
    // MouseManager.ChangeState(defaultState): input waits while a hero uses its ability.
    static void ChangeInputToDefault();
    // MouseManager.ChangeState(readyState) when the current state is still the default one.
    static void ReturnInputToReady();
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

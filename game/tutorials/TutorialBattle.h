// What the level scripts and tips do to the battle from their step actions: the managers they reach, the
// enemies and heroes they point at, the hint, the game clock, forced enemy turns and the pointer arrows.
// Each does nothing where its battle part is missing: a step still shows its text alone.
#pragma once

#include <string>
#include <vector>

#include "game/battle/board/ColorEnum.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

class Enemy;
class FocusArrow;
class GameEngine;
class Hero;

class TutorialBattle {
public:
    // The status icons, the help button and the shield grow to this and back, without end.
    static constexpr float PULSE_SCALE = 1.5f;
    static constexpr float PULSE_DURATION = 0.5f;

    static GameEngine* Battle();
    // The rules every lesson from level 2 to 5 keeps: no enemy abilities, no experience on a replay and
    // no attack on all enemies. Returns the battle engine for the lesson's own rules, or none.
    static GameEngine* LessonRules();
    // The team's first hero, or none.
    static Hero* FirstHero();
    // The live enemies, in the level's list order.
    static std::vector<Enemy*> LiveEnemies();
    // That live enemy, counting from 0, or none.
    static Enemy* LiveEnemy(size_t index);
    // What shows of a hero or an enemy: its portrait, else its own object; none without one.
    static engine::Object* PictureOf(engine::Component* character);

    // ---- the board
    // The board's hint line off; the next step that starts in battle shows it again.
    static void HideHintLine();
    // Hints back on: a hint is found and shown now.
    static void FindAndShowHint();

    // ---- the game clock and the turn
    static void PauseGameClock();
    // Timed turns again: the scheduled callbacks go, the turn timer is forgotten, the clock runs.
    static void ResumeTimedTurns();
    // Every live enemy attacks in the coming enemy turn, then the turn ends at once without the heroes.
    static void EnemiesStrikeAtOnce();
    // Every live enemy's countdown, set at once or with its step towards the wall.
    static void SetEnemyCountdowns(int turnsLeft, bool step);
    // Every live enemy gets that maximum health, healed fully.
    static void SetEnemyHealth(int maxHealth);

    // ---- pointers
    // A tracked arrow made at once; none without a target, so the step keeps its text alone.
    static FocusArrow* Arrow(engine::Object* target, float xOffset, float yOffset, bool pointDown,
                             const std::string& text);
    // An arrow at every square of the board of that colour, pointing down.
    static void ArrowsAtSquares(ColorEnum color, float yOffset);
    // The object grows to PULSE_SCALE and back without end; StopPulse ends that and puts its scale back.
    static void PulseForever(engine::Object* object);
    static void StopPulse(engine::Object* object);
};

// One enemy bot in battle: its approach countdown, drawn as a step towards the wall per turn; its turn
// (count down, attack the wall, or shoot another enemy while reprogrammed, then the poison tick); its
// attack on the wall through the team's shields and the ice wall's hit spots; the hits it takes; its
// status effects with their icons, and its step shield. A press on it makes it the heroes' target.
//
// An enemy's turn, in order:
//   1. frozen: nothing at all, no countdown and no poison;
//   2. reprogrammed: a shot at another live enemy (itself when alone), the countdown unchanged;
//   3. two or more turns left: a step closer;
//   4. otherwise the attack: its own attack unless an ability attacks instead, the after-attack and
//      instead-of-attack abilities, then, while it lives, the countdown again and the approach abilities;
//   5. after 2 to 4, the poison tick.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/battle/board/ColorEnum.h"
#include "game/battle/board/MouseTarget.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Animator;
class Object;
class Text;
}  // namespace engine

class CharacterAbility;
class EnemyShieldData;
class GameCharacter;
struct IceWallHitSpot;
class Line;
class StatusEffect;

class Enemy : public MouseTarget {
public:
    // The random change of a first countdown, paired with its chance: +1 at 0.15, -1 at 0.3, -2 at 0.2,
    // none at the remaining 0.35.
    static constexpr std::array<int, 3> turnDiffs = {1, -1, -2};
    static constexpr std::array<float, 3> turnDiffChances = {0.15f, 0.3f, 0.2f};
    // Height of one step towards the wall, in the enemies holder's units, and the shrink per turn left.
    static constexpr float STEP_HEIGHT = 18;
    static constexpr float STEP_SHRINK = 0.08f;
    // The scale by turns left never falls below this, however many turns abilities add.
    static constexpr float MIN_DISTANCE_SCALE = 0.2f;
    // One world unit of the phone layout the game was drawn for, in this game's units: the small world
    // offsets of the enemy side (the crate's landing, the target marker, a bounce) are given in it.
    static constexpr float WORLD_UNIT = 100;
    // The texts of the status icons, by which an enemy finds them again.
    static constexpr const char* DARK_TEXT = "Dark";
    static constexpr const char* TAUNT_TEXT = "Taunt";
    static constexpr const char* SILENCE_TEXT = "Quiet";
    static constexpr const char* FROZEN_TEXT = "Frozen";
    static constexpr const char* REPROGRAMMED_TEXT = "Wha?!?";
    static constexpr const char* POISONED_TEXT = "Sick";
    static constexpr const char* EXTRA_DAMAGE_TEXT = "Rawr";
    // Where the shield picture sits over the enemy.
    static constexpr engine::Vec3 SHIELD_IMAGE_POSITION{0, -16, 0};
    // The seconds before an enemy's own projectiles leave.
    static constexpr float OWN_ATTACK_DELAY = 0.15f;

    // Shown while this enemy's next attack could bring the wall down.
    engine::Handle<engine::Text> dangerText;
    // Holds the enemy's status icons.
    engine::Handle<engine::Object> statusEffectsParent;
    // Holds the step icons of the enemy's shield, and the shield picture while one is attached.
    engine::Handle<engine::Object> shieldParent;
    engine::Handle<engine::Object> shieldImage;
    engine::Handle<GameCharacter> gameCharacter;
    // Set when its health reaches zero; every later step of its turn tests it.
    bool destroyed = false;
    // Set when the crate animation hid the enemy before its death was finished.
    bool readyToDestroy = false;
    // Local vertical position of its layout slot: where it would stand at 0 turns left.
    float startStepPos = 0;
    // Where hero projectiles, shots and poison land, and where hit explosions play.
    engine::Handle<engine::Object> hitSpot;
    // Triggers "hit", "attack" and "death", boolean "ready"; its speed is 0 while frozen.
    engine::Handle<engine::Animator> animator;
    // ---- status flags, each shown by a status icon under statusEffectsParent
    // The heroes' target selection prefers taunting enemies.
    bool taunting = false;
    // Set when an enemy ability starts darkness: the board hides its symbols while any live enemy has it.
    bool darkness = false;
    // Skips its whole turn until it takes damage.
    bool frozen = false;
    // Turns left in which the enemy shoots other enemies instead of approaching.
    int reprogrammedTurns = 0;
    // While it lives the heroes' ability popups do not open.
    bool silenceHeroes = false;
    // Seconds this enemy takes off each turn timer.
    float stealingTimeSeconds = 0;
    // Bonus to its next attack.
    int extraDamage = 0;
    // Damage it takes at the end of each of its turns; it does not wear off.
    int poisonedDamage = 0;
    // The step shield; none without one.
    std::shared_ptr<EnemyShieldData> shield;
    // Layout slot 0 to 4 from the left; -1 outside the slot map.
    int enemyPositionIndex = -1;
    // No hit flash.
    bool noTintOnHit = false;
    // A static enemy (from an authored wave) keeps its template cooldown as its first countdown.
    bool isStatic = false;

    ColorEnum color() const;
    // Its attack: the character's damage plus the extra damage.
    int damage() const;
    // Turns until it attacks; 1 means it attacks in the coming enemy turn.
    int turnsLeft() const { return _turnsLeft; }

    // Starts health, abilities and the first countdown; called once by the enemy creation.
    void StartGame();
    // Shows or hides all of the enemy at once, its bars, badge and icons with its portrait: a lesson
    // keeps its badbots out of sight until it shows them.
    void SetShown(bool shown);
    // Sets the countdown and moves the enemy to its distance, animated on invoker (a new root when none)
    // when step is true.
    void UpdateTurnsLeft(const PendingActionPtr& invoker, int newValue, bool step = false);
    // Where the countdown puts the enemy: its local height and its scale.
    static float CalculateYPos(float startStepPos, int turnsLeft);
    static float CalculateDistanceScale(int turnsLeft);

    // The enemy's part of the enemy turn.
    void TakeTurn(const PendingActionPtr& invoker);
    // Its own attack on the wall.
    void DoAttack(const PendingActionPtr& invoker);
    // One attack on the wall from any source (enemies, bombs, poison symbols, enemy abilities): the hit
    // spots are chosen from the damage the shields would let through, the projectiles all leave after
    // `delay`, and the first to land deals the damage. Without a template no projectile flies.
    static void DoAttack(const PendingActionPtr& invoker, const engine::Template* projectilePrefab,
                         engine::Vec3 sourcePosition, int damage, ColorEnum damageColor,
                         engine::Animator* animator, float delay);
    // A projectile template showing a board symbol of that colour at that size (none keeps the square
    // template's size): the bombs and poison symbols that attack the wall. Empty without a battle engine.
    static engine::Template SymbolProjectile(ColorEnum symbol, engine::Vec2 size);
    // Takes a hit with its flash, shake and explosion; hero attacks pass triggerAbilities true.
    void ApplyHeroDamage(const PendingActionPtr& invoker, int damage, bool triggerAbilities);
    // A short flash of the portrait in the colour; nothing with noTintOnHit.
    void DoTintAnimation(engine::Color color);
    // Shows the danger text while its attack could bring the wall down.
    void RefreshDangerText();

    // The step shield's part of the turn: each valid link, the start of each drawing turn, and whether
    // the heroes' attacks bounce off now.
    void OnAddLine(Line* line);
    void Reset();
    bool IsCurrentlyShielded() const;
    // Attaches a shield with its picture, in place of the shield before: its step icons and its picture
    // go.
    void GainShield(CharacterAbility* ability, std::shared_ptr<EnemyShieldData> newShield,
                    engine::Object* newShieldImage);

    // ---- status effects, each started by the ability that causes it (none for a tutorial or a test)
    // Darkens the board from now on.
    void StartDarkness(CharacterAbility* ability);
    void StartTaunting(CharacterAbility* ability);
    void StartSilenceHeroes(CharacterAbility* ability);
    // Stops the enemy, animation included, until it takes damage. One "Frozen" icon however often.
    void StartFrozen(CharacterAbility* ability);
    // Adds the turns; the icon comes with the first.
    void StartReprogrammed(CharacterAbility* ability, int turns);
    // Adds the damage per turn, with an icon for each poisoning.
    void StartPoisoned(CharacterAbility* ability, int damage);
    // Adds to the next attack. One "Rawr" icon however often, until the attack.
    void GainExtraDamage(CharacterAbility* ability, int extraDamage);
    // Takes that many seconds off each turn while it lives, replacing what it took before; its one icon
    // tells the seconds.
    void StartStealingTime(CharacterAbility* ability, int seconds);
    // The ends of the status effects that a turn or a hit brings.
    void RemoveFrozen();
    void RemoveReprogrammed();
    void RemoveExtraDamage();
    // Tells the board, before the enemy leaves the live list, that it is going: the colour restrictions
    // tied to it end and the darkness is worked out again without it.
    void OnEnemyDestroy();

    // The last of its status icons showing that text; none when no icon shows it.
    StatusEffect* FindStatusEffect(const std::string& iconText) const;
    // Removes one icon showing that text, when there is one.
    void DestroyStatusEffect(const std::string& iconText);
    // The world point just off the row of status icons, for effects placed under an enemy's icons.
    engine::Vec3 OffsetFromStatusEffects(float xOffset, float yOffset) const;

protected:
    void Awake() override;

private:
    int _turnsLeft = 0;
    // The one icon of the time it steals, whose text follows the seconds.
    engine::Handle<StatusEffect> stealingTimeStatusEffect;

    // A new status icon on this enemy for the ability.
    StatusEffect* AddStatusEffect(CharacterAbility* ability, const std::string& iconText);

    // The point a shot or poison tick starts from: the status icon with that text, else the icon holder.
    engine::Vec3 StatusIconPosition(const std::string& text) const;
    // Flies an enemy-hit projectile from `from` to the target's hit spot as a step of invoker.
    static void FlyEnemyHit(const PendingActionPtr& invoker, engine::Vec3 from, const Enemy& target);
    // Starts its health at the character's health stat.
    void StartHealth();
    // One projectile's arrival at its spot: a bounce off a frozen or fully shielded wall, else the spot's
    // cube is blown away and, for the first spot, the wall takes the damage.
    static void HitWall(const PendingActionPtr& arrival, const IceWallHitSpot& spot, bool dealsDamage,
                        const engine::Template* projectilePrefab, int damage, ColorEnum damageColor,
                        int eventualDamage, engine::Animator* attacker);
};

// One bot of the player's team in battle: its colour (the character's, or an override for some turns), the
// power it collects from links of its colour each turn, its multi-attack, its projectile attacks with
// double hits and splash, its ability charge, and its per-turn reset.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/battle/board/ColorEnum.h"
#include "game/battle/board/MouseTarget.h"
#include "game/battle/combat/CharacterAbilities.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/content/CharacterData.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Animator;
class Image;
class Object;
class ParticleSystem;
class Text;
}  // namespace engine

class Enemy;
class GameCharacter;

// Where the two images of a hero's portrait are cut from its texture, and how they are placed. The
// rectangles are in texture pixels from the texture's bottom-left corner.
struct HeroPortraitCrop {
    engine::Rect lower;
    engine::Rect upper;
    engine::Vec2 lowerSize;
    engine::Vec2 lowerPosition;
    engine::Vec2 upperSize;
    engine::Vec2 upperPosition;
};

class Hero : public MouseTarget {
public:
    // The width, in units, of the portrait window inside the hero frame.
    static constexpr float FRAME_WINDOW_WIDTH = 163.5f;
    // Units of portrait per unit of crop scale.
    static constexpr float PORTRAIT_SCALE_UNITS = 420;
    // Charge points per unit of power.
    static constexpr float CHARGE_PER_POWER = 20;
    // The share of its power before the bonus a hero with no enemy to hit turns into charge.
    static constexpr float BONUS_CHARGE_SHARE = 0.25f;
    // Local x of the two extra badges while the hero multi-attacks.
    static constexpr float AOE_LEFT_X = -109;
    static constexpr float AOE_RIGHT_X = -55;
    // Seconds before a projectile leaves: a double hit's second one, and any other.
    static constexpr float DOUBLE_HIT_DELAY = 0.25f;
    static constexpr float PROJECTILE_DELAY = 0.07f;
    // Seconds of the figure's motions: the swell of a power gain, the lunge of an attack and the fall at
    // a victory.
    static constexpr float GET_POWER_LENGTH = 0.3f;
    static constexpr float ATTACK_LENGTH = 0.35f;
    static constexpr float DROP_LENGTH = 0.6f;

    engine::Handle<GameCharacter> gameCharacter;
    // The portrait frame, in the colour's "FrameSm" sprite.
    engine::Handle<engine::Image> frameImage;
    // Flashed when the hero gains power or attacks.
    engine::Handle<engine::Image> backGlowImage;
    engine::Handle<engine::Image> frameGlowImage;
    // Copies of the colour badge that slide out beside it while the hero multi-attacks.
    engine::Handle<engine::Image> aoeColorLeft;
    engine::Handle<engine::Image> aoeColorRight;
    // The damage the hero's power makes this turn; drawn on its own surface until the game ends.
    engine::Handle<engine::Text> damageText;
    // The number on the heart that carries this hero's share into the wall.
    engine::Handle<engine::Text> wallHealthContributionText;
    // This hero's share of the wall's maximum: its health stat at level start; team bonuses may change
    // it before the wall is built.
    int wallHealthContribution = 0;
    // The power as it stood when drawing ended, before the line bonus; never cleared.
    float turnMultiplierBeforeBonus = 0;
    // The power this turn.
    float turnMultiplier = 0;
    // Links of the hero's colour whose symbols have all arrived this turn, and those still flying.
    int numMatches = 0;
    int pendingMatches = 0;
    // The hero hits every live enemy this turn.
    bool aoeBonus = false;
    // The multi-attack lasts from turn to turn; switching it off does nothing while this is set.
    bool permanentAOEBonus = false;
    // Factor on the charge this hero gains.
    float abilityChargeMultiplier = 1;
    // None, or the colour that replaces the character's colour for some turns.
    ColorEnum colorOverride = ColorEnum::None;
    // Turns left before the override ends; 0 when there is none.
    int colorOverrideTurns = 0;
    // Where the hero's ability effects start.
    engine::Handle<engine::Object> abilityEffectSource;
    // The slime symbol stuck on the hero this turn; a slimed hero gets no line bonus and does not attack.
    engine::Handle<engine::Object> slime;
    // Played when the first symbol of a link reaches the hero.
    engine::Handle<engine::ParticleSystem> getPowerParticle;
    // The figure's motions, on the first child: the triggers "getPower", "attack" and, at a victory,
    // "drop".
    engine::Handle<engine::Animator> animator;

    // The override when there is one, else the character's colour: every rule that matches a hero by
    // colour reads this.
    ColorEnum color() const {
        if (colorOverride != ColorEnum::None) return colorOverride;
        const GameCharacter* character = gameCharacter.Get();
        return character && character->characterData ? character->characterData->color : ColorEnum::None;
    }
    // The damage this turn's power makes: the ceiling of the damage stat times the power.
    int damage() const;

    // Prepares the hero for a level, right after its GameCharacter's start.
    void StartGame();
    // The damage label: the damage this turn's power makes, or empty at no power.
    void RefreshUI();
    // Sets the override and its turns and redraws the badges and frame in the hero's colour.
    void SetColorOverride(ColorEnum colorOverride, int turns);
    // The start of a turn: active abilities, stun, colour override and slime count down; the turn's
    // power, links and multi-attack are cleared.
    void Reset();
    // Switches the multi-attack on (the extra badges slide out) or off (they slide back).
    void EnableAOEAttack(bool enabled);
    // The label pops; the first symbol of a link also glows, animates and sparks.
    void OnAddPower(const PendingActionPtr& invoker, bool firstOfLine);
    void BackGlow();
    // Turns power into charge for the first active ability after a short pause: this turn's power, or
    // with bonusCharge a quarter of the power before the bonus; chargeOverride, when not 0, is the amount.
    void ApplyAbilityCharge(const PendingActionPtr& invoker, bool bonusCharge, int chargeOverride);
    // One projectile per existing enemy of the list, side by side (two for an enemy of the hero's colour),
    // then the splash of a killing single-target hero attack onto the next target. Returns whether the
    // list holds an existing enemy.
    bool AttackEnemies(const PendingActionPtr& invoker, const std::vector<engine::Handle<Enemy>>& enemies,
                       int damage, bool hideSourceText, engine::Vec3 sourcePosition, bool aoe);
    // The victory celebration animates the hero inside a clipping mask.
    void PrepForCelebrationAnimation();

    // Cuts the portrait texture into the lower window that fits the frame and the upper part that rises
    // above it. A crop that cannot be cut from the texture is refused with the line "<id> Bad Crop" and
    // the portrait keeps its sprite.
    void CropHeroImage(float cropHeight, float xOffset, float yOffset, float scale);

    // The crop of a texture of the given pixel size; none when the crop would read outside the texture
    // (or the texture has no pixels, or the scale is not above 0).
    static std::optional<HeroPortraitCrop> GetPortraitCrop(engine::Vec2 textureSize, float cropHeight,
                                                           float xOffset, float yOffset, float scale);

    // The hero object: frame, glows, portrait, colour badge with its two copies, damage label, charge
    // bar, the heart's place and the effect source; `addAbilities` gives it its abilities' holder.
    static engine::Template Prefab(CharacterAbilities::Maker addAbilities);

private:
    // One projectile to the enemy and its hit: damage, or a bounce off a shield.
    void AttackEnemyHelper(const PendingActionPtr& invoker, engine::Handle<Enemy> enemy, int damage,
                           bool delay, bool hideSourceText, engine::Vec3 sourcePosition);
    // A square of the hero's colour showing the damage, on the flying layer; none without the template.
    engine::Object* MakeDamageSquare(int damage) const;
    // Sprites of the badges and the frame for the hero's colour.
    void RefreshColorSprites();
};

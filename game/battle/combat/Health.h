// The hit points of one side of a fight and their display: the wall (on the hero team's object, drawn as
// ice cubes, with a number, a pending-repair label and two tooltips) or one enemy (a bar in its colour
// with gain and loss strips). Damage is taken from bonus health first; at zero an enemy is destroyed and
// the wall's fall loses the battle.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Image;
class Object;
class Slider;
class Text;
}  // namespace engine

class DeltaSlider;
class IceWall;

class Health : public engine::Component {
public:
    // Hit points lost; never below 0, not capped at maxHealth.
    int damage = 0;
    // The wall's pending repair, shown in the repair label and applied by Heal.
    float heal = 0;
    // heal as it stood before the turn's line bonus; the bonus sets heal from it.
    float healBeforeBonus = 0;
    // An enemy's health stat; the wall's sum of the heroes' shares (0 until the first share lands), or
    // 10000 on a level without a wall.
    int maxHealth = 1;
    // The wall's repair strength: the heroes' summed recovery.
    int recovery = 0;
    // Extra hit points above the maximum, lost first.
    int bonusHealth = 0;
    // The number shown: maxHealth + bonusHealth - damage.
    engine::Handle<engine::Text> label;
    // "+" and the pending repair; the heart symbols fly to it.
    engine::Handle<engine::Text> repairLabel;
    // An enemy bar's fill, its slider and its loss and gain strips.
    engine::Handle<engine::Image> sliderFillImage;
    engine::Handle<engine::Slider> slider;
    engine::Handle<DeltaSlider> deltaLoseSlider;
    engine::Handle<DeltaSlider> deltaGainSlider;
    // Set only on the wall: it is what makes this health the wall.
    engine::Handle<IceWall> iceWall;
    // The wall's two tooltips, shown and hidden together.
    engine::Handle<engine::Object> healthTooltip;
    engine::Handle<engine::Object> recoveryTooltip;
    // Label colours while bonus health is above 0, and while damaged.
    engine::Color bonusColor = engine::Color::FromBytes(0, 244, 255, 255);
    engine::Color damagedColor = engine::Color::FromBytes(255, 133, 133, 255);

    // Turns during which this health takes no damage and no repair.
    int frozenTurns() const { return _frozenTurns; }
    // Never below 0; the wall's cubes turn pale while frozen.
    void SetFrozenTurns(int value);

    int currentHealth() const { return maxHealth - damage; }
    int currentHealthPlusBonusHealth() const { return maxHealth + bonusHealth - damage; }
    // The share of the maximum left, bonus not counted. A health without a maximum (the wall before its
    // first heart lands, or built by an empty team) reads as 0.
    float healthLeftFactor() const;
    float healthPercent() const { return healthLeftFactor(); }

    // Level start, on the wall: empties the label (in white) and the repair label.
    void PreStartGame();
    // Resets; an enemy takes `maxHealth` (at least 1). The wall empties its label and takes 10000 on a
    // level without a wall; otherwise the heroes' hearts build it up as steps of invoker:
    //   1. a short pause;
    //   2. a heart showing each hero's health stat appears at the hero;
    //   3. the BEFORE_BUILD_WALL abilities (team bonuses may change the shares and their hearts);
    //   4. a pause of 0.5 s;
    //   5. the cubes appear and the number shows 0; on a tree of its own the hearts fly into the number
    //      a quarter second apart, each adding its hero's share and recovery as it lands.
    void StartGame(const PendingActionPtr& invoker, int maxHealth);
    // Takes `amount` from the bonus health first, then from the health. testOnly changes damage alone
    // (the bonus stays) and shows nothing. Amounts of 0 or less, and any damage while frozen, do nothing.
    void Damage(const PendingActionPtr& invoker, int amount, bool testOnly = false);
    // The share left after `amount`, changing nothing; a frozen health answers its present share.
    float GetHealthLeftFactorAfterDamage(int amount);
    // Adds to the pending repair and appends its application.
    void Heal(const PendingActionPtr& invoker, int amount);
    // Applies the pending repair now: dropped when nothing needs repair, lost with "No Heal!" while frozen.
    void Heal(const PendingActionPtr& invoker);
    void AddBonusHealth(int amount);
    // Redraws the number, the repair label, the colours and the bar.
    void RefreshUI();
    // Restarts the loss strip's recording.
    void InitDeltaSlider();
    void ShowTooltips(bool visible);
    // Shows every overlay tip when the health tooltip is hidden, else hides them.
    void ToggleHealthTooltip();

private:
    // The wall's build-up from the heroes' hearts.
    void BuildWall(const PendingActionPtr& invoker);
    // Runs the death of the enemy this health belongs to.
    void Die(const PendingActionPtr& invoker);

    int _frozenTurns = 0;
};

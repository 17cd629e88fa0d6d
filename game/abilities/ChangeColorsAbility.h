// The board ability that replaces symbols of given colours ("old1" set) or creates a number of new
// symbols. Each change is a copy of the new symbol flying to its square, which changes when the copy lands;
// then the board looks for a new hint. Also the base of the bomb and magnet abilities, which change a
// square their own way.
//
// Special colours in its record: Useful is the colour of a random hero, fixed at first use for the rest of
// the level; Useless a board colour no hero carries, drawn at each reading (None when the team carries all
// five); Random a colour refills may drop now, drawn per square.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/abilities/Ability.h"
#include "game/battle/board/ColorEnum.h"

namespace engine {
class Object;
}

class Enemy;
class GridSquare;
class GridSquareAttachment;

class ChangeColorsAbility : public Ability {
public:
    // The colour Useful stands for; None until first needed.
    ColorEnum cachedUsefulColor = ColorEnum::None;
    // One board square's size, taken at each execution; flying copies are made this size.
    engine::Vec2 cachedGridSquareSize{};

    // "Steals all <colour> every turn" for an enemy that empties its own colour each turn; the description
    // otherwise.
    std::string statusEffectDescription() const override;
    // Such an enemy shows the "Steal" status while it is on the field.
    void OnEnemySpawned(const PendingActionPtr& invoker) override;
    void SetDescription() override;

    // A copy of the symbol for flights: the battle engine's symbol template at that size, not yet placed.
    static engine::Object* MakeSymbolCopy(ColorEnum color, engine::Vec2 size);
    // A copy of `color` flies from `from` to the square as a step of invoker, and the square takes the
    // colour when it lands.
    static void FlyAndChange(const PendingActionPtr& invoker, ColorEnum color, engine::Vec3 from,
                             GridSquare* square, engine::Vec2 size);
    // A step of invoker: the board looks for a new hint.
    static void AppendHintRefresh(const PendingActionPtr& invoker);
    // The square's symbol changes with a puff of the small enemy-ability particles.
    static void ChangeWithParticles(GridSquare* square, ColorEnum color);

protected:
    void Execute(const PendingActionPtr& invoker) override;
    // Enemy: not when Useless has no colour, nor when the fixed Useful colour is off the board. Passive:
    // only while some square matches an "old" colour. Active: always.
    bool CanExecuteNow() override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
    // Shows and makes one change.
    virtual void AnimateAndReplace(const PendingActionPtr& invoker, ColorEnum newColor,
                                   GridSquare* destSquare);
    // Not called by any change; kept for the classes built on this one.
    virtual void PostReplaceSymbol(const PendingActionPtr& invoker, GridSquare* localSquare, int eDamage) {
        (void)invoker, (void)localSquare, (void)eDamage;
    }

    // A counter badge from the battle engine's template on the square, sized like it and refreshed.
    static GridSquareAttachment* AddBadge(GridSquare* square, int countsLeft, int damage);
    // The flying text of an enemy about to act on the board, over its status icons.
    void Announce(const std::string& text) const;

    // The owner's Enemy, or none for a hero or a gone owner.
    Enemy* OwnerEnemy() const;
    // The owner enemy's attack; 0 when the owner is not an enemy.
    int OwnerEnemyDamage() const;
    // The owner's colour as an enemy; None when the owner is not one.
    ColorEnum OwnerEnemyColor() const;
    // The point (x, y) away from the owner in its parent's space, in world space: where bombs and
    // magnets start.
    engine::Vec3 SourcePoint(float x, float y) const;

private:
    ColorEnum GetUselessColor() const;
    // The record's colour with Useful and Useless resolved.
    ColorEnum GetDataColor(const std::string& field);
    // Random becomes a colour refills may drop now; any other colour stays.
    static ColorEnum GetColorInstance(ColorEnum color);
    // Replace mode: "old1" is set.
    bool IsReplace() const;
    // An enemy that empties its own colour at each turn start.
    bool Steals() const;
    // Where the copies fly from: the owner, or the "Bonus" icon of a passive ability.
    engine::Vec3 CopySource() const;
};

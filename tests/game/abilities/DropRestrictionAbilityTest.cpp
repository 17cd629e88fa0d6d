// Drop restrictions from an enemy (for its life) and from a hero (for some turns), with their icons and
// the refills under them, and free movement switched on once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/abilities/BoardAbilityFixture.h"

// Puts color restrictions on the grid through the ability system, then reads them back as the
// colors the grid may still deal, as the squares after a full refill, and as icons. Resetting the
// grid begins a turn, and that is where a restriction with a limited number of turns runs down.
// The helpers that reset or refill also let time pass, so checks made after them see the finished
// board.
class DropRestrictionAbilityTest : public BoardAbilityFixture {
protected:
    bool Drops(ColorEnum color) const {
        std::vector<ColorEnum> valid = grid->GetValidColors();
        return std::find(valid.begin(), valid.end(), color) != valid.end();
    }
    // Every square is dealt again by the refill.
    void RefillAll() {
        for (auto& square : grid->gridSquares) square->replaceMe = true;
        grid->ClearAndRefill(0);
        Seconds(1);
    }
    void TurnStart() {
        grid->Reset(AnimationManager::GetNewRootAction());
        Seconds(1.5);
    }
};

TEST_F(DropRestrictionAbilityTest, AnEnemysRestrictionsLastUntilThatEnemyDies) {
    AbilityUser* enemy = AddEnemy(ColorEnum::Red);
    // A turns value of -1 ties the restriction to the enemy's life, and the two color fields each
    // give their own icon.
    Make(enemy, enemy->enemyAbilities,
         Ability("DropRestrictionAbility", AbilityTrigger::AFTER_THIS_ENEMY_SPAWN,
                 {Int("turns", -1), Color("color", ColorEnum::Red), Color("color2", ColorEnum::Green)}));
    RaiseFor(AbilityTrigger::AFTER_THIS_ENEMY_SPAWN, enemy->gameObject(), 2);
    engine::Object* icons = enemy->GetComponent<Enemy>()->statusEffectsParent.Get();
    EXPECT_EQ(IconTexts(icons), (std::vector<std::string>{"No .cr.", "No .cg."}));

    for (int turn = 0; turn < 3; ++turn) {
        TurnStart();
        RefillAll();
        EXPECT_EQ(Squares(ColorEnum::Red) + Squares(ColorEnum::Green), 0) << "turn " << turn;
    }
    // Three turn starts have left the restriction in place, so its end can be put down to this
    // call.
    enemy->GetComponent<Enemy>()->OnEnemyDestroy();
    EXPECT_TRUE(Drops(ColorEnum::Red));
    EXPECT_TRUE(Drops(ColorEnum::Green));
    EXPECT_TRUE(grid->dropRestrictions.empty());
}

TEST_F(DropRestrictionAbilityTest, AHerosRestrictionFliesItsWordFirstAndLastsItsTurns) {
    AbilityUser* hero = AddHero(ColorEnum::Green);
    Make(hero, hero->activeAbilities,
         Ability("DropRestrictionAbility", AbilityTrigger::BEFORE_TURN,
                 {Int("turns", 2), Color("color", ColorEnum::Purple)}));
    engine::Object* icons = battle->statusEffectsParent.Get();

    // Triggered directly so that the test sets its own pauses: at 0.25 seconds the word is in
    // flight and purple still drops, at 0.75 it is gone and purple is barred.
    battle->TriggerAbilities(AnimationManager::GetNewRootAction(), AbilityTrigger::BEFORE_TURN, nullptr);
    Seconds(0.25);
    std::vector<engine::Text*> texts = FloatingTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text(), "Restrict");
    EXPECT_TRUE(Drops(ColorEnum::Purple)) << "not before the word arrives";
    Seconds(0.5);
    EXPECT_TRUE(FloatingTexts().empty());
    EXPECT_FALSE(Drops(ColorEnum::Purple));
    EXPECT_EQ(IconTexts(icons), std::vector<std::string>{"No .cp."});

    TurnStart();
    RefillAll();
    EXPECT_EQ(Squares(ColorEnum::Purple), 0);
    // With turns at 2, the turn of use is the first, the earlier turn start opens the second, and
    // this one ends the restriction.
    TurnStart();
    EXPECT_TRUE(Drops(ColorEnum::Purple));
    // The icon may outlast the restriction until the next frame.
    Frames(1);
    EXPECT_TRUE(IconTexts(icons).empty());
}

TEST_F(DropRestrictionAbilityTest, FreeMovementTurnsOnOnceForItsSeconds) {
    AbilityUser* hero = AddHero(ColorEnum::Green);
    Make(hero, hero->activeAbilities,
         Ability("FreeMovementAbility", AbilityTrigger::BEFORE_TURN, {Int("seconds", 5)}));
    // Both abilities answer the same trigger. Were the second use to overwrite the time it would
    // read 9, and were it to add, 14.
    Make(hero, hero->activeAbilities,
         Ability("FreeMovementAbility", AbilityTrigger::BEFORE_TURN, {Int("seconds", 9)}));
    RaiseFor(AbilityTrigger::BEFORE_TURN, nullptr, 1);
    EXPECT_TRUE(battle->freeMovementEnabled);
    EXPECT_FLOAT_EQ(battle->freeMovementTime, 5) << "the second use finds it on and changes nothing";
}

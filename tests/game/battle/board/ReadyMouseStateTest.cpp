// A press on a hero in the ready state opens its ability popup, unless the hero is stunned or the level
// offers no abilities; in other states it does nothing.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/battle/board/MouseManager.h"
#include "tests/game/abilities/AbilityFixture.h"

namespace {

class ReadyMouseStateTest : public AbilityFixture {
protected:
    ReadyMouseStateTest() {
        mouse = metrics->gameObject()->AddComponent<MouseManager>();
        hero = AddHero();
        hero->gameObject()->AddComponent<engine::Image>();
        hero->transform().SetPosition({500, 900, 0});
        Give(hero, hero->activeAbilities, Record("zap"));
        Frames(1);
    }

    bool TapOpensThePopup() {
        AbilityTip::Hide();
        Frames(1);
        engine::Pointer::Tap(hero->transform().position().xy());
        Frames(1);
        return AbilityTip::currentTip.Get() != nullptr;
    }

    MouseManager* mouse = nullptr;
    AbilityUser* hero = nullptr;
};

TEST_F(ReadyMouseStateTest, AHeroPressOpensItsAbilityPopupOnlyWhenItCanBeUsed) {
    mouse->ChangeState(&mouse->drawState);
    EXPECT_FALSE(TapOpensThePopup());
    mouse->ChangeState(&mouse->readyState);
    EXPECT_TRUE(TapOpensThePopup());
    EXPECT_EQ(AbilityTip::currentTip->abilityUser.Get(), hero);

    battle->noAbilities = true;
    EXPECT_FALSE(TapOpensThePopup());
    battle->noAbilities = false;
    hero->GetComponent<GameCharacter>()->SetStunnedTurns(1);
    EXPECT_FALSE(TapOpensThePopup());
    hero->GetComponent<GameCharacter>()->SetStunnedTurns(0);
    // A hero with no active ability has nothing to offer.
    hero->activeAbilities.clear();
    EXPECT_FALSE(TapOpensThePopup());
    EXPECT_EQ(mouse->currentState, &mouse->readyState);
}

}  // namespace

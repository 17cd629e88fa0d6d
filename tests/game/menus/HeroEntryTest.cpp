// Bot cards: the template and portrait taken from the bot record or set alone, what a record without a
// usable id keeps, and the portrait's wiggle: its swing, a second start, the stop.
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "game/menus/HeroEntry.h"
#include "game/player/UserHeroData.h"
#include "tests/game/menus/WidgetFixture.h"

using engine::Object;

class HeroEntryTest : public WidgetTest {
protected:
    HeroEntryTest() {
        Object* object = engine::Instantiate(MenuWidgetTemplates::BotCard(), canvas, false);
        card = object->GetComponent<HeroEntry>();
    }
    std::string Portrait() const { return SpriteOf(card->image.Get()); }
    float Turn() const { return card->image->transform().localEulerAngles().z; }

    HeroEntry* card = nullptr;
};

TEST_F(HeroEntryTest, TheCardShowsTheRecordsBotOrItsOwnTemplate) {
    CharacterData* sentinel = AddBot("1_CC_sentinel_red");
    CharacterData* retrobot = AddBot("1_CC_retrobot_green", ColorEnum::Green);

    card->characterData = retrobot;
    card->RefreshUI();
    EXPECT_EQ(Portrait(), "portrait 1_CC_retrobot_green");

    card->heroData = std::make_shared<UserHeroData>("1_CC_sentinel_red");
    card->RefreshUI();
    EXPECT_EQ(card->characterData, sentinel);
    EXPECT_EQ(Portrait(), "portrait 1_CC_sentinel_red");

    // A record with an empty id leaves the template the card had.
    card->heroData = std::make_shared<UserHeroData>("");
    card->RefreshUI();
    EXPECT_EQ(card->characterData, sentinel);
    EXPECT_EQ(Portrait(), "portrait 1_CC_sentinel_red");
    // One the content lacks is the content's fatal error: the refresh ends there.
    card->heroData = std::make_shared<UserHeroData>("9_XX_gone_red");
    EXPECT_THROW(card->RefreshUI(), LogError::Fatal);
    EXPECT_EQ(card->characterData, sentinel);
    EXPECT_EQ(Portrait(), "portrait 1_CC_sentinel_red");
}

TEST_F(HeroEntryTest, ACardWithNothingToShowKeepsItsPortrait) {
    card->RefreshUI();
    EXPECT_EQ(Portrait(), "");
    EXPECT_TRUE(engine::Log::Contains("has neither a bot nor a template"));
}

TEST_F(HeroEntryTest, TheWiggleSwingsTenDegreesEachWayUntilStopped) {
    card->Wiggle(true);
    EXPECT_FLOAT_EQ(Turn(), -10);
    engine::TweenPtr first = card->wiggleTween;
    ASSERT_TRUE(first);
    // One swing a quarter of the dance time, linear, back and forth without end (within two
    // frames).
    struct Sample {
        double at;
        float turn;
    };
    double elapsed = 0;
    for (const Sample& sample :
         {Sample{1.0 / 16, 0}, Sample{0.125, 10}, Sample{0.1875, 0}, Sample{0.25, -10}, Sample{1.125, 10}}) {
        Seconds(sample.at - elapsed);
        elapsed = sample.at;
        EXPECT_NEAR(Turn(), sample.turn, 6) << sample.at;
    }
    // A second start leaves the running wiggle alone.
    const float before = Turn();
    card->Wiggle(true);
    EXPECT_EQ(card->wiggleTween, first);
    EXPECT_FLOAT_EQ(Turn(), before);

    card->Wiggle(false);
    EXPECT_FALSE(card->wiggleTween);
    EXPECT_FALSE(first->IsActive());
    EXPECT_FLOAT_EQ(Turn(), 0);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Turn(), 0);

    // A stop at rest leaves the portrait's turn as it is.
    card->image->transform().SetLocalEulerAngles({0, 0, 5});
    card->Wiggle(false);
    EXPECT_FLOAT_EQ(Turn(), 5);
}

TEST_F(HeroEntryTest, AWiggleKilledFromOutsideCanStartAgain) {
    card->Wiggle(true);
    engine::Tweens::Kill(card->image->transform());
    card->Wiggle(true);
    ASSERT_TRUE(card->wiggleTween);
    EXPECT_TRUE(card->wiggleTween->IsActive());
}

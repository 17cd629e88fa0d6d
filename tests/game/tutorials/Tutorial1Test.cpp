// The lesson of level 1 in the game's battle scene on the shipped content, played as a new player plays
// it: a finger on the screen follows each step's dialog, draws wrong links that the lesson answers, the
// links it asks for and taps the story dialogs away, until the boss falls and the menus take over. The
// lesson is followed in three parts, each from the level's start: the later ones play the steps before
// theirs as a player who makes no mistake.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/Health.h"
#include "game/player/UserHeroData.h"
#include "game/presentation/FocusArrow.h"
#include "game/presentation/PracticeLinksDialog.h"
#include "game/tutorials/Tutorial1.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/tutorials/LessonSceneFixture.h"

namespace {

class Tutorial1Test : public LessonSceneFixture {
protected:
    // The number of the current step, 1 to 24; 0 between steps.
    int StepNumber() const {
        const TutorialManager* manager = tutorials();
        if (!manager->tutorial || !manager->currentStep) return 0;
        if (manager->currentStep->repeats) return 24;
        return 24 - static_cast<int>(manager->tutorial->tutorialSteps.size());
    }
    bool UntilStep(int step, double seconds = 15) {
        return WaitFor([this, step] { return StepNumber() == step; }, seconds);
    }
    // The step's picture as it shows on the 4 by 4 board; none shows every square as it is.
    std::vector<std::string> Expected(const std::vector<std::string>& picture) const {
        std::vector<std::string> shown;
        const std::vector<std::string> now = VisibleBoard();
        for (int line = 0; line < Grid::rows; ++line) {
            std::string row;
            for (int col = 0; col < Grid::cols; ++col) {
                const char letter = picture.empty() ? now[line][col] : picture[line][col];
                row += letter == ' ' ? ' ' : letter;
            }
            shown.push_back(row);
        }
        return shown;
    }
    void PlayWithoutMistakesUpTo(int last);
    // The enemy's portrait is drawn: plainly, or through the tint at no strength.
    static bool Shows(const Enemy* enemy) {
        const engine::Image* portrait = enemy->gameCharacter->image.Get();
        const engine::MaterialPtr& material = portrait->material();
        const bool tinted = material && material->shading == engine::Shading::OverlayTint;
        return portrait->gameObject()->activeInHierarchy() && (portrait->color().a > 0 || tinted);
    }
    // How many of the wave's enemies show a bar or badge: their health bar with its number, or their
    // colour badge.
    int EnemiesWithBarsShown() const {
        int shown = 0;
        for (const auto& handle : scene->levels->enemies) {
            const Enemy* enemy = handle.Get();
            if (!enemy || !enemy->gameObject()->activeInHierarchy()) continue;
            const auto* health = enemy->GetComponent<Health>();
            const engine::Object* bar = health && health->slider ? health->slider->gameObject() : nullptr;
            const engine::Image* badge = enemy->gameCharacter->colorImage.Get();
            const engine::Object* badgeObject = badge ? badge->gameObject() : nullptr;
            for (const engine::Object* part : {bar, badgeObject})
                if (part && part->activeInHierarchy() && engine::Group::EffectiveAlpha(part) > 0) {
                    ++shown;
                    break;
                }
        }
        return shown;
    }
};

// A step of the lesson that the player ends with a link: what it shows, a wrong link drawn three times
// (the feedback each time, and the drag hint on the third where the step has one), then the link.
struct LinkStep {
    int step;
    const char* text;
    std::vector<std::string> picture;
    Link wrong;
    const char* feedback;
    bool hintOnThirdMistake;
    Link link;
};

// Steps 1 to 10: links on the raised board.
std::vector<LinkStep> LinkSteps() {
    return {
        {1,
         "I'll show you how to power up your nanobot",
         {"    ", "lgpl", "    ", "    "},
         {{0, 2}, {1, 2}},
         "Use exactly 4 symbols!",
         false,
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
        {2,
         "Link <b>MATCHING</b> symbols",
         {"    ", "plgp", "    ", "    "},
         {{0, 2}, {1, 2}},
         "",
         false,
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
        {3,
         "Which one?",
         {"gplr", "    ", "    ", "glpg"},
         {{0, 3}, {1, 3}, {2, 3}, {3, 3}},
         "Those don't match!",
         true,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {4,
         "Use exactly <b>4</b> symbols",
         {"    ", "lll ", "  l ", "    "},
         {{0, 2}, {1, 2}, {2, 2}},
         "Use exactly 4 symbols!",
         true,
         {{0, 2}, {1, 2}, {2, 2}, {2, 1}}},
        {5,
         "Can you link?",
         {"    ", "  p ", "  p ", "ppp "},
         {{2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}},
         "Use exactly 4 symbols!",
         true,
         {{2, 2}, {2, 1}, {2, 0}, {1, 0}}},
        {6,
         "",
         {"    ", "lrpl", "gprg", "    "},
         {{0, 2}, {1, 1}},
         "No diagonal moves!",
         true,
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
        {7,
         "",
         {"    ", "gllp", "grrp", "    "},
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}},
         "Those don't match!",
         true,
         {{1, 2}, {1, 1}, {2, 1}, {2, 2}}},
        {8,
         "",
         {"    ", "plg ", "grp ", "lpl "},
         {{0, 0}, {1, 0}},
         "Use exactly 4 symbols!",
         true,
         {{1, 2}, {1, 1}, {1, 0}, {2, 0}}},
        {9,
         "Can you link?",
         {"    ", "    ", "lpgg", "pglp"},
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}},
         "Those don't match!",
         true,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {10,
         "Yes you can!",
         {"    ", "    ", "gppr", "glrl"},
         {{0, 1}, {1, 1}},
         "Use exactly 4 symbols!",
         true,
         {{0, 1}, {1, 1}, {1, 0}, {0, 0}}},
    };
}

// 12 and 17: only a light-blue link powers the blue nanobot.
std::vector<LinkStep> BlueSteps() {
    return {
        {12,
         "so make a",
         {"llgl", "pgpl", "glgg", "lppl"},
         {{3, 3}, {3, 2}},
         "Use exactly 4 symbols!",
         true,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {17,
         "so you need a",
         {"llgp", "pgpl", "glgg", "lppl"},
         {{0, 3}, {1, 3}},
         "Use exactly 4 symbols!",
         true,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
    };
}

// The lesson as far as step `last` (10 or 17) as a player who makes no mistake plays it: each step's link,
// and a tap on each story dialog.
void Tutorial1Test::PlayWithoutMistakesUpTo(int last) {
    for (const LinkStep& s : LinkSteps()) {
        ASSERT_TRUE(UntilStep(s.step));
        ASSERT_TRUE(UntilBoardTakesLinks());
        Draw(s.link);
    }
    if (last < 17) return;
    ASSERT_TRUE(UntilStep(11));
    Frames(20);
    TapAnywhere();
    for (const LinkStep& s : BlueSteps()) {
        if (s.step == 17) {
            ASSERT_TRUE(UntilStep(14));
            Frames(60);
            TapAnywhere();
            ASSERT_TRUE(UntilStep(16));
            TapAnywhere();
        }
        ASSERT_TRUE(UntilStep(s.step));
        ASSERT_TRUE(UntilBoardTakesLinks());
        Draw(s.link);
    }
}

TEST_F(Tutorial1Test, StepsOneToTenTeachLinksAndAnswerEachMistake) {
    ASSERT_TRUE(Open());
    EXPECT_EQ(LevelName(), "Level_1_1_1");
    ASSERT_TRUE(UntilStep(1));
    EXPECT_EQ(tutorials()->tutorial->id, "Tutorial1");
    EXPECT_EQ(Grid::rows, 4);
    EXPECT_EQ(Grid::cols, 4);
    EXPECT_TRUE(scene->battle->noEnemies);
    EXPECT_TRUE(Timer::instance()->paused);
    // Only the lesson's team: the starter bot, hidden until it is introduced.
    ASSERT_EQ(scene->team->heroes.size(), 1u);
    EXPECT_FALSE(scene->team->heroes[0]->gameObject()->activeSelf());

    float panelBottom = 0;
    for (const LinkStep& s : LinkSteps()) {
        SCOPED_TRACE("step " + std::to_string(s.step));
        ASSERT_TRUE(UntilStep(s.step));
        ASSERT_TRUE(UntilBoardTakesLinks());
        EXPECT_EQ(VisibleBoard(), s.picture);
        if (*s.text) {
            EXPECT_NE(DialogText().find(s.text), std::string::npos) << DialogText();
        }
        // The empty dialogs of the practice steps hide their panel; the panel of links shows instead.
        EXPECT_EQ(DialogShowing(), *s.text != 0);
        PracticeLinksDialog* panel = tutorials()->practiceLinksDialog.Get();
        EXPECT_EQ(panel != nullptr, s.step >= 6 && s.step <= 8);
        if (s.step == 3) {
            EXPECT_EQ(FlyingTexts(), std::vector<std::string>{"or"});
        }
        const size_t ownFingers = Pointers("DragFinger").size();
        EXPECT_EQ(ownFingers, s.step <= 2 ? 1u : 0u);
        for (int mistake = 1; mistake <= 3; ++mistake) {
            Draw(s.wrong);
            ASSERT_TRUE(UntilBoardTakesLinks());
            EXPECT_EQ(StepNumber(), s.step);
            EXPECT_EQ(Feedback(), s.feedback) << "mistake " << mistake;
            EXPECT_EQ(Pointers("DragFinger").size(),
                      ownFingers + (s.hintOnThirdMistake && mistake == 3 ? 1 : 0))
                << "mistake " << mistake;
        }
        if (s.step == 3) {
            EXPECT_FALSE(DialogShowing()) << "a press hides the dialog";
            SaveShot("tutorial1_step3_hint");
        }
        if (s.step >= 6 && s.step <= 8) {
            const float heights[] = {319, 541, 849};
            EXPECT_FLOAT_EQ(panel->gameObject()->transform.sizeDelta().y, heights[s.step - 6]);
            // It grows upwards from where it opened: its lower edge stays over the board.
            const engine::Transform& place = panel->gameObject()->transform;
            if (s.step == 6) panelBottom = place.localPosition().y - place.sizeDelta().y;
            EXPECT_FLOAT_EQ(place.localPosition().y - place.sizeDelta().y, panelBottom);
        }
        // The badbots wait out of sight, bars and all, until the lesson shows them.
        EXPECT_EQ(EnemiesWithBarsShown(), 0);
        SaveShot("tutorial1_step" + std::to_string(s.step));
        Draw(s.link);
    }
    ASSERT_TRUE(UntilStep(11));
}

// Steps 11 to 17, from a lesson played without mistakes to step 10: the nanobot, its blue links and the
// badbots.
TEST_F(Tutorial1Test, StepsElevenToSeventeenBringTheNanobotAndTheBadbots) {
    ASSERT_TRUE(Open());
    PlayWithoutMistakesUpTo(10);
    if (HasFatalFailure()) return;
    // 11: the nanobot appears with its arrow, and the story dialog goes with a tap.
    ASSERT_TRUE(UntilStep(11));
    Frames(20);
    EXPECT_EQ(DialogText(), "Here's your nanobot");
    EXPECT_EQ(VisibleBoard(), Expected({"    ", "    ", "    ", "    "}));
    EXPECT_EQ(Pointers("FocusArrow"), std::vector<std::string>{"Vudarar"});
    EXPECT_TRUE(scene->team->heroes[0]->gameObject()->activeSelf());
    EXPECT_EQ(tutorials()->practiceLinksDialog.Get(), nullptr);
    EXPECT_EQ(EnemiesWithBarsShown(), 0);
    EXPECT_FALSE(scene->levels->enemies.empty()) << "the wave stands by, out of sight";
    SaveShot("tutorial1_step11");
    TapAnywhere();

    for (const LinkStep& s : BlueSteps()) {
        SCOPED_TRACE("step " + std::to_string(s.step));
        if (s.step == 17) {
            // 14 to 16: the badbots show, the nanobot attacks, and one is left.
            ASSERT_TRUE(UntilStep(14)) << StepNumber();
            EXPECT_NE(DialogText().find("badbots"), std::string::npos);
            Frames(60);
            EXPECT_EQ(Pointers("FocusArrow"), std::vector<std::string>{"Badbots"});
            for (const auto& enemy : scene->levels->GetLiveEnemies()) EXPECT_TRUE(Shows(enemy.Get()));
            EXPECT_EQ(EnemiesWithBarsShown(), 2);
            SaveShot("tutorial1_step14_badbots");
            EXPECT_EQ(scene->levels->GetLiveEnemies().size(), 2u);
            TapAnywhere();
            ASSERT_TRUE(UntilStep(16));
            EXPECT_EQ(scene->levels->GetLiveEnemies().size(), 1u) << "the first attack leaves one badbot";
            TapAnywhere();
        }
        ASSERT_TRUE(UntilStep(s.step));
        ASSERT_TRUE(UntilBoardTakesLinks());
        EXPECT_EQ(VisibleBoard(), s.picture);
        EXPECT_NE(DialogText().find(s.text), std::string::npos) << DialogText();
        for (int mistake = 1; mistake <= 3; ++mistake) {
            Draw(s.wrong);
            ASSERT_TRUE(UntilBoardTakesLinks());
            EXPECT_EQ(Feedback(), s.feedback);
            EXPECT_EQ(Pointers("DragFinger").size(), mistake == 3 ? 1u : 0u);
        }
        if (s.step == 12) {
            EXPECT_EQ(EnemiesWithBarsShown(), 0);
            SaveShot("tutorial1_step12_hint");
        }
        Draw(s.link);
        Frames(1);
        SaveShot("tutorial1_after_blue");
    }
}

// From step 20, after a lesson played without mistakes to step 17: the boss, the super attack, the blue
// links that knock it out, the win and the next level's own lesson.
TEST_F(Tutorial1Test, FromStepTwentyTheBossFallsAndTheRewardBotIsSaved) {
    ASSERT_TRUE(Open());
    PlayWithoutMistakesUpTo(17);
    if (HasFatalFailure()) return;
    // 20: the second attack cleared the wave, with the badbots' turn; the boss comes and never acts.
    ASSERT_TRUE(UntilStep(20, 30));
    EXPECT_NE(DialogText().find("BOSS"), std::string::npos);
    Frames(30);
    SaveShot("tutorial1_step20_boss");
    ASSERT_NE(FirstLiveEnemy(), nullptr);
    EXPECT_TRUE(Shows(FirstLiveEnemy())) << "the boss shows";
    TapAnywhere();
    EXPECT_TRUE(scene->battle->noEnemies);

    // 21: four of a kind; a link of fewer matches is turned down in the dialog's own words.
    ASSERT_TRUE(UntilStep(21));
    ASSERT_TRUE(UntilBoardTakesLinks());
    EXPECT_EQ(VisibleBoard(), (std::vector<std::string>{"    ", "    ", "pgll", "gllp"}));
    EXPECT_EQ(Pointers("DragFinger").size(), 1u);
    Draw({{3, 1}, {2, 1}, {1, 1}, {1, 0}});
    ASSERT_TRUE(UntilBoardTakesLinks());
    EXPECT_EQ(StepNumber(), 21);
    EXPECT_EQ(DialogText(), "Good! But find a link with <b>4</b> identical symbols!");
    Draw({{1, 0}, {2, 0}, {2, 1}, {3, 1}});

    // 22 and 23: the super attack takes the boss down to 5.
    ASSERT_TRUE(UntilStep(22));
    Frames(20);
    EXPECT_NE(DialogText().find("10 times stronger"), std::string::npos);
    EXPECT_EQ(VisibleBoard(), (std::vector<std::string>{"llgl", "lgll", "glpg", "llll"}));
    Enemy* boss = FirstLiveEnemy();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->gameCharacter->characterData->name, "3_UC1_sentinel_dkblue");
    TapAnywhere();

    // 24, again and again: blue links end the turn until the boss falls.
    ASSERT_TRUE(UntilStep(24, 30));
    EXPECT_EQ(boss->GetComponent<Health>()->currentHealth(), Tutorial1::BOSS_HEALTH_LEFT);
    EXPECT_TRUE(Shows(boss)) << "the boss shows after its hit";
    EXPECT_FALSE(scene->battle->supressHints);
    EXPECT_TRUE(scene->battle->stopTurnAfterBlueLink);
    int turns = 0;
    while (!Over() && turns < 10) {
        ASSERT_TRUE(WaitFor([this] { return StepNumber() == 24 || Over(); }, 30));
        if (Over()) break;
        ASSERT_TRUE(UntilBoardTakesLinks());
        if (turns == 0) {
            EXPECT_NE(DialogText().find("knock out the boss"), std::string::npos);
            SaveShot("tutorial1_step24");
        }
        const Link blue = LinkOf(ColorEnum::Ltblue);
        if (blue.empty()) {
            Draw(AnyLink());
            continue;
        }
        Draw(blue);
        ++turns;
        WaitFor([this] { return StepNumber() == 0 || Over(); });
    }
    ASSERT_TRUE(WaitFor([this] { return Over(); }, 30));
    EXPECT_GE(turns, 1);

    // The win: the menus stop the lesson, the rewards screen deals the reward bot into the save file,
    // and the map follows.
    ASSERT_TRUE(WaitFor([this] { return BetweenLevels(); }, 20));
    EXPECT_EQ(tutorials()->tutorial, nullptr);
    EXPECT_EQ(menu->currentView.Get(), menu->rewardsView.Get());
    const std::shared_ptr<UserData> saved = SavedRecord();
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->HasHero(Tutorial1::REWARD_BOT));
    EXPECT_NE(saved->GetCompletedLevel("Level_1_1_1"), nullptr);
    PlayThroughTheRewards();
    EXPECT_EQ(menu->currentView.Get(), menu->mapView.Get());
    Frames(10);
    SaveShot("tutorial1_map_after_win");

    // The next level starts its own lesson, without the first lesson's raised board.
    PlayOnFromTheMenus();
    ASSERT_TRUE(WaitFor([this] { return LevelName() == "Level_1_1_2"; }, 10));
    ASSERT_TRUE(UntilReady());
    ASSERT_NE(tutorials()->tutorial, nullptr);
    EXPECT_EQ(tutorials()->tutorial->id, "Tutorial2");
    EXPECT_EQ(Grid::rowOffset, 0);
}

}  // namespace

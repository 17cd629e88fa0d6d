// The bonus panel's count-up on real frames: its rows and running figure for the turn's links, the
// heroes' power rising with it, the praise word and its burst, alternate pictures and the skip button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/Pixmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/SpriteLibrary.h"
#include "tests/game/battle/board/TurnFixture.h"

namespace {

// A link of a set number of matches, as the board's links of the turn hold them.
class MatchedLine : public Line {
public:
    explicit MatchedLine(int matches) : matches_(matches) {}
    // A fixed number instead of one worked out from squares, so a test can ask for any mix of
    // links without painting a board.
    int GetMatches() const override { return matches_; }
    ColorEnum color() const override { return ColorEnum::Red; }

private:
    int matches_;
};

// Plays the panel's count-up for one red hero and keeps every distinct value it shows, so tests
// can compare whole sequences and not just the end state.
class BonusDisplayManagerTest : public TurnFixture {
protected:
    BonusDisplayManagerTest() {
        hero = AddHero(ColorEnum::Red);
        // With both figures at 1 the hero's power equals the bonus factor itself, so powers can be
        // compared directly with the steps.
        hero->turnMultiplierBeforeBonus = hero->turnMultiplier = 1;
        // Kept in the panel's order, so an index from WordIndex also finds the picture here.
        for (int i = 0; i < 4; ++i) words.push_back(panel->bonusImages[i]);
    }

    // Replaces the turn's links; the arguments are how many links have two, three and four
    // matches.
    void SetLinks(int twos, int threes, int fours) {
        grid->lines.clear();
        for (auto [matches, count] : {std::pair{2, twos}, {3, threes}, {4, fours}})
            for (int i = 0; i < count; ++i) grid->lines.push_back(std::make_shared<MatchedLine>(matches));
    }

    // Runs the count-up on its own root, noting each new figure, 4-match count and hero power, until it
    // is over (with `skipAfter` seconds a skip is pressed then).
    void CountUp(double skipAfter = -1) {
        // The lists start afresh for each run, but skipped does not, so a test presses the button
        // once at most.
        figures.clear();
        fourCounts.clear();
        powers.clear();
        PendingActionPtr root = AnimationManager::GetNewRootAction();
        panel->AnimateBonusDisplay(root);
        started = engine::Time::time();
        const std::vector<PendingActionPtr>& roots = AnimationManager::instance()->rootPendingActions;
        // The run is over when its root leaves the list of running actions. The limit of six
        // seconds keeps a count-up that never ends from hanging the test.
        for (double played = 0; played < 6 && std::find(roots.begin(), roots.end(), root) != roots.end();
             played += kFrame) {
            // The tap comes before this frame's notes, so they can already show its effect.
            if (skipAfter >= 0 && played >= skipAfter && !skipped) {
                Tap(panel->skipButton->gameObject());
                skipped = true;
            }
            Note(figures, panel->finalBonus->text());
            Note(fourCounts, panel->bonusFour->text());
            Note(powers, hero->turnMultiplier);
            Frames(1);
        }
        // The last frame of the loop may have changed the figure or the power after they were
        // noted, so both are read once more.
        Note(figures, panel->finalBonus->text());
        Note(powers, hero->turnMultiplier);
        finished = engine::Time::time();
    }
    // Only a change from the last entry is kept. A value held for many frames appears once, but
    // one that returns later is listed again.
    template <class T>
    static void Note(std::vector<T>& seen, const T& value) {
        if (seen.empty() || seen.back() != value) seen.push_back(value);
    }

    bool WordShown() const { return panel->bonusWord->gameObject()->activeSelf(); }
    int BurstCount() const { return panel->bonusParticle->emission.GetBurst(0).minCount; }

    Hero* hero = nullptr;
    std::vector<engine::SpritePtr> words;
    std::vector<std::string> figures;
    std::vector<std::string> fourCounts;
    std::vector<float> powers;
    float started = 0, finished = 0;
    bool skipped = false;
};

TEST_F(BonusDisplayManagerTest, TheRowStepsAndTheirBonusFollowTheTurnsLinks) {
    struct Case {
        int twos, threes, fours;
        std::vector<int> counts;
        std::vector<float> steps;
    };
    // Twos and threes take one step each, however many there are, while fours are counted up one
    // by one, with a step even for none. A match adds 0.01, 0.05 or 0.25, so two twos, one three
    // and three fours go 1.02, 1.07, 1.32, 1.57, 1.82.
    const Case cases[] = {
        {0, 0, 0, {0, 0, 0}, {1, 1, 1}},
        {5, 0, 0, {5, 0, 0}, {1.05f, 1.05f, 1.05f}},
        {2, 1, 3, {2, 1, 1, 2, 3}, {1.02f, 1.07f, 1.32f, 1.57f, 1.82f}},
        {0, 0, 1, {0, 0, 1}, {1, 1, 1.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.twos) + " " + std::to_string(c.threes) + " " + std::to_string(c.fours));
        const std::vector<int> counts = BonusDisplayManager::MatchCounts(c.twos, c.threes, c.fours);
        EXPECT_EQ(counts, c.counts);
        const std::vector<float> steps = BonusDisplayManager::BonusSteps(counts);
        ASSERT_EQ(steps.size(), c.steps.size());
        for (size_t k = 0; k < steps.size(); ++k) EXPECT_NEAR(steps[k], c.steps[k], 1e-5) << k;
        SetLinks(c.twos, c.threes, c.fours);
        // The last step must equal the grid's own bonus, or the panel would promise a different
        // figure from the one the board works out.
        EXPECT_NEAR(grid->GetLineBonus(), c.steps.back(), 1e-5);
    }
}

TEST_F(BonusDisplayManagerTest, TheWordStartsAtEachThreshold) {
    struct Case {
        float h;
        int word;
        int burst;
    };
    // Each limit belongs to the word it opens: 0.49 has none, given as -1 with no burst, and 0.5
    // has the first. The other limits are 1, 1.5 and 3.
    const Case cases[] = {{0.49f, -1, 0},  {0.5f, 0, 25},  {0.99f, 0, 25},  {1, 1, 125},
                          {1.49f, 1, 125}, {1.5f, 2, 250}, {2.99f, 2, 250}, {3, 3, 500}};
    for (const Case& c : cases) {
        EXPECT_EQ(BonusDisplayManager::WordIndex(c.h), c.word) << c.h;
        EXPECT_EQ(BonusDisplayManager::WordBurstCount(c.word), c.burst) << c.h;
    }
    // On the panel: two 4-match links make exactly 0.5.
    SetLinks(0, 0, 2);
    CountUp();
    EXPECT_TRUE(WordShown() || panel->bonusWord->sprite() == words[0]);
    EXPECT_EQ(panel->bonusWord->sprite(), words[0]);
    EXPECT_EQ(BurstCount(), 25);
}

TEST_F(BonusDisplayManagerTest, NoLinksCountZeroAndApplyNothing) {
    SetLinks(0, 0, 0);
    engine::Audio::Current().silent()->ClearCalls();
    CountUp();
    // The figure never changes, so the whole run leaves one entry.
    EXPECT_EQ(figures, (std::vector<std::string>{"0% Bonus"}));
    EXPECT_EQ(panel->bonusTwo->text(), "0");
    EXPECT_EQ(panel->bonusThree->text(), "0");
    EXPECT_EQ(panel->bonusFour->text(), "0");
    EXPECT_EQ(powers, (std::vector<float>{1}));
    EXPECT_FALSE(WordShown());
    // The three rows each play their sound even when they count 0.
    EXPECT_EQ(SoundsOf("clipBonusMatch"), 3);
    EXPECT_EQ(SoundsOf("clipBonusWord"), 0);
}

TEST_F(BonusDisplayManagerTest, FiveTwoMatchLinksShowFivePercentAndNoWord) {
    SetLinks(5, 0, 0);
    CountUp();
    EXPECT_EQ(panel->bonusTwo->text(), "5");
    // The steps for threes and fours repeat 1.05, so only one new figure follows the opening 0%.
    EXPECT_EQ(figures, (std::vector<std::string>{"0% Bonus", "5% Bonus"}));
    ASSERT_EQ(powers.size(), 2u);
    EXPECT_NEAR(powers[1], 1.05f, 1e-5);
    EXPECT_FALSE(WordShown());
}

TEST_F(BonusDisplayManagerTest, TheMixedTurnCountsUpRowByRowAndEndsOnTheFirstWord) {
    SetLinks(2, 1, 3);
    engine::Audio::Current().silent()->ClearCalls();
    CountUp();
    EXPECT_EQ(figures, (std::vector<std::string>{"0% Bonus", "2% Bonus", "7% Bonus", "32% Bonus", "57% Bonus",
                                                 "82% Bonus"}));
    // The row for fours is blank until its turn comes, then counts one link at a time.
    EXPECT_EQ(fourCounts, (std::vector<std::string>{"", "1", "2", "3"}));
    const std::vector<float> expected = {1, 1.02f, 1.07f, 1.32f, 1.57f, 1.82f};
    ASSERT_EQ(powers.size(), expected.size());
    for (size_t i = 0; i < powers.size(); ++i) EXPECT_NEAR(powers[i], expected[i], 1e-5) << i;
    // One sound for each of the five steps: the twos, the threes and three fours.
    EXPECT_EQ(SoundsOf("clipBonusMatch"), 5);
    EXPECT_EQ(SoundsOf("clipBonusWord"), 1);
    EXPECT_EQ(panel->bonusWord->sprite(), words[0]);
    EXPECT_EQ(BurstCount(), 25);
    EXPECT_TRUE(panel->animationDoneEnoughToNotBeWorthSkipping);
    // The word fades out a second after it showed.
    EXPECT_TRUE(WordShown());
    Seconds(1.4);
    EXPECT_FALSE(WordShown());
}

TEST_F(BonusDisplayManagerTest, AnAlternatePictureWithinTheToleranceReplacesTheWord) {
    auto special = std::make_shared<engine::Sprite>("special", engine::Vec2{100, 50});
    auto other = std::make_shared<engine::Sprite>("other", engine::Vec2{100, 50});
    // 1 + 0.25 = 1.25 fours, so h = 0.26 with one 2-match link.
    panel->alternateImages = {{.percent = 0.3f, .sprite = other}, {.percent = 0.25f, .sprite = special}};
    // The bonus of 0.26 is 0.01 away from the second picture and 0.04 from the first, so the
    // second is taken although it comes later in the list.
    SetLinks(1, 0, 1);
    engine::Audio::Current().silent()->ClearCalls();
    CountUp();
    EXPECT_TRUE(WordShown());
    EXPECT_EQ(panel->bonusWord->sprite(), special);
    // A picture below the first word shows without its burst, sound or pause.
    EXPECT_EQ(SoundsOf("clipBonusWord"), 0);

    // The links are unchanged, so the bonus is still 0.26; a distance of 0.025 is already too far,
    // and 0.26 is below the first word as well.
    panel->alternateImages = {{.percent = 0.285f, .sprite = other}};
    CountUp();
    EXPECT_FALSE(WordShown());
}

TEST_F(BonusDisplayManagerTest, ASkipDuringTheRowsAppliesTheWholeBonusAndShowsTheRestAtOnce) {
    SetLinks(2, 1, 3);
    CountUp();
    // The length of an undisturbed run, against which the skipped one is measured.
    const float fullLength = finished - started;
    // The first word has faded.
    Seconds(1.5);

    // The first run left the power at 1.82; without this the jump made by the skip could not be
    // seen.
    hero->turnMultiplier = 1;
    engine::Audio::Current().silent()->ClearCalls();
    CountUp(0.1);
    ASSERT_TRUE(skipped);
    EXPECT_TRUE(panel->skipBonusAnimation);
    // Power jumps to the whole bonus at the skip and stays there.
    ASSERT_GE(powers.size(), 2u);
    EXPECT_NEAR(powers.back(), 1.82f, 1e-5);
    // At most the starting 1, the first row's 1.02 and the whole 1.82: no row may raise the power
    // step by step after the skip.
    EXPECT_LE(powers.size(), 3u);
    EXPECT_LT(finished - started, fullLength - 0.5f);
    // Only the first row can have sounded before the tap at 0.1 seconds, and the rest appear in
    // silence.
    EXPECT_LE(SoundsOf("clipBonusMatch"), 1);
    EXPECT_EQ(panel->bonusFour->text(), "3");
    EXPECT_EQ(panel->bonusFour->color(), engine::Color::White());
    // The word shows at full opacity at once, with its burst and sound.
    EXPECT_TRUE(WordShown());
    EXPECT_EQ(panel->bonusWord->alpha(), 1);
    EXPECT_EQ(SoundsOf("clipBonusWord"), 1);
}

TEST_F(BonusDisplayManagerTest, ASkipOnceTheWordIsShowingIsIgnored) {
    SetLinks(2, 1, 3);
    CountUp();
    ASSERT_TRUE(panel->animationDoneEnoughToNotBeWorthSkipping);
    // A power of 5 is no step of this bonus, so a skip that still applied it would be noticed.
    hero->turnMultiplier = 5;
    panel->SkipBonusAnimation();
    EXPECT_FALSE(panel->skipBonusAnimation);
    EXPECT_EQ(hero->turnMultiplier, 5);
}

TEST_F(BonusDisplayManagerTest, HidingFadesTheElevenGraphicsAndKeepsThePanel) {
    SetLinks(2, 1, 3);
    CountUp();
    panel->HideBonusDisplay(true);
    Seconds(0.5);
    // The list type is spelled out because texts and images are mixed and must be taken as their
    // common base. The rows for two and four are checked, along with the figure and the word.
    for (engine::Graphic* graphic : std::initializer_list<engine::Graphic*>{
             panel->bonusTwoLabel.Get(), panel->bonusTwo.Get(), panel->bonusCircleTwo.Get(),
             panel->bonusFourLabel.Get(), panel->bonusFour.Get(), panel->bonusCircleFour.Get(),
             panel->finalBonus.Get(), panel->bonusWord.Get()})
        EXPECT_FALSE(graphic->gameObject()->activeSelf()) << graphic->gameObject()->name;
    // Only the graphics are switched off; the panel object itself stays active.
    EXPECT_TRUE(panel->bonusDisplay->activeSelf());
}

TEST_F(BonusDisplayManagerTest, ABonusAbilityRefreshesTheFigureWithThePercentAlone) {
    SetLinks(2, 1, 3);
    CountUp();
    grid->baseLineBonus = 1.5f;
    battle->UpdateBonusText();
    // The ability's share adds to that of the links: 0.5 + 0.82 = 1.32.
    EXPECT_EQ(panel->finalBonus->text(), "132%");
    grid->baseLineBonus = 1;
    SetLinks(0, 0, 0);
    battle->UpdateBonusText();
    // With no bonus at all the text is left alone, so the last figure stays instead of turning to
    // 0%.
    EXPECT_EQ(panel->finalBonus->text(), "132%");
}

TEST_F(BonusDisplayManagerTest, ThePanelDrawsItsCirclesOverTheFadedBoard) {
    // The art and the drawing device must be in place before the count-up, since this test reads
    // real pixels.
    engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current());
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1000, 1000));
    // The board is faded out behind the panel, as at the end of a turn.
    grid->gameObject()->AddComponent<engine::Group>()->SetAlpha(0);
    SetLinks(2, 1, 3);
    CountUp();
    // One more frame draws the panel as the count-up left it.
    Frames(1);
    // The picture is saved only when this variable gives a path; the checks do not depend on it.
    if (const char* path = std::getenv("NANOLINK_BONUS_PNG")) renderer.SaveScreenshot(path);
    const engine::Pixmap frame = renderer.ReadFrame();
    for (engine::Image* circle :
         {panel->bonusCircleTwo.Get(), panel->bonusCircleThree.Get(), panel->bonusCircleFour.Get()}) {
        // Positions count upwards from the bottom while the picture's rows count down from the
        // top, so on a 1000-pixel frame the row is 999 minus y.
        const engine::Vec3 centre = circle->transform().position();
        // The circle's blue, a little inside its edge, where no count is written.
        const engine::Rgba pixel =
            frame.At(static_cast<int>(centre.x) - 30, 999 - static_cast<int>(centre.y));
        EXPECT_GT(pixel.b, pixel.r + 60) << circle->gameObject()->name;
    }
}

}  // namespace

// Links: how they are judged (results, error texts, the tutorial hand-over and the bad-link metric), their
// error texts, matches and scores, and their shapes.
#include <gtest/gtest.h>

#include <optional>

#include "game/battle/board/MouseManager.h"
#include "tests/game/battle/board/BoardFixture.h"

namespace {

// Builds rows of coloured squares on a painted board, draws links over them and checks what the
// links report and what they leave behind. The constructor adds a tutorial and a mouse manager
// beside the metrics object and gives one lesson step an action that stores the errors it
// receives. BottomRowLink turns a string of letters into a link, and the tests then judge that
// link, hand it to the tutorial manager, score it or move squares under it. Judging has side
// effects on texts, metrics and battle flags, so tests that draw several links release them and
// empty those records between cases.
class LineTest : public BoardFixture {
protected:
    // The step and the error list are members with initializers, so both exist before this body
    // stores an action that writes to them.
    LineTest() {
        tutorials = metrics->gameObject()->AddComponent<TutorialManager>();
        mouse = metrics->gameObject()->AddComponent<MouseManager>();
        script.id = "Tutorial1";
        script.extraIDForMetrics = "_x";
        script.tutorialSteps = {std::make_shared<TutorialStep>(), std::make_shared<TutorialStep>(),
                                std::make_shared<TutorialStep>()};
        // Captures the fixture by pointer and appends every error the step receives, NONE
        // included, so an empty list means the action did not run at all.
        step->contentMistakeAction = [this](TeachError error) { handed.push_back(error); };
        Build();
        Paint({"gggggg", "gggggg", "gggggg", "gggggg", "gggggg", "gggggg"});
    }

    // A link along the bottom row, one square per letter.
    LinePtr BottomRowLink(const std::string& letters) {
        // Letter i colours column i of row 0, so "lggr" covers columns 0 to 3 in drawing order.
        // The board is painted six squares wide, which makes six letters the longest usable
        // string. Squares beyond the last letter keep whatever colour an earlier link gave them.
        std::vector<std::pair<int, int>> cells;
        for (size_t i = 0; i < letters.size(); ++i) {
            At(static_cast<int>(i), 0)->ChangeColor(FromLetter(letters[i]));
            cells.push_back({static_cast<int>(i), 0});
        }
        return Link(cells);
    }

    // Keeps the order of FloatingTexts, which the expected lists rely on: for a mismatch the text
    // over the last square comes before the one over the first.
    std::vector<std::string> FloatingTextStrings() const {
        std::vector<std::string> texts;
        for (engine::Text* text : FloatingTexts()) texts.push_back(text->text());
        return texts;
    }

    // Also advances the game by one frame, so call it before drawing the link under test or once
    // its texts have been checked.
    void ClearFlyingLayer() {
        FlyingIconManager::DestroyAll();
        Frames(1);
    }

    TutorialManager* tutorials = nullptr;
    MouseManager* mouse = nullptr;
    // Given to the tutorial manager by address, so it has to stay a member and not become a local
    // of the constructor.
    Tutorial script;
    // Not one of the script's three steps: tests make it current by assigning it to the manager
    // directly.
    TutorialStepPtr step = std::make_shared<TutorialStep>();
    std::vector<TeachError> handed;
};

// Several cases fix which complaint wins when more than one applies. "lw" is both blocked and too
// short and says "Blocked!", and a single "l" drawn diagonally gets the diagonal text instead of
// being dropped silently. The switches add up: "lll" on level 2 with a tutorial gives a text and a
// metric, and with teaching on it is handed to the step as well.
TEST_F(LineTest, JudgingALinkGivesItsResultTextTutorialHandOverAndMetric) {
    struct Case {
        const char* link;
        // Switches and situation.
        int level = 3;
        // Designated initializers must follow the order of declaration, so moving a field here
        // breaks the cases that name it.
        bool tutorial = false;
        bool teach = false;
        bool timeDone = false;
        bool diagonal = false;
        bool delayLinkClear = false;
        int turnsTaken = 0;
        int minMatches = 2;
        // Outcome.
        bool valid = false;
        std::vector<std::string> texts = {};
        // No value means that the step's action must not run, while NONE means that it must run
        // and receive an error of that kind.
        std::optional<TeachError> handedOver = std::nullopt;
        const char* metric = nullptr;
        bool mistakeLine = false;
    };
    using E = TeachError;
    // A match depends on the two ends: "lggr" has an equal pair inside and is still a mismatch,
    // while "lgrl" passes with two matches. The NONE hand-over needs a running tutorial but
    // neither teaching nor time left, unlike the hand-over of real errors.
    const Case cases[] = {
        // Accepted links.
        {.link = "llll", .valid = true},
        {.link = "lgll", .valid = true},
        {.link = "lgrl", .valid = true},
        {.link = "llll", .level = 1, .tutorial = true, .teach = true, .delayLinkClear = true, .valid = true},
        // Well formed, but fewer matches than the lesson asks for: handed over with no text.
        {.link = "lgrl", .tutorial = true, .minMatches = 3, .handedOver = E::NONE},
        {.link = "lggl", .tutorial = true, .teach = true, .minMatches = 4, .handedOver = E::NONE},
        {.link = "lgll", .minMatches = 4},
        // Single taps: dropped without a word except in the first lesson before its first turn.
        {.link = "l", .level = 2, .tutorial = true},
        {.link = "l", .level = 1, .tutorial = true, .turnsTaken = 1},
        {.link = "l", .level = 1, .tutorial = true, .metric = "No Tap"},
        {.link = "l",
         .level = 1,
         .tutorial = true,
         .teach = true,
         .handedOver = E::NO_TAP,
         .metric = "No Tap"},
        {.link = "l",
         .level = 1,
         .tutorial = true,
         .teach = true,
         .delayLinkClear = true,
         .handedOver = E::NO_TAP,
         .metric = "No Tap",
         .mistakeLine = true},
        {.link = "l", .level = 1},
        // A blocker at the end, whatever the rest: never handed over, never a mistake line.
        {.link = "lllw", .texts = {"Blocked!"}},
        {.link = "lw", .texts = {"Blocked!"}},
        {.link = "lgrw",
         .level = 2,
         .tutorial = true,
         .teach = true,
         .delayLinkClear = true,
         .texts = {"Blocked!"},
         .metric = "Blocked!"},
        // Too short, too long, no match.
        {.link = "ll", .texts = {"Too short!"}},
        {.link = "lll", .level = 2, .tutorial = true, .texts = {"Too short!"}, .metric = "Too short!"},
        {.link = "lll",
         .level = 2,
         .tutorial = true,
         .teach = true,
         .texts = {"Too short!"},
         .handedOver = E::TOO_SHORT,
         .metric = "Too short!"},
        {.link = "lllll", .texts = {"Too long!"}},
        {.link = "llllll",
         .tutorial = true,
         .teach = true,
         .texts = {"Too long!"},
         .handedOver = E::TOO_LONG},
        {.link = "lggr", .texts = {"No match!", "No match!"}},
        {.link = "lggr",
         .level = 1,
         .tutorial = true,
         .teach = true,
         .texts = {"No match!", "No match!"},
         .handedOver = E::NO_MATCH,
         .metric = "No match!"},
        // Out of time, teaching stops: the text floats and nothing is handed over.
        {.link = "lggr",
         .level = 1,
         .tutorial = true,
         .teach = true,
         .timeDone = true,
         .texts = {"No match!", "No match!"},
         .metric = "No match!"},
        {.link = "lgrl",
         .tutorial = true,
         .teach = true,
         .timeDone = true,
         .minMatches = 3,
         .handedOver = E::NONE},
        // Drawn diagonally: rejected whatever the symbols.
        {.link = "llll", .diagonal = true, .texts = {"No diagonals!"}},
        {.link = "l", .diagonal = true, .texts = {"No diagonals!"}},
        {.link = "llll",
         .level = 2,
         .tutorial = true,
         .teach = true,
         .diagonal = true,
         .delayLinkClear = true,
         .texts = {"No diagonals!"},
         .handedOver = E::NO_DIAGONALS,
         .metric = "No diagonals!",
         .mistakeLine = true},
        // The metric only counts in the first two levels, and only while a tutorial runs.
        {.link = "ll", .level = 3, .tutorial = true, .texts = {"Too short!"}},
        {.link = "ll", .level = 2, .texts = {"Too short!"}},
        {.link = "ll", .level = 0, .tutorial = true, .texts = {"Too short!"}},
        // A mistake line for every rejected kind while the level delays its link clear.
        {.link = "lggr", .delayLinkClear = true, .texts = {"No match!", "No match!"}, .mistakeLine = true},
        {.link = "lgrl", .delayLinkClear = true, .minMatches = 3},
    };

    // Level numbers start at 1 and the vector at 0, so level 3 is campaign[2]. Level 0 stands for
    // no level data.
    std::vector<LevelData*> campaign = AddCampaign(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.link) + " level " + std::to_string(c.level) +
                     (c.tutorial ? " tutorial" : "") + (c.teach ? " teach" : "") +
                     (c.timeDone ? " time done" : "") + (c.diagonal ? " diagonal" : "") +
                     (c.delayLinkClear ? " delay" : "") + " min " + std::to_string(c.minMatches));
        // Comes before the assignments below so that the reset cannot overwrite a switch of the
        // case.
        battle->ResetPerLevelState();
        battle->teachOnMistake = c.teach;
        battle->timeDone = c.timeDone;
        battle->delayLinkClear = c.delayLinkClear;
        battle->turnsTaken = c.turnsTaken;
        battle->minMatches = c.minMatches;
        levels->levelData = c.level > 0 ? campaign[c.level - 1] : nullptr;
        tutorials->tutorial = c.tutorial ? &script : nullptr;
        tutorials->currentStep = c.tutorial ? step : nullptr;
        // This is the fixture's list of recorded metrics, not the case's expected error of the
        // same name. Both lists and the floating texts would otherwise carry over and spoil the
        // exact counts below.
        handedOver.clear();
        handed.clear();
        ClearFlyingLayer();

        LinePtr line = BottomRowLink(c.link);
        // The link itself runs straight along the row, so this flag alone makes a diagonal case
        // fail. It is written for every case, which keeps a true value from reaching the next one.
        mouse->drawState.draggedDiagonally = c.diagonal;
        // Must run exactly once per case and before the checks below: this call floats the texts,
        // runs the step's action, records the metric and sets the mistake line. A second call
        // could double the texts.
        EXPECT_EQ(line->IsValid(), c.valid);
        EXPECT_EQ(FloatingTextStrings(), c.texts);
        if (c.handedOver) {
            EXPECT_EQ(handed, std::vector<TeachError>{*c.handedOver});
        } else {
            EXPECT_TRUE(handed.empty());
        }
        if (c.metric) {
            // Asserts instead of expecting, because the lines below read element 0.
            ASSERT_EQ(handedOver.size(), 1u);
            EXPECT_EQ(handedOver[0].category, "BadLink");
            EXPECT_EQ(handedOver[0].value, 3);
            // The script's id followed by its extra id: "Tutorial1" and "_x".
            EXPECT_EQ(handedOver[0].sc, "Tutorial1_x");
            EXPECT_EQ(handedOver[0].ssc, c.metric);
        } else {
            EXPECT_TRUE(handedOver.empty());
        }
        EXPECT_EQ(battle->showingMistakeLine, c.mistakeLine);
        // Releases the squares, since the next case draws over the same row.
        line->RemoveFromGrid();
    }
}

TEST_F(LineTest, ErrorTextsFloatWhiteOverTheirSquaresAndStayLongerWhenAsked) {
    Frames(1);
    LinePtr line = BottomRowLink("lggr");
    EXPECT_FALSE(line->IsValid());
    std::vector<engine::Text*> texts = FloatingTexts();
    ASSERT_EQ(texts.size(), 2u);
    // Over the last square, then over the first.
    engine::Vec3 last = grid->LocalToGlobal(GridSquareState::CalculatePos(3, 0));
    // The first text belongs to column 3, the end of the four-square link, and the second to
    // column 0.
    engine::Vec3 first = grid->LocalToGlobal(GridSquareState::CalculatePos(0, 0));
    EXPECT_FLOAT_EQ(texts[0]->transform().position().x, last.x);
    EXPECT_FLOAT_EQ(texts[1]->transform().position().x, first.x);
    EXPECT_FLOAT_EQ(texts[1]->transform().position().y, first.y);
    EXPECT_EQ(texts[0]->fontSize(), 54);
    EXPECT_EQ(texts[0]->color().r, 1);
    EXPECT_EQ(texts[0]->color().g, 1);
    EXPECT_EQ(line->GetLastGridSquareGlobalPosForFloatingText(), last);
    // An ordinary text is gone after 1.1 seconds. With keepErrorTextForLonger it is still there at
    // 1.5 and gone by 2.1, the sum of the two waits further down.
    Seconds(1.1);
    EXPECT_TRUE(FloatingTexts().empty());

    // A text over the first square shows once, even for a mismatch.
    line->FloatErrorText("No match!", 0);
    EXPECT_EQ(FloatingTexts().size(), 1u);
    // Neither call adds a text: the first has no words, and index 7 lies outside a link whose
    // squares run from 0 to 3. The count stays at the one text from before.
    line->FloatErrorText("", 2);
    line->FloatErrorText("Too long!", 7);
    EXPECT_EQ(FloatingTexts().size(), 1u);
    ClearFlyingLayer();

    battle->keepErrorTextForLonger = true;
    line->FloatErrorText("Too short!", 3);
    Seconds(1.5);
    EXPECT_EQ(FloatingTexts().size(), 1u);
    Seconds(0.6);
    EXPECT_TRUE(FloatingTexts().empty());
}

// Calls HandleMistake directly, without judging the link first. The test runs no frames of its
// own, so texts pile up and the later totals include the earlier ones.
TEST_F(LineTest, MistakesRunTheStepsActionsAndCountOnlyRealMistakes) {
    int multiple = 0;
    step->multipleMistakeAction = [&](TeachError) { ++multiple; };
    tutorials->currentStep = step;
    LinePtr line = BottomRowLink("lggr");

    // A single tap never counts against the allowed mistakes.
    tutorials->HandleMistake(line.get(), TeachError::NO_TAP, "");
    EXPECT_EQ(step->allowedMistakes, 2);
    // The third counted mistake runs the multiple-mistake action, once.
    for (int i = 0; i < 5; ++i) tutorials->HandleMistake(line.get(), TeachError::NO_MATCH, "No match!");
    EXPECT_EQ(multiple, 1);
    // Starting at 2, the first three mismatches take the counter to 1, 0 and -1, and reaching -1
    // runs the action. The last two leave it at -1, which is why the action does not repeat.
    EXPECT_EQ(step->allowedMistakes, -1);
    // One tap and five mismatches: the content action also receives errors that do not count.
    EXPECT_EQ(handed.size(), 6u);
    // Each of the five mismatches floats its text twice, and the tap had no text.
    EXPECT_EQ(FloatingTexts().size(), 10u);

    // A content action that ends the step ends the handling there.
    auto next = std::make_shared<TutorialStep>();
    // With no mistakes left, a single counted one would run the multiple-mistake action, so an
    // unchanged total proves that counting was never reached.
    next->allowedMistakes = 0;
    next->multipleMistakeAction = [&](TeachError) { ++multiple; };
    // Clears the current step from inside that step's own action. The local pointer still owns the
    // step, so it can be inspected afterwards.
    next->contentMistakeAction = [&](TeachError) { tutorials->currentStep = nullptr; };
    tutorials->currentStep = next;
    tutorials->HandleMistake(line.get(), TeachError::TOO_SHORT, "");
    EXPECT_EQ(multiple, 1);
    EXPECT_EQ(next->allowedMistakes, 0);
    // With no step current only the text floats.
    tutorials->HandleMistake(line.get(), TeachError::TOO_SHORT, "Too short!");
    EXPECT_EQ(FloatingTexts().size(), 11u);
}

TEST_F(LineTest, MatchesGiveTheScoresBonusTimeAndFeedback) {
    struct Case {
        const char* link;
        // Counts the symbols equal to the first one, itself included: "lgll" has three. The middle
        // pair of "lggl" adds nothing, so it scores like "lgrl".
        int matches;
        int16_t burst;
        float scale;
        const char* text;
        int textSize;
        ColorEnum textColor;
    };
    const Case cases[] = {
        {"lggl", 2, 100, 0.5f, "", 0, ColorEnum::None},
        {"lgrl", 2, 100, 0.5f, "", 0, ColorEnum::None},
        {"lgll", 3, 100, 0.75f, "Good!", 24, ColorEnum::Purple},
        {"llgl", 3, 100, 0.75f, "Good!", 24, ColorEnum::Purple},
        {"llll", 4, 150, 1.25f, "Perfect!", 36, ColorEnum::Green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        LinePtr line = BottomRowLink(c.link);
        EXPECT_EQ(line->color(), ColorEnum::Ltblue);
        EXPECT_EQ(line->GetMatches(), c.matches);
        EXPECT_EQ(line->GetBurstCount(), c.burst);
        EXPECT_FLOAT_EQ(line->GetColorSquareScale(), c.scale);
        EXPECT_EQ(line->GetFloatingText(), c.text);
        EXPECT_EQ(line->GetFloatingTextSize(), c.textSize);
        EXPECT_EQ(line->GetFloatingTextColor(), c.textColor);
        line->RemoveFromGrid();
    }
    // A link without squares has no first symbol to take a colour from.
    EXPECT_EQ(Line::Create()->color(), ColorEnum::None);

    // 2, 3 or 4 matching symbols add 0.10, 0.25 or 1.00 to a hero's turn multiplier.
    const float partial[] = {0.05f, 0.05f, 0.15f, 0.75f};
    // Each entry is what one more matching symbol adds: 0.05 + 0.05 + 0.15 makes 0.25 for three,
    // and another 0.75 makes 1.00 for four. Indexes outside 0 to 3 add nothing.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Line::GetPartialScore(i), partial[i]);
    EXPECT_EQ(Line::GetPartialScore(-1), 0);
    EXPECT_EQ(Line::GetPartialScore(4), 0);
    EXPECT_FLOAT_EQ(Line::GetPartialScore(0) + Line::GetPartialScore(1) + Line::GetPartialScore(2), 0.25f);
}

TEST_F(LineTest, BonusTimeShrinksOnEarlyLevelsAndBusyTurns) {
    // The expected time is a product of three factors. Four, three or two matches give 1.5, 0.8 or
    // 0.5 seconds; levels 3 and 4 halve that while 5 and 6 do not; and a busy turn shrinks it
    // further. On level 5 with 30 links before it, "lggl" gets 0.55 * 0.5 = 0.275 seconds.
    struct Case {
        int level;
        int linksBefore;
        const char* link;
        float seconds;
    };
    const Case cases[] = {
        {6, 0, "llll", 1.5f},
        {6, 0, "lgll", 0.8f},
        {6, 0, "lggl", 0.5f},
        {3, 10, "llll", 0.5f * 0.85f * 1.5f},
        {4, 0, "llll", 0.75f},
        {5, 9, "llll", 1.5f},
        {5, 20, "llll", 0.7f * 1.5f},
        {5, 30, "lggl", 0.55f * 0.5f},
        {5, 40, "lgll", 0.4f * 0.8f},
        {5, 45, "llll", 0.4f * 1.5f},
        // Outside a level the base is the full second.
        {0, 0, "llll", 1.5f},
    };
    std::vector<LevelData*> campaign = AddCampaign(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " after " + std::to_string(c.linksBefore) + " " + c.link);
        levels->levelData = c.level > 0 ? campaign[c.level - 1] : nullptr;
        // Empties the turn's links, including the one from the previous case, so the count starts
        // at zero.
        grid->OnEndTurn();
        // Empty links are enough as fillers, because only their number matters. The tested link
        // counts too: 9 before it make 10 and still earn the full time, while 10 before it make 11
        // and bring the factor 0.85.
        for (int i = 0; i < c.linksBefore; ++i) grid->lines.push_back(Line::Create());
        LinePtr line = BottomRowLink(c.link);
        // The intake asks once the link has joined the turn's links.
        line->AddToGrid();
        EXPECT_FLOAT_EQ(line->GetBonusTime(), c.seconds);
    }
}

TEST_F(LineTest, ShapesNeedFourEqualSymbols) {
    struct Case {
        const char* shape;
        std::vector<std::pair<int, int>> cells;
        // The shape follows from the three steps between the cells in drawing order. Three equal
        // steps make a line; right, up, left closes a square; right, up, right is a zigzag. Two
        // equal steps and a turn, as in the L and the hook, are none of these.
        bool straight, square, zigzag;
    };
    const Case cases[] = {
        {"row", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, true, false, false},
        {"column", {{2, 1}, {2, 2}, {2, 3}, {2, 4}}, true, false, false},
        {"2 by 2 block", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, false, true, false},
        {"S", {{0, 0}, {1, 0}, {1, 1}, {2, 1}}, false, false, true},
        {"Z upright", {{3, 3}, {3, 2}, {4, 2}, {4, 1}}, false, false, true},
        {"L", {{0, 0}, {0, 1}, {0, 2}, {1, 2}}, false, false, false},
        {"T corner", {{0, 1}, {1, 1}, {1, 0}, {2, 0}}, false, false, true},
        {"hook", {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, false, false, false},
    };
    for (const Case& c : cases) {
        for (bool allSame : {true, false}) {
            SCOPED_TRACE(std::string(c.shape) + (allSame ? "" : ", one symbol differs"));
            // Repaints every cell in both rounds, so the red from one round cannot linger. In the
            // second round only the second cell differs and the ends still match, which shows that
            // a shape needs all four symbols equal and not just a valid match.
            for (size_t i = 0; i < c.cells.size(); ++i)
                At(c.cells[i].first, c.cells[i].second)
                    ->ChangeColor(i == 1 && !allSame ? ColorEnum::Red : ColorEnum::Purple);
            LinePtr line = Link(c.cells);
            EXPECT_EQ(line->IsStraightLine(), allSame && c.straight);
            EXPECT_EQ(line->IsSquare(), allSame && c.square);
            EXPECT_EQ(line->IsZigZag(), allSame && c.zigzag);
            line->RemoveFromGrid();
        }
    }
    EXPECT_TRUE(Line::AreDiagonal(At(0, 0)->state, At(1, 1)->state));
    // Squares in the same column are not diagonal, even when they do not touch.
    EXPECT_FALSE(Line::AreDiagonal(At(0, 0)->state, At(0, 3)->state));
}

TEST_F(LineTest, SquaresPointToTheirLinkUntilItIsReleased) {
    LinePtr line = Link({{0, 0}, {1, 0}, {1, 1}, {2, 1}});
    EXPECT_EQ(At(1, 1)->line(), line);
    // Indexes follow the drawing order from 0, so the fourth square gives 3, and a square outside
    // the link gives -1.
    EXPECT_EQ(line->GetGridSquareIndex(At(2, 1)), 3);
    EXPECT_EQ(line->GetGridSquareIndex(At(5, 5)), -1);
    EXPECT_TRUE(line->ContainsGridSquare(At(1, 0)->state));
    EXPECT_FALSE(line->ContainsGridSquare(At(0, 1)->state));
    // These squares are not in the link themselves: the answer comes from their neighbours. (0, 1)
    // lies beside (0, 0), while (4, 4) has no linked square around it.
    EXPECT_TRUE(At(0, 1)->AdjacentInLine());
    EXPECT_TRUE(At(2, 2)->AdjacentIncludingDiagonalInLine());
    EXPECT_FALSE(At(4, 4)->AdjacentIncludingDiagonalInLine());
    line->AddToGrid();
    ASSERT_EQ(grid->lines.size(), 1u);

    // The records keep the positions drawn: after a square moves away, another one answers there.
    GridSquare* moved = At(2, 1);
    GridSquare* other = At(2, 5);
    // The two squares trade rows by hand so that no position is empty or taken twice. The lookup
    // by position knows nothing of this until it is refreshed, and both At and the link's records
    // depend on it.
    moved->state.row = 5;
    other->state.row = 1;
    grid->RefreshGridSquaresByKey();
    EXPECT_EQ(line->GetGridSquares(), (std::vector<GridSquare*>{At(0, 0), At(1, 0), At(1, 1), other}));
    // The moved square now sits at (2, 5), a position the link never recorded, although it was
    // part of the link when drawn.
    EXPECT_EQ(line->GetGridSquareIndex(moved), -1);

    // Releases squares through the recorded positions and drops the grid's own hold on the link,
    // which leaves the local pointer as its last owner for the checks that follow.
    grid->OnEndTurn();
    EXPECT_TRUE(grid->lines.empty());
    EXPECT_FALSE(At(0, 0)->line());
    EXPECT_FALSE(At(1, 1)->line());
    // The moved square was not at a recorded position when the link was released.
    EXPECT_EQ(moved->line(), line);
    // A link nobody holds any more reads as none on its squares.
    line.reset();
    EXPECT_FALSE(moved->line());
    // Releasing a link that is not on the board only releases its squares.
    LinePtr loose = Link({{4, 4}, {4, 3}});
    loose->RemoveFromGrid();
    EXPECT_FALSE(At(4, 4)->line());
}

}  // namespace

// The teaching aids of the lessons: rejected links counted per step with their feedback text, the drag
// hint's finger, path and pulses, the minimum-matches text in the step dialog and the practice panel.
#include <gtest/gtest.h>

#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteArt.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Surface.h"
#include "game/battle/board/MouseManager.h"
#include "tests/game/tutorials/TutorialFixture.h"

namespace {

using T = TutorialTrigger;

// Runs small scripted lessons against a real board and checks what the player is shown while a
// step lasts. A test builds a ScriptedTutorial, hands its address to the tutorial manager and
// fires the step's start trigger; drawn links or direct calls then produce feedback, fingers,
// dialogs or panels, which are read back from the scene. The grid, the manager and the feedback
// label come from the fixture and are shared by all steps of a test, so the order of draws
// matters. Cells are written as column and row, with row 5 at the top of a six-row board.
class TeachingAidsTest : public TutorialFixture {
protected:
    // A first-level lesson: the board of the picture, links judged as lessons do, and one step that lasts.
    void StartLesson(ScriptedTutorial& script, int level = 1) {
        // The lesson must be registered before the level starts, because steps that wait for
        // START_GAME are set off by that start. Levels count from 1, so level 2 takes campaign[1].
        tutorials->StartTutorial(&script);
        Start(campaign[level - 1]);
        LeaveTheFingerToTheBoard();
    }
    static std::vector<std::string> Board() {
        return {"lggrdp", "ldrgpl", "lrrgdd", "lgdplg", "rlpdgr", "glgrlg"};
    }
    float Alpha(FocusArrow* finger) const {
        return finger->gameObject()->GetComponent<engine::Group>()->alpha();
    }
    engine::Vec3 Centre(int col, int row) const { return At(col, row)->gameObject()->transform.position(); }
};

TEST_F(TeachingAidsTest, TheThirdRejectedLinkOfAStepStartsTheDragHintOnceAndEveryOneShowsItsFeedback) {
    ScriptedTutorial script("Tutorial1", [](ScriptedTutorial& s) {
        s.preStart = [] {
            GameEngine* battle = GameEngine::instance();
            battle->teachOnMistake = true;
            battle->noDiagonalAssist = true;
            battle->allowOverdraw = true;
        };
        // Without a dialog text the step shows no dialog, which is why the feedback below is
        // expected at its fixed anchored height and not under the board.
        s.AddTutorialStep(std::nullopt, T::START_GAME, T::AFTER_LINK);
        s.AddRowsToLastStep(Board());
        s.AddContentTextMistakeActionToLastStep();
        s.AddMistakeActionToLastStep({{0, 5}, {0, 4}, {0, 3}, {0, 2}});
    });
    StartLesson(script);
    // The cases rely on these letters: the top row begins l g g r, and the upper four cells of
    // column 0 are all l.
    ASSERT_EQ(Picture(), Board());
    // What must hold after the link is drawn. The cases form one sequence on a single step, so the
    // fingers and the remaining mistakes carry over from case to case and the rows can't be
    // reordered.
    struct Case {
        std::vector<std::pair<int, int>> link;
        const char* feedback;
        size_t fingers;
        int allowedMistakes;
    };
    // The top rows of the board, which no hero covers.
    const Case cases[] = {
        {{{0, 5}, {1, 5}}, "Use exactly 4 symbols!", 0, 1},
        {{{0, 5}}, "Draw a line!", 0, 1},
        {{{0, 5}, {1, 5}, {2, 5}, {3, 5}}, "Those don't match!", 0, 0},
        {{{0, 5}, {1, 4}}, "No diagonal moves!", 1, -1},
        {{{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}}, "Use exactly 4 symbols!", 1, -1},
    };
    for (const Case& c : cases) {
        Draw(c.link);
        EXPECT_TRUE(feedback->gameObject()->activeSelf()) << c.feedback;
        EXPECT_EQ(feedback->text(), c.feedback);
        // No step dialog shows: the text sits at its anchored height.
        EXPECT_EQ(feedback->transform().anchoredPosition(), (engine::Vec2{0, 865})) << c.feedback;
        EXPECT_EQ(Fingers().size(), c.fingers) << c.feedback;
        // The count reads 1 after the short link and is still 1 after the single tap, which gets
        // feedback but costs nothing. It then goes to 0 and to -1, where the hint appears. The
        // fifth link leaves it at -1, so no second finger is started.
        EXPECT_EQ(tutorials->currentStep->allowedMistakes, c.allowedMistakes) << c.feedback;
    }
    // The next press on the board hides the feedback; a good link ends the step and its hint.
    Draw({{0, 5}, {0, 4}, {0, 3}, {0, 2}});
    EXPECT_FALSE(feedback->gameObject()->activeSelf());
    EXPECT_TRUE(Fingers().empty());
}

TEST_F(TeachingAidsTest, TheFeedbackTextsAndWhereTheyGo) {
    struct Case {
        TeachError error;
        const char* text;
    };
    // Both length errors share one text, and NONE falls back to the text for a tap. The diagonal
    // has its own text, which the test above also expects for a two-cell diagonal, although that
    // link is too short as well.
    const Case cases[] = {
        {TeachError::TOO_LONG, "Use exactly 4 symbols!"},
        {TeachError::TOO_SHORT, "Use exactly 4 symbols!"},
        {TeachError::NO_MATCH, "Those don't match!"},
        {TeachError::NO_DIAGONALS, "No diagonal moves!"},
        {TeachError::NO_TAP, "Draw a line!"},
        {TeachError::NONE, "Draw a line!"},
    };
    Build(4, 6);
    for (const Case& c : cases) {
        // Called here before any tutorial is started, so the feedback must not depend on a running
        // lesson.
        Tutorial::ShowMistakeFeedback(c.error);
        EXPECT_EQ(feedback->text(), c.text);
    }
    // With a step dialog showing, the text goes 150 board units under the lowest row's centre, in the
    // board's middle.
    ScriptedTutorial script("Tutorial2", [](ScriptedTutorial& s) {
        // START_TUTORIAL makes the step begin inside StartTutorial, so its dialog is up without
        // starting a level.
        s.AddTutorialStep("Find a link", T::START_TUTORIAL, T::AFTER_LINK);
    });
    tutorials->StartTutorial(&script);
    Tutorial::ShowMistakeFeedback(TeachError::NO_MATCH);
    const engine::Vec3 at = feedback->transform().position();
    EXPECT_EQ(at.x, grid->gameObject()->transform.position().x);
    EXPECT_FLOAT_EQ(at.y, grid->FindLowestPos(-150, false));
}

TEST_F(TeachingAidsTest, AWellFormedLinkWithTooFewMatchesAsksForMoreInTheStepDialog) {
    ScriptedTutorial script("Tutorial2", [](ScriptedTutorial& s) {
        s.preStart = [] { GameEngine::instance()->minMatches = 3; };
        s.AddTutorialStep("Find a link", T::START_GAME, T::AFTER_LINK);
        // The first link reads l r r l: four cells with equal ends, but only two of any one
        // symbol, short of the 3 required. The second takes the three l at the right of the top
        // row and the one below them, four alike.
        s.AddRowsToLastStep({"lrrlll", "gggggl", "gggggg", "gggggg", "gggggg", "gggggg"});
    });
    StartLesson(script, 2);
    Draw({{0, 5}, {1, 5}, {2, 5}, {3, 5}});
    ASSERT_NE(StepDialog(), nullptr);
    EXPECT_EQ(StepDialog()->contentText->text(), "Good! But find a link with <b>3</b> identical symbols!");
    // A link turned down for too few matches must not stay on the grid; the accepted one below is
    // the first to be kept.
    EXPECT_TRUE(grid->lines.empty());
    Draw({{3, 5}, {4, 5}, {5, 5}, {5, 4}});
    EXPECT_EQ(grid->lines.size(), 1u);
    EXPECT_EQ(StepDialog(), nullptr);
}

// The finger is sampled frame by frame through one cycle and into the next. Each case starts and
// stops its own lesson on the same board.
TEST_F(TeachingAidsTest, TheDragFingerTracesItsCellsPulsesTheEndsAndGoesWithItsStep) {
    struct Case {
        std::vector<engine::Vec2> cells;
        // One move of the finger.
        double moveTime;
    };
    const Case cases[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {2, 1}}, 0.5},
        {{{3, 2}, {3, 3}}, 1.0},
    };
    Build();
    for (const Case& c : cases) {
        ScriptedTutorial script("Tutorial1", [](ScriptedTutorial& s) {
            s.AddTutorialStep(std::nullopt, T::START_TUTORIAL, T::AFTER_LINK);
        });
        tutorials->StartTutorial(&script);
        const size_t n = c.cells.size();
        auto squareAt = [&](size_t i) {
            return At(static_cast<int>(c.cells[i].x), static_cast<int>(c.cells[i].y));
        };
        GridSquare* start = squareAt(0);
        GridSquare* end = squareAt(n - 1);
        FocusArrow* finger = tutorials->ShowDragTutorialLabelOnGrid(c.cells, true, false);
        ASSERT_NE(finger, nullptr);
        EXPECT_EQ(finger->text->text(), "Swipe");
        EXPECT_EQ(finger->transform().position(), squareAt(0)->transform().position());
        EXPECT_EQ(Alpha(finger), 0);

        // One frame at a time through a cycle of 0.25 + 2 (n - 1) / n + 0.25 + 1.25 seconds.
        struct Sample {
            double t;
            engine::Vec3 at;
            float alpha, startScale, endScale;
        };
        // Sample times count from the start of each call, not from the start of the finger's
        // cycle. The small tolerance keeps rounding in the clock from adding a frame.
        auto play = [&](double seconds) {
            std::vector<Sample> samples;
            const double from = engine().time();
            while (engine().time() - from < seconds - 1e-6) {
                Frames(1);
                samples.push_back({engine().time() - from, finger->transform().position(), Alpha(finger),
                                   start->transform().localScale().x, end->transform().localScale().x});
            }
            return samples;
        };
        // Picks the sample nearest to the wanted moment, as frames seldom fall on it exactly;
        // positions are therefore compared with a tolerance of 6 units. The list must not be
        // empty.
        auto at = [](const std::vector<Sample>& samples, double t) {
            const Sample* best = &samples.front();
            for (const Sample& sample : samples)
                if (std::abs(sample.t - t) < std::abs(best->t - t)) best = &sample;
            return *best;
        };
        // The four parts are fade in, moves, fade out and rest. Four cells give 0.25 + 1.5 + 0.25
        // + 1.25 = 3.25 seconds and two cells give 2.75. The leading 2.0 keeps the division in
        // floating point.
        const double cycle = 0.25 + 2.0 * (n - 1) / n + 0.25 + 1.25;
        std::vector<Sample> first = play(cycle - 0.1);
        for (size_t i = 1; i < n; ++i) {
            const Sample sample = at(first, 0.25 + c.moveTime * i);
            EXPECT_LT((sample.at - squareAt(i)->transform().position()).Length(), 6) << i;
            EXPECT_FLOAT_EQ(sample.alpha, 1) << i;
        }
        // For four cells this is 0.25 + 1.5 + 0.3 = 2.05 seconds, just after the fade out has
        // ended at 2.0.
        EXPECT_FLOAT_EQ(at(first, 0.25 + c.moveTime * (n - 1) + 0.3).alpha, 0);
        float startMax = 1, endMax = 1;
        for (const Sample& sample : first) {
            if (sample.t < 0.5) startMax = std::max(startMax, sample.startScale);
            // The pulses follow fixed times, not the finger's arrival: the end square pulses
            // between 1.0 and 1.5 seconds in both cases, while the finger reaches the last of four
            // cells only at 1.75.
            if (sample.t < 1.0) {
                EXPECT_FLOAT_EQ(sample.endScale, 1) << sample.t;
            }
            if (sample.t > 1.0 && sample.t < 1.5) endMax = std::max(endMax, sample.endScale);
        }
        EXPECT_GT(startMax, 1.4f);
        EXPECT_GT(endMax, 1.4f);
        EXPECT_FLOAT_EQ(first.back().startScale, 1);

        // The next cycle starts again at the first cell; a start square put into a link pulses no more.
        LinePtr drawing = Line::Create();
        start->SetLine(drawing, false);
        // The first run stopped 0.1 seconds before the cycle's end, so 0.12 here is 0.02 into the
        // new cycle, when the finger is still at its first cell. The 1.1 seconds cover the whole
        // time in which the start square would pulse.
        std::vector<Sample> second = play(1.1);
        EXPECT_LT((at(second, 0.12).at - squareAt(0)->transform().position()).Length(), 6);
        for (const Sample& sample : second) EXPECT_FLOAT_EQ(sample.startScale, 1) << sample.t;
        start->SetLine(nullptr, false);

        // The step's end takes the finger, its trail and its loop away.
        engine::Handle<engine::Object> fingerObject(finger->gameObject());
        tutorials->TriggerTutorialStep(T::AFTER_LINK);
        Frames(1);
        EXPECT_FALSE(fingerObject);
        EXPECT_TRUE(Fingers().empty());
        Seconds(cycle);
        EXPECT_FLOAT_EQ(start->transform().localScale().x, 1);
        // The script is local to this pass of the loop and the manager was given its address, so
        // the lesson is stopped before the script goes out of scope.
        tutorials->StopTutorial();
    }
}

TEST_F(TeachingAidsTest, ThePracticePanelSitsAboveTheBoardUntilItIsHidden) {
    ScriptedTutorial script("Tutorial1", [](ScriptedTutorial& s) {
        s.AddTutorialStep(std::nullopt, T::START_TUTORIAL, T::AFTER_LINK);
        // A second step without an end trigger keeps the lesson running after the first ends, so
        // the panel is tested against a change of step and not against the end of the lesson.
        s.AddTutorialStep(std::nullopt, T::AFTER_PREVIOUS, T::NONE);
    });
    tutorials->StartTutorial(&script);
    tutorials->ShowPracticeLinksDialog(400);
    PracticeLinksDialog* panel = tutorials->practiceLinksDialog.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject()->parent(), flying->flyingIconsParent.Get());
    const engine::Object* board = grid->gameObject();
    // The panel hangs under another parent than the board, so the 400 units are added in the space
    // of the board's parent and the result is compared in world coordinates.
    EXPECT_EQ(panel->transform().position(), board->parent()->transform.TransformPoint(
                                                 board->transform.localPosition() + engine::Vec3{0, 400, 0}));
    auto* surface = panel->gameObject()->GetComponent<engine::Surface>();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->sortingOrder(), 3);
    EXPECT_EQ(surface->sortingLayerID(), engine::SortingLayers::IndexOf("Flying"));
    // Not a step's object: the step's end leaves it; hiding it takes it away.
    tutorials->TriggerTutorialStep(T::AFTER_LINK);
    Frames(1);
    EXPECT_TRUE(tutorials->practiceLinksDialog);
    tutorials->HidePracticeLinksDialog();
    Frames(1);
    EXPECT_FALSE(tutorials->practiceLinksDialog);
    EXPECT_EQ(flying->flyingIconsParent->childCount(), 0);
}

TEST_F(TeachingAidsTest, ALessonStepShowsItsDialogFeedbackAndFingerOverTheBoard) {
    engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current());
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1000, 1000));
    ScriptedTutorial script("Tutorial1", [](ScriptedTutorial& s) {
        s.preStart = [] { GameEngine::instance()->teachOnMistake = true; };
        // Under the board's upper rows, which stay free for the finger.
        s.currentPosition = {500, 150};
        s.AddTutorialStep("Drag across <b>4</b> symbols to link them!", T::START_GAME, T::AFTER_LINK);
        s.AddRowsToLastStep(Board());
        s.AddContentTextMistakeActionToLastStep();
    });
    StartLesson(script);
    Draw({{0, 5}, {1, 5}});
    // One mistake is too few for a hint and the step has no drag action, so the finger is started
    // by hand.
    tutorials->ShowDragTutorialLabelOnGrid({{0, 5}, {0, 4}, {0, 3}, {0, 2}}, true, true);
    Seconds(0.8);
    // The picture is written only when the environment variable names a path; the checks below run
    // either way.
    if (const char* path = std::getenv("NANOLINK_TUTORIAL_PNG")) renderer.SaveScreenshot(path);
    // The dialog panel is drawn where the step put it, and the feedback text sits under the board's lowest
    // row.
    const engine::Pixmap frame = renderer.ReadFrame();
    const engine::Vec3 panel = StepDialog()->mainParent->transform.position();
    // World y grows upwards while the frame's rows count down from the top, so on the 1000-pixel
    // frame a y of 150 is row 849.
    const engine::Rgba inside = frame.At(static_cast<int>(panel.x), 999 - static_cast<int>(panel.y));
    EXPECT_GT(inside.r + inside.g + inside.b, 0);
    EXPECT_EQ(feedback->text(), "Use exactly 4 symbols!");
    EXPECT_FLOAT_EQ(feedback->transform().position().y, grid->FindLowestPos(-150, false));
}

}  // namespace

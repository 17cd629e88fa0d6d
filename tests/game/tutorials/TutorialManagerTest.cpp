// The step runner: which steps start and end on which events, the "Tutorial" metric, the step dialogs and
// their placement, the input held while a tap-to-close dialog shows, board pictures, and scripts that stop
// or replace themselves from a step's action.
#include <gtest/gtest.h>

#include "engine/services/PublishingService.h"
#include "engine/ui/Pointer.h"
#include "game/battle/board/MouseManager.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/sequencing/Hook.h"
#include "tests/game/tutorials/TutorialFixture.h"

namespace {

using T = TutorialTrigger;

// Each test fills a script through a lambda that runs when the manager sets the script up, not
// when the script is constructed. The test then feeds the real manager triggers, taps or hook
// calls and reads back the running script, its current step, the steps still queued and the open
// dialog. A step leaves the queue when it starts, so the queue's size counts the steps not yet
// begun. The manager only points at scripts held in a test's body, so they must stay alive for as
// long as they are running.
class TutorialManagerTest : public TutorialFixture {};

// One step of a scripted queue: its name is recorded when it starts.
struct StepSpec {
    const char* name;
    TutorialTrigger trigger;
    TutorialTrigger done;
    // A repeating step goes back to waiting for its trigger after it ends, so its script never
    // runs out of steps.
    bool repeats = false;
};

TEST_F(TutorialManagerTest, ScriptedQueuesStartAndEndStepsOnTheirTriggers) {
    struct Case {
        const char* what;
        std::vector<StepSpec> steps;
        // Sent once the script has been started. START_TUTORIAL is not listed because
        // StartTutorial itself sets off a step waiting for it.
        std::vector<TutorialTrigger> sent;
        // The steps started, in order, and the step current after each event ("-" for none).
        const char* starts;
        // One entry per sent trigger, separated by spaces, so the two lists must stay the same
        // length.
        const char* currentAfterEach;
        bool running;
        // The metric value of each started step.
        std::vector<int> metricValues;
    };
    // The charged-ability row shows how events are matched. The first report starts A; the second
    // report and the early AFTER_BONUS find A still running and are lost; VIEW_ABILITY ends A,
    // giving "-"; only the AFTER_BONUS after that starts B. In the last row the tap ends A, B
    // starts and ends within the same call, and the empty queue stops the script, so the second
    // event meets no script at all. A metric value is the number of steps still queued at the
    // start, which is 1 for the lone repeating step because it is queued again.
    const Case cases[] = {
        {.what = "a step whose trigger is its done trigger ends on the next occurrence",
         .steps = {{"A", T::AFTER_LINK, T::AFTER_LINK}},
         .sent = {T::AFTER_LINK, T::AFTER_LINK},
         .starts = "A",
         .currentAfterEach = "A -",
         .running = false,
         .metricValues = {0}},
        {.what = "the link that ends a step starts the next one waiting for a link",
         .steps = {{"A", T::START_TUTORIAL, T::AFTER_LINK}, {"B", T::AFTER_LINK, T::NONE}},
         .sent = {T::AFTER_LINK},
         .starts = "A B",
         .currentAfterEach = "B",
         .running = true,
         .metricValues = {1, 0}},
        {.what = "immediate steps behind a step all run inside the call that ended it",
         .steps = {{"A", T::START_TUTORIAL, T::AFTER_LINK},
                   {"B", T::AFTER_PREVIOUS, T::IMMEDIATELY},
                   {"C", T::AFTER_PREVIOUS, T::IMMEDIATELY},
                   {"D", T::AFTER_PREVIOUS, T::IMMEDIATELY},
                   {"E", T::AFTER_PREVIOUS, T::NONE}},
         .sent = {T::AFTER_LINK},
         .starts = "A B C D E",
         .currentAfterEach = "E",
         .running = true,
         .metricValues = {4, 3, 2, 1, 0}},
        {.what = "a repeating last step keeps the script running",
         .steps = {{"A", T::READY_TURN, T::AFTER_LINK, true}},
         .sent = {T::READY_TURN, T::AFTER_LINK, T::READY_TURN, T::AFTER_LINK, T::AFTER_LINK},
         .starts = "A A",
         .currentAfterEach = "A - A - -",
         .running = true,
         .metricValues = {1, 1}},
        {.what = "a second charged-ability report is dropped; events are never kept",
         .steps = {{"A", T::READY_TURN_WITH_ABILITY_CHARGED, T::VIEW_ABILITY},
                   {"B", T::AFTER_BONUS, T::NONE}},
         .sent = {T::READY_TURN_WITH_ABILITY_CHARGED, T::READY_TURN_WITH_ABILITY_CHARGED, T::AFTER_BONUS,
                  T::VIEW_ABILITY, T::AFTER_BONUS},
         .starts = "A B",
         .currentAfterEach = "A A A - B",
         .running = true,
         .metricValues = {1, 0}},
        {.what = "a step waiting for an event never sent holds the script",
         .steps = {{"A", T::PLACE_ANIMAL, T::IMMEDIATELY}, {"B", T::AFTER_PREVIOUS, T::NONE}},
         .sent = {T::AFTER_PREVIOUS, T::START_GAME},
         .starts = "",
         .currentAfterEach = "- -",
         .running = true,
         .metricValues = {}},
        {.what = "the last step's end stops the script",
         .steps = {{"A", T::START_TUTORIAL, T::TAP_ANYWHERE_TO_CLOSE},
                   {"B", T::AFTER_PREVIOUS, T::IMMEDIATELY}},
         .sent = {T::TAP_ANYWHERE_TO_CLOSE, T::AFTER_PREVIOUS},
         .starts = "A B",
         .currentAfterEach = "- -",
         .running = false,
         .metricValues = {1, 0}},
    };
    for (const Case& c : cases) {
        std::string starts;
        // Keyed by the step's address. The steps of a row are all created in one setup and are in
        // the queue together, so no two share an address.
        std::map<const TutorialStep*, std::string> names;
        ScriptedTutorial script("Tutorial3", [&](ScriptedTutorial& s) {
            // The suffix is joined to the script's id in the metric, so a first step with four
            // behind it is reported as "4 Tutorial3_a|".
            s.extraIDForMetrics = "_a";
            for (const StepSpec& spec : c.steps) {
                TutorialStepPtr step = s.AddTutorialStep(std::nullopt, spec.trigger, spec.done);
                step->repeats = spec.repeats;
                names[step.get()] = spec.name;
                // The action runs at each start of its step, which is why a repeating step is
                // recorded twice. The name is copied into the action, while the record is shared
                // by reference and has to be declared before the script.
                s.AddRuntimeActionToLastStep([&starts, name = std::string(spec.name)] {
                    starts += (starts.empty() ? "" : " ") + name;
                });
            }
        });
        // StepMetrics reads both the events already handed over and those still waiting, so both
        // are emptied or a row would count the steps of the rows before it.
        handedOver.clear();
        metrics->metricsEvents.events.clear();
        tutorials->StartTutorial(&script);
        std::string current;
        for (TutorialTrigger trigger : c.sent) {
            tutorials->TriggerTutorialStep(trigger);
            // Read only after the call returns, so steps that start and end inside one call show
            // up in the starts but not here: in the immediate row one link runs B, C and D, and
            // only E is seen.
            current += (current.empty() ? "" : " ") +
                       (tutorials->currentStep ? names[tutorials->currentStep.get()] : std::string("-"));
        }
        EXPECT_EQ(starts, c.starts) << c.what;
        EXPECT_EQ(current, c.currentAfterEach) << c.what;
        EXPECT_EQ(tutorials->tutorial == &script, c.running) << c.what;
        std::vector<std::string> expected;
        for (int value : c.metricValues) expected.push_back(std::to_string(value) + " Tutorial3_a|");
        EXPECT_EQ(StepMetrics(), expected) << c.what;
        // The script dies at the end of this pass, so the manager has to let go of it first, also
        // in the rows that leave it running.
        tutorials->StopTutorial();
    }
}

TEST_F(TutorialManagerTest, StartingStoppingAndTheRegisteredScripts) {
    ScriptedTutorial empty("EmptyTutorial");
    // Setup runs once, finds no steps, and the script is not left running.
    tutorials->StartTutorial(&empty);
    EXPECT_EQ(tutorials->tutorial, nullptr);
    EXPECT_EQ(empty.setups, 1);

    auto story = std::make_shared<ScriptedTutorial>("StoryBody2_8", [](ScriptedTutorial& s) {
        s.AddTutorialStep(std::nullopt, T::MAP_LOAD_DONE, T::TAP_ANYWHERE_TO_CLOSE);
        s.AddTutorialStep(std::nullopt, T::AFTER_PREVIOUS, T::TAP_ANYWHERE_TO_CLOSE);
    });
    tutorials->RegisterStoryMoment(2, 8, story);
    // Registered under 2 and 8, the script answers to the number 23 and not to its neighbour 22. A
    // true result also means that the script has been started.
    EXPECT_FALSE(tutorials->CheckAndStartStoryMoment(22));
    EXPECT_TRUE(tutorials->CheckAndStartStoryMoment(23));
    EXPECT_EQ(tutorials->tutorial, story.get());
    tutorials->TriggerTutorialStep(T::MAP_LOAD_DONE);
    ASSERT_NE(tutorials->currentStep, nullptr);
    // Input is held because the step ends on TAP_ANYWHERE_TO_CLOSE, even though it has no text and
    // so no dialog.
    EXPECT_TRUE(mouse->suspendInput);
    // Starting the running script again changes nothing; stopping undoes what its step did.
    tutorials->StartTutorial(story.get());
    EXPECT_EQ(story->setups, 1);
    // The first step left the queue when it started, so one of the two remains. A second setup
    // would have brought it back to two.
    EXPECT_EQ(story->tutorialSteps.size(), 1u);
    tutorials->StopTutorial();
    EXPECT_EQ(tutorials->tutorial, nullptr);
    EXPECT_EQ(tutorials->currentStep, nullptr);
    EXPECT_FALSE(mouse->suspendInput);
    // Events are dropped with no script; the next start builds the queue afresh.
    tutorials->TriggerTutorialStep(T::TAP_ANYWHERE_TO_CLOSE);
    // Stopping does not empty the queue: the step that never started is still there, and the tap
    // does not start it.
    EXPECT_EQ(story->tutorialSteps.size(), 1u);
    tutorials->StartTutorial(story.get());
    // Two and not three: setup drops the step left over from the stopped run before it builds
    // again.
    EXPECT_EQ(story->tutorialSteps.size(), 2u);

    auto lesson = std::make_shared<ScriptedTutorial>("Tutorial4");
    // Replaces the script already registered for level 4.
    tutorials->tutorialsByLevelNum[4] = lesson;
    EXPECT_EQ(tutorials->GetTutorial(4), lesson.get());
    EXPECT_EQ(tutorials->GetTutorial(8), nullptr);
    // The campaign list counts from zero, so index 3 is level 4.
    EXPECT_EQ(campaign[3]->GetTutorial(), lesson.get());
}

TEST_F(TutorialManagerTest, EachLevelWithALessonOrATipHasItsScriptAndNoOtherLevelHasOne) {
    struct Case {
        int level;
        const char* script;
    };
    const Case cases[] = {
        {1, "Tutorial1"},
        {2, "Tutorial2"},
        {3, "Tutorial3"},
        {4, "Tutorial4"},
        {5, "Tutorial5"},
        {6, "Tutorial6"},
        {7, "BombsTutorial"},
        {8, nullptr},
        {9, "DoubleAttackTutorial"},
        {10, "EmptySpacesTutorial"},
        {11, "HelpButtonTutorial"},
        {12, nullptr},
        {13, nullptr},
        {14, "ShieldTutorial"},
        {15, nullptr},
    };
    for (const Case& c : cases) {
        const Tutorial* script = tutorials->GetTutorial(c.level);
        // A missing script and a null in the table both become empty text, so they compare equal
        // and a mismatch prints readable names.
        EXPECT_EQ(script ? script->id : "", c.script ? c.script : "") << "level " << c.level;
    }
    // The table names eleven scripts in its fifteen rows. The size also catches an entry
    // registered for a level beyond the table.
    EXPECT_EQ(tutorials->tutorialsByLevelNum.size(), 11u);
}

TEST_F(TutorialManagerTest, StepDialogsTakeTheirKindButtonsAndPlace) {
    ScriptedTutorial script("Tutorial2", [](ScriptedTutorial& s) {
        // Places where the panels lie whole on the screen (a panel is kept on it).
        s.currentPosition = {576, 1000};
        // A step takes the position that is current when it is added, so each position is set
        // before its step. The bubble at the end sets none and shares 1300 with the step before
        // it.
        s.AddTutorialStep("Plain with Okay", T::START_TUTORIAL, T::TAP_TO_CLOSE);
        s.currentPosition = {576, 1100};
        s.AddStoryDialog("A story", std::string("Go on"), true, T::AFTER_PREVIOUS);
        // Changes made through GetLastStep have to come before the next step is added, or they
        // land on the wrong one.
        s.GetLastStep()->dimmerOpacityOverride = 0.3f;
        s.currentPosition = {576, 1200};
        s.AddTutorialStep("First plain after the story", T::AFTER_PREVIOUS, T::AFTER_LINK);
        s.GetLastStep()->extraWidth = 50;
        s.currentPosition = {576, 1300};
        s.AddTutorialStep("Second plain", T::AFTER_PREVIOUS, T::AFTER_LINK);
        s.AddSpeechBubbleDialog("A bubble", std::nullopt, false, T::AFTER_PREVIOUS, true);
    });
    struct Expect {
        const char* kind;
        std::vector<std::string> buttons;
        bool closeButton;
        bool fullscreenClose;
        engine::Vec3 at;
        // Where the panel slides in from, when it slides.
        std::optional<engine::Vec3> from;
    };
    const Expect expected[] = {
        {"DialogTutorial", {"Okay"}, false, false, {576, 1000, 0}, std::nullopt},
        {"DialogStory", {}, true, true, {576, 1100, 0}, std::nullopt},
        {"DialogTutorial", {}, false, false, {576, 1200, 0}, std::nullopt},
        {"DialogTutorial", {}, false, false, {576, 1300, 0}, engine::Vec3{576, 1200, 0}},
        {"DialogLeftSpeechBubble", {}, true, true, {576, 1300, 0}, std::nullopt},
    };
    // How each step is closed: the Okay button, the full-screen close, then links.
    const std::function<void()> close[] = {
        [this] { Press(StepDialog()->buttons[0].Get()); },
        [this] {
            // The point is far from the panels around x 576, so the tap falls to the full-screen
            // close button. The frame lets the tap be handled.
            engine::Pointer::Tap({20, 20});
            Frames(1);
        },
        [this] { tutorials->TriggerTutorialStep(T::AFTER_LINK); },
        [this] { tutorials->TriggerTutorialStep(T::AFTER_LINK); },
    };
    tutorials->StartTutorial(&script);
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Expect& e = expected[i];
        Dialog* dialog = StepDialog();
        ASSERT_NE(dialog, nullptr) << i;
        EXPECT_EQ(dialog->gameObject()->name, e.kind) << i;
        EXPECT_TRUE(dialog->noAutoDestroy) << i;
        EXPECT_EQ(ButtonLabelsOf(dialog), e.buttons) << i;
        EXPECT_EQ(dialog->closeButton->gameObject()->activeSelf(), e.closeButton) << i;
        EXPECT_EQ(dialog->fullscreenCloseButton->gameObject()->activeSelf(), e.fullscreenClose) << i;
        Frames(1);
        const engine::Vec3 shown = PanelPosition(dialog);
        if (e.from) {
            // After a single frame the panel must still be nearer its start than its goal: the
            // fourth dialog slides from 1200 to 1300, so it has to be below 1250 here. Only a
            // plain dialog that follows another plain one slides; after the story the panel
            // appears in place.
            EXPECT_LT((shown - *e.from).Length(), (shown - e.at).Length()) << i;
        } else {
            EXPECT_EQ(shown, e.at) << i;
        }
        // Long enough for a slide to finish; a panel that did not slide must not have moved
        // either.
        Seconds(0.3);
        EXPECT_EQ(PanelPosition(dialog), e.at) << i;
        if (i == 1) {
            EXPECT_EQ(dialog->closeButton->gameObject()->GetComponentInChildren<engine::Text>(true)->text(),
                      "Go on");
            // The dimmer belongs to the dialog manager and not to the single dialog, so the step's
            // own opacity is read there.
            EXPECT_FLOAT_EQ(dialogs->blurEffect->GetComponentInChildren<engine::Image>(true)->color().a,
                            0.3f);
        }
        if (i == 2) {
            // The plain dialog's 960 units and the step's extra width.
            EXPECT_EQ(dialog->mainParent->transform.sizeDelta().x, 960 + 50);
        }
        // The last dialog has no way of closing listed and stays up, so the empty blur stack
        // checked after the loop also shows that a bubble adds no dimmer.
        if (i < std::size(close)) {
            // The handle turns false once the dialog is destroyed, where the plain pointer would
            // dangle. Destruction needs a frame to complete, hence the frame after closing.
            engine::Handle<Dialog> closed(dialog);
            close[i]();
            Frames(1);
            EXPECT_FALSE(closed) << i;
        }
    }
    // The story's dimmer went with its dialog.
    EXPECT_TRUE(dialogs->blurStack.empty());
}

TEST_F(TutorialManagerTest, TheServiceIconIsLargeWhileAMarkedStepsDialogIsUp) {
    using Icon = engine::PublishingService::IconSize;
    engine::PublishingService& service = engine::PublishingService::Current();
    // The service is shared by the whole process, so the test sets a known size rather than rely
    // on what ran before it.
    service.SetIconSize(Icon::Small);
    ScriptedTutorial script("StoryBody1_2", [](ScriptedTutorial& s) {
        s.AddStoryDialog("Look at the icon", std::string("Okay"), false, T::START_TUTORIAL);
        s.GetLastStep()->ShowPelloranIcon = true;
        // Keeps the script running after the story closes, so the icon's return to small comes
        // from the end of the marked step and not from the script stopping.
        s.AddTutorialStep(std::nullopt, T::AFTER_PREVIOUS, T::NONE);
    });
    tutorials->StartTutorial(&script);
    EXPECT_EQ(service.iconSize(), Icon::Large);
    Press(StepDialog()->closeButton.Get());
    EXPECT_EQ(service.iconSize(), Icon::Small);
    EXPECT_EQ(StepDialog(), nullptr);
    EXPECT_NE(tutorials->currentStep, nullptr);
}

TEST_F(TutorialManagerTest, BoardInputWaitsWhileATapToCloseDialogShows) {
    ScriptedTutorial script("Tutorial1", [](ScriptedTutorial& s) {
        s.AddTutorialStep("Tap anywhere", T::START_GAME, T::TAP_ANYWHERE_TO_CLOSE);
        s.AddTutorialStep("Now draw", T::AFTER_PREVIOUS, T::AFTER_LINK);
        s.AddRowsToLastStep({"llllll", "gggggg", "dddddd", "rrrrrr", "pppppp", "hhhhhh"});
        s.AddTutorialStep(std::nullopt, T::AFTER_PREVIOUS, T::NONE);
    });
    // The script has to be running before the battle starts, because START_GAME would be dropped
    // without one and the first step would never begin.
    tutorials->StartTutorial(&script);
    Start(campaign[0]);
    // Works on the graphics that exist at this moment, so it comes after the battle has been
    // started.
    LeaveTheFingerToTheBoard();
    ASSERT_NE(StepDialog(), nullptr);
    EXPECT_TRUE(mouse->suspendInput);
    // Each row has a single colour, so the four squares drawn next would make a valid line if
    // input were not held.
    Paint({"llllll", "gggggg", "dddddd", "rrrrrr", "pppppp", "hhhhhh"});
    Draw({{0, 5}, {1, 5}, {2, 5}, {3, 5}});
    EXPECT_TRUE(grid->lines.empty());
    EXPECT_EQ(mouse->currentState, &mouse->readyState);

    engine::Pointer::Tap({20, 20});
    Frames(1);
    EXPECT_FALSE(mouse->suspendInput);
    ASSERT_NE(StepDialog(), nullptr);
    EXPECT_EQ(StepDialog()->contentText->text(), "Now draw");
    // The same stroke that was ignored before now makes a line, so it was the held input that
    // stopped it and not the board.
    Draw({{0, 5}, {1, 5}, {2, 5}, {3, 5}});
    EXPECT_EQ(grid->lines.size(), 1u);
    // The link ended the step; the last one waits without a dialog.
    EXPECT_NE(tutorials->currentStep, nullptr);
    // The queue is empty but the script has not finished: its last step is current and has no
    // trigger that ends it.
    EXPECT_TRUE(script.tutorialSteps.empty());
    EXPECT_EQ(StepDialog(), nullptr);
}

TEST_F(TutorialManagerTest, ABoardPictureColoursAndHidesSquaresRowsFromTheTop) {
    Build(4, 5);
    Paint({"ggggg", "ggggg", "ggggg", "ggggg"});
    ScriptedTutorial script("Tutorial2", [](ScriptedTutorial& s) {
        s.AddTutorialStep(std::nullopt, T::START_TUTORIAL, T::AFTER_LINK);
        // Wider and longer than the board: only the board's part is read.
        s.AddRowsToLastStep({"lgdrpXX", "h x.g", "  ll ", "rrrrr", "ppppp"});
        s.AddTutorialStep(std::nullopt, T::AFTER_PREVIOUS, T::NONE);
    });
    // Enlarged beforehand so that the picture has a scale to reset; the check below expects 1
    // again.
    At(2, 0)->gameObject()->transform.SetLocalScale({1.5f, 1.5f, 1});
    tutorials->StartTutorial(&script);
    // In a picture a colour letter repaints its square, a space hides it and keeps its colour, and
    // "x" or "." leaves it alone. So "h x.g" on a green row gives "hgggg", with only its second
    // square hidden. The fifth row and the "XX" fall outside the board of four rows and five
    // columns.
    EXPECT_EQ(Picture(), (std::vector<std::string>{"lgdrp", "hgggg", "ggllg", "rrrrr"}));
    auto hidden = [this] {
        std::vector<std::string> cells;
        for (int row = 0; row < Grid::rows; ++row)
            for (int col = 0; col < Grid::cols; ++col)
                if (!At(col, row)->gameObject()->activeSelf()) cells.push_back(GridSquare::GetKey(col, row));
        return cells;
    };
    // Keys are column then row, and rows count from the bottom while pictures are read from the
    // top. The third picture line "  ll " is therefore row 1 and hides columns 0, 1 and 4, and the
    // second line is row 2 and hides column 1.
    EXPECT_EQ(hidden(), (std::vector<std::string>{"0_1", "1_1", "4_1", "1_2"}));
    EXPECT_EQ(At(2, 0)->gameObject()->transform.localScale().x, 1);
    EXPECT_TRUE(grid->hintLine->activeSelf());
    // A step without a picture shows the whole board again.
    tutorials->TriggerTutorialStep(T::AFTER_LINK);
    EXPECT_TRUE(hidden().empty());
    // Only the hiding is undone; the colours the picture painted stay on the board.
    EXPECT_EQ(Picture(), (std::vector<std::string>{"lgdrp", "hgggg", "ggllg", "rrrrr"}));
}

TEST_F(TutorialManagerTest, AStepActionThatStopsOrReplacesItsScriptLeavesNothingBehind) {
    // Its step waits for a tap, so once started it stays running and can be told apart from a
    // script that ended. It outlives the loop because several rows start it.
    ScriptedTutorial next("StoryBody1_3", [](ScriptedTutorial& s) {
        s.AddTutorialStep(std::nullopt, T::START_TUTORIAL, T::TAP_ANYWHERE_TO_CLOSE);
    });
    enum class After { STOPPED, SAME, NEXT };
    struct Case {
        const char* what;
        ScriptedTutorial::Builder build;
        // The script running afterwards.
        After after;
        // Whether the step left the tutorial's flag in the user's data.
        bool saved = false;
    };
    const Case cases[] = {
        {.what = "a save step",
         .build =
             [](ScriptedTutorial& s) {
                 // Both steps pause the animations, so the paused check after the start proves
                 // that a script stopped from inside its own step still lifts the pause.
                 s.addPauseAnimationToAllSteps = true;
                 s.AddTutorialStep(std::nullopt, T::START_TUTORIAL, T::IMMEDIATELY);
                 s.AddSaveStep("CollectAnimalsTutorial", nullptr, false);
             },
         .after = After::STOPPED,
         .saved = true},
        {.what = "a save step whose extra action starts another script",
         .build =
             [&next, this](ScriptedTutorial& s) {
                 s.addPauseAnimationToAllSteps = true;
                 s.AddTutorialStep(std::nullopt, T::START_TUTORIAL, T::IMMEDIATELY);
                 // The extra action runs after the save step has stopped its script, so the new
                 // script starts inside the call that started the old one and must survive that
                 // call's return.
                 s.AddSaveStep(
                     "CollectAnimalsTutorial", [&next, this] { tutorials->StartTutorial(&next); }, false);
             },
         .after = After::NEXT,
         .saved = true},
        {.what = "a save step that keeps its script",
         .build =
             [](ScriptedTutorial& s) {
                 s.AddTutorialStep(std::nullopt, T::START_TUTORIAL, T::IMMEDIATELY);
                 // With true the script is kept. The save step has no trigger that ends it, so it
                 // stays the current step.
                 s.AddSaveStep("CollectAnimalsTutorial", nullptr, true);
             },
         .after = After::SAME,
         .saved = true},
        {.what = "an immediate step that replaces its script",
         .build =
             [&next, this](ScriptedTutorial& s) {
                 s.AddTutorialStep(std::nullopt, T::START_TUTORIAL, T::IMMEDIATELY, true);
                 // The replaced step was due to end as soon as its action returned. That end must
                 // not reach the new script, whose first step has to be still waiting.
                 s.AddRuntimeActionToLastStep([&next, this] { tutorials->StartTutorial(&next); });
             },
         .after = After::NEXT},
        {.what = "a step that ends itself",
         .build =
             [this](ScriptedTutorial& s) {
                 s.AddTutorialStep(std::nullopt, T::START_TUTORIAL, T::AFTER_LINK, true);
                 // The step's end arrives while its own start is still under way. The script has
                 // to move on to the second step exactly once and stay there.
                 s.AddRuntimeActionToLastStep([this] { tutorials->TriggerTutorialStep(T::AFTER_LINK); });
                 s.AddTutorialStep(std::nullopt, T::AFTER_PREVIOUS, T::NONE);
             },
         .after = After::SAME},
    };
    AnimationManager* animations = AnimationManager::instance();
    for (const Case& c : cases) {
        ScriptedTutorial script("CollectAnimalsTutorial", c.build);
        // A flag saved by an earlier row would otherwise make the rows that save nothing fail.
        users->userData->flags.clear();
        // All the stopping and replacing happens inside this one call, with no frame in between.
        tutorials->StartTutorial(&script);
        EXPECT_FALSE(animations->paused) << c.what;
        const Tutorial* expected = c.after == After::STOPPED ? nullptr
                                   : c.after == After::SAME  ? &script
                                                             : &next;
        EXPECT_EQ(tutorials->tutorial, expected) << c.what;
        // The script running afterwards is at its first or last step, which waits for its own end.
        if (expected) {
            EXPECT_NE(tutorials->currentStep, nullptr) << c.what;
        }
        EXPECT_EQ(users->userData->HasFlag("Tutorial_CollectAnimalsTutorial"), c.saved) << c.what;
        // Whichever script is left running is stopped before this row's script goes out of scope.
        tutorials->StopTutorial();
    }
}

// The board, the menus and the save reach the manager only through these; a base lost from the manager
// would leave every lesson waiting for news that never comes.
TEST_F(TutorialManagerTest, TheLayersBelowReachTheRunningLessonThroughTheirHooks) {
    // Each cast picks out one base of the same manager, whose address may differ from the
    // manager's own, so the hooks are compared base by base. These are assertions because the
    // hooks are dereferenced below.
    ASSERT_EQ(Hook<LessonEvents>(), static_cast<LessonEvents*>(tutorials));
    ASSERT_EQ(Hook<BattleLessonHook>(), static_cast<BattleLessonHook*>(tutorials));
    ASSERT_EQ(Hook<MenuLessonHook>(), static_cast<MenuLessonHook*>(tutorials));

    auto lesson = std::make_shared<ScriptedTutorial>("Tutorial4", [](ScriptedTutorial& s) {
        s.AddTutorialStep(std::nullopt, T::START_GAME, T::AFTER_LINK);
        s.AddTutorialStep(std::nullopt, T::AFTER_PREVIOUS, T::NONE);
    });
    lesson->extraIDForMetrics = "_b";
    tutorials->tutorialsByLevelNum[4] = lesson;
    MenuLessonHook& menus = *Hook<MenuLessonHook>();
    EXPECT_FALSE(menus.IsLessonRunning());
    // Takes away the script registered for level 3, so that choosing the level finds nothing to
    // start.
    tutorials->tutorialsByLevelNum.erase(3);
    menus.LevelChosen(*campaign[2]);
    EXPECT_FALSE(menus.IsLessonRunning()) << "level 3 has no lesson here";

    menus.LevelChosen(*campaign[3]);
    ASSERT_EQ(tutorials->tutorial, lesson.get());
    // Choosing the level only makes the lesson the running one; its first step waits for this
    // event.
    NotifyLesson(T::START_GAME);
    ASSERT_NE(tutorials->currentStep, nullptr);
    const BattleLessonHook& battleSide = *Hook<BattleLessonHook>();
    EXPECT_TRUE(battleSide.IsTeaching());
    EXPECT_EQ(battleSide.LessonTag(), "Tutorial4_b");
    EXPECT_EQ(battleSide.StepsLeft(), 1);
    // Chosen again (a replay), the lesson starts afresh, its step undone.
    menus.LevelChosen(*campaign[3]);
    // Choosing the level again sets the lesson up a second time, unlike StartTutorial on a script
    // already running, which changes nothing. Both steps are queued again and none is current
    // until the next START_GAME.
    EXPECT_EQ(lesson->setups, 2);
    EXPECT_EQ(tutorials->currentStep, nullptr);
    EXPECT_EQ(battleSide.StepsLeft(), 2);

    Hook<LessonEvents>()->StopLesson();
    EXPECT_FALSE(battleSide.IsTeaching());
    EXPECT_EQ(battleSide.LessonTag(), "");
}

}  // namespace

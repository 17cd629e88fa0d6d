// Scripts and their builders: the steps each builder appends or changes, and what those steps do when the
// engine runs them.
#include <gtest/gtest.h>

#include "engine/ui/Surface.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "tests/game/tutorials/TutorialFixture.h"

namespace {

using T = TutorialTrigger;

// Scripts are checked here in two ways. Calling Setup directly fills the queue without running any
// step, and Shape then turns the queue into text that can be compared whole. Starting the script
// through the manager runs the steps' actions, whose effects are read from a string, the flying
// layer, the user's flags and the log.
class TutorialTest : public TutorialFixture {
protected:
    // The steps as "trigger>done dialog-kind text", one per step.
    static std::vector<std::string> Shape(const Tutorial& script) {
        std::vector<std::string> shape;
        for (const TutorialStepPtr& step : script.tutorialSteps) {
            // The first flag set decides the kind. Steps that work through an action alone, such
            // as view switches and saves, have none of the flags and count as plain.
            std::string kind = step->story              ? "story"
                               : step->speechBubble     ? "bubble"
                               : step->leftSpeechBubble ? "left"
                                                        : "plain";
            // A step without text shows "-", and "paused" comes before "action". A paused story
            // step reads "AFTER_PREVIOUS>TAP_ANYWHERE_TO_CLOSE story two paused".
            shape.push_back(std::string(TutorialTriggerName(step->trigger)) + ">" +
                            TutorialTriggerName(step->doneTrigger) + " " + kind + " " +
                            (step->content ? *step->content : "-") + (step->pauseAnimation ? " paused" : "") +
                            (step->runtimeAction ? " action" : ""));
        }
        return shape;
    }
};

TEST_F(TutorialTest, BuildersAppendTheirSteps) {
    struct Case {
        const char* what;
        ScriptedTutorial::Builder build;
        std::vector<std::string> shape;
    };
    const Case cases[] = {
        {.what = "pausing around one story dialog pauses just that step",
         .build =
             [](ScriptedTutorial& s) {
                 s.AddTutorialStep("one", T::START_GAME, T::AFTER_LINK);
                 // The setting is read when a step is added, so it touches neither the step before
                 // it nor, once switched off again, the one after.
                 s.addPauseAnimationToAllSteps = true;
                 s.AddStoryDialog("two", std::string("Okay"), true, T::AFTER_PREVIOUS);
                 s.addPauseAnimationToAllSteps = false;
                 s.AddTutorialStep("three", T::AFTER_PREVIOUS, T::AFTER_LINK);
             },
         .shape = {"START_GAME>AFTER_LINK plain one", "AFTER_PREVIOUS>TAP_ANYWHERE_TO_CLOSE story two paused",
                   "AFTER_PREVIOUS>AFTER_LINK plain three"}},
        {.what = "bubbles, news and story views",
         .build =
             [](ScriptedTutorial& s) {
                 s.AddSpeechBubbleDialog("hi", std::nullopt, false, T::MAP_LOAD_DONE, false);
                 // The last argument chooses the bubble's side: true gives the left one.
                 s.AddSpeechBubbleDialog("ho", std::nullopt, false, T::AFTER_PREVIOUS, true);
                 // The view switches end immediately and let the script run on, while the speeches
                 // inside a view wait for a tap. The text of both goes to the action, so the
                 // step's own content stays empty.
                 s.AddSwitchToNewscastView(nullptr, "BREAKING", T::AFTER_PREVIOUS);
                 s.AddNewsSpeech("news", T::AFTER_PREVIOUS);
                 s.AddNewsInterviewee("guest", 1, T::AFTER_PREVIOUS);
                 s.AddSwitchToFullscreenStoryView(nullptr, T::AFTER_PREVIOUS);
                 s.AddFullscreenStorySpeech("jail", "Next", true, FullscreenStoryView::BackgroundType::JAIL,
                                            T::AFTER_PREVIOUS);
                 s.AddSwitchToFinalCelebrationView(nullptr, T::AFTER_PREVIOUS);
                 s.AddSwitchToMapStep();
                 s.AddSwitchToBodiesViewStep();
             },
         .shape = {"MAP_LOAD_DONE>TAP_ANYWHERE_TO_CLOSE bubble hi",
                   "AFTER_PREVIOUS>TAP_ANYWHERE_TO_CLOSE left ho",
                   "AFTER_PREVIOUS>IMMEDIATELY plain - action",
                   "AFTER_PREVIOUS>TAP_ANYWHERE_TO_CLOSE plain - action",
                   "AFTER_PREVIOUS>TAP_ANYWHERE_TO_CLOSE plain - action",
                   "AFTER_PREVIOUS>IMMEDIATELY plain - action",
                   "AFTER_PREVIOUS>TAP_ANYWHERE_TO_CLOSE plain - action",
                   "AFTER_PREVIOUS>IMMEDIATELY plain - action", "AFTER_PREVIOUS>IMMEDIATELY plain - action",
                   "AFTER_PREVIOUS>IMMEDIATELY plain - action"}},
        {.what = "save, scheduler and the abilities reminder",
         .build =
             [](ScriptedTutorial& s) {
                 s.AddSaveStep("EditTeamTutorial", nullptr, true);
                 s.AddCheckAndStartTutorialStep();
                 s.AddAbilitiesReminderSteps();
             },
         .shape = {"AFTER_PREVIOUS>NONE plain - action", "AFTER_PREVIOUS>NONE plain - action",
                   "READY_TURN_WITH_ABILITY_CHARGED>VIEW_ABILITY story TIP: Remember to use your abilities! "
                   "action",
                   "AFTER_PREVIOUS>IMMEDIATELY plain -"}},
    };
    for (const Case& c : cases) {
        ScriptedTutorial script("Tutorial4", c.build);
        // Only builds the queue; none of the actions just added runs.
        script.Setup();
        EXPECT_EQ(Shape(script), c.shape) << c.what;
        for (const TutorialStepPtr& step : script.tutorialSteps)
            EXPECT_EQ(step->allowedMistakes, 2) << c.what;
    }

    ScriptedTutorial reminder("Tutorial4", [](ScriptedTutorial& s) { s.AddAbilitiesReminderSteps(); });
    reminder.Setup();
    const TutorialStep& tip = *reminder.tutorialSteps[0];
    // A space in a picture hides its square, so six rows of six spaces hide a whole board of that
    // size while the tip is shown.
    EXPECT_EQ(*tip.rows, std::vector<std::string>(6, "      "));
    EXPECT_FALSE(tip.dimBackground);
    EXPECT_FALSE(tip.closeButtonText);
    const engine::Vec3 above = Tutorial::WorldPointBeside(grid->gameObject(), 0, 87);
    EXPECT_EQ(tip.position, (engine::Vec2{above.x, above.y}));
}

TEST_F(TutorialTest, BuildersChangeTheLastStep) {
    std::string ran;
    // Makes an action that adds its letter to the record, so the final string gives the order in
    // which the actions ran. The record is held by reference and must outlive the script.
    auto note = [&ran](const char* what) { return [&ran, what] { ran += what; }; };
    ScriptedTutorial script("Tutorial5", [&](ScriptedTutorial& s) {
        // A setting on the script is handed to the steps added after it, which the check on the
        // third step's opacity shows.
        s.dimmerOpacityOverride = 0.5f;
        s.addContentMistakeActionToAllSteps = true;
        s.AddTutorialStep(std::nullopt, T::START_TUTORIAL, T::IMMEDIATELY);
        // The step has no action yet, so the extra one becomes its only action. On the next step,
        // which already has "b", the extra action is kept behind it and "c" runs second.
        s.AddExtraRuntimeActionToLastStep(note("a"));
        s.addContentMistakeActionToAllSteps = false;
        s.AddTutorialStep(std::nullopt, T::AFTER_PREVIOUS, T::IMMEDIATELY);
        s.AddRuntimeActionToLastStep(note("b"));
        s.AddExtraRuntimeActionToLastStep(note("c"));
        s.AddTutorialStep(std::nullopt, T::AFTER_PREVIOUS, T::IMMEDIATELY);
        s.AddViewSwitchActionToLastStep(engine::Template("SettingsView", nullptr), note("d"));
        s.AddTutorialStep(std::nullopt, T::AFTER_PREVIOUS, T::AFTER_LINK);
        // After the character come the picture's width and height and then its place on the layer,
        // as the checks on the bot confirm.
        s.AddShowNanobotActionToLastStep("hero_red", 120, 140, 30, -40);
        s.AddSaveStep(
            "UpgradeTutorial", [&ran, this] { ran += tutorials->tutorial ? "e(running)" : "e(stopped)"; },
            false);
    });
    // Built by hand first so that the queue can be read whole, because the manager takes steps out
    // of it as they start.
    script.Setup();
    EXPECT_TRUE(script.tutorialSteps[0]->contentMistakeAction);
    EXPECT_FALSE(script.tutorialSteps[1]->contentMistakeAction);
    EXPECT_EQ(script.tutorialSteps[2]->dimmerOpacityOverride, 0.5f);

    // Starting builds the queue anew, so nothing is doubled by the setup above. The first three
    // steps end immediately and the fourth waits for a link, so "e" is still missing.
    tutorials->StartTutorial(&script);
    EXPECT_EQ(ran, "abcd");
    // The bot's picture is on the flying layer above the dimmer, and stays after its step.
    engine::Object* layer = flying->flyingIconsParent.Get();
    // Asserted because the next line takes the first child.
    ASSERT_EQ(layer->childCount(), 1);
    engine::Object* bot = layer->GetChild(0);
    EXPECT_EQ(bot->transform.sizeDelta(), (engine::Vec2{120, 140}));
    EXPECT_EQ(bot->transform.localPosition(), (engine::Vec3{30, -40, 0}));
    EXPECT_EQ(bot->GetComponentInChildren<engine::Image>()->sprite(),
              content->gameData.FindCharacterData("hero_red")->image());
    EXPECT_NE(bot->GetComponent<engine::Surface>(), nullptr);
    tutorials->TriggerTutorialStep(T::AFTER_LINK);
    // Gives a picture marked for destruction time to go, so the count that follows proves the bot
    // was really kept.
    Frames(1);
    EXPECT_EQ(layer->childCount(), 1);
    // The save step marked and saved the script before it stopped it; its extra action came after.
    EXPECT_EQ(ran, "abcde(stopped)");
    EXPECT_EQ(tutorials->tutorial, nullptr);
    EXPECT_TRUE(users->userData->HasFlag("Tutorial_UpgradeTutorial"));
    // The view switch leaves its trace in the log, which is how the test knows that it ran beside
    // "d".
    EXPECT_NE(engine::Log::Count("a tutorial step switches to the view SettingsView"), 0);

    // A builder that changes the last step on an empty queue is a script error: logged, nothing built.
    ScriptedTutorial broken("Broken", [](ScriptedTutorial& s) { s.AddRowsToLastStep({"llllll"}); });
    broken.Setup();
    EXPECT_TRUE(broken.tutorialSteps.empty());
    EXPECT_EQ(broken.GetLastStep(), nullptr);
    int errors = 0;
    for (const engine::LogLine& line : engine::Log::Captured())
        errors += line.level == engine::LogLevel::Error;
    EXPECT_EQ(errors, 2);
    // The two errors were provoked on purpose, so they are not left behind in the captured log.
    engine::Log::ClearCaptured();
}

TEST_F(TutorialTest, AMistakeActionShowsTheUnlabelledHintPointingUpOnTheThirdMistake) {
    Build();
    ScriptedTutorial script("Tutorial1", [](ScriptedTutorial& s) {
        s.AddTutorialStep(std::nullopt, T::START_TUTORIAL, T::AFTER_LINK);
        s.AddMistakeActionToLastStep({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    });
    tutorials->StartTutorial(&script);
    // A step allows two mistakes by default, so the first two show nothing and the third brings up
    // the finger. The fourth must not add a second one.
    for (int mistake = 1; mistake <= 4; ++mistake) {
        tutorials->HandleMistake(nullptr, TeachError::NO_MATCH, "");
        EXPECT_EQ(Fingers().size(), mistake >= 3 ? 1u : 0u) << mistake;
    }
    FocusArrow* finger = Fingers().front();
    EXPECT_EQ(finger->text->text(), "");
    // Pointing up: the picture is not turned upside down.
    EXPECT_EQ(finger->image->transform().localEulerAngles().x, 0);
}

}  // namespace

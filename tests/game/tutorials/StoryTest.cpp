// The story scripts on the shipped content: every script's steps against its row of the table, then
// stories played after wins on the real map, newscast, full-screen story view, final celebration and
// body picker, with taps through the hit testing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/GameEngine.h"
#include "game/menus/FinalCelebrationView.h"
#include "game/menus/FullscreenStoryView.h"
#include "game/menus/MenuWidgetTemplates.h"
#include "game/menus/NewscastView.h"
#include "game/menus/PickBodyView.h"
#include "game/menus/StoryTemplates.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/tutorials/PlayTutorialLevelsTutorial.h"
#include "game/tutorials/StoryScript.h"
#include "tests/game/menus/MapFixture.h"

namespace {

using T = TutorialTrigger;
using Background = FullscreenStoryView::BackgroundType;
using Lines = std::vector<std::string>;

// Every story's steps, one token per step; settings between steps and additions to the step before:
//   D story dialog, D@organ on AFTER_ORGAN_CLEAR and pausing, D@map on MAP_LOAD_DONE;
//   Br speech bubble pointing right, dimmed; Bl pointing left, not dimmed;
//   N newscast opening, S newscaster line, I<n> interviewee line;
//   F full-screen story opening, L full-screen line, Lr in the right layout, Lj in the cell;
//   M back to the map, P to the body picker, X final celebration, H hand-over step;
//   E:clear, E:handover, E:swipe end steps; T a step on the tap that ends at once, TP the same switching
//   to the body picker;
//   pos:x:y the next dialogs' place beside the flying layer, dim the 0.9 dimmer;
//   +nano:id:w:h:x:y the nanobot shown, +lower, +hide and +unpic the end actions of the step before.
const std::vector<std::pair<std::string, std::string>> ROWS = {
    {"StoryBody1_2", "D*2 H"},
    {"StoryBody1_3", "N S I0 I1 S*2 M D"},
    {"StoryBody1_4", "N S*2 M D"},
    {"StoryBody1_5", "D@organ D@map D*3 H"},
    {"StoryBody1_6", "N S I0 I1 S M"},
    {"StoryBody1_7", "D*3"},
    {"StoryBody1_8", "D*3 F L*2 M"},
    {"StoryBody1_9", "F L*4 M"},
    {"StoryBody1_10", "D@organ D@map D"},
    {"StoryBody1_11",
     "pos:0:-500 dim D +nano:1_CC_sentinel_ltblue:1000:1000:0:500 D*2 pos:220:500 Br +lower E:handover"},
    {"StoryBody1_12", "N S I2*4 M"},
    {"StoryBody1_13",
     "dim F L L +nano:1_CC_gremillion_purple:800:800:272:-45 pos:-73:114 Bl +hide pos:0:0 L E:clear M"},
    {"StoryBody1_14",
     "pos:0:-500 dim D +nano:3_UC1_gremillion_green:1000:1000:0:500 D pos:220:650 Br +lower E:clear"},
    {"StoryBody1_15", "D*5 E:swipe"},
    {"StoryBody2_1", "N S I2*3 M"},
    {"StoryBody2_2", "F L*3 M"},
    {"StoryBody2_3", "N S I0 I1 S M"},
    {"StoryBody2_4", "F L*3 M"},
    {"StoryBody2_5", "F Lr L Lr L M"},
    {"StoryBody2_6", "F L*3 M"},
    {"StoryBody2_8",
     "dim F L +nano:1_CC_retrobot_red:800:800:272:-95 L*2 pos:-73:64 Bl +hide pos:0:0 L E:clear M"},
    {"StoryBody2_10", "N S I2*5 S F L*2 M"},
    {"StoryBody2_12", "F Lr L*2 M"},
    {"StoryBody2_14", "F L*4 M"},
    {"StoryBody2_15", "F Lr +unpic L*2 N S*3 I2*5 P E:swipe"},
    {"StoryBody3_1", "D*3"},
    {"StoryBody3_5", "F Lj L*2 M"},
    {"StoryBody3_10", "pos:0:-500 dim D*2 D +nano:7_EL_decimator_green:1000:1000:0:500 D E:clear"},
    {"StoryBody3_15", "F Lj +unpic L*2 P E:swipe"},
    {"StoryBody4_1", "F Lj L*2 M"},
    {"StoryBody4_5", "N S I2*3 I0 I1 F Lj L M"},
    {"StoryBody4_10", "pos:0:-500 dim D*3 D +nano:6_EC_bloodnaught_ltblue:1000:1000:0:500 D E:clear"},
    {"StoryBody4_15", "F Lj +unpic P E:swipe"},
    {"StoryBody5_5", "F Lj L*3 M"},
    {"StoryBody5_10", "N S*4 F L*2 M"},
    {"StoryBody5_15", "F L +unpic L*4 P E:swipe"},
    {"StoryBody6_5", "N S*3 I0 I1 M"},
    {"StoryBody6_10", "N S*2 I2*3 F L*3 M"},
    {"StoryBody6_15", "F L +unpic L*2 N S I2*2 F L*4 P E:swipe"},
    {"StoryBody7_1", "F L*3 M"},
    {"StoryBody7_5", "N S*3 M"},
    {"StoryBody7_10", "pos:0:-500 dim D +nano:8_EB_gremillion_red:1000:1000:0:500 D*2 E:clear"},
    {"StoryBody7_15", "F L +unpic L*2 T X TP"},
};

// Cuts the text at the separator and drops empty parts, so repeated blanks in a row do no harm and
// a caller may read a token's first character without checking. An empty field would shift the
// ones after it: "0::5" gives two parts, not three.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// The row's tokens with every "× n" written out.
std::vector<std::string> Tokens(const std::string& row) {
    // Expands the repeat counts, so that the checking loop can match one step token against one
    // step: "D*3 H" becomes D, D, D, H.
    std::vector<std::string> tokens;
    for (const std::string& token : Split(row, ' ')) {
        const size_t times = token.find('*');
        // An addition starting with '+' is kept whole, since it belongs to the single step before
        // it and is not repeated.
        if (token[0] == '+' || times == std::string::npos) {
            tokens.push_back(token);
            continue;
        }
        // In "I2*4" the star is at position 2, so the count is read from "4" and "I2" is pushed
        // four times. A star without a number after it makes std::stoi throw.
        for (int i = std::stoi(token.substr(times + 1)); i > 0; --i) tokens.push_back(token.substr(0, times));
    }
    return tokens;
}

}  // namespace

// Fixture for the story scripts: it plays wins on the map, puts what is on the screen into one
// line of text, and taps a story through. Showing and Said write the same format, so a played
// story can be compared with the shipped words as plain lists.
class StoryTest : public MapFixture {
protected:
    StoryTest() {
        // The templates have to be in place before a story step asks the menu for one of these
        // views, so they are set while the fixture is built.
        menu->newscastViewPrefab = StoryTemplates::NewscastView();
        menu->fullscreenStoryViewPrefab = StoryTemplates::FullscreenStoryView();
        menu->finalCelebrationViewPrefab = MenuWidgetTemplates::FinalCelebrationView();
        // The battle engine of the scene holds the template of a shown nanobot, a picture that lets taps
        // through.
        battle->flyingHeroPrefab = engine::Template("FlyingHero", [](engine::Object& root) {
            root.transform.SetSizeDelta({200, 200});
            engine::Object::Create("Picture", &root)->AddComponent<engine::Image>()->SetRaycastTarget(false);
        });
    }

    engine::Object* layer() const { return flying->flyingIconsParent.Get(); }
    NewscastView* news() const { return menu->newscastView.Get(); }
    FullscreenStoryView* fullscreen() const { return menu->fullscreenStoryView.Get(); }
    const engine::Component* view() const { return menu->currentView.Get(); }
    // The step number counts from 1 and includes steps that have no words, such as the opening of
    // a view: in "N S I0 I1 S*2 M D" the dialog is step 8. An unknown script or a step without
    // words throws from at(). The reference points into the loaded data.
    const StoryLineData& LineOf(const std::string& script, int step) {
        return data().storyLines.at(script).at(step);
    }
    // Compares whole messages, not parts of them. Clear the captured log just before the action
    // under test, or a message from earlier will answer for it.
    bool Traced(const std::string& line) const {
        for (const auto& captured : engine::Log::Captured())
            if (captured.text == line) return true;
        return false;
    }

    // A win of a campaign level as the menus leave it for the map, which then shows until it settles
    // (or for `seconds`, while a story holds its animations).
    void Win(int levelNumber, bool firstTime, double seconds = 10) {
        // The level before is completed and its map shown first, so that the map is seen moving on
        // from there when the win arrives. The level counts from 1 and the body lookup takes an
        // index from 0, hence level 16 would be looked up as 15 and the level before it as 14.
        Complete(levelNumber - 1);
        menu->MapView(data().GetBodyDataForLevelIndex(levelNumber - 1), false, false);
        Seconds(1);
        Complete(levelNumber);
        Left(levelNumber, true, firstTime);
        // Started after the earlier visit to the map, so that the times recorded belong to the
        // showing that follows the win.
        BeginTimeline();
        menu->MapView(nullptr, false, false);
        Record(seconds);
    }

    // What the player sees of the story now.
    std::string Showing() const {
        // A dialog is looked for first because it lies over a view that is still current; asking
        // the view first would report the words beneath it. A current step is expected whenever a
        // dialog is up, since the step's flags tell the three kinds of dialog apart.
        if (const Dialog* dialog = tutorials->currentDialog.Get()) {
            const TutorialStep& step = *tutorials->currentStep;
            const engine::Text* label =
                dialog->closeButton
                    ? dialog->closeButton->gameObject()->GetComponentInChildren<engine::Text>(true)
                    : nullptr;
            // Gives for example "dialog: words [reply]". A dialog without a close button, or with
            // no text on it, ends in "[]".
            return std::string(step.story              ? "dialog"
                               : step.leftSpeechBubble ? "left bubble"
                                                       : "bubble") +
                   ": " + dialog->contentText->text() + " [" + (label ? label->text() : "") + "]";
        }
        if (view() == news()) {
            // The newscaster and the interviewees share one text, so who is speaking can be told
            // just by what is switched on. activeSelf ignores the parents, which is why the frame
            // is asked as well: an interviewee may still be on inside a hidden frame.
            for (size_t i = 0; i < news()->interviewees.size(); ++i)
                if (news()->intervieweeFrame->activeSelf() && news()->interviewees[i]->activeSelf())
                    return "interviewee " + std::to_string(i) + ": " + news()->speechBubbleText->text();
            return "newscaster: " + news()->speechBubbleText->text();
        }
        if (view() == fullscreen()) {
            // The normal and the right layout have their own text and button, so both must be read
            // from the same layout; a mix would join the words of one line to the reply of
            // another.
            const bool normal = fullscreen()->normalViewParent->activeSelf();
            const engine::Text* text =
                normal ? fullscreen()->normalText.Get() : fullscreen()->rightText.Get();
            const engine::Text* button =
                normal ? fullscreen()->normalButtonText.Get() : fullscreen()->rightButtonText.Get();
            return std::string(normal ? "line" : "right line") +
                   (fullscreen()->backgroundType == Background::JAIL ? " in the cell" : "") + ": " +
                   text->text() + " [" + button->text() + "]";
        }
        if (view() == menu->finalCelebrationView.Get()) return "final celebration";
        if (view() == map) return "map";
        // The picker may not have been created yet, so it is checked before it is compared with
        // the current view.
        if (menu->pickBodyView && view() == menu->pickBodyView.Get()) return "body picker";
        // Anything else gives a mark that matches no expected line, so a comparison fails and
        // shows where in the story it happened.
        return "?";
    }

    // The panel lies wholly on the screen, where the player can read it.
    static void ExpectOnScreen(const engine::Object& panel, const std::string& what) {
        // Corner 0 is taken as the lower left and corner 2 as the upper right, in the same units
        // as the screen size. A panel that just touches an edge still counts as on the screen.
        engine::Vec3 corners[4];
        panel.transform.GetWorldCorners(corners);
        const engine::Vec2 screen = engine::Screen::Current().size();
        // This is an expectation and not an assertion, so a misplaced panel is reported and the
        // story is still played to its end.
        EXPECT_TRUE(corners[0].x >= 0 && corners[0].y >= 0 && corners[2].x <= screen.x &&
                    corners[2].y <= screen.y)
            << what << " lies off the screen: " << corners[0].x << "," << corners[0].y << " to "
            << corners[2].x << "," << corners[2].y;
    }

    // Plays the running story to its end by taps, noting what each tap
    // answered; a step that waits for the map is waited for, one that waits for a tap is tapped, and a
    // hand-over step ends the play.
    Lines PlayThrough() {
        // Each round reads what is showing, notes it and taps once. Steps that end at once, such
        // as opening a view, leave no line of their own. After a hand-over the story is still the
        // current tutorial, so the caller has to stop it before playing another.
        Lines seen;
        const Tutorial* story = tutorials->tutorial;
        // The loop ends when the story finishes or another tutorial takes its place; with no story
        // it returns an empty list. The limit of 30 seconds covers the quarter-second waits of the
        // whole play, not the time between taps, so a long story does not run into it but a stuck
        // one ends.
        for (double waited = 0; tutorials->tutorial == story && story && waited < 30;) {
            // A step that starts on a tap is not current yet, so it has to be recognised as the
            // front of the list. Without this the final celebration, which is left by such a step,
            // would be waited on until the time ran out.
            const bool tapWaits =
                !tutorials->tutorial->tutorialSteps.empty() &&
                tutorials->tutorial->tutorialSteps.front()->trigger == T::TAP_ANYWHERE_TO_CLOSE;
            if (!tutorials->currentStep && !tapWaits) {
                Seconds(0.25);
                waited += 0.25;
                continue;
            }
            // No trigger ends such a step, so tapping on would repeat the same round for ever.
            if (tutorials->currentStep && tutorials->currentStep->doneTrigger == T::NONE) {
                seen.push_back("hand-over");
                break;
            }
            // Views and speakers come on with an animation, so the screen is read once that had
            // time to finish.
            Seconds(1);
            seen.push_back(Showing());
            // A dialog is tapped on its panel, a story view in the middle.
            const Dialog* dialog = tutorials->currentDialog.Get();
            if (dialog) ExpectOnScreen(*dialog->mainParent, seen.back());
            if (const engine::Button* close = dialog ? dialog->closeButton.Get() : nullptr) {
                // The search includes inactive children, so the reply is found even while its
                // object is switched off.
                const auto* reply = close->gameObject()->GetComponentInChildren<engine::Text>(true);
                // Axis 0 is the width: the reply needs to fit its box on one line, or the player
                // sees it cut.
                EXPECT_LE(reply->preferredSize(0), reply->transform().size().x)
                    << "the reply on " << seen.back() << " is cut";
            }
            // The fixed point is the middle of a screen of 1152 by 2048.
            TapAt(dialog ? ScreenCentre(dialog->mainParent.Get()) : engine::Vec2{576, 1024});
        }
        return seen;
    }

    // The shipped words of a script's steps as PlayThrough notes them.
    std::string Said(const std::string& script, int step, const std::string& kind) {
        // The kind must be one of the prefixes that Showing writes, such as "line in the cell".
        // Newscast lines have no reply, and when the label is absent the brackets are left out,
        // just as Showing leaves them out there.
        const StoryLineData& line = LineOf(script, step);
        return kind + ": " + line.text + (line.label ? " [" + *line.label + "]" : "");
    }
};

// Walks each row beside the steps its script builds. Settings change what is expected from then
// on, a step token takes the next step, checks its fields, runs its action and looks at the real
// view, and an addition is checked together with the step before it.
TEST_F(StoryTest, EveryScriptBuildsTheStepsOfItsRowWithItsWords) {
    // The map and the body picker are there to be switched to.
    menu->InstantiateViewIfNecessary(menu->pickBodyView, menu->pickBodyViewPrefab);
    std::map<int, std::string> registered;
    for (const auto& [number, script] : tutorials->storyMomentsByLevelNum) registered[number] = script->id;
    std::map<int, std::string> expected;
    for (const auto& [name, row] : ROWS) {
        // "StoryBody" has nine characters, so "StoryBody2_15" leaves "2_15". With fifteen levels
        // to a body that is (2 - 1) * 15 + 15 = level 30.
        const std::vector<std::string> parts = Split(name.substr(9), '_');
        expected[(std::stoi(parts[0]) - 1) * 15 + std::stoi(parts[1])] = name;
    }
    // Comparing the whole maps catches both a script without a row and a row without a script, as
    // well as a script registered for the wrong level.
    EXPECT_EQ(registered, expected);

    for (const auto& [name, row] : ROWS) {
        SCOPED_TRACE(name);
        Tutorial* script = nullptr;
        for (const auto& [number, registeredScript] : tutorials->storyMomentsByLevelNum)
            if (registeredScript->id == name) script = registeredScript.get();
        ASSERT_NE(script, nullptr);
        script->Reset();
        script->Setup();
        // A nanobot left by the row before would spoil the child counts below, so the layer is
        // emptied and a frame is run first.
        FlyingIconManager::DestroyAll();
        Frames(1);
        // A copy of the list, so the loop keeps its steps even if an action changes the script's
        // own list.
        const std::vector<TutorialStepPtr> steps = script->tutorialSteps;

        // From here to the nanobot count is the state expected while reading the row. It carries
        // over from token to token, because a setting holds for the steps after it until another
        // replaces it.
        engine::Vec2 position = Tutorial::DefaultDialogPosition();
        float dimmer = 0;
        Background background = Background::NONE;
        size_t index = 0;
        int nanobots = 0;
        const TutorialStep* step = nullptr;
        const std::vector<std::string> tokens = Tokens(row);
        for (size_t t = 0; t < tokens.size(); ++t) {
            const std::string& token = tokens[t];
            SCOPED_TRACE(token + " at step " + std::to_string(index));
            if (token == "dim") {
                dimmer = StoryScript::NANOBOT_DIMMER_OPACITY;
                continue;
            }
            if (token.rfind("pos:", 0) == 0) {
                const std::vector<std::string> xy = Split(token.substr(4), ':');
                // Worked out through the same helper with the layer as it stands now, so the test
                // holds world positions and not the row's raw numbers. Depth is dropped because a
                // step keeps two coordinates.
                const engine::Vec3 at =
                    Tutorial::WorldPointBeside(layer(), std::stof(xy[0]), std::stof(xy[1]));
                position = {at.x, at.y};
                continue;
            }
            if (token[0] == '+') {
                // Checked with the step before, once its action has run.
                continue;
            }
            // An assertion, because going on would read past the end of the list. It leaves the
            // whole test, so the rows after this one are not checked in that run.
            ASSERT_LT(index, steps.size()) << "too few steps";
            step = steps[index].get();
            // Raised before it is used as the number, so the first step gets 1, which is how the
            // story lines are keyed.
            ++index;
            const int number = static_cast<int>(index);
            // Cuts "E:clear" down to "E" but leaves "D@organ" whole, since that has no colon. The
            // first letter then stands for a family: 'D' covers the plain dialog and both forms
            // with '@'.
            const std::string kind = token.substr(0, token.find(':'));
            const bool dialog = kind[0] == 'D' || kind[0] == 'B';
            const bool words = dialog || kind[0] == 'L' || kind == "N" || kind == "S" || kind[0] == 'I';

            // Triggers.
            const bool first = number == 1;
            // The general rule comes first and the special tokens override it. In "D@organ D@map
            // D" the first step waits for the cleared organ instead of the loaded map, the second
            // for the loaded map, and the third follows on.
            T trigger = first ? T::MAP_LOAD_DONE : T::AFTER_PREVIOUS;
            if (kind == "D@organ") trigger = T::AFTER_ORGAN_CLEAR;
            if (kind == "D@map") trigger = T::MAP_LOAD_DONE;
            if (kind == "T" || kind == "TP") trigger = T::TAP_ANYWHERE_TO_CLOSE;
            const bool tapEnds = dialog || kind[0] == 'L' || kind == "S" || kind[0] == 'I';
            // Steps with something to read wait for a tap, except the newscast opening, whose
            // headline stays while the story goes on. The hand-over has no end of its own, and the
            // rest pass at once.
            const T done = tapEnds ? T::TAP_ANYWHERE_TO_CLOSE : kind == "H" ? T::NONE : T::IMMEDIATELY;
            EXPECT_EQ(step->trigger, trigger);
            EXPECT_EQ(step->doneTrigger, done);
            // Pausing anywhere else would hold up the map's animation during a dialog that is not
            // meant to stop it.
            EXPECT_EQ(step->pauseAnimation, kind == "D@organ");
            EXPECT_EQ(step->dimmerOpacityOverride, dimmer);
            EXPECT_EQ(step->position, position);

            // The dialog and its words.
            EXPECT_EQ(step->story, kind[0] == 'D');
            EXPECT_EQ(step->speechBubble, kind == "Br");
            EXPECT_EQ(step->leftSpeechBubble, kind == "Bl");
            EXPECT_EQ(step->dimBackground, kind[0] == 'D' || kind == "Br");
            const bool hasWords = data().storyLines.at(name).count(number) > 0;
            // Checked both ways: a speaking step without a shipped line fails, and so does a line
            // stored for a step that says nothing, which is what a shifted step number looks like.
            EXPECT_EQ(hasWords, words);
            if (dialog && hasWords) {
                EXPECT_EQ(step->content, LineOf(name, number).text);
                EXPECT_EQ(step->closeButtonText, LineOf(name, number).label);
                // Two missing labels would pass the comparison above as equal, so the reply is
                // also required to be there.
                ASSERT_TRUE(step->closeButtonText);
            } else {
                // The words of a newscast or full-screen line are not kept in the step; they reach
                // the view through its action and are read from there below.
                EXPECT_FALSE(step->content);
            }

            // What the step's action does on the real views.
            const std::string next = t + 1 < tokens.size() ? tokens[t + 1] : "";
            // A plain dialog and a plain tap step do nothing but wait, so they must have no
            // action; an addition behind them is what gives them one.
            const bool acts = (!dialog && kind != "T") || next[0] == '+';
            EXPECT_EQ(static_cast<bool>(step->runtimeAction), acts);
            engine::Log::ClearCaptured();
            // The body picker's celebration left its picture for the step to take away.
            if (next == "+unpic")
                menu->pickBodyView->victoryImage =
                    engine::Instantiate(menu->pickBodyView->bodyClearedPrefab, layer(), false);
            // The hand-over's action is required to exist but is not run here; the story of level
            // 2 plays it in the next test.
            if (step->runtimeAction && kind != "H") step->runtimeAction();
            // An interviewee comes on after the newscaster has stepped aside and the frame has popped.
            Seconds(1);
            if (kind == "N") {
                EXPECT_EQ(view(), news());
                EXPECT_EQ(news()->breakingNewsText->text(), LineOf(name, number).text);
            } else if (kind == "S" || kind[0] == 'I') {
                EXPECT_EQ(Showing(), (kind == "S" ? "newscaster" : "interviewee " + kind.substr(1)) + ": " +
                                         LineOf(name, number).text);
            } else if (kind == "F") {
                EXPECT_EQ(view(), fullscreen());
                // Opening the full-screen story forgets the setting. The next line then brings the
                // bedroom, unless it asks for the cell.
                background = Background::NONE;
            } else if (kind[0] == 'L') {
                // A setting stays until it is replaced, so "Lj L*2" expects the cell on three
                // lines, while "Lr L" expects the bedroom on both.
                background = kind == "Lj"                     ? Background::JAIL
                             : background == Background::NONE ? Background::BEDROOM
                                                              : background;
                EXPECT_EQ(fullscreen()->backgroundType, background);
                if (next != "+hide") {
                    EXPECT_EQ(Showing(), std::string(kind == "Lr" ? "right line" : "line") +
                                             (background == Background::JAIL ? " in the cell" : "") + ": " +
                                             LineOf(name, number).text + " [" + *LineOf(name, number).label +
                                             "]");
                }
            } else if (kind == "M") {
                EXPECT_EQ(view(), map);
            } else if (kind == "P" || kind == "TP") {
                EXPECT_EQ(view(), menu->pickBodyView.Get());
            } else if (kind == "X") {
                EXPECT_EQ(view(), menu->finalCelebrationView.Get());
            } else if (token == "E:clear" || token == "E:handover") {
                nanobots = 0;
            } else if (token == "E:swipe") {
                // Only on the body picker.
                PickBodyView* picker = menu->pickBodyView.Get();
                // Compared with the view on the screen and not with the row: a row such as "D*5
                // E:swipe" never opens the picker, and there the message must stay away.
                EXPECT_EQ(static_cast<bool>(picker->swipeDialog.Get()), view() == picker);
                picker->HideArrows();
            }
            if (next.rfind("+nano:", 0) == 0) {
                // The six characters of "+nano:" are cut off, leaving id, width, height, x and y.
                // The ids contain underscores but no colon, so splitting at colons is enough.
                const std::vector<std::string> shown = Split(next.substr(6), ':');
                nanobots = 1;
                ASSERT_EQ(layer()->childCount(), 1);
                const engine::Object* bot = layer()->GetChild(0);
                EXPECT_EQ(bot->transform.sizeDelta(),
                          (engine::Vec2{std::stof(shown[1]), std::stof(shown[2])}));
                // Where the script puts it, or straight above that, standing on the full-screen story's
                // words it would cover there.
                const engine::Vec3 at = bot->transform.localPosition();
                EXPECT_EQ(at.x, std::stof(shown[3]));
                // Sideways the place must be exact. Upwards a difference is accepted just on the
                // full-screen story, where the nanobot may be raised to clear the words; a lower
                // place fails anywhere.
                if (at.y != std::stof(shown[4])) {
                    EXPECT_GT(at.y, std::stof(shown[4]));
                    ASSERT_EQ(view(), menu->fullscreenStoryView.Get());
                    const engine::Text* words = menu->fullscreenStoryView->normalText.Get();
                    const engine::Rect speech = Tutorial::ScreenBox(words->gameObject()->parent());
                    // The box's y is its lower edge, so the nanobot's feet are compared with the
                    // top of the words' panel. One unit of slack allows for rounding.
                    EXPECT_GE(Tutorial::ScreenBox(bot).y, speech.y + speech.height - 1);
                }
                EXPECT_EQ(bot->GetComponentInChildren<engine::Image>()->sprite(),
                          data().FindCharacterData(shown[0])->image());
            } else if (next == "+lower") {
                ASSERT_EQ(layer()->childCount(), 1);
                EXPECT_FLOAT_EQ(layer()->GetChild(0)->transform.localPosition().y,
                                StoryScript::LOWERED_NANOBOT_Y);
            } else if (next == "+hide") {
                // Both layouts are asked, whichever is in use, and asking through the hierarchy
                // also accepts a hidden parent.
                EXPECT_FALSE(fullscreen()->normalText->gameObject()->activeInHierarchy());
                EXPECT_FALSE(fullscreen()->rightText->gameObject()->activeInHierarchy());
            } else if (next == "+unpic") {
                EXPECT_FALSE(menu->pickBodyView->victoryImage.Get());
            }
            // Checked after each step and not just where a nanobot appears. In the row of
            // StoryBody1_11 the count is 0 for the first dialog, 1 from the second up to the
            // bubble, and 0 again at the end step.
            EXPECT_EQ(layer()->childCount(), nanobots) << "the nanobot shows from its step to the end step";
        }
        // The rows' tokens are used up here, so a step left over means the script does more than
        // its row says.
        EXPECT_EQ(index, steps.size()) << "too many steps";
        tutorials->StopTutorial();
    }
}

// Plays two early stories by taps and compares the words literally, so a mistake in the lookup
// that the other tests share for their expected lines would show here.
TEST_F(StoryTest, TheFirstStoriesTellTheirWordsAfterTheirLevelsWins) {
    // Level 2: two dialogs over the settled map, then the menu tutorials' turn while the story is current:
    // a player who has seen the map's lesson keeps the story, a player who has not is taught the map.
    for (const bool lessonSeen : {true, false}) {
        SCOPED_TRACE(lessonSeen ? "map lesson seen" : "map lesson not seen");
        Win(2, true);
        EXPECT_EQ(StepNames().back(), "settled") << Describe();
        ASSERT_NE(tutorials->tutorial, nullptr);
        EXPECT_EQ(tutorials->tutorial->id, "StoryBody1_2");
        std::vector<std::string>& flags = users->userData->flags;
        const std::string lesson = std::string(UserData::USERFLAG_TUTORIAL_) + PlayTutorialLevelsTutorial::ID;
        // std::remove moves the flags to keep to the front and erase cuts off the rest, so the
        // lesson goes even if it was stored twice.
        if (!lessonSeen) flags.erase(std::remove(flags.begin(), flags.end(), lesson), flags.end());
        // Cleared after the win, so the message looked for below must come from playing the story
        // and not from showing the map.
        engine::Log::ClearCaptured();
        Lines expected = {"dialog: My nanobots were supposed to help people [Ya]",
                          "dialog: And now everyone is in danger [It's true]"};
        // A player without the lesson gets no such line: the map's tutorial replaces the story,
        // which ends the loop in PlayThrough before the step is seen.
        if (lessonSeen) expected.push_back("hand-over");
        EXPECT_EQ(PlayThrough(), expected);
        EXPECT_TRUE(Traced("checking the menu tutorials"));
        if (lessonSeen) {
            EXPECT_EQ(tutorials->tutorial->id, "StoryBody1_2") << "nothing replaced the story";
        } else {
            EXPECT_EQ(tutorials->tutorial, tutorials->playLevelsTutorial.get());
        }
        // The handed-over story or the map's lesson is still current, and the next win has to
        // start without it.
        tutorials->StopTutorial();
        // Put back because the story of level 3 below expects no tutorial to be left at its end.
        if (!lessonSeen) flags.push_back(lesson);
    }

    // Level 3: the first newscast, then a dialog back on the map. A second win tells it again.
    for (int win = 1; win <= 2; ++win) {
        SCOPED_TRACE(win == 1 ? "first win" : "repeated win");
        Win(3, win == 1);
        ASSERT_NE(tutorials->tutorial, nullptr);
        EXPECT_EQ(tutorials->tutorial->id, "StoryBody1_3");
        Seconds(0.6);
        EXPECT_EQ(view(), news());
        // The headline is read before the first tap because PlayThrough notes just the spoken
        // words.
        EXPECT_EQ(news()->breakingNewsText->text(), "Zaziveze taking control of host bodies!");
        EXPECT_EQ(PlayThrough(),
                  (Lines{"newscaster: Reports are coming in of nanobot malfunctions from all over the world",
                         "interviewee 0: I can\u2019t stop hitting myself",
                         "interviewee 1: My toenails are growing three times faster!",
                         "newscaster: I myself have lost the ability to blink",
                         "newscaster: My eyes are very dry here, people!",
                         "dialog: Her heart is almost clear. Keep going! [Okay]"}));
        EXPECT_EQ(tutorials->tutorial, nullptr);
        EXPECT_EQ(view(), map);
    }
}

// Level 4 has a story, so losing it shows that the win matters. Level 22 is the seventh of the
// second body, (2 - 1) * 15 + 7, and has no row in the table.
TEST_F(StoryTest, LostLevelsAndLevelsWithoutAStoryTellNothing) {
    Complete(3);
    Left(4, false, false);
    ShowMap();
    EXPECT_EQ(tutorials->tutorial, nullptr);
    Win(22, true);
    EXPECT_EQ(tutorials->tutorial, nullptr);
    // The map must have loaded and asked for its tutorials; otherwise the missing story would
    // prove nothing.
    EXPECT_TRUE(TimeOf("MAP_LOAD_DONE") && TimeOf("menuTutorialCheck")) << Describe();
}

TEST_F(StoryTest, TheOrganClearDialogHoldsTheMapUntilItIsClosed) {
    // The paused dialog keeps the map from settling, so the recording is given a fixed 8 seconds.
    Win(5, true, 8);
    ASSERT_NE(tutorials->currentDialog.Get(), nullptr) << Describe();
    EXPECT_EQ(Showing(), Said("StoryBody1_5", 1, "dialog"));
    ExpectOnScreen(*tutorials->currentDialog->mainParent, Showing());
    EXPECT_TRUE(TimeOf("AFTER_ORGAN_CLEAR")) << Describe();
    EXPECT_FALSE(TimeOf("MAP_LOAD_DONE")) << "the next level's reveal waits: " << Describe();
    EXPECT_TRUE(map->currentlyAnimating);

    // A new timeline, so that the map's loading found below is known to have come after the tap
    // that closed the dialog.
    BeginTimeline();
    TapAt({576, 1024});
    Record(8);
    EXPECT_TRUE(TimeOf("MAP_LOAD_DONE")) << Describe();
    Lines expected;
    // The first dialog is already closed, which leaves "D@map D*3" as steps 2 to 5, followed by
    // the hand-over without words.
    for (int step = 2; step <= 5; ++step) expected.push_back(Said("StoryBody1_5", step, "dialog"));
    expected.push_back("hand-over");
    EXPECT_EQ(PlayThrough(), expected);
}

// Taps one step at a time instead of using PlayThrough, because the nanobot has to be looked for
// between the lines. The row numbers the opening as step 1, the two lines as 2 and 3, the bubble
// as 4 and the last line as 5.
TEST_F(StoryTest, ANanobotShownOnTheFullScreenSpeaksAndLeavesWithTheEndStep) {
    Win(13, true);
    ASSERT_NE(tutorials->tutorial, nullptr);
    const std::string story = "StoryBody1_13";
    Seconds(0.6);
    EXPECT_EQ(Showing(), Said(story, 2, "line"));
    EXPECT_EQ(layer()->childCount(), 0);
    TapAt({576, 1024});
    Seconds(0.6);
    EXPECT_EQ(Showing(), Said(story, 3, "line"));
    ASSERT_EQ(layer()->childCount(), 1) << "the nanobot comes with the second line";
    TapAt({576, 1024});
    Seconds(0.6);
    EXPECT_EQ(Showing(), Said(story, 4, "left bubble"));

    EXPECT_FALSE(fullscreen()->normalText->gameObject()->activeInHierarchy()) << "only the nanobot speaks";
    EXPECT_EQ(layer()->childCount(), 1);
    TapAt({576, 1024});
    Seconds(0.6);
    EXPECT_EQ(Showing(), Said(story, 5, "line"));
    EXPECT_EQ(layer()->childCount(), 1);
    // This one tap closes the last line, and the end step and the return to the map then pass
    // without another.
    TapAt({576, 1024});
    Seconds(0.6);
    EXPECT_EQ(layer()->childCount(), 0);
    EXPECT_EQ(view(), map);
    EXPECT_EQ(tutorials->tutorial, nullptr);
}

TEST_F(StoryTest, TheBodysEndStoriesEndOnTheBodyPicker) {
    // The first win of a body's last level opens the body picker, whose celebration starts the story
    // and whose body-cleared picture goes with the story's first line; a repeated win stays on the map,
    // which starts the story itself.
    const std::string story = "StoryBody2_15";
    // Numbers follow the row "F Lr L*2 N S*3 I2*5 P E:swipe": the openings at 1 and 5 say nothing
    // that is noted, so the words are at 2 to 4, 6 to 8 and 9 to 13.
    Lines expected = {Said(story, 2, "right line"), Said(story, 3, "line"), Said(story, 4, "line")};
    for (int step = 6; step <= 8; ++step) expected.push_back(Said(story, step, "newscaster"));
    for (int step = 9; step <= 13; ++step) expected.push_back(Said(story, step, "interviewee 2"));
    for (const bool firstTime : {true, false}) {
        SCOPED_TRACE(firstTime ? "first win" : "repeated win");
        Win(30, firstTime);
        ASSERT_NE(tutorials->tutorial, nullptr) << Describe();
        EXPECT_EQ(tutorials->tutorial->id, story);
        PickBodyView* picker = menu->pickBodyView.Get();
        if (firstTime) {
            ASSERT_EQ(view(), picker) << Describe();
            // The story is current but none of its steps has started, so PlayThrough below first
            // waits in quarter seconds until the celebration lets it begin.
            EXPECT_EQ(tutorials->currentStep, nullptr) << "the story waits for the celebration";
            EXPECT_TRUE(picker->victoryImage.Get());
        } else {
            EXPECT_EQ(view(), fullscreen()) << "the map's settling started the story: " << Describe();
        }
        EXPECT_EQ(PlayThrough(), expected);
        EXPECT_EQ(tutorials->tutorial, nullptr);
        ASSERT_EQ(view(), menu->pickBodyView.Get());
        // Fetched again, since the pointer above was taken before the story switched to the
        // picker.
        picker = menu->pickBodyView.Get();
        EXPECT_FALSE(picker->victoryImage.Get());
        ASSERT_TRUE(picker->swipeDialog.Get()) << "the saved patient's message";
        // Bodies are counted from 0 here, so the second body of "StoryBody2_15" is number 1.
        EXPECT_NE(picker->swipeDialog->contentText->text().find("you saved " + body(1)->displayName + "!"),
                  std::string::npos);
        EXPECT_TRUE(picker->swipeHelper->activeInHierarchy());
    }

    // The last story: the tap on its last line opens the final celebration, the next the body picker.
    for (const bool firstTime : {true, false}) {
        SCOPED_TRACE(firstTime ? "first win" : "repeated win");
        // The last level of the seventh body: (7 - 1) * 15 + 15 = 105.
        Win(105, firstTime);
        ASSERT_NE(tutorials->tutorial, nullptr) << Describe();
        EXPECT_EQ(tutorials->tutorial->id, "StoryBody7_15");
        // The tap that closes the third line also starts the step waiting for a tap, which ends at
        // once and lets the celebration open. That is why the celebration follows the last line
        // directly, and why one more tap leaves it.
        EXPECT_EQ(PlayThrough(),
                  (Lines{"line: You did it! You saved us all! [Whew]",
                         "line: As soon as you defeated the overlord, all the nanobots returned to "
                         "normal [Okay]",
                         "line: Humanity is free and the nanobots are working properly again! [Yay!]",
                         "final celebration"}));
        EXPECT_EQ(view(), menu->pickBodyView.Get());
        EXPECT_FALSE(menu->pickBodyView->victoryImage.Get());
        EXPECT_EQ(tutorials->tutorial, nullptr);
    }
}

TEST_F(StoryTest, AnInterviewThenTheCellKeptAcrossTwoLines) {
    auto& renderer = engine::Renderer::Current();
    // The size makes the tap point used below the middle of the screen, and gives the screenshots
    // something to be drawn on.
    renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
    // Level 50 is (4 - 1) * 15 + 5, the fifth of the fourth body.
    Win(50, true);
    ASSERT_NE(tutorials->tutorial, nullptr) << Describe();
    const std::string story = "StoryBody4_5";
    Lines expected = {Said(story, 2, "newscaster")};
    for (int step = 3; step <= 5; ++step) expected.push_back(Said(story, step, "interviewee 2"));
    expected.push_back(Said(story, 6, "interviewee 0"));
    expected.push_back(Said(story, 7, "interviewee 1"));
    expected.push_back(Said(story, 9, "line in the cell"));
    expected.push_back(Said(story, 10, "line in the cell"));
    Lines seen;
    const Tutorial* running = tutorials->tutorial;
    // Bounded by the eight expected lines, so a story that stops answering taps cannot hold the
    // test. The eighth tap is still made inside the loop, and it is the one that brings back the
    // map.
    while (tutorials->tutorial == running && seen.size() < expected.size()) {
        Seconds(0.6);
        seen.push_back(Showing());
        // The fourth line is the last one of interviewee 2. The picture is written just when the
        // variable names a file, so an ordinary run leaves nothing behind.
        if (seen.size() == 4)
            if (const char* path = std::getenv("NANOLINK_STORY_NEWS_PNG")) renderer.SaveScreenshot(path);
        // The eighth line is step 10, a plain line after the one that set the cell, so the bars
        // show that the setting was carried over.
        if (seen.size() == 8) {
            EXPECT_TRUE(fullscreen()->foregroundImage->gameObject()->activeInHierarchy()) << "the bars stay";
            if (const char* path = std::getenv("NANOLINK_STORY_LINE_PNG")) renderer.SaveScreenshot(path);
        }
        TapAt({576, 1024});
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(view(), map);
}

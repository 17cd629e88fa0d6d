// The tutorial engine: the registered scripts, the one running script and its step runner, the step
// dialogs, the board pictures, and the teaching aids of the board (mistake feedback, drag hints, the
// practice panel).
//
// TriggerTutorialStep(trigger), the step runner, in this order:
//   1. with no script running the event is dropped; events are never kept for later;
//   2. the current step ends when the event is its done trigger: the battle's growing end points and
//      overdraw go off, its dialog, tracked flying objects and lifted objects go, the animation pause
//      (when it set one) and the input suspension are cleared; then the runner calls itself with
//      AFTER_PREVIOUS, so a following AFTER_PREVIOUS step starts inside this call;
//   3. with no step current, the first queued step starts when the event is its trigger: log, current,
//      service icon, off the queue (unless it repeats), dialog, input suspension for tap steps, the
//      board picture (in battle), the "Tutorial" metric, its action; then, only while the same script
//      and step are still current, its animation pause and, for an IMMEDIATELY step, its own end;
//   4. a script with no current step and an empty queue is stopped.
//
// CheckAndStartMetagameTutorial, the menu-tutorial scheduler, whenever a menu screen settles; it
// starts at most one menu tutorial and returns as soon as it does:
//   1. nothing at all without a current view;
//   2. the navigation bar in its tutorial state, map play blocked;
//   3. on the map, when a reward of the early levels went missing: the reward bot back, the experience
//      of the completed levels and the wrenches made good, one save;
//   4. onboarding on the map or the body picker before level 3 (from then on only its flag, saved);
//   5. the rewards tutorial on the rewards screen of a campaign level;
//   6. team editing once more than five bots are owned, on any view;
//   7. the bodies button on the map after 15 levels;
//   8. the upgrade offer in the team editor, at most every 900 seconds (shared with ShouldPromptUpgrade);
//   9. the navigation bar and map play back;
//  10. the backup reminder's flag on the map after 10 levels.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/battle/board/BattleLessonHook.h"
#include "game/content/LessonGates.h"
#include "game/menus/MenuLessonHook.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/Singleton.h"
#include "game/tutorials/TeachError.h"
#include "game/tutorials/Tutorial.h"
#include "game/tutorials/TutorialTrigger.h"

class Dialog;
class LevelData;
class FocusArrow;
class UserData;
class GridSquare;
class Line;
class LinkTestDisplay;
class PracticeLinksDialog;

class TutorialManager : public Singleton<TutorialManager>,
                        public LessonEvents,
                        public BattleLessonHook,
                        public MenuLessonHook {
public:
    static constexpr const char* SINGLETON_NAME = "TutorialManager";
    // The lessons' gates, kept with the content so that lower layers read them too.
    static constexpr int LESS_BONUS_TIME_BEFORE_LEVEL = LessonGates::LESS_BONUS_TIME_BEFORE_LEVEL;
    static constexpr int NO_HIDING_BOSS_UNTIL_LEVEL = LessonGates::NO_HIDING_BOSS_UNTIL_LEVEL;
    static constexpr int ENABLE_EDITING_AFTER_LEVEL = LessonGates::ENABLE_EDITING_AFTER_LEVEL;
    static constexpr int NO_NAVBAR_UNTIL_AFTER_LEVEL = LessonGates::NO_NAVBAR_UNTIL_AFTER_LEVEL;
    static constexpr int NO_UPGRADE_AGAIN_BUTTON_UNTIL_AFTER_LEVEL =
        LessonGates::NO_UPGRADE_AGAIN_BUTTON_UNTIL_AFTER_LEVEL;
    static inline bool& LESS_STORY = LessonGates::LESS_STORY;
    // A story script plays after the win of overall level (body - 1) * 15 + level.
    static constexpr int LEVELS_PER_BODY = 15;

    // ---- the drag hint's timing
    static constexpr float DRAG_FADE_DURATION = 0.25f;
    // The finger's whole path takes DRAG_PATH_TIME * (n - 1) / n seconds through n cells.
    static constexpr float DRAG_PATH_TIME = 2;
    static constexpr float DRAG_REST_DURATION = 1.25f;
    static constexpr float DRAG_PULSE_SCALE = 1.5f;
    static constexpr float DRAG_PULSE_DURATION = 0.25f;
    // The end square pulses this long after the start square.
    static constexpr float DRAG_END_PULSE_DELAY = 1;
    // Where a story's speech bubble draws: above the nanobot the story shows on the flying layer.
    static constexpr const char* BUBBLE_LAYER = "FlyingIcons";
    static constexpr int BUBBLE_SORTING_ORDER = 10;
    // The practice panel's own drawing order.
    static constexpr const char* PRACTICE_SORTING_LAYER = "Flying";
    static constexpr int PRACTICE_SORTING_ORDER = 3;

    // Level tutorials and tips, by the level's number in the campaign.
    std::map<int, TutorialPtr> tutorialsByLevelNum;
    // Story scripts, by the overall level number after whose win they play.
    std::map<int, TutorialPtr> storyMomentsByLevelNum;
    // The running script, or none. Scripts live in the maps above (tests may run their own).
    Tutorial* tutorial = nullptr;
    // The dialog the current step opened, or none.
    engine::Handle<Dialog> currentDialog;
    // The step that has started and not yet ended, or none.
    TutorialStepPtr currentStep;
    // The menu tutorials, made with the manager and started by the menu-tutorial scheduler.
    TutorialPtr playLevelsTutorial;
    TutorialPtr collectTutorial;
    TutorialPtr editTeamtutorial;
    TutorialPtr upgradeTutorial;
    TutorialPtr bodiesButtonTutorial;
    // The practice-links panel, or none.
    engine::Handle<PracticeLinksDialog> practiceLinksDialog;
    // Where the last plain step dialog with text was placed; the next plain dialog slides in from there.
    std::optional<engine::Vec3> lastDialogPosition;
    // When the upgrade offer was last made, Unix seconds.
    int32_t timeOfLastUpgradeAsk = 0;
    // An offer to learn upgrading is made at most once in this many seconds.
    static constexpr int64_t UPGRADE_ASK_INTERVAL = 900;
    // The level-tutorial offer before a level needs this many completed levels; the editor's needs more
    // than UPGRADE_OFFER_IN_EDITOR_AFTER.
    static constexpr int UPGRADE_PROMPT_FROM_LEVELS = 9;
    static constexpr int UPGRADE_OFFER_IN_EDITOR_AFTER = 5;
    // Team editing is taught once the player owns more bots than this.
    static constexpr int EDIT_TEAM_AFTER_OWNED = 5;
    // The bodies button is shown after more levels than this.
    static constexpr int BODIES_BUTTON_AFTER_LEVELS = 14;
    // The backup reminder comes after more levels than this.
    static constexpr int BACKUP_REMINDER_AFTER_LEVELS = 10;
    // The reward repair looks at players with at most this many bots, and brings the wrenches up to
    // this number less the completed levels.
    static constexpr int REPAIR_UP_TO_OWNED = 5;
    static constexpr int REPAIR_WRENCHES = 6;
    static constexpr const char* UPGRADE_OFFER_TEXT = "Do you want to learn how to <b>UPGRADE</b> nanobots?";

    // The link test strip a script shows, or none; no script shows one today.
    engine::Handle<LinkTestDisplay> linkTestDisplay;

    // ---- the step runner
    // Reports a game event; with no script running it does nothing.
    void TriggerTutorialStep(TutorialTrigger trigger);
    // Replaces the running script by this one and starts it afresh; nothing when it runs already.
    void StartTutorial(Tutorial* script);
    // Ends the running script at once and undoes what its current step showed. Also safe with none.
    void StopTutorial();
    // Destroys the current step's dialog, if any.
    void CloseCurrentDialog();
    // The level tutorial or tip registered for that number, or none.
    Tutorial* GetTutorial(int levelNum) const;
    // Starts the story script registered for that overall level number; whether one started.
    bool CheckAndStartStoryMoment(int overallLevelNum);
    // At a level's start, after the battle's switches are reset: the running script, if any, adjusts
    // the level (its switches, the board's size).
    void PreStartGame();
    // Puts the script under the overall number of that body's level.
    void RegisterStoryMoment(int body, int level, TutorialPtr script);

    // ---- the menu tutorials
    // The scheduler (order above); called whenever a menu screen settles.
    void CheckAndStartMetagameTutorial();
    // Whether the team choice before a level offers the upgrade lesson for this team; a true answer
    // counts as an offer made.
    bool ShouldPromptUpgrade(int teamIndex);
    // Whether the player has finished that one-off script.
    static bool IsDone(const Tutorial* script);

    // ---- mistakes and hints
    // A rejected link: floats errorText over the link's last square ("" floats nothing), then runs the
    // current step's mistake actions. A single tap never counts against the allowed mistakes.
    void HandleMistake(Line* line, TeachError teachError, const std::string& errorText);
    // Replaces the content text of the dialog the current step opened, when one is open.
    void SetCurrentDialogContentText(const std::string& content);
    // A looping drag finger through the centres of these (column, row) board cells, first to last.
    FocusArrow* ShowDragTutorialLabelOnGrid(const std::vector<engine::Vec2>& cells, bool showLabel,
                                            bool pointDown);
    // The drag hint through world positions; the first and last cells' squares pulse at each cycle.
    FocusArrow* ShowDragTutorialLabel(const std::vector<engine::Vec3>& positions, bool showParticles,
                                      engine::Vec2 particlesOffset, bool showLabel, bool pointDown,
                                      GridSquare* startImage, GridSquare* endImage);
    // The practice-links panel on the flying layer, yOffset above the board.
    void ShowPracticeLinksDialog(float yOffset);
    void HidePracticeLinksDialog();

    // ---- what the layers below tell and ask (see the interfaces)
    void Notify(TutorialTrigger trigger) override { TriggerTutorialStep(trigger); }
    void StopLesson() override { StopTutorial(); }
    bool IsTeaching() const override { return tutorial != nullptr; }
    std::string LessonTag() const override;
    int StepsLeft() const override;
    void Mistake(Line* line, TeachError error, const std::string& errorText) override {
        HandleMistake(line, error, errorText);
    }
    void MoreMatchesAsked(Line* line, const std::string& request) override;
    void PointerDown() override;
    void BeforeBattleStart() override { PreStartGame(); }
    LinkTestDisplay* LinkStrip() const override { return linkTestDisplay.Get(); }
    const LessonRules* LevelLesson(const LevelData& level) const override { return LessonOfLevel(level); }
    bool IsLessonRunning() const override { return tutorial != nullptr; }
    void MenuSettled() override { CheckAndStartMetagameTutorial(); }
    void LevelChosen(const LevelData& level) override;
    bool ShouldOfferUpgradeLesson(int teamIndex) override { return ShouldPromptUpgrade(teamIndex); }
    void StartUpgradeLesson() override { StartTutorial(upgradeTutorial.get()); }
    void StartStoryMoment(int overallLevelNum) override { CheckAndStartStoryMoment(overallLevelNum); }

protected:
    void Awake() override;
    void Start() override;

private:
    // The level tutorial or tip of a campaign level; event levels have none.
    Tutorial* LessonOfLevel(const LevelData& level) const;
    // Every script the game has, each as a new instance.
    void RegisterScripts();
    // The reward bot of the level tutorial of `completed`, the experience of the levels completed and the
    // wrenches, saved once; nothing without a reward to repair.
    void RepairLostReward(UserData& record, int completed);
    // The scheduler's offer in the team editor.
    void OfferUpgradeTutorial();
    static int64_t Now();
    // The story scripts, each under its level's overall number.
    void RegisterStories();
    void EndCurrentStep();
    void StartStep(const TutorialStepPtr& step);
    void OpenStepDialog(const TutorialStep& step);
    void OnStepDialogClosed(const std::weak_ptr<TutorialStep>& step);
    void ForceBoard(const TutorialStep& step) const;
    void LogStepMetric(const TutorialStep& step) const;
    // Clears the animation pause and the input suspension.
    static void ReleasePauseAndInput(bool animations);
};

// The battle engine and battle context: one scene-wide object that runs one level at a time and holds
// what the rest of the game reads and sets about the running level: the switches tutorials set, the
// level's statistics, the turn-timer state, and the object templates and scene objects many parts use.
//
// A turn has two halves. The player's half starts at the ready turn (ReadyTurn, appended to a tree):
//   a. the board comes up, the bonus panel goes, bombs count down and the board refills;
//   b. (an empty step);
//   c. heroes and enemies do their per-turn upkeep;
//   d. the next wave comes in when the field is clear (with its banner and arrival);
//   e. (an empty step);
//   f. on the level's first turn only, the BEFORE_FIRST_TURN abilities;
//   g. the BEFORE_TURN abilities, then the tutorial's AFTER_TURN_EFFECTS;
//   h. the ready step: input to the ready state, the timer bar at its start, the hint 2 s later.
// After the last wave the ready turn only runs the wave check, which leads to the win.
// The turn timer starts with the turn's first valid link (StartTurn) and every link lengthens it. When
// it fires, or when a rule ends the turn early, StopTurn queues the resolving half on a new root:
//    1. slime flies to the heroes;            10. the tutorial's AFTER_BONUS;
//    2. the board goes down (0.5 s);          11. the BEFORE_ATTACK abilities;
//    3. the heroes' ability charge;           12. the wall's repair;
//    4. a pause of 0.75 s;                    13. a pause of 0.1 s;
//    5. the bonus panel's count-up;           14. the heroes attack;
//    6. a pause of 0.5 s;                     15. a pause of 0.1 s;
//    7. the BEFORE_BONUS abilities;           16. the tutorial's AFTER_HERO_ATTACK;
//    8. the team-bonus total;                 17. the board comes up and the enemies take their turn;
//    9. a pause of 0.1 s;                     18. the wall's lowest health is noted; the next ready turn.
// A quick stop (skipHeroTurn) leaves out the panel and the pauses of 2, 4, 6 and shortens 9, 13 and 15
// to nothing; noBonus leaves out 4 to 6 and 8; noAbilities the pause of 2 and the charge.
//
// A level starts (StartGame) in this order: the start time and "New" or "Repeat"; the flying layer is
// cleared; the background is replaced; the banner is emptied; the fade is hidden and the action runner
// runs; the map forgets its stars; the bonus panel goes; every per-level switch and statistic is reset,
// free movement included; the tutorial markers and the wall's status icons go; the game clock runs; the
// level manager takes the level; an event level's try is saved with its multipliers; the board's size is
// reset, the level's tutorial adjusts the switches and the size, the wall and the board are built, the
// enemies of the previous level go and the colour restrictions are dealt. On a new root then: the team
// is loaded, the first turn is readied, and the start metrics and the tutorial's START_GAME follow.
//
// A level ends once, by OnWin, OnLose or OnQuit; each runs OnGameEnd, which hides the bonus panel, the
// timer bar and the board, drops every action tree, flying icon, mistake display, hint, ability tip,
// held link and scheduled callback, rests pointer input and lets the heroes end, then sets gameOver.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "game/abilities/AbilityTrigger.h"
#include "game/battle/board/ColorEnum.h"
#include "game/battle/board/GameEngineLevelState.h"
#include "game/content/BattleInPlay.h"
#include "game/content/CharacterSpecies.h"
#include "game/player/LootType.h"
#include "game/presentation/PausedBattle.h"
#include "game/presentation/SceneTemplates.h"
#include "game/sequencing/PendingAction.h"
#include "game/sequencing/ScheduledAction.h"
#include "game/sequencing/Shuffle.h"
#include "game/sequencing/Singleton.h"
#include "game/tutorials/TeachError.h"

namespace engine {
class Image;
class Object;
class ParticleSystem;
class Text;
}  // namespace engine

class Dialog;
class DrawParticle;
class Hero;
class LevelData;
class Line;
class MatchHighlight;
class NumberHighlight;

// The per-level switches and statistics are the fields of GameEngineLevelState.
class GameEngine : public Singleton<GameEngine>,
                   public GameEngineLevelState,
                   // The templates and the help button that presentation instantiates and reads.
                   public SceneTemplates,
                   // What the pause dialog shows of the battle and how it quits it.
                   public PausedBattle,
                   // What the star goals, the metrics and the repair loot read of the battle in play.
                   public BattleInPlay {
public:
    static constexpr const char* SINGLETON_NAME = "GameEngine";

    // Base length of the turn timer, in seconds.
    static inline float BASE_TIME_PER_TURN = 5;
    // The shortest turn, however much time the enemies steal.
    static constexpr float MIN_TIME_PER_TURN = 1;

    // ---- turn state
    // The running turn timer on the game clock; none while no timer runs.
    ScheduledActionPtr timerAction;
    // The scheduled showing of a hint.
    ScheduledActionPtr hintAction;
    // Extra turn time granted by abilities; cleared when a turn stops.
    float bonusTime = 0;
    // The turn's time is over.
    bool timeDone = false;
    // The end-of-turn pipeline of this turn has been queued.
    bool turnStopped = false;
    // The level has ended (win, loss or quit).
    bool gameOver = false;
    bool freeMovementEnabled = false;
    float freeMovementTime = 0;
    // The turn-timer bar.
    engine::Handle<engine::Image> timerBarFill;
    // The bar's local x when full, and its width: the x offset at which it is empty. Taken before the
    // first frame.
    float timerFillStartX = 0;
    float maxTimerBarOffset = 0;
    // Unused.
    float timerBotGlowStartX = 0, timerTopGlowStartX = 0;
    // How far the bar runs ahead of the timer, in seconds.
    float cheatTimeVisual = 0.3f;

    // The team's summed strength score minus the strongest wave's score; set once per level start.
    int pScoreAdvantage = 0;
    int ScoreAdvantage() const override { return pScoreAdvantage; }
    float LootMultiplier() const override { return lootMultiplier; }
    void CountForStarGoals(StarData::Battle& battle) const override {
        battle.turnsTaken = turnsTaken;
        battle.totalTeamBonusForGame = totalTeamBonusForGame;
        battle.lowestHealthPercent = lowestHealthPercent;
        battle.abilitiesUsed = abilitiesUsed;
        battle.didLinkRepair = didLinkRepair;
    }
    // Engine time at level start.
    float startTime = 0;
    // "New" or "Repeat": the sub-category of every level metric.
    std::string metricSubCat;

    // ---- wave banner positions
    engine::Vec2 waveCenterPos{565, -377};
    engine::Vec2 waveLeftPos{135, -60};

    // ---- object templates, authored; held here for the parts that instantiate them (presentation's own
    // are those of SceneTemplates)
    engine::Template colorSquarePrefab;
    engine::Template gridSquareAttachmentPrefab;
    engine::Template multiAttackImage;
    engine::Template victoryImagePrefab;
    engine::Template flyingHeroPrefab;
    engine::Template abilityTipPrefab;
    engine::Template linkTestDisplayPrefab;
    engine::Template linkTestDisplaySmallPrefab;
    engine::Template lootPrefab;
    engine::Template sparePartsPrefab;
    engine::Template currencyDropDownPrefab;
    engine::Template alertBadgePrefab;
    engine::Template enemyHitPrefab;
    // Unused.
    engine::Handle<engine::Object> abilityUserLight;

    // ---- scene objects
    engine::Handle<engine::Text> waveText;
    engine::Handle<engine::Image> bossSign;
    engine::Handle<engine::ParticleSystem> bossWaveParticles;
    engine::Handle<engine::Image> fadeToBlackImage;
    engine::Handle<engine::ParticleSystem> warpEffect;
    engine::Handle<engine::Object> wallToShake;
    engine::Handle<engine::ParticleSystem> mistakeParticle;
    // Holds the wall's status icons.
    engine::Handle<engine::Object> statusEffectsParent;
    // Holds the level's background.
    engine::Handle<engine::Object> backgroundsParent;
    engine::Handle<engine::Text> tutorialFeedbackText;
    // The trail behind the finger while a link is drawn, and a second one for development.
    engine::Handle<DrawParticle> drawParticle;
    engine::Handle<DrawParticle> debugParticle;
    // Tutorial markers: the rings of the link's first and fourth squares, and five numbered markers.
    engine::Handle<MatchHighlight> squareHighlight1;
    engine::Handle<MatchHighlight> squareHighlight2;
    std::vector<engine::Handle<NumberHighlight>> numberHighlights;
    engine::Handle<engine::Image> gridBG;
    // The older mistake display's dialog, or none.
    engine::Handle<Dialog> mistakeDialog;
    // The levels' background templates, found by the name a level gives.
    std::vector<engine::Template> backgroundPrefabs;

    // Puts every field of GameEngineLevelState back to its start value and clears gameOver; the level start
    // runs it before the level's tutorial sets its own switches.
    void ResetPerLevelState();

    // Destroys every child of `parent`. Each child is detached first: destruction takes effect only at the
    // end of the frame, so the loop would never end otherwise.
    static void DestroyChildren(engine::Object* parent);

    // Shuffles in place, as the game's one shuffle does.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        ::Shuffle(list);
    }

    // Raises an ability trigger: unless the game is over, appends one step per ability of the leader's
    // passive list, then one step per hero (team order) that appends one per ability of its active list,
    // then one step per enemy of the level that, while the enemy exists, appends one per ability of its
    // enemy list. Each ability step runs the ability's triggered path, so each ability sees what the
    // ones before it in the same raise did.
    void TriggerAbilities(const PendingActionPtr& invoker, AbilityTrigger trigger, engine::Object* triggerer);

    // ---- the turn (see the order above)
    // Seconds of the turn timer: the base, the level's extra time and the granted bonus time, less what
    // the live enemies steal; at least MIN_TIME_PER_TURN.
    float timeForCurrentTurn() const;
    // Appends the ready turn to invoker.
    void ReadyTurn(const PendingActionPtr& invoker);
    // Starts the turn timer. When it fires while a link is drawn, the time is marked done and the link's
    // release stops the turn; otherwise it stops the turn at once.
    void StartTurn();
    // The bar at the start of a turn: stolen seconds drain it before the turn starts; bonus time that
    // makes the turn longer than the base and extra time leaves it full.
    void UpdateStartTimerPosition();
    // Bar local x = its full x + offsetX (0 full, -maxTimerBarOffset empty); shown while not empty.
    void SetTimerBarPosition(float offsetX);
    // Rewards an accepted link: bonus time, the enemies' reactions, the booking and symbols for each hero
    // of its colour (or repair for a heart link), the multi-attack banner, sounds and bursts.
    void OnAddLine(const std::shared_ptr<Line>& line);
    // The bonus panel's figure shows the line bonus now (a bonus ability changed it); nothing at no bonus.
    void UpdateBonusText();
    // Ends the player's half and queues the resolving half; ignored once the level is over or the turn
    // is already stopped.
    void StopTurn(bool skipHeroTurn);

    // A loose board symbol from colorSquarePrefab on the flying layer, at the board's square size.
    engine::Object* CreateLooseSymbol(ColorEnum color) const;

    // ---- level start and end (see the orders at the top)
    // The loss dialog's text.
    static constexpr const char* LOSE_TEXT =
        "<b>The badbots wrecked your force field!  Better luck next time.</b>";
    // The celebration: each hero drops this many seconds after the one before it; the team's bots fly
    // from below the board, each by its index in the team (from the sixth on, as the first).
    static constexpr float HERO_DROP_INTERVAL = 0.07f;
    struct CelebrationFlight {
        float baseDelay = 0, startX = 0, endX = 0, endY = 0;
    };
    static constexpr std::array<CelebrationFlight, 5> CELEBRATION_FLIGHTS = {{
        {0, 0, 0, 700},
        {0, -800, 800, 400},
        {0.75f, -400, 400, 600},
        {0.5f, 400, -400, 600},
        {0.25f, 800, -800, 400},
    }};
    static constexpr float CELEBRATION_START_Y = -700;
    // The trace of a good link held on screen; a rejected one is red.
    static constexpr engine::Color MISTAKE_GOOD_COLOR{1, 235.0f / 255, 4.0f / 255, 1};

    // Opens a level: the battle context is reset, the board, the wall and the level are set up, and
    // the team's loading, the first ready turn and the start metrics are queued on a new root.
    void StartGame(LevelData* levelData, int teamIndex, int eventLevelDifficulty);
    // The last wave is gone: experience, stars and the event record are saved, the level metrics sent,
    // and the celebration plays before the menus take over. Ignored once the level is over.
    void OnWin();
    // The wall fell: the loss metrics and the dialog "Back" / "Try Again" ("Home" on an event level).
    // Ignored once the level is over.
    void OnLose();
    // The player left the level: the quit metrics, the clean-up and the menus at once. Ignored once the
    // level is over, so a quit after a win or a loss sends nothing twice.
    void OnQuit();
    // ---- what the pause dialog reads (PausedBattle): the level manager's level, this level's figures
    const LevelData* PausedLevel() const override;
    int TurnsTaken() const override { return turnsTaken; }
    float TotalTeamBonus() const override { return totalTeamBonusForGame; }
    float LowestHealthPercent() const override { return lowestHealthPercent; }
    void QuitPausedLevel() override { OnQuit(); }
    // The board's own symbol visual (SceneTemplates), for the help guide's squares.
    SymbolVisual* AddSymbolVisual(engine::Object& root) override;
    // Stops everything of the battle that still runs and sets gameOver.
    void OnGameEnd();
    // "LevelEnd", "LevelTurns", "LevelTeamBonus" and "LevelWallHealth", each with the end's kind.
    void LogLevelEndMetrics(bool wasQuit, bool wasWin);
    // The pause button: the publishing icon grows and the pause dialog opens.
    void OnPause();
    // The heroes drop, the dimmer and the victory picture come, and the team's bots fly across.
    void AnimateVictoryCelebration(const PendingActionPtr& invoker, bool hasRewards);

    // ---- the wave banner, mistakes and overlay tips
    // The banner of the coming wave (or the boss sign before the last one), then the warp jump between
    // waves; the next step of the wave loading waits for the banner.
    void AnimateWaveText(const PendingActionPtr& invoker);
    // The warp jump's hit on the wall: a tenth of its health, never its last point unless exactly a tenth
    // is left.
    void DoWaveDamage(const PendingActionPtr& invoker);
    // Traces a link's path with the mistake particle: red and quick for a rejected link (which holds the
    // game clock when pauseOnError is set), yellow over linkClearDelay for a good one.
    void DrawMistakeLine(Line* line, TeachError error);
    // Ends either mistake display; fromError releases a clock the display held.
    void FinishShowingMistake(bool fromError);
    // An older display of a rejected link with a tutorial dialog; nothing in the game calls it.
    void ShowMistake(Line* line, TeachError error);
    // Shows or hides every tooltip of the battle: the wall's status icons, each live enemy's, the wall's.
    void ToggleAllOverlayTips(bool show);

    // ---- free movement
    // Switches free movement on for `time` seconds of play and dims the board; a second call while it is
    // on does nothing.
    void EnableFreeMovement(float time);
    // The first press on the board: the period's timer.
    void StartFreeMovementTurn();
    // The period is over: the ready state, the board opaque, the hint again and 2 s later.
    void StopFreeMovementTurn();
    void PlayIntroMovie();
    void StopIntroMovie();

#ifdef NANOLINK_DEV_HOOKS
    // ---- development hooks: not part of the game's flow, and built only outside release builds
    // Books every enemy the level's simulation meets as killed, then wins.
    void WinCheat();
    // Moves the player's clock ahead.
    void AddTimeCheat(int hours);
    void AddMinutesCheat(int minutes);
    void AddLootCheat(int amount, LootType type, const std::string& characterID, CharacterSpecies species,
                      ColorEnum color);
    void DrawPaths(bool active);
    // Writes "keyhash:" and the Base64 form of the 20-byte key hash of the setting KEY_HASH_SETTING (40
    // hex digits, read at run time). Nothing is written without the setting; a malformed one is logged.
    static constexpr const char* KEY_HASH_SETTING = "NANOLINK_KEY_HASH";
    void LogKeyHash();
    void CheatBonusDamage();
    void ResetForcedEnemyIDs();
    // The analytics property map of a test event; nothing is sent.
    std::map<std::string, std::string> TestAnalytics();
#endif

protected:
    void Start() override;
    // The timer bar follows the running timer, 0.3 s ahead.
    void Update() override;

private:
    void ReadyStep();
    // The start metrics, once the first turn is ready.
    void LogStartMetrics(int teamIndex, int priorStars);
    // The loss dialog's buttons: 0 goes back to the menus, 1 plays the level again.
    void OnLoseDialog(int buttonClicked);
    // MainMenu.OnQuitGame; a scene without the menus only logs it.
    static void ReturnToMenus(bool showEndOfLevel, bool wasAWin);
    // The team's bots flying across the screen in the celebration.
    void AnimateFlyingHeroes();
    // The board's group transparency at once.
    void SetBoardAlpha(float alpha);
    // Shows a hint unless the turn has a link, or a link is being drawn.
    void OnHintTime();
    void OnTurnTimer(const ScheduledActionPtr& fired);
    // Step 3 of the resolving half.
    void ChargeStep(const PendingActionPtr& step);
    // The symbols of one link flying side by side into node: to each hero of its colour, or to the wall.
    void FlySymbols(const PendingActionPtr& node, const std::shared_ptr<Line>& line);
    // Fades the board's group transparency, not waited for.
    void FadeBoard(float alpha);
};

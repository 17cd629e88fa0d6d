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
#pragma once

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
#include "game/sequencing/PendingAction.h"
#include "game/sequencing/ScheduledAction.h"
#include "game/sequencing/Singleton.h"
#include "game/tutorials/TeachError.h"

namespace engine {
class Image;
class Object;
class ParticleSystem;
class Text;
}  // namespace engine

class DrawParticle;
class Hero;
class Line;
class MatchHighlight;
class NumberHighlight;

// The per-level switches and statistics are the fields of GameEngineLevelState.
class GameEngine : public Singleton<GameEngine>, public GameEngineLevelState {
public:
    static constexpr const char* SINGLETON_NAME = "GameEngine";

    // Base length of the turn timer, in seconds.
    static inline float BASE_TIME_PER_TURN = 5;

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
    // Engine time at level start.
    float startTime = 0;
    // "New" or "Repeat": the sub-category of every level metric.
    std::string metricSubCat;

    // ---- wave banner positions
    engine::Vec2 waveCenterPos{565, -377};
    engine::Vec2 waveLeftPos{135, -60};

    // ---- object templates, authored; held here for the parts that instantiate them
    engine::Template colorSquarePrefab;
    engine::Template gridSquareAttachmentPrefab;
    engine::Template multiAttackImage;
    engine::Template victoryImagePrefab;
    engine::Template flyingHeroPrefab;
    engine::Template abilityTipPrefab;
    engine::Template pauseDialogPrefab;
    engine::Template overlayTipPrefab;
    engine::Template referenceGuidePrefab;
    engine::Template metaReferenceGuidePrefab;
    engine::Template linkTestDisplayPrefab;
    engine::Template linkTestDisplaySmallPrefab;
    engine::Template practiceLinksDialogPrefab;
    engine::Template lootPrefab;
    engine::Template sparePartsPrefab;
    engine::Template currencyDropDownPrefab;
    engine::Template alertBadgePrefab;
    engine::Template iconPrefab;
    engine::Template enemyHitPrefab;
    // Particle effects, pooled by the effects manager.
    engine::Template particleTrailPrefab;
    engine::Template particleFireworksPrefab;
    engine::Template abilityFireworksPrefab;
    engine::Template lootFireworksPrefab;
    engine::Template particleBurstPrefab;
    engine::Template particleGlowPrefab;
    engine::Template wallExplosionPrefab;
    engine::Template wallExplosionDropPrefab;
    engine::Template wallHealPrefab;
    engine::Template hitExplosionPrefab;
    engine::Template hitExplosionPrefab1;
    engine::Template hitExplosionPrefab2;
    engine::Template crateExplosionPrefab;
    engine::Template crateExplosionPrefab2;
    engine::Template crateExplosionPrefab3;
    engine::Template landingDustPrefab;
    engine::Template landingDustSmallPrefab;
    engine::Template enemyAbilityParticlePrefab;
    engine::Template enemyAbilitySmallParticlePrefab;
    engine::Template fourOfAKindParticlePrefab;
    engine::Template smallSmokeParticlePrefab;
    engine::Template tinySmokeParticlePrefab;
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
    engine::Handle<engine::Object> tutorialPathDrawer;
    engine::Handle<engine::Image> gridBG;
    engine::Handle<engine::Object> helpButton;

    // Puts every field of GameEngineLevelState back to its start value and clears gameOver; the level start
    // runs it before the level's tutorial sets its own switches.
    void ResetPerLevelState();

    // Destroys every child of `parent`. Each child is detached first: destruction takes effect only at the
    // end of the frame, so the loop would never end otherwise.
    static void DestroyChildren(engine::Object* parent);

    // Shuffles in place: each position from the first swaps with one drawn uniformly from itself to the
    // last.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) std::swap(list[i], list[engine::Random::Range(i, count)]);
    }

    // Raises an ability trigger: unless the game is over, appends one step per ability of the leader's
    // passive list, then one step per hero (team order) that appends one per ability of its active list,
    // then one step per enemy of the level that, while the enemy exists, appends one per ability of its
    // enemy list. Each ability step runs the ability's triggered path, so each ability sees what the
    // ones before it in the same raise did.
    void TriggerAbilities(const PendingActionPtr& invoker, AbilityTrigger trigger, engine::Object* triggerer);

    // Draws the path of a rejected link while the level delays its link clear. The mistake display is not
    // built yet: for now this only records that a mistake line is showing.
    void DrawMistakeLine(Line* line, TeachError error);

    // ---- the turn (see the order above)
    // Seconds of the turn timer: the base, the level's extra time and the granted bonus time, less what
    // the live enemies steal. Not limited below: a turn with no time left ends at the next fixed step.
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

    // ---- stand-ins for the mistake display, which is not built yet: it writes a "[seam]" debug line.
    // Ends either mistake display; for now only clears the two flags.
    void FinishShowingMistake(bool fromError);
    // Starts the free-movement period: freeMovementTime seconds on the game clock, then
    // StopFreeMovementTurn.
    void StartFreeMovementTurn();
    // Ends the period: for now the timer, the switch back to the ready state and free movement off.
    void StopFreeMovementTurn();

protected:
    void Start() override;
    // The timer bar follows the running timer, 0.3 s ahead.
    void Update() override;

private:
    void ReadyStep();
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

// The battle engine and battle context: one scene-wide object that runs one level at a time and holds
// what the rest of the game reads and sets about the running level: the switches tutorials set, the
// level's statistics, the turn-timer state, and the object templates and scene objects many parts use.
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

    // ---- the turn as the pointer states meet it. The turn engine is not built yet: each of these stands
    // in for its operation, writes a "[seam]" debug line and does only the part named here.
    // Ends either mistake display; for now only clears the two flags.
    void FinishShowingMistake(bool fromError);
    // Starts the turn timer: for now BASE_TIME_PER_TURN seconds on the game clock; when it fires while a
    // link is drawn it marks the time done, otherwise it stops the turn.
    void StartTurn();
    // Rewards an accepted link; for now nothing beyond the trace.
    void OnAddLine(const std::shared_ptr<Line>& line);
    // Ends the player's half of the turn: for now only the timer, the flags, the switch to the bonus
    // display state and the hiding of the tutorial markers; the end-of-turn pipeline is not queued.
    void StopTurn(bool skipHeroTurn);
    // Starts the free-movement period: freeMovementTime seconds on the game clock, then
    // StopFreeMovementTurn.
    void StartFreeMovementTurn();
    // Ends the period: for now the timer, the switch back to the ready state and free movement off.
    void StopFreeMovementTurn();

protected:
    void Start() override;
};

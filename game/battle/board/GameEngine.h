// The battle engine and battle context: one scene-wide object that runs one level at a time and holds
// what the rest of the game reads and sets about the running level: the switches tutorials set, the
// level's statistics, the turn-timer state, and the object templates and scene objects many parts use.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/sequencing/ScheduledAction.h"
#include "game/sequencing/Singleton.h"
#include "game/tutorials/TeachError.h"

namespace engine {
class Image;
class Object;
class ParticleSystem;
class Text;
}  // namespace engine

class Line;

class GameEngine : public Singleton<GameEngine> {
public:
    static constexpr const char* SINGLETON_NAME = "GameEngine";

    // Base length of the turn timer, in seconds.
    static inline float BASE_TIME_PER_TURN = 5;

    GameEngine();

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

    // ---- per-level switches, set by tutorials; ResetPerLevelState puts back the values shown
    // A valid link needs at least this many matches; every accepted link puts it back to 2.
    int minMatches = 2;
    // Refills leave out the heart symbol.
    bool hideRepairs = false;
    // No hint is scheduled.
    bool supressHints = false;
    // Heroes' abilities are neither charged nor offered.
    bool noAbilities = false;
    bool noEnemyAbilities = false;
    // A won level shows no rewards screen.
    bool noRewards = false;
    // A replayed level gives no experience and no rewards.
    bool noMultipleXP = false;
    // Rejected links are handed to the tutorial engine.
    bool teachOnMistake = false;
    // No completion of three-square links.
    bool noUnderdrawAssist = false;
    // No filling-in of diagonal moves; squares react only to a circle around their centre.
    bool noDiagonalAssist = false;
    // The board's squares are created hidden.
    bool hideGridAtStart = false;
    // Factor on crate drop chances.
    float dropRateMultiplier = 1;
    // Factor on loot amounts.
    float lootMultiplier = 1;
    bool noWaveText = false;
    bool noMultiAttack = false;
    // No bonus panel, no bonus pauses, no team-bonus total.
    bool noBonus = false;
    // The wall is not built and takes no wave damage.
    bool noWall = false;
    // Enemies are invisible and take no turns.
    bool noEnemies = false;
    // Enemy health adapts to the turns taken per wave.
    bool dynamicEnemyHealth = false;
    // The match markers and square-count markers are shown while drawing.
    bool doMatchHighlighting = false;
    bool doNumberHighlighting = false;
    // Heroes are hidden and links send no symbols.
    bool noHeroes = false;
    // A link's end symbols are drawn larger.
    bool growEndPoints = false;
    // Link error texts stay 2 seconds.
    bool keepErrorTextForLonger = false;
    // Links may grow past four squares.
    bool allowOverdraw = false;
    // A good link stays on screen for linkClearDelay seconds before it clears.
    bool delayLinkClear = false;
    float linkClearDelay = 0;
    // Drawing a rejected link's path pauses the game clock.
    bool pauseOnError = false;
    // A light-blue or a purple link ends the turn.
    bool stopTurnAfterBlueLink = false;
    bool stopTurnAfterPurpleLink = false;

    // ---- per-level statistics
    int turnsTaken = 0;
    // Sum of (line bonus - 1) over the turns, after and before the bonus abilities.
    float totalTeamBonusForGame = 0;
    float totalUnmodifiedTeamBonusForGame = 0;
    // Lowest health fraction of the wall after an enemy turn.
    float lowestHealthPercent = 1;
    int abilitiesUsed = 0;
    // A heart link reached the wall.
    bool didLinkRepair = false;
    // Symbols the refill's handicap changed.
    int handicapChanges = 0;
    // The team's summed strength score minus the strongest wave's score; set once per level start.
    int pScoreAdvantage = 0;
    // Engine time at level start.
    float startTime = 0;
    // "New" or "Repeat": the sub-category of every level metric.
    std::string metricSubCat;

    // ---- mistake display state
    bool showingMistake = false;
    bool showingMistakeLine = false;
    bool timerWasPausedBeforeShowingMistake = false;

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
    engine::Handle<engine::Object> tutorialPathDrawer;
    engine::Handle<engine::Image> gridBG;
    engine::Handle<engine::Object> helpButton;

    // Puts every per-level switch, statistic and mistake-display flag back to its start value and clears
    // gameOver; the level start runs it before the level's tutorial sets its own switches.
    void ResetPerLevelState();

    // Destroys every child of `parent`. Each child is detached first: destruction takes effect only at the
    // end of the frame, so the loop would never end otherwise.
    static void DestroyChildren(engine::Object* parent);

    // Draws the path of a rejected link while the level delays its link clear. The mistake display is not
    // built yet: for now this only records that a mistake line is showing.
    void DrawMistakeLine(Line* line, TeachError error);

protected:
    void Start() override;
};

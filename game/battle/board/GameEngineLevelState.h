// What the battle engine puts back at every level start: the switches tutorials set, the level's
// statistics and the mistake display's flags. The values written here are the start values.
#pragma once

struct GameEngineLevelState {
    // ---- switches, set by tutorials before and during their levels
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

    // ---- statistics, read by star goals, the pause dialog and the level metrics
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

    // ---- mistake display state
    bool showingMistake = false;
    bool showingMistakeLine = false;
    bool timerWasPausedBeforeShowingMistake = false;
};

#include "game/battle/board/GameEngine.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

GameEngine::GameEngine() = default;

void GameEngine::Start() {
    if (engine::Image* bar = timerBarFill.Get()) {
        timerFillStartX = bar->transform().localPosition().x;
        maxTimerBarOffset = bar->transform().rect().width;
    }
}

void GameEngine::ResetPerLevelState() {
    gameOver = false;

    minMatches = 2;
    hideRepairs = false;
    supressHints = false;
    noAbilities = false;
    noEnemyAbilities = false;
    noRewards = false;
    noMultipleXP = false;
    teachOnMistake = false;
    noUnderdrawAssist = false;
    noDiagonalAssist = false;
    hideGridAtStart = false;
    dropRateMultiplier = 1;
    lootMultiplier = 1;
    noWaveText = false;
    noMultiAttack = false;
    noBonus = false;
    noWall = false;
    noEnemies = false;
    dynamicEnemyHealth = false;
    doMatchHighlighting = false;
    doNumberHighlighting = false;
    noHeroes = false;
    growEndPoints = false;
    keepErrorTextForLonger = false;
    allowOverdraw = false;
    delayLinkClear = false;
    linkClearDelay = 0;
    pauseOnError = false;
    stopTurnAfterBlueLink = false;
    stopTurnAfterPurpleLink = false;

    turnsTaken = 0;
    totalTeamBonusForGame = 0;
    totalUnmodifiedTeamBonusForGame = 0;
    lowestHealthPercent = 1;
    abilitiesUsed = 0;
    didLinkRepair = false;
    handicapChanges = 0;

    showingMistake = false;
    showingMistakeLine = false;
    timerWasPausedBeforeShowingMistake = false;
}

void GameEngine::DestroyChildren(engine::Object* parent) {
    if (!parent) return;
    while (parent->childCount() > 0) {
        engine::Object* child = parent->GetChild(0);
        child->Detach();
        engine::Object::Destroy(child);
    }
}

void GameEngine::DrawMistakeLine(Line*, TeachError) {
    showingMistakeLine = true;
}

/*
 * Hands level starts and ends to optional hooks, tracing each call, and measures the battle view.
 * Ending a level cleans up first and then calls its hook, while starting one calls either the hook
 * or the battle engine.
 */
#include "game/battle/board/BattleSeams.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/MouseManager.h"
#include "game/battle/board/OptionalManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/PresentationSeams.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

void BattleSeams::OnQuitGame(bool showEndOfLevel, bool wasAWin) {
    Trace(std::string("MainMenu.OnQuitGame ") + (showEndOfLevel ? "true" : "false") + " " +
          (wasAWin ? "true" : "false"));
    // Input and flying icons are dealt with before the hook, so its handler finds both already
    // settled.
    if (MouseManager* mouse = OptionalManager<MouseManager>()) mouse->ChangeState(&mouse->menuState);
    FlyingIconManager::DestroyAll();
    if (onQuitGame) onQuitGame(showEndOfLevel, wasAWin);
}

void BattleSeams::StartGame(LevelData* levelData, int teamIndex, int eventLevelDifficulty) {
    Trace("MainMenu.StartGame");
    // The hook replaces the direct start; a handler that wants the battle to begin must start it
    // itself.
    if (onStartGame) {
        onStartGame(levelData, teamIndex, eventLevelDifficulty);
        return;
    }
    if (GameEngine* battle = OptionalManager<GameEngine>())
        battle->StartGame(levelData, teamIndex, eventLevelDifficulty);
}

std::optional<float> BattleSeams::HalfGameViewWidth() {
    engine::Object* view = PresentationSeams::gameView.Get();
    if (!view) return std::nullopt;
    return view->transform.rect().width / 2;
}

/*
 * Keeps the level to be played while the team list is up, then closes the overlay and asks the
 * main menu to start that level with the chosen team.
 */
#include "game/menus/PreLevelView.h"

#include "engine/core/Log.h"
#include "game/battle/combat/LevelData.h"
#include "game/menus/MainMenu.h"
#include "game/sequencing/OptionalManager.h"

void PreLevelView::Load(LevelData* level) {
    levelData = level;
    if (SelectTeamView* teams = GetComponent<SelectTeamView>()) teams->Load();
}

void PreLevelView::HandlePlayClick(int teamIndex) {
    // Taken before the overlay closes, so the start does not depend on what closing does to this
    // view.
    LevelData* level = levelData;
    MainMenu* menu = OptionalManager<MainMenu>();
    if (menu) menu->HidePreLevelView();
    if (!level) {
        engine::Log::Warning("A team was chosen with no level to play; nothing starts");
        return;
    }
    if (menu) menu->StartGame(level, teamIndex, level->nextEventLevelDifficulty());
}

void PreLevelView::HandleClose() {
    if (MainMenu* menu = OptionalManager<MainMenu>()) menu->HidePreLevelView();
}

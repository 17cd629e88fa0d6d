#include "game/menus/PreLevelView.h"

#include "engine/core/Log.h"
#include "game/battle/combat/LevelData.h"
#include "game/menus/BodyPickerSeams.h"

void PreLevelView::Load(LevelData* level) {
    levelData = level;
    BodyPickerSeams::LoadSelectTeamView(this);
}

void PreLevelView::HandlePlayClick(int teamIndex) {
    LevelData* level = levelData;
    BodyPickerSeams::HidePreLevelView(this);
    if (!level) {
        engine::Log::Warning("A team was chosen with no level to play; nothing starts");
        return;
    }
    BodyPickerSeams::StartGame(level, teamIndex, level->nextEventLevelDifficulty());
}

void PreLevelView::HandleClose() {
    BodyPickerSeams::HidePreLevelView(this);
}

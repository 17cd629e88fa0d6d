#include "game/menus/MapSeams.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/LevelDifficultyUI.h"
#include "game/menus/MapView.h"

namespace {
void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}
}  // namespace

void MapSeams::ShowPreLevelView(LevelData* levelData) {
    Trace("MainMenu.ShowPreLevelView");
    if (onShowPreLevelView) onShowPreLevelView(levelData);
}

void MapSeams::StartGame(LevelData* levelData, int teamIndex, int eventLevelDifficulty) {
    Trace("MainMenu.StartGame");
    if (onStartGame) onStartGame(levelData, teamIndex, eventLevelDifficulty);
}

void MapSeams::PickBodyView() {
    Trace("MainMenu.PickBodyView");
    pickBodyViewShowing = true;
}

void MapSeams::SetJustFinishedBody(BodyData* bodyData) {
    Trace("PickBodyView.justFinishedBody");
    justFinishedBody = bodyData;
}

bool MapSeams::MapIsCurrentView(const MapView& map) {
    return map.gameObject()->activeInHierarchy() && !pickBodyViewShowing;
}

void MapSeams::SetNavBarInteractable(bool on) {
    Trace(std::string("NavBar.SetInteractable ") + (on ? "true" : "false"));
    navBarInteractable = on;
}

void MapSeams::RefreshStarEntry(engine::Object* row, bool filled, const std::string& description) {
    Trace("StarEntry.RefreshUI");
    LevelDifficultyUI* parts = row ? row->GetComponent<LevelDifficultyUI>() : nullptr;
    if (!parts) return;
    if (parts->starImage)
        SpriteReferencesManager::SetSprite(filled ? "filledStarPreview" : "emptyStarPreview",
                                           *parts->starImage);
    if (parts->descriptionText) parts->descriptionText->SetText(description);
}

void MapSeams::Reset() {
    onShowPreLevelView = nullptr;
    onStartGame = nullptr;
    pickBodyViewShowing = false;
    justFinishedBody = nullptr;
    navBarInteractable = true;
    cheatMode = false;
}

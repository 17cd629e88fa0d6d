/*
 * Logs each call under the "[seam]" tag and gives the callers just enough to carry on. MapView,
 * MapBody and StartGame only log, with MapBody answering null; HidePreLevelView also deactivates
 * the overlay. LoadSelectTeamView does the most: it builds a button per saved team, and a tap goes
 * back into the view's HandlePlayClick with that team's index.
 */
#include "game/menus/BodyPickerSeams.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/LevelData.h"
#include "game/content/BodyData.h"
#include "game/menus/PreLevelView.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/TemplateParts.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

void BodyPickerSeams::MapView(BodyData* bodyData, bool leaveIfDone, bool forceReload) {
    // A null body is logged as "none", for example "MainMenu.MapView none true false".
    Trace("MainMenu.MapView " + (bodyData ? bodyData->displayName : std::string("none")) + " " +
          (leaveIfDone ? "true" : "false") + " " + (forceReload ? "true" : "false"));
}

BodyData* BodyPickerSeams::MapBody() {
    Trace("MainMenu.mapView.bodyData");
    return nullptr;
}

void BodyPickerSeams::HidePreLevelView(PreLevelView* view) {
    Trace("MainMenu.HidePreLevelView");
    if (view) view->gameObject()->SetActive(false);
}

void BodyPickerSeams::StartGame(LevelData* levelData, int teamIndex, int difficulty) {
    Trace("MainMenu.StartGame " + (levelData ? levelData->name : std::string("none")) + " " +
          std::to_string(teamIndex) + " " + std::to_string(difficulty));
}

void BodyPickerSeams::LoadSelectTeamView(PreLevelView* view) {
    Trace("SelectTeamView.Load");
    engine::Object* teams = view ? view->gameObject()->FindChild("Panel/Teams") : nullptr;
    if (!teams) return;
    GameEngine::DestroyChildren(teams);
    UserDataManager* users = UserDataManager::instance();
    const UserData* record = users ? users->userData.get() : nullptr;
    // Without a user record the panel is simply left empty.
    const int count = record ? static_cast<int>(record->teams.size()) : 0;
    // The listeners run long after this call returns, so they keep a handle, which can be tested
    // at the tap, and not the raw pointer.
    engine::Handle<PreLevelView> owner = view;
    for (int i = 0; i < count; ++i) {
        // An empty slot counts as a team of 0 bots: it still gets a button, but a tap on it only
        // logs.
        const int bots = record->teams[i] ? static_cast<int>(record->teams[i]->characterIDs.size()) : 0;
        using Parts = TemplateParts;
        // Boxes 200 high are set 230 apart, which leaves a gap of 30: team 0 sits at -40, team 1
        // at -270, team 2 at -500.
        engine::Object* box = Parts::Place(teams, ("Team" + std::to_string(i)).c_str(), {0.5f, 1}, {0.5f, 1},
                                           {0, -40 - 230.0f * static_cast<float>(i)}, {800, 200});
        Parts::Picture(box, "panel");
        Parts::Words(Parts::Fill(box, "Label"), 56, engine::Alignment::MiddleCenter, engine::Color::White())
            ->SetText("Team " + std::to_string(i + 1) + ": " + std::to_string(bots) + " bots");
        // The bot count is the one from this load, so a team changed later needs another load. The
        // index passed on counts from 0, while the label counts from 1.
        box->AddComponent<engine::Button>()->onClick.AddListener([owner, i, bots] {
            Trace("SelectTeamView.HandleClick " + std::to_string(i));
            if (bots > 0 && owner) owner->HandlePlayClick(i);
        });
    }
}

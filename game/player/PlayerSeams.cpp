#include "game/player/PlayerSeams.h"

#include "engine/core/Log.h"
#include "engine/services/PublishingService.h"
#include "game/battle/board/OptionalManager.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/MovieManager.h"

namespace {

void Trace(const char* operation) {
    engine::Log::Debug(std::string("[seam] ") + operation);
}

}  // namespace

void PlayerSeams::CheckAndStartOrStopMusic() {
    Trace("AudioManager.CheckAndStartOrStopMusic");
    if (AudioManager* audio = AudioManager::instance.Get()) audio->CheckAndStartOrStopMusic();
}

void PlayerSeams::RefreshTargetFrameRate() {
    Trace("MainMenu.RefreshTargetFrameRate");
}

void PlayerSeams::RefreshTopBar() {
    Trace("TopBar.RefreshUI");
}

std::vector<std::string> PlayerSeams::MenuTutorialIDs() {
    return {"CollectAnimalsTutorial", "PlayTutorialLevelsTutorial", "EditTeamTutorial", "UpgradeTutorial"};
}

void PlayerSeams::MapView(bool /*leaveIfDone*/, bool /*forceReload*/) {
    Trace("MainMenu.MapView");
}

void PlayerSeams::LoadFirstView() {
    Trace("MainMenu.LoadFirstView");
    // A new player sees the intro first; everyone else the map.
    UserDataManager* users = OptionalManager<UserDataManager>();
    MovieManager* movies = OptionalManager<MovieManager>();
    if (users && users->userData->levelsCompleted.empty() && movies) {
        engine::PublishingService::Current().SetIconSize(engine::PublishingService::IconSize::Small);
        movies->PlayIntroMovie();
        return;
    }
    MapView(true, false);
}

void PlayerSeams::ForgetMapBody() {
    Trace("MainMenu.mapView.bodyData");
}

#include "game/presentation/PresentationSeams.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/OnOffButton.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

void PresentationSeams::RefreshHomeSettingsView() {
    Trace("MainMenu.homeView.settingsView.RefreshUI");
}

void PresentationSeams::LoadSettingsView(engine::Object* object) {
    Trace("SettingsView.Load");
    if (!object) return;
    UserDataManager* users = UserDataManager::instance();
    const UserData* record = users ? users->userData.get() : nullptr;
    for (OnOffButton* button : object->GetComponentsInChildren<OnOffButton>(true)) {
        const std::string title = button->gameObject()->name;
        bool value = false;
        if (record) {
            if (title == "SOUND") value = record->sfxEnabled;
            if (title == "MUSIC") value = record->musicEnabled;
            if (title == "BATTERY SAVER") value = record->batterySaverEnabled;
        }
        button->Load([title] { Trace("SettingsView change " + title); }, title, value);
    }
}

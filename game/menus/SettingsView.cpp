/*
 * Keeps the settings switches in step with the save record. Load connects each switch to a
 * handler; a flip then runs that handler, which copies the switch's value into the record, saves,
 * and redraws every switch from the record. AddTo only builds the switches, so they do nothing
 * until Load has run. Without a record, loading, redrawing and the handlers all return early.
 */
#include "game/menus/SettingsView.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/player/MetricsManager.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/OnOffButton.h"
#include "game/presentation/TemplateParts.h"

namespace {

// The manager keeps ownership. Each method asks again rather than storing the pointer, since a
// reset starts over with a fresh record.
UserData* Record() {
    UserDataManager* users = UserDataManager::instance();
    return users ? users->userData.get() : nullptr;
}

}  // namespace

// A null button is skipped, which is what lets a layout leave switches out. The callback holds a
// handle, so a flip after the view is gone does nothing.
void SettingsView::Bind(OnOffButton* button, void (SettingsView::*handler)(), const char* title, bool value) {
    if (!button) return;
    engine::Handle<SettingsView> self(this);
    button->Load(
        [self, handler] {
            if (SettingsView* view = self.Get()) (view->*handler)();
        },
        title, value);
}

// Sets only three switches; the backup switch and the id and name texts stay unset here, and Load
// and RefreshUI pass over them.
void SettingsView::AddTo(engine::Object& area) {
    auto* view = area.AddComponent<SettingsView>();
    view->soundButton = TemplateParts::SettingSwitch(&area, "SOUND", 130);
    view->musicButton = TemplateParts::SettingSwitch(&area, "MUSIC", 0);
    view->batterySaverButton = TemplateParts::SettingSwitch(&area, "BATTERY SAVER", -130);
}

void SettingsView::Load() {
    UserData* record = Record();
    if (!record) return;
    Bind(soundButton.Get(), &SettingsView::HandleSoundChange, "SOUND", record->sfxEnabled);
    Bind(musicButton.Get(), &SettingsView::HandleMusicChange, "MUSIC", record->musicEnabled);
    Bind(batterySaverButton.Get(), &SettingsView::HandleBatterySaverChange, "BATTERY SAVER",
         record->batterySaverEnabled);
    if (OnOffButton* backup = backupButton.Get()) {
        backup->gameObject()->transform.SetAnchoredPosition({OFF_SCREEN, OFF_SCREEN});
        Bind(backup, &SettingsView::HandleBackupChange, "ONLINE BACKUP", record->playOnline);
    }
    // Binding covers the switches only; this call fills in the id and name.
    RefreshUI();
}

void SettingsView::RefreshUI() {
    UserData* record = Record();
    if (!record) return;
    if (engine::Text* id = userIDText.Get()) {
        id->SetText(record->userID);
        if (engine::Text* name = usernameText.Get()) name->SetText(record->playerName);
    }
    if (OnOffButton* sound = soundButton.Get()) sound->RefreshUI(record->sfxEnabled);
    if (OnOffButton* music = musicButton.Get()) music->RefreshUI(record->musicEnabled);
    if (OnOffButton* saver = batterySaverButton.Get()) saver->RefreshUI(record->batterySaverEnabled);
    if (OnOffButton* backup = backupButton.Get()) backup->RefreshUI(record->playOnline);
}

void SettingsView::HandleSoundChange() {
    UserData* record = Record();
    OnOffButton* sound = soundButton.Get();
    if (!record || !sound) return;
    // SetAudio takes music first and sound second, and stores both, so the setting that did not
    // change is passed back from the record. With music on and sound just switched off, the call
    // is SetAudio(true, false). The switch must have updated currentValue before its callback
    // runs.
    record->SetAudio(record->musicEnabled, sound->currentValue);
    SaveAndRefresh();
}

void SettingsView::HandleMusicChange() {
    UserData* record = Record();
    OnOffButton* music = musicButton.Get();
    if (!record || !music) return;
    record->SetAudio(music->currentValue, record->sfxEnabled);
    SaveAndRefresh();
}

void SettingsView::HandleBatterySaverChange() {
    UserData* record = Record();
    OnOffButton* saver = batterySaverButton.Get();
    if (!record || !saver) return;
    record->SetBatterySaver(saver->currentValue);
    SaveAndRefresh();
}

void SettingsView::SaveAndRefresh() {
    if (UserDataManager* users = UserDataManager::instance()) users->SaveUser(true, false);
    // Redraws from the record, not from the switches, so the screen shows what was actually
    // stored.
    RefreshUI();
}

void SettingsView::HandleResetButton() {
    DialogManager* dialogs = DialogManager::instance();
    if (!dialogs) return;
    dialogs->ShowSmall(
        RESET_QUESTION, {"Cancel", "Reset"}, "", true, true,
        [](Dialog* answered) {
            if (answered->buttonClicked != RESET_CONFIRM) return;
            // The metric is logged before ResetUser, while the old record is still in place.
            if (MetricsManager* metrics = MetricsManager::instance())
                metrics->LogUserMetric(MetricsManager::USER_EVENT_Reset, 1, "", "", false);
            if (UserDataManager* users = UserDataManager::instance()) users->ResetUser();
        },
        true);
}

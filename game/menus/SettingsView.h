// The settings: sound, music and battery-saver switches saved the moment they flip, the player's user id
// and name, and the reset of all data after a confirmation. One sits on the home screen, one on the
// pause dialog; neither keeps state of its own, every refresh reads the save record.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/presentation/SettingsPanel.h"

namespace engine {
class Text;
}
class OnOffButton;

class SettingsView : public engine::Component,
                     // The pause dialog loads it when it opens.
                     public SettingsPanel {
public:
    static constexpr const char* RESET_QUESTION =
        "<b>This will reset all your data!\nAre you sure you want to start over?</b>";
    // The reset dialog's buttons, by index.
    static constexpr int RESET_CANCEL = 0;
    static constexpr int RESET_CONFIRM = 1;
    // Where the online-backup switch waits: off screen, since nothing backs up yet.
    static constexpr float OFF_SCREEN = -99999;

    // A status line that nothing writes.
    engine::Handle<engine::Text> fbStatus;
    // Without it neither the id nor the name shows.
    engine::Handle<engine::Text> userIDText;
    engine::Handle<engine::Text> usernameText;
    engine::Handle<OnOffButton> soundButton;
    engine::Handle<OnOffButton> musicButton;
    // Optional, both.
    engine::Handle<OnOffButton> backupButton;
    engine::Handle<OnOffButton> batterySaverButton;

    // The pause dialog's settings: the sound, music and battery-saver switches in `area`, with the view
    // that runs them.
    static void AddTo(engine::Object& area);

    // Connects the switches to their settings and shows the record's values.
    void Load() override;
    // Shows the record's values, id and name.
    void RefreshUI();

    // Each stores the flipped switch in the record, saves at once and redraws.
    void HandleSoundChange();
    void HandleMusicChange();
    void HandleBatterySaverChange();
    // Changes nothing: the switch is out of reach.
    void HandleBackupChange() {}
    // Asks first; "Reset" starts the game over with a fresh record, "Cancel" and the close button leave
    // everything as it was.
    void HandleResetButton();

private:
    // Connects one switch to a handler of this view.
    void Bind(OnOffButton* button, void (SettingsView::*handler)(), const char* title, bool value);
    void SaveAndRefresh();
};

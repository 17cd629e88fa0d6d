// The sound, music and battery-saver switches that a dialog carries (the pause dialog's), loaded when the
// dialog opens: the menus' SettingsView implements it.
#pragma once

class SettingsPanel {
public:
    virtual ~SettingsPanel() = default;

    // The switches show the save record's settings.
    virtual void Load() = 0;
};

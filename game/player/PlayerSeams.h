// The calls the save record, its file and the star goals make into parts of the game that are not
// built yet (menus, top bar, audio manager). Each stands for the
// operation its comment names and, until that exists, writes one debug line "[seam] <operation>" and
// does nothing else; when the operation is built, its seam calls it.
#pragma once

#include <string>
#include <vector>

class PlayerSeams {
public:
    // AudioManager.instance.CheckAndStartOrStopMusic: the music follows the save record's switch.
    static void CheckAndStartOrStopMusic();
    // MainMenu.RefreshTargetFrameRate: 30 frames per second with the battery saver, else 60.
    static void RefreshTargetFrameRate();
    // TopBar.RefreshUI: the player level and experience circle.
    static void RefreshTopBar();
    // The ids of the tutorial engine's collect, play-levels, edit-team and upgrade tutorials, in that
    // order: the scripts' class names.
    static std::vector<std::string> MenuTutorialIDs();
    // MainMenu.MapView(none, leaveIfDone, forceReload).
    static void MapView(bool leaveIfDone, bool forceReload);
    // MainMenu.LoadFirstView: the intro for a player without a completed level, else the map.
    static void LoadFirstView();
    // Sets the main menu's map view's bodyData to none, when there is a map view.
    static void ForgetMapBody();
};

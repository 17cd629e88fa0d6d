// The game's two scenes, built in code, each with its pointer input's object. "Startup": the
// player-data managers and the frame-rate monitor (kept alive into the main scene, the content loaded
// into the managers) and the start-up screen, which loads "Main". "Main": the main menu first (its
// start-up runs before the other objects start), the battle with its view, the menu surface with the
// views' holder and both bars, and the intro's manager. Opened directly, "Main" gets
// its managers from the main menu's preloaded-objects template.
#pragma once

#include <string>

#include "engine/core/Template.h"

class BattleScene;
class LevelData;
class MainMenu;

class MainScene {
public:
    static constexpr const char* STARTUP_SCENE = "Startup";
    static constexpr const char* MAIN_SCENE = "Main";

    // What the game opens on.
    struct Opening {
        // The folder of the authored content.
        std::string contentFolder;
        // A maintainer's level to start at once (a name, or the 1-based number in the campaign); empty
        // for the menus' own first view.
        std::string level;
        int teamIndex = 0;
        int eventLevelDifficulty = 0;
        // A maintainer's run: the battles play themselves (an AutoPlayer).
        bool autoplay = false;
    };

    // Registers both scenes with the current engine; the game starts with a load of STARTUP_SCENE.
    static void Register(const Opening& opening);
    static void BuildStartup(const Opening& opening);
    static MainMenu* BuildMain(const Opening& opening);
    // The player-data managers, kept alive across scene loads, with the content of the folder loaded and
    // its pictures drawn.
    static engine::Template PreloadedObjects(const std::string& contentFolder);
    // The refusal of the content's load, naming the file, the record and the rule; empty when it loaded.
    static std::string ContentError();

    // A level by its name or by its 1-based number in the campaign; event levels by name. None when no
    // level answers to it.
    static LevelData* FindLevel(const std::string& id);
    // The save record's next campaign level (the last one once all are done); none without content.
    static LevelData* NextCampaignLevel();
};

// The battle as the game shows it, built in code at the 1152 by 2048 design size: the scene-wide managers
// (save record, content, metrics, clocks, action runner, pointer dispatcher, dialogs, effects, sounds)
// and the battle's objects with their templates, from the top of the screen down:
//   the pause button and the turn-timer bar;
//   the wave banner and the boss sign;
//   the enemies' holder (enemies with portraits, colour badges, health bars, countdowns, status icons);
//   the wall's status icons, the ice wall with its cubes and the wall's health;
//   the heroes' row (portraits, colour badges, power labels, ability bars);
//   the board with its squares, badges, hint trail and link trail;
// and over them the flying layer, the bonus panel, the fade, the dialogs and the screen warp. Every
// surface carries the screen scaler, so the design fits any window.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

class AudioManager;
class DialogManager;
class GameDataManager;
class GameEngine;
class Grid;
class Health;
class HeroManager;
class IceWall;
class LevelManager;
class MouseManager;
class UserDataManager;

class BattleScene : public engine::Component {
public:
    // The sorting layers of the battle, from the bottom.
    static constexpr const char* BACKGROUND_LAYER = "Background";
    static constexpr const char* BOARD_LAYER = "Board";
    static constexpr const char* FLYING_ICONS_LAYER = "FlyingIcons";

    // Where the board's centre sits, and its size: six squares of 170 units each way.
    static constexpr engine::Vec2 BOARD_CENTRE{0, -470};
    static constexpr float SQUARE_SIZE = 170;

    engine::Handle<UserDataManager> users;
    engine::Handle<GameDataManager> content;
    engine::Handle<GameEngine> battle;
    engine::Handle<LevelManager> levels;
    engine::Handle<HeroManager> team;
    engine::Handle<Health> wall;
    engine::Handle<IceWall> ice;
    engine::Handle<Grid> grid;
    engine::Handle<MouseManager> mouse;
    engine::Handle<DialogManager> dialogs;
    engine::Handle<AudioManager> audio;
    engine::Handle<engine::Button> pauseButton;

    // What the game opens on.
    struct Opening {
        // The folder of the authored content.
        std::string contentFolder;
        // A level by name or 1-based campaign number; empty for the save record's next campaign level.
        std::string level;
        int teamIndex = 0;
        int eventLevelDifficulty = 0;
        bool music = true;
    };

    // Draws the battle's pictures and makes its sounds on helper threads; needs no engine, so it can run
    // while the window opens. The scene makes what is missing itself when it asks for it.
    static void PrepareArt();
    // Builds the whole scene in the current engine and returns it.
    static BattleScene* Build();
    // Then, once the scene stands: loads the content and the save record from the data folder, starts
    // the music and the level. False, with an error line, when the content is broken or names no such
    // level.
    bool Open(const Opening& opening);
};

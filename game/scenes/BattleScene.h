// The battle as the game shows it, built in code at the 1152 by 2048 design size: the battle's scene-wide
// managers (action runner, clocks, tutorials, pointer dispatcher, level, battle engine, dialogs, effects)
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
#include "game/presentation/SortingLayerNames.h"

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
class LevelData;
class LevelManager;
class MouseManager;
class UserDataManager;

class BattleScene : public engine::Component {
public:
    // The sorting layers of the battle, from the bottom.
    static constexpr const char* BACKGROUND_LAYER = SortingLayerNames::BACKGROUND;
    static constexpr const char* BOARD_LAYER = SortingLayerNames::BOARD;
    static constexpr const char* FLYING_ICONS_LAYER = SortingLayerNames::FLYING_ICONS;

    // Where the board's centre sits, and its size: six squares of 170 units each way.
    static constexpr engine::Vec2 BOARD_CENTRE{0, -470};
    static constexpr float SQUARE_SIZE = 170;

    // The player-data managers, once the start-up has them.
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

    // The battle's view: its surface with everything of the battle on it. The flying layer and the
    // dialogs are on a surface of their own, which stays when the view is hidden.
    engine::Handle<engine::Object> view;

    // Draws the battle's pictures and makes its sounds on helper threads; needs no engine, so it can run
    // while the window opens. The scene makes what is missing itself when it asks for it.
    static void PrepareArt();
    // The game's sorting layers, from the bottom.
    static void DeclareSortingLayers();
    // Builds the battle in the current engine and returns it. The player-data managers (save record,
    // metrics, clocks, content, sounds) are not part of it: they come with the start-up screen.
    static BattleScene* Build();
    // The player-data managers on `root`: save record, metrics, clocks, event levels, content, sprite and
    // effect registries, and the audio manager on a child.
    static void BuildPlayerManagers(engine::Object& root);
    // Draws the pictures the content names by path (symbols, bodies, organ looks, backgrounds, the
    // placeholder and every bot's portrait) into the sprite library, where the registry finds them.
    static void InstallContentArt();
    // A level's backdrop by the name the content gives it, over the whole design.
    static void AddBackgroundTemplates(GameEngine& battle);
    // The pictures a level shows at once and the content names: its backdrop and the portraits of the
    // team and of the level's bots, drawn side by side before the first frame asks for them one by one.
    static void PrepareLevelArt(const LevelData* level, int teamIndex);
};

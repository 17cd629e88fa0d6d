// The game's menus headless on the shipped content, as the app runs them (the start-up screen, then the
// main scene), on a data folder of the benchmark's own, drawn by a 576 by 1024 headless device.
#pragma once

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "game/battle/combat/LevelData.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MapView.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/scenes/MainScene.h"

namespace menu_bench {

namespace fs = std::filesystem;

inline constexpr double kFrame = 1.0 / 60;

// The engine with the game's scenes registered, its save file in a folder of its own (removed after).
struct MenuScene {
    fs::path dataFolder;
    engine::Engine engine;
    MainScene::Opening opening;
    long frame = 0;

    MenuScene() : dataFolder(MakeDataFolder()) {
        engine::Log::SetEcho(false);
        engine::Random::Seed(7);
        engine::Renderer::Current().SetDevice(engine::HeadlessDevice::Create(576, 1024));
        opening.contentFolder = NANOLINK_CONTENT_DIR;
    }
    ~MenuScene() {
        std::error_code ignored;
        fs::remove_all(dataFolder, ignored);
    }

    static fs::path MakeDataFolder() {
        std::string pattern = (fs::temp_directory_path() / "nanolink-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return {};
        setenv("XDG_DATA_HOME", pattern.c_str(), 1);
        return pattern;
    }

    // A player who has won the first `levels` campaign levels, saved before the game starts.
    void SavePlayer(int levels) {
        engine::Object* managers = engine::Instantiate(MainScene::PreloadedObjects(opening.contentFolder));
        auto* users = managers->GetComponent<UserDataManager>();
        users->LoadUser();
        for (int i = 1; i <= levels; ++i)
            if (LevelData* level = MainScene::FindLevel(std::to_string(i)))
                users->userData->AddCompletedLevel(level->name, {0});
        users->SaveUser(true, false);
        engine::Object::Destroy(managers);
        engine.Frame(kFrame);
    }
    void Start() {
        MainScene::Register(opening);
        engine.LoadSceneAsync(MainScene::STARTUP_SCENE);
        engine.RunFrames(2, kFrame);
    }
    // Frames of the real loop, every fifth one drawn.
    void Frames(int count) {
        engine::Renderer& renderer = engine::Renderer::Current();
        for (int i = 0; i < count; ++i) {
            renderer.drawing = ++frame % 5 == 0;
            engine.Frame(kFrame);
        }
        renderer.drawing = true;
    }
    MainMenu& Menu() const { return *MainMenu::instance(); }
    bool OnView(const engine::Handle<engine::Component>& view) const {
        return view && Menu().currentView.Get() == view.Get();
    }
    // Frames until the map stands still, at most ten seconds; false when the map is not the view.
    bool MapSettled() {
        MapView* map = Menu().mapView.Get();
        for (int i = 0; map && i < 600 && map->currentlyAnimating; ++i) Frames(1);
        return map && Menu().currentView.Get() == map && !map->currentlyAnimating;
    }
};

}  // namespace menu_bench

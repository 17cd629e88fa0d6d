// The game's two scenes on the shipped content, headless on real frames at half the design size, as the
// app opens them: the start-up screen, then the main menu's start-up for a new player (the intro, the
// body picker, the map, a level and back) and for a saved player (the map at once, the save read back
// from disk), the main scene opened without the start-up screen, and the surface-scale poll.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/io/Files.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/Pixmap.h"
#include "engine/render/Renderer.h"
#include "engine/services/PublishingService.h"
#include "engine/tween/Tween.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/GameDataManager.h"
#include "game/menus/MainMenu.h"
#include "game/menus/NavBar.h"
#include "game/menus/PickBodyEntry.h"
#include "game/menus/PreloadView.h"
#include "game/player/MetricsManager.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/FPSDisplay.h"
#include "game/presentation/KeepAlive.h"
#include "game/presentation/MovieManager.h"
#include "game/presentation/PresentationTemplates.h"
#include "game/scenes/AutoPlayer.h"
#include "game/scenes/BattleScene.h"
#include "game/scenes/MainScene.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/menus/MapPlay.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PeakHeap.h"

using engine::Object;

namespace {

class MainSceneTest : public testing_support::EngineTest {
protected:
    static constexpr int WIDTH = 576;
    static constexpr int HEIGHT = 1024;

    MainSceneTest() {
        engine::Files::Delete(engine::Files::PersistentDataPath() + "/user.dat");
        engine::Renderer::Current().SetDevice(engine::HeadlessDevice::Create(WIDTH, HEIGHT));
        opening.contentFolder = ContentFolder();
        MainScene::Register(opening);
    }
    ~MainSceneTest() override { engine::SortingLayers::Declare({}); }

    MainMenu* Menu() const { return MainMenu::instance(); }
    void TapOn(const Object* object) {
        engine::Pointer::Tap(object->transform.position().xy());
        Frames(2);
    }
    bool Shown(const engine::Component* component) const {
        return component && component->gameObject()->activeInHierarchy();
    }

    MainScene::Opening opening;
};

TEST_F(MainSceneTest, AFreshStartTurnsTheSpinnerPlaysTheIntroAndGoesOnThroughTheBodyPickerToALevel) {
    engine::Engine::Current().LoadSceneAsync(MainScene::STARTUP_SCENE);
    Frames(1);
    auto* preload = engine().FindObjectOfType<PreloadView>();
    ASSERT_NE(preload, nullptr);
    engine::Transform& spinner = preload->spinner->transform();
    EXPECT_TRUE(engine::Tweens::IsTweening(spinner)) << "the spinner turns while the main scene loads";
    EXPECT_EQ(engine::Log::Count("Logged metric: CorelumLoaded"), 1);
    // The game's name stands whole on the screen: no letter of it touches the window's edges.
    const engine::Pixmap frame = engine::Renderer::Current().ReadFrame();
    const Object* title = preload->gameObject()->FindChild("Title");
    ASSERT_NE(title, nullptr);
    const int middle = HEIGHT - 1 - static_cast<int>(title->transform.position().y);
    int inkAtTheEdges = 0;
    for (int y = middle - 40; y <= middle + 40; ++y)
        for (int x : {0, 1, 2, WIDTH - 3, WIDTH - 2, WIDTH - 1}) {
            const engine::Rgba p = frame.At(x, y);
            inkAtTheEdges += p.r + p.g + p.b < 200 && p.r > p.b;
        }
    EXPECT_EQ(inkAtTheEdges, 0) << "the title is cut at the window's edges";

    Frames(1);
    EXPECT_EQ(engine().FindObjectOfType<PreloadView>(), nullptr)
        << "the main scene replaced the start-up screen";
    MainMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(engine::Log::Contains("Preloaded Objects missing"))
        << "the start-up screen's managers live on";
    EXPECT_EQ(engine::Log::Count("Logged metric: CorelumLoaded"), 1);
    EXPECT_EQ(engine::Log::Count("Logged metric: CorelumMainSceneLoaded"), 1);
    // The intro, with no view under it and both bars hidden.
    MovieManager* movies = MovieManager::instance();
    ASSERT_TRUE(movies->introMovie);
    EXPECT_EQ(menu->currentView.Get(), nullptr);
    EXPECT_FALSE(Shown(menu->navBar.Get()));
    EXPECT_FALSE(Shown(menu->topBar.Get()));
    EXPECT_EQ(engine::PublishingService::Current().iconSize(), engine::PublishingService::IconSize::Small);
    // The intro's animation starts its own music.
    Seconds(0.2);
    const engine::AudioSource* music = AudioManager::instance->musicSource.Get();
    ASSERT_NE(music->clip, nullptr);
    EXPECT_EQ(music->clip->name, PresentationTemplates::INTRO_MUSIC);
    EXPECT_TRUE(music->isPlaying());

    Seconds(PresentationTemplates::INTRO_LENGTH + 1);
    ASSERT_EQ(menu->currentView.Get(), menu->pickBodyView.Get());
    EXPECT_FALSE(Shown(menu->navBar.Get()));
    // The onboarding greets the new player here (its own tests follow it); stopped, the body takes a tap.
    TutorialManager* tutorials = TutorialManager::instance();
    EXPECT_EQ(tutorials->tutorial, tutorials->playLevelsTutorial.get());
    tutorials->StopTutorial();
    Seconds(0.5);
    TapOn(menu->pickBodyView->CurrentEntry()->nameText->gameObject());
    ASSERT_EQ(menu->currentView.Get(), menu->mapView.Get());
    EXPECT_TRUE(Shown(menu->navBar.Get()));
    EXPECT_TRUE(Shown(menu->topBar.Get()));

    // The map's first node opens its preview, whose play button starts the first level (through the
    // team choice) on the battle view, and a quit comes back to the map.
    ASSERT_TRUE(map_play::PlayNextLevel(*menu, [this](int frames) { Frames(frames); }));
    LevelManager* levels = LevelManager::instance();
    ASSERT_NE(levels->levelData, nullptr);
    EXPECT_EQ(levels->levelData->name, "Level_1_1_1");
    EXPECT_EQ(menu->currentView.Get(), menu->gameView.Get());
    EXPECT_FALSE(Shown(menu->navBar.Get()));
    Seconds(3);
    GameEngine::instance()->OnQuit();
    Frames(1);
    EXPECT_EQ(menu->currentView.Get(), menu->mapView.Get());
    EXPECT_EQ(levels->levelData, nullptr);
    EXPECT_EQ(menu->mapView->justFinishedLevelData->name, "Level_1_1_1");
}

TEST_F(MainSceneTest, AStartWithProgressOpensTheMapFromTheSaveWithTheHighlightInPlace) {
    {
        // A player of three levels, saved to the data folder before the game starts.
        Object* managers = engine::Instantiate(MainScene::PreloadedObjects(opening.contentFolder));
        auto* users = managers->GetComponent<UserDataManager>();
        users->LoadUser();
        for (const char* level : {"Level_1_1_1", "Level_1_1_2", "Level_1_1_3"})
            users->userData->AddCompletedLevel(level, {0});
        users->SaveUser(true, false);
        Object::Destroy(managers);
        Frames(1);
    }
    engine::Engine::Current().LoadSceneAsync(MainScene::STARTUP_SCENE);
    Frames(2);
    MainMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(UserDataManager::instance()->userData->levelsCompleted.size(), 3u);
    EXPECT_FALSE(MovieManager::instance()->introMovie);
    ASSERT_EQ(menu->currentView.Get(), menu->mapView.Get());
    EXPECT_TRUE(Shown(menu->navBar.Get()));
    // The highlights stand under the map button at once.
    NavBar* nav = menu->navBar.Get();
    for (size_t i = 0; i < nav->selectedImages.size(); ++i) {
        const Object* image = nav->selectedImages[i].Get();
        EXPECT_TRUE(image->activeSelf());
        EXPECT_FALSE(engine::Tweens::IsTweening(image->transform));
        EXPECT_EQ(image->transform.anchoredPosition().x, nav->selectedImageStartPositions[i].x);
    }
    // Four levels short of team editing: the team button is hidden.
    EXPECT_FALSE(nav->teamButtonTransform->GetChild(0)->activeSelf());
    Frames(1);
    if (const char* path = std::getenv("NANOLINK_MENU_PNG")) engine::Renderer::Current().SaveScreenshot(path);
}

TEST_F(MainSceneTest, TheMainSceneOpenedDirectlyMakesItsManagersAndTheMenusRefitEveryTimeTheWindowChanges) {
    engine::Engine::Current().LoadSceneAsync(MainScene::MAIN_SCENE);
    Frames(1);
    EXPECT_TRUE(engine::Log::Contains("Preloaded Objects missing - Instantiating"));
    EXPECT_TRUE(MetricsManager::hasInstance());
    MainMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    // The first check rescales.
    EXPECT_EQ(menu->screenWidth, static_cast<float>(WIDTH));
    const float scale = menu->mainCanvas->scaleFactor();
    engine::Renderer::Current().SetDevice(engine::HeadlessDevice::Create(WIDTH * 2, HEIGHT * 2));
    Seconds(0.3);
    EXPECT_EQ(menu->screenWidth, static_cast<float>(WIDTH * 2));
    EXPECT_FLOAT_EQ(menu->mainCanvas->scaleFactor(), scale * 2);
    // After fifty checks the poll has ended; a window resized later still refits the menus, over the
    // whole window.
    Seconds(5);
    engine::Renderer::Current().SetDevice(engine::HeadlessDevice::Create(WIDTH, HEIGHT * 3 / 2));
    Frames(2);
    EXPECT_EQ(menu->screenWidth, static_cast<float>(WIDTH));
    EXPECT_FLOAT_EQ(menu->mainCanvas->scaleFactor(), scale);
    engine::Vec3 corners[4];
    menu->mainCanvas->gameObject()->transform.GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 0, 1);
    EXPECT_NEAR(corners[2].x, WIDTH, 1);
    EXPECT_NEAR(corners[2].y, HEIGHT * 3 / 2, 1);
}

// Each scene's pointer input takes its drag threshold from the screen's density when the scene is made.
TEST_F(MainSceneTest, EachSceneFitsTheDragThresholdToTheScreenDensity) {
    auto& events = engine().GetService<engine::EventSystem>();
    engine::Screen::Current().SetDpi(420);
    engine::Engine::Current().LoadSceneAsync(MainScene::STARTUP_SCENE);
    Frames(1);
    ASSERT_NE(engine().FindObjectOfType<PreloadView>(), nullptr);
    EXPECT_EQ(events.dragThreshold(), 34);
    engine::Screen::Current().SetDpi(200);
    Frames(1);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(events.dragThreshold(), 16);
}

// The frame-rate monitor comes with the kept managers and reports a battle's rate after three minutes.
TEST_F(MainSceneTest, TheFrameRateMonitorReportsTheRateOfABattle) {
    opening.level = "Level_1_1_3";
    MainScene::Register(opening);
    engine::Engine::Current().LoadSceneAsync(MainScene::STARTUP_SCENE);
    Frames(3);
    ASSERT_EQ(Menu()->currentView.Get(), Menu()->gameView.Get());
    const auto* monitor = engine().FindObjectOfType<FPSDisplay>();
    ASSERT_NE(monitor, nullptr);
    EXPECT_NE(monitor->GetComponent<KeepAlive>(), nullptr);
    // Quarter-second frames, to get through three minutes: a steady four frames a second.
    engine().RunSeconds(FPSDisplay::REPORT_INTERVAL, 0.25);
    EXPECT_TRUE(engine::Log::Contains("Logged metric: FPS spikes15  "));
    EXPECT_TRUE(engine::Log::Contains("Logged metric: FPS AVG  4"));
}

// A maintainer's --level: the level starts once the main scene stands, without a new player's intro or
// body picker behind it; a level the content lacks is reported and the menus' own first view opens.
TEST_F(MainSceneTest, AMaintainersLevelStartsAtOnceWithoutTheIntroAndAnUnknownOneOpensTheFirstView) {
    struct Case {
        const char* level;
        const char* started;
    };
    for (const Case& c :
         {Case{"1", "Level_1_1_1"}, Case{"Level_1_1_3", "Level_1_1_3"}, Case{"Nowhere", ""}}) {
        SCOPED_TRACE(c.level);
        opening.level = c.level;
        MainScene::Register(opening);
        engine::Log::ClearCaptured();
        engine::Engine::Current().LoadSceneAsync(MainScene::STARTUP_SCENE);
        // The start-up screen, the main scene, and the frame in which level 3's interstitial ends.
        Frames(3);
        MainMenu* menu = Menu();
        ASSERT_NE(menu, nullptr);
        const LevelData* level = LevelManager::instance()->levelData;
        if (*c.started) {
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(level->name, c.started);
            EXPECT_EQ(menu->currentView.Get(), menu->gameView.Get());
            EXPECT_FALSE(MovieManager::instance()->introMovie);
            EXPECT_FALSE(menu->pickBodyView) << "the body picker was made behind the level";
        } else {
            EXPECT_EQ(level, nullptr);
            EXPECT_TRUE(engine::Log::Contains("No level \"Nowhere\" in the content"));
            EXPECT_TRUE(MovieManager::instance()->introMovie) << "a new player's intro";
        }
    }
}

// The game's own heap, from the start-up screen through a battle played by the auto player with every
// frame drawn, as the app runs it headless: the pictures and fonts the battle needs and no more.
// (The app's whole peak, SDL and the libraries included, is bench_startup's peak_MB.)
TEST_F(MainSceneTest, TheHeapOfAPlayedBattleStaysUnderItsBound) {
    if (!testing_support::PeakHeap::Available()) {
        GTEST_SKIP() << "heap hooks need the address sanitizer";
    }
    // 68 MB now in a process of its own (less after other tests painted the pictures): 56 MB before the
    // battle's victory picture, banners, bars' marks and the quick drawing's copies at drawn size came.
    // The pictures of other screens painted ahead of need would show here.
    constexpr double BOUND_MB = 80;
    testing_support::PeakHeap heap;
    opening.level = "Level_1_1_2";
    opening.autoplay = true;
    MainScene::Register(opening);
    engine::Engine::Current().LoadSceneAsync(MainScene::STARTUP_SCENE);
    Seconds(15);
    const auto* player = engine().FindObjectOfType<AutoPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_GE(player->linksDrawn, 5);
    const double peak = static_cast<double>(heap.Peak()) / (1024 * 1024);
    EXPECT_LT(peak, BOUND_MB) << "the game held " << peak << " MB at its peak";
}

}  // namespace

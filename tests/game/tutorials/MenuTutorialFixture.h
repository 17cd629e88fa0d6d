// The whole game on the shipped content, headless on real frames at half the design size, for the menu
// tutorials: a save made on disk before the game starts, the game opened as the app opens it, taps
// through the hit testing, the tutorial engine's dialogs and arrows read off the screen and the save
// read back from disk.
#pragma once

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/io/Files.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/GameDataManager.h"
#include "game/menus/MainMenu.h"
#include "game/player/TimeManager.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserHeroData.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/FocusArrow.h"
#include "game/presentation/PresentationTemplates.h"
#include "game/scenes/MainScene.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/support/EngineTest.h"

class MenuTutorialFixture : public testing_support::EngineTest {
protected:
    static constexpr int WIDTH = 576;
    static constexpr int HEIGHT = 1024;
    // The device clock's start; tests move `now`.
    static constexpr int64_t START = 1'700'000'000;

    MenuTutorialFixture() {
        engine::Files::Delete(engine::Files::PersistentDataPath() + "/user.dat");
        engine::Renderer::Current().SetDevice(engine::HeadlessDevice::Create(WIDTH, HEIGHT));
        TimeManager::SetDeviceClock([this] { return TimeManager::FromUnix(now); });
        opening.contentFolder = ContentFolder();
        MainScene::Register(opening);
    }
    // The clock reads this fixture's `now`: it goes with the fixture.
    ~MenuTutorialFixture() override {
        TimeManager::SetDeviceClock(nullptr);
        engine::SortingLayers::Declare({});
    }

    // A player saved to the data folder before the game starts: a fresh record changed by `edit`.
    void SaveBeforeStart(const std::function<void(UserData&)>& edit) {
        engine::Object* managers = engine::Instantiate(MainScene::PreloadedObjects(opening.contentFolder));
        auto* users = managers->GetComponent<UserDataManager>();
        users->LoadUser();
        edit(*users->userData);
        users->SaveUser(true, false);
        engine::Object::Destroy(managers);
        Frames(1);
    }
    // `count` campaign levels completed and `owned` bots owned (the starter bot first), in a save.
    void SaveProgress(int count, int owned, const std::function<void(UserData&)>& more = nullptr) {
        SaveBeforeStart([count, owned, more](UserData& record) {
            for (int i = 0; i < count; ++i) record.AddCompletedLevel(LevelName(i + 1), {0});
            for (const char* id : EXTRA_BOTS)
                if (static_cast<int>(record.heroes.size()) < owned)
                    record.AddHero(std::make_shared<UserHeroData>(id));
            if (more) more(record);
        });
    }
    // The whole game on the shipped content after six levels with six bots, their lessons and the team
    // lesson seen, the save changed by `more` first; no lesson runs.
    void StartPastTheLessons(const std::function<void(UserData&)>& more = nullptr) {
        SaveProgress(6, 6, [more](UserData& record) {
            record.AddFlag("Tutorial_PlayTutorialLevelsTutorial");
            record.AddFlag("Tutorial_EditTeamTutorial");
            if (more) more(record);
        });
        StartGame();
        Seconds(3);
        Tutorials()->StopTutorial();
    }
    // The campaign level of that number's id: "Level_<body>_<organ>_<level>".
    static std::string LevelName(int levelNum) {
        const int index = levelNum - 1;
        return "Level_" + std::to_string(index / 15 + 1) + "_" + std::to_string(index / 5 % 3 + 1) + "_" +
               std::to_string(index % 5 + 1);
    }
    // The game opened as the app opens it.
    void StartGame() {
        engine::Engine::Current().LoadSceneAsync(MainScene::STARTUP_SCENE);
        Frames(2);
    }
    // A fresh game through its intro onto the body picker.
    void StartFreshGameToBodyPicker() {
        StartGame();
        Seconds(PresentationTemplates::INTRO_LENGTH + 1);
    }

    MainMenu* Menu() const { return MainMenu::instance(); }
    TutorialManager* Tutorials() const { return TutorialManager::instance(); }
    UserData& Record() const { return *UserDataManager::instance()->userData; }
    std::shared_ptr<UserData> OnDisk() const {
        return UserDataManager::Deserialize(
            engine::Files::ReadAll(UserDataManager::instance()->SaveFilePath()));
    }
    LevelData* Level(int levelNum) const {
        return GameDataManager::instance()->gameData.GetLevelDataForLevelIndex(levelNum - 1);
    }
    const std::string& RunningId() const {
        static const std::string none;
        return Tutorials()->tutorial ? Tutorials()->tutorial->id : none;
    }
    // The steps still queued behind the current one.
    int StepsLeft() const {
        return Tutorials()->tutorial ? static_cast<int>(Tutorials()->tutorial->tutorialSteps.size()) : -1;
    }

    bool WaitFor(const std::function<bool()>& done, double seconds = 10) {
        for (double waited = 0; waited < seconds; waited += kFrame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    bool Shown(const engine::Object* object) const { return object && object->activeInHierarchy(); }
    bool Shown(const engine::Component* component) const {
        return component && Shown(component->gameObject());
    }

    void TapAt(engine::Vec2 screen) {
        engine::Pointer::Press(screen);
        Frames(1);
        engine::Pointer::Release();
        Frames(2);
    }
    void TapOn(const engine::Object* object) { TapAt(object->transform.position().xy()); }
    void TapOn(const engine::Component* component) { TapOn(component->gameObject()); }
    // A tap where nothing but the step dialog's full-screen close lies.
    void TapAnywhere() { TapAt({WIDTH / 2.0f, HEIGHT * 0.12f}); }

    // The running step's dialog.
    Dialog* StepDialog() const { return Tutorials()->currentDialog.Get(); }
    std::string DialogText() const {
        const Dialog* dialog = StepDialog();
        return dialog && dialog->contentText ? dialog->contentText->text() : "";
    }
    std::string CloseLabel() const {
        const Dialog* dialog = StepDialog();
        const engine::Button* close = dialog ? dialog->closeButton.Get() : nullptr;
        const auto* label = close ? close->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
        return label && close->gameObject()->activeInHierarchy() ? label->text() : "";
    }
    // The tutorial's arrows on the flying layer.
    std::vector<FocusArrow*> Arrows() const {
        std::vector<FocusArrow*> arrows;
        engine::Object* layer = FlyingIconManager::instance()->flyingIconsParent.Get();
        for (int i = 0; i < layer->childCount(); ++i)
            if (engine::Object* child = layer->GetChild(i); !child->isPendingDestroy())
                if (auto* arrow = child->GetComponent<FocusArrow>()) arrows.push_back(arrow);
        return arrows;
    }
    std::string ArrowLabel(size_t i = 0) const {
        const std::vector<FocusArrow*> arrows = Arrows();
        return i < arrows.size() && arrows[i]->text ? arrows[i]->text->text() : "<no arrow>";
    }
    bool ArrowBobs(size_t i = 0) const {
        const std::vector<FocusArrow*> arrows = Arrows();
        return i < arrows.size() && engine::Tweens::IsTweening(arrows[i]->gameObject()->transform);
    }
    // A look at the screen: with NANOLINK_TUTORIAL_PNG set to a folder, a frame drawn into <name>.png there.
    void Shot(const std::string& name) {
        const char* folder = std::getenv("NANOLINK_TUTORIAL_PNG");
        if (!folder) return;
        Frames(1);
        engine::Renderer::Current().SaveScreenshot(std::string(folder) + "/" + name + ".png");
    }
    int Dimmers() const { return static_cast<int>(DialogManager::instance()->blurStack.size()); }

    // The bots a save's owned list grows by, in order, after the starter bot.
    static constexpr const char* EXTRA_BOTS[] = {
        "1_CC_gremillion_purple", "3_UC1_gremillion_green", "1_CC_retrobot_green", "1_CC_sentinel_red",
        "1_CC_verdant_ltblue",    "1_CC_retrobot_red",      "1_CC_sentinel_purple"};

    MainScene::Opening opening;
    int64_t now = START;
};

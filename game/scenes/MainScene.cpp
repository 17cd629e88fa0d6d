#include "game/scenes/MainScene.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Surface.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/LevelData.h"
#include "game/content/GameDataManager.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/ContentErrorView.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuTemplates.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/AdaptingEventSystemDragThreshold.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/CustomScaler.h"
#include "game/presentation/FPSDisplay.h"
#include "game/presentation/KeepAlive.h"
#include "game/presentation/MovieManager.h"
#include "game/presentation/PresentationTemplates.h"
#include "game/scenes/AutoPlayer.h"
#include "game/scenes/BattleScene.h"
#include "game/sequencing/OptionalManager.h"

using engine::Object;

namespace {

// The menus' surface: over the whole window, under the battle's layers, scaled to the design.
Object* MenuCanvas() {
    Object* object = Object::Create("Menus");
    auto* surface = object->AddComponent<engine::Surface>();
    surface->SetSortingLayerName("Default");
    object->AddComponent<CustomScaler>();
    object->AddComponent<engine::Raycaster>();
    return object;
}

// The object of the pointer input, whose drag threshold follows the screen's density from its creation.
void EventSystemObject() {
    engine::Instantiate(engine::Template(
        "EventSystem", [](Object& root) { root.AddComponent<AdaptingEventSystemDragThreshold>()->Reset(); }));
}

// Runs once the main menu's start-up is over (it starts after it): hands the battle its managers and
// the content's backdrops, then starts a maintainer's level when one was asked for.
class SceneOpener : public engine::Component {
public:
    engine::Handle<BattleScene> scene;
    MainScene::Opening opening;

protected:
    void Start() override {
        BattleScene* battle = scene.Get();
        if (battle) {
            battle->users = OptionalManager<UserDataManager>();
            battle->content = OptionalManager<GameDataManager>();
            battle->audio = AudioManager::instance.Get();
            if (battle->battle && battle->content) BattleScene::AddBackgroundTemplates(*battle->battle.Get());
        }
        if (opening.level.empty()) return;
        MainMenu* menu = OptionalManager<MainMenu>();
        LevelData* level = MainScene::FindLevel(opening.level);
        if (!level) {
            engine::Log::Error("No level \"" + opening.level + "\" in the content");
            // The menus' own first view, which the asked level kept back.
            if (menu) menu->LoadFirstView();
            return;
        }
        BattleScene::PrepareLevelArt(level, opening.teamIndex);
        if (menu) menu->StartGame(level, opening.teamIndex, opening.eventLevelDifficulty);
    }
};

}  // namespace

void MainScene::Register(const Opening& opening) {
    engine::Engine& engine = engine::Engine::Current();
    engine.RegisterScene(STARTUP_SCENE, [opening] { BuildStartup(opening); });
    engine.RegisterScene(MAIN_SCENE, [opening] { BuildMain(opening); });
}

engine::Template MainScene::PreloadedObjects(const std::string& contentFolder) {
    return engine::Template("PreloadedObjects", [contentFolder](Object& root) {
        BattleScene::BuildPlayerManagers(root);
        root.AddComponent<KeepAlive>();
        root.AddComponent<FPSDisplay>();
        GameDataManager* content = root.GetComponent<GameDataManager>();
        // A broken content is reported by the load; the start-up screen shows the refusal instead.
        if (content->LoadContent(contentFolder)) {
            SpriteReferencesManager::Init();
            BattleScene::InstallContentArt();
        }
    });
}

void MainScene::BuildStartup(const Opening& opening) {
    BattleScene::DeclareSortingLayers();
    engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current());
    EventSystemObject();
    engine::Instantiate(PreloadedObjects(opening.contentFolder));
    Object* canvas = MenuCanvas();
    // The start-up screen is up for a few frames only, too short for the main menu's scale poll: it is
    // fitted to the screen at once, or it would be drawn at the design size and cut at the edges.
    canvas->GetComponent<CustomScaler>()->SetScale();
    // Without its content the game cannot go on: the refusal stays on the screen and no menu loads.
    if (std::string problem = ContentError(); !problem.empty()) {
        engine::Instantiate(ContentErrorView::Prefab(problem), canvas, false);
        return;
    }
    engine::Instantiate(MenuTemplates::PreloadView(), canvas, false);
}

std::string MainScene::ContentError() {
    GameDataManager* content = OptionalManager<GameDataManager>();
    return content ? content->loadError : std::string();
}

MainMenu* MainScene::BuildMain(const Opening& opening) {
    // First in the scene, so that its start-up runs before anything else starts.
    auto* menu = Object::Create("MainMenu")->AddComponent<MainMenu>();
    menu->preloadedObjectsPrefab = PreloadedObjects(opening.contentFolder);
    menu->openFirstView = opening.level.empty();
    MenuTemplates::AssignTo(*menu);
    EventSystemObject();

    BattleScene* battle = BattleScene::Build();
    Object* view = battle->view.Get();
    menu->gameView = view->AddComponent<GameView>();

    Object* canvas = MenuCanvas();
    menu->mainCanvas = canvas->GetComponent<engine::Surface>();
    MenuTemplates::BuildMenus(*menu, canvas);

    auto* movies = Object::Create("MovieManager")->AddComponent<MovieManager>();
    PresentationTemplates::AssignTo(*movies);

    auto* opener = Object::Create("SceneOpener")->AddComponent<SceneOpener>();
    opener->scene = battle;
    opener->opening = opening;
    if (opening.autoplay) Object::Create("AutoPlayer")->AddComponent<AutoPlayer>()->scene = battle;
    return menu;
}

LevelData* MainScene::FindLevel(const std::string& id) {
    GameDataManager* content = OptionalManager<GameDataManager>();
    if (!content || id.empty()) return nullptr;
    const GameData& data = content->gameData;
    char* end = nullptr;
    const long number = std::strtol(id.c_str(), &end, 10);
    if (end && *end == '\0' && number >= 1)
        return data.GetLevelDataForLevelIndex(static_cast<int>(number - 1));
    for (int i = 0; LevelData* level = data.GetLevelDataForLevelIndex(i); ++i)
        if (level->name == id) return level;
    for (LevelData* level : data.eventLevels)
        if (level && level->name == id) return level;
    return nullptr;
}

LevelData* MainScene::NextCampaignLevel() {
    UserDataManager* users = OptionalManager<UserDataManager>();
    if (users && users->userData)
        if (LevelData* next = users->userData->GetNextLevelData(true)) return next;
    GameDataManager* content = OptionalManager<GameDataManager>();
    return content ? content->gameData.GetLevelDataForLevelIndex(0) : nullptr;
}

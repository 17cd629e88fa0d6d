#include "game/menus/MenuSeams.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/abilities/AbilityTip.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/MouseManager.h"
#include "game/battle/board/OptionalManager.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/IceWall.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/GameDataManager.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/Timer.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

LevelData* MenuSeams::NextCampaignLevel() {
    UserDataManager* users = OptionalManager<UserDataManager>();
    if (users && users->userData)
        if (LevelData* next = users->userData->GetNextLevelData(true)) return next;
    GameDataManager* content = OptionalManager<GameDataManager>();
    return content ? content->gameData.GetLevelDataForLevelIndex(0) : nullptr;
}

LevelData* MenuSeams::FindLevel(const std::string& id) {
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

void MenuSeams::StartGame(LevelData* level, int team, int difficulty) {
    GameEngine* battle = OptionalManager<GameEngine>();
    LevelManager* levels = OptionalManager<LevelManager>();
    HeroManager* heroes = OptionalManager<HeroManager>();
    Grid* grid = OptionalManager<Grid>();
    if (!level || !battle || !levels || !heroes || !grid) {
        engine::Log::Error("A level can not start: no level, or the battle scene is incomplete");
        return;
    }
    Trace("GameEngine.StartGame " + level->name);
    levelData = level;
    teamIndex = team;
    eventLevelDifficulty = difficulty;
    ended_ = cleaned_ = false;

    battle->startTime = static_cast<float>(engine::Engine::Current().time());
    FlyingIconManager::DestroyAll();
    if (engine::Image* fade = battle->fadeToBlackImage.Get()) fade->gameObject()->SetActive(false);
    if (AnimationManager* animations = OptionalManager<AnimationManager>()) animations->paused = false;
    battle->ResetPerLevelState();
    GameEngine::DestroyChildren(battle->statusEffectsParent.Get());
    if (Timer* timer = OptionalManager<Timer>()) timer->paused = false;
    levels->levelData = level;
    levels->eventLevelDifficulty = difficulty;
    grid->PreStartGame();
    if (IceWall* ice = OptionalManager<IceWall>()) ice->PreStartGame();
    if (Health* wall = heroes->GetComponent<Health>()) wall->PreStartGame();
    grid->StartGame();
    levels->StartGame(level);
    grid->SetupRestrictions();

    PendingActionPtr start = AnimationManager::GetNewRootAction();
    start->AddAction([heroes, team](PendingActionPtr step) { heroes->StartGame(step, team); });
    start->AddAction([battle](PendingActionPtr step) { battle->ReadyTurn(step); });
}

void MenuSeams::OnLevelEnded(bool won) {
    GameEngine* battle = OptionalManager<GameEngine>();
    if (battle) battle->gameOver = true;
    MenuSeams* menus = current.Get();
    if (!menus || menus->ended_) return;
    Trace(won ? "MainMenu.OnQuitGame win" : "MainMenu.OnQuitGame lose");
    menus->ended_ = true;
    menus->won_ = won;
    menus->endedAt_ = engine::Engine::Current().time();
    if (won) {
        ++menus->levelsWon;
        UserDataManager* users = OptionalManager<UserDataManager>();
        if (users && users->userData && menus->levelData && !menus->levelData->isEvent) {
            users->userData->AddCompletedLevel(menus->levelData->name, {});
            users->SaveUser(true, false);
        }
    } else {
        ++menus->levelsLost;
    }
}

void MenuSeams::CleanUp() {
    Trace("GameEngine.OnGameEnd");
    if (AnimationManager* animations = OptionalManager<AnimationManager>())
        animations->RemoveAllPendingActions();
    FlyingIconManager::DestroyAll();
    if (Grid* grid = OptionalManager<Grid>()) grid->ClearHint();
    AbilityTip::Hide();
    if (Timer* timer = OptionalManager<Timer>()) timer->ClearActions();
    if (GameEngine* battle = OptionalManager<GameEngine>()) {
        battle->timerAction.reset();
        battle->hintAction.reset();
    }
    if (MouseManager* mouse = OptionalManager<MouseManager>())
        mouse->ChangeState(&mouse->defaultState, false);
    if (HeroManager* heroes = OptionalManager<HeroManager>()) heroes->OnGameEnd();
}

void MenuSeams::Update() {
    if (!ended_) return;
    // Not inside the action tree that reported the end: the trees are dropped here, a frame later.
    if (!cleaned_) {
        CleanUp();
        cleaned_ = true;
    }
    if (engine::Engine::Current().time() - endedAt_ < CONTINUE_DELAY) return;
    if (won_) {
        LevelData* next = levelData && levelData->isEvent ? levelData : NextCampaignLevel();
        StartGame(next ? next : levelData, teamIndex, eventLevelDifficulty);
    } else {
        StartGame(levelData, teamIndex, eventLevelDifficulty);
    }
}

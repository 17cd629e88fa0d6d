/*
 * Keeps battles following one another by way of two static hooks that the battle calls. Awake
 * installs the hooks, and OnQuitGame only records the result and the time. Update then waits out
 * the delay and calls StartGame with the level, team and difficulty that the last StartGame
 * stored. A start clears waiting_, so a level begun through the hook during the wait cancels the
 * pending one.
 */
#include "game/menus/MenuSeams.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/battle/board/BattleSeams.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/OptionalManager.h"
#include "game/battle/combat/LevelData.h"
#include "game/content/GameDataManager.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/DialogManager.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

// Without a save record, or when it yields no level, the campaign's first level (index 0) is the
// answer.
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
    // Only an id that is a number to its last character counts as one: "3" gives index 2, while
    // "3b" and "0" go on to the name search. A numeric id returns here even when the lookup finds
    // nothing.
    if (end && *end == '\0' && number >= 1)
        return data.GetLevelDataForLevelIndex(static_cast<int>(number - 1));
    // The first index without a level ends the search.
    for (int i = 0; LevelData* level = data.GetLevelDataForLevelIndex(i); ++i)
        if (level->name == id) return level;
    for (LevelData* level : data.eventLevels)
        if (level && level->name == id) return level;
    return nullptr;
}

void MenuSeams::Awake() {
    // The hooks are static, so they hold a handle instead of this; once the component is gone, a
    // call does nothing.
    engine::Handle<MenuSeams> self(this);
    BattleSeams::onQuitGame = [self](bool showEndOfLevel, bool wasAWin) {
        if (MenuSeams* menus = self.Get()) menus->OnQuitGame(showEndOfLevel, wasAWin);
    };
    BattleSeams::onStartGame = [self](LevelData* level, int team, int difficulty) {
        if (MenuSeams* menus = self.Get()) menus->StartGame(level, team, difficulty);
    };
}

void MenuSeams::OnDestroy() {
    BattleSeams::onQuitGame = nullptr;
    BattleSeams::onStartGame = nullptr;
    // A newer instance may have taken current in its constructor, and its handle must stay.
    if (current.Get() == this) current.Reset();
}

void MenuSeams::StartGame(LevelData* level, int team, int difficulty) {
    GameEngine* battle = OptionalManager<GameEngine>();
    if (!level || !battle) {
        engine::Log::Error("A level can not start: no level, or no battle engine in the scene");
        return;
    }
    Trace("MainMenu.StartGame " + level->name);
    levelData = level;
    teamIndex = team;
    eventLevelDifficulty = difficulty;
    waiting_ = false;
    ++levelsStarted;
    battle->StartGame(level, team, difficulty);
}

void MenuSeams::OnQuitGame(bool showEndOfLevel, bool wasAWin) {
    Trace(std::string("MainMenu.OnQuitGame continues ") +
          (wasAWin ? "with the next level" : "on the same level") +
          (showEndOfLevel ? " (no rewards screen yet)" : ""));
    if (wasAWin)
        ++levelsWon;
    else
        ++levelsLeft;
    waiting_ = true;
    won_ = wasAWin;
    rewardsDimmer_ = wasAWin && showEndOfLevel;
    handedOverAt_ = engine::Engine::Current().time();
}

void MenuSeams::Update() {
    // A battle handed over at 10 s is followed in the first update at 13 s or later.
    if (!waiting_ || engine::Engine::Current().time() - handedOverAt_ < CONTINUE_DELAY) return;
    // The rewards screen would take the win's dimmer away.
    if (rewardsDimmer_)
        if (DialogManager* dialogs = OptionalManager<DialogManager>()) dialogs->Unblur();
    rewardsDimmer_ = false;
    LevelData* next = levelData;
    // A won event level repeats. If no campaign level is found, next stays the level just played.
    if (won_ && !(levelData && levelData->isEvent))
        if (LevelData* campaign = NextCampaignLevel()) next = campaign;
    StartGame(next, teamIndex, eventLevelDifficulty);
}

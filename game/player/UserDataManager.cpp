#include "game/player/UserDataManager.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfCodec.h"
#include "engine/io/NrbfError.h"
#include "game/battle/board/OptionalManager.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/MainMenu.h"
#include "game/player/LogError.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/MovieManager.h"
#include "game/tools/simulators/EconomySimulator.h"
#include "game/tools/simulators/ProgressSimulator.h"
#include "game/tutorials/TutorialManager.h"

namespace {

constexpr const char* SERIALIZATION_EXCEPTION = "<color=yellow>Serialization Exception</color>";

// Leaves out the none entries of a list read from a file, so that no later code meets one.
template <class Record>
void DropNoneEntries(std::vector<std::shared_ptr<Record>>& list, std::string_view name) {
    size_t before = list.size();
    std::erase(list, nullptr);
    if (list.size() != before)
        engine::Log::Warning("The save file's " + std::string(name) +
                             " held empty entries; they are left out.");
}

}  // namespace

std::vector<uint8_t> UserDataManager::Serialize(const UserData& record) {
    return engine::NrbfCodec::Write(record, LIBRARY);
}

std::shared_ptr<UserData> UserDataManager::Deserialize(std::span<const uint8_t> bytes) {
    // An older file lacks some lists; a damaged one may hold none for any of them. Either way the list
    // reads as empty, and Migrate learns which were missing.
    auto record = std::make_shared<UserData>(
        engine::NrbfCodec::Read<UserData>(bytes, [](const engine::NrbfFlatGraph& graph, UserData& read) {
            engine::ForEachNrbfMember<UserData>([&](const auto& member) {
                using Field = std::remove_cvref_t<decltype(read.*member.field)>;
                if constexpr (engine::nrbf_detail::IsVector<Field>::value) {
                    const engine::NrbfFlatGraph::Value* value = graph.Member(graph.rootObject(), member.name);
                    if (!value || value->isNull()) read.listsMissingFromFile.emplace_back(member.name);
                }
            });
        }));
    DropNoneEntries(record->heroes, "heroes");
    DropNoneEntries(record->levelsCompleted, "levelsCompleted");
    DropNoneEntries(record->eventLevelsCompleted, "eventLevelsCompleted");
    DropNoneEntries(record->loot, "loot");
    DropNoneEntries(record->achievements, "achievements");
    // Teams are known by their place: a none team becomes an empty one.
    for (auto& team : record->teams)
        if (!team) team = std::make_shared<UserTeamData>();
    // A bot's level is 1 to the level cap; the upgrade costs square it.
    for (auto& hero : record->heroes)
        if (hero->level < 1 || hero->level > CharacterData::MAX_LEVEL) {
            engine::Log::Warning("The save file gives " + hero->characterID + " level " +
                                 std::to_string(hero->level) +
                                 "; it is taken as the nearest level a bot has.");
            hero->level = std::clamp(hero->level, 1, CharacterData::MAX_LEVEL);
        }
    return record;
}

std::string UserDataManager::SaveFilePath() const {
    return engine::Files::PersistentDataPath() + "/" + filename;
}

bool UserDataManager::WriteRecord(const std::string& name) {
    try {
        engine::Files::WriteAll(engine::Files::PersistentDataPath() + "/" + name, Serialize(*userData));
        return true;
    } catch (const std::exception& error) {
        // The write is atomic: the previous file is still whole.
        LogError::Log(std::string("Could not save the player's record: ") + error.what(), false);
        return false;
    }
}

void UserDataManager::SaveUser(bool saveToServerImmediately, bool noServerSave) {
    if (userData->playOnline && !noServerSave) userData->changeID = engine::Random::Range(0, 2147483647);
    engine::Log::Debug("<color=yellow>SaveUser</color>");
    WriteRecord(filename);
    // The server save sends nothing; it only waits, and saves meanwhile start no second one.
    bool simulating = EconomySimulator::SIMULATING || ProgressSimulator::SIMULATING;
    if (userData->playOnline && !noServerSave && !simulating && !saveToServerImmediately &&
        !serverSaveRoutine)
        serverSaveRoutine = StartRoutine(ServerSave());
}

engine::Routine UserDataManager::ServerSave() {
    co_await engine::WaitForSeconds(SERVER_SAVE_DELAY);
    serverSaveRoutine = {};
}

void UserDataManager::KeepAside(const std::string& path, const std::vector<uint8_t>* copy) {
    try {
        // Beside any kept before: the first of ".bad", ".bad.1", ... not taken yet.
        std::string kept = path + BAD_FILE_SUFFIX;
        for (int n = 1; engine::Files::Exists(kept); ++n)
            kept = path + BAD_FILE_SUFFIX + "." + std::to_string(n);
        if (copy)
            engine::Files::WriteAll(kept, *copy);
        else
            engine::Files::Rename(path, kept);
        engine::Log::Warning(std::string(copy ? "The save file as it was" : "The unreadable save file") +
                             " is kept as " + kept);
    } catch (const std::exception& error) {
        LogError::Log(std::string("Could not keep the save file aside: ") + error.what(), false);
    }
}

std::shared_ptr<UserData> UserDataManager::ReadSaveFile(const std::string& path, bool& repaired) {
    repaired = false;
    std::vector<uint8_t> bytes;
    std::shared_ptr<UserData> record;
    try {
        bytes = engine::Files::ReadAll(path);
        record = Deserialize(bytes);
    } catch (const engine::NrbfError& error) {
        engine::Log::Debug(SERIALIZATION_EXCEPTION);
        engine::Log::Warning(std::string("The save file is damaged: ") + error.what());
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("The save file cannot be read: ") + error.what());
    }
    if (record) {
        // Without content (the maintainers' tools, or content that is not installed) only the record's
        // own rules are checked: no bot would be known.
        GameDataManager::Init();
        const GameData* content =
            GameDataManager::hasInstance() ? &GameDataManager::instance()->gameData : nullptr;
        if (content && content->characterDatas.empty()) content = nullptr;
        if (record->DropBrokenEntries(content) == 0) return record;
        // The record goes on without the entries; the file as it was stays beside it.
        repaired = true;
        KeepAside(path, &bytes);
        return record;
    }
    // The fresh record that replaces it is saved at once: move the player's file aside first.
    KeepAside(path, nullptr);
    return nullptr;
}

void UserDataManager::LoadUser() {
    engine::Log::Debug("<color=yellow>LoadUser</color>");
    std::shared_ptr<UserData> record;
    bool repaired = false;
    try {
        std::string folder = engine::Files::PersistentDataPath();
        engine::Log::Debug(folder);
        std::string path = folder + "/" + filename;
        if (int leftovers = engine::Files::DeleteLeftoverTemporaries(path))
            engine::Log::Debug("Deleted " + std::to_string(leftovers) + " unfinished save file(s)");
        if (engine::Files::Exists(path)) record = ReadSaveFile(path, repaired);
    } catch (const std::exception& error) {
        // No data folder: the game runs on a fresh record, and its saves fail with a log line.
        LogError::Log(std::string("No data folder for the save file: ") + error.what(), false);
    }
    userData = record ? record : std::make_shared<UserData>();
    if (userData->teams.size() < 3) {
        // A new player, a damaged file, or a record saved before it was initialised.
        userData->Init();
        SaveUser(true, false);
    } else {
        userData->Migrate();
        // The file is made whole again at once, so the next start meets no broken entries.
        if (repaired) SaveUser(true, false);
    }
    userData->loaded = true;
    if (AudioManager* audio = AudioManager::instance.Get()) audio->CheckAndStartOrStopMusic();
    MainMenu::RefreshTargetFrameRate();
}

void UserDataManager::ResetUser() {
    int32_t lastChangeID = userData->lastChangeID;
    userData = std::make_shared<UserData>();
    userData->lastChangeID = lastChangeID;
    // The file holds the new, not yet initialised record; the load initialises and saves it again.
    SaveUser(true, false);
    LoadUser();
    if (TutorialManager* tutorials = OptionalManager<TutorialManager>()) tutorials->StopTutorial();
    if (MainMenu* menu = OptionalManager<MainMenu>()) {
        if (MapView* map = menu->mapView.Get()) map->bodyData = nullptr;
        menu->LoadFirstView();
    }
    SaveUser(true, false);
}

void UserDataManager::SaveUserToAltBackup() {
    engine::Log::Debug("<color=yellow>SaveUserToAltBackup</color>");
    WriteRecord(altFilename);
}

namespace {

// The map again after the record changed under it; nothing without the menus.
void RefreshMapView(bool leaveIfDone, bool forceReload) {
    if (MainMenu* menu = OptionalManager<MainMenu>()) menu->MapView(nullptr, leaveIfDone, forceReload);
}

}  // namespace

void UserDataManager::LoadUserFromAltBackup() {
    engine::Log::Debug("<color=yellow>LoadUserFromAltBackup</color>");
    try {
        std::string path = engine::Files::PersistentDataPath() + "/" + altFilename;
        if (!engine::Files::Exists(path)) return;
        std::shared_ptr<UserData> record = Deserialize(engine::Files::ReadAll(path));
        record->changeID = userData->changeID;
        record->lastChangeID = userData->lastChangeID;
        record->loaded = true;
        userData = record;
        RefreshMapView(false, true);
    } catch (const engine::NrbfError&) {
        engine::Log::Debug(SERIALIZATION_EXCEPTION);
    } catch (const std::exception& error) {
        // The record in use stays.
        engine::Log::Warning(std::string("The backup file cannot be read: ") + error.what());
    }
}

// ---- development hooks

void UserDataManager::FinishTutorial() {
    ResetUser();
    if (MovieManager* movies = OptionalManager<MovieManager>()) movies->StopIntroMovie();
    userData->FinishTutorial();
    RefreshMapView(false, true);
    SaveUser(true, false);
}

void UserDataManager::SkipNextLevel() {
    LevelData* level = userData->GetNextLevelData(false);
    if (!level) return;
    if (LevelManager* levels = LevelManager::instance()) levels->levelData = level;
    userData->AddXP(level->GetLevelXP());
    std::vector<int32_t> stars;
    for (size_t i = 0; i < level->stars.size(); ++i) stars.push_back(static_cast<int32_t>(i));
    userData->AddCompletedLevel(level->name, stars);
    SaveUser(true, false);
    RefreshMapView(true, true);
}

void UserDataManager::SimulateSessions(int sessions) {
    if (EconomySimulator* simulator = EconomySimulator::instance())
        simulator->SimulateSessions(userData, sessions, EconomySimulator::OUTPUT_TYPE::NONE);
    RefreshMapView(false, true);
    SaveUser(true, false);
}

void UserDataManager::SkipLevels(int numLevels, bool spendLoot) {
    if (ProgressSimulator* simulator = ProgressSimulator::instance())
        simulator->SimulateLevels(userData, numLevels, ProgressSimulator::OUTPUT_TYPE::NONE, spendLoot);
    RefreshMapView(false, true);
    SaveUser(true, false);
}

void UserDataManager::UnlockAllCharacters() {
    if (GameDataManager* content = GameDataManager::instance())
        for (const CharacterData* character : content->gameData.characterDatas)
            if (!character->exclude && !userData->HasHero(character->name))
                userData->AddHero(std::make_shared<UserHeroData>(character->name));
    SaveUser(true, false);
}

void UserDataManager::UnlockAnimalCheat(const std::string& characterID) {
    if (userData->HasHero(characterID)) {
        engine::Log::Debug("already owned");
        return;
    }
    GameDataManager* content = GameDataManager::instance();
    const auto& characters = content ? content->gameData.characterDatas : std::vector<CharacterData*>{};
    if (std::none_of(characters.begin(), characters.end(),
                     [&](const CharacterData* character) { return character->name == characterID; })) {
        engine::Log::Debug("invalid");
        return;
    }
    userData->AddHero(std::make_shared<UserHeroData>(characterID));
    SaveUser(true, false);
    engine::Log::Debug(characterID + " added");
}

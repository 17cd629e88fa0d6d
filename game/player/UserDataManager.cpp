#include "game/player/UserDataManager.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfCodec.h"
#include "engine/io/NrbfError.h"
#include "game/battle/combat/LevelData.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/player/AudioSettingsEvents.h"
#include "game/player/FrameRate.h"
#include "game/player/LessonsFinishedEvents.h"
#include "game/player/LevelInPlay.h"
#include "game/player/LevelSimulation.h"
#include "game/player/LogError.h"
#include "game/player/RecordEvents.h"
#include "game/player/SessionSimulation.h"
#include "game/player/SimulationFlags.h"
#include "game/player/TimeManager.h"
#include "game/sequencing/Hook.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"

namespace {

constexpr const char* SERIALIZATION_EXCEPTION = "<color=yellow>Serialization Exception</color>";

// The lists older files lack: files from before event levels lack both, files from before achievements
// the second. Migrate repairs them.
constexpr std::string_view EVENTS_LIST = "eventLevelsCompleted";
constexpr std::string_view ACHIEVEMENTS_LIST = "achievements";

bool IsEarlierList(std::string_view className, std::string_view member) {
    return className == engine::NrbfRecord<UserData>::className &&
           (member == EVENTS_LIST || member == ACHIEVEMENTS_LIST);
}

// Throws for a class of the stream whose members differ from its record's, except in a layout an
// earlier version wrote: a member name changed by damage would otherwise leave its list empty.
void CheckLayout(const std::vector<engine::NrbfMemberDifference>& differences) {
    auto lacks = [&](std::string_view member) {
        return std::find(differences.begin(), differences.end(),
                         engine::NrbfMemberDifference{"UserData", std::string(member), true}) !=
               differences.end();
    };
    std::string damage;
    // The members lacking first: they name what the damage would empty.
    for (bool missing : {true, false})
        for (const engine::NrbfMemberDifference& difference : differences) {
            if (difference.missing != missing) continue;
            // The event levels came before the achievements: a file without them lacks both.
            if (missing && IsEarlierList(difference.className, difference.member) &&
                (difference.member == ACHIEVEMENTS_LIST || lacks(ACHIEVEMENTS_LIST)))
                continue;
            damage += (damage.empty() ? "" : "; ") + std::string("The record ") + difference.className +
                      (missing ? " lacks the member " + difference.member
                               : " holds the member " + difference.member + ", which the game does not know");
        }
    if (!damage.empty()) throw engine::NrbfError(damage);
}

// Leaves out the none entries of a list read from a file, so that no later code meets one; returns
// whether there were any.
template <class Record>
bool DropNoneEntries(std::vector<std::shared_ptr<Record>>& list, std::string_view name) {
    size_t before = list.size();
    std::erase(list, nullptr);
    if (list.size() == before) return false;
    engine::Log::Warning("The save file's " + std::string(name) + " held empty entries; they are left out.");
    return true;
}

// Calls `found(className, member)` for each list member the stream holds as none.
template <class Found>
void ForEachNoneList(const engine::NrbfFlatGraph& graph, Found found) {
    for (const engine::NrbfFlatGraph::Object& object : graph.objects) {
        if (!object.isClass()) continue;
        const engine::NrbfClassInfo& info = graph.classOf(object);
        for (size_t i = 0; i < info.memberNames.size() && i < object.count; ++i) {
            const engine::NrbfType& type = info.memberTypes[i];
            if (type.binary == engine::NrbfBinaryType::SystemClass &&
                type.className.starts_with("System.Collections.Generic.List`1") &&
                graph.values[object.first + i].isNull())
                found(info.name, info.memberNames[i]);
        }
    }
}

// The number of lists of numbers the stream holds with no item but room for some. The game only ever
// adds to them (a level's stars), and a list made empty with room left is one whose count damage
// lowered onto the zeros of its free room: its items cannot be told from that room.
int EmptiedNumberLists(const engine::NrbfFlatGraph& graph) {
    int emptied = 0;
    for (const engine::NrbfFlatGraph::Object& object : graph.objects) {
        if (!object.isClass() ||
            !graph.classOf(object).name.starts_with("System.Collections.Generic.List`1[[System.Int32"))
            continue;
        const engine::NrbfFlatGraph::Value* size = graph.Member(object, "_size");
        const engine::NrbfFlatGraph::Value* items = graph.Member(object, "_items");
        if (size && size->isPrimitive() && size->bits == 0 && items && items->isObject() &&
            items->object < graph.objects.size() && graph.objects[items->object].isArray() &&
            graph.objects[items->object].count > 0)
            ++emptied;
    }
    return emptied;
}

// The number of objects of the stream nothing refers to. A writer writes only what the record reaches,
// so such an object is one whose reference damage turned to another object (two teams sharing one list,
// the first team's left behind).
int UnreachedObjects(const engine::NrbfFlatGraph& graph) {
    std::vector<bool> reached(graph.objects.size());
    if (graph.root.isObject() && graph.root.object < reached.size()) reached[graph.root.object] = true;
    for (const engine::NrbfFlatGraph::Value& value : graph.values)
        if (value.isObject() && value.object < reached.size()) reached[value.object] = true;
    return static_cast<int>(std::count(reached.begin(), reached.end(), false));
}

int32_t Now() {
    TimeManager* clock = TimeManager::instance();
    return clock ? static_cast<int32_t>(clock->UnixTimestamp(true)) : 0;
}

}  // namespace

std::vector<uint8_t> UserDataManager::Serialize(const UserData& record) {
    return engine::NrbfCodec::Write(record, LIBRARY);
}

std::shared_ptr<UserData> UserDataManager::Deserialize(std::span<const uint8_t> bytes) {
    std::vector<engine::NrbfMemberDifference> differences;
    int mended = 0;
    auto record = std::make_shared<UserData>(engine::NrbfCodec::Read<UserData>(
        bytes,
        [&](const engine::NrbfFlatGraph& graph, UserData& read) {
            // An older file lacks some lists, which read as empty, and Migrate learns which were missing.
            engine::ForEachNrbfMember<UserData>([&](const auto& member) {
                using Field = std::remove_cvref_t<decltype(read.*member.field)>;
                if constexpr (engine::nrbf_detail::IsVector<Field>::value) {
                    const engine::NrbfFlatGraph::Value* value = graph.Member(graph.rootObject(), member.name);
                    if (!value || value->isNull()) read.listsMissingFromFile.emplace_back(member.name);
                }
            });
            // No version writes a list as none but the two an older file read by an older version left
            // so; any other is damage, which empties the list.
            ForEachNoneList(graph, [&](const std::string& className, const std::string& member) {
                if (IsEarlierList(className, member)) return;
                engine::Log::Warning("The save file holds the list " + member + " of a " + className +
                                     " as none; it reads as empty.");
                ++mended;
            });
            if (int unreached = UnreachedObjects(graph)) {
                engine::Log::Warning("The save file holds " + std::to_string(unreached) +
                                     " object(s) no record refers to; a reference in it was changed.");
                mended += unreached;
            }
            if (int emptied = EmptiedNumberLists(graph)) {
                engine::Log::Warning("The save file holds " + std::to_string(emptied) +
                                     " list(s) of numbers emptied with room left; they are taken as empty.");
                mended += emptied;
            }
        },
        &differences));
    CheckLayout(differences);
    mended += DropNoneEntries(record->heroes, "heroes");
    mended += DropNoneEntries(record->levelsCompleted, "levelsCompleted");
    mended += DropNoneEntries(record->eventLevelsCompleted, "eventLevelsCompleted");
    mended += DropNoneEntries(record->loot, "loot");
    mended += DropNoneEntries(record->achievements, "achievements");
    // Teams are known by their place: a none team becomes an empty one.
    for (auto& team : record->teams)
        if (!team) {
            engine::Log::Warning("The save file holds a team as none; it reads as an empty team.");
            team = std::make_shared<UserTeamData>();
            ++mended;
        }
    record->damageMendedOnReading = mended;
    return record;
}

std::string UserDataManager::SaveFilePath() const {
    return engine::Files::PersistentDataPath() + "/" + filename;
}

bool UserDataManager::WriteRecord(const std::string& name, bool keepPrevious) {
    try {
        std::string path = engine::Files::PersistentDataPath() + "/" + name;
        engine::Files::WriteAll(path, Serialize(*userData), keepPrevious ? path + BACKUP_SUFFIX : "");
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
    // Only a file known to be good becomes the backup; a damaged one stays as the copy kept aside.
    if (WriteRecord(filename, saveFileIsGood)) saveFileIsGood = true;
    // The server save sends nothing; it only waits, and saves meanwhile start no second one.
    bool simulating = SimulationFlags::Any();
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
        engine::Log::Warning(std::string(copy ? "The file as it was" : "The damaged file") + " is kept as " +
                             kept);
    } catch (const std::exception& error) {
        LogError::Log(std::string("Could not keep the save file aside: ") + error.what(), false);
    }
}

UserDataManager::FileRead UserDataManager::ReadSaveFile(const std::string& path, const char* what) {
    FileRead read;
    try {
        read.bytes = engine::Files::ReadAll(path);
        read.record = Deserialize(read.bytes);
    } catch (const engine::NrbfError& error) {
        engine::Log::Debug(SERIALIZATION_EXCEPTION);
        engine::Log::Warning(std::string(what) + " is damaged: " + error.what());
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string(what) + " cannot be read: " + error.what());
    }
    if (!read.record) return read;
    // Without content (the maintainers' tools, or content that is not installed) only the record's own
    // rules are checked: no bot would be known.
    GameDataManager::Init();
    const GameData* content =
        GameDataManager::hasInstance() ? &GameDataManager::instance()->gameData : nullptr;
    if (content && content->characterDatas.empty()) content = nullptr;
    int mended = read.record->damageMendedOnReading + read.record->RepairFigures(Now());
    read.repaired = read.record->DropBrokenEntries(content) + mended > 0;
    return read;
}

void UserDataManager::LoadUser() {
    engine::Log::Debug("<color=yellow>LoadUser</color>");
    std::shared_ptr<UserData> record;
    bool repaired = false;
    saveFileIsGood = false;
    try {
        std::string folder = engine::Files::PersistentDataPath();
        engine::Log::Debug(folder);
        std::string path = folder + "/" + filename;
        std::string backup = path + BACKUP_SUFFIX;
        int leftovers =
            engine::Files::DeleteLeftoverTemporaries(path) + engine::Files::DeleteLeftoverTemporaries(backup);
        if (leftovers)
            engine::Log::Debug("Deleted " + std::to_string(leftovers) + " unfinished save file(s)");
        FileRead main;
        bool hasMain = engine::Files::Exists(path);
        if (hasMain) main = ReadSaveFile(path, "The save file");
        if (hasMain && main.record && !main.repaired) {
            record = main.record;
            saveFileIsGood = true;
        } else {
            // The file is damaged, or lost: the previous good file serves when it is whole, and the
            // damaged one when only it can be mended; either way the one not taken as it is stays aside.
            FileRead previous;
            if (engine::Files::Exists(backup)) previous = ReadSaveFile(backup, "The backup");
            bool takeBackup = previous.record && (!previous.repaired || !main.record);
            if (takeBackup) {
                engine::Log::Warning(
                    std::string(hasMain ? "The save file is damaged" : "The save file is missing") +
                    "; the backup " + backup + " is loaded instead.");
                if (hasMain) KeepAside(path, nullptr);
                if (previous.repaired) KeepAside(backup, &previous.bytes);
                record = previous.record;
                repaired = true;
            } else if (main.record) {
                // The record goes on without the damage; the file as it was stays beside it.
                KeepAside(path, &main.bytes);
                record = main.record;
                repaired = true;
            } else if (hasMain) {
                // The fresh record that replaces it is saved at once: move the player's file aside first.
                KeepAside(path, nullptr);
            }
            if (!takeBackup && engine::Files::Exists(backup) && !previous.record) KeepAside(backup, nullptr);
        }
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
        // The file is made whole again at once, so the next start meets no damage.
        if (repaired) SaveUser(true, false);
    }
    userData->loaded = true;
    if (AudioSettingsEvents* audio = Hook<AudioSettingsEvents>()) audio->AudioSettingsChanged();
    FrameRate::Refresh();
}

void UserDataManager::ResetUser() {
    int32_t lastChangeID = userData->lastChangeID;
    userData = std::make_shared<UserData>();
    userData->lastChangeID = lastChangeID;
    // The file holds the new, not yet initialised record; the load initialises and saves it again.
    SaveUser(true, false);
    LoadUser();
    if (LessonEvents* lessons = Hook<LessonEvents>()) lessons->StopLesson();
    if (RecordEvents* menus = Hook<RecordEvents>()) menus->ProgressReset();
    SaveUser(true, false);
}

void UserDataManager::SaveUserToAltBackup() {
    engine::Log::Debug("<color=yellow>SaveUserToAltBackup</color>");
    WriteRecord(altFilename, false);
}

namespace {

// The map again after the record changed under it; nothing without the menus.
void RefreshMapView(bool leaveIfDone, bool forceReload) {
    if (RecordEvents* menus = Hook<RecordEvents>()) menus->RecordReplaced(leaveIfDone, forceReload);
}

}  // namespace

void UserDataManager::LoadUserFromAltBackup() {
    engine::Log::Debug("<color=yellow>LoadUserFromAltBackup</color>");
    try {
        std::string path = engine::Files::PersistentDataPath() + "/" + altFilename;
        if (!engine::Files::Exists(path)) return;
        std::shared_ptr<UserData> record = Deserialize(engine::Files::ReadAll(path));
        record->RepairFigures(Now());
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
    if (LessonsFinishedEvents* movies = Hook<LessonsFinishedEvents>()) movies->LessonsFinished();
    userData->FinishTutorial();
    RefreshMapView(false, true);
    SaveUser(true, false);
}

void UserDataManager::SkipNextLevel() {
    LevelData* level = userData->GetNextLevelData(false);
    if (!level) return;
    if (LevelInPlay* levels = Hook<LevelInPlay>()) levels->SetPlayedLevel(level);
    userData->AddXP(level->GetLevelXP());
    std::vector<int32_t> stars;
    for (size_t i = 0; i < level->stars.size(); ++i) stars.push_back(static_cast<int32_t>(i));
    userData->AddCompletedLevel(level->name, stars);
    SaveUser(true, false);
    RefreshMapView(true, true);
}

void UserDataManager::SimulateSessions(int sessions) {
    if (SessionSimulation* simulator = Hook<SessionSimulation>())
        simulator->FastForwardSessions(userData, sessions);
    RefreshMapView(false, true);
    SaveUser(true, false);
}

void UserDataManager::SkipLevels(int numLevels, bool spendLoot) {
    if (LevelSimulation* simulator = Hook<LevelSimulation>())
        simulator->FastForwardLevels(userData, numLevels, spendLoot);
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

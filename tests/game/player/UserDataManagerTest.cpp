// The save file: saving and loading the whole record, first start, damaged and unreadable files (kept
// aside), failed saves, the server-save bookkeeping, reset, the alternate backup, the development hooks,
// and a save loop killed at random moments.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfCodec.h"
#include "engine/io/NrbfWriter.h"
#include "engine/io/RecordJson.h"
#include "game/content/BodyData.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuTemplates.h"
#include "game/presentation/MovieManager.h"
#include "game/presentation/PresentationTemplates.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/UpgradeTutorial.h"
#include "tests/game/player/SaveRecordFixture.h"
#include "tests/game/tutorials/ScriptedTutorial.h"
#include "tests/support/SourceTree.h"

using engine::Files;
using engine::RecordJson;

class UserDataManagerTest : public SaveRecordFixture {
protected:
    UserDataManagerTest() {
        UseOwnDataFolder();
        AddBot(UserData::STARTER_BOT, {.leader = true});
        AddBot("1_CC_gremillion_purple",
               {.color = ColorEnum::Purple, .species = CharacterSpecies::GREMILLION});
    }
    std::string SavePath() const { return users->SaveFilePath(); }
    std::string BadPath() const { return SavePath() + UserDataManager::BAD_FILE_SUFFIX; }
    static RecordJson::Json Json(const UserData& record) { return RecordJson::ToJson(record); }
    std::shared_ptr<UserData> OnDisk() const {
        return UserDataManager::Deserialize(Files::ReadAll(SavePath()));
    }

    // A record with every saved field away from its start value; the content gets the levels it names.
    std::shared_ptr<UserData> FullRecord() {
        if (content->gameData.allBodies.empty()) {
            AddCampaign(2);
            AddEventLevel("EvA");
        }
        auto record = RecordWithTeams();
        record->AddHero(std::make_shared<UserHeroData>(UserData::STARTER_BOT));
        record->AddHero(std::make_shared<UserHeroData>("1_CC_gremillion_purple"));
        record->heroes[1]->level = 12;
        record->teams[2]->characterIDs = {"1_CC_gremillion_purple"};
        record->AddCompletedLevel("L1", {0, 2});
        record->AddCompletedLevel("L2", {});
        record->AddCompletedEventLevel("EvA", 1);
        record->AddLootQuantity(250, LootType::DONUT, -1, std::nullopt);
        record->AddLootQuantity(7, LootType::CARD, std::nullopt, CharacterSpecies::GREMILLION,
                                ColorEnum::Purple, -1, std::nullopt);
        record->AddLootQuantity(1, LootType::ANIMAL, "1_CC_gremillion_purple", CharacterSpecies::GREMILLION,
                                ColorEnum::Purple, -1, std::nullopt);
        record->loot.back()->healedTimestamp = 1234;
        record->loot.back()->level = 4;
        record->UpdateUserAchievementData("Stars", 2);
        record->flags = {"AcceptGDPR", "Tutorial_X", ""};
        record->playerName = "Zoë 名前 🤖";
        record->userID = "u-1";
        record->installSource = "store";
        record->xp = 465;
        record->builtANanobotAlready = true;
        record->preselectedFreeUpgradeBot = "1_CC_gremillion_purple";
        record->currentWrenches = 6;
        record->nextWrenchTime = 5;
        record->nextFreeGiftTime = static_cast<int32_t>(kNow + 3600);
        record->musicEnabled = false;
        record->disableNotifications = true;
        record->batterySaverEnabled = true;
        record->created = 1767000000;
        record->sessionNum = 12;
        record->changeID = 2147483646;
        record->lastChangeID = -2147483647 - 1;
        record->averageBonus = 0.1f;
        record->cheatTimeOffset = -86400;
        return record;
    }

    void ExpectFreshRecord() {
        const UserData& record = *users->userData;
        EXPECT_TRUE(record.loaded);
        ASSERT_EQ(record.teams.size(), 3u);
        EXPECT_EQ(record.heroes.size(), 1u);
        EXPECT_EQ(record.teams[0]->characterIDs, (std::vector<std::string>{UserData::STARTER_BOT}));
        EXPECT_EQ(record.created, kNow);
        EXPECT_TRUE(record.levelsCompleted.empty() && record.loot.empty());
        // Initialised and saved at once.
        EXPECT_EQ(Json(*OnDisk()), Json(record));
    }
};

TEST_F(UserDataManagerTest, SaveThenLoadGivesAnEqualRecord) {
    AudioManager* audio = MusicSpeakers({"track"});
    audio->CheckAndStartOrStopMusic();
    ASSERT_TRUE(audio->musicSource->isPlaying());
    users->userData = FullRecord();
    users->userData->lastXPGain = 40;
    const RecordJson::Json saved = Json(*users->userData);
    users->SaveUser(true, false);
    EXPECT_TRUE(engine::Log::Contains("<color=yellow>SaveUser</color>"));

    users->userData = std::make_shared<UserData>();
    users->LoadUser();
    EXPECT_EQ(Json(*users->userData), saved);
    EXPECT_TRUE(users->userData->loaded);
    EXPECT_EQ(users->userData->lastXPGain, 0);
    EXPECT_TRUE(users->userData->listsMissingFromFile.empty());
    EXPECT_TRUE(engine::Log::Contains("<color=yellow>LoadUser</color>"));
    EXPECT_TRUE(engine::Log::Contains(Files::PersistentDataPath()));
    EXPECT_FALSE(audio->musicSource->isPlaying()) << "the loaded record's music switch is off";
    EXPECT_EQ(engine::Log::Count("frame rate: "), 1);
    // The loaded record's lists hold records of their own, shared by nothing else.
    EXPECT_EQ(users->userData->GetUserHeroData("1_CC_gremillion_purple")->level, 12);
    EXPECT_FALSE(users->userData->loot[0]->characterID.has_value());
}

// A save is written straight from the records: the bytes are those of its graph through the stream
// writer, for the kept saves of the road and the benchmarks' large record.
TEST(UserDataManagerSaveBytesTest, TheSaveIsWrittenAsItsGraphIs) {
    std::string source = testing_support::SourceFolder();
    std::vector<std::shared_ptr<UserData>> records;
    for (const auto& file : std::filesystem::directory_iterator(source + "/tests/game/menus/road"))
        if (file.path().extension() == ".dat")
            records.push_back(UserDataManager::Deserialize(Files::ReadAll(file.path().string())));
    auto large = std::make_shared<UserData>();
    RecordJson::FromJson(RecordJson::Json::parse(Files::ReadText(source + "/bench/data/large_save.json")),
                         *large);
    records.push_back(large);
    ASSERT_GE(records.size(), 8u);
    for (const std::shared_ptr<UserData>& record : records) {
        std::vector<uint8_t> written = UserDataManager::Serialize(*record);
        EXPECT_EQ(written,
                  engine::NrbfWriter::Write(engine::NrbfCodec::Encode(*record, UserDataManager::LIBRARY)));
    }
}

TEST_F(UserDataManagerTest, FirstStartMakesAndSavesAFreshRecord) {
    ASSERT_FALSE(Files::Exists(SavePath()));
    users->LoadUser();
    ExpectFreshRecord();
    EXPECT_TRUE(users->userData->musicEnabled && users->userData->sfxEnabled);
    EXPECT_FALSE(engine::Log::Contains("Serialization Exception"));
    EXPECT_FALSE(Files::Exists(BadPath()));
}

TEST_F(UserDataManagerTest, AFileThatCannotBeReadGivesAFreshRecordAndIsKeptAside) {
    users->userData = FullRecord();
    std::vector<uint8_t> valid = UserDataManager::Serialize(*users->userData);
    std::vector<uint8_t> garbage(300);
    std::mt19937 bytes(3);
    for (uint8_t& b : garbage) b = static_cast<uint8_t>(bytes());
    struct Case {
        const char* name;
        std::vector<uint8_t> contents;
        bool serializationError;
    };
    const Case cases[] = {
        {"empty", {}, true},
        {"truncated", std::vector<uint8_t>(valid.begin(), valid.begin() + valid.size() / 2), true},
        {"garbage", garbage, true},
        {"not a save record", engine::NrbfCodec::Write(UserHeroData("x"), UserDataManager::LIBRARY), true},
        // A file whose every read fails: the process's own memory read from address 0.
        {"unreadable", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(BadPath());
        std::filesystem::remove(SavePath());
        engine::Log::ClearCaptured();
        if (std::string(c.name) == "unreadable")
            std::filesystem::create_symlink("/proc/self/mem", SavePath());
        else
            Files::WriteAll(SavePath(), c.contents);

        users->userData = FullRecord();
        users->LoadUser();
        EXPECT_EQ(engine::Log::Contains("<color=yellow>Serialization Exception</color>"),
                  c.serializationError);
        ExpectFreshRecord();
        // The player's file is kept as it was, beside the fresh one.
        EXPECT_TRUE(engine::Log::Contains("kept as " + BadPath()));
        if (std::string(c.name) == "unreadable") {
            EXPECT_TRUE(std::filesystem::is_symlink(BadPath()));
        } else {
            EXPECT_EQ(Files::ReadAll(BadPath()), c.contents);
        }
    }
    // A file damaged again later is kept beside the one kept before.
    std::filesystem::remove(BadPath());
    for (const char* contents : {"first", "second", "third"}) {
        Files::WriteText(SavePath(), contents);
        users->LoadUser();
    }
    EXPECT_EQ(Files::ReadText(BadPath()), "first");
    EXPECT_EQ(Files::ReadText(BadPath() + ".1"), "second");
    EXPECT_EQ(Files::ReadText(BadPath() + ".2"), "third");
    ExpectFreshRecord();
}

TEST_F(UserDataManagerTest, OlderAndDamagedFilesAreRepairedOnLoading) {
    // A file from before event levels and achievements: both lists absent, battery saver on.
    UserData old = *FullRecord();
    // With bot levels no bot can have: the upgrade costs square them.
    old.heroes[0]->level = -100000;
    old.heroes[1]->level = 2147483647;
    engine::NrbfGraph graph = engine::NrbfCodec::Encode(old, UserDataManager::LIBRARY);
    engine::NrbfObject& root = *graph.root.object();
    auto info = std::make_shared<engine::NrbfClassInfo>(*root.classInfo);
    for (const char* name : {"eventLevelsCompleted", "achievements"}) {
        int i = info->MemberIndex(name);
        info->memberNames.erase(info->memberNames.begin() + i);
        info->memberTypes.erase(info->memberTypes.begin() + i);
        root.values.erase(root.values.begin() + i);
    }
    // And a damaged one on top: the level list and a loot entry are none.
    root.values[info->MemberIndex("levelsCompleted")] = engine::NrbfValue::Null();
    root.classInfo = info;
    engine::NrbfObject& lootItems =
        *graph.root.object()->Member("loot")->object()->Member("_items")->object();
    lootItems.values[1] = engine::NrbfValue::Null();
    Files::WriteAll(SavePath(), engine::NrbfWriter::Write(graph));

    users->LoadUser();
    const UserData& record = *users->userData;
    EXPECT_EQ(record.listsMissingFromFile,
              (std::vector<std::string>{"levelsCompleted", "eventLevelsCompleted", "achievements"}));
    EXPECT_TRUE(record.levelsCompleted.empty() && record.eventLevelsCompleted.empty());
    EXPECT_TRUE(record.achievements.empty());
    EXPECT_FALSE(record.batterySaverEnabled);
    EXPECT_FALSE(record.disableNotifications);
    EXPECT_EQ(record.loot.size(), 2u);
    EXPECT_TRUE(engine::Log::Contains("loot held empty entries"));
    EXPECT_EQ(record.xp, 465);
    EXPECT_EQ(record.heroes[0]->level, 1);
    EXPECT_EQ(record.heroes[1]->level, CharacterData::MAX_LEVEL);
    EXPECT_FALSE(record.heroes[0]->CanLevelUp(record, false));
    EXPECT_TRUE(record.loaded);
    // The damage on top was mended: the file as it was is kept, and the lists it lacks are not damage.
    EXPECT_TRUE(Files::Exists(BadPath()));
    EXPECT_TRUE(engine::Log::Contains("The save file holds the list levelsCompleted of a UserData as none"));
    EXPECT_FALSE(engine::Log::Contains("list eventLevelsCompleted"));
}

TEST_F(UserDataManagerTest, ARecordSavedWithoutItsTeamsIsInitialisedAndKeepsTheRest) {
    auto record = std::make_shared<UserData>();
    record->xp = 300;
    record->AddFlag("AcceptGDPR");
    users->userData = record;
    users->SaveUser(true, false);
    users->LoadUser();
    EXPECT_EQ(users->userData->teams.size(), 3u);
    EXPECT_EQ(users->userData->xp, 300);
    EXPECT_TRUE(users->userData->HasFlag("AcceptGDPR"));
    EXPECT_EQ(OnDisk()->teams.size(), 3u);
}

TEST_F(UserDataManagerTest, AFailedSaveIsLoggedAndLeavesThePreviousFile) {
    users->LoadUser();
    std::vector<uint8_t> before = Files::ReadAll(SavePath());
    users->userData = FullRecord();
    // Files may grow no larger than the fresh record: the full one cannot be written.
    struct rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    struct rlimit small = limit;
    small.rlim_cur = before.size();
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    users->SaveUser(true, false);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    EXPECT_TRUE(engine::Log::Contains("<color=red>Could not save the player's record"));
    EXPECT_EQ(Files::ReadAll(SavePath()), before);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Files::PersistentDataPath()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"user.dat"}));
    // The next save goes through.
    users->SaveUser(true, false);
    EXPECT_EQ(Json(*OnDisk()), Json(*users->userData));
}

TEST_F(UserDataManagerTest, OnlinePlayDrawsChangeIDsAndWaitsOutTheServerSave) {
    users->userData = FullRecord();
    UserData& record = *users->userData;
    record.playOnline = false;
    record.changeID = 5;
    users->SaveUser(false, false);
    EXPECT_EQ(record.changeID, 5);
    EXPECT_FALSE(users->serverSaveRunning());

    record.playOnline = true;
    users->SaveUser(true, false);
    EXPECT_NE(record.changeID, 5);
    EXPECT_FALSE(users->serverSaveRunning());
    EXPECT_EQ(OnDisk()->changeID, record.changeID);
    int drawn = record.changeID;
    users->SaveUserFromEditor();
    EXPECT_EQ(record.changeID, drawn);
    EXPECT_FALSE(users->serverSaveRunning());

    users->SaveUser(false, false);
    EXPECT_TRUE(users->serverSaveRunning());
    Seconds(4.9);
    users->SaveUser(false, false);
    EXPECT_TRUE(users->serverSaveRunning());
    Seconds(0.2);
    EXPECT_FALSE(users->serverSaveRunning());
    users->SaveUser(false, false);
    EXPECT_TRUE(users->serverSaveRunning());
}

TEST_F(UserDataManagerTest, ResetStartsOverKeepingOnlyTheLastChangeID) {
    auto* menu = engine::Object::Create("MainMenu")->AddComponent<MainMenu>();
    menu->startUpOnStart = false;
    MenuTemplates::AssignTo(*menu);
    menu->InstantiateViewIfNecessary(menu->mapView, menu->mapViewPrefab);
    BodyData body;
    menu->mapView->bodyData = &body;
    users->userData = FullRecord();
    users->userData->lastChangeID = 77;
    users->SaveUser(true, false);
    auto* tutorials = engine::Object::Create("Tutorials")->AddComponent<TutorialManager>();
    ScriptedTutorial story("StoryBody1_2", [](ScriptedTutorial& script) {
        script.AddTutorialStep(std::nullopt, TutorialTrigger::START_TUTORIAL, TutorialTrigger::NONE);
    });
    tutorials->StartTutorial(&story);
    users->ResetUser();
    const UserData& record = *users->userData;
    EXPECT_EQ(record.lastChangeID, 77);
    EXPECT_EQ(record.xp, 0);
    EXPECT_TRUE(record.musicEnabled);
    ExpectFreshRecord();
    EXPECT_EQ(OnDisk()->lastChangeID, 77);
    EXPECT_NE(tutorials->tutorial, &story);
    // The menus start over too: the map forgets its body, and the fresh player (no intro in this
    // scene) goes to the body picker.
    EXPECT_EQ(menu->mapView->bodyData, nullptr);
    EXPECT_TRUE(menu->pickBodyView);
    EXPECT_EQ(menu->currentView.Get(), menu->pickBodyView.Get());
}

// A maintainer's shortcut past every lesson: the record starts over, which opens a new player's intro,
// and the intro ends at once, the lessons done and the map shown.
TEST_F(UserDataManagerTest, FinishingTheLessonsEndsTheIntroAndShowsTheMap) {
    auto* movies = engine::Object::Create("MovieManager")->AddComponent<MovieManager>();
    PresentationTemplates::AssignTo(*movies);
    auto* menu = engine::Object::Create("MainMenu")->AddComponent<MainMenu>();
    menu->startUpOnStart = false;
    MenuTemplates::AssignTo(*menu);
    for (const char* bot :
         {"3_UC1_gremillion_green", "1_CC_retrobot_green", "1_CC_sentinel_red", "1_CC_verdant_ltblue"})
        AddBot(bot);
    users->FinishTutorial();
    EXPECT_TRUE(engine::Log::Contains("Logged metric: Navigate IntroMovie"));
    EXPECT_FALSE(movies->introMovie);
    EXPECT_TRUE(users->userData->HasFlag(std::string(UserData::USERFLAG_TUTORIAL_) + UpgradeTutorial::ID));
    EXPECT_EQ(menu->currentView.Get(), menu->mapView.Get());
}

TEST_F(UserDataManagerTest, TheAlternateBackupRestoresARecordKeepingTheChangeIDs) {
    users->userData = FullRecord();
    users->LoadUserFromAltBackup();  // no backup: nothing happens
    EXPECT_EQ(users->userData->xp, 465);
    users->SaveUserToAltBackup();
    EXPECT_FALSE(Files::Exists(SavePath()));
    const RecordJson::Json backedUp = Json(*users->userData);

    users->userData = std::make_shared<UserData>();
    users->userData->changeID = 11;
    users->userData->lastChangeID = 12;
    users->LoadUserFromAltBackup();
    RecordJson::Json expected = backedUp;
    expected["changeID"] = 11;
    expected["lastChangeID"] = 12;
    EXPECT_EQ(Json(*users->userData), expected);
    EXPECT_TRUE(users->userData->loaded);

    Files::WriteText(Files::PersistentDataPath() + "/user_alt.dat", "damaged");
    users->LoadUserFromAltBackup();
    EXPECT_TRUE(engine::Log::Contains("<color=yellow>Serialization Exception</color>"));
    EXPECT_EQ(Json(*users->userData), expected);
    EXPECT_FALSE(Files::Exists(SavePath()));
}

TEST_F(UserDataManagerTest, DevelopmentHooks) {
    users->LoadUser();
    users->UnlockAnimalCheat(UserData::STARTER_BOT);
    EXPECT_TRUE(engine::Log::Contains("already owned"));
    users->UnlockAnimalCheat("nobody");
    EXPECT_TRUE(engine::Log::Contains("invalid"));
    users->UnlockAnimalCheat("1_CC_gremillion_purple");
    EXPECT_TRUE(engine::Log::Contains("1_CC_gremillion_purple added"));
    EXPECT_TRUE(OnDisk()->HasHero("1_CC_gremillion_purple"));

    AddBot("excluded")->exclude = true;
    AddBot("extra");
    users->UnlockAllCharacters();
    EXPECT_TRUE(users->userData->HasHero("extra"));
    EXPECT_FALSE(users->userData->HasHero("excluded"));

    std::vector<LevelData*> campaign = AddCampaign(2);
    CharacterData* enemy = AddBot("enemy");
    campaign[0]->staticWaves.emplace_back(0);
    campaign[0]->staticWaves[0].enemyInstances.emplace_back(enemy);
    campaign[0]->stars.resize(3);
    content->gameData.allBodies[0]->organs[0]->wanderers.assign(6, enemy);
    users->SkipNextLevel();
    EXPECT_EQ(levels->levelData, campaign[0]);
    ASSERT_EQ(OnDisk()->levelsCompleted.size(), 1u);
    EXPECT_EQ(OnDisk()->levelsCompleted[0]->starIndices, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(users->userData->xp, 21);
    users->SkipNextLevel();  // the second level is not configured: nothing happens
    EXPECT_EQ(users->userData->levelsCompleted.size(), 1u);
}

TEST_F(UserDataManagerTest, AKilledSaveLeavesAWholeRecordOldOrNew) {
    // A killed process loses no synced data, so a memory-backed folder serves where there is one and
    // keeps the loop fast on slow disks.
    if (std::filesystem::is_directory("/dev/shm")) {
        UseOwnDataFolder("/dev/shm");
    }
    users->LoadUser();
    const std::string path = SavePath();
    // Kills land anywhere in the few saves after the child's first, however fast this disk syncs.
    auto timed = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) users->SaveUser(true, false);
    const auto saveTime = (std::chrono::steady_clock::now() - timed) / 5;
    const int64_t window = std::chrono::duration_cast<std::chrono::microseconds>(saveTime * 4).count() + 500;
    std::mt19937 rng(11);
    int lastXP = 0;
    for (int round = 0; round < 300; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves with rising experience until it is killed, telling the test once the first save is
            // done; never returns into the test runner.
            try {
                for (int xp = lastXP + 1;; ++xp) {
                    users->userData->xp = xp;
                    users->SaveUser(true, false);
                    if (xp == lastXP + 1) (void)!::write(ready[1], "s", 1);
                }
            } catch (...) {
            }
            ::_exit(1);
        }
        // The kill lands at a random moment of one of the saves that follow the first.
        char done = 0;
        ASSERT_EQ(::read(ready[0], &done, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % window));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The file is always a complete record: the child's first save or one written after it.
        std::shared_ptr<UserData> record;
        ASSERT_NO_THROW(record = UserDataManager::Deserialize(Files::ReadAll(path))) << "round " << round;
        ASSERT_GT(record->xp, lastXP) << "round " << round;
        ASSERT_EQ(record->teams.size(), 3u);
        lastXP = record->xp;
    }
    users->LoadUser();
    EXPECT_EQ(users->userData->xp, lastXP);
    EXPECT_FALSE(Files::Exists(BadPath()));
    // Saves killed mid-write leave their temporary files; the load clears them away.
    for (const auto& entry : std::filesystem::directory_iterator(Files::PersistentDataPath()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

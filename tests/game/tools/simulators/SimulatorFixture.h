// The player-data scene with both simulators, and a campaign built in code: organs of five levels, each
// level one authored wave, the tutorial's six bots and a few enemies. Tables go to a folder of the test's
// own that does not exist yet.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "game/battle/combat/LevelData.h"
#include "game/content/BodyData.h"
#include "game/content/OrganData.h"
#include "game/tools/simulators/EconomySimulator.h"
#include "game/tools/simulators/ProgressSimulator.h"
#include "tests/game/player/SaveRecordFixture.h"

// One cell table of a written file: its lines, each split at ",".
struct CsvFile {
    std::vector<std::string> lines;
    std::vector<std::vector<std::string>> rows;
};

class SimulatorFixture : public SaveRecordFixture {
protected:
    // The bots FinishTutorial gives, and the enemies of the test campaign.
    static constexpr const char* NEW_COMMON = "1_CC_sentinel_green";
    static constexpr const char* NEW_RARE = "4_RC_retrobot_red";

    SimulatorFixture() {
        // The data folder is the test run's own; each test starts it empty.
        for (const auto& entry : std::filesystem::directory_iterator(engine::Files::PersistentDataPath()))
            std::filesystem::remove_all(entry.path());
        ProgressSimulator::SIMULATING = false;
        engine::Object* tools = engine::Object::Create("Simulators");
        progress = tools->AddComponent<ProgressSimulator>();
        economy = tools->AddComponent<EconomySimulator>();
        outFolder = engine::Files::PersistentDataPath() + "/out/Simulation";
        progress->table.folder = economy->table.folder = outFolder;

        enemyStats = content->gameData.Add<CharacterTemplateData>();
        enemyStats->healthFactor = 1;
        enemyStats->damageFactor = 1;
        enemyStats->cooldown = 2;
        AddCharacter("1_CC_sentinel_ltblue", {.color = ColorEnum::Ltblue});
        AddCharacter("1_CC_gremillion_purple",
                     {.color = ColorEnum::Purple, .species = CharacterSpecies::GREMILLION});
        AddCharacter("3_UC1_gremillion_green", {.color = ColorEnum::Green,
                                                .rarity = CharacterRarity::UNCOMMON,
                                                .species = CharacterSpecies::GREMILLION});
        AddCharacter("1_CC_retrobot_green",
                     {.color = ColorEnum::Green, .species = CharacterSpecies::RETROBOT});
        AddCharacter("1_CC_sentinel_red", {.color = ColorEnum::Red});
        AddCharacter("1_CC_verdant_ltblue",
                     {.color = ColorEnum::Ltblue, .species = CharacterSpecies::VERDANT});
        AddCharacter(NEW_COMMON, {.color = ColorEnum::Green});
        AddCharacter(NEW_RARE, {.color = ColorEnum::Red,
                                .rarity = CharacterRarity::RARE,
                                .species = CharacterSpecies::RETROBOT,
                                .power = 3});
    }
    ~SimulatorFixture() override { ProgressSimulator::SIMULATING = false; }

    CharacterData* AddCharacter(const std::string& id, Bot bot) {
        CharacterData* character = AddBot(id, bot);
        character->eTemplateData = enemyStats;
        character->ePower = 100;
        return character;
    }

    // One body of `organs` organs of five levels; every level fields one wave of a new COMMON bot and
    // a new RARE one. Every third level has three star goals.
    void AddCampaign(int organs) {
        GameData& data = content->gameData;
        BodyData* body = data.Add<BodyData>();
        data.allBodies.push_back(body);
        const CharacterData* wanderer = data.GetCharacterDataById(NEW_COMMON);
        for (int o = 0; o < organs; ++o) {
            OrganData* organ = data.Add<OrganData>();
            organ->wanderers.assign(6, wanderer);
            body->organs.push_back(organ);
            for (int slot = 0; slot < 5; ++slot) {
                LevelData* level = data.Add<LevelData>();
                const int number = o * 5 + slot + 1;
                level->name = "L" + std::to_string(number);
                level->numWaves = 1;
                level->stars.resize(number % 3 == 0 ? 3 : 1);
                StaticWaveData& wave = level->AddStaticWave(0);
                wave.enemyInstances = {CharacterInstanceData(data.GetCharacterDataById(NEW_COMMON)),
                                       CharacterInstanceData(data.GetCharacterDataById(NEW_RARE))};
                organ->levels.push_back(level);
            }
        }
        data.InitDictionary();
    }

    // A new player's record as the simulators make it.
    std::shared_ptr<UserData> FinishedTutorial() {
        auto record = std::make_shared<UserData>();
        record->Init();
        record->FinishTutorial();
        return record;
    }

    static CsvFile ReadCsv(const std::string& path) {
        CsvFile file;
        std::string text = engine::Files::ReadText(path);
        size_t start = 0;
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            file.lines.push_back(text.substr(start, end - start));
        EXPECT_EQ(start, text.size()) << "the file ends with a line feed";
        for (size_t i = 1; i < file.lines.size(); ++i) {
            std::vector<std::string> cells;
            std::string line = file.lines[i] + ",";
            for (size_t from = 0, comma; (comma = line.find(',', from)) != std::string::npos;
                 from = comma + 1)
                cells.push_back(line.substr(from, comma - from));
            file.rows.push_back(cells);
        }
        return file;
    }
    // The cells of one column, from the first row.
    static std::vector<std::string> Column(const CsvFile& file, size_t column) {
        std::vector<std::string> cells;
        for (const auto& row : file.rows) cells.push_back(row.at(column));
        return cells;
    }
    // "from", "from + 1", ... "to".
    static std::vector<std::string> Counting(int from, int to) {
        std::vector<std::string> numbers;
        for (int n = from; n <= to; ++n) numbers.push_back(std::to_string(n));
        return numbers;
    }

    std::string outFolder;
    ProgressSimulator* progress = nullptr;
    EconomySimulator* economy = nullptr;
    CharacterTemplateData* enemyStats = nullptr;
};

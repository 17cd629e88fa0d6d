#include "game/content/ContentValidator.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/audio/SoundBank.h"
#include "game/abilities/AbilityRegistry.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/StaticWaveData.h"
#include "game/content/AchievementData.h"
#include "game/content/AuthoredContent.h"
#include "game/content/BodyData.h"
#include "game/content/CharacterData.h"
#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"
#include "game/content/OrganData.h"
#include "game/content/OrganTypeData.h"
#include "game/content/StoryTextSteps.h"

namespace {

// Event levels are played with up to this many waves (at their hardest difficulty).
constexpr int MAX_EVENT_WAVES = 9;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}
std::string CharacterRecord(const std::string& id) {
    return "character " + Quoted(id);
}
std::string LevelRecord(const LevelData& level) {
    return "level " + Quoted(level.name);
}
const char* LevelFile(const LevelData& level) {
    return level.isEvent ? ContentLoader::EVENTS_FILE : ContentLoader::CAMPAIGN_FILE;
}
std::string OrganLookRecord(OrganEnum organ) {
    static const char* const NAMES[] = {"", "KIDNEY", "HEART", "BRAIN", "TOOTH", "EYEBALL", "LUNGS"};
    int value = static_cast<int>(organ);
    return "organ look " + (value >= 1 && value <= 6 ? std::string(NAMES[value]) : std::to_string(value));
}
std::string OrganRecord(size_t body, size_t organ) {
    return "body " + std::to_string(body + 1) + " organ " + std::to_string(organ + 1);
}

class Checker {
public:
    explicit Checker(const AuthoredContent& content) : content_(content), data_(content.gameData) {
        for (const CharacterData* bot : data_.characterDatas) ids_.insert(bot->name);
    }

    void Run() {
        CheckCharacters();
        CheckOrganLooks();
        CheckCampaign();
        CheckEventLevels();
        CheckAchievements();
        CheckSprites();
        CheckSounds();
        CheckEffects();
        CheckStories();
    }

private:
    [[noreturn]] static void Fail(const std::string& file, const std::string& record,
                                  const std::string& rule) {
        throw ContentError(file, record, rule);
    }

    bool HasCharacter(const std::string& id) const { return ids_.count(id) != 0; }

    void CheckCharacters() {
        const char* file = ContentLoader::CHARACTERS_FILE;
        for (const CharacterTemplateData* stats : data_.characterTemplateDatas)
            if (stats->cooldown <= 0 && IsEnemyTemplate(stats))
                Fail(file, "template " + Quoted(stats->name), ContentValidator::RULE_COOLDOWN);
        for (const CharacterData* bot : data_.characterDatas) {
            std::string record = CharacterRecord(bot->name);
            std::string key = ColorEnumHelper::ColorEnumToString(bot->color);
            if (!ColorEnumHelper::IsBotColor(bot->color) || bot->name.find('_') == std::string::npos ||
                CharacterData::IDToColorKey(bot->name) != key || CharacterData::IDToBaseID(bot->name).empty())
                Fail(file, record, ContentValidator::RULE_ID_COLOR);
            for (const auto& [field, power] :
                 {std::pair{"minPower", bot->minPower}, {"maxPower", bot->maxPower}, {"ePower", bot->ePower}})
                if (!(power >= 0 && power <= ContentValidator::MAX_POWER))
                    Fail(file, record, Quoted(field) + " " + ContentValidator::RULE_STRENGTH);
            if (bot->rarity != CharacterRarity::EPIC)
                for (ColorEnum color : ColorEnumHelper::ALL_COLORS)
                    if (!HasCharacter(bot->GetBaseID() + "_" + ColorEnumHelper::ColorEnumToString(color)))
                        Fail(file, record,
                             std::string(ContentValidator::RULE_FIVE_COLORS) + " (no " +
                                 ColorEnumHelper::ColorEnumToString(color) + ")");
            CheckAbilities(*bot, bot->activeAbilityDatas, AbilityList::ACTIVE);
            CheckAbilities(*bot, bot->passiveAbilityDatas, AbilityList::PASSIVE);
            CheckAbilities(*bot, bot->enemyAbilityDatas, AbilityList::ENEMY);
        }
        for (const char* id : ContentValidator::REQUIRED_CHARACTER_IDS)
            if (!HasCharacter(id)) Fail(file, CharacterRecord(id), ContentValidator::RULE_NAMED_CHARACTER);
    }

    // Each record names a class of the registry that may sit in the record's list.
    void CheckAbilities(const CharacterData& bot, const std::vector<AbilityData>& records, AbilityList list) {
        for (size_t i = 0; i < records.size(); ++i) {
            const AbilityData& ability = records[i];
            if (!ability.HasAbility()) continue;
            std::string record = CharacterRecord(bot.name) + " " + AbilityRegistry::ListName(list) +
                                 " ability " + std::to_string(i + 1);
            const AbilityRegistry::Entry* entry = AbilityRegistry::Find(ability.className);
            if (!entry)
                Fail(ContentLoader::CHARACTERS_FILE, record,
                     std::string(ContentValidator::RULE_ABILITY_CLASS) + " " + Quoted(ability.className));
            if (!entry->Allows(list))
                Fail(ContentLoader::CHARACTERS_FILE, record,
                     Quoted(ability.className) + " " + ContentValidator::RULE_ABILITY_LIST);
            // Without it a bomb or magnet changes no square: no bomb is placed and its owner never attacks.
            const bool changesSquares =
                ability.className == "MakeBombAbility" || ability.className == "MakeEmptiesAbility";
            if (changesSquares && ability.ColorField("new1") == ColorEnum::None)
                Fail(ContentLoader::CHARACTERS_FILE, record, ContentValidator::RULE_BOARD_NEW1);
        }
    }

    bool IsEnemyTemplate(const CharacterTemplateData* stats) const {
        for (const CharacterData* bot : data_.characterDatas)
            if (bot->eTemplateData == stats) return true;
        return false;
    }

    void CheckBotColors(const std::vector<ColorEnum>& colors, const std::string& file,
                        const std::string& record) {
        for (ColorEnum color : colors)
            if (!ColorEnumHelper::IsBotColor(color)) Fail(file, record, ContentValidator::RULE_BOT_COLORS);
    }

    void CheckOrganLooks() {
        const char* file = ContentLoader::ORGANS_FILE;
        for (const OrganTypeData* look : data_.organTypeData) {
            std::string record = OrganLookRecord(look->organ);
            CheckBotColors(look->primaryColors, file, record);
            CheckBotColors(look->secondaryColors, file, record);
            if (look->backgroundsPrefabs.empty()) Fail(file, record, ContentValidator::RULE_BACKGROUNDS);
        }
    }

    // Random waves take a bot's base id and add a colour drawn from the level's colours.
    void CheckRecolouring(const std::string& baseID, const std::vector<ColorEnum>& colors,
                          const std::string& file, const std::string& record) {
        for (ColorEnum color : colors) {
            std::string id = baseID + "_" + ColorEnumHelper::ColorEnumToString(color);
            if (!HasCharacter(id))
                Fail(file, record, std::string(ContentValidator::RULE_RECOLOUR) + ": " + id);
        }
    }

    void CheckLevelId(const LevelData& level) {
        if (!levelIds_.insert(level.name).second)
            Fail(LevelFile(level), LevelRecord(level), ContentValidator::RULE_UNIQUE_LEVEL);
    }

    // Whether some wave the level can play has no authored wave (event levels at their hardest).
    static bool HasRandomWaves(const LevelData& level) {
        int waveCount = level.isEvent ? MAX_EVENT_WAVES : level.numWaves;
        for (int wave = 0; wave < waveCount; ++wave)
            if (std::none_of(level.staticWaves.begin(), level.staticWaves.end(),
                             [wave](const StaticWaveData& authored) { return authored.wave == wave; }))
                return true;
        return false;
    }

    void CheckWaves(const LevelData& level) {
        const char* file = LevelFile(level);
        std::string record = LevelRecord(level);
        if (level.numWaves < 0) Fail(file, record, ContentValidator::RULE_WAVE_COUNT);
        int waveCount = level.isEvent ? MAX_EVENT_WAVES : level.numWaves;
        for (const StaticWaveData& wave : level.staticWaves) {
            std::string waveRecord = record + " wave " + std::to_string(wave.wave);
            if (wave.enemyInstances.empty() || wave.enemyInstances.size() > 3)
                Fail(file, waveRecord, ContentValidator::RULE_WAVE_SIZE);
            if (wave.wave < 0 || wave.wave >= waveCount)
                Fail(file, waveRecord, ContentValidator::RULE_WAVE_INDEX);
        }
        if (level.staticWaves.empty() || level.staticWaves.back().enemyInstances.empty())
            Fail(file, record, ContentValidator::RULE_BOSS_WAVE);
    }

    void CheckCampaign() {
        const char* file = ContentLoader::CAMPAIGN_FILE;
        const auto& bodies = data_.allBodies;
        if (bodies.empty()) Fail(file, "", ContentValidator::RULE_CAMPAIGN_SHAPE);
        // The map lays every body out as its organs and their levels, and the body picker takes over at
        // a body's last level: every body has the same shape.
        for (size_t b = 0; b < bodies.size(); ++b) {
            const auto& organs = bodies[b]->organs;
            bool shaped = organs.size() == static_cast<size_t>(BodyData::ORGANS_PER_BODY);
            for (const OrganData* organ : organs)
                shaped = shaped && organ->levels.size() == static_cast<size_t>(BodyData::LEVELS_PER_ORGAN);
            if (!shaped) Fail(file, "body " + std::to_string(b + 1), ContentValidator::RULE_CAMPAIGN_SHAPE);
        }
        for (size_t b = 0; b < bodies.size(); ++b) {
            for (size_t o = 0; o < bodies[b]->organs.size(); ++o) {
                const OrganData& organ = *bodies[b]->organs[o];
                std::string record = OrganRecord(b, o);
                const OrganTypeData* look = data_.GetOrganTypeData(organ.organ);
                if (!look) Fail(file, record, ContentValidator::RULE_ORGAN_LOOK);
                std::vector<ColorEnum> colors = look->primaryColors;
                colors.insert(colors.end(), look->secondaryColors.begin(), look->secondaryColors.end());
                colors.push_back(ColorEnum::Ltblue);
                for (CharacterSpecies species : organ.families)
                    if (species != CharacterSpecies::NONE)
                        for (ColorEnum color : colors) {
                            std::string id = CharacterData::FillerBaseID(species) + "_" +
                                             ColorEnumHelper::ColorEnumToString(color);
                            if (!HasCharacter(id))
                                Fail(file, record,
                                     std::string(ContentValidator::RULE_NAMED_CHARACTER) + ": " + id);
                        }
                for (const CharacterData* wanderer : organ.wanderers)
                    CheckRecolouring(wanderer->GetBaseID(), colors, file, record);
                const bool hasFillers =
                    std::any_of(organ.families.begin(), organ.families.end(),
                                [](CharacterSpecies species) { return species != CharacterSpecies::NONE; });
                for (const LevelData* level : organ.levels) {
                    CheckLevelId(*level);
                    CheckWaves(*level);
                    std::vector<const CharacterData*> wanderers = organ.GetWanderersForLevel(level);
                    if (wanderers.empty() ||
                        (HasRandomWaves(*level) && (!hasFillers || look->primaryColors.empty())))
                        Fail(file, LevelRecord(*level), ContentValidator::RULE_RANDOM_WAVES);
                }
            }
        }
    }

    void CheckEventLevels() {
        const char* file = ContentLoader::EVENTS_FILE;
        if (data_.eventLevels.empty()) Fail(file, "", ContentValidator::RULE_EVENT_LEVELS);
        for (const LevelData* level : data_.eventLevels) {
            std::string record = LevelRecord(*level);
            CheckLevelId(*level);
            CheckWaves(*level);
            if (level->eventLevelNums.size() != 3)
                Fail(file, record, ContentValidator::RULE_EVENT_LEVEL_NUMS);
            CheckBotColors(level->eventPrimaryColors, file, record);
            CheckBotColors(level->eventSecondaryColors, file, record);
            if (level->eventFillers.empty() || level->eventWanderers.empty() ||
                level->eventPrimaryColors.empty())
                Fail(file, record, ContentValidator::RULE_RANDOM_WAVES);
            if (!data_.GetOrganTypeData(level->eventOrgan))
                Fail(file, record, ContentValidator::RULE_ORGAN_LOOK);
            std::vector<ColorEnum> colors = level->eventPrimaryColors;
            colors.insert(colors.end(), level->eventSecondaryColors.begin(),
                          level->eventSecondaryColors.end());
            colors.push_back(ColorEnum::Ltblue);
            for (const auto* list : {&level->eventFillers, &level->eventWanderers})
                for (const CharacterData* bot : *list)
                    CheckRecolouring(bot->GetBaseID(), colors, file, record);
        }
    }

    void CheckAchievements() {
        const char* file = ContentLoader::ACHIEVEMENTS_FILE;
        std::set<std::string> ids;
        for (const AchievementData& achievement : data_.achievements) {
            std::string record = "achievement " + Quoted(achievement.id);
            if (!ids.insert(achievement.id).second) Fail(file, record, ContentValidator::RULE_UNIQUE_ID);
            for (size_t i = 0; i < achievement.steps.size(); ++i) {
                const AchievementStep& step = achievement.steps[i];
                std::string stepRecord = record + " step " + std::to_string(i + 1);
                // A step's progress bar runs from the threshold before it to its own.
                if (step.threshold <= 0 || (i > 0 && step.threshold <= achievement.steps[i - 1].threshold))
                    Fail(file, stepRecord, ContentValidator::RULE_THRESHOLD);
                if (step.reward.quantity < 0)
                    Fail(file, stepRecord + " reward",
                         "\"quantity\" " + std::string(ContentValidator::RULE_NOT_NEGATIVE));
            }
        }
    }

    void CheckSprites() {
        std::set<std::string> keys;
        for (const SpriteReferenceData& list : content_.spriteReferenceDatas)
            for (const SpriteReference& reference : list.spriteReferences)
                if (!keys.insert(reference.key).second)
                    Fail(ContentLoader::SPRITES_FILE, "sprite " + Quoted(reference.key),
                         ContentValidator::RULE_UNIQUE_ID);
    }

    void CheckSounds() {
        std::set<std::string> fields;
        for (const auto* list : {&content_.soundClips, &content_.music})
            for (const SoundClipRecord& clip : *list) {
                std::string record = "sound " + Quoted(clip.field.empty() ? clip.clip : clip.field);
                if (!clip.field.empty() && !fields.insert(clip.field).second)
                    Fail(ContentLoader::SOUNDS_FILE, record, ContentValidator::RULE_UNIQUE_ID);
                if (!engine::SoundBank::Has(clip.clip))
                    Fail(ContentLoader::SOUNDS_FILE, record,
                         std::string(ContentValidator::RULE_SOUND) + " " + Quoted(clip.clip));
            }
    }

    void CheckEffects() {
        for (const auto& [field, name] : content_.effectTemplates)
            if (name.empty()) Fail(ContentLoader::EFFECTS_FILE, field, ContentValidator::RULE_EFFECT);
    }

    // Every step of every story script that shows words has them, and only those steps have words.
    void CheckStories() {
        const char* file = ContentLoader::STORIES_FILE;
        std::map<std::string, std::string> kinds;
        for (const auto& [script, steps] : StoryTextSteps::Scripts()) kinds[script] = steps;
        for (const auto& [script, lines] : data_.storyLines)
            if (!kinds.count(script))
                Fail(file, "story " + Quoted(script), ContentValidator::RULE_STORY_SCRIPT);
        for (const auto& [script, steps] : kinds) {
            auto found = data_.storyLines.find(script);
            const std::map<int, StoryLineData> none;
            const std::map<int, StoryLineData>& lines =
                found == data_.storyLines.end() ? none : found->second;
            for (const auto& [step, line] : lines) {
                const std::string record = "story " + Quoted(script) + " step " + std::to_string(step);
                const bool inScript = step >= 1 && step <= static_cast<int>(steps.size());
                const char kind = inScript ? steps[step - 1] : StoryTextSteps::NO_WORDS;
                if (kind == StoryTextSteps::NO_WORDS)
                    Fail(file, record, ContentValidator::RULE_STORY_NO_WORDS);
                if (kind == StoryTextSteps::WORDS && line.label)
                    Fail(file, record, ContentValidator::RULE_STORY_NO_LABEL);
            }
            for (size_t i = 0; i < steps.size(); ++i) {
                if (steps[i] == StoryTextSteps::NO_WORDS) continue;
                const int step = static_cast<int>(i) + 1;
                const std::string record = "story " + Quoted(script) + " step " + std::to_string(step);
                auto line = lines.find(step);
                if (line == lines.end() || line->second.text.empty())
                    Fail(file, record, ContentValidator::RULE_STORY_TEXT);
                if (steps[i] == StoryTextSteps::WORDS_AND_BUTTON &&
                    (!line->second.label || line->second.label->empty()))
                    Fail(file, record, ContentValidator::RULE_STORY_LABEL);
            }
        }
    }

    const AuthoredContent& content_;
    const GameData& data_;
    std::set<std::string> ids_;
    std::set<std::string> levelIds_;
};

}  // namespace

void ContentValidator::Check(const AuthoredContent& content) {
    Checker(content).Run();
}

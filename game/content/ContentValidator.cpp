/*
 * Walks the loaded content once and throws a ContentError, naming the file, the record and the
 * rule, at the first thing that breaks a rule. A short-lived checker indexes the characters by id,
 * then runs one pass for each kind of content. The passes look each other's records up: levels
 * need recoloured characters and organ looks, and campaign and event levels share one set of
 * names. The campaign and event passes also work out how strong the enemies of each level become,
 * so a change to a bot or its template can make a level fail.
 */
#include "game/content/ContentValidator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "engine/audio/SoundBank.h"
#include "engine/render/SpriteArt.h"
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
// Campaign and event levels share the same checks, so the file to blame in an error is picked from
// the level itself.
const char* LevelFile(const LevelData& level) {
    return level.isEvent ? ContentLoader::EVENTS_FILE : ContentLoader::CAMPAIGN_FILE;
}
// The names are indexed by the enum's number, so their order must follow OrganEnum. Number 2
// prints HEART, while a number outside 1 to 6 is printed as digits and never reads past the array.
std::string OrganLookRecord(OrganEnum organ) {
    static const char* const NAMES[] = {"", "KIDNEY", "HEART", "BRAIN", "TOOTH", "EYEBALL", "LUNGS"};
    int value = static_cast<int>(organ);
    return "organ look " + (value >= 1 && value <= 6 ? std::string(NAMES[value]) : std::to_string(value));
}
// Takes indexes that count from 0 and prints them counted from 1: body 0, organ 2 becomes "body 1
// organ 3".
std::string OrganRecord(size_t body, size_t organ) {
    return "body " + std::to_string(body + 1) + " organ " + std::to_string(organ + 1);
}
// Stream output drops trailing zeros, so 0.5 stays "0.5", where std::to_string would print
// 0.500000. It keeps six significant digits, so very large figures appear in exponent form.
std::string Figure(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The values an ability field of a name may hold; a name not listed holds 0 to 100.
struct FieldRange {
    // Compared as a whole with the field's name, so "percent" does not cover "drainPercent"; each
    // name needs its own row.
    const char* name;
    // Both ends are allowed values.
    double low;
    double high;
};
// The row is chosen by the field's name alone, whichever ability class reads it. Widening a row
// for one ability therefore widens it for all abilities that have a field of that name.
constexpr FieldRange ABILITY_FIELD_RANGES[] = {
    // Turns: -1 lasts the whole level.
    {"turns", -1, 100},
    // Squares of the board, heroes, links.
    {"count", 0, 36},
    {"copies", 0, 36},
    {"requirement", 0, 36},
    {"forEach", 0, 36},
    {"steps", 0, 100},
    {"targets", 0, 10},
    {"seconds", 0, 60},
    {"health", 0, ContentValidator::MAX_ENEMY_STAT},
    {"bonus", 0, ContentValidator::MAX_FACTOR_BONUS},
    {"multiplier", 0, ContentValidator::MAX_FACTOR},
    // Shares and chances.
    {"percent", 0, 1},
    {"drainPercent", 0, 1},
    {"blockPercent", 0, 1},
    {"chance", 0, 1},
    {"threshold", 0, 1},
    {"lowThreshold", 0, 1},
    {"highThreshold", 0, 1},
    {"wallThreshold", 0, 1},
    // Effect placements, in design units.
    {"smokeOffsetX", -ContentValidator::MAX_CROP_OFFSET, ContentValidator::MAX_CROP_OFFSET},
    {"smokeOffsetY", -ContentValidator::MAX_CROP_OFFSET, ContentValidator::MAX_CROP_OFFSET},
    {"smokeOffsetX2", -ContentValidator::MAX_CROP_OFFSET, ContentValidator::MAX_CROP_OFFSET},
    {"smokeOffsetY2", -ContentValidator::MAX_CROP_OFFSET, ContentValidator::MAX_CROP_OFFSET},
    {"bombSourceX", -ContentValidator::MAX_CROP_OFFSET, ContentValidator::MAX_CROP_OFFSET},
    {"bombSourceY", -ContentValidator::MAX_CROP_OFFSET, ContentValidator::MAX_CROP_OFFSET},
    {"handSourceX", -ContentValidator::MAX_CROP_OFFSET, ContentValidator::MAX_CROP_OFFSET},
    {"handSourceY", -ContentValidator::MAX_CROP_OFFSET, ContentValidator::MAX_CROP_OFFSET},
};

FieldRange AbilityFieldRange(const std::string& name) {
    for (const FieldRange& range : ABILITY_FIELD_RANGES)
        if (name == range.name) return range;
    // A new numeric field that may go below 0 or above 100 needs a row in the table, or its values
    // are refused here.
    return {"", 0, 100};
}

// The effect template the game builds for each field of the template holder.
constexpr std::pair<const char*, const char*> EFFECT_TEMPLATE_NAMES[] = {
    {"enemyHealEffectPrefab", "EnemyHealEffect"},
    {"enemyBombSmokePrefab", "EnemyBombSmoke"},
    {"enemyMagnetEffectPrefab", "EnemyMagnetEffect"},
    {"enemyStealTimeEffectPrefab", "EnemyStealTimeEffect"},
};

// One run over one content. It keeps references and pointers into that content and copies none of
// its records, so the content must outlive the checker and stay unchanged while it runs.
class Checker {
public:
    // The index is built before any pass runs, because nearly every pass asks whether an id
    // exists. emplace leaves an existing entry alone, so for a repeated name the first bot stays
    // in the index.
    explicit Checker(const AuthoredContent& content) : content_(content), data_(content.gameData) {
        for (const CharacterData* bot : data_.characterDatas) characters_.emplace(bot->name, bot);
    }

    // The order decides which error is reported when there are several, since the first one ends
    // the run. Organ looks come before the campaign, so the colours that the campaign takes from a
    // look have already been checked as bot colours.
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
    // It never returns, and the callers rely on that: after a failed null or lookup test they go
    // on to use the pointer or iterator without an else branch. Making it collect errors instead
    // would mean adding an early exit after such tests.
    [[noreturn]] static void Fail(const std::string& file, const std::string& record,
                                  const std::string& rule) {
        throw ContentError(file, record, rule);
    }

    bool HasCharacter(const std::string& id) const { return characters_.count(id) != 0; }
    // Gives null for an unknown id, so callers must test the result before using it.
    const CharacterData* FindCharacter(const std::string& id) const {
        auto found = characters_.find(id);
        return found == characters_.end() ? nullptr : found->second;
    }

    // Checks the templates first, then each bot with its three ability lists, and last the ids
    // that must exist whatever else is authored.
    void CheckCharacters() {
        const char* file = ContentLoader::CHARACTERS_FILE;
        // Only templates that some bot uses as its enemy template need a cooldown above 0. The
        // cheap comparison stands first, so the search through all bots runs just for templates
        // with a cooldown of 0 or less.
        for (const CharacterTemplateData* stats : data_.characterTemplateDatas)
            if (stats->cooldown <= 0 && IsEnemyTemplate(stats))
                Fail(file, "template " + Quoted(stats->name), ContentValidator::RULE_COOLDOWN);
        for (const CharacterData* bot : data_.characterDatas) {
            std::string record = CharacterRecord(bot->name);
            // The id has to be the base id, an underscore and the text of the bot's own colour.
            // Other checks build ids in exactly this form to find a bot's recoloured versions, so
            // an id that disagrees with its colour would lead them to the wrong bot.
            std::string key = ColorEnumHelper::ColorEnumToString(bot->color);
            if (!ColorEnumHelper::IsBotColor(bot->color) || bot->name.find('_') == std::string::npos ||
                CharacterData::IDToColorKey(bot->name) != key || CharacterData::IDToBaseID(bot->name).empty())
                Fail(file, record, ContentValidator::RULE_ID_COLOR);
            // none_of is true for an empty list, so a bot without active records fails just like
            // one whose records are all blank.
            if (std::none_of(bot->activeAbilityDatas.begin(), bot->activeAbilityDatas.end(),
                             [](const AbilityData& ability) { return ability.HasAbility(); }))
                Fail(file, record, ContentValidator::RULE_NO_ACTIVE_ABILITY);
            // Every bot that is not epic must come in each colour of ALL_COLORS. The check is made
            // from each bot's side, so a missing colour is reported against the first bot of that
            // base id in the list, with the colour named in brackets.
            if (bot->rarity != CharacterRarity::EPIC)
                for (ColorEnum color : ColorEnumHelper::ALL_COLORS)
                    if (!HasCharacter(bot->GetBaseID() + "_" + ColorEnumHelper::ColorEnumToString(color)))
                        Fail(file, record,
                             std::string(ContentValidator::RULE_FIVE_COLORS) + " (no " +
                                 ColorEnumHelper::ColorEnumToString(color) + ")");
            // The same class may be allowed in one list and refused in another, so each list is
            // checked under its own kind.
            CheckAbilities(*bot, bot->activeAbilityDatas, AbilityList::ACTIVE);
            CheckAbilities(*bot, bot->passiveAbilityDatas, AbilityList::PASSIVE);
            CheckAbilities(*bot, bot->enemyAbilityDatas, AbilityList::ENEMY);
        }
        // These ids are not reached through any record, so a missing one is reported as a
        // character record that does not exist.
        for (const char* id : ContentValidator::REQUIRED_CHARACTER_IDS)
            if (!HasCharacter(id)) Fail(file, CharacterRecord(id), ContentValidator::RULE_NAMED_CHARACTER);
    }

    // Each record names a class of the registry that may sit in the record's list.
    void CheckAbilities(const CharacterData& bot, const std::vector<AbilityData>& records, AbilityList list) {
        // Blank records are skipped but still counted, so the number in an error is the record's
        // place in the list: with a blank first record, the next one is reported as ability 2.
        for (size_t i = 0; i < records.size(); ++i) {
            const AbilityData& ability = records[i];
            if (!ability.HasAbility()) continue;
            std::string record = CharacterRecord(bot.name) + " " + AbilityRegistry::ListName(list) +
                                 " ability " + std::to_string(i + 1);
            const AbilityRegistry::Entry* entry = AbilityRegistry::Find(ability.className);
            // This must come before the list and field checks, which use the entry. An unknown
            // class name ends the run here.
            if (!entry)
                Fail(ContentLoader::CHARACTERS_FILE, record,
                     std::string(ContentValidator::RULE_ABILITY_CLASS) + " " + Quoted(ability.className));
            if (!entry->Allows(list))
                Fail(ContentLoader::CHARACTERS_FILE, record,
                     Quoted(ability.className) + " " + ContentValidator::RULE_ABILITY_LIST);
            CheckAbilityFields(ability, *entry, record);
            // Without it a bomb or magnet changes no square: no bomb is placed and its owner never attacks.
            const bool changesSquares =
                ability.className == "MakeBombAbility" || ability.className == "MakeEmptiesAbility";
            // Runs after the field check, so a "new1" of the wrong type or given twice has been
            // reported already under its own rule.
            if (changesSquares && ability.ColorField("new1") == ColorEnum::None)
                Fail(ContentLoader::CHARACTERS_FILE, record, ContentValidator::RULE_BOARD_NEW1);
        }
    }

    // The fields are the ones the class reads, of their types and in their ranges; a class that reads
    // fields gets them.
    static void CheckAbilityFields(const AbilityData& ability, const AbilityRegistry::Entry& entry,
                                   const std::string& record) {
        const char* file = ContentLoader::CHARACTERS_FILE;
        // The registry entry tells which fields the class reads, and the authored fields are
        // compared with that list. Adding a field to a class therefore starts with its
        // declaration, or content that uses it is refused.
        const std::vector<AbilityDataFieldListElement> declared = entry.DataFields();
        // Only a completely empty field list is refused here. A record that gives some of the
        // declared fields passes, even if others are left out.
        if (!declared.empty() && ability.fields.empty())
            Fail(file, record, Quoted(ability.className) + " " + ContentValidator::RULE_ABILITY_FIELDS);
        // Holds the names met so far in this one record; the same field name in another ability is
        // no duplicate.
        std::set<std::string> seen;
        for (const AbilityDataField& field : ability.fields) {
            const std::string fieldRecord = record + " field " + Quoted(field.name);
            auto known = std::find_if(declared.begin(), declared.end(),
                                      [&](const auto& element) { return element.fieldName == field.name; });
            // A field the class does not declare is an error rather than ignored, so a misspelt
            // name cannot go unnoticed.
            if (known == declared.end()) {
                std::string rule =
                    Quoted(ability.className) + " " + ContentValidator::RULE_ABILITY_FIELD + " of this name";
                // If the name is a field's former name, the message adds the present one, which
                // tells the writer of the content what to change.
                for (const AbilityDataFieldListElement& element : declared)
                    if (element.oldFieldName == field.name)
                        rule += " (it is now " + Quoted(element.fieldName) + ")";
                Fail(file, fieldRecord, rule);
            }
            // From here on the authored type is the declared one, which the choice between
            // intValue and floatValue below depends on.
            if (known->type != field.type)
                Fail(file, fieldRecord,
                     Quoted(ability.className) + " reads this field as " + Quoted(known->type));
            if (!seen.insert(field.name).second) Fail(file, fieldRecord, "the field is given twice");
            const FieldRange range = AbilityFieldRange(field.name);
            // Fields that are neither int nor float count as 0, which lies within the default
            // range of 0 to 100, so the range test leaves them alone.
            const double value = field.type == "int"     ? field.intValue
                                 : field.type == "float" ? field.floatValue
                                                         : 0;
            // Written as a negated "inside" test so that a NaN, for which both comparisons are
            // false, is refused too. A "percent" of 25 fails, since its range is 0 to 1; a quarter
            // is written 0.25.
            if (!(value >= range.low && value <= range.high))
                Fail(file, fieldRecord,
                     "the value must be from " + Figure(range.low) + " to " + Figure(range.high) + ", not " +
                         Figure(value));
            // An empty family is accepted. Any other text must turn into a species, because the
            // conversion yields NONE for both a missing and an unknown one here.
            if ((field.name == "family" || field.name == "family2") && !field.stringValue.empty() &&
                CharacterData::StringToSpecies(field.stringValue) == CharacterSpecies::NONE)
                Fail(file, fieldRecord, "unknown species " + Quoted(field.stringValue));
        }
    }

    // Compares addresses, not contents: a template counts as an enemy's only if a bot points to
    // that very record.
    bool IsEnemyTemplate(const CharacterTemplateData* stats) const {
        for (const CharacterData* bot : data_.characterDatas)
            if (bot->eTemplateData == stats) return true;
        return false;
    }

    // An empty list passes; callers for which colours are compulsory test for that themselves.
    void CheckBotColors(const std::vector<ColorEnum>& colors, const std::string& file,
                        const std::string& record) {
        for (ColorEnum color : colors)
            if (!ColorEnumHelper::IsBotColor(color)) Fail(file, record, ContentValidator::RULE_BOT_COLORS);
    }

    // A look is found by its organ, so each organ may have one look only. The healed image is
    // optional, but at least one background is required, and every picture that is named must
    // exist.
    void CheckOrganLooks() {
        const char* file = ContentLoader::ORGANS_FILE;
        std::set<OrganEnum> organs;
        for (const OrganTypeData* look : data_.organTypeData) {
            std::string record = OrganLookRecord(look->organ);
            if (!organs.insert(look->organ).second) Fail(file, record, ContentValidator::RULE_ORGAN_TWICE);
            for (const std::string& background : look->backgroundsPrefabs)
                CheckPicture(background, file, record);
            if (!look->healedImage.empty()) CheckPicture(look->healedImage, file, record);
            CheckBotColors(look->primaryColors, file, record);
            CheckBotColors(look->secondaryColors, file, record);
            if (look->backgroundsPrefabs.empty()) Fail(file, record, ContentValidator::RULE_BACKGROUNDS);
        }
    }

    // Random waves take a bot's base id and add a colour drawn from the level's colours.
    void CheckRecolouring(const std::string& baseID, const std::vector<ColorEnum>& colors,
                          const std::string& file, const std::string& record) {
        // Each colour in the list must give an existing id, since any of them could be drawn.
        // Colours that appear twice are merely looked up twice.
        for (ColorEnum color : colors) {
            std::string id = baseID + "_" + ColorEnumHelper::ColorEnumToString(color);
            if (!HasCharacter(id))
                Fail(file, record, std::string(ContentValidator::RULE_RECOLOUR) + ": " + id);
        }
    }

    void CheckLevelId(const LevelData& level) {
        // The set lives as long as the checker and serves both passes, so an event level cannot
        // reuse a campaign level's name. The campaign is checked first, so such a clash is
        // reported against the events file.
        if (!levelIds_.insert(level.name).second)
            Fail(LevelFile(level), LevelRecord(level), ContentValidator::RULE_UNIQUE_LEVEL);
    }

    // Whether some wave the level can play has no authored wave (event levels at their hardest).
    static bool HasRandomWaves(const LevelData& level) {
        // Waves count from 0. A campaign level with numWaves 3 and authored waves 0 and 2 lacks
        // wave 1, so the answer is true. Event levels are measured against 9 waves whatever their
        // numWaves says.
        int waveCount = level.isEvent ? MAX_EVENT_WAVES : level.numWaves;
        for (int wave = 0; wave < waveCount; ++wave)
            if (std::none_of(level.staticWaves.begin(), level.staticWaves.end(),
                             [wave](const StaticWaveData& authored) { return authored.wave == wave; }))
                return true;
        return false;
    }

    // Checks what campaign and event levels have in common: one to three stars, one to three
    // enemies in each authored wave, wave numbers inside the level, and at least one authored
    // wave.
    void CheckWaves(const LevelData& level) {
        const char* file = LevelFile(level);
        std::string record = LevelRecord(level);
        if (level.stars.empty() || level.stars.size() > 3)
            Fail(file, record, ContentValidator::RULE_NO_STARS);
        // The highest valid wave number is one less than this: 8 for an event level. It must agree
        // with the count in HasRandomWaves, or the two would differ on which waves exist.
        int waveCount = level.isEvent ? MAX_EVENT_WAVES : level.numWaves;
        for (const StaticWaveData& wave : level.staticWaves) {
            std::string waveRecord = record + " wave " + std::to_string(wave.wave);
            if (wave.enemyInstances.empty() || wave.enemyInstances.size() > 3)
                Fail(file, waveRecord, ContentValidator::RULE_WAVE_SIZE);
            if (wave.wave < 0 || wave.wave >= waveCount)
                Fail(file, waveRecord, ContentValidator::RULE_WAVE_INDEX);
        }
        // The emptiness test stands first because back() must not be called on an empty vector.
        // The wave looked at is the last in the list's order, not the one with the highest number.
        if (level.staticWaves.empty() || level.staticWaves.back().enemyInstances.empty())
            Fail(file, record, ContentValidator::RULE_BOSS_WAVE);
    }

    // The health and damage of every enemy the level can field, at the level's number, stay within the
    // figures a battle holds: the stat formulas multiply the bot's power, its template's factors, the
    // level's and the wave's factors and the level number's growth.
    void CheckEnemyStats(const LevelData& level, int levelNum, const std::vector<std::string>& baseIDs,
                         const std::vector<ColorEnum>& colors) {
        const char* file = LevelFile(level);
        const float levelDifficulty = LevelData::GetLevelInstanceDifficulty(levelNum, level.difficulty);
        // Handles one bot. The wave's difficulty raises the enemy level and so both stats, while
        // healthDifficulty multiplies health alone.
        auto check = [&](const CharacterData& bot, double difficulty, double healthDifficulty) {
            const double enemyLevel = levelDifficulty * difficulty;
            const double top = CharacterData::MAX_ENEMY_LEVEL;
            // A straight line from ePower / top at enemy level 1 to the full ePower at the top
            // level. If top were 100 and ePower 1000, level 1 would give 10 and level 100 would
            // give 1000. Levels beyond the top continue the line, so a high difficulty can push
            // the power above ePower.
            const double power =
                bot.ePower / top + (enemyLevel - 1) / (top - 1) * (bot.ePower - bot.ePower / top);
            const double health =
                power * bot.eTemplateData->healthFactor * CharacterData::E_HEALTH_K * healthDifficulty;
            const double damage = power * bot.eTemplateData->damageFactor * CharacterData::E_DAMAGE_K;
            // Both stats go through one test. The absolute value also catches large negative
            // results, and the negated comparison catches NaN. The message lists the settings that
            // feed the formula, so it has to change along with it.
            for (const auto& [stat, value] : {std::pair{"health", health}, {"damage", damage}})
                if (!(std::abs(value) <= ContentValidator::MAX_ENEMY_STAT))
                    Fail(file, LevelRecord(level),
                         "the enemy " + Quoted(bot.name) + " would have a " + stat + " of " + Figure(value) +
                             " at level number " + std::to_string(levelNum) + ", which " +
                             ContentValidator::RULE_ENEMY_STAT + " (" +
                             Figure(ContentValidator::MAX_ENEMY_STAT) +
                             "): lower the level's or the wave's \"difficulty\" or \"healthDifficulty\", "
                             "or the bot's \"ePower\" or its enemy template's factors");
        };
        // The level's health factor applies to authored and random enemies alike. An authored
        // entry adds its own factor on top, and entries without character data are passed over.
        const double levelHealth = level.GetHealthDifficulty();
        for (const StaticWaveData& wave : level.staticWaves)
            for (const CharacterInstanceData& entry : wave.enemyInstances)
                if (entry.cData)
                    check(*entry.cData, entry.GetDifficulty(), entry.GetHealthDifficulty() * levelHealth);
        // Every pairing of base id and colour is tried, because any of them could be drawn. Random
        // enemies count with difficulty 1. An id that does not exist is skipped here, as the
        // callers have already reported missing recolourings.
        for (const std::string& baseID : baseIDs)
            for (ColorEnum color : colors)
                if (const CharacterData* bot =
                        FindCharacter(baseID + "_" + ColorEnumHelper::ColorEnumToString(color)))
                    check(*bot, 1, levelHealth);
    }

    // Works in two rounds: first the shape of all bodies, then the contents of each organ and
    // level. The shape comes first, so a missing level is reported as such and not as some later
    // error.
    void CheckCampaign() {
        const char* file = ContentLoader::CAMPAIGN_FILE;
        const auto& bodies = data_.allBodies;
        if (bodies.empty()) Fail(file, "", ContentValidator::RULE_CAMPAIGN_SHAPE);
        // The map lays every body out as its organs and their levels, and the body picker takes over at
        // a body's last level: every body has the same shape.
        for (size_t b = 0; b < bodies.size(); ++b) {
            const auto& organs = bodies[b]->organs;
            bool shaped = organs.size() == static_cast<size_t>(BodyData::ORGANS_PER_BODY);
            // Once shaped is false the size test is no longer evaluated, so one organ with the
            // wrong number of levels fails the whole body.
            for (const OrganData* organ : organs)
                shaped = shaped && organ->levels.size() == static_cast<size_t>(BodyData::LEVELS_PER_ORGAN);
            if (!shaped) Fail(file, "body " + std::to_string(b + 1), ContentValidator::RULE_CAMPAIGN_SHAPE);
        }
        // Counts on through all organs and bodies without starting again, and is raised before
        // use: the first level is number 1 and the first level of the second organ is
        // LEVELS_PER_ORGAN + 1. Moving an organ or body therefore changes the numbers, and with
        // them the enemy stats, of the levels after it.
        int levelNum = 0;
        for (size_t b = 0; b < bodies.size(); ++b) {
            for (size_t o = 0; o < bodies[b]->organs.size(); ++o) {
                const OrganData& organ = *bodies[b]->organs[o];
                std::string record = OrganRecord(b, o);
                // The look supplies the organ's colours, so without one nothing further can be
                // checked for this organ.
                const OrganTypeData* look = data_.GetOrganTypeData(organ.organ);
                if (!look) Fail(file, record, ContentValidator::RULE_ORGAN_LOOK);
                std::vector<ColorEnum> colors = look->primaryColors;
                colors.insert(colors.end(), look->secondaryColors.begin(), look->secondaryColors.end());
                // Light blue is added to the look's own colours, so fillers and wanderers must
                // exist in light blue as well, even when the look does not list it.
                colors.push_back(ColorEnum::Ltblue);
                for (CharacterSpecies species : organ.families)
                    if (species != CharacterSpecies::NONE)
                        for (ColorEnum color : colors) {
                            // The id is the species' filler base id plus a colour, so an organ
                            // that names a species needs its filler in every colour collected
                            // above.
                            std::string id = CharacterData::FillerBaseID(species) + "_" +
                                             ColorEnumHelper::ColorEnumToString(color);
                            if (!HasCharacter(id))
                                Fail(file, record,
                                     std::string(ContentValidator::RULE_NAMED_CHARACTER) + ": " + id);
                        }
                for (const CharacterData* wanderer : organ.wanderers)
                    CheckRecolouring(wanderer->GetBaseID(), colors, file, record);
                // The families list may hold NONE as a blank entry, so a list that is not empty
                // does not yet mean there are fillers.
                const bool hasFillers =
                    std::any_of(organ.families.begin(), organ.families.end(),
                                [](CharacterSpecies species) { return species != CharacterSpecies::NONE; });
                // The fillers are the same for all levels of the organ, so they are gathered once.
                // Each level then works on its own copy, as the wanderers added to it depend on
                // the level.
                std::vector<std::string> randomBaseIDs;
                for (CharacterSpecies species : organ.families)
                    if (species != CharacterSpecies::NONE)
                        randomBaseIDs.push_back(CharacterData::FillerBaseID(species));
                for (const LevelData* level : organ.levels) {
                    CheckLevelId(*level);
                    CheckWaves(*level);
                    std::vector<std::string> baseIDs = randomBaseIDs;
                    for (const CharacterData* wanderer : organ.GetWanderersForLevel(level))
                        baseIDs.push_back(wanderer->GetBaseID());
                    // The number must go up exactly once per level, and this is the only place
                    // that does it. Skipping this call for some level would shift the numbers of
                    // all later ones.
                    CheckEnemyStats(*level, ++levelNum, baseIDs, colors);
                    std::vector<const CharacterData*> wanderers = organ.GetWanderersForLevel(level);
                    // Every campaign level needs a wanderer, even if all its waves are authored.
                    // Fillers and a primary colour are needed only when some wave is left to
                    // chance.
                    if (wanderers.empty() ||
                        (HasRandomWaves(*level) && (!hasFillers || look->primaryColors.empty())))
                        Fail(file, LevelRecord(*level), ContentValidator::RULE_RANDOM_WAVES);
                }
            }
        }
    }

    // An event level carries its own colours, fillers, wanderers and organ, where a campaign level
    // gets these from the organ it belongs to. The checks are otherwise built the same way.
    void CheckEventLevels() {
        const char* file = ContentLoader::EVENTS_FILE;
        if (data_.eventLevels.empty()) Fail(file, "", ContentValidator::RULE_EVENT_LEVELS);
        for (const LevelData* level : data_.eventLevels) {
            std::string record = LevelRecord(*level);
            CheckLevelId(*level);
            CheckWaves(*level);
            // Three level numbers are required, and each is used below for a separate check of the
            // enemy stats.
            if (level->eventLevelNums.size() != 3)
                Fail(file, record, ContentValidator::RULE_EVENT_LEVEL_NUMS);
            CheckBotColors(level->eventPrimaryColors, file, record);
            CheckBotColors(level->eventSecondaryColors, file, record);
            // Unlike in the campaign, these are required even if every wave is authored. Secondary
            // colours may be left empty.
            if (level->eventFillers.empty() || level->eventWanderers.empty() ||
                level->eventPrimaryColors.empty())
                Fail(file, record, ContentValidator::RULE_RANDOM_WAVES);
            if (!data_.GetOrganTypeData(level->eventOrgan))
                Fail(file, record, ContentValidator::RULE_ORGAN_LOOK);
            std::vector<ColorEnum> colors = level->eventPrimaryColors;
            colors.insert(colors.end(), level->eventSecondaryColors.begin(),
                          level->eventSecondaryColors.end());
            // As in the campaign, the light blue version of each bot must exist too.
            colors.push_back(ColorEnum::Ltblue);
            std::vector<std::string> baseIDs;
            // Fillers and wanderers are treated alike: both are recoloured, and both join the bots
            // whose stats are checked.
            for (const auto* list : {&level->eventFillers, &level->eventWanderers})
                for (const CharacterData* bot : *list) {
                    CheckRecolouring(bot->GetBaseID(), colors, file, record);
                    baseIDs.push_back(bot->GetBaseID());
                }
            // The same bots are tried at each of the event's level numbers, so a bot that is fine
            // at the lowest number can still fail at a higher one.
            for (int levelNum : level->eventLevelNums) CheckEnemyStats(*level, levelNum, baseIDs, colors);
        }
    }

    void CheckAchievements() {
        const char* file = ContentLoader::ACHIEVEMENTS_FILE;
        std::set<std::string> ids;
        for (const AchievementData& achievement : data_.achievements) {
            std::string record = "achievement " + Quoted(achievement.id);
            if (!ids.insert(achievement.id).second) Fail(file, record, ContentValidator::RULE_UNIQUE_ID);
            if (achievement.steps.empty()) Fail(file, record, ContentValidator::RULE_NO_STEPS);
            for (size_t i = 0; i < achievement.steps.size(); ++i) {
                const AchievementStep& step = achievement.steps[i];
                // Thresholds must be above 0 and strictly rising: 5, 10, 25 passes, while 5, 5
                // fails at step 2, where the progress bar would have no length.
                std::string stepRecord = record + " step " + std::to_string(i + 1);
                // A step's progress bar runs from the threshold before it to its own.
                if (step.threshold <= 0 || (i > 0 && step.threshold <= achievement.steps[i - 1].threshold))
                    Fail(file, stepRecord, ContentValidator::RULE_THRESHOLD);
            }
        }
    }

    // A picture the content names is one the game draws.
    static void CheckPicture(const std::string& name, const std::string& file, const std::string& record) {
        // An empty key is taken to mean that there is no such picture. An empty name is not let
        // through specially, so callers with an optional picture test for that first.
        if (engine::SpriteArt::KeyOf(name).empty())
            Fail(file, record, std::string(ContentValidator::RULE_SPRITE) + " " + Quoted(name));
    }

    void CheckSprites() {
        const char* file = ContentLoader::SPRITES_FILE;
        if (content_.spriteReferenceDatas.empty()) Fail(file, "", ContentValidator::RULE_NO_SPRITES);
        CheckPicture(content_.notFoundSprite, file, "notFoundSprite");
        // One set for all lists, so a sprite key must be unique across them and not just within
        // its own list.
        std::set<std::string> keys;
        for (const SpriteReferenceData& list : content_.spriteReferenceDatas) {
            if (list.spriteReferences.empty())
                Fail(file, "sprite list " + Quoted(list.name), ContentValidator::RULE_NO_SPRITES);
            for (const SpriteReference& reference : list.spriteReferences) {
                const std::string record = "sprite " + Quoted(reference.key);
                if (!keys.insert(reference.key).second) Fail(file, record, ContentValidator::RULE_UNIQUE_ID);
                if (reference.sizes.empty()) Fail(file, record, ContentValidator::RULE_NO_SPRITES);
                // Every size names its own picture, so each one is checked.
                for (const SpriteReferenceSize& size : reference.sizes)
                    CheckPicture(size.spriteName, file, record);
            }
        }
        // Body images are checked together with the sprites, but the error names the campaign
        // file, because that is where the image is written. A body without an image passes.
        for (size_t b = 0; b < data_.allBodies.size(); ++b)
            if (!data_.allBodies[b]->bodyImage.empty())
                CheckPicture(data_.allBodies[b]->bodyImage, ContentLoader::CAMPAIGN_FILE,
                             "body " + std::to_string(b + 1));
    }

    void CheckSounds() {
        // Both lists need at least one entry; clips alone or music alone is not enough.
        if (content_.soundClips.empty() || content_.music.empty())
            Fail(ContentLoader::SOUNDS_FILE, "", ContentValidator::RULE_NO_SOUNDS);
        // Shared by clips and music, so a field name used in one list cannot be used in the other.
        std::set<std::string> fields;
        for (const auto* list : {&content_.soundClips, &content_.music})
            for (const SoundClipRecord& clip : *list) {
                // A record without a field is named by its clip in errors, so that it can still be
                // found.
                std::string record = "sound " + Quoted(clip.field.empty() ? clip.clip : clip.field);
                if (!clip.field.empty() && !fields.insert(clip.field).second)
                    Fail(ContentLoader::SOUNDS_FILE, record, ContentValidator::RULE_UNIQUE_ID);
                // The address of the list tells clips from music. Only the clips must use one of
                // the known fields; a music record may have another field or none.
                if (list == &content_.soundClips &&
                    std::none_of(SoundClipRecord::FIELDS.begin(), SoundClipRecord::FIELDS.end(),
                                 [&](std::string_view field) { return clip.field == field; }))
                    Fail(ContentLoader::SOUNDS_FILE, record, ContentValidator::RULE_SOUND_FIELD);
                if (!engine::SoundBank::Has(clip.clip))
                    Fail(ContentLoader::SOUNDS_FILE, record,
                         std::string(ContentValidator::RULE_SOUND) + " " + Quoted(clip.clip));
            }
    }

    // A field missing from the table of template names passes with any name that is not empty. For
    // the fields in the table the name must match exactly, as the game builds that template and no
    // other.
    void CheckEffects() {
        for (const auto& [field, name] : content_.effectTemplates) {
            if (name.empty()) Fail(ContentLoader::EFFECTS_FILE, field, ContentValidator::RULE_EFFECT);
            for (const auto& [known, templateName] : EFFECT_TEMPLATE_NAMES)
                if (field == known && name != templateName)
                    Fail(ContentLoader::EFFECTS_FILE, field,
                         std::string(ContentValidator::RULE_EFFECT_NAME) + " (it builds " +
                             Quoted(templateName) + ")");
        }
    }

    // Every step of every story script that shows words has them, and only those steps have words.
    void CheckStories() {
        const char* file = ContentLoader::STORIES_FILE;
        // Maps each script to a text in which every character is the kind of one step. It is the
        // reference for both directions below: lines without a place for them, and places without
        // their lines.
        std::map<std::string, std::string> kinds;
        for (const auto& [script, steps] : StoryTextSteps::Scripts()) kinds[script] = steps;
        // A script unknown to the game has to be refused here, since the loop below goes through
        // known scripts only.
        for (const auto& [script, lines] : data_.storyLines)
            if (!kinds.count(script))
                Fail(file, "story " + Quoted(script), ContentValidator::RULE_STORY_SCRIPT);
        // Goes through the known scripts, not the authored ones, so a story that is missing
        // altogether fails at its first step that needs words.
        for (const auto& [script, steps] : kinds) {
            auto found = data_.storyLines.find(script);
            // Stands in for a script without authored lines, so both loops below need no special
            // case. It is declared before the reference because the reference may be bound to it.
            const std::map<int, StoryLineData> none;
            const std::map<int, StoryLineData>& lines =
                found == data_.storyLines.end() ? none : found->second;
            for (const auto& [step, line] : lines) {
                const std::string record = "story " + Quoted(script) + " step " + std::to_string(step);
                // Steps are authored from 1 while the text is indexed from 0: step 3 reads
                // steps[2]. The range is tested before the index is used, and a step outside the
                // script is treated as one that shows no words.
                const bool inScript = step >= 1 && step <= static_cast<int>(steps.size());
                const char kind = inScript ? steps[step - 1] : StoryTextSteps::NO_WORDS;
                if (kind == StoryTextSteps::NO_WORDS)
                    Fail(file, record, ContentValidator::RULE_STORY_NO_WORDS);
                // The mere presence of a label is an error on a step without a button, even if the
                // label is empty.
                if (kind == StoryTextSteps::WORDS && line.label)
                    Fail(file, record, ContentValidator::RULE_STORY_NO_LABEL);
            }
            // The reverse direction: each step that shows words must have a line with text in it.
            // Wordless steps are skipped, since the loop above has already refused lines for them.
            for (size_t i = 0; i < steps.size(); ++i) {
                if (steps[i] == StoryTextSteps::NO_WORDS) continue;
                const int step = static_cast<int>(i) + 1;
                const std::string record = "story " + Quoted(script) + " step " + std::to_string(step);
                auto line = lines.find(step);
                if (line == lines.end() || line->second.text.empty())
                    Fail(file, record, ContentValidator::RULE_STORY_TEXT);
                // The line is known to exist at this point, as the test before it ends the run
                // otherwise. A button needs a label that is both present and not empty.
                if (steps[i] == StoryTextSteps::WORDS_AND_BUTTON &&
                    (!line->second.label || line->second.label->empty()))
                    Fail(file, record, ContentValidator::RULE_STORY_LABEL);
            }
        }
    }

    const AuthoredContent& content_;
    const GameData& data_;
    // Holds pointers to the content's own records, which it does not own.
    std::map<std::string, const CharacterData*> characters_;
    // Filled while the campaign and event passes run, so a checker is good for one run: a second
    // one would find every level name taken.
    std::set<std::string> levelIds_;
};

}  // namespace

// Returning normally means that every pass succeeded. A fresh checker is made for each call, so
// nothing carries over from one content to the next, and a ContentError goes straight through to
// the caller.
void ContentValidator::Check(const AuthoredContent& content) {
    Checker(content).Run();
}

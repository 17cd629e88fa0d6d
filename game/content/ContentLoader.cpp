#include "game/content/ContentLoader.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/battle/combat/CharacterInstanceData.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/StaticWaveData.h"
#include "game/content/AchievementData.h"
#include "game/content/BodyData.h"
#include "game/content/CharacterData.h"
#include "game/content/ContentError.h"
#include "game/content/ContentValidator.h"
#include "game/content/OrganData.h"
#include "game/content/OrganTypeData.h"

using json = nlohmann::json;

namespace {

template <class E>
using NameTable = std::vector<std::pair<const char*, E>>;

const NameTable<ColorEnum> COLOR_NAMES = {
    {"None", ColorEnum::None},
    {"Ltblue", ColorEnum::Ltblue},
    {"Green", ColorEnum::Green},
    {"Dkblue", ColorEnum::Dkblue},
    {"Red", ColorEnum::Red},
    {"Purple", ColorEnum::Purple},
    {"Heart", ColorEnum::Heart},
    {"Black", ColorEnum::Black},
    {"White", ColorEnum::White},
    {"Empty", ColorEnum::Empty},
    {"Upgradeable", ColorEnum::Upgradeable},
    {"Random", ColorEnum::Random},
    {"Bomb", ColorEnum::Bomb},
    {"Slime", ColorEnum::Slime},
    {"Useless", ColorEnum::Useless},
    {"Useful", ColorEnum::Useful},
    {"Blocker", ColorEnum::Blocker},
    {"Poison", ColorEnum::Poison},
    {"Bad", ColorEnum::Bad},
    {"EmptyTest", ColorEnum::EmptyTest},
};
const NameTable<CharacterRarity> RARITY_NAMES = {{"COMMON", CharacterRarity::COMMON},
                                                 {"UNCOMMON", CharacterRarity::UNCOMMON},
                                                 {"RARE", CharacterRarity::RARE},
                                                 {"EPIC", CharacterRarity::EPIC}};
const NameTable<CharacterSpecies> SPECIES_NAMES = {
    {"NONE", CharacterSpecies::NONE},
    {"RETROBOT", CharacterSpecies::RETROBOT},
    {"WINGSPANNER", CharacterSpecies::WINGSPANNER},
    {"DECIMATOR", CharacterSpecies::DECIMATOR},
    {"GREMILLION", CharacterSpecies::GREMILLION},
    {"SENTINEL", CharacterSpecies::SENTINEL},
    {"BLOODNAUGHT", CharacterSpecies::BLOODNAUGHT},
    {"PLASMODO", CharacterSpecies::PLASMODO},
    {"VERDANT", CharacterSpecies::VERDANT},
};
const NameTable<OrganEnum> ORGAN_NAMES = {{"KIDNEY", OrganEnum::KIDNEY},   {"HEART", OrganEnum::HEART},
                                          {"BRAIN", OrganEnum::BRAIN},     {"TOOTH", OrganEnum::TOOTH},
                                          {"EYEBALL", OrganEnum::EYEBALL}, {"LUNGS", OrganEnum::LUNGS}};
const NameTable<StarType> STAR_NAMES = {
    {"WIN", StarType::WIN},
    {"TURNS", StarType::TURNS},
    {"AVG_BONUS", StarType::AVG_BONUS},
    {"MAINTAIN_HEALTH", StarType::MAINTAIN_HEALTH},
    {"TEAM_COST", StarType::TEAM_COST},
    {"NO_ABILITIES", StarType::NO_ABILITIES},
    {"NO_LINK_REPAIR", StarType::NO_LINK_REPAIR},
    {"LIMITED_COLORS", StarType::LIMITED_COLORS},
    {"ONE_FAMILY", StarType::ONE_FAMILY},
};
const NameTable<AchievementType> ACHIEVEMENT_NAMES = {{"UPGRADE_NANOBOTS", AchievementType::UPGRADE_NANOBOTS},
                                                      {"COMPLETE_LEVEL", AchievementType::COMPLETE_LEVEL},
                                                      {"COLLECT_NANOBOTS", AchievementType::COLLECT_NANOBOTS},
                                                      {"WIN_EVENTS", AchievementType::WIN_EVENTS},
                                                      {"COLLECT_STARS", AchievementType::COLLECT_STARS}};
const NameTable<LootType> LOOT_NAMES = {{"DONUT", LootType::DONUT},
                                        {"MEDICINE", LootType::MEDICINE},
                                        {"CARD", LootType::CARD},
                                        {"ANIMAL", LootType::ANIMAL}};
const NameTable<AbilityTrigger> TRIGGER_NAMES = [] {
    NameTable<AbilityTrigger> names;
    for (size_t value = 0; value < ABILITY_TRIGGER_NAMES.size(); ++value)
        names.push_back({ABILITY_TRIGGER_NAMES[value], static_cast<AbilityTrigger>(value)});
    return names;
}();
const NameTable<AbilityChargeEnum> CHARGE_NAMES = {
    {"C_6", AbilityChargeEnum::C_6},   {"C_8", AbilityChargeEnum::C_8},   {"C_10", AbilityChargeEnum::C_10},
    {"C_12", AbilityChargeEnum::C_12}, {"C_16", AbilityChargeEnum::C_16}, {"C_20", AbilityChargeEnum::C_20},
};

// One JSON object being read as a record: every failure names the file and the record, and fields the
// record does not know are refused (a misspelt field would otherwise be silently ignored).
class Record {
public:
    Record(const json& value, std::string file, std::string name)
        : value_(value), file_(std::move(file)), name_(std::move(name)) {
        if (!value_.is_object()) Fail("must be a JSON object");
    }

    [[noreturn]] void Fail(const std::string& rule) const { throw ContentError(file_, name_, rule); }
    const std::string& file() const { return file_; }
    const std::string& name() const { return name_; }
    void Rename(std::string name) { name_ = std::move(name); }

    bool Has(const char* key) const { return value_.contains(key); }

    const json& Field(const char* key) {
        if (!value_.contains(key)) Fail(std::string("field \"") + key + "\" is missing");
        used_.insert(key);
        return value_.at(key);
    }

    template <class T>
    T Get(const char* key) {
        const json& field = Field(key);
        bool fits = false;
        if constexpr (std::is_same_v<T, std::string>) fits = field.is_string();
        if constexpr (std::is_same_v<T, bool>) fits = field.is_boolean();
        if constexpr (std::is_same_v<T, int>)
            fits = field.is_number_integer() && field.get<int64_t>() >= INT32_MIN &&
                   field.get<int64_t>() <= INT32_MAX;
        // A number past what a float holds (1e39, or 1e999 read as infinite) cannot be meant.
        if constexpr (std::is_same_v<T, float>)
            fits = field.is_number() && std::isfinite(field.get<double>()) &&
                   std::abs(field.get<double>()) <= std::numeric_limits<float>::max();
        if (!fits) Fail(std::string("field \"") + key + "\" must be " + TypeName<T>());
        return field.get<T>();
    }
    template <class T>
    T Get(const char* key, T fallback) {
        return Has(key) ? Get<T>(key) : fallback;
    }

    // An array field; a missing one reads as empty.
    const json& Array(const char* key) {
        static const json empty = json::array();
        if (!Has(key)) return empty;
        const json& field = Field(key);
        if (!field.is_array()) Fail(std::string("field \"") + key + "\" must be a list");
        return field;
    }

    template <class E>
    E Enum(const json& text, const NameTable<E>& names, const char* what) const {
        if (text.is_string())
            for (const auto& [name, value] : names)
                if (text.get<std::string>() == name) return value;
        Fail(std::string("unknown ") + what + " " + text.dump());
    }
    template <class E>
    E Enum(const char* key, const NameTable<E>& names, const char* what) {
        return Enum(Field(key), names, what);
    }
    template <class E>
    E Enum(const char* key, const NameTable<E>& names, const char* what, E fallback) {
        return Has(key) ? Enum(key, names, what) : fallback;
    }
    template <class E>
    std::vector<E> EnumList(const char* key, const NameTable<E>& names, const char* what) {
        std::vector<E> values;
        for (const json& item : Array(key)) values.push_back(Enum(item, names, what));
        return values;
    }
    std::vector<std::string> Strings(const char* key) {
        std::vector<std::string> values;
        for (const json& item : Array(key)) {
            if (!item.is_string()) Fail(std::string("field \"") + key + "\" must be a list of texts");
            values.push_back(item.get<std::string>());
        }
        return values;
    }

    // Refuses the fields that were never read.
    void Finish() const {
        for (auto it = value_.begin(); it != value_.end(); ++it)
            if (!used_.count(it.key())) Fail("unknown field \"" + it.key() + "\"");
    }

private:
    template <class T>
    static const char* TypeName() {
        if constexpr (std::is_same_v<T, std::string>) return "a text";
        if constexpr (std::is_same_v<T, bool>) return "true or false";
        if constexpr (std::is_same_v<T, int>) return "a whole number";
        return "a finite number";
    }

    const json& value_;
    std::string file_;
    std::string name_;
    std::set<std::string> used_;
};

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

class Parser {
public:
    explicit Parser(const std::map<std::string, std::string>& texts) : texts_(texts) {}

    AuthoredContent Run() {
        ReadCharacters(Document(ContentLoader::CHARACTERS_FILE));
        ReadOrganTypes(Document(ContentLoader::ORGANS_FILE));
        ReadCampaign(Document(ContentLoader::CAMPAIGN_FILE));
        ReadEventLevels(Document(ContentLoader::EVENTS_FILE));
        ReadAchievements(Document(ContentLoader::ACHIEVEMENTS_FILE));
        ReadSprites(Document(ContentLoader::SPRITES_FILE));
        ReadSounds(Document(ContentLoader::SOUNDS_FILE));
        ReadEffects(Document(ContentLoader::EFFECTS_FILE));
        ReadStories(Document(ContentLoader::STORIES_FILE));
        return std::move(content_);
    }

private:
    json Document(const std::string& file) {
        auto text = texts_.find(file);
        if (text == texts_.end()) throw ContentError(file, "", "the file is missing");
        try {
            return json::parse(text->second);
        } catch (const json::exception& error) {
            // Also a number too large for a double (1e999), which the parser reports apart.
            throw ContentError(file, "", std::string("not valid JSON (") + error.what() + ")");
        }
    }

    GameData& data() { return content_.gameData; }

    CharacterData* Character(Record& from, const json& id) {
        if (!id.is_string()) from.Fail("a character is named by its id, a text");
        auto found = characters_.find(id.get<std::string>());
        if (found == characters_.end()) from.Fail("unknown character " + id.dump());
        return found->second;
    }
    std::vector<const CharacterData*> Characters(Record& from, const char* key) {
        std::vector<const CharacterData*> list;
        for (const json& id : from.Array(key)) list.push_back(Character(from, id));
        return list;
    }

    void ReadCharacters(const json& document) {
        Record file(document, ContentLoader::CHARACTERS_FILE, "");
        std::map<std::string, CharacterTemplateData*> templates;
        int index = 0;
        for (const json& item : file.Array("templates")) {
            Record r(item, file.file(), "templates[" + std::to_string(index++) + "]");
            auto* stats = data().Add<CharacterTemplateData>();
            stats->name = r.Get<std::string>("id");
            r.Rename("template " + Quoted(stats->name));
            if (!templates.emplace(stats->name, stats).second) r.Fail(ContentValidator::RULE_UNIQUE_ID);
            stats->healthFactor = r.Get<float>("healthFactor");
            stats->damageFactor = r.Get<float>("damageFactor");
            stats->recoveryFactor = r.Get<float>("recoveryFactor");
            stats->cooldown = r.Get<int>("cooldown", 0);
            r.Finish();
            data().characterTemplateDatas.push_back(stats);
        }
        auto Template = [&](Record& r, const char* key) {
            std::string id = r.Get<std::string>(key);
            auto found = templates.find(id);
            if (found == templates.end()) r.Fail("unknown template " + Quoted(id));
            return found->second;
        };
        index = 0;
        for (const json& item : file.Array("characters")) {
            Record r(item, file.file(), "characters[" + std::to_string(index++) + "]");
            auto* bot = data().Add<CharacterData>();
            bot->name = r.Get<std::string>("id");
            r.Rename("character " + Quoted(bot->name));
            if (!characters_.emplace(bot->name, bot).second) r.Fail(ContentValidator::RULE_UNIQUE_ID);
            bot->displayName = r.Get<std::string>("displayName");
            bot->description = r.Get<std::string>("description", "");
            bot->color = r.Enum("color", COLOR_NAMES, "colour");
            bot->templateData = Template(r, "template");
            bot->eTemplateData = Template(r, "enemyTemplate");
            bot->activeAbilityDatas = Abilities(r, "activeAbilities");
            bot->passiveAbilityDatas = Abilities(r, "passiveAbilities");
            bot->enemyAbilityDatas = Abilities(r, "enemyAbilities");
            bot->cost = r.Get<int>("cost");
            bot->rarity = r.Enum("rarity", RARITY_NAMES, "rarity");
            bot->species = r.Enum("species", SPECIES_NAMES, "species");
            bot->minPower = r.Get<float>("minPower");
            bot->maxPower = r.Get<float>("maxPower");
            bot->healthFactorBonus = r.Get<float>("healthFactorBonus", 0);
            bot->damageFactorBonus = r.Get<float>("damageFactorBonus", 0);
            bot->recoveryFactorBonus = r.Get<float>("recoveryFactorBonus", 0);
            bot->ePower = r.Get<float>("ePower");
            bot->exclude = r.Get<bool>("exclude", false);
            bot->eNote = r.Get<std::string>("eNote", "");
            bot->cropHeight = r.Get<float>("cropHeight", bot->cropHeight);
            bot->cropXOffset = r.Get<float>("cropXOffset", bot->cropXOffset);
            bot->cropYOffset = r.Get<float>("cropYOffset", bot->cropYOffset);
            bot->cropScale = r.Get<float>("cropScale", bot->cropScale);
            bot->teamCropXOffset = r.Get<float>("teamCropXOffset", bot->teamCropXOffset);
            bot->teamCropYOffset = r.Get<float>("teamCropYOffset", bot->teamCropYOffset);
            bot->teamCropScale = r.Get<float>("teamCropScale", bot->teamCropScale);
            bot->done = r.Get<bool>("done", false);
            r.Finish();
            data().characterDatas.push_back(bot);
        }
        file.Finish();
    }

    std::vector<AbilityData> Abilities(Record& owner, const char* key) {
        std::vector<AbilityData> list;
        int index = 0;
        for (const json& item : owner.Array(key)) {
            Record r(item, owner.file(), owner.name() + " " + key + "[" + std::to_string(index++) + "]");
            AbilityData ability;
            ability.className = r.Get<std::string>("className");
            ability.trigger = r.Enum("trigger", TRIGGER_NAMES, "trigger", AbilityTrigger::NONE);
            ability.chargeNeededEnum =
                r.Enum("charge", CHARGE_NAMES, "charge speed", AbilityChargeEnum::C_10);
            for (const json& fieldItem : r.Array("fields")) {
                Record f(fieldItem, r.file(), r.name() + " field");
                AbilityDataField field;
                field.name = f.Get<std::string>("name");
                f.Rename(r.name() + " field " + Quoted(field.name));
                field.type = f.Get<std::string>("type");
                if (field.type == "int")
                    field.intValue = f.Get<int>("value");
                else if (field.type == "float")
                    field.floatValue = f.Get<float>("value");
                else if (field.type == "color")
                    field.colorValue = f.Enum("value", COLOR_NAMES, "colour");
                else if (field.type == "string")
                    field.stringValue = f.Get<std::string>("value");
                else
                    f.Fail("the type must be \"int\", \"float\", \"color\" or \"string\"");
                f.Finish();
                ability.fields.push_back(std::move(field));
            }
            r.Finish();
            list.push_back(std::move(ability));
        }
        return list;
    }

    void ReadOrganTypes(const json& document) {
        Record file(document, ContentLoader::ORGANS_FILE, "");
        int index = 0;
        for (const json& item : file.Array("organTypes")) {
            Record r(item, file.file(), "organTypes[" + std::to_string(index++) + "]");
            auto* look = data().Add<OrganTypeData>();
            look->organ = r.Enum("organ", ORGAN_NAMES, "organ");
            r.Rename("organ look " + r.Field("organ").get<std::string>());
            look->primaryColors = r.EnumList("primaryColors", COLOR_NAMES, "colour");
            look->secondaryColors = r.EnumList("secondaryColors", COLOR_NAMES, "colour");
            look->backgroundsPrefabs = r.Strings("backgrounds");
            look->healedImage = r.Get<std::string>("healedImage", "");
            r.Finish();
            data().organTypeData.push_back(look);
        }
        file.Finish();
    }

    void ReadCampaign(const json& document) {
        Record file(document, ContentLoader::CAMPAIGN_FILE, "");
        int bodyIndex = 0;
        for (const json& bodyItem : file.Array("bodies")) {
            ++bodyIndex;
            Record b(bodyItem, file.file(), "body " + std::to_string(bodyIndex));
            auto* body = data().Add<BodyData>();
            body->displayName = b.Get<std::string>("displayName");
            body->bodyImage = b.Get<std::string>("bodyImage", "");
            int organIndex = 0;
            for (const json& organItem : b.Array("organs")) {
                ++organIndex;
                Record o(organItem, file.file(), b.name() + " organ " + std::to_string(organIndex));
                auto* organ = data().Add<OrganData>();
                organ->organ = o.Enum("organ", ORGAN_NAMES, "organ");
                organ->families = o.EnumList("families", SPECIES_NAMES, "species");
                organ->wanderers = Characters(o, "wanderers");
                for (const json& levelItem : o.Array("levels"))
                    organ->levels.push_back(Level(levelItem, file.file(), false));
                o.Finish();
                body->organs.push_back(organ);
            }
            b.Finish();
            data().allBodies.push_back(body);
        }
        file.Finish();
    }

    void ReadEventLevels(const json& document) {
        Record file(document, ContentLoader::EVENTS_FILE, "");
        for (const json& item : file.Array("eventLevels"))
            data().eventLevels.push_back(Level(item, file.file(), true));
        file.Finish();
    }

    LevelData* Level(const json& item, const std::string& file, bool isEvent) {
        Record r(item, file, "level");
        auto* level = data().Add<LevelData>();
        level->name = r.Get<std::string>("id");
        r.Rename("level " + Quoted(level->name));
        level->isEvent = isEvent;
        level->displayName = r.Get<std::string>("displayName", "");
        level->numWaves = r.Get<int>("numWaves");
        level->difficulty = r.Get<float>("difficulty", 1);
        level->healthDifficulty = r.Get<float>("healthDifficulty", 1);
        level->bossOrganStars = r.Get<int>("bossOrganStars", 0);
        level->extraTime = r.Get<float>("extraTime", 0);
        level->abilityChargeMultiplier = r.Get<float>("abilityChargeMultiplier", 1);
        for (const json& starItem : r.Array("stars")) {
            Record s(starItem, file, r.name() + " star goal " + std::to_string(level->stars.size() + 1));
            StarData star;
            star.type = s.Enum("type", STAR_NAMES, "star goal kind");
            star.int1 = s.Get<int>("int1", 0);
            star.float1 = s.Get<float>("float1", 0);
            star.species1 = s.Enum("species1", SPECIES_NAMES, "species", CharacterSpecies::NONE);
            star.color1 = s.Enum("color1", COLOR_NAMES, "colour", ColorEnum::None);
            star.color2 = s.Enum("color2", COLOR_NAMES, "colour", ColorEnum::None);
            s.Finish();
            level->stars.push_back(star);
        }
        for (const json& waveItem : r.Array("waves")) {
            Record w(waveItem, file,
                     r.name() + " authored wave " + std::to_string(level->staticWaves.size() + 1));
            StaticWaveData wave(w.Get<int>("wave"));
            for (const json& enemyItem : w.Array("enemies")) {
                Record e(enemyItem, file,
                         w.name() + " enemy " + std::to_string(wave.enemyInstances.size() + 1));
                CharacterInstanceData enemy(Character(e, e.Field("id")));
                enemy.difficulty = e.Get<float>("difficulty", 1);
                enemy.healthDifficulty = e.Get<float>("healthDifficulty", 1);
                e.Finish();
                wave.enemyInstances.push_back(enemy);
            }
            w.Finish();
            level->staticWaves.push_back(std::move(wave));
        }
        if (isEvent) {
            for (const json& num : r.Array("eventLevelNums")) {
                if (!num.is_number_integer())
                    r.Fail("field \"eventLevelNums\" must be a list of whole numbers");
                level->eventLevelNums.push_back(num.get<int>());
            }
            level->eventPrimaryColors = r.EnumList("eventPrimaryColors", COLOR_NAMES, "colour");
            level->eventSecondaryColors = r.EnumList("eventSecondaryColors", COLOR_NAMES, "colour");
            level->eventOrgan = r.Enum("eventOrgan", ORGAN_NAMES, "organ");
            level->eventFillers = Characters(r, "eventFillers");
            level->eventWanderers = Characters(r, "eventWanderers");
        }
        r.Finish();
        return level;
    }

    void ReadAchievements(const json& document) {
        Record file(document, ContentLoader::ACHIEVEMENTS_FILE, "");
        for (const json& item : file.Array("achievements")) {
            Record r(item, file.file(), "achievement");
            AchievementData achievement;
            achievement.id = r.Get<std::string>("id");
            r.Rename("achievement " + Quoted(achievement.id));
            achievement.type = r.Enum("type", ACHIEVEMENT_NAMES, "achievement kind");
            for (const json& stepItem : r.Array("steps")) {
                Record s(stepItem, file.file(),
                         r.name() + " step " + std::to_string(achievement.steps.size() + 1));
                AchievementStep step;
                step.name = s.Get<std::string>("name");
                step.threshold = s.Get<int>("threshold");
                Record loot(s.Field("reward"), file.file(), s.name() + " reward");
                step.reward.type = loot.Enum("type", LOOT_NAMES, "loot kind");
                step.reward.quantity = loot.Get<int>("quantity");
                // A reward without a character id holds none, as a new loot record does.
                if (std::string id = loot.Get<std::string>("characterID", ""); !id.empty())
                    step.reward.characterID = id;
                step.reward.level = loot.Get<int>("level", 0);
                step.reward.species = loot.Enum("species", SPECIES_NAMES, "species", CharacterSpecies::NONE);
                step.reward.color = loot.Enum("color", COLOR_NAMES, "colour", ColorEnum::None);
                if (step.reward.characterID) Character(loot, loot.Field("characterID"));
                loot.Finish();
                s.Finish();
                achievement.steps.push_back(std::move(step));
            }
            r.Finish();
            data().achievements.push_back(std::move(achievement));
        }
        file.Finish();
    }

    void ReadStories(const json& document) {
        Record file(document, ContentLoader::STORIES_FILE, "");
        const json& stories = file.Field("stories");
        if (!stories.is_object()) file.Fail("field \"stories\" must map script names to their steps");
        for (const auto& [scriptId, steps] : stories.items()) {
            if (!steps.is_array()) file.Fail("story " + Quoted(scriptId) + " must be a list of steps");
            std::map<int, StoryLineData>& lines = data().storyLines[scriptId];
            for (const json& item : steps) {
                Record r(item, file.file(), "story " + Quoted(scriptId) + " step");
                const int step = r.Get<int>("step");
                r.Rename("story " + Quoted(scriptId) + " step " + std::to_string(step));
                if (lines.count(step)) r.Fail("this step has words twice");
                StoryLineData& line = lines[step];
                line.text = r.Get<std::string>("text");
                if (std::string label = r.Get<std::string>("label", ""); !label.empty()) line.label = label;
                r.Finish();
            }
        }
        file.Finish();
    }

    void ReadSprites(const json& document) {
        Record file(document, ContentLoader::SPRITES_FILE, "");
        content_.notFoundSprite = file.Get<std::string>("notFoundSprite");
        for (const json& listItem : file.Array("lists")) {
            Record l(listItem, file.file(), "sprite list");
            SpriteReferenceData list;
            list.name = l.Get<std::string>("name");
            l.Rename("sprite list " + Quoted(list.name));
            for (const json& item : l.Array("sprites")) {
                Record s(item, file.file(), l.name() + " sprite");
                SpriteReference reference;
                reference.key = s.Get<std::string>("key");
                s.Rename(l.name() + " sprite " + Quoted(reference.key));
                for (const json& sizeItem : s.Array("sizes")) {
                    Record z(sizeItem, file.file(), s.name() + " size");
                    SpriteReferenceSize size;
                    size.width = z.Get<int>("width", 0);
                    size.spriteName = z.Get<std::string>("sprite");
                    z.Finish();
                    reference.sizes.push_back(std::move(size));
                }
                s.Finish();
                list.spriteReferences.push_back(std::move(reference));
            }
            l.Finish();
            content_.spriteReferenceDatas.push_back(std::move(list));
        }
        file.Finish();
    }

    void ReadSounds(const json& document) {
        Record file(document, ContentLoader::SOUNDS_FILE, "");
        auto Clips = [&](const char* key, bool withField) {
            std::vector<SoundClipRecord> clips;
            for (const json& item : file.Array(key)) {
                Record r(item, file.file(), std::string(key) + "[" + std::to_string(clips.size()) + "]");
                SoundClipRecord clip;
                if (withField) clip.field = r.Get<std::string>("field");
                clip.clip = r.Get<std::string>("clip");
                r.Rename("sound " + Quoted(withField ? clip.field : clip.clip));
                clip.volume = r.Get<float>("volume", 0);
                r.Finish();
                clips.push_back(std::move(clip));
            }
            return clips;
        };
        content_.soundClips = Clips("clips", true);
        content_.music = Clips("music", false);
        file.Finish();
    }

    void ReadEffects(const json& document) {
        Record file(document, ContentLoader::EFFECTS_FILE, "");
        for (const char* field : ContentValidator::EFFECT_TEMPLATE_FIELDS)
            content_.effectTemplates[field] = file.Get<std::string>(field);
        file.Finish();
    }

    const std::map<std::string, std::string>& texts_;
    std::map<std::string, CharacterData*> characters_;
    AuthoredContent content_;
};

}  // namespace

const std::vector<std::string>& ContentLoader::FileNames() {
    static const std::vector<std::string> names = {CHARACTERS_FILE, ORGANS_FILE,       CAMPAIGN_FILE,
                                                   EVENTS_FILE,     ACHIEVEMENTS_FILE, SPRITES_FILE,
                                                   SOUNDS_FILE,     EFFECTS_FILE,      STORIES_FILE};
    return names;
}

AuthoredContent ContentLoader::Parse(const std::map<std::string, std::string>& texts) {
    AuthoredContent content = Parser(texts).Run();
    ContentValidator::Check(content);
    return content;
}

AuthoredContent ContentLoader::Load(const std::string& folder) {
    std::map<std::string, std::string> texts;
    for (const std::string& name : FileNames()) {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        if (!in) continue;
        std::stringstream text;
        text << in.rdbuf();
        texts[name] = text.str();
    }
    return Parse(texts);
}

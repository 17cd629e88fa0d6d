/*
 * Turns the texts of nine JSON content files into one AuthoredContent, or throws a ContentError at
 * the first rule that is broken. Load reads the files from a folder and hands their texts to
 * Parse, which runs a Parser over them and then passes the result to ContentValidator. The Parser
 * reads characters first, because campaign levels, event levels and achievement rewards name
 * characters by id and look them up in the map filled there. Each JSON object is wrapped in a
 * Record, which checks types and ranges as fields are read and, in Finish, refuses fields nobody
 * asked for. When a text is not valid JSON, it is read a second time by StopFinder to learn where
 * and inside which value the reader stopped.
 */
#include "game/content/ContentLoader.h"

#include <algorithm>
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

// Pairs the spelling used in the content files with an enum value. Record::Enum searches a table
// from the front and compares exactly, so case matters, and an enum value with no row here cannot
// be written in content at all.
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
// The position of a name in ABILITY_TRIGGER_NAMES becomes the enum value: the name at index 2 is
// read as AbilityTrigger 2. That list must therefore keep the same order as the enum, with no
// gaps, or triggers would silently change their meaning.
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
    // Keeps a reference to the JSON value, not a copy, so the document it belongs to must outlive
    // the record.
    Record(const json& value, std::string file, std::string name)
        : value_(value), file_(std::move(file)), name_(std::move(name)) {
        // Tested in the body, once file_ and name_ are set, because Fail puts both into its
        // message.
        if (!value_.is_object()) Fail("must be a JSON object");
    }

    // Being noreturn lets functions such as Enum end in a failure without a return value, and lets
    // callers go on as if the condition held.
    [[noreturn]] void Fail(const std::string& rule) const { throw ContentError(file_, name_, rule); }
    const std::string& file() const { return file_; }
    const std::string& name() const { return name_; }
    // A record starts out named by its position, such as characters[3], since its id has not been
    // read yet. Once the id is known the caller renames it, so later failures name the id instead.
    void Rename(std::string name) { name_ = std::move(name); }

    // Does not mark the field as read: a field that is tested here but never fetched is still
    // refused by Finish. A field holding null counts as present, so it fails its type check rather
    // than taking the fallback.
    bool Has(const char* key) const { return value_.contains(key); }

    // The one place where a field is marked as read. All the other readers come through here,
    // which is what lets Finish tell known fields from unknown ones.
    const json& Field(const char* key) {
        if (!value_.contains(key)) Fail(std::string("field \"") + key + "\" is missing");
        used_.insert(key);
        return value_.at(key);
    }

    // Reads a required field as a text, a bool, an int or a float. For any other T none of the
    // branches below applies, fits stays false and the call fails at run time, so a new type needs
    // its own branch here and its own wording in TypeName.
    template <class T>
    T Get(const char* key) {
        // Holds the raw value so that its type can be tested before conversion. The library's own
        // get would throw its own exception type on a mismatch, without the file and record names.
        const json& field = Field(key);
        bool fits = false;
        if constexpr (std::is_same_v<T, std::string>) fits = field.is_string();
        if constexpr (std::is_same_v<T, bool>) fits = field.is_boolean();
        // The value is compared as 64 bits before it is narrowed: 3000000000 is a whole number but
        // lies past INT32_MAX, so it is refused instead of wrapping. 3.0 is refused too, as the
        // reader stores it as a floating-point number.
        if constexpr (std::is_same_v<T, int>)
            fits = field.is_number_integer() && field.get<int64_t>() >= INT32_MIN &&
                   field.get<int64_t>() <= INT32_MAX;
        // A number past what a float holds (1e39, or 1e999 read as infinite) cannot be meant.
        if constexpr (std::is_same_v<T, float>)
            fits = field.is_number() && std::isfinite(field.get<double>()) &&
                   std::abs(field.get<double>()) <= std::numeric_limits<float>::max();
        // Must come before the conversion below, which relies on the type having been proved.
        if (!fits) Fail(std::string("field \"") + key + "\" must be " + TypeName<T>());
        if constexpr (std::is_same_v<T, std::string>)
            CheckLength(key, field.get_ref<const std::string&>(), ContentValidator::MAX_NAME_LENGTH);
        // A float field may be written as a whole number, such as 2, since is_number accepts both
        // forms and the conversion happens here.
        return field.get<T>();
    }
    // The fallback stands in for a missing field only. A field that is present with the wrong type
    // still fails.
    template <class T>
    T Get(const char* key, T fallback) {
        return Has(key) ? Get<T>(key) : fallback;
    }

    // A figure from low to high.
    template <class T>
    T Number(const char* key, T low, T high) {
        // T is named outright by the callers, so that bounds written as whole numbers, such as 0
        // and 1, are converted to float where the field is a float.
        const T value = Get<T>(key);
        // Both ends are allowed. With a range from 0 to 1, a volume of 1.5 gives: field "volume"
        // must be from 0 to 1, not 1.5. The message prints the JSON value rather than the
        // converted one, to stay close to what the file says.
        if (!(value >= low && value <= high))
            Fail(std::string("field \"") + key + "\" must be from " + Figure(low) + " to " + Figure(high) +
                 ", not " + Field(key).dump());
        return value;
    }
    // The fallback is returned as it is, without being held against low and high, so the caller
    // may choose one that lies outside the range.
    template <class T>
    T Number(const char* key, T low, T high, T fallback) {
        return Has(key) ? Number<T>(key, low, high) : fallback;
    }

    // An id or a name that may not be empty.
    std::string Id(const char* key) {
        // Goes through Get, so an id is also held to MAX_NAME_LENGTH.
        std::string id = Get<std::string>(key);
        if (id.empty()) Fail(std::string("field \"") + key + "\" must not be empty");
        return id;
    }

    // A longer text: a description, a line of a story.
    std::string Text(const char* key, const std::string& fallback) { return Has(key) ? Text(key) : fallback; }
    // Does not go through Get, because Get would apply the shorter MAX_NAME_LENGTH. Without a
    // fallback the field is required, though it may be empty.
    std::string Text(const char* key) {
        const json& field = Field(key);
        if (!field.is_string()) Fail(std::string("field \"") + key + "\" must be a text");
        CheckLength(key, field.get_ref<const std::string&>(), ContentValidator::MAX_TEXT_LENGTH);
        return field.get<std::string>();
    }

    // An array field; a missing one reads as empty.
    const json& Array(const char* key) {
        // Static because the function returns a reference, and callers loop over it after the call
        // has returned. A local array would be gone by then.
        static const json empty = json::array();
        if (!Has(key)) return empty;
        const json& field = Field(key);
        if (!field.is_array()) Fail(std::string("field \"") + key + "\" must be a list");
        return field;
    }

    // Turns one JSON value into an enum value. A value that is not a text skips the search and
    // ends in the same failure as an unmatched name, for example: unknown colour "red" when the
    // table has Red.
    template <class E>
    E Enum(const json& text, const NameTable<E>& names, const char* what) const {
        if (text.is_string())
            for (const auto& [name, value] : names)
                if (text.get<std::string>() == name) return value;
        Fail(std::string("unknown ") + what + " " + text.dump());
    }
    // Fetches through Field, so the name is required and is marked as read before it is looked up.
    template <class E>
    E Enum(const char* key, const NameTable<E>& names, const char* what) {
        return Enum(Field(key), names, what);
    }
    // A missing field gives the fallback, but a misspelt name still fails and never falls back.
    template <class E>
    E Enum(const char* key, const NameTable<E>& names, const char* what, E fallback) {
        return Has(key) ? Enum(key, names, what) : fallback;
    }
    // Keeps the order of the file and any repeated names. A missing list gives an empty vector,
    // and one unknown name fails the whole record.
    template <class E>
    std::vector<E> EnumList(const char* key, const NameTable<E>& names, const char* what) {
        std::vector<E> values;
        for (const json& item : Array(key)) values.push_back(Enum(item, names, what));
        return values;
    }
    // Holds each item to the length allowed for a name, but lets empty texts through, unlike Id.
    std::vector<std::string> Strings(const char* key) {
        std::vector<std::string> values;
        for (const json& item : Array(key)) {
            if (!item.is_string()) Fail(std::string("field \"") + key + "\" must be a list of texts");
            CheckLength(key, item.get_ref<const std::string&>(), ContentValidator::MAX_NAME_LENGTH);
            values.push_back(item.get<std::string>());
        }
        return values;
    }

    // Refuses the fields that were never read.
    void Finish() const {
        // Call this after the last read of a record: a field read later would be reported as
        // unknown. It looks at this object's own keys only, so nested objects need a Record and a
        // Finish of their own.
        for (auto it = value_.begin(); it != value_.end(); ++it)
            if (!used_.count(it.key())) Fail("unknown field \"" + it.key() + "\"");
    }

private:
    // Length is measured in bytes of the stored text, so a letter outside ASCII counts as two or
    // more. A text exactly at the limit passes.
    void CheckLength(const char* key, const std::string& text, size_t most) const {
        if (text.size() > most)
            Fail(std::string("field \"") + key + "\" is " + std::to_string(text.size()) +
                 " characters long, past the " + std::to_string(most) + " it may have");
    }

    // Uses a stream because std::to_string would pad a float with zeros: the lower bound 0.01
    // prints as 0.01 here, not as 0.010000.
    template <class T>
    static std::string Figure(T value) {
        std::ostringstream text;
        text << value;
        return text.str();
    }

    // The wording that completes "must be" in Get's message. Float has no test of its own and
    // takes the last line, so a new type added to Get would be described as a number unless it
    // gets a line here.
    template <class T>
    static const char* TypeName() {
        if constexpr (std::is_same_v<T, std::string>) return "a text";
        if constexpr (std::is_same_v<T, bool>) return "true or false";
        if constexpr (std::is_same_v<T, int>) return "a whole number";
        return "a finite number";
    }

    // Refers into the document that the Read methods receive, so a Record should not be stored
    // beyond the call that made it.
    const json& value_;
    std::string file_;
    std::string name_;
    // The keys fetched through Field so far, which Finish compares with the keys the object really
    // has.
    std::set<std::string> used_;
};

// Adds the quotes without escaping anything inside, as the result is meant for messages and not
// for JSON.
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Reads a document only to learn where its reader stops: the path of the value being read (such as
// characters[3].ePower), and the reader's own message without its position.
class StopFinder : public nlohmann::json_sax<json> {
public:
    // Filled in by parse_error alone, so all three results keep their starting values if the text
    // turns out to be readable.
    std::string path;
    std::string problem;
    // How far into the text the reader had got, as it reports it. FailJson turns this into a line
    // and a column.
    size_t offset = 0;

    // The simple values matter only as one more item of the list around them. Returning true tells
    // the reader to go on.
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    // The object is counted as an item of the enclosing list before its own level is pushed. The
    // other way round, Value would look at the new level and the list's index would fall behind.
    bool start_object(size_t) override {
        Value();
        levels_.push_back({true, "", -1});
        return true;
    }
    // Replaces the previous key, so the level remembers the latest one, even after its value has
    // been read.
    bool key(string_t& name) override {
        levels_.back().key = name;
        return true;
    }
    bool end_object() override {
        levels_.pop_back();
        return true;
    }
    // Counted in the outer list first, as for objects. The index starts at -1 so that the first
    // item raises it to 0.
    bool start_array(size_t) override {
        Value();
        levels_.push_back({false, "", -1});
        return true;
    }
    bool end_array() override {
        levels_.pop_back();
        return true;
    }
    // Builds the path from the levels still open, outermost first. If the reader stops at ePower
    // in the second object of characters, the levels hold the key characters, the index 1 and the
    // key ePower, which gives characters[1].ePower.
    bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception& error) override {
        offset = position;
        // The value being read when the reader stopped: the next item of a list, the last key of an object.
        for (size_t i = 0; i < levels_.size(); ++i) {
            // An innermost list gets 1 added, since its index is that of the last item begun:
            // after two good items it is 1, and the broken third one is reported as [2]. An outer
            // list already counted the item that is still open. An object with no key read yet
            // adds nothing.
            const Level& level = levels_[i];
            if (level.object && !level.key.empty())
                path += (path.empty() ? "" : ".") + level.key;
            else if (!level.object)
                path += "[" + std::to_string(level.index + (i + 1 == levels_.size() ? 1 : 0)) + "]";
        }
        // The library's text begins with a bracketed tag and often a position. Both are cut off,
        // leaving for instance "syntax error ...", because FailJson writes its own position.
        problem = error.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error ..."
        if (size_t start = problem.find("] "); start != std::string::npos) problem.erase(0, start + 2);
        // A message without a column, such as the one for number overflow, is left whole by this
        // step.
        if (size_t column = problem.find("column "); column != std::string::npos)
            if (size_t end = problem.find(": ", column); end != std::string::npos) problem.erase(0, end + 2);
        // False makes the reader stop here, so the path is built once.
        return false;
    }

private:
    // One open object or list. An object uses key and leaves index alone; a list uses index and
    // leaves key empty.
    struct Level {
        bool object;
        std::string key;
        long index;
    };

    // Called at the start of a value of any kind. It moves the index only when the innermost open
    // level is a list; inside an object the key already tells where the reader is, and the
    // outermost value has no level around it.
    bool Value() {
        if (!levels_.empty() && !levels_.back().object) ++levels_.back().index;
        return true;
    }

    // A stack with the innermost level at the back. Levels are popped when they close, so at an
    // error it holds exactly the chain that leads to the broken value.
    std::vector<Level> levels_;
};

// The reader's stop as a content error: the line and column, the path of the value and the problem.
[[noreturn]] void FailJson(const std::string& file, const std::string& text) {
    // Reached only for a text that has already failed to parse, so the result of this second
    // reading is not needed; what counts is what the finder collected.
    StopFinder finder;
    json::sax_parse(text, &finder);
    // The reported position can lie past the last character when the text ends too early. Limiting
    // it keeps the iterator arithmetic below inside the text.
    const size_t offset = std::min(finder.offset, text.size());
    // Finds the last line break before the stop. With the text "{", a line break, two spaces and
    // "x", an offset of 5 finds the break at index 1. One break was passed, so the line is 2, and
    // the column is 5 - 1 - 1 = 3, which is where the x stands.
    const size_t lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
    const long line = std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n') + 1;
    // On the first line there is no break to subtract, and the offset itself already counts from
    // 1.
    const size_t column = lineStart == std::string::npos ? offset : offset - lineStart - 1;
    std::string problem = finder.problem;
    // The reader takes a number too large for a double (1e999) for an overflow.
    if (problem.rfind("number overflow", 0) == 0) problem = "a number too large to hold (" + problem + ")";
    // The path takes the place of the record name. It is empty when the stop is outside any key or
    // list item, and ContentError then leaves that part out.
    throw ContentError(file, finder.path,
                       "line " + std::to_string(line) + ", column " + std::to_string(column) +
                           ": not valid JSON (" + problem + ")");
}

// Builds the content in one pass over the texts. An instance serves for one Run, since Run moves
// the result out of it.
class Parser {
public:
    explicit Parser(const std::map<std::string, std::string>& texts) : texts_(texts) {}

    // The characters must come first: the campaign, the event levels and the achievements resolve
    // ids through characters_, and an earlier call would report each id as unknown. Each document
    // is a temporary that lives until its Read call returns, which is as long as the records
    // inside refer to it.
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
        // A member is not moved by a plain return, so without std::move the whole content would be
        // copied.
        return std::move(content_);
    }

private:
    // Parses with exceptions turned off, so a broken text comes back as a discarded value. That
    // keeps the library's exception from escaping and leaves FailJson to describe the problem as a
    // ContentError.
    json Document(const std::string& file) {
        auto text = texts_.find(file);
        // Load leaves out files it could not open, so this is where they are reported. The record
        // is empty because no record has been reached yet.
        if (text == texts_.end()) throw ContentError(file, "", "the file is missing");
        json document = json::parse(text->second, nullptr, false);
        if (document.is_discarded()) FailJson(file, text->second);
        return document;
    }

    GameData& data() { return content_.gameData; }

    // Resolves an id to the character read earlier. The record passed in serves only to name the
    // culprit: an unknown id fails in the name of the level or reward that used it, and a null
    // pointer is not handed back for it.
    CharacterData* Character(Record& from, const json& id) {
        if (!id.is_string()) from.Fail("a character is named by its id, a text");
        auto found = characters_.find(id.get<std::string>());
        if (found == characters_.end()) from.Fail("unknown character " + id.dump());
        return found->second;
    }
    // Keeps the order and any repeated ids. The pointers refer to the shared character objects,
    // not to copies.
    std::vector<const CharacterData*> Characters(Record& from, const char* key) {
        std::vector<const CharacterData*> list;
        for (const json& id : from.Array(key)) list.push_back(Character(from, id));
        return list;
    }

    void ReadCharacters(const json& document) {
        Record file(document, ContentLoader::CHARACTERS_FILE, "");
        // Needed only while this file is read, to turn template ids into pointers. Characters keep
        // the pointers, so several of them can share one template.
        std::map<std::string, CharacterTemplateData*> templates;
        int index = 0;
        for (const json& item : file.Array("templates")) {
            Record r(item, file.file(), "templates[" + std::to_string(index++) + "]");
            auto* stats = data().Add<CharacterTemplateData>();
            stats->name = r.Id("id");
            r.Rename("template " + Quoted(stats->name));
            // emplace leaves the map unchanged and returns false when the id is already there, so
            // a second template with the same id fails instead of replacing the first.
            if (!templates.emplace(stats->name, stats).second) r.Fail(ContentValidator::RULE_UNIQUE_ID);
            stats->healthFactor = r.Number<float>("healthFactor", 0, ContentValidator::MAX_FACTOR);
            stats->damageFactor = r.Number<float>("damageFactor", 0, ContentValidator::MAX_FACTOR);
            stats->recoveryFactor = r.Number<float>("recoveryFactor", 0, ContentValidator::MAX_FACTOR);
            // Zero is accepted and is also the fallback, because nothing here tells whether a
            // character will use the template as its enemyTemplate.
            stats->cooldown = r.Number<int>("cooldown", 0, ContentValidator::MAX_COOLDOWN, 0);
            r.Finish();
            data().characterTemplateDatas.push_back(stats);
        }
        // Called for both template fields of a character, so the two may name the same template.
        // It relies on the loop above being finished, whatever order the two lists have in the
        // file.
        auto Template = [&](Record& r, const char* key) {
            std::string id = r.Get<std::string>(key);
            auto found = templates.find(id);
            if (found == templates.end()) r.Fail("unknown template " + Quoted(id));
            return found->second;
        };
        // Starts again from 0 so that unnamed characters are reported by their own position and
        // not by one that follows on from the templates.
        index = 0;
        for (const json& item : file.Array("characters")) {
            Record r(item, file.file(), "characters[" + std::to_string(index++) + "]");
            auto* bot = data().Add<CharacterData>();
            bot->name = r.Id("id");
            r.Rename("character " + Quoted(bot->name));
            // Enters the bot in the lookup that later files use. Ids are unique among characters,
            // while a template may share its id with a character, as the two maps are separate.
            if (!characters_.emplace(bot->name, bot).second) r.Fail(ContentValidator::RULE_UNIQUE_ID);
            bot->displayName = r.Id("displayName");
            bot->description = r.Text("description", "");
            bot->color = r.Enum("color", COLOR_NAMES, "colour");
            bot->templateData = Template(r, "template");
            bot->eTemplateData = Template(r, "enemyTemplate");
            bot->activeAbilityDatas = Abilities(r, "activeAbilities");
            bot->passiveAbilityDatas = Abilities(r, "passiveAbilities");
            bot->enemyAbilityDatas = Abilities(r, "enemyAbilities");
            bot->cost = r.Number<int>("cost", 0, ContentValidator::MAX_COST);
            bot->rarity = r.Enum("rarity", RARITY_NAMES, "rarity");
            bot->species = r.Enum("species", SPECIES_NAMES, "species");
            constexpr float MAX_POWER = ContentValidator::MAX_POWER;
            bot->minPower = r.Number<float>("minPower", 0, MAX_POWER);
            bot->maxPower = r.Number<float>("maxPower", 0, MAX_POWER);
            constexpr float MAX_BONUS = ContentValidator::MAX_FACTOR_BONUS;
            // The bonuses may be left out and then add nothing, whereas the powers and the cost
            // around them are required.
            bot->healthFactorBonus = r.Number<float>("healthFactorBonus", 0, MAX_BONUS, 0);
            bot->damageFactorBonus = r.Number<float>("damageFactorBonus", 0, MAX_BONUS, 0);
            bot->recoveryFactorBonus = r.Number<float>("recoveryFactorBonus", 0, MAX_BONUS, 0);
            bot->ePower = r.Number<float>("ePower", 0, MAX_POWER);
            bot->exclude = r.Get<bool>("exclude", false);
            bot->eNote = r.Text("eNote", "");
            // The crops: the share of the portrait's height below the frame, offsets in design units and
            // a scale above 0.
            auto Offset = [&r](const char* key, float fallback) {
                // The range is the same on both sides of 0, so the crop can be moved either way by
                // up to MAX_CROP_OFFSET.
                return r.Number<float>(key, -ContentValidator::MAX_CROP_OFFSET,
                                       ContentValidator::MAX_CROP_OFFSET, fallback);
            };
            auto Scale = [&r](const char* key, float fallback) {
                return r.Number<float>(key, 0.01f, ContentValidator::MAX_CROP_SCALE, fallback);
            };
            // The fallback of each crop field is the value the new CharacterData already holds, so
            // the defaults are set in that class alone and do not have to be repeated here.
            bot->cropHeight = r.Number<float>("cropHeight", 0, 1, bot->cropHeight);
            bot->cropXOffset = Offset("cropXOffset", bot->cropXOffset);
            bot->cropYOffset = Offset("cropYOffset", bot->cropYOffset);
            bot->cropScale = Scale("cropScale", bot->cropScale);
            bot->teamCropXOffset = Offset("teamCropXOffset", bot->teamCropXOffset);
            bot->teamCropYOffset = Offset("teamCropYOffset", bot->teamCropYOffset);
            bot->teamCropScale = Scale("teamCropScale", bot->teamCropScale);
            bot->done = r.Get<bool>("done", false);
            r.Finish();
            // Listed once all its fields have passed, in the order of the file.
            data().characterDatas.push_back(bot);
        }
        file.Finish();
    }

    // Reads one of a character's three ability lists; a missing list gives none. The owner
    // supplies the list and the first part of the names used in messages.
    std::vector<AbilityData> Abilities(Record& owner, const char* key) {
        std::vector<AbilityData> list;
        int index = 0;
        for (const json& item : owner.Array(key)) {
            // The name grows with the nesting, for example: character "A" activeAbilities[0]. A
            // broken field deep inside an ability can be traced back to its character this way.
            Record r(item, owner.file(), owner.name() + " " + key + "[" + std::to_string(index++) + "]");
            AbilityData ability;
            ability.className = r.Id("className");
            // A missing trigger means NONE and a missing charge means C_10, but a misspelt one
            // still fails.
            ability.trigger = r.Enum("trigger", TRIGGER_NAMES, "trigger", AbilityTrigger::NONE);
            ability.chargeNeededEnum =
                r.Enum("charge", CHARGE_NAMES, "charge speed", AbilityChargeEnum::C_10);
            for (const json& fieldItem : r.Array("fields")) {
                Record f(fieldItem, r.file(), r.name() + " field");
                AbilityDataField field;
                field.name = f.Id("name");
                f.Rename(r.name() + " field " + Quoted(field.name));
                // The type decides which member receives the value and how "value" is checked:
                // with "int", a value of 1.5 is refused, while "float" takes it. The other value
                // members keep their defaults, so a reader of the field has to look at type first.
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
                // The field is made anew on each turn of the loop, so moving it out leaves nothing
                // behind for the next one.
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
            // Must come before the rename below. Enum has then proved that the field holds a text;
            // otherwise get would throw the library's own exception instead of a ContentError.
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
            // Raised before it is used, so bodies are counted from 1 in messages, as organs are
            // below. The first organ of the second body is named: body 2 organ 1.
            ++bodyIndex;
            Record b(bodyItem, file.file(), "body " + std::to_string(bodyIndex));
            auto* body = data().Add<BodyData>();
            body->displayName = b.Id("displayName");
            body->bodyImage = b.Get<std::string>("bodyImage", "");
            int organIndex = 0;
            for (const json& organItem : b.Array("organs")) {
                ++organIndex;
                Record o(organItem, file.file(), b.name() + " organ " + std::to_string(organIndex));
                auto* organ = data().Add<OrganData>();
                organ->organ = o.Enum("organ", ORGAN_NAMES, "organ");
                organ->families = o.EnumList("families", SPECIES_NAMES, "species");
                // Looks up ids read from the characters file, so one unknown wanderer fails the
                // organ.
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
        // Events share the level reader with the campaign; the flag passed as true lets the event
        // fields be read as well.
        for (const json& item : file.Array("eventLevels"))
            data().eventLevels.push_back(Level(item, file.file(), true));
        file.Finish();
    }

    // Reads one level for either file and returns it without listing it: the caller puts it into
    // an organ or into the event levels. The event fields are read only when isEvent is set, so
    // eventOrgan on a campaign level is left unread and Finish refuses it as an unknown field.
    LevelData* Level(const json& item, const std::string& file, bool isEvent) {
        Record r(item, file, "level");
        auto* level = data().Add<LevelData>();
        level->name = r.Id("id");
        r.Rename("level " + Quoted(level->name));
        level->isEvent = isEvent;
        level->displayName = r.Get<std::string>("displayName", "");
        constexpr float MAX_DIFFICULTY = ContentValidator::MAX_DIFFICULTY;
        // The number of waves is required, while the multipliers below fall back to 1, which
        // changes nothing when multiplied.
        level->numWaves = r.Number<int>("numWaves", 0, ContentValidator::MAX_WAVES);
        level->difficulty = r.Number<float>("difficulty", 0, MAX_DIFFICULTY, 1);
        level->healthDifficulty = r.Number<float>("healthDifficulty", 0, MAX_DIFFICULTY, 1);
        level->bossOrganStars = r.Number<int>("bossOrganStars", 0, 3, 0);
        level->extraTime = r.Number<float>("extraTime", 0, ContentValidator::MAX_EXTRA_TIME, 0);
        level->abilityChargeMultiplier = r.Number<float>("abilityChargeMultiplier", 0, MAX_DIFFICULTY, 1);
        for (const json& starItem : r.Array("stars")) {
            // Counts from 1, since the vector holds the goals read before this one: the third goal
            // is read while the size is 2.
            Record s(starItem, file, r.name() + " star goal " + std::to_string(level->stars.size() + 1));
            StarData star;
            star.type = s.Enum("type", STAR_NAMES, "star goal kind");
            // A turn limit of at least one turn, a team weight, a share of the wall from 0 to 1, an average
            // extra line bonus.
            const bool turns = star.type == StarType::TURNS;
            // The meaning of int1 depends on the kind of goal, so its range does too: from 1 to
            // 10000 for TURNS, and from 0 to ten times MAX_COST for the others. The type has to be
            // read first.
            const int mostTurnsOrCost = turns ? 10000 : ContentValidator::MAX_COST * 10;
            star.int1 = s.Number<int>("int1", turns ? 1 : 0, mostTurnsOrCost, 0);
            // MAINTAIN_HEALTH takes a share, so 0.5 is accepted and 50 refused; for other kinds 50
            // is within the limit of 100.
            star.float1 = s.Number<float>("float1", 0, star.type == StarType::MAINTAIN_HEALTH ? 1 : 100, 0);
            // Species and colours are accepted on any kind of goal and default to NONE and None,
            // so a goal need not mention what it has no use for.
            star.species1 = s.Enum("species1", SPECIES_NAMES, "species", CharacterSpecies::NONE);
            star.color1 = s.Enum("color1", COLOR_NAMES, "colour", ColorEnum::None);
            star.color2 = s.Enum("color2", COLOR_NAMES, "colour", ColorEnum::None);
            s.Finish();
            level->stars.push_back(star);
        }
        for (const json& waveItem : r.Array("waves")) {
            Record w(waveItem, file,
                     r.name() + " authored wave " + std::to_string(level->staticWaves.size() + 1));
            // The wave number is required and given to the constructor. It is separate from the
            // count in the record's name, which is the position in the list.
            StaticWaveData wave(w.Get<int>("wave"));
            for (const json& enemyItem : w.Array("enemies")) {
                Record e(enemyItem, file,
                         w.name() + " enemy " + std::to_string(wave.enemyInstances.size() + 1));
                // Passes the raw value on, as Character itself checks that it is a text. Field
                // marks id as read, without which Finish would refuse it.
                CharacterInstanceData enemy(Character(e, e.Field("id")));
                enemy.difficulty = e.Number<float>("difficulty", 0, MAX_DIFFICULTY, 1);
                enemy.healthDifficulty = e.Number<float>("healthDifficulty", 0, MAX_DIFFICULTY, 1);
                e.Finish();
                wave.enemyInstances.push_back(enemy);
            }
            w.Finish();
            // Added last, because the name of the next wave is worked out from the size of this
            // list.
            level->staticWaves.push_back(std::move(wave));
        }
        if (isEvent) {
            for (const json& num : r.Array("eventLevelNums")) {
                // The type test must stay first: the tests after it convert the value, and
                // converting a text would throw the library's own exception.
                if (!num.is_number_integer() || num.get<int64_t>() < 1 ||
                    num.get<int64_t>() > ContentValidator::MAX_LEVEL_NUMBER)
                    r.Fail("field \"eventLevelNums\" must be a list of level numbers from 1 to " +
                           std::to_string(ContentValidator::MAX_LEVEL_NUMBER) + ", not " + num.dump());
                level->eventLevelNums.push_back(num.get<int>());
            }
            level->eventPrimaryColors = r.EnumList("eventPrimaryColors", COLOR_NAMES, "colour");
            level->eventSecondaryColors = r.EnumList("eventSecondaryColors", COLOR_NAMES, "colour");
            // Required for an event level, unlike the lists around it, which read as empty when
            // missing.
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
            achievement.id = r.Id("id");
            r.Rename("achievement " + Quoted(achievement.id));
            achievement.type = r.Enum("type", ACHIEVEMENT_NAMES, "achievement kind");
            for (const json& stepItem : r.Array("steps")) {
                // Steps are numbered from 1 by their place in the list; the size still excludes
                // the step being read.
                Record s(stepItem, file.file(),
                         r.name() + " step " + std::to_string(achievement.steps.size() + 1));
                AchievementStep step;
                step.name = s.Text("name");
                step.threshold = s.Get<int>("threshold");
                // The reward is a required object with a record of its own, so its fields are
                // checked apart from those of the step and both records need a Finish.
                Record loot(s.Field("reward"), file.file(), s.name() + " reward");
                step.reward.type = loot.Enum("type", LOOT_NAMES, "loot kind");
                step.reward.quantity = loot.Number<int>("quantity", 0, ContentValidator::MAX_QUANTITY);
                // A reward without a character id holds none, as a new loot record does.
                if (std::string id = loot.Get<std::string>("characterID", ""); !id.empty())
                    step.reward.characterID = id;
                step.reward.level = loot.Number<int>("level", 0, CharacterData::MAX_LEVEL, 0);
                step.reward.species = loot.Enum("species", SPECIES_NAMES, "species", CharacterSpecies::NONE);
                step.reward.color = loot.Enum("color", COLOR_NAMES, "colour", ColorEnum::None);
                // The pointer is dropped: the call is made for its failure on an unknown id, as
                // the reward itself keeps the id and not the character. This is why achievements
                // are read after characters.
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
        // Fetched with Field and not Array, because it is an object keyed by script name. It is
        // also required, whereas a missing list would read as empty.
        const json& stories = file.Field("stories");
        if (!stories.is_object()) file.Fail("field \"stories\" must map script names to their steps");
        for (const auto& [scriptId, steps] : stories.items()) {
            if (!steps.is_array()) file.Fail("story " + Quoted(scriptId) + " must be a list of steps");
            // Creates the entry at once, so a story whose list of steps is empty still appears in
            // storyLines, with no lines.
            std::map<int, StoryLineData>& lines = data().storyLines[scriptId];
            for (const json& item : steps) {
                Record r(item, file.file(), "story " + Quoted(scriptId) + " step");
                const int step = r.Get<int>("step");
                r.Rename("story " + Quoted(scriptId) + " step " + std::to_string(step));
                // Has to be tested before lines[step] below, which creates the entry it is asked
                // for. The same step number in two different stories is no clash, as each story
                // has its own map.
                if (lines.count(step)) r.Fail("this step has words twice");
                StoryLineData& line = lines[step];
                line.text = r.Text("text");
                if (std::string label = r.Get<std::string>("label", ""); !label.empty()) line.label = label;
                r.Finish();
            }
        }
        file.Finish();
    }

    void ReadSprites(const json& document) {
        Record file(document, ContentLoader::SPRITES_FILE, "");
        // The field must be present, but unlike an Id it may be empty; the same goes for the names
        // of the lists below.
        content_.notFoundSprite = file.Get<std::string>("notFoundSprite");
        for (const json& listItem : file.Array("lists")) {
            Record l(listItem, file.file(), "sprite list");
            SpriteReferenceData list;
            list.name = l.Get<std::string>("name");
            l.Rename("sprite list " + Quoted(list.name));
            for (const json& item : l.Array("sprites")) {
                Record s(item, file.file(), l.name() + " sprite");
                SpriteReference reference;
                reference.key = s.Id("key");
                s.Rename(l.name() + " sprite " + Quoted(reference.key));
                for (const json& sizeItem : s.Array("sizes")) {
                    Record z(sizeItem, file.file(), s.name() + " size");
                    SpriteReferenceSize size;
                    // A missing width is stored as 0, while a size without a sprite is refused.
                    size.width = z.Number<int>("width", 0, ContentValidator::MAX_SPRITE_WIDTH, 0);
                    size.spriteName = z.Id("sprite");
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
        // Reads the two lists, which differ only in whether an entry has a field name. Without
        // withField that name is never fetched, so a music entry that carries one is refused by
        // Finish.
        auto Clips = [&](const char* key, bool withField) {
            std::vector<SoundClipRecord> clips;
            for (const json& item : file.Array(key)) {
                // The list grows by one for each item, so its size is the zero-based position of
                // the current one.
                Record r(item, file.file(), std::string(key) + "[" + std::to_string(clips.size()) + "]");
                SoundClipRecord clip;
                if (withField) clip.field = r.Id("field");
                clip.clip = r.Id("clip");
                r.Rename("sound " + Quoted(withField ? clip.field : clip.clip));
                // 0 plays at full volume.
                clip.volume = r.Number<float>("volume", 0, 1, 0);
                r.Finish();
                clips.push_back(std::move(clip));
            }
            return clips;
        };
        // Both lists have to be read before file.Finish, or the one left out would count as an
        // unknown field.
        content_.soundClips = Clips("clips", true);
        content_.music = Clips("music", false);
        file.Finish();
    }

    void ReadEffects(const json& document) {
        Record file(document, ContentLoader::EFFECTS_FILE, "");
        // Each listed name is required, and Finish refuses other names, so the file must hold
        // exactly the fields in EFFECT_TEMPLATE_FIELDS. A new effect needs its name there and in
        // the file.
        for (const char* field : ContentValidator::EFFECT_TEMPLATE_FIELDS)
            content_.effectTemplates[field] = file.Get<std::string>(field);
        file.Finish();
    }

    // Refers to the caller's map, which must outlive the parser.
    const std::map<std::string, std::string>& texts_;
    // Maps ids to the objects made in ReadCharacters; later readers only look things up in it.
    std::map<std::string, CharacterData*> characters_;
    AuthoredContent content_;
};

}  // namespace

// The files Load opens. A new content file has to be added here as well as in Parser::Run: if it
// were only in Run, Load would never read it and Document would report it as missing.
const std::vector<std::string>& ContentLoader::FileNames() {
    static const std::vector<std::string> names = {CHARACTERS_FILE, ORGANS_FILE,       CAMPAIGN_FILE,
                                                   EVENTS_FILE,     ACHIEVEMENTS_FILE, SPRITES_FILE,
                                                   SOUNDS_FILE,     EFFECTS_FILE,      STORIES_FILE};
    return names;
}

// The parser checks records one at a time, together with the ids they refer to; the validator then
// sees the content as a whole. A failure in either leaves the caller with an exception and no
// partial content.
AuthoredContent ContentLoader::Parse(const std::map<std::string, std::string>& texts) {
    AuthoredContent content = Parser(texts).Run();
    ContentValidator::Check(content);
    return content;
}

AuthoredContent ContentLoader::Load(const std::string& folder) {
    std::map<std::string, std::string> texts;
    for (const std::string& name : FileNames()) {
        // Binary mode keeps the bytes as they are in the file, so the offsets used for line and
        // column fit the text that was really read.
        std::ifstream in(folder + "/" + name, std::ios::binary);
        // A file that cannot be opened is left out of the map, and Parse then reports it as
        // missing. An empty file is different: it is stored as an empty text and fails later as
        // invalid JSON.
        if (!in) continue;
        std::stringstream text;
        text << in.rdbuf();
        texts[name] = text.str();
    }
    return Parse(texts);
}

// Loading and checking the content: a small valid content set, and one broken copy of it per rule, each
// stopping the load with a message that names the file, the record and the rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"
#include "game/content/ContentValidator.h"
#include "game/content/StoryTextSteps.h"
#include "tests/support/EngineTest.h"

using json = nlohmann::json;
using Files = std::map<std::string, json>;

namespace {

// Feeds JSON texts to ContentLoader::Parse and checks what it accepts or the ContentError it
// throws. Most tests take the documents of ValidFiles(), let one small function break them, turn
// them into texts with Texts() and compare the error's file, record and rule with the expected
// ones. The later tests do the same to the shipped files, either as parsed documents or by editing
// the raw text where line numbers matter. The last one reads the game's sources and holds the ids
// found there against the validator's required list.
const char* const COLORS[] = {"Ltblue", "Green", "Dkblue", "Red", "Purple"};
// Runs in step with COLORS: entry i is the id suffix of colour i, so the two arrays must keep the
// same order and length.
const char* const KEYS[] = {"ltblue", "green", "dkblue", "red", "purple"};

// The template names must match the ids that ValidFiles() gives its templates. In these literals a
// list of pairs that each start with a string becomes a JSON object, and one more pair of braces
// round it makes an array of one object; dropping a brace changes the document's shape without a
// compile error.
json Bot(const std::string& id, const std::string& color, const std::string& rarity) {
    return {{"id", id},
            {"displayName", id},
            {"color", color},
            {"template", "hero"},
            {"enemyTemplate", "enemy"},
            {"cost", 5},
            {"rarity", rarity},
            {"species", "SENTINEL"},
            {"minPower", 10},
            {"maxPower", 59},
            {"ePower", 5},
            {"activeAbilities",
             {{{"className", "AttackAbility"},
               {"fields", {{{"name", "multiplier"}, {"type", "float"}, {"value", 2}}}}}}}};
}

json Enemy(const std::string& id) {
    return {{"id", id}};
}

// The authored wave is number 1 of 2. Waves count from 0, so this is the last one, the boss wave
// every level needs; wave 0 is left out and has to be filled from the organ's families and
// wanderers.
json Level(const std::string& id) {
    return {{"id", id},
            {"numWaves", 2},
            {"stars", {{{"type", "WIN"}}}},
            {"waves", {{{"wave", 1}, {"enemies", {Enemy("1_CC_sentinel_red")}}}}}};
}

// Words for every step of every story that shows some, and a label where the step has a button.
json Stories() {
    json stories = json::object();
    // Scripts() pairs each script's name with a list of step kinds that ends in a zero entry,
    // which is what stops the inner loop.
    for (const auto& [script, steps] : StoryTextSteps::Scripts()) {
        json lines = json::array();
        for (int i = 0; steps[i]; ++i) {
            // A step without words gets no line, so a line's place in the array can differ from
            // its step. In StoryBody1_3 step 7 is the switch to the map: index 2 holds step 3, but
            // index 6 holds step 8, the dialog.
            if (steps[i] == StoryTextSteps::NO_WORDS) continue;
            // Steps are numbered from 1 in the content and from 0 in the script's list.
            json line = {{"step", i + 1}, {"text", "words"}};
            if (steps[i] == StoryTextSteps::WORDS_AND_BUTTON) line["label"] = "Okay";
            lines.push_back(line);
        }
        // A script whose steps show no words still gets its entry, with an empty list.
        stories[script] = lines;
    }
    return {{"stories", stories}};
}

// The smallest content that passes every rule.
Files ValidFiles() {
    json bots = json::array();
    // Eight base ids in five colours make 40 bots; with the two epics below that is the 42 which
    // TheSmallContentPasses counts. Several cases lean on particular ones: sentinel is the filler
    // family, and retrobot loses its purple bot.
    for (const char* base : {"1_CC_sentinel", "1_CC_gremillion", "3_UC1_gremillion", "1_CC_retrobot",
                             "1_CC_verdant", "3_UC1_decimator", "3_UC1_sentinel", "6_EC_bloodnaught"})
        for (int c = 0; c < 5; ++c)
            bots.push_back(Bot(std::string(base) + "_" + KEYS[c], COLORS[c], "COMMON"));
    // The epics come in a single colour and still pass, so the rule of five colours does not bind
    // them. Both are ids the game itself names, and taking either away stops the load.
    bots.push_back(Bot("7_EL_decimator_green", "Green", "EPIC"));
    bots.push_back(Bot("8_EB_gremillion_red", "Red", "EPIC"));
    // The order matters to cases that reach the templates by index: 0 is the hero's, 1 the
    // enemy's. Only the enemy template carries a cooldown, which it may not have at 0.
    json templates = {
        {{"id", "hero"}, {"healthFactor", 1}, {"damageFactor", 1}, {"recoveryFactor", 1}},
        {{"id", "enemy"}, {"healthFactor", 1}, {"damageFactor", 1}, {"recoveryFactor", 0}, {"cooldown", 3}}};

    json organs = json::array();
    // Three organs of five levels are the smallest shape a body may have here; a case below
    // removes one organ and another one level, and both are refused.
    for (int o = 0; o < 3; ++o) {
        json levels = json::array();
        // The ids run L1 to L15 through the body: organ 3 (o = 2) with s = 2 gives L13.
        for (int s = 0; s < 5; ++s) levels.push_back(Level("L" + std::to_string(o * 5 + s + 1)));
        // json(6, value) is an array of six copies of the value. Six are enough for the slots of
        // every level in the organ; a case below cuts them to four.
        organs.push_back({{"organ", "KIDNEY"},
                          {"families", {"SENTINEL"}},
                          {"wanderers", json(6, "3_UC1_sentinel_red")},
                          {"levels", levels}});
    }
    // The event starts as a plain level under an id outside L1 to L15, since event and campaign
    // levels share one set of ids.
    json event = Level("Ev");
    // The event keeps the numWaves of 2 from Level() while its authored wave is 4, and the set
    // still passes, so an event's last wave is not taken from its numWaves.
    event["waves"][0]["wave"] = 4;
    // An event needs exactly this many numbers: a case below with two of them is refused.
    event["eventLevelNums"] = {5, 10, 15};
    event["eventPrimaryColors"] = {"Red"};
    event["eventOrgan"] = "KIDNEY";
    event["eventFillers"] = {"1_CC_verdant_ltblue"};
    event["eventWanderers"] = {"6_EC_bloodnaught_green"};

    // Each entry is a file name and its whole document. The names in it are not free: pictures
    // must be ones the game draws, sounds and their fields ones it knows, and the effect names
    // those it builds. Several cases reach into these documents by index, so new entries belong at
    // the end of their lists.
    return {
        {"characters.json", {{"templates", templates}, {"characters", bots}}},
        {"campaign.json", {{"bodies", {{{"displayName", "Patient"}, {"organs", organs}}}}}},
        {"events.json", {{"eventLevels", {event}}}},
        {"organs.json",
         {{"organTypes",
           {{{"organ", "KIDNEY"},
             {"primaryColors", {"Ltblue", "Red"}},
             {"secondaryColors", {"Green"}},
             {"backgrounds", {"battleBackground_kidney_1"}}}}}}},
        {"achievements.json",
         {{"achievements",
           {{{"id", "A"},
             {"type", "COMPLETE_LEVEL"},
             {"steps",
              {{{"name", "n"}, {"threshold", 5}, {"reward", {{"type", "DONUT"}, {"quantity", 10}}}}}}}}}}},
        {"sprites.json",
         {{"notFoundSprite", "UI/notFound"},
          {"lists",
           {{{"name", "symbols"},
             {"sprites", {{{"key", "red"}, {"sizes", {{{"width", 128}, {"sprite", "Symbols/red"}}}}}}}}}}}},
        {"sounds.json",
         {{"clips", {{{"field", "clipButton"}, {"clip", "clipButton"}}}}, {"music", {{{"clip", "music1"}}}}}},
        {"effects.json",
         {{"enemyHealEffectPrefab", "EnemyHealEffect"},
          {"enemyBombSmokePrefab", "EnemyBombSmoke"},
          {"enemyMagnetEffectPrefab", "EnemyMagnetEffect"},
          {"enemyStealTimeEffectPrefab", "EnemyStealTimeEffect"}}},
        {"stories.json", Stories()},
    };
}

// Going through text makes the tests run the loader's JSON reader as well as the validator. dump()
// without an argument writes compact JSON with no spaces, which the replacement of "ePower":5
// further down relies on.
std::map<std::string, std::string> Texts(const Files& files) {
    std::map<std::string, std::string> texts;
    for (const auto& [name, document] : files) texts[name] = document.dump();
    return texts;
}

// Returns a reference into the document, so a case can change the bot in place. Adding or removing
// characters can move the list's elements, so the reference should not be kept past that.
json& FindCharacter(Files& files, const std::string& id) {
    for (json& bot : files["characters.json"]["characters"])
        if (bot["id"] == id) return bot;
    // A misspelt id in a case ends up here. The cases run outside the try blocks, so this fails
    // the test and cannot pass for a refusal of the content.
    throw std::runtime_error("no " + id);
}

// Relies on ids being unique: after an erase the loop steps over the element that moved into the
// gap. An id that is not in the list changes nothing, and the case would then be reported as
// accepted.
void RemoveCharacter(Files& files, const std::string& id) {
    json& list = files["characters.json"]["characters"];
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]["id"] == id) list.erase(i);
}

// This is level L1, the first of body 1 and organ 1, as the records in the refusals count them.
json& FirstLevel(Files& files) {
    return files["campaign.json"]["bodies"][0]["organs"][0]["levels"][0];
}

}  // namespace

TEST(ContentValidator, TheSmallContentPasses) {
    AuthoredContent content = ContentLoader::Parse(Texts(ValidFiles()));
    // Eight bots in five colours and two epics.
    EXPECT_EQ(content.gameData.characterDatas.size(), 42u);
    EXPECT_EQ(content.gameData.eventLevels.size(), 1u);
    EXPECT_EQ(content.effectTemplates.at("enemyMagnetEffectPrefab"), "EnemyMagnetEffect");
}

TEST(ContentValidator, EachBrokenRuleNamesItsFileRecordAndRule) {
    // The file and the record must match exactly, while the rule need only occur in the error's
    // rule, since messages may add the offending name or value to it.
    struct Case {
        const char* what;
        std::function<void(Files&)> breakIt;
        const char* file;
        const char* record;
        std::string rule;
    };
    const Case cases[] = {
        {"a character listed twice",
         [](Files& f) {
             // The id and the colour agree with each other, so only the repetition is wrong and no
             // other rule can answer first.
             f["characters.json"]["characters"].push_back(Bot("1_CC_sentinel_red", "Red", "COMMON"));
         },
         "characters.json", "character \"1_CC_sentinel_red\"", ContentValidator::RULE_UNIQUE_ID},
        {"an id whose suffix is not its colour",
         [](Files& f) { FindCharacter(f, "1_CC_verdant_red")["color"] = "Green"; }, "characters.json",
         "character \"1_CC_verdant_red\"", ContentValidator::RULE_ID_COLOR},
        {"an id without a colour", [](Files& f) { FindCharacter(f, "8_EB_gremillion_red")["id"] = "boss"; },
         "characters.json", "character \"boss\"", ContentValidator::RULE_ID_COLOR},
        {"a common bot missing a colour", [](Files& f) { RemoveCharacter(f, "1_CC_retrobot_purple"); },
         "characters.json", "character \"1_CC_retrobot_ltblue\"", ContentValidator::RULE_FIVE_COLORS},
        {"an enemy template without cooldown",
         [](Files& f) { f["characters.json"]["templates"][1]["cooldown"] = 0; }, "characters.json",
         "template \"enemy\"", ContentValidator::RULE_COOLDOWN},
        {"a character the game names", [](Files& f) { RemoveCharacter(f, "7_EL_decimator_green"); },
         "characters.json", "character \"7_EL_decimator_green\"", ContentValidator::RULE_NAMED_CHARACTER},
        {"an unknown template", [](Files& f) { FindCharacter(f, "1_CC_sentinel_red")["template"] = "tank"; },
         "characters.json", "character \"1_CC_sentinel_red\"", "unknown template \"tank\""},
        {"an unknown ability class",
         [](Files& f) {
             // The assignment replaces the whole list, so the bad class is ability 1; records
             // count abilities from 1.
             FindCharacter(f, "1_CC_sentinel_red")["activeAbilities"] = {{{"className", "WarpAbility"}}};
         },
         "characters.json", "character \"1_CC_sentinel_red\" active ability 1",
         ContentValidator::RULE_ABILITY_CLASS},
        {"an ability class in a list it is not written for",
         [](Files& f) {
             // TauntAbility is allowed in this list and AttackAbility is not. Putting the good one
             // first shows that the record names the place of the bad one, ability 2.
             FindCharacter(f, "1_CC_sentinel_red")["enemyAbilities"] = {{{"className", "TauntAbility"}},
                                                                        {{"className", "AttackAbility"}}};
         },
         "characters.json", "character \"1_CC_sentinel_red\" enemy ability 2",
         "\"AttackAbility\" " + std::string(ContentValidator::RULE_ABILITY_LIST)},
        {"a colour change on an enemy, which has no hero to read",
         [](Files& f) {
             // The class exists, so this must be refused by the rule about lists and not by the
             // one about unknown classes; the expected text therefore starts with the class name.
             FindCharacter(
                 f, "1_CC_sentinel_red")["enemyAbilities"] = {{{"className", "ChangeHeroColorAbility"}}};
         },
         "characters.json", "character \"1_CC_sentinel_red\" enemy ability 1",
         "\"ChangeHeroColorAbility\" " + std::string(ContentValidator::RULE_ABILITY_LIST)},
        {"time stealing on a hero, which is no enemy",
         [](Files& f) {
             // The mirror of the case above: a class written for enemies put among a hero's active
             // abilities.
             FindCharacter(f, "1_CC_sentinel_red")["activeAbilities"] = {{{"className", "TimeStealAbility"}}};
         },
         "characters.json", "character \"1_CC_sentinel_red\" active ability 1",
         "\"TimeStealAbility\" " + std::string(ContentValidator::RULE_ABILITY_LIST)},
        {"a bomb ability that names no colour for its squares",
         [](Files& f) {
             // The field that is given is a proper one, so the refusal is about the colour that is
             // absent, not about an ability with no fields as in the next case.
             FindCharacter(f, "1_CC_sentinel_red")["enemyAbilities"] = {
                 {{"className", "MakeBombAbility"},
                  {"fields", {{{"name", "count"}, {"type", "int"}, {"value", 2}}}}}};
         },
         "characters.json", "character \"1_CC_sentinel_red\" enemy ability 1",
         ContentValidator::RULE_BOARD_NEW1},
        {"a magnet ability without fields",
         [](Files& f) {
             // Here the "fields" entry is absent altogether, which has a rule of its own.
             FindCharacter(f,
                           "1_CC_sentinel_red")["enemyAbilities"] = {{{"className", "MakeEmptiesAbility"}}};
         },
         "characters.json", "character \"1_CC_sentinel_red\" enemy ability 1",
         ContentValidator::RULE_ABILITY_FIELDS},
        {"a negative hero strength", [](Files& f) { FindCharacter(f, "1_CC_sentinel_red")["minPower"] = -5; },
         "characters.json", "character \"1_CC_sentinel_red\"",
         "field \"minPower\" must be from 0 to 10000, not -5"},
        {"an enemy strength past the stat formulas' range",
         [](Files& f) { FindCharacter(f, "1_CC_sentinel_red")["ePower"] = 3e9; }, "characters.json",
         "character \"1_CC_sentinel_red\"", "field \"ePower\" must be from 0 to 10000, not 3000000000"},
        {"a number past what a float holds",
         [](Files& f) { FindCharacter(f, "1_CC_sentinel_red")["maxPower"] = 1e39; }, "characters.json",
         "character \"1_CC_sentinel_red\"", "field \"maxPower\" must be a finite number"},
        {"a negative wave count", [](Files& f) { FirstLevel(f)["numWaves"] = -1; }, "campaign.json",
         "level \"L1\"", "field \"numWaves\" must be from 0 to 50, not -1"},
        {"an achievement threshold of 0",
         [](Files& f) { f["achievements.json"]["achievements"][0]["steps"][0]["threshold"] = 0; },
         "achievements.json", "achievement \"A\" step 1", ContentValidator::RULE_THRESHOLD},
        {"an achievement step on the threshold of the step before",
         [](Files& f) {
             // The copy repeats the threshold 5, so the steps read 5, 5. Equal is refused as well
             // as lower: thresholds must rise from step to step, and the later step is the one
             // named.
             json& steps = f["achievements.json"]["achievements"][0]["steps"];
             steps.push_back(steps[0]);
         },
         "achievements.json", "achievement \"A\" step 2", ContentValidator::RULE_THRESHOLD},
        {"a negative reward",
         [](Files& f) { f["achievements.json"]["achievements"][0]["steps"][0]["reward"]["quantity"] = -10; },
         "achievements.json", "achievement \"A\" step 1 reward",
         "field \"quantity\" must be from 0 to 1000000, not -10"},
        {"a level id used twice", [](Files& f) { FirstLevel(f)["id"] = "L2"; }, "campaign.json",
         "level \"L2\"", ContentValidator::RULE_UNIQUE_LEVEL},
        {"an event level with a campaign level's id",
         [](Files& f) { f["events.json"]["eventLevels"][0]["id"] = "L7"; }, "events.json", "level \"L7\"",
         ContentValidator::RULE_UNIQUE_LEVEL},
        {"a wave of four",
         [](Files& f) { FirstLevel(f)["waves"][0]["enemies"] = json(4, Enemy("1_CC_sentinel_red")); },
         "campaign.json", "level \"L1\" wave 1", ContentValidator::RULE_WAVE_SIZE},
        {"an empty wave", [](Files& f) { FirstLevel(f)["waves"][0]["enemies"] = json::array(); },
         "campaign.json", "level \"L1\" wave 1", ContentValidator::RULE_WAVE_SIZE},
        {"a wave past the level's end", [](Files& f) { FirstLevel(f)["waves"][0]["wave"] = 2; },
         "campaign.json", "level \"L1\" wave 2", ContentValidator::RULE_WAVE_INDEX},
        {"a level without a boss wave", [](Files& f) { FirstLevel(f)["waves"] = json::array(); },
         "campaign.json", "level \"L1\"", ContentValidator::RULE_BOSS_WAVE},
        {"an unknown wave enemy",
         [](Files& f) { FirstLevel(f)["waves"][0]["enemies"][0]["id"] = "1_CC_ghost_red"; }, "campaign.json",
         "level \"L1\" authored wave 1 enemy 1", "unknown character \"1_CC_ghost_red\""},
        {"a heart among an organ's colours",
         [](Files& f) { f["organs.json"]["organTypes"][0]["secondaryColors"] = {"Heart"}; }, "organs.json",
         "organ look KIDNEY", ContentValidator::RULE_BOT_COLORS},
        {"a bomb among an event's colours",
         [](Files& f) { f["events.json"]["eventLevels"][0]["eventSecondaryColors"] = {"Bomb"}; },
         "events.json", "level \"Ev\"", ContentValidator::RULE_BOT_COLORS},
        {"no backgrounds", [](Files& f) { f["organs.json"]["organTypes"][0]["backgrounds"] = json::array(); },
         "organs.json", "organ look KIDNEY", ContentValidator::RULE_BACKGROUNDS},
        {"no event level", [](Files& f) { f["events.json"]["eventLevels"] = json::array(); }, "events.json",
         "", ContentValidator::RULE_EVENT_LEVELS},
        {"an event level with two numbers",
         [](Files& f) {
             // The values are in range, so only their number, two where three are needed, is
             // wrong.
             f["events.json"]["eventLevels"][0]["eventLevelNums"] = {5, 10};
         },
         "events.json", "level \"Ev\"", ContentValidator::RULE_EVENT_LEVEL_NUMS},
        {"a family without its filler bots",
         [](Files& f) {
             // SENTINEL stays in the list so the organ still has fillers. PLASMODO adds the base
             // id 1_CC_plasmodo, of which the small content has no bot, and the message names the
             // first missing colour, ltblue.
             f["campaign.json"]["bodies"][0]["organs"][1]["families"] = {"SENTINEL", "PLASMODO"};
         },
         "campaign.json", "body 1 organ 2",
         std::string(ContentValidator::RULE_NAMED_CHARACTER) + ": 1_CC_plasmodo_ltblue"},
        {"a wanderer that cannot be recoloured",
         [](Files& f) {
             // The decimator epic exists and is a known character, but only in green; as a
             // wanderer it would have to appear in the other colours, and ltblue is the first one
             // not found.
             f["campaign.json"]["bodies"][0]["organs"][0]["wanderers"][2] = "7_EL_decimator_green";
         },
         "campaign.json", "body 1 organ 1",
         std::string(ContentValidator::RULE_RECOLOUR) + ": 7_EL_decimator_ltblue"},
        {"a level without wanderers for its slot",
         [](Files& f) {
             // Four wanderers still serve L11 and L12, the organ's first two levels, and run out
             // at the third, L13. The record shows that the check is made per level and not once
             // per organ.
             f["campaign.json"]["bodies"][0]["organs"][2]["wanderers"] = json(4, "3_UC1_sentinel_red");
         },
         "campaign.json", "level \"L13\"", ContentValidator::RULE_RANDOM_WAVES},
        {"random waves without fillers",
         [](Files& f) { f["campaign.json"]["bodies"][0]["organs"][0]["families"] = {"NONE"}; },
         "campaign.json", "level \"L1\"", ContentValidator::RULE_RANDOM_WAVES},
        {"a body of two organs", [](Files& f) { f["campaign.json"]["bodies"][0]["organs"].erase(2); },
         "campaign.json", "body 1", ContentValidator::RULE_CAMPAIGN_SHAPE},
        {"no body", [](Files& f) { f["campaign.json"]["bodies"] = json::array(); }, "campaign.json", "",
         ContentValidator::RULE_CAMPAIGN_SHAPE},
        // The map lays out every body, not only the first and the last.
        {"a middle body with an organ of four levels",
         [](Files& f) {
             json& bodies = f["campaign.json"]["bodies"];
             // Two copies join the first body, so that body 2 lies in the middle of three.
             for (int copy = 2; copy <= 3; ++copy) {
                 // A copy by value: the level ids are changed on it and the first body keeps its
                 // own. L1 becomes L1_2 and L1_3; with the ids left alone the rule about unique
                 // level ids would be broken too.
                 json body = bodies[0];
                 for (json& organ : body["organs"])
                     for (json& level : organ["levels"])
                         level["id"] = level["id"].get<std::string>() + "_" + std::to_string(copy);
                 bodies.push_back(body);
             }
             // Index 1 is body 2, and erasing index 4 takes the fifth level of its second organ,
             // leaving four. This comes after the loop so that the third body is copied whole.
             bodies[1]["organs"][1]["levels"].erase(4);
         },
         "campaign.json", "body 2", ContentValidator::RULE_CAMPAIGN_SHAPE},
        {"an organ kind without its look",
         [](Files& f) { f["campaign.json"]["bodies"][0]["organs"][0]["organ"] = "BRAIN"; }, "campaign.json",
         "body 1 organ 1", ContentValidator::RULE_ORGAN_LOOK},
        {"a sprite key listed twice",
         [](Files& f) { f["sprites.json"]["lists"].push_back(f["sprites.json"]["lists"][0]); },
         "sprites.json", "sprite \"red\"", ContentValidator::RULE_UNIQUE_ID},
        {"an unknown sound", [](Files& f) { f["sounds.json"]["clips"][0]["clip"] = "clipKazoo"; },
         "sounds.json", "sound \"clipButton\"", ContentValidator::RULE_SOUND},
        {"an effect without a name", [](Files& f) { f["effects.json"]["enemyBombSmokePrefab"] = ""; },
         "effects.json", "enemyBombSmokePrefab", ContentValidator::RULE_EFFECT},
        // StoryBody1_3: a headline, four newscast lines, the switch to the map, a dialog.
        {"a story line without its text",
         [](Files& f) { f["stories.json"]["stories"]["StoryBody1_3"].erase(2); }, "stories.json",
         "story \"StoryBody1_3\" step 3", ContentValidator::RULE_STORY_TEXT},
        {"a dialog without its button's label",
         [](Files& f) { f["stories.json"]["stories"]["StoryBody1_3"][6].erase("label"); }, "stories.json",
         "story \"StoryBody1_3\" step 8", ContentValidator::RULE_STORY_LABEL},
        {"words for a step that shows none",
         [](Files& f) {
             // Step 7 is the switch to the map, for which Stories() wrote no line. The new line
             // stands after that of step 8, so the step number in it, not its place, decides what
             // it belongs to.
             f["stories.json"]["stories"]["StoryBody1_3"].push_back({{"step", 7}, {"text", "map"}});
         },
         "stories.json", "story \"StoryBody1_3\" step 7", ContentValidator::RULE_STORY_NO_WORDS},
        {"a label on a newscast line",
         [](Files& f) { f["stories.json"]["stories"]["StoryBody1_3"][1]["label"] = "Okay"; }, "stories.json",
         "story \"StoryBody1_3\" step 2", ContentValidator::RULE_STORY_NO_LABEL},
        {"a story the game does not have",
         [](Files& f) { f["stories.json"]["stories"]["StoryBody1_1"] = json::array(); }, "stories.json",
         "story \"StoryBody1_1\"", ContentValidator::RULE_STORY_SCRIPT},
        {"a misspelt field", [](Files& f) { FirstLevel(f)["numWave"] = 3; }, "campaign.json", "level \"L1\"",
         "unknown field \"numWave\""},
        {"a number where a text belongs",
         [](Files& f) { FindCharacter(f, "1_CC_sentinel_red")["displayName"] = 7; }, "characters.json",
         "character \"1_CC_sentinel_red\"", "field \"displayName\" must be a text"},
        {"a fraction where a whole number belongs", [](Files& f) { FirstLevel(f)["numWaves"] = 2.5; },
         "campaign.json", "level \"L1\"", "field \"numWaves\" must be a whole number"},
        {"an unknown rarity", [](Files& f) { FindCharacter(f, "1_CC_sentinel_red")["rarity"] = "LEGENDARY"; },
         "characters.json", "character \"1_CC_sentinel_red\"", "unknown rarity \"LEGENDARY\""},
    };
    for (const Case& c : cases) {
        // Each case breaks its own new set, so no change carries over to the next.
        Files files = ValidFiles();
        // Outside the try on purpose: an exception from the helpers is a mistake in the case and
        // should not be taken for the loader's answer.
        c.breakIt(files);
        try {
            ContentLoader::Parse(Texts(files));
            // ADD_FAILURE records the failure and goes on, so one accepted case does not hide the
            // results of those after it.
            ADD_FAILURE() << c.what << ": the broken content was accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file, c.file) << c.what << ": " << error.what();
            EXPECT_EQ(error.record, c.record) << c.what << ": " << error.what();
            // A search, not a comparison: for the missing filler bot, the rule text is followed by
            // the id.
            EXPECT_NE(error.rule.find(c.rule), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

TEST(ContentValidator, UnreadableFilesStopTheLoad) {
    std::map<std::string, std::string> texts = Texts(ValidFiles());
    // The text ends inside an array, so the reader fails before any rule about the content can be
    // checked.
    texts["organs.json"] = "{\"organTypes\": [";
    try {
        ContentLoader::Parse(texts);
        // FAIL() returns from the test without throwing, so the catch below does not swallow it.
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file, "organs.json");
        EXPECT_NE(error.rule.find("not valid JSON"), std::string::npos);
    }
    // Now the file's entry is gone from the map, which is reported differently from a file with
    // bad text.
    texts.erase("organs.json");
    try {
        ContentLoader::Parse(texts);
        FAIL();
    } catch (const ContentError& error) {
        // With no record to name, the message is just the file and the rule.
        EXPECT_STREQ(error.what(), "organs.json: the file is missing");
    }
}

TEST(ContentValidator, ANumberTooLargeForADoubleIsAContentError) {
    // The parser reports it apart from broken JSON; it once escaped the content load.
    std::map<std::string, std::string> texts = Texts(ValidFiles());
    // The number has to be written into the text: a JSON document in memory stores it as a double,
    // where 1e999 would be infinity, and dump() writes infinity as null.
    std::string& characters = texts["characters.json"];
    // The ten characters replaced are exactly "ePower":5 as the compact dump writes it. find()
    // stops at the first bot; if Bot() got another strength, nothing would be found and the
    // replacement would throw.
    characters.replace(characters.find("\"ePower\":5"), 10, "\"ePower\":1e999");
    try {
        ContentLoader::Parse(texts);
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file, "characters.json");
        EXPECT_NE(error.rule.find("number overflow"), std::string::npos) << error.what();
    }
}

namespace {

// The refusal of the content, or "accepted".
std::string Refusal(const std::map<std::string, std::string>& texts) {
    // Only ContentError becomes a text; any other exception goes through and fails the test.
    try {
        ContentLoader::Parse(texts);
    } catch (const ContentError& error) {
        return error.what();
    }
    // No expected refusal reads like this, so content that loads shows up as a plain mismatch of
    // two texts.
    return "accepted";
}

// Same contract as FindCharacter: a reference into the document, and an exception for an id that
// is not there.
json& Template(Files& files, const std::string& id) {
    for (json& stats : files["characters.json"]["templates"])
        if (stats["id"] == id) return stats;
    throw std::runtime_error("no template " + id);
}

// Bot() gives this ability the class AttackAbility with one float field, "multiplier", so
// fields[0] is that field. Assigning to the result replaces the whole ability.
json& Ability(Files& files) {
    return FindCharacter(files, "1_CC_sentinel_red")["activeAbilities"][0];
}

}  // namespace

// Bad figures, empty lists, unknown names and texts past their length, each a small change to the small
// content, and the whole refusal each gets.
TEST(ContentValidator, BadFiguresListsNamesAndTextsAreRefusedByFileRecordAndField) {
    // The refusal is the whole message, compared for equality, so a changed word, range or number
    // format in the loader shows up here.
    struct Case {
        std::function<void(Files&)> breakIt;
        std::string refusal;
    };
    // This prefix and the one for the level end in a colon and a space, ready for the rule. The
    // ability's does not, because its message may go on with the name of a field before the colon.
    const std::string bot = "characters.json: character \"1_CC_sentinel_red\": ";
    const std::string ability = "characters.json: character \"1_CC_sentinel_red\" active ability 1";
    const std::string level = "campaign.json: level \"L1\": ";
    // Ranges include both ends: a cropScale of 0 is refused because its range starts at 0.01,
    // while a volume may be 0. For the long name, 50 << 20 is 52428800, the length the refusal
    // prints; the text itself is not repeated in the message.
    const Case cases[] = {
        // Figures.
        {[](Files& f) { Template(f, "hero")["healthFactor"] = 3e38; },
         "characters.json: template \"hero\": field \"healthFactor\" must be from 0 to 100, not 3e+38"},
        {[](Files& f) { Template(f, "enemy")["damageFactor"] = -1; },
         "characters.json: template \"enemy\": field \"damageFactor\" must be from 0 to 100, not -1"},
        {[](Files& f) { Template(f, "enemy")["cooldown"] = 1000; },
         "characters.json: template \"enemy\": field \"cooldown\" must be from 0 to 100, not 1000"},
        {[](Files& f) { FindCharacter(f, "1_CC_sentinel_red")["healthFactorBonus"] = 50; },
         bot + "field \"healthFactorBonus\" must be from 0 to 10, not 50"},
        {[](Files& f) { FindCharacter(f, "1_CC_sentinel_red")["cost"] = -3; },
         bot + "field \"cost\" must be from 0 to 1000, not -3"},
        {[](Files& f) { FindCharacter(f, "1_CC_sentinel_red")["cropScale"] = 0; },
         bot + "field \"cropScale\" must be from 0.01 to 10, not 0"},
        {[](Files& f) { FindCharacter(f, "1_CC_sentinel_red")["cropHeight"] = 2; },
         bot + "field \"cropHeight\" must be from 0 to 1, not 2"},
        {[](Files& f) { FirstLevel(f)["difficulty"] = 1000; },
         level + "field \"difficulty\" must be from 0 to 100, not 1000"},
        {[](Files& f) { FirstLevel(f)["healthDifficulty"] = 3e38; },
         level + "field \"healthDifficulty\" must be from 0 to 100, not 3e+38"},
        {[](Files& f) { FirstLevel(f)["waves"][0]["enemies"][0]["healthDifficulty"] = -2; },
         "campaign.json: level \"L1\" authored wave 1 enemy 1: field \"healthDifficulty\" must be from 0 to "
         "100, "
         "not -2"},
        {[](Files& f) { FirstLevel(f)["extraTime"] = -5; },
         level + "field \"extraTime\" must be from 0 to 600, not -5"},
        {[](Files& f) {
             // What a star goal's numbers may be depends on its type: a goal in turns needs at
             // least 1.
             FirstLevel(f)["stars"] = {{{"type", "TURNS"}, {"int1", 0}}};
         },
         "campaign.json: level \"L1\" star goal 1: field \"int1\" must be from 1 to 10000, not 0"},
        {[](Files& f) {
             // This type reads float1 as a share between 0 and 1, so 1.5 is refused.
             FirstLevel(f)["stars"] = {{{"type", "MAINTAIN_HEALTH"}, {"float1", 1.5}}};
         },
         "campaign.json: level \"L1\" star goal 1: field \"float1\" must be from 0 to 1, not 1.5"},
        {[](Files& f) {
             // Three numbers are kept so that the rule about their count holds, and the 0 in the
             // middle shows that every place in the list is checked, not just the first.
             f["events.json"]["eventLevels"][0]["eventLevelNums"] = {5, 0, 15};
         },
         "events.json: level \"Ev\": field \"eventLevelNums\" must be a list of level numbers from 1 to "
         "10000, not 0"},
        {[](Files& f) {
             // 2000000000 still fits an int, whose largest value is 2147483647, so it is the range
             // that refuses it and not the conversion.
             f["achievements.json"]["achievements"][0]["steps"][0]["reward"]["quantity"] = 2000000000;
         },
         "achievements.json: achievement \"A\" step 1 reward: field \"quantity\" must be from 0 to 1000000, "
         "not "
         "2000000000"},
        {[](Files& f) { f["sounds.json"]["clips"][0]["volume"] = 3; },
         "sounds.json: sound \"clipButton\": field \"volume\" must be from 0 to 1, not 3"},
        {[](Files& f) { f["sprites.json"]["lists"][0]["sprites"][0]["sizes"][0]["width"] = -128; },
         "sprites.json: sprite list \"symbols\" sprite \"red\" size: field \"width\" must be from 0 to 8192, "
         "not -128"},
        {[](Files& f) { Ability(f)["fields"][0]["value"] = 1e6; },
         ability + " field \"multiplier\": the value must be from 0 to 100, not 1e+06"},
        {[](Files& f) {
             // The range for turns starts at -1, so -1 itself is accepted and -7 is not.
             Ability(f) = {{"className", "FreezeWallAbility"},
                           {"fields", {{{"name", "turns"}, {"type", "int"}, {"value", -7}}}}};
         },
         ability + " field \"turns\": the value must be from -1 to 100, not -7"},
        // The figures of the stat formulas together: an enemy of a strength, a level and health factors each
        // in range may still pass what a battle holds.
        {[](Files& f) {
             // This strength, the health factor of 100 and the health difficulty of 100 are each
             // the largest their own range allows. The separate range checks therefore let all
             // three through, and only the check of the resulting health can stop them.
             FindCharacter(f, "1_CC_sentinel_red")["ePower"] = 10000;
             Template(f, "enemy")["healthFactor"] = 100;
             FirstLevel(f)["healthDifficulty"] = 100;
         },
         level +
             "the enemy \"1_CC_sentinel_red\" would have a health of 1.1e+09 at level number 1, which passes "
             "the figures a battle holds (1e+08): lower the level's or the wave's \"difficulty\" or "
             "\"healthDifficulty\", or the bot's \"ePower\" or its enemy template's factors"},
        // Lists a rule needs.
        {[](Files& f) { FirstLevel(f)["stars"] = json::array(); }, level + ContentValidator::RULE_NO_STARS},
        {[](Files& f) { f["achievements.json"]["achievements"][0]["steps"] = json::array(); },
         "achievements.json: achievement \"A\": " + std::string(ContentValidator::RULE_NO_STEPS)},
        {[](Files& f) { FindCharacter(f, "1_CC_sentinel_red")["activeAbilities"] = json::array(); },
         bot + ContentValidator::RULE_NO_ACTIVE_ABILITY},
        {[](Files& f) { Ability(f).erase("fields"); }, ability + ": \"AttackAbility\" needs its fields"},
        {[](Files& f) { f["sounds.json"]["music"] = json::array(); },
         "sounds.json: " + std::string(ContentValidator::RULE_NO_SOUNDS)},
        {[](Files& f) { f["sprites.json"]["lists"][0]["sprites"][0]["sizes"] = json::array(); },
         "sprites.json: sprite \"red\": " + std::string(ContentValidator::RULE_NO_SPRITES)},
        // Names.
        {[](Files& f) { Ability(f)["fields"][0]["name"] = "multiplyer"; },
         ability + " field \"multiplyer\": \"AttackAbility\" does not read a field of this name"},
        {[](Files& f) {
             // The name is right and the 2 would suit either type, so the declared type alone
             // causes the refusal.
             Ability(f)["fields"][0] = {{"name", "multiplier"}, {"type", "int"}, {"value", 2}};
         },
         ability + " field \"multiplier\": \"AttackAbility\" reads this field as \"float\""},
        {[](Files& f) {
             // The field has a known type but a name the ability no longer reads; the message adds
             // the name to use instead.
             Ability(f) = {{"className", "HealAbility"},
                           {"fields", {{{"name", "variant"}, {"type", "string"}, {"value", ""}}}}};
         },
         ability +
             " field \"variant\": \"HealAbility\" does not read a field of this name (it is now \"type\")"},
        {[](Files& f) { Ability(f)["className"] = ""; },
         "characters.json: character \"1_CC_sentinel_red\" activeAbilities[0]: field \"className\" must not "
         "be "
         "empty"},
        {[](Files& f) { FirstLevel(f)["id"] = ""; }, "campaign.json: level: field \"id\" must not be empty"},
        {[](Files& f) { f["sounds.json"]["clips"][0]["field"] = "clipKazoo"; },
         "sounds.json: sound \"clipKazoo\": " + std::string(ContentValidator::RULE_SOUND_FIELD)},
        {[](Files& f) {
             // The list and key stay intact, so the refusal names the sprite by its key and quotes
             // the picture that does not exist.
             f["sprites.json"]["lists"][0]["sprites"][0]["sizes"][0]["sprite"] = "Symbols/kazoo";
         },
         "sprites.json: sprite \"red\": no picture is drawn for \"Symbols/kazoo\""},
        {[](Files& f) { f["organs.json"]["organTypes"][0]["backgrounds"] = {"battleBackground_moon"}; },
         "organs.json: organ look KIDNEY: no picture is drawn for \"battleBackground_moon\""},
        {[](Files& f) { f["effects.json"]["enemyHealEffectPrefab"] = "Fireworks"; },
         "effects.json: enemyHealEffectPrefab: the game has no effect template of this name (it builds "
         "\"EnemyHealEffect\")"},
        {[](Files& f) { f["organs.json"]["organTypes"].push_back(f["organs.json"]["organTypes"][0]); },
         "organs.json: organ look KIDNEY: " + std::string(ContentValidator::RULE_ORGAN_TWICE)},
        // Texts.
        {[](Files& f) { FindCharacter(f, "1_CC_sentinel_red")["displayName"] = std::string(50 << 20, 'x'); },
         bot + "field \"displayName\" is 52428800 characters long, past the 100 it may have"},
        {[](Files& f) { f["stories.json"]["stories"]["StoryBody1_3"][1]["text"] = std::string(1001, 'x'); },
         "stories.json: story \"StoryBody1_3\" step 2: field \"text\" is 1001 characters long, past the 1000 "
         "it may "
         "have"},
        // The boss a story step shows (StoryBody7_10).
        {[](Files& f) { RemoveCharacter(f, "8_EB_gremillion_red"); },
         "characters.json: character \"8_EB_gremillion_red\": " +
             std::string(ContentValidator::RULE_NAMED_CHARACTER)},
    };
    for (const Case& c : cases) {
        Files files = ValidFiles();
        c.breakIt(files);
        // Both texts are printed when they differ, and the expected one names the record, so these
        // cases carry no description of their own.
        EXPECT_EQ(Refusal(Texts(files)), c.refusal);
    }
}

// The shipped content, as its files' texts, with the game's source folder beside it.
class ShippedContentTextsTest : public testing_support::EngineTest {
protected:
    // Inside this fixture the name hides the free Texts(files), so tests built on it cannot call
    // that one and write out changed documents themselves.
    std::map<std::string, std::string> Texts() {
        std::map<std::string, std::string> texts;
        for (const std::string& name : ContentLoader::FileNames()) {
            // Binary mode keeps the bytes as they are on disk, so positions found in the text are
            // those of the file. A file that does not open gives an empty text here and no error.
            std::ifstream in(ContentFolder() + "/" + name, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            texts[name] = text.str();
        }
        return texts;
    }
    // For tests that change values by key. Parsing drops the file's layout, so a test that checks
    // line numbers has to work on Texts() instead.
    Files Documents() {
        Files files;
        for (const auto& [name, text] : Texts()) files[name] = json::parse(text);
        return files;
    }
    // Climbs two folders up from the content folder; the layout of the source tree must keep this
    // true for the scan of the game's sources.
    static std::string SourceFolder() { return ContentFolder() + "/../.."; }
};

// The figures review found loading silently into a wall of -2147481608, a signed overflow at a battle's
// start and a wave score of -6.4 billion, and an enemy whose factors are each in range but together pass
// the figures a battle holds.
TEST_F(ShippedContentTextsTest, FiguresThatOverflowTheFormulasAreRefused) {
    struct Case {
        const char* what;
        std::function<void(Files&)> breakIt;
        const char* file;
        std::string rule;
    };
    const Case cases[] = {
        {"a health factor of 3e38",
         [](Files& f) { f["characters.json"]["templates"][0]["healthFactor"] = 3e38; }, "characters.json",
         "field \"healthFactor\" must be from 0 to 100, not 3e+38"},
        {"a damage factor of 3e38",
         [](Files& f) { f["characters.json"]["templates"][0]["damageFactor"] = 3e38; }, "characters.json",
         "field \"damageFactor\" must be from 0 to 100, not 3e+38"},
        {"a health difficulty of 3e38",
         [](Files& f) {
             f["campaign.json"]["bodies"][0]["organs"][0]["levels"][0]["healthDifficulty"] = 3e38;
         },
         "campaign.json", "field \"healthDifficulty\" must be from 0 to 100, not 3e+38"},
        {"the last level's and its enemies' factors at their largest",
         [](Files& f) {
             // back() picks the last body, organ and level whatever the campaign's size, so the
             // case survives levels being added.
             json& level = f["campaign.json"]["bodies"].back()["organs"].back()["levels"].back();
             // 100 is the top of the range for either factor, so no single field can be refused
             // and the expected rule has to come from the combined figure.
             for (const char* factor : {"difficulty", "healthDifficulty"}) {
                 level[factor] = 100;
                 // The enemies can carry factors of their own beside the level's, so they are
                 // raised too.
                 for (json& wave : level["waves"])
                     for (json& enemy : wave["enemies"]) enemy[factor] = 100;
             }
         },
         "campaign.json", ContentValidator::RULE_ENEMY_STAT},
    };
    for (const Case& c : cases) {
        Files files = Documents();
        c.breakIt(files);
        std::map<std::string, std::string> texts;
        // An indent of 1 spreads the document over lines; the rules checked here do not depend on
        // the layout.
        for (const auto& [name, document] : files) texts[name] = document.dump(1);
        try {
            ContentLoader::Parse(texts);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file, c.file) << c.what;
            EXPECT_NE(error.rule.find(c.rule), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

// A number the reader cannot hold, a NaN and broken JSON name the line and column of the file and the path
// of the value, in the shipped file as authors edit it.
TEST_F(ShippedContentTextsTest, TheJsonReadersStopNamesTheLineTheColumnAndThePath) {
    // The value is raw text put in place of a number, since NaN and "5 5" cannot be held in a JSON
    // document. The record is a path whose indexes count from 0, unlike the records of the rules,
    // which count from 1.
    struct Case {
        const char* value;
        std::string record;
        std::string problem;
    };
    // In "5 5" the first 5 is a complete value, so the reader only stops at the second, where the
    // object should go on with a comma or end. For NaN it stops after the first letter, which is
    // why the text last read ends in N; the space before it comes from the shipped file's layout.
    const Case cases[] = {
        {"1e999", "characters[0].ePower", "a number too large to hold (number overflow parsing '1e999')"},
        {"NaN", "characters[0].ePower",
         "syntax error while parsing value - invalid literal; last read: '\"ePower\": N'"},
        {"5 5", "characters[0].ePower", "syntax error while parsing object - unexpected number literal"},
    };
    for (const Case& c : cases) {
        std::map<std::string, std::string> texts = Texts();
        std::string& characters = texts["characters.json"];
        // The first strength in the file must belong to the first character, as the expected path
        // characters[0].ePower says.
        const size_t key = characters.find("\"ePower\"");
        ASSERT_NE(key, std::string::npos);
        const size_t value = characters.find_first_of("0123456789", key);
        // The number is taken to be plain digits with perhaps a point. A sign or an exponent would
        // be left standing beside the new value.
        const size_t end = characters.find_first_not_of("0123456789.", value);
        characters.replace(value, end - value, c.value);
        // The newlines before the key, plus one, give its line counted from 1. The replacement
        // lies after the key and does not shift it, but the value has to stand on the same line as
        // its key.
        const long line =
            std::count(characters.begin(), characters.begin() + static_cast<long>(key), '\n') + 1;
        try {
            ContentLoader::Parse(texts);
            ADD_FAILURE() << c.value << ": accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file, "characters.json");
            EXPECT_EQ(error.record, c.record) << error.what();
            // rfind with position 0 can match only at the start, so this asks whether the rule
            // begins with the line. The column must be present, but its number is not checked.
            EXPECT_EQ(error.rule.rfind("line " + std::to_string(line) + ", column ", 0), 0u) << error.what();
            EXPECT_NE(error.rule.find(c.problem), std::string::npos) << error.what();
        }
    }
}

// Every character id a lesson, a story step or the new player's record names is one the load requires.
TEST_F(ShippedContentTextsTest, EveryCharacterTheLessonsAndStoriesNameIsRequired) {
    // The quotes are part of the pattern, so only a whole string literal counts and an id pieced
    // together in code is not found. Group 1 is the id without its quotes:
    // "3_UC1_gremillion_green" gives 3_UC1_gremillion_green, the optional digit taking the 1 after
    // UC.
    const std::regex id("\"([0-9]_[A-Z]+[0-9]?_[a-z]+_(ltblue|green|dkblue|red|purple))\"");
    // A set, so an id named in several places is checked and reported once.
    std::set<std::string> named;
    for (const char* folder : {"/game/tutorials", "/game/player"})
        for (const auto& file : std::filesystem::directory_iterator(SourceFolder() + folder)) {
            std::ifstream in(file.path());
            std::stringstream text;
            text << in.rdbuf();
            // The match iterators point into this string, so it needs a name that lives through
            // the loop; iterating over a temporary would leave them dangling.
            const std::string source = text.str();
            for (auto match = std::sregex_iterator(source.begin(), source.end(), id);
                 match != std::sregex_iterator(); ++match)
                named.insert((*match)[1]);
        }
    // Guards the loop below, which would pass without checking anything if the folders held no
    // matching ids or the pattern stopped fitting them.
    EXPECT_GE(named.size(), 10u);
    // The check goes one way: the required list may hold ids that these two folders do not name.
    const auto& required = ContentValidator::REQUIRED_CHARACTER_IDS;
    for (const std::string& character : named)
        EXPECT_NE(std::find(required.begin(), required.end(), character), required.end()) << character;
}

// The content rules the game relies on, checked once before the game starts. The first broken rule
// raises a ContentError naming the file, the record and the rule.
#pragma once

#include <array>
#include <cstddef>
#include <string>

class AuthoredContent;

class ContentValidator {
public:
    static constexpr const char* RULE_UNIQUE_ID = "ids must be unique, and this id is used twice";
    static constexpr const char* RULE_ID_COLOR = "a character id must end in \"_\" and its own colour's name";
    static constexpr const char* RULE_FIVE_COLORS = "a bot that is not EPIC must exist in all five colours";
    static constexpr const char* RULE_COOLDOWN = "an enemy template's cooldown must be above 0";
    static constexpr const char* RULE_UNIQUE_LEVEL =
        "every level id must be unique, and this one is used twice";
    static constexpr const char* RULE_WAVE_SIZE = "an authored wave must hold 1 to 3 enemies";
    static constexpr const char* RULE_WAVE_INDEX =
        "an authored wave's index must be one of the level's waves";
    static constexpr const char* RULE_BOSS_WAVE =
        "a level needs a boss wave: a last authored wave with an enemy";
    static constexpr const char* RULE_BOT_COLORS =
        "colour lists may hold bot colours only (Ltblue, Green, Dkblue, Red, Purple)";
    static constexpr const char* RULE_EVENT_LEVELS = "the content needs at least one event level";
    static constexpr const char* RULE_EVENT_LEVEL_NUMS =
        "an event level needs one level number for each of its 3 difficulties";
    static constexpr const char* RULE_RANDOM_WAVES =
        "a level needs fillers, primary colours and wanderers for its random waves";
    static constexpr const char* RULE_BACKGROUNDS = "an organ look needs at least one background";
    static constexpr const char* RULE_ORGAN_LOOK = "every organ kind in use needs its look";
    static constexpr const char* RULE_NAMED_CHARACTER =
        "the game names this character, so the content must hold it";
    static constexpr const char* RULE_RECOLOUR =
        "random waves recolour this bot, so it must exist in that colour";
    static constexpr const char* RULE_CAMPAIGN_SHAPE =
        "the campaign needs bodies, and every body 3 organs of 5 levels each";
    static constexpr const char* RULE_ABILITY_CLASS = "unknown ability class";
    static constexpr const char* RULE_ABILITY_LIST = "is not written for this list of a bot";
    static constexpr const char* RULE_BOARD_NEW1 =
        "a bomb or magnet ability needs the colour its squares become in \"new1\"";
    static constexpr const char* RULE_THRESHOLD =
        "an achievement step's threshold must be above 0 and above the step's before it";
    static constexpr const char* RULE_SOUND = "unknown sound";
    static constexpr const char* RULE_EFFECT = "an effect template needs a name";
    static constexpr const char* RULE_STORY_SCRIPT = "there is no story script of this name";
    static constexpr const char* RULE_STORY_TEXT = "this step of a story shows words, so it needs its text";
    static constexpr const char* RULE_STORY_LABEL =
        "this step of a story has a button, so it needs its label";
    static constexpr const char* RULE_STORY_NO_WORDS = "this step of a story shows no words";
    static constexpr const char* RULE_STORY_NO_LABEL = "this step of a story has no button to label";

    // The enemy-ability effect templates the content names.
    static constexpr std::array<const char*, 4> EFFECT_TEMPLATE_FIELDS = {
        "enemyHealEffectPrefab", "enemyBombSmokePrefab", "enemyMagnetEffectPrefab",
        "enemyStealTimeEffectPrefab"};
    // The character ids the game's own code names: the starter bot, the tutorial teams and rewards, the
    // story scripts.
    static constexpr std::array<const char*, 12> REQUIRED_CHARACTER_IDS = {
        "1_CC_sentinel_ltblue", "1_CC_gremillion_purple", "3_UC1_gremillion_green",  "1_CC_retrobot_green",
        "1_CC_sentinel_red",    "1_CC_verdant_ltblue",    "3_UC1_decimator_green",   "3_UC1_sentinel_green",
        "1_CC_retrobot_red",    "7_EL_decimator_green",   "6_EC_bloodnaught_ltblue", "8_EB_gremillion_red"};

    static constexpr const char* RULE_NO_ACTIVE_ABILITY = "a bot needs an active ability";
    static constexpr const char* RULE_ABILITY_FIELDS = "needs its fields";
    static constexpr const char* RULE_ABILITY_FIELD = "does not read a field";
    static constexpr const char* RULE_NO_STARS = "a level needs 1 to 3 star goals";
    static constexpr const char* RULE_NO_STEPS = "an achievement needs at least one step";
    static constexpr const char* RULE_NO_SOUNDS = "the content needs its sound clips and its music";
    static constexpr const char* RULE_SOUND_FIELD = "the audio manager has no sound field of this name";
    static constexpr const char* RULE_NO_SPRITES =
        "the sprite registry needs its lists, and every sprite a size";
    static constexpr const char* RULE_SPRITE = "no picture is drawn for";
    static constexpr const char* RULE_EFFECT_NAME = "the game has no effect template of this name";
    static constexpr const char* RULE_ORGAN_TWICE = "every organ kind has one look, and this one has two";
    static constexpr const char* RULE_ENEMY_STAT = "passes the figures a battle holds";

    // The largest hero or enemy power a character may have: the stat formulas stay far inside an int.
    static constexpr float MAX_POWER = 10000;
    // The ranges of the other figures. Each is wide enough for any balance the formulas are meant for and
    // keeps every stat of a hero at level 50 inside an int: a power of 10000 with factors of 110 gives a
    // health of 11 million and a score of 77 million.
    static constexpr float MAX_FACTOR = 100;
    static constexpr float MAX_FACTOR_BONUS = 10;
    static constexpr int MAX_COOLDOWN = 100;
    static constexpr int MAX_COST = 1000;
    // Level and enemy factors: the enemy's level and health factors. Their product with the level number
    // is checked apart, as the enemy's stats at the level (MAX_ENEMY_STAT).
    static constexpr float MAX_DIFFICULTY = 100;
    static constexpr int MAX_WAVES = 50;
    // Seconds added to a turn.
    static constexpr float MAX_EXTRA_TIME = 600;
    static constexpr int MAX_LEVEL_NUMBER = 10000;
    static constexpr int MAX_QUANTITY = 1000000;
    static constexpr int MAX_SPRITE_WIDTH = 8192;
    // Portrait crop offsets, in design units.
    static constexpr float MAX_CROP_OFFSET = 2000;
    static constexpr float MAX_CROP_SCALE = 10;
    // An enemy's health or damage at its level: room to spare below an int for a wave of three, the
    // doubling of the dynamic health and the battle's multipliers.
    static constexpr double MAX_ENEMY_STAT = 100000000;
    // The longest id, name or label, and the longest text (a description, a line of a story).
    static constexpr size_t MAX_NAME_LENGTH = 100;
    static constexpr size_t MAX_TEXT_LENGTH = 1000;
    // Throws ContentError at the first broken rule.
    static void Check(const AuthoredContent& content);
};

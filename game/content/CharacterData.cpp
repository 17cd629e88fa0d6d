/*
 * Computes a bot's hero and enemy stats from its level, finds its colour variants and maps
 * rarities and species to names, rates and screen offsets. Each stat starts from a power
 * interpolated over the level range, is multiplied by a template factor and a constant, and is
 * floored to an int; the scores then combine those floored stats. The colour lookups rebuild an id
 * from the base id and a colour key and ask the content database for it. The lookup tables answer
 * unknown values with an empty string, NONE or 0.
 */
#include "game/content/CharacterData.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/combat/LevelData.h"
#include "game/content/BodyData.h"
#include "game/content/GameDataManager.h"
#include "game/content/OrganData.h"
#include "game/content/SpriteReferencesManager.h"

// Copied from the constexpr array during static initialization, so initializers of statics
// elsewhere should read ORDERED_SPECIES rather than this list.
const std::vector<CharacterSpecies> CharacterData::ORDERED_SPECIES_LIST(ORDERED_SPECIES.begin(),
                                                                        ORDERED_SPECIES.end());

namespace {

// One row serves the lookups in both directions. The first match wins, so display names and
// letters must stay unique.
struct SpeciesNames {
    CharacterSpecies species;
    const char* displayName;
    const char* letter;
};
constexpr SpeciesNames SPECIES_NAMES[] = {
    {CharacterSpecies::RETROBOT, "Retrobot", "r"},   {CharacterSpecies::WINGSPANNER, "Wingspanner", "w"},
    {CharacterSpecies::DECIMATOR, "Decimator", "d"}, {CharacterSpecies::GREMILLION, "Gremillion", "g"},
    {CharacterSpecies::SENTINEL, "Sentinel", "s"},   {CharacterSpecies::BLOODNAUGHT, "Bloodnaught", "b"},
    {CharacterSpecies::PLASMODO, "Plasmodo", "p"},   {CharacterSpecies::VERDANT, "Verdant", "v"},
};

// Saturating: a figure past an int gives its end, never an undefined conversion.
int FloorToInt(float value) {
    return engine::FloorToInt(value);
}

const CharacterData* FindVariant(const std::string& baseID, ColorEnum color) {
    return GameDataManager::GetCharacterDataById(baseID + "_" + ColorEnumHelper::ColorEnumToString(color));
}

}  // namespace

// The stat formulas are single precision and evaluated left to right: their rounding edges are part of
// the game's balance (a hero of power 10 to 59 has exactly 110 health at level 2).
float CharacterData::GetPowerForLevel(float level) const {
    // Linear from minPower at level 1 to maxPower at level 50, with no clamping outside that
    // range. With powers 10 and 59, level 2 gives 10 + 1/49 * 49 = 11.
    return minPower + (level - 1) / (MAX_LEVEL - 1) * (maxPower - minPower);
}

float CharacterData::GetEPowerForLevel(float level) const {
    // Starts at a thousandth of ePower and reaches the whole of it at level 1000: an ePower of
    // 5000 gives 5 at level 1.
    return ePower / MAX_ENEMY_LEVEL +
           (level - 1) / (MAX_ENEMY_LEVEL - 1) * (ePower - ePower / MAX_ENEMY_LEVEL);
}

int CharacterData::GetHealth(float level) const {
    // The bonus adds to the template's factor before the multiplication: power 20, factor 1 and
    // bonus 0.5 give 20 * 1.5 * 10 = 300. templateData must be set, here and in the next two
    // stats.
    return FloorToInt(GetPowerForLevel(level) * (templateData->healthFactor + healthFactorBonus) * HEALTH_K);
}

int CharacterData::GetDamage(float level) const {
    return FloorToInt(GetPowerForLevel(level) * (templateData->damageFactor + damageFactorBonus) * DAMAGE_K);
}

int CharacterData::GetRecovery(float level) const {
    return FloorToInt(GetPowerForLevel(level) * (templateData->recoveryFactor + recoveryFactorBonus) *
                      RECOVERY_K);
}

// The sums of the scores are taken in double precision, which holds every int, and saturate too.
int CharacterData::GetPScore(float level) const {
    // Damage and recovery weigh ten times as much as health: 110 health, 44 damage and 22 recovery
    // score 110 + 10 * 66 = 770.
    return engine::SaturatedInt(static_cast<double>(GetHealth(level)) +
                                10.0 * (static_cast<double>(GetDamage(level)) + GetRecovery(level)));
}

int CharacterData::GetEHealth(float level, float healthDifficulty) const {
    // Enemies use their own template and get none of the factor bonuses. Power 2, factor 1 and a
    // difficulty of 1.5 give 2 * 1100 * 1.5 = 3300.
    return FloorToInt(GetEPowerForLevel(level) * eTemplateData->healthFactor * E_HEALTH_K * healthDifficulty);
}

int CharacterData::GetEDamage(float level) const {
    return FloorToInt(GetEPowerForLevel(level) * eTemplateData->damageFactor * E_DAMAGE_K);
}

int CharacterData::GetEScore(float level, float healthDifficulty) const {
    // Damage is spread over the countdown between attacks, so a slower enemy scores less: 540
    // damage at cooldown 3 adds 540 * 5 / 3 = 900 to its health. The product is taken in 64 bits
    // because five times a large int damage would overflow 32.
    float attack = static_cast<float>(static_cast<int64_t>(GetEDamage(level)) * 5) /
                   static_cast<float>(eTemplateData->cooldown);
    return engine::SaturatedInt(static_cast<double>(GetEHealth(level, healthDifficulty)) +
                                FloorToInt(attack));
}

std::string CharacterData::RarityToKey(CharacterRarity rarity) {
    switch (rarity) {
        case CharacterRarity::COMMON:
            return "common";
        case CharacterRarity::UNCOMMON:
            return "uncommon";
        case CharacterRarity::RARE:
            return "rare";
        case CharacterRarity::EPIC:
            return "epic";
    }
    // Reached by a value outside the enum, such as a bad number cast to it.
    return "";
}

std::string CharacterData::GetRarity() const {
    switch (rarity) {
        case CharacterRarity::COMMON:
            return "Common";
        case CharacterRarity::UNCOMMON:
            return "Uncommon";
        case CharacterRarity::RARE:
            return "Rare";
        case CharacterRarity::EPIC:
            return "Epic";
    }
    return "";
}

engine::SpritePtr CharacterData::image() const {
    return SpriteReferencesManager::GetCharacterSprite(name);
}

const CharacterData* CharacterData::GetOtherColorVersion(ColorEnum otherColor) const {
    if (rarity == CharacterRarity::EPIC) return this;
    return FindVariant(GetBaseID(), otherColor);
}

const CharacterData* CharacterData::GetNextColorVersion() const {
    if (rarity == CharacterRarity::EPIC) return this;
    // Steps through the enum's values, so the bot colours must stay consecutive from Ltblue to
    // Purple. Purple wraps round to Ltblue, and a colour that is no bot colour starts there too.
    ColorEnum next = color == ColorEnum::Purple || !ColorEnumHelper::IsBotColor(color)
                         ? ColorEnum::Ltblue
                         : static_cast<ColorEnum>(static_cast<int>(color) + 1);
    return FindVariant(GetBaseID(), next);
}

const CharacterData* CharacterData::GetNextColorVersionInList(const std::vector<ColorEnum>& colors) const {
    if (rarity == CharacterRarity::EPIC || colors.empty()) return this;
    auto own = std::find(colors.begin(), colors.end(), color);
    // The end test comes before the step past own, which must not be taken from end(). The last
    // colour wraps to the first, and a colour missing from the list also gets the first.
    ColorEnum next = own == colors.end() || own + 1 == colors.end() ? colors.front() : *(own + 1);
    return FindVariant(GetBaseID(), next);
}

std::string CharacterData::IDToBaseID(const std::string& id) {
    // Searches from the back because base ids hold underscores themselves: "1_CC_retrobot_x" gives
    // "1_CC_retrobot". An id without any is returned whole, while IDToColorKey gives "" for it.
    size_t last = id.rfind('_');
    return last == std::string::npos ? id : id.substr(0, last);
}

std::string CharacterData::IDToColorKey(const std::string& id) {
    size_t last = id.rfind('_');
    return last == std::string::npos ? "" : id.substr(last + 1);
}

std::string CharacterData::FillerBaseID(CharacterSpecies species) {
    std::string lower = SpeciesToString(species);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return "1_CC_" + lower;
}

std::string CharacterData::SpeciesToString(CharacterSpecies species) {
    for (const SpeciesNames& names : SPECIES_NAMES)
        if (names.species == species) return names.displayName;
    return "";
}

CharacterSpecies CharacterData::StringToSpecies(const std::string& displayName) {
    for (const SpeciesNames& names : SPECIES_NAMES)
        if (displayName == names.displayName) return names.species;
    return CharacterSpecies::NONE;
}

std::string CharacterData::SpeciesToChar(CharacterSpecies species) {
    for (const SpeciesNames& names : SPECIES_NAMES)
        if (names.species == species) return names.letter;
    return "";
}

CharacterSpecies CharacterData::CharToSpecies(const std::string& letter) {
    for (const SpeciesNames& names : SPECIES_NAMES)
        if (letter == names.letter) return names.species;
    return CharacterSpecies::NONE;
}

float CharacterData::RarityToDropRate(CharacterRarity rarity) {
    switch (rarity) {
        case CharacterRarity::COMMON:
            return 1.0f;
        case CharacterRarity::UNCOMMON:
            return 0.35f;
        case CharacterRarity::RARE:
            return 0.25f;
        case CharacterRarity::EPIC:
            return 0.25f;
    }
    return 0;
}

float CharacterData::RarityToKeepRate(CharacterRarity rarity, int levelNum) {
    // EPIC leaves before the level is looked at, so its rate is the same throughout the campaign.
    if (rarity == CharacterRarity::EPIC) return 0.95f;
    float base = rarity == CharacterRarity::COMMON     ? 0.30f
                 : rarity == CharacterRarity::UNCOMMON ? 0.35f
                 : rarity == CharacterRarity::RARE     ? 0.45f
                                                       : -1;
    if (base < 0) return 0;
    // From the campaign's last level on, every crate gives the bot itself.
    int lastLevelNum = 0;
    if (GameDataManager* content = GameDataManager::instance())
        if (const LevelData* last = content->gameData.GetLastCampaignLevel())
            lastLevelNum = last->GetLevelNum(0);
    // Integer division: 0 before the last level, at least 1 from it on. With 100 as the last
    // level, a COMMON bot has 0.30 at level 99 and 3.30 at level 100, so the result can exceed 1.
    // Without a manager or a last level q stays 0, which also avoids a division by zero.
    int q = lastLevelNum > 0 ? levelNum / lastLevelNum : 0;
    return base + 3 * static_cast<float>(q);
}

// UNCOMMON and RARE share one value here, as they do in the two position tables that follow; a
// change to one of them usually concerns both.
float CharacterData::RarityToStatusEffectHeightOffset(CharacterRarity rarity) {
    switch (rarity) {
        case CharacterRarity::COMMON:
            return -136;
        case CharacterRarity::UNCOMMON:
            return -76;
        case CharacterRarity::RARE:
            return -76;
        case CharacterRarity::EPIC:
            return 10;
    }
    return 0;
}

float CharacterData::RarityToInfoPagePosition(CharacterRarity rarity) {
    switch (rarity) {
        case CharacterRarity::COMMON:
            return 362;
        case CharacterRarity::UNCOMMON:
            return 293;
        case CharacterRarity::RARE:
            return 293;
        case CharacterRarity::EPIC:
            return 246;
    }
    return 0;
}

float CharacterData::RarityToLevelPreviewOffset(CharacterRarity rarity) {
    switch (rarity) {
        case CharacterRarity::COMMON:
            return 223;
        case CharacterRarity::UNCOMMON:
            return 178;
        case CharacterRarity::RARE:
            return 178;
        case CharacterRarity::EPIC:
            return 140;
    }
    return 0;
}

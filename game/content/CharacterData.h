// One bot in one colour, as hero and as enemy: its stats, its abilities and its picture crops.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/abilities/AbilityData.h"
#include "game/battle/board/ColorEnum.h"
#include "game/content/CharacterRarity.h"
#include "game/content/CharacterSpecies.h"
#include "game/content/CharacterTemplateData.h"

class CharacterData {
public:
    static constexpr float HEALTH_K = 10;
    static constexpr float DAMAGE_K = 4;
    static constexpr float RECOVERY_K = 2;
    static constexpr float E_HEALTH_K = 1100;
    static constexpr float E_DAMAGE_K = 270;
    // The hero level cap.
    static constexpr int MAX_LEVEL = 50;
    // The enemy difficulty levels run from 1 to this.
    static constexpr float MAX_ENEMY_LEVEL = 1000;

    // The eight species, alphabetical by display name (the book and the free gift order by it).
    static constexpr std::array<CharacterSpecies, 8> ORDERED_SPECIES = {
        CharacterSpecies::BLOODNAUGHT, CharacterSpecies::DECIMATOR,  CharacterSpecies::GREMILLION,
        CharacterSpecies::PLASMODO,    CharacterSpecies::RETROBOT,   CharacterSpecies::SENTINEL,
        CharacterSpecies::VERDANT,     CharacterSpecies::WINGSPANNER};
    static const std::vector<CharacterSpecies> ORDERED_SPECIES_LIST;

    // The asset name: the character id, a base id + "_" + the colour's data key.
    std::string name;
    std::string displayName;
    std::string description;
    // One of the five bot colours; equals the id's suffix.
    ColorEnum color = ColorEnum::None;
    // The hero stat template.
    const CharacterTemplateData* templateData = nullptr;
    // The enemy stat template; its cooldown is the enemy's countdown between attacks.
    const CharacterTemplateData* eTemplateData = nullptr;
    std::vector<AbilityData> activeAbilityDatas;
    // Team-bonus (leader) abilities.
    std::vector<AbilityData> passiveAbilityDatas;
    std::vector<AbilityData> enemyAbilityDatas;
    // The bot's weight in a team.
    int cost = 0;
    CharacterRarity rarity = CharacterRarity::COMMON;
    CharacterSpecies species = CharacterSpecies::NONE;
    // Hero power at level 1 and at level 50.
    float minPower = 0;
    float maxPower = 0;
    float healthFactorBonus = 0;
    float damageFactorBonus = 0;
    float recoveryFactorBonus = 0;
    // Enemy power at difficulty level 1000.
    float ePower = 0;
    // Left out of the rarity lists random rewards draw from.
    bool exclude = false;
    // An authoring note; the game never reads it.
    std::string eNote;
    // Battle portrait crop.
    float cropHeight = 0.5f;
    float cropXOffset = 0;
    float cropYOffset = -100;
    float cropScale = 2;
    // Team and book card crop.
    float teamCropXOffset = 0;
    float teamCropYOffset = -100;
    float teamCropScale = 2;
    // An authoring flag; the game never reads it.
    bool done = false;

    // Hero stats at a level 1 to 50 (fractional levels allowed).
    int GetHealth(float level) const;
    int GetDamage(float level) const;
    int GetRecovery(float level) const;
    int GetPScore(float level) const;
    // Enemy stats at a difficulty level 1 to 1000 and a health multiplier.
    int GetEHealth(float level, float healthDifficulty) const;
    int GetEDamage(float level) const;
    int GetEScore(float level, float healthDifficulty) const;

    bool HasActiveAbility() const { return !activeAbilityDatas.empty(); }
    bool HasPassiveAbility() const { return !passiveAbilityDatas.empty(); }
    bool HasEnemyAbility() const { return !enemyAbilityDatas.empty(); }
    std::string GetBaseID() const { return IDToBaseID(name); }
    std::string GetSpeciesString() const { return SpeciesToString(species); }
    // "Common", "Uncommon", "Rare", "Epic"; "" for any other value.
    std::string GetRarity() const;
    // The bot's portrait.
    engine::SpritePtr image() const;

    // The same bot in another colour; an EPIC bot is only ever itself. A missing variant is the content
    // database's fatal error.
    const CharacterData* GetOtherColorVersion(ColorEnum otherColor) const;
    const CharacterData* GetNextColorVersion() const;
    const CharacterData* GetNextColorVersionInList(const std::vector<ColorEnum>& colors) const;

    // The part of an id before its last "_".
    static std::string IDToBaseID(const std::string& id);
    // The part of an id after its last "_": the colour's data key.
    static std::string IDToColorKey(const std::string& id);
    // The common filler bot of a species: "1_CC_" + the lower-case display name.
    static std::string FillerBaseID(CharacterSpecies species);
    // Display names ("Retrobot", ...); "" for NONE and any other value.
    static std::string SpeciesToString(CharacterSpecies species);
    static CharacterSpecies StringToSpecies(const std::string& displayName);
    // One-letter codes ("r", "w", ...); "" for NONE and any other value.
    static std::string SpeciesToChar(CharacterSpecies species);
    static CharacterSpecies CharToSpecies(const std::string& letter);
    static float RarityToDropRate(CharacterRarity rarity);
    // Chance that a crate with a bot of this rarity gives the bot itself rather than its spare parts.
    static float RarityToKeepRate(CharacterRarity rarity, int levelNum);
    static float RarityToStatusEffectHeightOffset(CharacterRarity rarity);
    static float RarityToInfoPagePosition(CharacterRarity rarity);
    // The rarity's name in lower case, as the menus' badge sprites are keyed: "common" ... "epic".
    static std::string RarityToKey(CharacterRarity rarity);
    static float RarityToLevelPreviewOffset(CharacterRarity rarity);

private:
    float GetPowerForLevel(float level) const;
    float GetEPowerForLevel(float level) const;
};

/*
 * Sums a team from the content record of each bot, and words a bonus by loading its bot into the
 * host's components. Of changes nothing outside its result, while DescribeBonus leaves the host's
 * GameCharacter set to the described bot.
 */
#include "game/menus/TeamSums.h"

#include "game/abilities/AbilityUser.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/player/UserHeroData.h"

TeamSums TeamSums::Of(const std::vector<std::shared_ptr<UserHeroData>>& heroes) {
    TeamSums sums;
    for (const auto& hero : heroes) {
        const CharacterData* character =
            hero ? GameDataManager::GetCharacterDataById(hero->characterID) : nullptr;
        if (!character) continue;
        const auto level = static_cast<float>(hero->level);
        sums.health += character->GetHealth(level);
        sums.damage += character->GetDamage(level);
        sums.recovery += character->GetRecovery(level);
        // The cost does not grow with the level, unlike the three stats above.
        sums.cost += character->cost;
        if (!sums.bonusHero && character->HasPassiveAbility()) sums.bonusHero = hero;
    }
    return sums;
}

std::string TeamSums::DescribeBonus(engine::Component& host, const UserHeroData& hero) {
    const CharacterData* character = GameDataManager::GetCharacterDataById(hero.characterID);
    if (!character) return "";
    if (auto* gameCharacter = host.GetComponent<GameCharacter>()) {
        gameCharacter->characterData = character;
        gameCharacter->level = static_cast<float>(hero.level);
        gameCharacter->RefreshUI();
    }
    auto* abilities = host.GetComponent<AbilityUser>();
    if (!abilities) return "";
    // Must follow the character and level set above, so that the abilities start from this bot.
    abilities->StartGame();
    return abilities->GetPassiveDescription();
}

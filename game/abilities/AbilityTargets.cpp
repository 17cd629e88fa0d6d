/*
 * Answers the targeting questions of hero abilities by reading the battle's managers anew on each
 * call. A missing manager gives an empty list or none instead of an error, while a missing part on
 * the ability's owner is logged. Handles are resolved here, so the lists hold no null pointers,
 * but they are raw pointers meant for immediate use. The larger choices are built from the smaller
 * ones: the countdown choice combines the live enemies, the current target and the sort.
 */
#include "game/abilities/AbilityTargets.h"

#include <algorithm>

#include "game/abilities/Ability.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/CharacterData.h"
#include "game/player/LogError.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// The component of type T on the ability's owner, or none with the error "<class> needs <what>".
template <class T>
T* OwnerPart(const Ability& ability, const char* className, const char* what) {
    GameCharacter* character = ability.gameCharacter();
    T* part = character ? character->template GetComponent<T>() : nullptr;
    if (!part) {
        // The character may lack its record, so the name is read only when both exist; otherwise
        // the log says "no bot".
        std::string bot = character && character->characterData ? character->characterData->name : "no bot";
        LogError::Log(std::string(className) + " needs " + what + " owner (" + bot + ")", false);
    }
    return part;
}

}  // namespace

Hero* AbilityTargets::OwnerHero(const Ability& ability, const char* className) {
    return OwnerPart<Hero>(ability, className, "a hero");
}

Enemy* AbilityTargets::OwnerEnemy(const Ability& ability, const char* className) {
    return OwnerPart<Enemy>(ability, className, "an enemy");
}

std::vector<Hero*> AbilityTargets::Heroes() {
    std::vector<Hero*> heroes;
    if (HeroManager* team = OptionalManager<HeroManager>())
        for (const engine::Handle<Hero>& hero : team->heroes)
            if (Hero* live = hero.Get()) heroes.push_back(live);
    return heroes;
}

std::vector<Hero*> AbilityTargets::HeroesWithActiveAbility() {
    std::vector<Hero*> heroes = Heroes();
    std::erase_if(heroes, [](const Hero* hero) { return !FirstActiveAbility(*hero); });
    return heroes;
}

Ability* AbilityTargets::FirstActiveAbility(const Hero& hero) {
    const AbilityUser* user = hero.GetComponent<AbilityUser>();
    return user ? user->firstActiveAbility() : nullptr;
}

std::vector<Enemy*> AbilityTargets::LiveEnemies() {
    std::vector<Enemy*> enemies;
    if (LevelManager* levels = OptionalManager<LevelManager>())
        for (const engine::Handle<Enemy>& enemy : levels->GetLiveEnemies())
            if (Enemy* live = enemy.Get()) enemies.push_back(live);
    return enemies;
}

Enemy* AbilityTargets::CurrentTarget() {
    LevelManager* levels = OptionalManager<LevelManager>();
    return levels ? levels->GetCurrentTarget(ColorEnum::None, false, false, false) : nullptr;
}

void AbilityTargets::SortByCountdown(std::vector<Enemy*>& enemies) {
    // The stable sort is what keeps ties in level order: countdowns 2, 1, 2 become 1, then the two
    // 2s as they stood.
    std::stable_sort(enemies.begin(), enemies.end(),
                     [](const Enemy* a, const Enemy* b) { return a->turnsLeft() < b->turnsLeft(); });
}

std::vector<Enemy*> AbilityTargets::CurrentTargetThenByCountdown(int targets, bool passOverFrozen) {
    std::vector<Enemy*> others = LiveEnemies();
    std::vector<Enemy*> chosen;
    Enemy* target = CurrentTarget();
    if (target && !(passOverFrozen && target->frozen)) {
        chosen.push_back(target);
        // The target leaves the rest so that it cannot be chosen twice. A frozen target that was
        // not chosen stays in, and the loop below skips it.
        std::erase(others, target);
    }
    SortByCountdown(others);
    for (Enemy* enemy : others) {
        // The chosen target counts towards the limit: with targets 2, a target at 5 turns and
        // others at 3 and 1, the result is the target and the one at 1. Frozen enemies passed over
        // use up no place.
        if (targets > 0 && static_cast<int>(chosen.size()) >= targets) break;
        if (passOverFrozen && enemy->frozen) continue;
        chosen.push_back(enemy);
    }
    return chosen;
}

// The player's team in battle: the heroes in a centred row, the leader whose passive abilities act as team
// bonuses, the shields that protect the wall (whose health sits on this object), and the one path every
// hit on the wall takes (through the shields in the order gained, then the floor of the rest off the
// wall).
//
// A level start (StartGame), in order:
//   1. the previous battle's heroes are destroyed, last first, and the team's state starts afresh;
//   2. step A: the members are worked out and their heroes made in the row (LoadHeroes);
//   3. step B: the first member with a passive ability leads; a "Bonus" icon flies from it to the
//      battle's status row for each of its passive abilities that shows one;
//   4. step C: the wall is built from the heroes' shares, on a tree of its own.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "game/battle/board/ColorEnum.h"
#include "game/battle/combat/HeroShieldData.h"
#include "game/content/TeamInBattle.h"
#include "game/sequencing/PendingAction.h"
#include "game/sequencing/Singleton.h"

namespace engine {
class Object;
}

class Health;
class Hero;
class UserData;
class UserHeroData;

class HeroManager : public Singleton<HeroManager>, public TeamInBattle {
public:
    static constexpr const char* SINGLETON_NAME = "HeroManager";
    // How long after the first cube drops a hit from no enemy reaches the wall's number.
    static constexpr float NON_ENEMY_DAMAGE_DELAY = 0.75f;
    // The row: each hero takes a slot this wide, with this gap between slots.
    static constexpr float HERO_WIDTH = 201;
    static constexpr float HERO_SPACING = 22.36f;
    // Links of a hero's colour in one turn that make it multi-attack, and the count no hero reaches.
    static constexpr int AOE_LINKS_NEEDED = 5;
    static constexpr int NO_AOE_LINKS = 9999;
    static constexpr const char* NEW_HERO_TEXT = "New Vudarar!";

    // Holds the heroes' objects, placed by their anchored positions.
    engine::Handle<engine::Object> heroesParent;
    // The hero object: a GameCharacter, a Hero, an AbilityUser with its bar and a HeroCropHelper.
    engine::Template heroPrefab;
    // The heroes of the level in team order, one to five.
    std::vector<engine::Handle<Hero>> heroes;
    // The leader, whose passive abilities act as team bonuses; none when no member has one.
    engine::Handle<Hero> teamBonusHero;
    // The saved team (0 to 2) this battle uses.
    int teamIndex = 0;
    // The share of a killing hero hit that splashes onto the next target; raised only by a team bonus.
    float splashKillingAttack = 0;
    // Links of a hero's colour in one turn that make it multi-attack.
    int aoeLinksNeeded = AOE_LINKS_NEEDED;
    // The shields now protecting the wall, in the order gained.
    std::vector<HeroShieldDataPtr> shields;

    // The wall's hit points.
    Health* health() const;

    // Starts the team for a level (see the order above). A team without a single member the player owns
    // would build a wall of 0: the level is refused with an error line, nothing is appended, and false
    // is returned.
    bool StartGame(const PendingActionPtr& invoker, int teamIndex);
    // Makes the heroes of the members in the row.
    void LoadHeroes(const PendingActionPtr& invoker, int teamIndex);
    // The battle team's owned bots in team order: the saved team's, or on a level whose tutorial hides
    // team selection the first owned bots, one per level number. Ids the player does not own, or the
    // content lacks, are skipped with an error line; at most five are kept; the team index is clamped.
    // newHero is set to the index of the member that joins in this level, or -1.
    static std::vector<std::shared_ptr<UserHeroData>> GetMembers(const UserData& userData, int teamIndex,
                                                                 int& newHero);
    // One hero in the row at anchored x; a new hero also makes its "New Vudarar!" entrance as steps of
    // invoker.
    Hero* CreateGameHero(const PendingActionPtr& invoker, const std::string& id, int level, float xPos,
                         bool newHero);
    // The anchored x of the hero at team index `index` in a row of `count`.
    static float HeroXPosition(int index, int count);

    // Multiplies the power of the heroes that can take it, and the wall's pending repair, by the bonus
    // counted so far; nothing unless the bonus is above 1 and above the board's base. Each call starts
    // from the values before the bonus, so growing bonuses never compound.
    void ApplyInstantLineBonus(float bonusSoFar);
    // One attack step per hero with power that is neither stunned nor slimed (a slimed one floats
    // "Slimed!"); a hero with no enemy left to hit floats "Bonus!" and gains bonus charge instead.
    void DoHeroTurn(const PendingActionPtr& invoker);
    // The start of a turn: each shield counts down a turn, then each hero resets, then a frozen wall
    // thaws by one.
    void Reset();
    // The battle is over: the charge bars stop and the damage labels draw with their heroes again.
    void OnGameEnd();
    // The summed weight of the heroes.
    int GetTeamCost() const;
    std::vector<const CharacterData*> TeamRecords() const override;
    std::optional<engine::Vec2> FirstHeroSize() const override;

    // Runs a hit through the shields and, unless calculateOnly, takes the floor of the rest off the
    // wall. Returns that floor.
    int DoEnemyDamage(const PendingActionPtr& invoker, int amount, ColorEnum color, bool calculateOnly);
    // The shields' combined effect on a hit, each acting on the result of the one before.
    float ModifyDamage(float damage, ColorEnum color, bool calculateOnly);
    void GainShield(HeroShieldDataPtr shield);
    // Destroys the shield's icon and drops it from the list.
    void RemoveShield(HeroShieldData* shield);

    // Damage to the wall from no enemy (a bomb, a wave's arrival): the cubes it will cost shake and drop
    // as steps of invoker, and the hit itself reaches the wall 0.75 seconds after the first drop, outside
    // the action tree. Nothing happens while no cube stands, and a hit due after the level ended is dropped.
    static void NonEnemyDamage(const PendingActionPtr& invoker, int damage);
    // Step B: the first hero whose character has a passive ability leads; the copies of its "Bonus"
    // icons fly side by side to the battle's status row, and the lasting icons follow in ability order.
    void ChooseLeader(const PendingActionPtr& invoker);
};

/*
 * Builds the player's team for a level and runs its side of each turn. StartGame queues loading,
 * leader choice and the wall's start on an action tree, in that order because each step uses the
 * one before. The list of hero handles is shared by the line bonus, the attacks and the reset, and
 * team order decides both the leader and the order of attacks. Damage to the wall passes through
 * the shield list first, whether it comes from an enemy or not. Queued steps hold handles and
 * check them again when they run.
 */
#include "game/battle/combat/HeroManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/LessonRules.h"
#include "game/battle/combat/CharacterAbilities.h"
#include "game/battle/combat/CharacterAbility.h"
#include "game/battle/combat/ChargeBar.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/FloatText.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/IceWall.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/player/LogError.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserHeroData.h"
#include "game/player/UserTeamData.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// The new hero's entrance: it appears over the board, three times its size, fades in, then shrinks and
// flies to its place.
constexpr float ENTRANCE_SCALE = 3;
// Two world units of the phone layout above the board's centre, in the board's own units.
constexpr engine::Vec3 ENTRANCE_OFFSET{0, 200, 0};
// The entrance takes two seconds: a pause of 0.5, a fade of 0.5, another 0.5 at full size until
// the landing delay of 1 has passed, then 0.5 to shrink and fly home. The text's 1.5 seconds cover
// everything after the pause.
constexpr float ENTRANCE_PAUSE = 0.5f;
constexpr float ENTRANCE_STEP = 0.5f;
constexpr float ENTRANCE_LANDING_DELAY = 1;
constexpr int ENTRANCE_FONT_SIZE = 60;
constexpr float ENTRANCE_TEXT_DURATION = 1.5f;
constexpr const char* ENTRANCE_SORTING_LAYER = "Tiles";
constexpr int ENTRANCE_SORTING_ORDER = 2;
// The leader's "Bonus" icons leave after this long and fly 1.5 times a flying icon's time.
constexpr float BONUS_ICON_DELAY = 0.5f;
constexpr float BONUS_ICON_FLIGHT = 1.5f * AnimationManager::FLYING_ICON_DURATION;
constexpr const char* BONUS_ICON_TEXT = "Bonus";
constexpr int SLIMED_FONT_SIZE = 48;
constexpr int BONUS_FONT_SIZE = 36;

// The object's world position, or the fallback's when there is no object, so an effect can be
// placed on a hero that lacks its effect source.
engine::Vec3 PositionOf(const engine::Object* object, const engine::Transform& fallback) {
    return object ? object->transform.position() : fallback.position();
}

bool HidesTeamSelection() {
    LevelManager* levels = OptionalManager<LevelManager>();
    const LessonRules* tutorial = levels && levels->levelData ? levels->levelData->GetTutorial() : nullptr;
    return tutorial && tutorial->hideTeamSelection;
}

// Counts as level 1 when there is no level manager or level data, which makes the lesson team in
// GetMembers one bot strong.
int LevelNumInPlay() {
    LevelManager* levels = OptionalManager<LevelManager>();
    return levels && levels->levelData ? levels->levelData->GetInUseLevelNum() : 1;
}

// Whether the content has a character of this id; asked without the content's fatal error.
bool ContentHas(const std::string& id) {
    GameDataManager* content = OptionalManager<GameDataManager>();
    if (!content) return false;
    for (const CharacterData* bot : content->gameData.characterDatas)
        if (bot->name == id) return true;
    return content->gameData.characterDataByID.contains(id);
}

}  // namespace

// Centres the row on x = 0 by cutting its width into equal slots and taking the middle of one.
// With three heroes the centres lie at minus one slot, 0 and plus one slot; with one hero the
// result is 0. The count must be at least 1, since it divides the width; LoadHeroes calls this
// only from inside its loop over members.
float HeroManager::HeroXPosition(int index, int count) {
    const float width = HERO_WIDTH * static_cast<float>(count) + HERO_SPACING * static_cast<float>(count - 1);
    const float slot = width / static_cast<float>(count);
    return slot * (static_cast<float>(index) + 0.5f) - width / 2;
}

// Clears the last battle's team at once, but builds the new one in queued steps, so the hero list
// is still empty when this returns true. Without an invoker the state is cleared and the team
// checked, and no step is queued.
bool HeroManager::StartGame(const PendingActionPtr& invoker, int newTeamIndex) {
    for (auto it = heroes.rbegin(); it != heroes.rend(); ++it)
        if (Hero* hero = it->Get()) engine::Object::Destroy(hero->gameObject());
    shields.clear();
    heroes.clear();
    splashKillingAttack = 0;
    teamBonusHero = nullptr;
    GameEngine* battle = OptionalManager<GameEngine>();
    aoeLinksNeeded = battle && battle->noMultiAttack ? NO_AOE_LINKS : AOE_LINKS_NEEDED;
    teamIndex = newTeamIndex;

    UserDataManager* users = OptionalManager<UserDataManager>();
    int newHero = -1;
    // The team is checked before any step is queued, so a false result leaves nothing behind in
    // the action tree. The previous heroes and shields are gone by then all the same.
    if (!users || GetMembers(*users->userData, teamIndex, newHero).empty()) {
        LogError::Log(
            "Cannot start a battle: team " + std::to_string(teamIndex + 1) + " has no bot the player owns",
            false);
        return false;
    }
    if (!invoker) return true;
    engine::Handle<HeroManager> self(this);
    invoker->AddAction([self](PendingActionPtr step) {
        if (HeroManager* team = self.Get()) team->LoadHeroes(step, team->teamIndex);
    });
    // The leader is picked from the list that the step before has filled. The wall starts last
    // because team bonuses may still change the heroes' shares of its maximum, and those must be
    // settled when it is built.
    invoker->AddAction([self](PendingActionPtr step) {
        if (HeroManager* team = self.Get()) team->ChooseLeader(step);
    });
    invoker->AddAction([self](PendingActionPtr step) {
        if (HeroManager* team = self.Get())
            if (Health* wall = team->health()) wall->StartGame(step, 0);
    });
    return true;
}

// Picks the owned bots that will fight, in their order from left to right. newHero receives the
// index of the bot that joins in this level, or -1 when there is none; only the lesson branch ever
// sets one.
std::vector<std::shared_ptr<UserHeroData>> HeroManager::GetMembers(const UserData& userData, int index,
                                                                   int& newHero) {
    newHero = -1;
    std::vector<std::shared_ptr<UserHeroData>> members;
    // While a lesson hides team selection, the saved teams are ignored and the level number gives
    // the team size: level 2 takes the first two usable bots the player owns. A player who owns
    // fewer gets a smaller team.
    if (HidesTeamSelection()) {
        const int wanted = LevelNumInPlay();
        for (const auto& owned : userData.heroes) {
            if (static_cast<int>(members.size()) >= wanted) break;
            if (owned && ContentHas(owned->characterID)) members.push_back(owned);
        }
        // The last bot counts as new only when the team is full. On level 2 with two bots that is
        // index 1; with a single bot newHero stays -1 and no entrance plays.
        if (wanted >= 2 && static_cast<int>(members.size()) >= wanted) newHero = wanted - 1;
        if (members.size() >= 3) {
            // Brings the third bot to the front and shifts the first two right: A, B, C becomes C,
            // A, B. On level 3 the new bot C thus moves from index 2 to 0. On level 4 the team
            // becomes C, A, B, D and the new bot D keeps index 3.
            std::rotate(members.begin(), members.begin() + 2, members.begin() + 3);
            // The member that joins this level moved along with the rest.
            if (newHero == 2)
                newHero = 0;
            else if (newHero >= 0 && newHero < 2)
                newHero += 1;
        }
        return members;
    }

    if (userData.teams.empty()) return members;
    const int last = static_cast<int>(userData.teams.size()) - 1;
    // An index outside the list is pulled to the nearest team instead of failing: with three
    // teams, 5 gives team 2 and -1 gives team 0. The empty list is ruled out above because
    // clamping needs an upper bound of at least 0.
    const int clamped = std::clamp(index, 0, last);
    if (clamped != index)
        LogError::Log("Team index " + std::to_string(index) + " is out of range; team " +
                          std::to_string(clamped) + " is used",
                      false);
    const std::shared_ptr<UserTeamData>& team = userData.teams[clamped];
    if (!team) return members;
    for (const std::string& id : team->characterIDs) {
        std::shared_ptr<UserHeroData> owned = userData.GetUserHeroData(id);
        if (!owned || !ContentHas(id)) {
            LogError::Log("Team " + std::to_string(clamped + 1) + " names " + id +
                              ", which the player does not own; it is left out",
                          false);
            continue;
        }
        // The size is compared after the ownership check, so an id that was left out takes no
        // place, and a later valid bot can still fill it.
        if (static_cast<int>(members.size()) >= UserData::MAX_TEAM_SIZE) {
            LogError::Log("Team " + std::to_string(clamped + 1) + " has more than " +
                              std::to_string(UserData::MAX_TEAM_SIZE) + " bots; " + id + " is left out",
                          false);
            continue;
        }
        members.push_back(std::move(owned));
    }
    return members;
}

// Reads the members afresh instead of taking them from StartGame, because this runs as a later
// step. The count is fixed before the loop, since every hero's x depends on the size of the whole
// team.
void HeroManager::LoadHeroes(const PendingActionPtr& invoker, int index) {
    UserDataManager* users = OptionalManager<UserDataManager>();
    if (!users) return;
    int newHero = -1;
    const std::vector<std::shared_ptr<UserHeroData>> members = GetMembers(*users->userData, index, newHero);
    const int count = static_cast<int>(members.size());
    for (int a = 0; a < count; ++a)
        CreateGameHero(invoker, members[a]->characterID, members[a]->level, HeroXPosition(a, count),
                       a == newHero);
}

// Makes one hero and adds it to the team. It returns null, with the list unchanged, when the id
// has no record or the template lacks a needed component; in the second case the half-made object
// is destroyed. The entrance needs both newHero and an invoker to queue it on; otherwise the hero
// simply stands in its place.
Hero* HeroManager::CreateGameHero(const PendingActionPtr& invoker, const std::string& id, int level,
                                  float xPos, bool newHero) {
    CharacterData* record = GameDataManager::GetCharacterDataById(id);
    if (!record) return nullptr;
    engine::Object* object = engine::Instantiate(heroPrefab, heroesParent.Get());
    auto* character = object->GetComponent<GameCharacter>();
    auto* hero = object->GetComponent<Hero>();
    if (!character || !hero) {
        LogError::Log("The hero template lacks a GameCharacter or a Hero", false);
        engine::Object::Destroy(object);
        return nullptr;
    }
    // The order matters here. The level and record are set before the character starts, and the
    // hero starts right after its character. The link to the character comes before that start
    // because Hero::color() reads the record through it and would give None without it.
    character->level = static_cast<float>(level);
    character->characterData = record;
    character->StartGame();
    hero->gameCharacter = character;
    hero->StartGame();
    heroes.emplace_back(hero);
    object->transform.SetAnchoredPosition({xPos, 0});

    if (newHero && invoker) {
        auto* surface = object->GetComponent<engine::Surface>();
        if (!surface) surface = object->AddComponent<engine::Surface>();
        // Its own sorting lets the hero draw on the entrance layer while it is over the board,
        // independent of the parent it was created under.
        surface->SetOverrideSorting(true);
        surface->SetSortingLayerName(ENTRANCE_SORTING_LAYER);
        surface->SetSortingOrder(ENTRANCE_SORTING_ORDER);
        auto* group = object->GetComponent<engine::Group>();
        if (!group) group = object->AddComponent<engine::Group>();
        group->SetAlpha(0);
        // The world position is read after the anchored position was set and before the hero is
        // moved over the board, so it is the place the flight must end.
        const engine::Vec3 home = object->transform.position();
        Grid* grid = OptionalManager<Grid>();
        object->transform.SetPosition(grid ? grid->transform().TransformPoint(ENTRANCE_OFFSET) : home);
        object->transform.SetLocalScale({ENTRANCE_SCALE, ENTRANCE_SCALE, 1});

        engine::Handle<Hero> entering(hero);
        invoker->AddPause(ENTRANCE_PAUSE);
        invoker->AddAction([entering, home](PendingActionPtr step) {
            Hero* h = entering.Get();
            if (!h) return;
            CharacterAbilities* user = h->GetComponent<CharacterAbilities>();
            ChargeBar* bar = user ? user->chargeBar() : nullptr;
            engine::Vec3 textAt = bar ? bar->transform().position() : h->transform().position();
            if (FlyingIconManager* flying = OptionalManager<FlyingIconManager>())
                if (engine::Object* text =
                        FlyingIconManager::CreateText(textAt, NEW_HERO_TEXT, ENTRANCE_FONT_SIZE))
                    flying->Float(text, ENTRANCE_TEXT_DURATION, 0.2f);
            engine::Object* o = h->gameObject();
            if (auto* fading = o->GetComponent<engine::Group>())
                engine::UiTweens::GroupFade(*fading, 1, ENTRANCE_STEP);
            // Shrinking and moving share the same delay and length, so both end together. Only the
            // move is handed to the step, which stands for the whole entrance because no other
            // motion of the object ends later.
            engine::Tweens::Scale(o->transform, 1, ENTRANCE_STEP)->SetDelay(ENTRANCE_LANDING_DELAY);
            step->AddTween(
                engine::Tweens::Move(o->transform, home, ENTRANCE_STEP)->SetDelay(ENTRANCE_LANDING_DELAY));
        });
        invoker->AddAction([entering, xPos](PendingActionPtr) {
            Hero* h = entering.Get();
            if (!h) return;
            engine::Object* o = h->gameObject();
            // Once landed, the hero gives up its own surface and sorts with its parent again.
            // Setting the anchored position once more puts it exactly in its slot, even if the
            // parent moved after the world position was taken.
            if (auto* own = o->GetComponent<engine::Surface>()) engine::Object::Destroy(own);
            o->transform.SetAnchoredPosition({xPos, 0});
        });
    }

    GameEngine* battle = OptionalManager<GameEngine>();
    // The object is switched off only after it is fully set up and listed, so code that walks the
    // team, such as the cost or the records, still counts a hidden hero.
    if (battle && battle->noHeroes) object->SetActive(false);
    return hero;
}

// The leader is the first hero in team order whose character has a passive ability; later ones
// with a passive ability are not considered. With no such hero the method ends without queuing
// anything.
void HeroManager::ChooseLeader(const PendingActionPtr& invoker) {
    for (const engine::Handle<Hero>& member : heroes) {
        Hero* hero = member.Get();
        GameCharacter* character = hero ? hero->gameCharacter.Get() : nullptr;
        if (character && character->characterData && character->characterData->HasPassiveAbility()) {
            teamBonusHero = hero;
            break;
        }
    }
    Hero* leader = teamBonusHero.Get();
    CharacterAbilities* user = leader ? leader->GetComponent<CharacterAbilities>() : nullptr;
    if (!user) return;
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    GameEngine* battle = OptionalManager<GameEngine>();
    engine::Object* row = battle ? battle->statusEffectsParent.Get() : nullptr;
    const engine::Vec3 from = leader->transform().position();
    // Without a status row the icons' target is the leader's own position.
    const engine::Vec3 to = row ? row->transform.position() : from;
    for (const std::shared_ptr<CharacterAbility>& ability : user->TeamBonuses()) {
        if (!ability->AddPassiveStatusIcon()) continue;
        // The copy flies now, side by side with the others; the lasting icon follows its landing.
        if (StatusEffect* copy =
                StatusEffect::CreateStatusEffect(ability.get(), "", BONUS_ICON_TEXT, nullptr);
            copy && flying)
            flying->Fly(invoker, copy->gameObject(), from, to, BONUS_ICON_DELAY, BONUS_ICON_FLIGHT, {},
                        std::nullopt, false, 0, true);
        // The lasting icon is made in a step of its own, queued after the flight, and stored on
        // the ability. The step captures the shared pointer, so the ability stays alive until it
        // has run.
        invoker->AddAction([ability](PendingActionPtr) {
            ability->teamBonusStatusEffect =
                StatusEffect::CreateStatusEffect(ability.get(), "", BONUS_ICON_TEXT, nullptr);
        });
    }
}

void HeroManager::ApplyInstantLineBonus(float bonusSoFar) {
    Grid* grid = OptionalManager<Grid>();
    const float base = grid ? grid->baseLineBonus : 1;
    // Nothing changes until the bonus is above both 1 and the grid's base bonus. With a base of
    // 1.5, a bonus of 1.5 is ignored and 2 is applied.
    if (!(bonusSoFar > 1 && bonusSoFar > base)) return;
    for (const engine::Handle<Hero>& member : heroes) {
        Hero* hero = member.Get();
        if (!hero || hero->slime || hero->turnMultiplierBeforeBonus <= 0) continue;
        if (GameCharacter* character = hero->gameCharacter.Get(); character && character->stunnedTurns() > 0)
            continue;
        hero->turnMultiplier = hero->turnMultiplierBeforeBonus * bonusSoFar;
        hero->RefreshUI();
        // Passing true plays the full reaction of a link's first symbol, with glow, animation and
        // sparks, and not just the label's pop.
        hero->OnAddPower(nullptr, true);
    }
    Health* wall = health();
    if (!wall || wall->healBeforeBonus <= 0) return;
    wall->heal = wall->healBeforeBonus * bonusSoFar;
    wall->RefreshUI();
    if (engine::Text* repair = wall->repairLabel.Get()) EffectsManager::Pop(nullptr, repair->gameObject());
}

// Queues one attack step per hero that has power and is neither stunned nor slimed. Those
// conditions are judged now, while targets and damage are worked out when the step runs. Stun is
// tested before slime, so a hero with both is passed over without the text.
void HeroManager::DoHeroTurn(const PendingActionPtr& invoker) {
    for (const engine::Handle<Hero>& member : heroes) {
        Hero* hero = member.Get();
        if (!hero || hero->turnMultiplier <= 0) continue;
        if (GameCharacter* character = hero->gameCharacter.Get(); character && character->stunnedTurns() > 0)
            continue;
        if (hero->slime) {
            FloatText(hero->transform().position(), "Slimed!", SLIMED_FONT_SIZE);
            continue;
        }
        engine::Handle<Hero> attacker = member;
        invoker->AddAction([attacker](PendingActionPtr step) {
            Hero* h = attacker.Get();
            LevelManager* levels = OptionalManager<LevelManager>();
            if (!h || !levels) return;
            // Targets are looked up inside the step so that they reflect the enemies as they stand
            // at that moment, not as they stood when the turn was queued. A multi-attack takes all
            // live enemies, any other attack a single target chosen with the hero's colour.
            std::vector<engine::Handle<Enemy>> targets;
            if (h->aoeBonus)
                targets = levels->GetLiveEnemies();
            else
                targets.emplace_back(levels->GetCurrentTarget(h->color(), true, true, true));
            engine::Text* label = h->damageText.Get();
            const engine::Vec3 source = label ? label->transform().position() : h->transform().position();
            // A true result means an enemy was there to attack and the step is finished. With
            // none, the hero's power becomes bonus charge instead, unless the battle has abilities
            // switched off, in which case neither the text nor the charge appears.
            if (h->AttackEnemies(step, targets, h->damage(), true, source, h->aoeBonus)) return;
            GameEngine* battle = OptionalManager<GameEngine>();
            if (battle && battle->noAbilities) return;
            FloatText(PositionOf(h->abilityEffectSource.Get(), h->transform()), "Bonus!", BONUS_FONT_SIZE);
            h->ApplyAbilityCharge(step, true, 0);
        });
    }
}

void HeroManager::OnGameEnd() {
    for (const engine::Handle<Hero>& member : heroes) {
        Hero* hero = member.Get();
        if (!hero) continue;
        if (auto* user = hero->GetComponent<CharacterAbilities>())
            if (ChargeBar* bar = user->chargeBar()) bar->OnGameEnd();
        // Only the surface component is destroyed; the label itself stays and from then on draws
        // with its parent.
        if (engine::Text* label = hero->damageText.Get())
            if (auto* own = label->GetComponent<engine::Surface>()) engine::Object::Destroy(own);
    }
}

int HeroManager::GetTeamCost() const {
    int cost = 0;
    for (const CharacterData* record : TeamRecords()) cost += record->cost;
    return cost;
}

// Follows team order and leaves out heroes that are gone or have no record, so callers such as
// GetTeamCost can use each pointer without a null check. The records are not owned by the list.
std::vector<const CharacterData*> HeroManager::TeamRecords() const {
    std::vector<const CharacterData*> records;
    for (const engine::Handle<Hero>& member : heroes) {
        const Hero* hero = member.Get();
        const GameCharacter* character = hero ? hero->gameCharacter.Get() : nullptr;
        if (character && character->characterData) records.push_back(character->characterData);
    }
    return records;
}

// None when the team is empty or its first hero has been destroyed; later heroes are not tried.
std::optional<engine::Vec2> HeroManager::FirstHeroSize() const {
    const Hero* first = heroes.empty() ? nullptr : heroes.front().Get();
    if (!first) return std::nullopt;
    return first->transform().size();
}

Health* HeroManager::health() const {
    return GetComponent<Health>();
}

// Returns the damage left after the shields, and deals it to the wall unless calculateOnly is set.
// Rounding down happens once, at the end: if two shields each let three quarters of 9 through,
// 6.75 and then 5.06 give 5, where rounding after each shield would give 4.
int HeroManager::DoEnemyDamage(const PendingActionPtr& invoker, int amount, ColorEnum color,
                               bool calculateOnly) {
    const int result = engine::FloorToInt(ModifyDamage(static_cast<float>(amount), color, calculateOnly));
    if (!calculateOnly)
        if (Health* wall = health()) wall->Damage(invoker, result, false);
    return result;
}

float HeroManager::ModifyDamage(float damage, ColorEnum color, bool calculateOnly) {
    // A shield leaves the list only between turns, never during a hit; the copy keeps it that way.
    const std::vector<HeroShieldDataPtr> inOrder = shields;
    // Each shield works on what the one before it left, in the order they were gained. With no
    // shields the damage comes back unchanged.
    for (const HeroShieldDataPtr& shield : inOrder)
        damage = shield->ModifyDamage(damage, color, calculateOnly);
    return damage;
}

void HeroManager::GainShield(HeroShieldDataPtr shield) {
    if (shield) shields.push_back(std::move(shield));
}

// The status effect goes first because erasing may drop the last reference to the shield, after
// which the pointer could no longer be used. A shield that is not in the list still loses its
// status effect.
void HeroManager::RemoveShield(HeroShieldData* shield) {
    if (!shield) return;
    shield->DestroyStatusEffect();
    std::erase_if(shields, [shield](const HeroShieldDataPtr& s) { return s.get() == shield; });
}

// Moves the team's state on by one turn. The copied list also holds a reference to every shield,
// so one that is removed during its own Reset lives until the loop is over.
void HeroManager::Reset() {
    // A shield may leave the list while the list is walked.
    const std::vector<HeroShieldDataPtr> counting = shields;
    for (const HeroShieldDataPtr& shield : counting) shield->Reset();
    for (const engine::Handle<Hero>& member : heroes)
        if (Hero* hero = member.Get()) hero->Reset();
    // The wall's frozen turns drop by one per call and stop at 0, which is the value
    // NonEnemyDamage needs before it lets the wall be hit.
    if (Health* wall = health(); wall && wall->frozenTurns() > 0)
        wall->SetFrozenTurns(wall->frozenTurns() - 1);
}

// Damages the wall without an attacker, in two stages: cubes fall from the ice at the hit spots,
// then the number is dealt after a delay. The managers are fetched again at each stage because
// they may be gone by then.
void HeroManager::NonEnemyDamage(const PendingActionPtr& invoker, int damage) {
    engine::Log::Debug("the wall takes " + std::to_string(damage) + " damage from no enemy");
    HeroManager* team = OptionalManager<HeroManager>();
    Health* wall = team ? team->health() : nullptr;
    IceWall* ice = OptionalManager<IceWall>();
    if (!wall || !ice) return;

    // A trial run with calculateOnly set finds the damage after shields without touching the wall,
    // and the hit spots are chosen from the health that would remain.
    const int eventual = team->DoEnemyDamage(nullptr, damage, ColorEnum::None, true);
    std::vector<IceWallHitSpot> spots = ice->GetHitSpots(wall->GetHealthLeftFactorAfterDamage(eventual), 1);
    if (spots.empty()) return;
    PendingActionPtr steps = invoker ? invoker : AnimationManager::GetNewRootAction();
    steps->AddAction([spots, eventual, damage](PendingActionPtr node) {
        for (size_t i = 0; i < spots.size(); ++i) {
            const IceWallHitSpot spot = spots[i];
            const bool first = i == 0;
            node->AddAction([spot, first, eventual, damage](PendingActionPtr) {
                HeroManager* team = OptionalManager<HeroManager>();
                Health* wall = team ? team->health() : nullptr;
                IceWall* ice = OptionalManager<IceWall>();
                // Frozen turns are read when the spot's step runs, not when it was queued. A
                // frozen wall, or damage that the shields brought down to 0, drops no cubes and
                // schedules no damage.
                if (!wall || !ice || wall->frozenTurns() != 0 || eventual <= 0) return;
                ice->lastHitSpot = spot.pos;
                ice->JitterAndDrop(spot);
                // Each spot drops its cubes, but only the first schedules the damage, so three
                // spots still cost the wall one hit.
                if (!first) return;
                // The number falls after the cubes have dropped; the tree does not wait for it.
                auto hit = engine::Tweens::NewSequence();
                hit->AppendInterval(NON_ENEMY_DAMAGE_DELAY);
                hit->AppendCallback([damage] {
                    HeroManager* later = OptionalManager<HeroManager>();
                    // A level that ended meanwhile takes no more damage.
                    const GameEngine* battle = OptionalManager<GameEngine>();
                    if (!later || (battle && battle->gameOver)) return;
                    // The original damage is passed, not the eventual amount, because
                    // DoEnemyDamage applies the shields itself. If the shields turn 9 into 5,
                    // passing 5 would reduce it a second time.
                    later->DoEnemyDamage(nullptr, damage, ColorEnum::None, false);
                    if (AudioManager* audio = AudioManager::instance.Get())
                        audio->PlayEffect(audio->clipWallDrop);
                });
            });
        }
    });
}

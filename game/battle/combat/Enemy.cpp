/*
 * Runs an enemy by queuing steps on PendingAction nodes: TakeTurn picks the branch during the
 * call, and the queued lambdas deal damage and raise triggers later. Because the enemy may be gone
 * by then, those steps hold engine handles and look it up again when they run. Outgoing hits on
 * the wall go through the static DoAttack and then HitWall; incoming ones go through
 * ApplyHeroDamage, which reprogrammed shots and poison use as well. Status flags and their icons
 * are changed together, and mostly the icon's text is the key by which it is found again.
 */
#include "game/battle/combat/Enemy.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/animator/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/combat/CharacterAbilities.h"
#include "game/battle/combat/EnemyShieldData.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/IceWall.h"
#include "game/battle/combat/IceWallHitSpot.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/content/CharacterData.h"
#include "game/content/CharacterTemplateData.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

void RaiseTrigger(const PendingActionPtr& node, AbilityTrigger trigger, engine::Object* triggerer) {
    if (GameEngine* battle = OptionalManager<GameEngine>())
        battle->TriggerAbilities(node, trigger, triggerer);
}

// False without a level manager or level data, so the enemy then keeps its ordinary countdown.
bool EnemiesAlwaysAtWall() {
    LevelManager* levels = OptionalManager<LevelManager>();
    return levels && levels->levelData && levels->levelData->GetEnemiesAlwaysAtWall();
}

const CharacterData* Record(const Enemy& enemy) {
    GameCharacter* character = enemy.gameCharacter.Get();
    return character ? character->characterData : nullptr;
}

// An enemy without a record or template counts as cooldown 1, which lets it attack in its next
// turn.
int TemplateCooldown(const Enemy& enemy) {
    const CharacterData* record = Record(enemy);
    return record && record->eTemplateData ? record->eTemplateData->cooldown : 1;
}

// TakeTurn asks this while it queues the turn. The answer only holds back DoAttack; the ability
// itself comes from the INSTEAD_OF_ENEMY_ATTACK trigger, which is raised in either case.
bool AttacksThroughAbility(const Enemy& enemy) {
    const CharacterData* record = Record(enemy);
    if (!record) return false;
    return std::any_of(
        record->enemyAbilityDatas.begin(), record->enemyAbilityDatas.end(),
        [](const AbilityData& a) { return a.trigger == AbilityTrigger::INSTEAD_OF_ENEMY_ATTACK; });
}

// Appends an action that runs with the enemy while it still exists and its death has not started.
template <class Step>
void WhileAlive(const PendingActionPtr& invoker, Enemy* enemy, Step step) {
    // Both tests are made when the step runs, not when it is queued: the handle covers an enemy
    // that no longer exists, `destroyed` one whose health is gone but whose object is still there.
    engine::Handle<Enemy> self(enemy);
    invoker->AddAction([self, step](PendingActionPtr node) {
        Enemy* e = self.Get();
        if (e && !e->destroyed) step(*e, node);
    });
}

void Trigger(const PendingActionPtr& invoker, Enemy* enemy, AbilityTrigger trigger) {
    WhileAlive(invoker, enemy, [trigger](Enemy& e, const PendingActionPtr& node) {
        RaiseTrigger(node, trigger, e.gameObject());
    });
}

}  // namespace

// A character assigned before Awake is kept; the lookup only fills an empty handle.
void Enemy::Awake() {
    if (!gameCharacter) gameCharacter = GetComponent<GameCharacter>();
}

ColorEnum Enemy::color() const {
    const CharacterData* record = Record(*this);
    return record ? record->color : ColorEnum::None;
}

int Enemy::damage() const {
    GameCharacter* character = gameCharacter.Get();
    return (character ? character->eDamage() : 0) + extraDamage;
}

// The first countdown: the template cooldown, for an enemy that is not static changed by one random
// draw (walked through turnDiffChances), never below 1. The draw is made for static enemies too, so
// both kinds use up the same random numbers.
void Enemy::StartGame() {
    StartHealth();
    if (auto* user = GetComponent<CharacterAbilities>()) user->StartGame();
    int countdown = TemplateCooldown(*this);
    float r = engine::Random::Value();
    if (!isStatic)
        for (size_t i = 0; i < turnDiffChances.size(); ++i) {
            // A draw of 0.40 is not below 0.15 and leaves 0.25, which is below 0.3, so
            // turnDiffs[1] = -1 applies and a cooldown of 3 becomes 2. A draw of 0.70 leaves 0.55,
            // 0.25 and at last 0.05, and changes nothing.
            if (r < turnDiffChances[i]) {
                countdown += turnDiffs[i];
                break;
            }
            // Taking off the chance just passed lets the next entry be compared with its own share
            // instead of a running sum.
            r -= turnDiffChances[i];
        }
    // A cooldown of 2 with a change of -2 would give 0; it becomes 1, and the enemy attacks in its
    // first turn.
    countdown = std::max(countdown, 1);
    UpdateTurnsLeft(nullptr, EnemiesAlwaysAtWall() ? 1 : countdown, false);
}

void Enemy::UpdateTurnsLeft(const PendingActionPtr& invoker, int newValue, bool step) {
    // The countdown changes at once, before any tween has played, so turnsLeft() already gives the
    // new value while the enemy is still moving.
    _turnsLeft = newValue;
    PendingActionPtr steps = invoker ? invoker : AnimationManager::GetNewRootAction();
    engine::Transform& place = transform();
    engine::Vec3 position = place.localPosition();
    position.y = CalculateYPos(startStepPos, _turnsLeft);
    const float scale = CalculateDistanceScale(_turnsLeft);
    if (step) {
        steps->AddTween(engine::Tweens::LocalMove(place, position, AnimationManager::ENEMY_STEP_DURATION));
        // Started directly and not queued on `steps`: it lasts as long as the move, and no later
        // step waits for it.
        engine::Tweens::Scale(place, engine::Vec3{scale, scale, 1}, AnimationManager::ENEMY_STEP_DURATION);
    } else {
        place.SetLocalPosition(position);
        place.SetLocalScale({scale, scale, 1});
    }
    engine::Handle<Enemy> self(this);
    // The flag is worked out from the countdown at the time the step runs, so a change made in
    // between is taken in. It is true at 1 turn left and below.
    steps->AddAction([self](PendingActionPtr) {
        Enemy* e = self.Get();
        if (!e) return;
        if (engine::Animator* animator = e->animator.Get()) animator->SetBool("ready", e->_turnsLeft < 2);
    });
}

// With startStepPos 0, an enemy at 3 turns left stands at 54 and one at 1 turn left at 18, so a
// smaller y is nearer the wall.
float Enemy::CalculateYPos(float startStepPos, int turnsLeft) {
    return startStepPos + STEP_HEIGHT * static_cast<float>(turnsLeft);
}

// Full size belongs to 1 turn left; 3 turns give 1 - 0.08 * 2 = 0.84. At 11 turns the formula
// reaches 0.2, and from there on only the height still tells the distance.
float Enemy::CalculateDistanceScale(int turnsLeft) {
    // Abilities can add many turns; the enemy shrinks into the distance but never vanishes or flips.
    return std::max(MIN_DISTANCE_SCALE, 1 - STEP_SHRINK * static_cast<float>(turnsLeft - 1));
}

// The frozen test, the choice of branch and the target of a shot are settled during the call, and
// a step closer changes the countdown at once; the rest is queued on invoker. A status gained
// while those steps run does not change the branch already chosen.
void Enemy::TakeTurn(const PendingActionPtr& invoker) {
    if (!invoker || frozen) return;
    if (reprogrammedTurns > 0) {
        std::vector<engine::Handle<Enemy>> others;
        if (LevelManager* levels = OptionalManager<LevelManager>()) others = levels->GetLiveEnemies();
        GameEngine::Shuffle(others);
        // The first entry of the shuffled list that still exists and is not this enemy replaces
        // the default, which makes the target random. Without a level manager the list is empty
        // and the default stays.
        Enemy* target = this;
        for (const engine::Handle<Enemy>& other : others)
            if (other.Get() && other.Get() != this) {
                target = other.Get();
                break;
            }
        // A shot at itself starts from the status icon: without a hit spot, the start and the goal
        // would otherwise be the same point.
        const engine::Vec3 from =
            target == this ? StatusIconPosition(REPROGRAMMED_TEXT) : transform().position();
        FlyEnemyHit(invoker, from, *target);
        engine::Handle<Enemy> shot(target);
        engine::Handle<Enemy> self(this);
        invoker->AddAction([self, shot](PendingActionPtr node) {
            Enemy* e = self.Get();
            if (!e) return;
            // The damage is read when this step runs, extra damage included, and this branch does
            // not use that bonus up. Passing false keeps the target's abilities that answer being
            // attacked from firing.
            if (Enemy* hit = shot.Get()) hit->ApplyHeroDamage(node, e->damage(), false);
            // The turn is used up even when the target has gone in the meantime. At 1 the
            // decrement gives 0, and the icon goes with the state.
            if (--e->reprogrammedTurns <= 0) e->RemoveReprogrammed();
        });
    } else if (_turnsLeft >= 2) {
        // From 2 the enemy goes to 1 without attacking; the attack comes in its next turn.
        UpdateTurnsLeft(invoker, _turnsLeft - 1, true);
    } else {
        const bool insteadOfAttack = AttacksThroughAbility(*this);
        engine::Handle<Enemy> self(this);
        // The bonus can be cleared right after DoAttack because the damage was passed on by value
        // when the attack was set up, so projectiles still on their way deal the full amount.
        invoker->AddAction([self, insteadOfAttack](PendingActionPtr node) {
            Enemy* e = self.Get();
            if (!e || insteadOfAttack) return;
            e->DoAttack(node);
            e->RemoveExtraDamage();
        });
        engine::Handle<Enemy> triggerer(this);
        invoker->AddAction([triggerer](PendingActionPtr node) {
            if (Enemy* e = triggerer.Get())
                RaiseTrigger(node, AbilityTrigger::AFTER_THIS_ENEMY_ATTACK, e->gameObject());
        });
        invoker->AddAction([triggerer](PendingActionPtr node) {
            if (Enemy* e = triggerer.Get())
                RaiseTrigger(node, AbilityTrigger::INSTEAD_OF_ENEMY_ATTACK, e->gameObject());
        });
        // The countdown starts again from the plain template cooldown; its step back runs on its own root.
        WhileAlive(invoker, this, [](Enemy& e, const PendingActionPtr&) {
            // Set back to 1, the countdown lets such an enemy attack again in its next turn
            // instead of approaching.
            if (EnemiesAlwaysAtWall())
                e.UpdateTurnsLeft(nullptr, 1, false);
            else
                e.UpdateTurnsLeft(nullptr, TemplateCooldown(e), true);
        });
        Trigger(invoker, this, AbilityTrigger::AFTER_THIS_ENEMY_BEGINS_APPROACH);
        Trigger(invoker, this, AbilityTrigger::AFTER_THIS_ENEMY_BEGINS_LATER_APPROACHES);
    }

    // Queued after whichever branch was taken. The poison is read when the step runs, so poison
    // given by an earlier step of this same turn already ticks.
    WhileAlive(invoker, this, [](Enemy& e, const PendingActionPtr& node) {
        if (e.poisonedDamage <= 0) return;
        e.FlyEnemyHit(node, e.StatusIconPosition(POISONED_TEXT), e);
        engine::Handle<Enemy> sick(&e);
        node->AddAction([sick](PendingActionPtr hit) {
            if (Enemy* poisoned = sick.Get()) poisoned->ApplyHeroDamage(hit, poisoned->poisonedDamage, false);
        });
    });
}

// Shows the flight and nothing more: the callers queue the damage themselves, so the hit still
// counts when there is no template or flying manager and nothing flies.
void Enemy::FlyEnemyHit(const PendingActionPtr& invoker, engine::Vec3 from, const Enemy& target) {
    GameEngine* battle = OptionalManager<GameEngine>();
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    if (!battle || !flying || battle->enemyHitPrefab.empty()) return;
    engine::Object* projectile = engine::Instantiate(battle->enemyHitPrefab);
    engine::Object* spot = target.hitSpot.Get();
    const engine::Vec3 to = spot ? spot->transform.position() : target.transform().position();
    flying->Fly(invoker, projectile, from, to, 0, AnimationManager::ATTACK_PROJECTILE_DURATION, {},
                engine::Ease::InCirc);
}

engine::Vec3 Enemy::StatusIconPosition(const std::string& text) const {
    if (StatusEffect* icon = FindStatusEffect(text)) return icon->transform().position();
    if (engine::Object* holder = statusEffectsParent.Get()) return holder->transform.position();
    return transform().position();
}

void Enemy::OnAddLine(Line* line) {
    if (shield && line) shield->OnAddLine(*line);
}

void Enemy::Reset() {
    if (shield) shield->Reset();
}

bool Enemy::IsCurrentlyShielded() const {
    // A broken shield stays attached to the enemy, so having one is not enough to be shielded.
    return shield && !shield->broken();
}

void Enemy::GainShield(CharacterAbility* ability, std::shared_ptr<EnemyShieldData> newShield,
                       engine::Object* newShieldImage) {
    // Without a new shield nothing changes: the old shield, its step icons and its picture all
    // stay, and newShieldImage is not attached.
    if (!newShield) return;
    // The old step icons must go before CreateStatusEffects makes the new ones at the end;
    // clearing later would take those away too.
    if (shield) GameEngine::DestroyChildren(shieldParent.Get());
    // The old picture hangs under the enemy itself, where nothing would find it again.
    if (engine::Object* oldImage = shieldImage.Get(); oldImage && oldImage != newShieldImage)
        engine::Object::Destroy(oldImage);

    if (newShieldImage) {
        newShieldImage->SetParent(gameObject(), false);
        const GameCharacter* character = gameCharacter.Get();
        engine::Image* portrait = character ? character->image.Get() : nullptr;
        if (portrait) {
            // Drawn right over the portrait, under everything drawn after it.
            engine::Object* portraitSlot = portrait->gameObject();
            // Climbs from the portrait to its ancestor directly under the enemy, because sibling
            // indices compare only within one parent. It ends at null when the portrait is not
            // below the enemy, and the drawing order is then left alone.
            while (portraitSlot && portraitSlot->parent() != gameObject())
                portraitSlot = portraitSlot->parent();
            if (portraitSlot && portraitSlot != newShieldImage) {
                // Taken out of the list first, the picture moves the portrait up when it stood before it.
                const int portraitIndex = portraitSlot->GetSiblingIndex();
                // With the picture at 1 and the portrait at 3, taking the picture out moves the
                // portrait to 2, so index 3 is right after it. With the picture at 5 the portrait
                // stays at 3 and the picture needs 4.
                const bool before = newShieldImage->GetSiblingIndex() < portraitIndex;
                newShieldImage->SetSiblingIndex(before ? portraitIndex : portraitIndex + 1);
            }
            newShieldImage->transform.SetSizeDelta(portrait->transform().size());
        }
        newShieldImage->transform.SetLocalPosition(SHIELD_IMAGE_POSITION);
    }
    shieldImage = newShieldImage;
    // The move leaves newShield empty, so the lines below go through `shield`. Picture and owner
    // are filled in before CreateStatusEffects is called, so it meets a complete shield.
    shield = std::move(newShield);
    shield->shieldImage = newShieldImage;
    shield->owner = this;
    shield->CreateStatusEffects(ability, this);
}

StatusEffect* Enemy::AddStatusEffect(CharacterAbility* ability, const std::string& iconText) {
    return StatusEffect::CreateStatusEffect(ability, "", iconText, this);
}

void Enemy::StartDarkness(CharacterAbility* ability) {
    // Set before CacheDarkness, since the board works its darkness out from the enemies that have
    // this flag.
    darkness = true;
    AddStatusEffect(ability, DARK_TEXT);
    if (Grid* grid = OptionalManager<Grid>()) grid->CacheDarkness();
}

void Enemy::StartTaunting(CharacterAbility* ability) {
    taunting = true;
    AddStatusEffect(ability, TAUNT_TEXT);
}

void Enemy::StartSilenceHeroes(CharacterAbility* ability) {
    silenceHeroes = true;
    AddStatusEffect(ability, SILENCE_TEXT);
}

void Enemy::StartFrozen(CharacterAbility* ability) {
    frozen = true;
    if (!FindStatusEffect(FROZEN_TEXT)) AddStatusEffect(ability, FROZEN_TEXT);
    // Speed 0 holds the animation where it is; RemoveFrozen sets the speed to 1 again.
    if (engine::Animator* a = animator.Get()) a->speed = 0;
}

void Enemy::StartReprogrammed(CharacterAbility* ability, int turns) {
    // Tested before the addition, because 0 turns is the sign that no icon is up: 2 turns and then
    // 3 more give one icon and 5 turns.
    if (reprogrammedTurns == 0) AddStatusEffect(ability, REPROGRAMMED_TEXT);
    reprogrammedTurns += turns;
}

void Enemy::StartPoisoned(CharacterAbility* ability, int damage) {
    // Poisonings add up: 3 and then 4 make 7 damage per turn under two icons, and the tick flies
    // from the last icon in the row.
    poisonedDamage += damage;
    AddStatusEffect(ability, POISONED_TEXT);
}

void Enemy::GainExtraDamage(CharacterAbility* ability, int gained) {
    extraDamage += gained;
    if (!FindStatusEffect(EXTRA_DAMAGE_TEXT)) AddStatusEffect(ability, EXTRA_DAMAGE_TEXT);
    // The bonus is part of damage(), so the warning has to be worked out again whenever it
    // changes.
    RefreshDangerText();
}

void Enemy::StartStealingTime(CharacterAbility* ability, int seconds) {
    stealingTimeSeconds = static_cast<float>(seconds);
    const std::string text = "-" + std::to_string(seconds) + "s Time";
    // The text contains the seconds, as in "-5s Time", so a search by the new text would miss the
    // earlier icon. The handle finds it whatever it shows, and a new icon is made when that one is
    // gone.
    if (StatusEffect* icon = stealingTimeStatusEffect.Get()) {
        icon->iconText = text;
        icon->RefreshUI(false);
    } else {
        stealingTimeStatusEffect = AddStatusEffect(ability, text);
    }
    if (GameEngine* battle = OptionalManager<GameEngine>()) battle->UpdateStartTimerPosition();
}

void Enemy::RemoveFrozen() {
    frozen = false;
    DestroyStatusEffect(FROZEN_TEXT);
    if (engine::Animator* a = animator.Get()) a->speed = 1;
}

void Enemy::RemoveReprogrammed() {
    reprogrammedTurns = 0;
    DestroyStatusEffect(REPROGRAMMED_TEXT);
}

void Enemy::RemoveExtraDamage() {
    // Cleared before the danger text is refreshed, so the comparison there is made without the
    // bonus.
    extraDamage = 0;
    DestroyStatusEffect(EXTRA_DAMAGE_TEXT);
    RefreshDangerText();
}

void Enemy::OnEnemyDestroy() {
    if (Grid* grid = OptionalManager<Grid>()) grid->OnEnemyDestroy(this);
}

StatusEffect* Enemy::FindStatusEffect(const std::string& iconText) const {
    engine::Object* row = statusEffectsParent.Get();
    if (!row) return nullptr;
    // Children without a StatusEffect are passed over. Going backwards means that, of several
    // icons with the same text, the last one is found, and DestroyStatusEffect removes that one
    // and leaves the others.
    for (int i = row->childCount() - 1; i >= 0; --i)
        if (auto* icon = row->GetChild(i)->GetComponent<StatusEffect>(); icon && icon->iconText == iconText)
            return icon;
    return nullptr;
}

void Enemy::DestroyStatusEffect(const std::string& iconText) {
    StatusEffect* icon = FindStatusEffect(iconText);
    if (!icon) return;
    engine::Object* object = icon->gameObject();
    // Detached first, so that the row no longer holds the icon and a search right afterwards
    // cannot find it, whenever the destruction itself is carried out.
    object->Detach();
    engine::Object::Destroy(object);
}

// The offset is added in the space of the row's parent and then converted, so it follows that
// parent's scale: 10 under a holder scaled to 0.84 covers 8.4 world units if nothing above scales.
// Without a row it is added in plain world units.
engine::Vec3 Enemy::OffsetFromStatusEffects(float xOffset, float yOffset) const {
    engine::Object* row = statusEffectsParent.Get();
    if (!row) return transform().position() + engine::Vec3{xOffset, yOffset, 0};
    const engine::Vec3 local = row->transform.localPosition() + engine::Vec3{xOffset, yOffset, 0};
    engine::Object* holder = row->parent();
    return holder ? holder->transform.TransformPoint(local) : local;
}

void Enemy::StartHealth() {
    GameCharacter* character = gameCharacter.Get();
    if (Health* health = GetComponent<Health>())
        health->StartGame(nullptr, character ? character->eHealth() : 0);
}

void Enemy::DoAttack(const PendingActionPtr& invoker) {
    GameEngine* battle = OptionalManager<GameEngine>();
    // Damage, colour and start point are fixed here for the whole attack. Without a battle engine
    // there is no projectile, but the wall is still hit.
    DoAttack(invoker, battle ? &battle->enemyHitPrefab : nullptr, transform().position(), damage(), color(),
             animator.Get(), OWN_ATTACK_DELAY);
}

// One attack on the wall, in order: the damage the shields would let through is worked out without
// changing anything, and the ice wall names the cubes that damage knocks out (one spot without a cube
// when it knocks out none; no spot at all when no cube stands, and then nothing happens); the attacker's
// trigger "attack" is set; after `delay` every projectile leaves at once, the one for spot i taking
// 5% longer per spot; as each lands its spot is hit in turn, and the first deals the damage. While the
// wall is frozen, or when the shields take the whole hit, each projectile bounces off instead.
void Enemy::DoAttack(const PendingActionPtr& invoker, const engine::Template* projectilePrefab,
                     engine::Vec3 sourcePosition, int damage, ColorEnum damageColor,
                     engine::Animator* animator, float delay) {
    HeroManager* team = OptionalManager<HeroManager>();
    Health* wall = team ? team->health() : nullptr;
    IceWall* ice = OptionalManager<IceWall>();
    if (!wall || !ice) return;
    // This result only chooses the spots and decides between hit and bounce. HitWall passes the
    // full `damage` to the team again, where the shields take their share for real; passing the
    // reduced value there would count them twice.
    const int eventualDamage = team->DoEnemyDamage(nullptr, damage, damageColor, true);
    std::vector<IceWallHitSpot> spots =
        ice->GetHitSpots(wall->GetHealthLeftFactorAfterDamage(eventualDamage), 0.2f);
    if (spots.empty()) return;

    PendingActionPtr steps = invoker ? invoker : AnimationManager::GetNewRootAction();
    if (animator) animator->SetTrigger("attack");
    steps->AddPause(delay);
    // Copied because the step runs later, when the caller's template may be gone;
    // SymbolProjectile, for one, returns a temporary. An empty optional means that the spots are
    // hit without anything flying.
    std::optional<engine::Template> projectile;
    if (projectilePrefab && !projectilePrefab->empty()) projectile = *projectilePrefab;
    // A handle, since the attacker can disappear between the launch and the arrivals.
    engine::Handle<engine::Animator> attacker(animator);
    steps->AddAction([=](PendingActionPtr node) {
        FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
        for (size_t i = 0; i < spots.size(); ++i) {
            if (projectile && flying) {
                engine::Object* shot = engine::Instantiate(*projectile);
                const float flight =
                    AnimationManager::FLYING_ICON_DURATION * (1 + 0.05f * static_cast<float>(i));
                flying->Fly(node, shot, sourcePosition, spots[i].pos, 0, flight, {}, engine::Ease::InCirc);
                // With an attacker the shot grows from almost nothing to its full size during the
                // flight; without one it flies at its template's size throughout.
                if (attacker) {
                    // Read before the next line shrinks the shot, as this is the size the tween
                    // has to bring back.
                    const engine::Vec3 full = shot->transform.localScale();
                    shot->transform.SetLocalScale({0.0001f, 0.0001f, 1});
                    engine::Tweens::Scale(shot->transform, full, flight)->SetEase(engine::Ease::InCirc);
                }
            }
            node->AddAction([=](PendingActionPtr arrival) {
                // Three spots mean three arrivals but one loss of health, dealt by index 0. The
                // template pointer leads into this lambda's own copy and holds only during the
                // call, in which HitWall uses it up.
                HitWall(arrival, spots[i], i == 0, projectile ? &*projectile : nullptr, damage, damageColor,
                        eventualDamage, attacker.Get());
            });
        }
    });
}

engine::Template Enemy::SymbolProjectile(ColorEnum symbol, engine::Vec2 size) {
    GameEngine* battle = OptionalManager<GameEngine>();
    if (!battle || battle->colorSquarePrefab.empty()) return {};
    // Nothing is built here: the function runs for each object instantiated from the template. It
    // captures the prefab by value, so it does not depend on the battle engine later.
    return engine::Template("SymbolProjectile",
                            [prefab = battle->colorSquarePrefab, symbol, size](engine::Object& root) {
                                prefab.Build(root);
                                // Comes after Build so that it overrides the prefab's own size.
                                // Only the width is tested, so a width of 0 keeps that size
                                // whatever the height says.
                                if (size.x > 0) root.transform.SetSize(size);
                                ColorSquare* visual = root.GetComponent<ColorSquare>();
                                if (!visual) visual = root.AddComponent<ColorSquare>();
                                visual->SetColor(symbol);
                            });
}

void Enemy::HitWall(const PendingActionPtr& arrival, const IceWallHitSpot& spot, bool dealsDamage,
                    const engine::Template* projectilePrefab, int damage, ColorEnum damageColor,
                    int eventualDamage, engine::Animator* attacker) {
    HeroManager* team = OptionalManager<HeroManager>();
    Health* wall = team ? team->health() : nullptr;
    IceWall* ice = OptionalManager<IceWall>();
    if (!wall || !ice) return;
    // The frozen state is read on arrival, so a wall frozen during the flight still turns the
    // projectile away, while eventualDamage dates from the launch. A bounce leaves the ice and the
    // wall's health as they are.
    if (wall->frozenTurns() > 0 || eventualDamage <= 0) {
        FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
        if (!projectilePrefab || !flying) return;
        engine::Object* bounce = engine::Instantiate(*projectilePrefab);
        bounce->transform.SetLocalScale(bounce->transform.localScale() * 0.5f);
        // With y fixed at 1 the bounce always heads away from the wall, at most 45 degrees to
        // either side. Dividing by the length makes each one 300 units long: x = 1 gives about
        // (212, 212).
        const engine::Vec3 direction{engine::Random::Range(-1.0f, 1.0f), 1, 0};
        const engine::Vec3 away = direction / direction.Length() * (3 * WORLD_UNIT);
        // Flies on a root of its own, so the steps of the attack do not wait for it.
        flying->Fly(AnimationManager::GetNewRootAction(), bounce, spot.pos, spot.pos + away, 0, 0.5f, {},
                    engine::Ease::OutCirc);
        return;
    }
    ice->lastHitSpot = spot.pos;
    if (attacker) {
        const engine::Vec3 from = attacker->transform().position();
        ice->Explode(spot, &from);
    } else {
        ice->Explode(spot);
    }
    if (!dealsDamage) return;
    team->DoEnemyDamage(arrival, damage, damageColor, false);
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->clipHitWall);
}

// A hit, in order: nothing for 0 or less; the trigger "hit", a white flash, the hit sound, a shake and an
// explosion sized by the share of its health the hit takes; the damage; a frozen enemy thaws; then, while
// it lives, its abilities that answer being attacked.
void Enemy::ApplyHeroDamage(const PendingActionPtr& invoker, int damage, bool triggerAbilities) {
    if (damage <= 0) return;
    if (engine::Animator* a = animator.Get()) a->SetTrigger("hit");
    DoTintAnimation({1, 1, 1, 0});
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->clipHitEnemy);
    EffectsManager::Shake(gameObject());
    Health* health = GetComponent<Health>();
    if (EffectsManager* effects = OptionalManager<EffectsManager>()) {
        engine::Object* spot = hitSpot.Get();
        // At least 1, which avoids a division by zero. A hit of 5 on 20 health gives an explosion
        // of 0.25; the share is not capped, so 30 on 20 gives 1.5.
        const float maxHealth = health ? static_cast<float>(std::max(health->maxHealth, 1)) : 1;
        effects->HitExplosion(spot ? spot->transform.position() : transform().position(),
                              ColorEnumHelper::ColorEnumToColor(color()),
                              static_cast<float>(damage) / maxHealth);
    }
    PendingActionPtr steps = invoker ? invoker : AnimationManager::GetNewRootAction();
    if (health) health->Damage(steps, damage);
    if (frozen) RemoveFrozen();
    // Queued after the damage and tested when it runs, so a hit that kills the enemy raises no
    // trigger.
    if (triggerAbilities) Trigger(steps, this, AbilityTrigger::AFTER_THIS_ENEMY_IS_ATTACKED);
}

void Enemy::DoTintAnimation(engine::Color color) {
    if (noTintOnHit) return;
    GameCharacter* character = gameCharacter.Get();
    engine::Image* portrait = character ? character->image.Get() : nullptr;
    if (!portrait) return;
    // White at alpha 0 is the portrait's resting colour here, so alpha acts as the strength of the
    // tint and not as visibility.
    portrait->SetColor({color.r, color.g, color.b, 0});
    engine::Handle<engine::Image> tinted(portrait);
    // Alpha rises to 0.25 in 0.125 seconds and the second loop brings it back, a quarter of a
    // second in all. The handle lets the tween outlast the portrait, reading 0 and writing
    // nothing.
    engine::Tweens::To([tinted] { return tinted ? tinted->color().a : 0.0f; },
                       [tinted](float alpha) {
                           if (engine::Image* image = tinted.Get()) {
                               engine::Color c = image->color();
                               c.a = alpha;
                               image->SetColor(c);
                           }
                       },
                       0.25f, 0.125f)
        ->SetLoops(2, engine::LoopType::Yoyo)
        ->SetTarget(engine::TweenTarget::Of(*portrait))
        ->OnComplete([tinted] {
            if (engine::Image* image = tinted.Get()) image->SetColor({1, 1, 1, 0});
        });
}

void Enemy::RefreshDangerText() {
    engine::Text* text = dangerText.Get();
    if (!text) return;
    HeroManager* team = OptionalManager<HeroManager>();
    Health* wall = team ? team->health() : nullptr;
    // Bonus health counts and equality is enough: 12 damage against 10 health and 2 bonus shows
    // the text. The team's shields are left out of the comparison, and without a wall the text is
    // hidden.
    text->gameObject()->SetActive(wall && damage() >= wall->currentHealthPlusBonusHealth());
}

void Enemy::SetShown(bool shown) {
    // The group is added at the first call and reused afterwards. Only its alpha changes, so a
    // hidden enemy stays active and keeps its countdown.
    auto* whole = GetComponent<engine::Group>();
    if (!whole) whole = gameObject()->AddComponent<engine::Group>();
    whole->SetAlpha(shown ? 1 : 0);
}

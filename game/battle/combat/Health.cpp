/*
 * Keeps the health of the team's wall and of the enemies; at the start, the presence of iceWall
 * tells the two apart. Damage taken, bonus health and pending repair are held beside maxHealth,
 * and RefreshUI turns them into number, bar and strips. Damage uses up bonus health first and ends
 * in a loss for the wall or in Die for an enemy. One Heal overload gathers repair in heal, and the
 * other spends it in a queued step. The wall's maxHealth is normally summed from the heroes'
 * contributions as their hearts land, so it is 0 until then.
 */
#include "game/battle/combat/Health.h"
#include "game/battle/combat/LevelManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/abilities/AbilityTrigger.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/ColorSquareIcon.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/FloatText.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/IceWall.h"
#include "game/content/CharacterData.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/DeltaSlider.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

constexpr int NO_WALL_HEALTH = 10000;
// How long the repair figure flies to the number.
constexpr float REPAIR_FLIGHT_DURATION = 0.25f;
// The hearts that build the wall: a little larger than a colour badge, in the health sprite; they leave
// a quarter second apart after the cubes appear, and each flight takes 0.75 seconds.
constexpr float HEART_MARGIN = 20;
constexpr const char* HEART_SPRITE = "health";
constexpr float WALL_BUILD_PAUSE = 0.5f;
constexpr float HEART_STAGGER = 0.25f;
constexpr float HEART_FLIGHT = 0.75f;

// Gives null for a missing label, so callers can skip the pop with a single test.
engine::Object* ObjectOf(const engine::Handle<engine::Text>& text) {
    engine::Text* t = text.Get();
    return t ? t->gameObject() : nullptr;
}

void PlayEffect(const AudioClipData AudioManager::*clip) {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->*clip);
}

// The enemy this health belongs to: on its own object or above it.
Enemy* OwnerEnemy(const Health& health) {
    return health.gameObject() ? health.gameObject()->GetComponentInParent<Enemy>() : nullptr;
}

}  // namespace

// A negative count is stored as 0. While the count is above 0, Damage has no effect and pending
// repair is thrown away; the wall's colour is only the visible side of that.
void Health::SetFrozenTurns(int value) {
    _frozenTurns = std::max(0, value);
    IceWall* wall = iceWall.Get();
    if (!wall) return;
    if (_frozenTurns > 0)
        wall->ColorFrozen();
    else
        wall->ColorNormal();
}

// Bonus health is not counted. The zero check avoids a division by 0 before the wall is built, and
// the result can drop below 0: 130 damage on a maximum of 100 gives -0.3.
float Health::healthLeftFactor() const {
    if (maxHealth <= 0) return 0;
    return static_cast<float>(maxHealth - damage) / static_cast<float>(maxHealth);
}

void Health::PreStartGame() {
    if (engine::Text* number = label.Get()) {
        number->SetText("");
        number->SetColor(engine::Color::White());
    }
    if (engine::Text* repair = repairLabel.Get()) repair->SetText("");
}

// Clears what an earlier battle left, then takes one of two ways. Without an ice wall the maximum
// is set at once from newMaxHealth; with one, newMaxHealth is ignored and the maximum comes from
// the heroes, which needs an invoker to queue the building on.
void Health::StartGame(const PendingActionPtr& invoker, int newMaxHealth) {
    recovery = 0;
    damage = 0;
    heal = 0;
    SetFrozenTurns(0);
    bonusHealth = 0;
    maxHealth = 0;

    if (!iceWall) {
        // At least 1, so that healthLeftFactor has a divisor and the bar has a range.
        maxHealth = newMaxHealth > 0 ? newMaxHealth : 1;
        if (engine::Image* fill = sliderFillImage.Get()) {
            GameCharacter* character = gameObject()->GetComponentInParent<GameCharacter>();
            ColorEnum color =
                character && character->characterData ? character->characterData->color : ColorEnum::None;
            SpriteReferencesManager::SetSprite(
                "enemyHealthBarFill_" + ColorEnumHelper::ColorEnumToString(color), *fill);
        }
        RefreshUI();
        // Recording starts after the refresh has given the bar its opening value.
        if (DeltaSlider* strip = deltaLoseSlider.Get()) strip->StartRecordingDelta();
        if (DeltaSlider* strip = deltaGainSlider.Get()) strip->StartRecordingDelta();
        return;
    }

    if (engine::Text* number = label.Get()) number->SetText("");
    GameEngine* battle = OptionalManager<GameEngine>();
    if (battle && battle->noWall) {
        maxHealth = NO_WALL_HEALTH;
        return;
    }
    if (!invoker) return;
    BuildWall(invoker);
}

// Only queues the work: the actions run later, after this function has returned. That is why the
// hearts sit in a shared list, kept alive by the actions that capture it.
void Health::BuildWall(const PendingActionPtr& invoker) {
    // The heart of each hero, in team order; made by the hearts step, flown by the build step.
    auto hearts = std::make_shared<std::vector<engine::Handle<engine::Object>>>();
    invoker->AddPause(AnimationManager::REFRESH_DURATION);
    invoker->AddAction([hearts](PendingActionPtr) {
        HeroManager* team = OptionalManager<HeroManager>();
        FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
        if (!team) return;
        for (const engine::Handle<Hero>& member : team->heroes) {
            Hero* hero = member.Get();
            GameCharacter* character = hero ? hero->gameCharacter.Get() : nullptr;
            engine::Object* heart =
                character ? CreateColorSquareIcon(ColorEnum::Heart, character->colorImageSize + HEART_MARGIN,
                                                  std::to_string(character->health()))
                          : nullptr;
            // A missing heart is stored too, as the build step pairs hearts with heroes by index;
            // skipping it would send the later hearts from the wrong heroes.
            hearts->emplace_back(heart);
            if (!heart) continue;
            if (auto* visual = heart->GetComponent<ColorSquare>()) {
                if (engine::Image* symbol = visual->bgImage.Get())
                    SpriteReferencesManager::SetSprite(HEART_SPRITE, *symbol);
                if (engine::Image* lit = visual->colorImage.Get())
                    SpriteReferencesManager::SetSprite(HEART_SPRITE, *lit);
                hero->wallHealthContributionText = visual->text;
            }
            if (flying) heart->SetParent(flying->flyingIconsParent.Get(), false);
            heart->transform.SetPosition(hero->transform().position());
        }
    });
    // Raised now, so that the team bonuses' steps land between the hearts and the build.
    if (GameEngine* battle = OptionalManager<GameEngine>())
        battle->TriggerAbilities(invoker, AbilityTrigger::BEFORE_BUILD_WALL, nullptr);
    invoker->AddPause(WALL_BUILD_PAUSE);
    // Captured as a handle, since this object may be gone when the queued steps run; they look it
    // up again and stop if it is.
    engine::Handle<Health> self(this);
    invoker->AddAction([self, hearts](PendingActionPtr) {
        Health* wall = self.Get();
        HeroManager* team = OptionalManager<HeroManager>();
        if (!wall || !team) return;
        if (IceWall* ice = wall->iceWall.Get()) ice->StartGame();
        engine::Text* number = wall->label.Get();
        if (number) number->SetText("0");
        FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
        PendingActionPtr landing = AnimationManager::GetNewRootAction();
        const engine::Vec3 to = number ? number->transform().position() : wall->transform().position();
        // A copy of the team, so that the landings and the final sum go over the same heroes even
        // if the team's list changes meanwhile.
        std::vector<engine::Handle<Hero>> builders = team->heroes;
        for (size_t k = 0; k < builders.size(); ++k) {
            Hero* hero = builders[k].Get();
            engine::Object* heart = k < hearts->size() ? (*hearts)[k].Get() : nullptr;
            // The delay grows with the index: the third heart (k = 2) waits 0.5 seconds and, after
            // a flight of 0.75, lands at 1.25.
            if (heart && hero && flying)
                flying->Fly(landing, heart, hero->transform().position(), to,
                            HEART_STAGGER * static_cast<float>(k), HEART_FLIGHT, {});
            engine::Handle<Hero> builder = builders[k];
            landing->AddAction([self, builder](PendingActionPtr) {
                Health* h = self.Get();
                Hero* landed = builder.Get();
                if (!h || !landed) return;
                // Gives the running figure a player sees: contributions of 100, 150 and 200 show
                // 100, 250 and 450. A hero without a heart still adds its share.
                h->maxHealth += landed->wallHealthContribution;
                if (GameCharacter* character = landed->gameCharacter.Get())
                    h->recovery += character->recovery();
                if (engine::Text* shown = h->label.Get()) {
                    shown->SetText(std::to_string(h->maxHealth));
                    // The pop runs beside the landings, which keep their quarter second apart.
                    EffectsManager::SlowPop(nullptr, shown->gameObject());
                }
            });
        }
        landing->AddAction([self, builders](PendingActionPtr) {
            Health* h = self.Get();
            if (!h) return;
            int total = 0;
            for (const engine::Handle<Hero>& member : builders)
                if (Hero* hero = member.Get()) total += hero->wallHealthContribution;
            // Set from a fresh sum and not left at the running figure, so a contribution that
            // changed during the landings counts with its latest value. The refresh then gives the
            // bar its range.
            h->maxHealth = total;
            h->RefreshUI();
        });
    });
}

void Health::Damage(const PendingActionPtr& invoker, int amount, bool testOnly) {
    // A zero or negative amount does nothing, so this method cannot be used to repair.
    if (amount <= 0 || _frozenTurns > 0) return;
    if (bonusHealth <= 0) {
        damage = std::max(0, damage + amount);
        if (testOnly) return;
    } else {
        // Bonus health takes the hit first. With 30 bonus, a hit of 50 leaves rest -20, so 20 goes
        // on to damage and the bonus ends at 0; a hit of 20 leaves 10 bonus and no damage.
        const int rest = bonusHealth - amount;
        const int overflow = rest < 0 ? -rest : 0;
        damage = std::max(0, damage + overflow);
        // The test run stops before bonusHealth is changed, so its caller has only damage to
        // restore.
        if (testOnly) return;
        bonusHealth = std::max(0, rest);
    }

    if (engine::Object* number = ObjectOf(label)) EffectsManager::Pop(invoker, number);
    RefreshUI();
    if (maxHealth - damage > 0) return;

    // Health with no enemy on its object or above it is the team's wall, and its end loses the
    // battle.
    if (!OwnerEnemy(*this)) {
        if (GameEngine* battle = OptionalManager<GameEngine>()) battle->OnLose();
        return;
    }
    Die(invoker);
}

// Expects an owning enemy, which Damage checks before calling. An enemy already marked destroyed
// returns at once, so a further hit does not queue the death steps again.
void Health::Die(const PendingActionPtr& invoker) {
    Enemy* enemy = OwnerEnemy(*this);
    if (enemy->destroyed) return;
    if (DeltaSlider* strip = deltaLoseSlider.Get()) {
        strip->StopRecordingDelta(nullptr);
        strip->dead = true;
    }
    if (DeltaSlider* strip = deltaGainSlider.Get()) strip->dead = true;
    // The destruction is started now and finished in the last queued step, so the abilities raised
    // by the death run in between, while the enemy can still be passed to them.
    if (LevelManager* levels = OptionalManager<LevelManager>()) levels->StartDestroyingEnemy(enemy);

    // A hit dealt outside any action tree still finishes the death, on a tree of its own.
    PendingActionPtr steps = invoker ? invoker : AnimationManager::GetNewRootAction();
    // The steps run later, so they hold a handle and check it before touching the enemy.
    engine::Handle<Enemy> dying = enemy;
    steps->AddAction([dying](PendingActionPtr node) {
        Enemy* e = dying.Get();
        GameEngine* battle = OptionalManager<GameEngine>();
        if (e && battle)
            battle->TriggerAbilities(node, AbilityTrigger::AFTER_THIS_ENEMY_DIES, e->gameObject());
    });
    steps->AddAction([dying](PendingActionPtr) {
        Enemy* e = dying.Get();
        LevelManager* levels = OptionalManager<LevelManager>();
        if (e && levels) levels->FinishDestroyingEnemy(e);
    });
}

// Runs the real damage rules as a test and puts damage back. With a maximum of 200 and 50 damage,
// an amount of 60 gives (200 - 110) / 200 = 0.45. Bonus health and freezing are thus taken into
// account, and the null invoker is never reached.
float Health::GetHealthLeftFactorAfterDamage(int amount) {
    const int saved = damage;
    Damage(nullptr, amount, true);
    const float factor = healthLeftFactor();
    damage = saved;
    return factor;
}

// Adds to the pending repair and queues the step that spends it. If amounts of 30 and 20 are both
// added before the first step runs, that step repairs 50 and the second finds nothing left.
void Health::Heal(const PendingActionPtr& invoker, int amount) {
    heal += static_cast<float>(amount);
    RefreshUI();
    HeroManager* team = OptionalManager<HeroManager>();
    Health* wall = team ? team->GetComponent<Health>() : nullptr;
    if (engine::Object* repair = wall ? ObjectOf(wall->repairLabel) : nullptr)
        EffectsManager::FastPop(invoker, repair);
    PendingActionPtr steps = invoker ? invoker : AnimationManager::GetNewRootAction();
    engine::Handle<Health> self = this;
    steps->AddAction([self](PendingActionPtr node) {
        if (Health* health = self.Get()) health->Heal(node);
    });
}

void Health::Heal(const PendingActionPtr& invoker) {
    // Repair that finds no damage is dropped, not saved for a later hit.
    if (heal <= 0 || damage <= 0) {
        heal = 0;
        RefreshUI();
        return;
    }
    // Tested after the empty case, so "No Heal!" floats only when there was repair to lose.
    if (_frozenTurns > 0) {
        engine::Text* repair = repairLabel.Get();
        FloatText(repair ? repair->transform().position() : transform().position(), "No Heal!", 36);
        heal = 0;
        RefreshUI();
        return;
    }
    // Whole points only: a heal of 12.7 repairs 12 and the rest is lost when heal is cleared. The
    // figure must be taken before that, and it is not cut to the damage: 30 on a damage of 10
    // leaves 0 damage and still shows "+30".
    damage = std::max(0, damage - engine::FloorToInt(heal));
    const int repaired = engine::FloorToInt(heal);
    heal = 0;

    engine::Text* number = label.Get();
    if (!number) {
        PlayEffect(&AudioManager::clipWallRepair);
        RefreshUI();
        return;
    }

    // The repair figure flies from the repair label to the number.
    PendingActionPtr steps = invoker ? invoker : AnimationManager::GetNewRootAction();
    engine::Text* repair = repairLabel.Get();
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    if (repair && flying) {
        engine::Object* copy = FlyingIconManager::CreateText(
            repair->transform().position(), "+" + std::to_string(repaired), repair->fontSize());
        if (copy) {
            copy->transform.SetLocalScale({1, 1, 1});
            // The label is emptied as the copy takes off, so the figure is not seen twice.
            repair->SetText("");
            flying->Fly(steps, copy, repair->transform().position(), number->transform().position(), 0,
                        REPAIR_FLIGHT_DURATION, {});
        }
    }
    engine::Handle<Health> self = this;
    // Queued after the flight, so the pop and the wall's repair follow the figure's arrival. The
    // factor is read when the step runs and so includes hits taken meanwhile.
    steps->AddAction([self](PendingActionPtr node) {
        Health* health = self.Get();
        if (!health) return;
        if (engine::Object* shown = ObjectOf(health->label)) EffectsManager::Pop(node, shown);
        if (IceWall* wall = health->iceWall.Get()) {
            PlayEffect(&AudioManager::clipWallRepair);
            wall->Heal(node, health->healthLeftFactor());
            node->AddPause(0.25f);
        }
    });
    RefreshUI();
}

void Health::AddBonusHealth(int amount) {
    // Bonus health leaves maxHealth and damage alone: the number grows, but the bar stays where it
    // is.
    bonusHealth += amount;
    if (engine::Object* number = ObjectOf(label)) EffectsManager::Pop(nullptr, number);
    RefreshUI();
}

void Health::RefreshUI() {
    if (engine::Text* number = label.Get()) {
        if (engine::Text* repair = repairLabel.Get()) {
            // Pending repair below one whole point shows as nothing, matching the rounding in
            // Heal.
            const int pending = engine::FloorToInt(heal);
            repair->SetText(pending > 0 ? "+" + std::to_string(pending) : "");
        }
        // The health itself may fall below 0 with the last hit; the number a player reads does not.
        number->SetText(std::to_string(std::max(0, currentHealthPlusBonusHealth())));
        // Bonus health wins over damage in the choice of colour, so a damaged bot with bonus
        // health shows the bonus colour.
        number->SetColor(bonusHealth > 0 ? bonusColor : damage <= 0 ? engine::Color::White() : damagedColor);
    }
    if (engine::Slider* bar = slider.Get()) {
        bar->SetMaxValue(static_cast<float>(maxHealth));
        // Read after the new maximum is set, so both readings are taken from the bar on the same
        // scale. When they are equal neither strip is touched.
        const float before = bar->value();
        bar->SetValue(static_cast<float>(maxHealth - damage));
        const float after = bar->value();
        DeltaSlider* lose = deltaLoseSlider.Get();
        DeltaSlider* gain = deltaGainSlider.Get();
        // The strip of the change shows it and shrinks away; the other starts afresh.
        DeltaSlider* shows = after < before ? lose : after > before ? gain : nullptr;
        DeltaSlider* restarts = after < before ? gain : after > before ? lose : nullptr;
        if (shows) shows->RefreshUI(true, 0.25f);
        if (restarts) {
            restarts->StopRecordingDelta(nullptr);
            restarts->StartRecordingDelta();
        }
    }
    if (iceWall)
        if (LevelManager* levels = OptionalManager<LevelManager>()) levels->RefreshDangerText();
}

// Restarts the recording of the loss strip alone; the gain strip is left as it is.
void Health::InitDeltaSlider() {
    if (DeltaSlider* strip = deltaLoseSlider.Get()) {
        strip->StopRecordingDelta(nullptr);
        strip->StartRecordingDelta();
    }
}

// The recovery tooltip follows the health tooltip: without the latter, neither is changed.
void Health::ShowTooltips(bool visible) {
    engine::Object* health = healthTooltip.Get();
    if (!health) return;
    health->SetActive(visible);
    if (engine::Object* recoveryTip = recoveryTooltip.Get()) recoveryTip->SetActive(visible);
}

void Health::ToggleHealthTooltip() {
    engine::Object* health = healthTooltip.Get();
    // This tooltip's state decides for the overlay tips as a whole: if it is showing they are
    // asked to hide, and if it is hidden or absent they are asked to show.
    if (GameEngine* battle = OptionalManager<GameEngine>())
        battle->ToggleAllOverlayTips(!health || !health->activeSelf());
}

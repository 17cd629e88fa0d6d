/*
 * Runs a battle level from its start through its turns to a win, a loss or a quit. A turn goes
 * round in a loop: ReadyTurn queues the preparation, ReadyStep hands the board to the player,
 * finished links arrive in OnAddLine while the timer runs, and StopTurn queues the whole
 * resolution, whose last step calls ReadyTurn again. Work that must follow an animation is queued
 * as steps under a PendingAction, and the steps look up managers and objects again when they run,
 * because these may be gone by then. OnGameEnd empties the queue and the timers and sets gameOver,
 * which turns later calls to end the turn or the level into no-ops.
 */
#include "game/battle/board/GameEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>

#include "engine/animator/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Base64.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/services/PublishingService.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/board/BattleLessonHook.h"
#include "game/battle/board/BonusDisplayManager.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/DrawParticle.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/Line.h"
#include "game/battle/board/LinkTestDisplay.h"
#include "game/battle/board/MatchHighlight.h"
#include "game/battle/board/MouseManager.h"
#include "game/battle/board/NumberHighlight.h"
#include "game/battle/combat/CharacterAbilities.h"
#include "game/battle/combat/CharacterAbility.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/EnemyShieldData.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/IceWall.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/player/MetricsManager.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/AppShell.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/MovieManager.h"
#include "game/presentation/PauseDialog.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/Hook.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"
#include "game/sequencing/Timer.h"

// Records the fill's resting x and its width, the two figures SetTimerBarPosition works from.
// Offset 0 means a full bar and minus the width an empty one.
void GameEngine::Start() {
    if (engine::Image* bar = timerBarFill.Get()) {
        timerFillStartX = bar->transform().localPosition().x;
        maxTimerBarOffset = bar->transform().rect().width;
    }
}

// The cast assigns only the GameEngineLevelState part of the object, so each field of that base
// returns to its default while prefabs, handles and settings declared elsewhere keep their values.
// A per-level field kept outside that base has to be cleared by hand, as StartGame does for some.
void GameEngine::ResetPerLevelState() {
    gameOver = false;
    static_cast<GameEngineLevelState&>(*this) = GameEngineLevelState{};
}

void GameEngine::DestroyChildren(engine::Object* parent) {
    if (!parent) return;
    while (parent->childCount() > 0) {
        engine::Object* child = parent->GetChild(0);
        // Detaching makes childCount fall. A destroyed object goes only at the end of the frame,
        // so without this the loop would meet the same first child for ever.
        child->Detach();
        engine::Object::Destroy(child);
    }
}

namespace {

// The centre of the battle's view, counted from its top-left corner as the banner's positions are; kept
// as it was outside the game's menus. Taken again before each banner, since the window may have been
// resized since the level started.
void CentreWaveBannerOnView(engine::Vec2& centre) {
    const AppShell* menu = Hook<AppShell>();
    const std::optional<engine::Rect> area = menu ? menu->BattleViewArea() : std::nullopt;
    if (!area) return;
    // The y is negative because the view lies below its top edge: an area of 800 by 600 gives
    // (400, -300). With no menu or no area the caller's value stays as it was.
    centre = {area->width / 2, -area->height / 2};
}

// One step per owner that, when it runs and the owner still exists, appends one step per ability of one
// of its lists.
template <class Owner>
void AppendStepsPerOwner(const PendingActionPtr& invoker, const std::vector<engine::Handle<Owner>>& owners,
                         AbilityList list, AbilityTrigger trigger,
                         const engine::Handle<engine::Object>& raisedBy) {
    for (const engine::Handle<Owner>& member : owners) {
        engine::Handle<Owner> owner = member;
        // The lambda holds its own copy of the handle and the list is read only when the step
        // runs, so an owner destroyed by an earlier step adds nothing.
        invoker->AddAction([owner, list, trigger, raisedBy](PendingActionPtr node) {
            Owner* live = owner.Get();
            // The template keyword is required because the type of live depends on Owner.
            auto* user = live ? live->template GetComponent<CharacterAbilities>() : nullptr;
            if (!user) return;
            user->AddTriggeredSteps(node, list, trigger, raisedBy);
        });
    }
}

}  // namespace

// Queues the abilities that answer a trigger in a fixed order: the leader's passives, then the
// heroes' active abilities in team order, then the enemies'. The gameOver test here applies at the
// time of the call, not when the queued steps run.
void GameEngine::TriggerAbilities(const PendingActionPtr& invoker, AbilityTrigger trigger,
                                  engine::Object* triggerer) {
    if (gameOver || !invoker) return;
    // The triggerer is read when each ability step runs; one destroyed meanwhile reads as none.
    engine::Handle<engine::Object> raisedBy(triggerer);
    if (HeroManager* team = OptionalManager<HeroManager>()) {
        // The leader's passives are added to the invoker during the call itself, while the two
        // lists below wait for each owner's step to run.
        if (Hero* leader = team->teamBonusHero.Get())
            if (auto* user = leader->GetComponent<CharacterAbilities>())
                user->AddTriggeredSteps(invoker, AbilityList::PASSIVE, trigger, raisedBy);
        AppendStepsPerOwner(invoker, team->heroes, AbilityList::ACTIVE, trigger, raisedBy);
    }
    if (LevelManager* level = OptionalManager<LevelManager>())
        AppendStepsPerOwner(invoker, level->enemies, AbilityList::ENEMY, trigger, raisedBy);
}

namespace {

void Tell(TutorialTrigger trigger) {
    NotifyLesson(trigger);
}

// Takes a pointer to a data member, so callers can name a clip without first fetching the
// AudioManager or testing it for null. With no manager nothing is played.
void PlayClip(const AudioClipData AudioManager::*clip) {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->*clip);
}

// A hero with no GameCharacter counts as not stunned; any turn count other than 0 counts as
// stunned.
bool IsStunned(const Hero& hero) {
    const GameCharacter* character = hero.gameCharacter.Get();
    return character && character->stunnedTurns() != 0;
}

// The heroes that take a link of this colour: those of the colour that are not stunned, in team order.
std::vector<Hero*> HeroesTaking(ColorEnum color) {
    // These are plain pointers for immediate use. A caller that needs a hero in a later step takes
    // a Handle to it first, as FlySymbols does.
    std::vector<Hero*> taking;
    if (HeroManager* team = OptionalManager<HeroManager>())
        for (const engine::Handle<Hero>& member : team->heroes)
            if (Hero* hero = member.Get(); hero && hero->color() == color && !IsStunned(*hero))
                taking.push_back(hero);
    return taking;
}

// The wall is the team's Health. It is null without a HeroManager and may be null with one, so
// callers test the result.
Health* Wall() {
    HeroManager* team = OptionalManager<HeroManager>();
    return team ? team->health() : nullptr;
}

// Seconds the level adds to each drawing turn. The turn's length and the length that counts as a
// full timer bar both include it, so extra time alone does not make the bar start partly drained.
float ExtraTime() {
    const LevelManager* level = OptionalManager<LevelManager>();
    return level && level->levelData ? level->levelData->extraTime : 0;
}

// The world positions of the link's matching squares, in drawing order.
std::vector<engine::Vec3> MatchingPositions(const Line& line) {
    std::vector<engine::Vec3> positions;
    const Grid* grid = OptionalManager<Grid>();
    for (const GridSquareState& state : line.gridSquareStates) {
        // Squares of another colour are passed over, so the result can be shorter than the link's
        // list of squares. Entry k is the k-th matching symbol, which is how FlySymbols indexes
        // it.
        if (state.color != line.color()) continue;
        const engine::Vec3 local = state.CalculatePos();
        positions.push_back(grid ? grid->LocalToGlobal(local) : local);
    }
    return positions;
}

}  // namespace

// ---- the timer

float GameEngine::timeForCurrentTurn() const {
    // Adds the level's extra time and any bonus time to the base, then takes off what each live
    // enemy steals. If the sum were 5 and three enemies stole 2 each, the result would be -1 and
    // the minimum would be returned instead.
    float time = BASE_TIME_PER_TURN + ExtraTime() + bonusTime;
    if (LevelManager* level = OptionalManager<LevelManager>())
        for (const engine::Handle<Enemy>& member : level->GetLiveEnemies())
            if (const Enemy* enemy = member.Get()) time -= enemy->stealingTimeSeconds;
    // Three thieves could leave a turn of no time or less, which the player could never play.
    return std::max(time, MIN_TIME_PER_TURN);
}

void GameEngine::StartTurn() {
    Timer* timer = OptionalManager<Timer>();
    if (!timer) return;
    // The callback must know its own action, but Schedule returns that action only after the
    // callback has been built. The shared slot is filled afterwards, and it holds a weak pointer
    // so that the action does not keep itself alive through its own callback.
    auto fired = std::make_shared<std::weak_ptr<ScheduledAction>>();
    timerAction = timer->Schedule(timeForCurrentTurn(), [this, fired] { OnTurnTimer(fired->lock()); });
    *fired = timerAction;
}

void GameEngine::OnTurnTimer(const ScheduledActionPtr& fired) {
    // The game clock keeps a stopped turn's timer: once the turn has let go of it, it does nothing, so it
    // cannot stop a later turn.
    if (!fired || timerAction != fired) return;
    MouseManager* mouse = OptionalManager<MouseManager>();
    if (mouse && mouse->drawState.currentLine) {
        // The link under the finger is finished as usual; its release stops the turn.
        timeDone = true;
        // With the action let go, Update stops moving the bar, and links finished from now on add
        // no time in OnAddLine.
        timerAction.reset();
    } else {
        StopTurn(false);
    }
}

// Slides the fill left from its resting place and hides it once it is fully drained. With a
// resting x of 10 and a width of 200, an offset of -50 puts it at -40 and leaves it visible, while
// -200 switches it off.
void GameEngine::SetTimerBarPosition(float offsetX) {
    engine::Image* bar = timerBarFill.Get();
    if (!bar) return;
    engine::Vec3 position = bar->transform().localPosition();
    position.x = timerFillStartX + offsetX;
    bar->transform().SetLocalPosition(position);
    bar->gameObject()->SetActive(offsetX > -maxTimerBarOffset);
}

// Shows before the turn starts how much of the usual time is missing. With a full time of 10 and 2
// stolen, drained is 1 - 8 / 10 = 0.2; bonus time would make it negative, and the clamp then
// leaves the bar full.
void GameEngine::UpdateStartTimerPosition() {
    const float drained = engine::Clamp01(1 - timeForCurrentTurn() / (BASE_TIME_PER_TURN + ExtraTime()));
    SetTimerBarPosition(-drained * maxTimerBarOffset);
}

// Moves the bar each frame while a timer is held and the mouse is drawing or in free movement. The
// two modes have different full lengths; in other states the bar stays where it was last put.
void GameEngine::Update() {
    if (!timerAction) return;
    MouseManager* mouse = OptionalManager<MouseManager>();
    if (!mouse) return;
    float total;
    if (mouse->currentState == &mouse->drawState)
        total = BASE_TIME_PER_TURN + ExtraTime();
    else if (mouse->currentState == &mouse->freeMovementState)
        total = freeMovementTime;
    else
        return;
    const float left = static_cast<float>(timerAction->GetTimeUntil());
    // With a total of 10 and 4 left, drained is 0.6. Time added by links can push left above
    // total, which the clamp shows as a full bar, and a total of 0 counts as empty instead of
    // dividing by zero. cheatTimeVisual shifts the picture only, not the timer.
    const float drained = total > 0 ? engine::Clamp01(1 - (left - cheatTimeVisual) / total) : 1;
    SetTimerBarPosition(-drained * maxTimerBarOffset);
}

// ---- the ready turn

void GameEngine::FadeBoard(float alpha) {
    // Starts a tween and returns, so the board still has its old opacity at that moment.
    // SetBoardAlpha is the form that takes effect at once.
    Grid* grid = OptionalManager<Grid>();
    if (!grid) return;
    engine::Group* group = grid->GetComponent<engine::Group>();
    if (!group) group = grid->gameObject()->AddComponent<engine::Group>();
    engine::UiTweens::GroupFade(*group, alpha, AnimationManager::POP_DURATION);
}

// Clears the two end-of-turn flags at once, which lets StopTurn work again, and queues the rest
// under the invoker: board, team and level reset, wave check, ability triggers, and finally
// ReadyStep.
void GameEngine::ReadyTurn(const PendingActionPtr& invoker) {
    timeDone = false;
    turnStopped = false;
    LevelManager* level = OptionalManager<LevelManager>();
    // Returning from this branch leaves the rest unqueued, so ReadyStep does not follow and the
    // player is not given another turn.
    if (level && level->NoMoreEnemies()) {
        // Past the last wave this leads to the win.
        level->CheckForNewWave(invoker, true, false, false);
        return;
    }
    // turnsTaken rises only in StopTurn, so it is still 0 until the level's first turn has ended.
    const bool firstTurn = turnsTaken == 0;

    invoker->AddAction([this](PendingActionPtr step) {
        Grid* grid = OptionalManager<Grid>();
        if (grid) grid->OnShow();
        FadeBoard(1);
        if (BonusDisplayManager* panel = OptionalManager<BonusDisplayManager>())
            if (engine::Object* shown = panel->bonusDisplay.Get()) shown->SetActive(false);
        // The grid gets the step itself, so what it queues there belongs to this step and not to a
        // root of its own.
        if (grid) grid->Reset(step);
        if (doNumberHighlighting) NumberHighlight::GetReady();
    });
    invoker->AddAction([](PendingActionPtr) {});
    invoker->AddAction([](PendingActionPtr) {
        if (HeroManager* team = OptionalManager<HeroManager>()) {
            team->Reset();
        }
        if (LevelManager* level = OptionalManager<LevelManager>()) level->Reset();
    });
    // The wave check is queued behind the team and level resets and ahead of the ability triggers.
    invoker->AddAction([](PendingActionPtr step) {
        if (LevelManager* level = OptionalManager<LevelManager>())
            level->CheckForNewWave(step, true, false, false);
    });
    invoker->AddAction([](PendingActionPtr) {});
    if (firstTurn)
        invoker->AddAction([this](PendingActionPtr step) {
            // Called from inside the step and not while queuing, so the heroes and enemies are
            // listed as they stand after the wave check step has run.
            TriggerAbilities(step, AbilityTrigger::BEFORE_FIRST_TURN, nullptr);
        });
    invoker->AddAction(
        [this](PendingActionPtr step) { TriggerAbilities(step, AbilityTrigger::BEFORE_TURN, nullptr); });
    invoker->AddAction([](PendingActionPtr) { Tell(TutorialTrigger::AFTER_TURN_EFFECTS); });
    invoker->AddAction([this](PendingActionPtr) { ReadyStep(); });
}

// The point where the player gets control. Letting go of the timer keeps the bar still until a new
// turn or a free movement period schedules one, and the bar then shows any time already stolen.
void GameEngine::ReadyStep() {
    timerAction.reset();
    if (MouseManager* mouse = OptionalManager<MouseManager>()) mouse->ChangeState(&mouse->readyState);
    SetTimerBarPosition(0);
    UpdateStartTimerPosition();
    Tell(TutorialTrigger::READY_TURN);

    BattleLessonHook* lessons = Hook<BattleLessonHook>();
    const LevelManager* level = OptionalManager<LevelManager>();
    // currentWave counts from 0, so in a level of three waves this holds at index 2. The lesson is
    // told once for each hero whose first active ability needs no more charge.
    if (lessons && lessons->IsTeaching() && level && level->levelData &&
        level->currentWave == level->levelData->realNumWaves() - 1)
        if (HeroManager* team = OptionalManager<HeroManager>())
            for (const engine::Handle<Hero>& member : team->heroes) {
                const auto* user = member ? member->GetComponent<CharacterAbilities>() : nullptr;
                const CharacterAbility* ability = user ? user->firstActiveAbility() : nullptr;
                if (ability && ability->chargeNeeded() <= 0)
                    Tell(TutorialTrigger::READY_TURN_WITH_ABILITY_CHARGED);
            }

    if (Grid* grid = OptionalManager<Grid>()) grid->ShowHint();
    // The search for a hint waits two seconds. supressHints holds back only this delayed search,
    // since ShowHint has already been called above.
    if (!supressHints)
        if (Timer* timer = OptionalManager<Timer>())
            hintAction = timer->Schedule(2, [this] { OnHintTime(); });
    if (LinkTestDisplay* strip = LessonLinkStrip()) strip->gameObject()->SetActive(true);
}

void GameEngine::OnHintTime() {
    Grid* grid = OptionalManager<Grid>();
    // A board that already has links on it gets no hint.
    if (!grid || !grid->lines.empty()) return;
    // The search may re-deal the board: never under a finger that is drawing a link.
    if (MouseManager* mouse = OptionalManager<MouseManager>(); mouse && mouse->drawState.currentLine) return;
    grid->FindHint();
}

// ---- link intake

void GameEngine::OnAddLine(const std::shared_ptr<Line>& line) {
    // Takes in a finished link. Added time, enemy reactions, pending counts, sounds and bursts
    // happen at once; what depends on the symbols reaching their target is queued under a new
    // root.
    if (!line) return;
    minMatches = 2;
    // A link released after the time ran out finds no timer here, because OnTurnTimer has let go
    // of it, and so it adds no time.
    if (timerAction) timerAction->AddTime(line->GetBonusTime());
    if (LevelManager* level = OptionalManager<LevelManager>()) {
        // An enemy's reaction may change the live list.
        const std::vector<engine::Handle<Enemy>> live = level->GetLiveEnemies();
        for (const engine::Handle<Enemy>& member : live)
            if (Enemy* enemy = member.Get()) enemy->OnAddLine(line.get());
    }
    PendingActionPtr root = AnimationManager::GetNewRootAction();

    const ColorEnum color = line->color();
    const int matches = line->GetMatches();
    bool multiAttack = false;
    const HeroManager* team = OptionalManager<HeroManager>();
    const int aoeLinksNeeded = team ? team->aoeLinksNeeded : HeroManager::AOE_LINKS_NEEDED;
    for (Hero* hero : HeroesTaking(color)) {
        // pendingMatches counts links whose symbols have not all landed yet; FlySymbols turns them
        // into numMatches. With a threshold of 3, one landed and one in flight, this link makes 1
        // + 2 = 3 and is announced, while the next makes 4 and is not.
        hero->pendingMatches += 1;
        // Only the link that brings the count exactly to the threshold is announced.
        if (hero->numMatches + hero->pendingMatches == aoeLinksNeeded) multiAttack = true;
    }
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    if (multiAttack && flying)
        if (engine::Object* layer = flying->flyingIconsParent.Get()) {
            engine::Object* banner = engine::Instantiate(multiAttackImage, layer);
            banner->transform.SetPosition(line->GetLastGridSquareGlobalPosForFloatingText());
            if (auto* image = banner->GetComponent<engine::Image>())
                EffectsManager::ActivateAndFadeInGraphic(*image);
            banner->transform.SetLocalScale({0.1f, 0.1f, 0.1f});
            // The icon layer can be emptied while the banner is still growing, so the callback
            // holds handles and does nothing if the banner or the manager is gone.
            engine::Handle<engine::Object> held(banner);
            engine::Handle<FlyingIconManager> floater(flying);
            engine::Tweens::Scale(banner->transform, 1.0f, AnimationManager::POP_DURATION)
                ->OnComplete([held, floater] {
                    if (held && floater) floater->Float(held.Get(), 1, 0.5f);
                });
            // One draw serves both tests, which gives the first two clips a chance of 40% each and
            // the rare one 20%.
            const float r = engine::Random::Value();
            PlayClip(r < 0.4f   ? &AudioManager::clipMultiAttack1
                     : r < 0.8f ? &AudioManager::clipMultiAttack2
                                : &AudioManager::clipMultiAttackRare);
        }
    PlayClip(matches == 4 ? &AudioManager::clip4Link : &AudioManager::clip2Link);
    if (EffectsManager* effects = OptionalManager<EffectsManager>())
        for (const engine::Vec3& position : MatchingPositions(*line)) {
            effects->Burst(position, color, line->GetBurstCount());
            if (matches == 4) effects->PlayAtLocation(fourOfAKindParticlePrefab, position);
        }

    if (!noHeroes) root->AddAction([this, line](PendingActionPtr node) { FlySymbols(node, line); }, true);
    Tell(TutorialTrigger::AFTER_LINK);
    if (color == ColorEnum::Ltblue) Tell(TutorialTrigger::AFTER_BLUE_LINK);
    // Queued behind the flight step, so a lesson that ends the turn after a given colour first
    // lets the link's symbols play out. StopTurn does nothing if the turn has already been
    // stopped.
    root->AddAction([this, color](PendingActionPtr) {
        Tell(TutorialTrigger::AFTER_LINK_ANIMATION);
        if ((color == ColorEnum::Ltblue && stopTurnAfterBlueLink) ||
            (color == ColorEnum::Purple && stopTurnAfterPurpleLink))
            StopTurn(false);
    });
}

// Makes a symbol that belongs to no cell, sized like a grid square so that it matches the board it
// seems to leave. It gets no position here; the caller passes its start to Fly.
engine::Object* GameEngine::CreateLooseSymbol(ColorEnum color) const {
    engine::Object* symbol = engine::Instantiate(colorSquarePrefab);
    if (FlyingIconManager* flying = OptionalManager<FlyingIconManager>())
        if (engine::Object* layer = flying->flyingIconsParent.Get()) symbol->SetParent(layer, false);
    if (const Grid* grid = OptionalManager<Grid>())
        symbol->transform.SetSize(grid->CalculateGridSquareSize());
    // The template may come without a ColorSquare; one is then added so that the colour can be
    // set.
    ColorSquare* visual = symbol->GetComponent<ColorSquare>();
    if (!visual) visual = symbol->AddComponent<ColorSquare>();
    visual->SetColor(color);
    return symbol;
}

// Sends copies of the link's matching symbols to their target and applies their effect as each one
// lands. Hearts go to the wall's repair label. Other colours go to every hero that takes them,
// each with a full set, so two such heroes and a link of 4 make 8 symbols.
void GameEngine::FlySymbols(const PendingActionPtr& node, const std::shared_ptr<Line>& line) {
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    if (!flying) return;
    const ColorEnum color = line->color();
    const int matches = line->GetMatches();
    const std::vector<engine::Vec3> from = MatchingPositions(*line);
    engine::Handle<FlyingIconManager> flyer(flying);
    // Symbol k leaves 0.05 k s late and flies 0.5 (1 + 0.1 k) s.
    auto fly = [&](const PendingActionPtr& flight, engine::Object* symbol, int k, engine::Vec3 to) {
        // This lambda refers to locals of FlySymbols, so it is called only before the function
        // returns. The landing steps run later and therefore capture by value or by handle.
        flying->Fly(flight, symbol, from[k], to, 0.05f * static_cast<float>(k),
                    AnimationManager::FLYING_ICON_DURATION * (1 + 0.1f * static_cast<float>(k)), {},
                    engine::Ease::Linear);
    };

    if (color == ColorEnum::Heart) {
        Health* wall = Wall();
        engine::Text* label = wall ? wall->repairLabel.Get() : nullptr;
        const engine::Vec3 to = label ? label->transform().position() : engine::Vec3{};
        engine::Handle<Health> health(wall);
        for (int k = 0; k < static_cast<int>(from.size()); ++k) {
            // An empty step for each symbol holds its flight and then the landing, so the repair
            // is not counted before the symbol has arrived.
            PendingActionPtr flight = node->AddAction({});
            fly(flight, CreateLooseSymbol(color), k, to);
            flight->AddAction([this, health, line, k, color, to](PendingActionPtr) {
                // Set on landing even when the wall is frozen or gone, since it comes before both
                // tests.
                didLinkRepair = true;
                Health* target = health.Get();
                if (!target) return;
                if (target->frozenTurns() == 0) {
                    // Repair is only gathered here, one share per symbol. The wall gets it later,
                    // when the repair step queued by StopTurn calls Heal.
                    target->heal += static_cast<float>(target->recovery) * Line::GetPartialScore(k);
                    target->RefreshUI();
                    if (engine::Text* repair = target->repairLabel.Get())
                        EffectsManager::Pop(nullptr, repair->gameObject());
                    return;
                }
                // A frozen wall takes no repair: the symbol bounces off.
                FlyingIconManager* bouncer = OptionalManager<FlyingIconManager>();
                if (!bouncer) return;
                const float u = engine::Random::Range(-1.0f, 1.0f);
                const engine::Vec3 direction{u, 1, 0};
                // Scales the direction to a length of 3, so each symbol bounces equally far
                // whatever its angle. u = 0 gives (0, 3, 0) and u = 1 gives about (2.12, 2.12, 0).
                const engine::Vec3 away = direction * (3.0f / direction.Length());
                // The bounce goes under its own root, not under the flight that has just ended.
                bouncer->Fly(AnimationManager::GetNewRootAction(), CreateLooseSymbol(color), to, to + away, 0,
                             AnimationManager::FLYING_ICON_DURATION, {}, engine::Ease::Linear);
            });
        }
        return;
    }

    for (Hero* hero : HeroesTaking(color)) {
        engine::Handle<Hero> held(hero);
        const GameCharacter* character = hero->gameCharacter.Get();
        const engine::Image* badge = character ? character->colorImage.Get() : nullptr;
        // Without a colour badge to aim at, the symbols fly to the hero itself.
        const engine::Vec3 to = badge ? badge->transform().position() : hero->transform().position();
        for (int k = 0; k < static_cast<int>(from.size()); ++k) {
            engine::Object* symbol = CreateLooseSymbol(color);
            PendingActionPtr flight = node->AddAction({});
            fly(flight, symbol, k, to);
            // Symbol 0 has no delay and a flight of 0.5 s, so its glow is set off at 0.45 s, just
            // before it lands.
            if (k == 0)
                // The glow comes as the first symbol lands; nothing waits for it.
                engine::Tweens::NewSequence()
                    ->AppendInterval(AnimationManager::FLYING_ICON_DURATION - 0.05f)
                    ->OnComplete([held] {
                        // A level that ended meanwhile shows no more of its turn.
                        const GameEngine* battle = instance();
                        if (Hero* arrived = held.Get(); arrived && battle && !battle->gameOver)
                            arrived->OnAddPower(nullptr, true);
                    });
            flight->AddAction([held, k, matches](PendingActionPtr) {
                Hero* arrived = held.Get();
                if (!arrived) return;
                arrived->turnMultiplier += Line::GetPartialScore(k);
                arrived->RefreshUI();
                arrived->OnAddPower(nullptr, false);
                // Each symbol adds its share of the multiplier, but the link counts once, with its
                // last symbol: k = 3 for 4 matches. Moving 1 from pendingMatches to numMatches
                // leaves the sum that OnAddLine compares unchanged.
                if (k + 1 != matches) return;
                arrived->numMatches += 1;
                arrived->pendingMatches -= 1;
                const HeroManager* team = OptionalManager<HeroManager>();
                // Tests for at least the threshold, unlike the announcement in OnAddLine, so links
                // past it enable the attack as well.
                if (team && arrived->numMatches >= team->aoeLinksNeeded) arrived->EnableAOEAttack(true);
            });
        }
    }
}

void GameEngine::UpdateBonusText() {
    const Grid* grid = OptionalManager<Grid>();
    BonusDisplayManager* panel = OptionalManager<BonusDisplayManager>();
    if (!grid || !panel) return;
    // An empty text means there is nothing to show, and the panel then keeps its previous figure.
    const std::string percent = Grid::LineBonusToText(grid->GetLineBonus());
    if (percent.empty()) return;
    if (engine::Text* figure = panel->finalBonus.Get()) figure->SetText(percent);
}

// ---- the end of the turn

void GameEngine::StopTurn(bool skipHeroTurn) {
    // Ends the player's part of the turn once: turnStopped blocks repeated calls until ReadyTurn
    // clears it. The flags, timer, bar and mouse state change at once, and everything after that
    // is queued as numbered steps under one root.
    if (gameOver || turnStopped) return;
    // With skipHeroTurn the pauses made from r last 0 s, and further down the board pause and the
    // bonus panel are left out. The step that calls DoHeroTurn is queued in either case.
    const float r = skipHeroTurn ? 0 : AnimationManager::REFRESH_DURATION;
    turnsTaken += 1;
    timeDone = true;
    turnStopped = true;
    // Cleared before the resolution steps run, so bonus time granted by them or while the next
    // turn is made ready counts for that next turn.
    bonusTime = 0;
    Grid* grid = OptionalManager<Grid>();
    if (grid) grid->ClearHint();
    Tell(TutorialTrigger::AFTER_TIMER);
    timerAction.reset();
    // Moves the fill out by its whole width, which also hides it.
    SetTimerBarPosition(-maxTimerBarOffset);
    if (MouseManager* mouse = OptionalManager<MouseManager>()) mouse->ChangeState(&mouse->bonusDisplayState);
    if (doNumberHighlighting)
        for (const engine::Handle<NumberHighlight>& marker : numberHighlights)
            if (NumberHighlight* highlight = marker.Get()) highlight->Hide();
    if (doMatchHighlighting)
        for (MatchHighlight* highlight : {squareHighlight1.Get(), squareHighlight2.Get()})
            if (highlight) highlight->Hide();

    // From here on the code only builds the queue. Each step looks up its managers when it runs,
    // so the order of the AddAction calls is the order of events in the turn.
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    // 1. slime
    root->AddAction([](PendingActionPtr step) {
        if (Grid* board = OptionalManager<Grid>()) board->AnimateSlime(step);
    });
    // 2. the board goes down
    const bool boardPause = !skipHeroTurn && !noAbilities;
    root->AddAction([this, boardPause](PendingActionPtr step) {
        FadeBoard(0);
        if (Grid* board = OptionalManager<Grid>()) board->OnHide();
        if (boardPause) step->AddPause(AnimationManager::PAUSE_DURATION * 0.5f);
    });
    // 3. charge
    root->AddAction([this](PendingActionPtr step) { ChargeStep(step); });
    // noBonus is read here to leave the steps out, and read again inside the two pause steps, so a
    // value set after the queue was built still drops those pauses.
    if (!skipHeroTurn && !noBonus) {
        // 4. a pause before the panel, unless the player skipped a count-up since the last one
        root->AddAction([this](PendingActionPtr step) {
            const BonusDisplayManager* panel = OptionalManager<BonusDisplayManager>();
            if ((panel && panel->skipBonusAnimation) || noBonus) return;
            step->AddPause(0.75f);
        });
        // 5. the count-up
        root->AddAction([](PendingActionPtr step) {
            if (BonusDisplayManager* panel = OptionalManager<BonusDisplayManager>())
                panel->AnimateBonusDisplay(step);
        });
        // 6.
        root->AddAction([this](PendingActionPtr step) {
            if (!noBonus) step->AddPause(0.5f);
        });
    }
    // 7.
    TriggerAbilities(root, AbilityTrigger::BEFORE_BONUS, nullptr);
    // 8. the team-bonus total, after the bonus abilities
    if (!noBonus)
        root->AddAction([this](PendingActionPtr) {
            // The line bonus is a multiplier, so the part above 1 is the gain: 1.5 adds 0.5.
            // ChargeStep sums the same figure before the bonus abilities have changed it, which
            // keeps the two totals apart.
            if (const Grid* board = OptionalManager<Grid>())
                totalTeamBonusForGame += board->GetLineBonus() - 1;
        });
    // 9, 10, 11. Each pause is made when its step is reached.
    auto pause = [r](PendingActionPtr step) { step->AddPause(r); };
    root->AddAction(pause);
    root->AddAction([](PendingActionPtr) { Tell(TutorialTrigger::AFTER_BONUS); });
    // Called while the queue is built, so the heroes and enemies are listed now and their
    // abilities are read when the steps run. An enemy destroyed in between is skipped through its
    // handle.
    TriggerAbilities(root, AbilityTrigger::BEFORE_ATTACK, nullptr);
    // 12. the wall's repair
    root->AddAction([](PendingActionPtr step) {
        // Applies what the heart symbols gathered in heal during the turn; with nothing gathered
        // the step adds nothing.
        if (Health* wall = Wall(); wall && wall->heal > 0) wall->Heal(step);
    });
    // 13, 14. the heroes attack
    root->AddAction(pause);
    root->AddAction([](PendingActionPtr step) {
        // The mouse leaves the bonus display state before the heroes attack and stays in the
        // default state until ReadyStep changes it.
        if (MouseManager* mouse = OptionalManager<MouseManager>()) mouse->ChangeState(&mouse->defaultState);
        if (HeroManager* team = OptionalManager<HeroManager>()) team->DoHeroTurn(step);
    });
    // 15, 16
    root->AddAction(pause);
    root->AddAction([](PendingActionPtr) { Tell(TutorialTrigger::AFTER_HERO_ATTACK); });
    // 17. the board comes up and the enemies take their turn
    root->AddAction([this](PendingActionPtr step) {
        if (BonusDisplayManager* panel = OptionalManager<BonusDisplayManager>())
            panel->HideBonusDisplay(true);
        FadeBoard(1);
        if (Grid* board = OptionalManager<Grid>()) {
            board->OnShow();
            board->OnEndTurn();
        }
        if (LevelManager* level = OptionalManager<LevelManager>()) level->DoEnemyTurn(step);
    });
    // 18. the lowest health after the enemies' turn, then the next turn
    root->AddAction([this](PendingActionPtr step) {
        // The test on maxHealth prevents a division by zero. A wall at 30 of 120 gives 0.25, which
        // is kept only if it is the lowest so far and is logged when the level ends.
        if (const Health* wall = Wall(); wall && wall->maxHealth > 0) {
            const float h = static_cast<float>(wall->currentHealth()) / static_cast<float>(wall->maxHealth);
            if (h < lowestHealthPercent) lowestHealthPercent = h;
        }
        // Closes the loop: the next turn's steps are queued under this one.
        ReadyTurn(step);
    });
}

// Fixes the figures as they are before the bonus abilities run, then charges the heroes' abilities
// from them. Without a grid the multiplier counts as 1 and the bonus as 0.
void GameEngine::ChargeStep(const PendingActionPtr& step) {
    const Grid* grid = OptionalManager<Grid>();
    const float bonus = (grid ? grid->GetLineBonus() : 1) - 1;
    totalUnmodifiedTeamBonusForGame += bonus;
    // The refill's handicap follows the average bonus only past the first five levels.
    const LevelManager* level = OptionalManager<LevelManager>();
    UserDataManager* users = OptionalManager<UserDataManager>();
    if (level && level->levelData && level->levelData->GetInUseLevelNum() > 5 && users && users->userData)
        users->userData->UpdateAvgBonus(bonus);
    if (HeroManager* team = OptionalManager<HeroManager>())
        for (const engine::Handle<Hero>& member : team->heroes)
            if (Hero* hero = member.Get()) {
                // Copied before any charge is applied, so the multiplier earned by links alone
                // stays known after later steps have changed turnMultiplier. The wall's heal is
                // kept in the same way below.
                hero->turnMultiplierBeforeBonus = hero->turnMultiplier;
                // A hero whose multiplier is still 0 received no symbols and gets no charge.
                if (hero->turnMultiplier > 0 && !noAbilities) hero->ApplyAbilityCharge(step, false, 0);
            }
    if (Health* wall = Wall()) wall->healBeforeBonus = wall->heal;
}

// ---- level start

namespace {

// The pointer does not own the record, and it is null without a manager or without loaded data, so
// every use tests it.
UserData* Record() {
    UserDataManager* users = OptionalManager<UserDataManager>();
    return users && users->userData ? users->userData.get() : nullptr;
}

void Save() {
    if (UserDataManager* users = OptionalManager<UserDataManager>()) users->SaveUser(true, false);
}

void LevelMetric(const std::string& category, int value, const std::string& sc, const std::string& ssc = "") {
    if (MetricsManager* metrics = OptionalManager<MetricsManager>())
        metrics->LogUserMetric(category, value, sc, ssc, true);
}

// A number as the metrics and the debug log write it: the shortest form, "1.5", "2", "0.3333333".
std::string NumberText(float value) {
    // Seven significant digits in the stream's default format, which drops trailing zeros. Values
    // from ten million up change to exponent form, so 12345678 would read 1.234568e+07.
    std::ostringstream out;
    out << std::setprecision(7) << value;
    return out.str();
}

// Accepts null, so the result of a handle's Get can be passed straight in. It switches off the
// whole object, not just the component.
void Hide(engine::Component* component) {
    if (component) component->gameObject()->SetActive(false);
}

// The drop rate and loot factors of an event level by its difficulty.
struct EventMultipliers {
    float dropRate, loot;
};
// Difficulties count from 0: difficulty 1 drops at 1.3 times the rate with 1.5 times the loot. Any
// value outside 0 to 2 leaves both factors at 1.
EventMultipliers EventMultipliersFor(int difficulty) {
    switch (difficulty) {
        case 0:
            return {1.15f, 1.25f};
        case 1:
            return {1.3f, 1.5f};
        case 2:
            return {1.5f, 2};
        default:
            return {1, 1};
    }
}

}  // namespace

// Clears what the last level left on screen, resets the state, starts the grid, the level and
// their helpers in order, and queues the team's start and the first turn. A null level is refused
// before anything has been changed. Lesson code, a retry and the menus can all pass a level that
// was played before, so nothing here relies on a fresh object.
void GameEngine::StartGame(LevelData* levelData, int teamIndex, int eventLevelDifficulty) {
    if (!levelData) {
        engine::Log::Error("A level can not start without its level record");
        return;
    }
    startTime = engine::Time::time();
    UserData* record = Record();
    // Read before the event branch below adds its own entry to the record, which could otherwise
    // make a first try count as a repeat.
    metricSubCat = record && record->HasCompletedLevelAnyType(levelData->name) ? "Repeat" : "New";
    FlyingIconManager::DestroyAll();

    engine::Object* backgrounds = backgroundsParent.Get();
    // The old background goes first, even when the level names none or the name matches no
    // template; the view then stays empty.
    DestroyChildren(backgrounds);
    if (const std::string name = levelData->backgroundsPrefab(); backgrounds && !name.empty()) {
        auto found = std::find_if(backgroundPrefabs.begin(), backgroundPrefabs.end(),
                                  [&name](const engine::Template& prefab) { return prefab.name() == name; });
        if (found != backgroundPrefabs.end())
            engine::Instantiate(*found, backgrounds);
        else
            engine::Log::Warning("no background template named " + name);
    }

    if (engine::Text* banner = waveText.Get()) banner->SetText("");
    Hide(bossSign.Get());
    AppShell* menu = Hook<AppShell>();
    CentreWaveBannerOnView(waveCenterPos);
    Hide(fadeToBlackImage.Get());
    // Clears a pause that may still be set from before, so the steps queued at the end of this
    // method can run.
    if (AnimationManager* animations = OptionalManager<AnimationManager>()) animations->paused = false;
    if (menu) menu->ForgetLevelEndAnimations();
    if (BonusDisplayManager* panel = OptionalManager<BonusDisplayManager>()) {
        if (engine::Object* shown = panel->bonusDisplay.Get()) shown->SetActive(false);
        panel->HideBonusDisplay(false);
    }

    ResetPerLevelState();
    turnStopped = false;
    mistakeDialog = nullptr;
    // A free movement the last level ended in must not carry over to this one.
    freeMovementEnabled = false;
    freeMovementTime = 0;

    for (MatchHighlight* highlight : {squareHighlight1.Get(), squareHighlight2.Get()}) Hide(highlight);
    for (const engine::Handle<NumberHighlight>& marker : numberHighlights) Hide(marker.Get());
    Hide(tutorialFeedbackText.Get());
    DestroyChildren(statusEffectsParent.Get());
    // Showing a mistake pauses the clock, and OnGameEnd closes it with
    // FinishShowingMistake(false), which does not resume the clock. It is released here for the
    // new level.
    if (Timer* timer = OptionalManager<Timer>()) timer->paused = false;

    LevelManager* level = OptionalManager<LevelManager>();
    if (level) {
        level->levelData = levelData;
        level->eventLevelDifficulty = eventLevelDifficulty;
    }
    // Starting an event at difficulty 2 records 1, the step below; only a win records 2, in OnWin.
    // Difficulty 0 records -1 for a mere try.
    if (levelData->isEvent) {
        // The try counts as soon as the level starts, even if the player quits at once.
        if (record) record->AddCompletedEventLevel(levelData->name, eventLevelDifficulty - 1);
        Save();
        const EventMultipliers factors = EventMultipliersFor(eventLevelDifficulty);
        dropRateMultiplier = factors.dropRate;
        lootMultiplier = factors.loot;
    }

    Grid* grid = OptionalManager<Grid>();
    // Every PreStartGame call comes before the grid and the level start. The restrictions are set
    // up last, when both have started.
    if (grid) grid->PreStartGame();
    if (BattleLessonHook* lessons = Hook<BattleLessonHook>()) lessons->BeforeBattleStart();
    if (IceWall* ice = OptionalManager<IceWall>()) ice->PreStartGame();
    if (Health* wall = Wall()) wall->PreStartGame();
    if (grid) grid->StartGame();
    if (level) level->StartGame(levelData);
    if (grid) grid->SetupRestrictions();

    // Stays 0 for an event, for a level not completed before, and when there is no save record.
    int priorStars = 0;
    if (!levelData->isEvent && record)
        if (auto completed = record->GetCompletedLevel(levelData->name))
            priorStars = static_cast<int>(completed->starIndices.size());

    PendingActionPtr root = AnimationManager::GetNewRootAction();
    root->AddAction([teamIndex](PendingActionPtr step) {
        if (HeroManager* team = OptionalManager<HeroManager>()) team->StartGame(step, teamIndex);
    });
    root->AddAction([this](PendingActionPtr step) { ReadyTurn(step); });
    // Follows the team's start because LogStartMetrics walks the heroes and reads their levels and
    // the leader.
    root->AddAction([this, teamIndex, priorStars](PendingActionPtr) {
        LogStartMetrics(teamIndex, priorStars);
        Tell(TutorialTrigger::START_GAME);
    });
}

// Logs the line-up and compares the team's score with the level's highest wave. It also stores the
// difference in pScoreAdvantage, so it does more than report.
void GameEngine::LogStartMetrics(int teamIndex, int priorStars) {
    int sum = 0;
    if (HeroManager* team = OptionalManager<HeroManager>())
        for (const engine::Handle<Hero>& member : team->heroes) {
            const Hero* hero = member.Get();
            const GameCharacter* character = hero ? hero->gameCharacter.Get() : nullptr;
            const CharacterData* data = character ? character->characterData : nullptr;
            // A hero without character data is left out of both the sum and the metrics.
            if (!data) continue;
            sum += data->GetPScore(character->level);
            LevelMetric(MetricsManager::USER_EVENT_UseNanobot, static_cast<int>(std::floor(character->level)),
                        data->name, team->teamBonusHero.Get() == hero ? "leader" : "");
        }
    const LevelManager* level = OptionalManager<LevelManager>();
    const LevelData* levelData = level ? level->levelData : nullptr;
    const float e = levelData ? levelData->GetHighestWaveEScore(true) : 0;
    if (levelData)
        engine::Log::Debug(std::to_string(levelData->GetInUseLevelNum()) + ". " + std::to_string(sum) +
                           " vs. " + NumberText(e));
    // Floors toward the lower number: a sum of 500 against 512.5 gives -12.5 and is stored as -13.
    // Without level data the whole sum counts as the advantage.
    pScoreAdvantage = engine::FloorToInt(static_cast<float>(sum) - e);
    LevelMetric(MetricsManager::USER_EVENT_LevelStart, priorStars, metricSubCat);
    const UserData* record = Record();
    LevelMetric(MetricsManager::USER_EVENT_UseTeam, teamIndex,
                record ? NumberText(record->GetTeamCostRatio(teamIndex)) : "",
                record ? std::to_string(record->GetTeamNumColors(teamIndex)) : "");
}

// ---- level end

void GameEngine::SetBoardAlpha(float alpha) {
    Grid* grid = OptionalManager<Grid>();
    if (!grid) return;
    engine::Group* group = grid->GetComponent<engine::Group>();
    if (!group) group = grid->gameObject()->AddComponent<engine::Group>();
    // A fade still running would undo the change.
    engine::Tweens::Kill(static_cast<const void*>(group));
    group->SetAlpha(alpha);
}

// The common shutdown for a win, a loss and a quit. It drops every pending action, so anything a
// caller wants to play afterwards must be queued after this call, as OnWin does with its
// celebration.
void GameEngine::OnGameEnd() {
    if (BonusDisplayManager* panel = OptionalManager<BonusDisplayManager>()) panel->HideBonusDisplay(false);
    SetTimerBarPosition(-maxTimerBarOffset);
    SetBoardAlpha(0);
    if (AnimationManager* animations = OptionalManager<AnimationManager>())
        animations->RemoveAllPendingActions();
    FlyingIconManager::DestroyAll();
    // Passing false closes the mistake display without restarting the clock.
    FinishShowingMistake(false);
    if (Grid* grid = OptionalManager<Grid>()) grid->ClearHint();
    CharacterAbilities::HideTip();
    // All scheduled actions go, so the two held references are dropped as well. A timerAction left
    // set would keep Update moving the bar.
    if (Timer* timer = OptionalManager<Timer>()) timer->ClearActions();
    timerAction.reset();
    hintAction.reset();
    // The period's timer is gone with the rest: the mode ends with the level.
    freeMovementEnabled = false;
    freeMovementTime = 0;
    if (MouseManager* mouse = OptionalManager<MouseManager>()) {
        // A good link still held on screen would otherwise reach the board after the level.
        mouse->drawState.DropHeldLink();
        mouse->ChangeState(&mouse->defaultState);
    }
    if (HeroManager* team = OptionalManager<HeroManager>()) team->OnGameEnd();
    // Set last; from here TriggerAbilities, StopTurn, OnWin, OnLose and OnQuit return at once.
    gameOver = true;
}

// A quit takes precedence over wasWin when the outcome is named, and the same name goes with all
// four figures.
void GameEngine::LogLevelEndMetrics(bool wasQuit, bool wasWin) {
    const std::string ssc = wasQuit ? "Quit" : wasWin ? "Win" : "Lose";
    LevelMetric(MetricsManager::USER_EVENT_LevelEnd,
                static_cast<int>(std::floor(engine::Time::time() - startTime)), metricSubCat, ssc);
    LevelMetric(MetricsManager::USER_EVENT_LevelTurns, turnsTaken, metricSubCat, ssc);
    // The average line bonus per turn above 1, in per cent; a level with no turn taken has none.
    const int teamBonus = turnsTaken > 0 ? static_cast<int>(std::floor(totalUnmodifiedTeamBonusForGame * 100 /
                                                                       static_cast<float>(turnsTaken)))
                                         : 0;
    // A total of 1.5 over 4 turns gives 1.5 * 100 / 4 = 37.5, which is logged as 37.
    LevelMetric(MetricsManager::USER_EVENT_LevelTeamBonus, teamBonus, metricSubCat, ssc);
    // lowestHealthPercent holds a fraction despite its name, so 0.25 is logged as 25.
    LevelMetric(MetricsManager::USER_EVENT_LevelWallHealth,
                static_cast<int>(std::floor(lowestHealthPercent * 100)), metricSubCat, ssc);
}

// Shuts the level down, books XP, stars and metrics, saves, and then plays the celebration that
// leads to the menus. Missing level or save data skips the rewards bookkeeping but not the way
// back.
void GameEngine::OnWin() {
    if (gameOver) return;
    Tell(TutorialTrigger::WIN_LEVEL);
    OnGameEnd();
    const LevelManager* level = OptionalManager<LevelManager>();
    LevelData* levelData = level ? level->levelData : nullptr;
    UserData* record = Record();
    if (levelData && record) {
        // Must be read before the win is added to the record below, after which the level would
        // count as completed.
        const bool completedBefore = record->HasCompletedLevelAnyType(levelData->name);
        // A repeated win still earns XP unless noMultipleXP is set; then lastXPGain is zeroed so
        // that the previous level's gain does not linger.
        if (!completedBefore || !noMultipleXP)
            record->AddXP(levelData->GetLevelXP());
        else
            record->lastXPGain = 0;

        if (levelData->isEvent) {
            LevelMetric(MetricsManager::USER_EVENT_LevelWin, 1, metricSubCat);
            record->AddCompletedEventLevel(levelData->name, level->eventLevelDifficulty);
        } else {
            // Fetched before AddCompletedLevel below, so stars won now can be told from those won
            // earlier.
            const auto completed = record->GetCompletedLevel(levelData->name);
            std::vector<int32_t> fulfilled;
            std::vector<int> fresh;
            for (size_t i = 0; i < levelData->stars.size(); ++i) {
                if (!levelData->stars[i].Fulfilled()) continue;
                const int index = static_cast<int>(i);
                fulfilled.push_back(index);
                // If stars 0 and 2 are met and star 0 was won before, fulfilled is {0, 2} and
                // fresh is {2}. The record receives the first list and the menu's animation the
                // second.
                if (!completed || !completed->FulfilledStar(index)) fresh.push_back(index);
            }
            LevelMetric(MetricsManager::USER_EVENT_LevelWin, static_cast<int>(fulfilled.size()),
                        metricSubCat);
            // The map takes these for its post-level animations; a level started without the menus'
            // map (a maintainer's --level) has it made here.
            if (AppShell* menu = Hook<AppShell>()) menu->AnimateLevelEnd(fresh, !completedBefore);
            record->AddCompletedLevel(levelData->name, fulfilled);
        }
        LogLevelEndMetrics(false, true);
        Save();
        // Only raises the flag, so a noRewards set earlier stays in force.
        if (completedBefore && noMultipleXP) noRewards = true;
    } else {
        engine::Log::Warning("a level was won with no level or save record in use");
        LogLevelEndMetrics(false, true);
    }

    const bool rewards = !noRewards;
    // The root has to be made after OnGameEnd, which removes all pending actions.
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    AnimateVictoryCelebration(root, rewards);
    // Runs after all celebration steps. rewards was copied above, so a later change of noRewards
    // has no effect on it.
    root->AddAction([rewards](PendingActionPtr) { ReturnToMenus(rewards, true); });
}

// Plays two strands: the heroes drop on their own tween sequences, starting at once, while the
// victory picture, the flying heroes and the pauses follow one another under the invoker.
void GameEngine::AnimateVictoryCelebration(const PendingActionPtr& invoker, bool hasRewards) {
    if (HeroManager* team = OptionalManager<HeroManager>())
        for (size_t i = 0; i < team->heroes.size(); ++i) {
            Hero* hero = team->heroes[i].Get();
            if (!hero) continue;
            hero->PrepForCelebrationAnimation();
            engine::Handle<Hero> held(hero);
            // Hero i starts i intervals late. An empty place in the team still uses up its
            // interval, because i counts places and not heroes.
            engine::Tweens::NewSequence()
                ->AppendInterval(static_cast<float>(i) * HERO_DROP_INTERVAL)
                ->AppendCallback([held] {
                    if (Hero* dropping = held.Get())
                        if (engine::Animator* animator = dropping->animator.Get())
                            animator->SetTrigger("drop");
                });
        }
    // Each pause is made when its step is reached, so that the steps follow one another.
    auto pause = [](float seconds) { return [seconds](PendingActionPtr step) { step->AddPause(seconds); }; };
    invoker->AddAction(pause(0.4f));
    invoker->AddAction([](PendingActionPtr) {
        if (DialogManager* dialogs = OptionalManager<DialogManager>())
            dialogs->Blur("AboveParticles", nullptr, 0, 0.95f, AnimationManager::FADE_DURATION);
    });
    invoker->AddAction([this](PendingActionPtr) {
        FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
        if (engine::Object* layer = flying ? flying->flyingIconsParent.Get() : nullptr)
            if (!victoryImagePrefab.empty()) engine::Instantiate(victoryImagePrefab, layer);
        PlayClip(&AudioManager::clipWin);
    });
    invoker->AddAction(pause(0.75f));
    invoker->AddAction([this](PendingActionPtr) { AnimateFlyingHeroes(); });
    // With the earlier pauses of 0.4 and 0.75 s this holds back the return to the menus for at
    // least 4.65 s, which gives the flights time to show.
    invoker->AddAction(pause(3.5f));
    // With rewards the dimmer stays for the rewards screen, which removes it.
    if (!hasRewards)
        invoker->AddAction([](PendingActionPtr) {
            if (DialogManager* dialogs = OptionalManager<DialogManager>()) dialogs->Unblur();
        });
}

// Launches one picture per hero on an arc across the board. Sideways motion is a single even tween
// while the height is a rise and a fall, and the two add up to the curve.
void GameEngine::AnimateFlyingHeroes() {
    HeroManager* team = OptionalManager<HeroManager>();
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    const Grid* grid = OptionalManager<Grid>();
    engine::Object* layer = flying ? flying->flyingIconsParent.Get() : nullptr;
    if (!team || !layer || !grid || flyingHeroPrefab.empty()) return;
    const engine::Object* board = grid->gameObject();
    const engine::Object* space = board->parent();
    const engine::Vec3 boardAt = board->transform.localPosition();
    // The flight figures are offsets from the board's local position, so they are in the space of
    // the board's parent. Without a parent, local and world coordinates are the same.
    auto toWorld = [space](engine::Vec3 local) {
        return space ? space->transform.TransformPoint(local) : local;
    };
    for (size_t i = 0; i < team->heroes.size(); ++i) {
        const Hero* hero = team->heroes[i].Get();
        if (!hero) continue;
        // A hero beyond the end of the table flies with the default CelebrationFlight, so a larger
        // team does not read past it.
        const CelebrationFlight flight =
            i < CELEBRATION_FLIGHTS.size() ? CELEBRATION_FLIGHTS[i] : CelebrationFlight{};
        engine::Object* bot = engine::Instantiate(flyingHeroPrefab, layer);
        const GameCharacter* character = hero->gameCharacter.Get();
        if (character && character->characterData)
            if (auto* image = bot->GetComponentInChildren<engine::Image>(true))
                image->SetSprite(character->characterData->image());

        // Varies the start by a fifth either way: a base delay of 1 gives 0.8 to 1.2 s.
        const float delay = engine::Random::Range(0.8f * flight.baseDelay, 1.2f * flight.baseDelay);
        const float duration = engine::Random::Range(2.1f, 3.0f);
        const engine::Vec3 start =
            toWorld({boardAt.x + flight.startX, boardAt.y + CELEBRATION_START_Y, boardAt.z});
        const engine::Vec3 end = toWorld({boardAt.x + flight.endX, boardAt.y + flight.endY, boardAt.z});
        const engine::Vec3 d = end - start;
        bot->transform.SetPosition(start);
        // Blendable moves add to one another. Two ordinary moves on the same transform would each
        // write the whole position, and the arc would be lost.
        engine::Tweens::BlendableMoveBy(bot->transform, {d.x, 0, 0}, duration)
            ->SetDelay(delay)
            ->SetEase(engine::Ease::Linear);
        // Rises by d.y in the first half and falls by twice that in the second: with d.y = 5 the
        // picture peaks 5 above its start and ends 5 below it. The easing slows it toward the top
        // and speeds it up on the way down.
        engine::Tweens::NewSequence()
            ->AppendInterval(delay)
            ->Append(engine::Tweens::BlendableMoveBy(bot->transform, {0, d.y, 0}, duration / 2)
                         ->SetEase(engine::Ease::OutSine))
            ->Append(engine::Tweens::BlendableMoveBy(bot->transform, {0, -2 * d.y, 0}, duration / 2)
                         ->SetEase(engine::Ease::InSine))
            ->SetTarget(engine::TweenTarget::Of(bot->transform));
        // Up to two full turns in either direction. The beyond-360 mode with a relative end value
        // keeps the whole turns, which a shortest-way rotation would lose.
        const float spin = static_cast<float>(engine::Random::Range(-720, 720));
        engine::Tweens::Rotate(bot->transform, {0, 0, spin}, duration, engine::RotateMode::FastBeyond360)
            ->SetRelative();
    }
}

// Shuts down first, then logs the loss with its wave and enemies, and asks the player what to do
// next. Waves are logged from 1, so currentWave 0 is reported as wave 1, and a missing level as 0.
void GameEngine::OnLose() {
    if (gameOver) return;
    OnGameEnd();
    const LevelManager* level = OptionalManager<LevelManager>();
    const int wave = level ? level->currentWave + 1 : 0;
    LevelMetric(MetricsManager::USER_EVENT_LevelLose, wave, metricSubCat);
    LogLevelEndMetrics(false, false);
    // One entry per enemy of the wave that beat the player. The list of buffs may be shorter than
    // the list of ids, and the missing ones count as 0.
    if (level)
        for (size_t j = 0; j < level->currentWaveEnemyIDs.size(); ++j) {
            const float buff = j < level->currentWaveEnemyBuffsForMetrics.size()
                                   ? level->currentWaveEnemyBuffsForMetrics[j]
                                   : 0;
            LevelMetric(MetricsManager::USER_EVENT_LoseToEnemy, wave, level->currentWaveEnemyIDs[j],
                        NumberText(buff));
        }
    const bool event = level && level->levelData && level->levelData->isEvent;
    // The order matters because OnLoseDialog goes by the index: button 0, Home or Back, leaves,
    // and button 1 tries again. An event offers no second button.
    const std::vector<std::string> buttons =
        event ? std::vector<std::string>{"Home"} : std::vector<std::string>{"Back", "Try Again"};
    DialogManager* dialogs = OptionalManager<DialogManager>();
    Dialog* dialog = dialogs ? dialogs->ShowSmall(
                                   LOSE_TEXT, ButtonLabels(buttons), "", false, true,
                                   [this](Dialog* answered) { OnLoseDialog(answered->buttonClicked); }, true)
                             : nullptr;
    // Without its dialog the player must not be stranded on the fallen wall.
    if (!dialog) OnLoseDialog(0);
}

// Button 0 returns to the menus; any other index starts the same level again with the same team
// and difficulty. The restart goes through the menu shell when there is one and straight to
// StartGame otherwise.
void GameEngine::OnLoseDialog(int buttonClicked) {
    if (buttonClicked == 0) {
        ReturnToMenus(false, false);
        return;
    }
    const LevelManager* level = OptionalManager<LevelManager>();
    const HeroManager* team = OptionalManager<HeroManager>();
    if (!level || !level->levelData) return;
    const int teamIndex = team ? team->teamIndex : 0;
    if (AppShell* menu = Hook<AppShell>())
        menu->StartGame(level->levelData, teamIndex, level->eventLevelDifficulty);
    else
        StartGame(level->levelData, teamIndex, level->eventLevelDifficulty);
}

// Without a menu shell the request is only logged, and the ended level stays as it is.
void GameEngine::ReturnToMenus(bool showEndOfLevel, bool wasAWin) {
    if (AppShell* menu = Hook<AppShell>()) {
        menu->OnQuitGame(showEndOfLevel, wasAWin);
        return;
    }
    engine::Log::Warning(std::string("No main menu to go back to: OnQuitGame ") +
                         (showEndOfLevel ? "true" : "false") + " " + (wasAWin ? "true" : "false"));
}

SymbolVisual* GameEngine::AddSymbolVisual(engine::Object& root) {
    return root.AddComponent<ColorSquare>();
}

const LevelData* GameEngine::PausedLevel() const {
    const LevelManager* levels = OptionalManager<LevelManager>();
    return levels ? levels->levelData : nullptr;
}

// Logs the time and the closing figures, then shuts down and leaves with no celebration, no dialog
// and no save of its own. After a win or loss the gameOver test keeps it from logging a second
// ending.
void GameEngine::OnQuit() {
    if (gameOver) return;
    LevelMetric(MetricsManager::USER_EVENT_LevelQuit,
                static_cast<int>(std::floor(engine::Time::time() - startTime)), metricSubCat);
    LogLevelEndMetrics(true, false);
    OnGameEnd();
    ReturnToMenus(false, false);
}

void GameEngine::OnPause() {
    engine::PublishingService::Current().SetIconSize(engine::PublishingService::IconSize::Large);
    PauseDialog::Show();
}

// ---- the wave banner

void GameEngine::AnimateWaveText(const PendingActionPtr& invoker) {
    engine::Text* banner = waveText.Get();
    // Returning here skips more than the text: the warp effects, the shaking, the fade and the
    // wave damage further down are left out too.
    if (noWaveText) {
        if (banner) banner->SetText("");
        return;
    }
    const LevelManager* level = OptionalManager<LevelManager>();
    if (!level || !level->levelData) return;
    const int c = level->currentWave;
    const int n = level->levelData->realNumWaves();
    // Two steps are added to currentWave: one for the coming wave and one to count from 1. Before
    // the first wave c is -1 and w is 1; in a level of three waves, c = 1 gives 3, the final one.
    // If n is smaller there is no coming wave and nothing is shown.
    const int w = c + 2;
    if (n < w) return;
    engine::Log::Debug("wave banner " + std::to_string(w) + " of " + std::to_string(n));
    const bool finalWave = w == n;
    engine::Image* sign = bossSign.Get();
    // The boss sign replaces the text for the last wave. The banner is emptied while the sign
    // grows and shrinks, and is set to its final wording once the sign is gone.
    if (finalWave) {
        if (sign) sign->gameObject()->SetActive(true);
        if (banner) banner->SetText("");
    } else if (banner) {
        banner->SetText("Wave " + std::to_string(w) + " of " + std::to_string(n));
    }
    // Before the first wave c is -1 and there is nowhere to jump from, so the sound is left out.
    if (c >= 0) PlayClip(&AudioManager::clipWarpJump);
    CentreWaveBannerOnView(waveCenterPos);

    engine::SequencePtr show = engine::Tweens::NewSequence();
    if (finalWave) {
        engine::Handle<engine::Image> heldSign(sign);
        engine::Handle<engine::Text> heldBanner(banner);
        if (sign) sign->transform().SetLocalScale({0.01f, 0.01f, 1});
        if (engine::ParticleSystem* particles = bossWaveParticles.Get()) {
            particles->gameObject()->SetActive(true);
            particles->Play();
        }
        // The sign may be missing. Its two scalings are then skipped, while the sound, the wait
        // and the final text still play.
        if (sign)
            show->Append(engine::Tweens::Scale(sign->transform(), {1, 1, 1}, AnimationManager::POP_DURATION));
        show->AppendCallback([] { PlayClip(&AudioManager::clipBossWave); });
        show->AppendInterval(0.75f);
        if (sign)
            show->Append(
                engine::Tweens::Scale(sign->transform(), {0.01f, 0.01f, 1}, AnimationManager::POP_DURATION));
        show->AppendCallback([heldSign, heldBanner] {
            if (engine::Image* shown = heldSign.Get()) shown->gameObject()->SetActive(false);
            if (engine::Text* text = heldBanner.Get()) text->SetText("Final Wave");
        });
    } else if (banner) {
        const float move = AnimationManager::FADE_DURATION * 0.5f;
        engine::Handle<engine::Text> held(banner);
        // The font grows from 33 to 78 on the way in and shrinks back on the way out.
        auto sizing = [held](const engine::TweenPtr& tween, bool growing) {
            // The tween stores the callback, so a strong pointer in it would keep the tween alive
            // through itself. The weak one is locked for each update instead.
            std::weak_ptr<engine::Tween> watched = tween;
            tween->OnUpdate([held, watched, growing] {
                engine::TweenPtr running = watched.lock();
                engine::Text* text = held.Get();
                // A tween of zero length would lead to a division by zero below.
                if (!running || !text || running->Duration(false) <= 0) return;
                const float p = running->Elapsed(false) / running->Duration(false);
                // Halfway, at p = 0.5, both directions give 55.5, which is floored to 55, so
                // growing and shrinking mirror each other.
                text->SetFontSize(static_cast<int>(std::floor(growing ? 33 + 45 * p : 78 - 45 * p)));
            });
            return tween;
        };
        show->Append(sizing(engine::Tweens::AnchorPos(banner->transform(), waveCenterPos, move), true));
        // Two loops of a yoyo: the first grows the text to 1.25 and the second brings it back, so
        // the banner leaves at the scale it arrived with.
        show->Append(engine::Tweens::Scale(banner->transform(), {1.25f, 1.25f, 1}, move)
                         ->SetLoops(2, engine::LoopType::Yoyo));
        show->Append(sizing(engine::Tweens::AnchorPos(banner->transform(), waveLeftPos, move), false));
        show->AppendInterval(c < 0 ? 0 : AnimationManager::POP_DURATION);
    }
    // The banner joins the invoker's step, while the tweens started below are left to run by
    // themselves.
    invoker->AddTween(show);
    // Before the first wave the method ends here, so that wave brings no warp and no damage to the
    // wall.
    if (c < 0) return;

    // The warp jump to the next group of enemies; the wave loading does not wait for it.
    if (engine::ParticleSystem* warp = warpEffect.Get()) {
        warp->gameObject()->SetActive(true);
        warp->Play();
    }
    auto shake = [](engine::Transform& t) {
        engine::Tweens::ShakePosition(t, 1.5f, 20, 20, 90, false, true);
    };
    if (engine::Object* shaken = wallToShake.Get()) shake(shaken->transform);
    if (HeroManager* team = OptionalManager<HeroManager>())
        for (const engine::Handle<Hero>& member : team->heroes)
            if (Hero* hero = member.Get()) shake(hero->transform());
    if (engine::Image* fade = fadeToBlackImage.Get()) {
        fade->gameObject()->SetActive(true);
        // Alpha is cleared before the first tween so that the fade starts from transparent,
        // whatever the image was left at. The image is switched off again when the fade is over.
        engine::Color clear = fade->color();
        clear.a = 0;
        fade->SetColor(clear);
        engine::Handle<engine::Image> held(fade);
        engine::Tweens::NewSequence()
            ->Append(engine::UiTweens::Fade(*fade, 1, AnimationManager::POP_DURATION))
            ->AppendInterval(1.5f)
            ->Append(engine::UiTweens::Fade(*fade, 0, AnimationManager::POP_DURATION))
            ->AppendCallback([held] {
                if (engine::Image* image = held.Get()) image->gameObject()->SetActive(false);
            });
    }
    // The damage comes an eighth of a second into the warp and under a new root, because the
    // invoker's step may already have moved on.
    engine::Tweens::NewSequence()->AppendInterval(0.125f)->AppendCallback(
        [this] { DoWaveDamage(AnimationManager::GetNewRootAction()); });
}

// Takes a tenth of the wall's maximum for each jump to a later wave, unless noWall is set or there
// is no wall.
void GameEngine::DoWaveDamage(const PendingActionPtr& invoker) {
    if (noWall) return;
    const Health* wall = Wall();
    if (!wall) return;
    int damage = engine::FloorToInt(static_cast<float>(wall->maxHealth) * 0.1f);
    // The warp never takes the wall's last point, unless exactly a tenth is left.
    const int left = wall->currentHealthPlusBonusHealth();
    // A maximum of 120 gives a damage of 12. With 5 left that becomes 4 and one point remains;
    // with 1 left it becomes 0.
    if (left < damage) damage = left - 1;
    HeroManager::NonEnemyDamage(invoker, damage);
}

// ---- mistakes

void GameEngine::DrawMistakeLine(Line* line, TeachError error) {
    // Traces a link with the mistake particle, red when it was rejected and in the good colour
    // when error is NONE.
    const bool rejected = error != TeachError::NONE;
    Timer* timer = OptionalManager<Timer>();
    if (rejected && pauseOnError && timer) {
        // Remembers whether the clock was already paused, so that FinishShowingMistake does not
        // restart a clock that something else had stopped.
        timerWasPausedBeforeShowingMistake = timer->paused;
        timer->paused = true;
    }
    // Set before the early return, so the clock paused above can be released even when there is no
    // particle or no link to trace.
    showingMistakeLine = true;
    engine::ParticleSystem* particle = mistakeParticle.Get();
    if (!particle || !line || line->gridSquareStates.empty()) return;
    particle->gameObject()->SetActive(true);
    particle->main.startColor =
        engine::MinMaxColor(rejected ? engine::Color{1, 0, 0, 1} : MISTAKE_GOOD_COLOR);
    const Grid* grid = OptionalManager<Grid>();
    auto world = [grid](const GridSquareState& state) {
        const engine::Vec3 local = state.CalculatePos();
        return grid ? grid->LocalToGlobal(local) : local;
    };
    particle->transform().SetPosition(world(line->gridSquareStates.front()));
    particle->Play();
    // A good link of four symbols needs three moves, so a third of linkClearDelay each makes them
    // fill that delay: 0.6 gives 0.2 per move.
    const float step = rejected ? 0.1f : linkClearDelay / 3;
    engine::SequencePtr trace = engine::Tweens::NewSequence()->AppendInterval(0.1f);
    for (size_t i = 1; i < line->gridSquareStates.size(); ++i)
        trace->Append(engine::Tweens::Move(particle->transform(), world(line->gridSquareStates[i]), step)
                          ->SetEase(engine::Ease::Linear));
    // Ties the sequence to the particle's transform, which is what FinishShowingMistake passes to
    // Kill. Untied, the trace would go on moving the particle after it was closed.
    trace->SetTarget(engine::TweenTarget::Of(particle->transform()));
}

// Undoes DrawMistakeLine and ShowMistake. The clock resumes only with fromError and only if it was
// running before the display began. With neither flag set, the call merely clears the fields.
void GameEngine::FinishShowingMistake(bool fromError) {
    Timer* timer = OptionalManager<Timer>();
    auto stopParticle = [this] {
        if (engine::ParticleSystem* particle = mistakeParticle.Get()) {
            // The tween is killed before the particle is switched off, so no move is left running
            // when it is shown again.
            engine::Tweens::Kill(particle->transform());
            particle->Clear();
            particle->Stop();
            particle->gameObject()->SetActive(false);
        }
    };
    if (showingMistake) {
        if (fromError && !timerWasPausedBeforeShowingMistake && timer) timer->paused = false;
        stopParticle();
        if (Dialog* dialog = mistakeDialog.Get()) engine::Object::Destroy(dialog->gameObject());
    }
    if (showingMistakeLine) {
        if (fromError && !timerWasPausedBeforeShowingMistake && timer) timer->paused = false;
        stopParticle();
    }
    showingMistake = false;
    showingMistakeLine = false;
    mistakeDialog = nullptr;
}

// Explains a rejected link with a trace, pops on the squares concerned and a dialog. Unlike
// DrawMistakeLine it pauses the clock whatever pauseOnError says, and the clock waits for
// FinishShowingMistake.
void GameEngine::ShowMistake(Line* line, TeachError error) {
    if (!line || line->gridSquareStates.empty()) return;
    if (Timer* timer = OptionalManager<Timer>()) {
        timerWasPausedBeforeShowingMistake = timer->paused;
        timer->paused = true;
    }
    showingMistake = true;
    const Grid* grid = OptionalManager<Grid>();
    auto world = [grid](const GridSquareState& state) {
        const engine::Vec3 local = state.CalculatePos();
        return grid ? grid->LocalToGlobal(local) : local;
    };
    // Finds the square by its col and row when the trace reaches it, so the pop goes to whatever
    // square is in that cell at the time. An empty cell gives null and no pop.
    auto visualAt = [grid](const GridSquareState& state) -> ColorSquare* {
        GridSquare* square = grid ? grid->GetGridSquare(state.col, state.row) : nullptr;
        return square ? square->GetComponent<ColorSquare>() : nullptr;
    };
    auto pop = [](engine::Component* part) {
        if (part) EffectsManager::Pop(nullptr, part->gameObject());
    };
    // A copy of the link's squares. The callbacks run after this method has returned and take
    // their own states from it, so none of them depends on the line still existing.
    const std::vector<GridSquareState> states = line->gridSquareStates;
    if (engine::ParticleSystem* particle = mistakeParticle.Get()) {
        particle->gameObject()->SetActive(true);
        particle->transform().SetPosition(world(states.front()));
        particle->Play();
        const bool countError = error == TeachError::TOO_LONG || error == TeachError::TOO_SHORT;
        engine::SequencePtr trace = engine::Tweens::NewSequence()->AppendInterval(0.1f);
        for (size_t i = 0; i < states.size(); ++i) {
            if (i > 0) trace->Append(engine::Tweens::Move(particle->transform(), world(states[i]), 0.1f));
            // When the number of symbols was wrong, each square pops as the particle arrives,
            // which counts them out for the player.
            if (countError)
                trace->AppendCallback([visualAt, pop, state = states[i]] {
                    if (ColorSquare* visual = visualAt(state)) pop(visual->textBG.Get());
                });
        }
        // The first and fourth symbols are the pair that should have matched, so only these two
        // pop, at the end of the trace. The size test comes first because states[3] would not
        // exist in a shorter link.
        if (error == TeachError::NO_MATCH && states.size() >= 4)
            trace->AppendCallback([visualAt, pop, first = states[0], fourth = states[3]] {
                for (const GridSquareState& state : {first, fourth})
                    if (ColorSquare* visual = visualAt(state)) pop(visual->bgImage.Get());
            });
        trace->SetTarget(engine::TweenTarget::Of(particle->transform()));
    }

    // This is the default text: it also serves a NO_MATCH with fewer than four squares, for which
    // there is no fourth symbol to name.
    std::string text = "<b>TOO SHORT</b>\nDraw through 4 symbols!";
    float offset = -159;
    if (error == TeachError::TOO_LONG) {
        text = "<b>TOO LONG</b>\nOnly draw through 4 symbols!";
    } else if (error == TeachError::NO_MATCH && states.size() >= 4) {
        text = ".c" + ColorEnumHelper::ColorEnumToChar(states[0].color) + ". does NOT MATCH .c" +
               ColorEnumHelper::ColorEnumToChar(states[3].color) +
               ".\nStart and end on the\n<b>same symbol</b>!";
        // The mismatch text has more lines than the other two and is placed with its own offset.
        offset = -174;
    }
    DialogManager* dialogs = OptionalManager<DialogManager>();
    Dialog* dialog = dialogs
                         ? dialogs->ShowTutorial(std::nullopt, text, std::nullopt, nullptr, false, nullptr, 0)
                         : nullptr;
    mistakeDialog = dialog;
    if (dialog && grid) {
        engine::Vec3 at = dialog->transform().localPosition();
        // Only the height is changed; x and z stay as the dialog manager set them.
        at.y = grid->FindLowestPos(offset, true);
        dialog->transform().SetLocalPosition(at);
    }
}

// Opens or closes the tips of the battle's own status row, of each live enemy's row and shield,
// and of the wall. Children without a StatusEffect and enemies without a shield are passed over.
void GameEngine::ToggleAllOverlayTips(bool show) {
    auto toggleRow = [show](engine::Object* row) {
        if (!row) return;
        for (int i = 0; i < row->childCount(); ++i) {
            auto* icon = row->GetChild(i)->GetComponent<StatusEffect>();
            if (!icon) continue;
            if (show)
                icon->ShowTooltip(true);
            else
                icon->CloseTooltip();
        }
    };
    toggleRow(statusEffectsParent.Get());
    if (LevelManager* level = OptionalManager<LevelManager>())
        for (const engine::Handle<Enemy>& handle : level->GetLiveEnemies())
            if (Enemy* enemy = handle.Get()) {
                toggleRow(enemy->statusEffectsParent.Get());
                if (!enemy->shield) continue;
                if (show)
                    enemy->shield->ShowTooltip();
                else
                    enemy->shield->CloseTooltip();
            }
    if (Health* wall = Wall()) wall->ShowTooltips(show);
}

// ---- free movement

void GameEngine::EnableFreeMovement(float time) {
    // A call during a running period is ignored, so it neither lengthens nor restarts it. The
    // clock does not start here: the board is dimmed to half and waits for the first press, which
    // calls StartFreeMovementTurn.
    if (freeMovementEnabled) return;
    freeMovementEnabled = true;
    freeMovementTime = time;
    if (Grid* grid = OptionalManager<Grid>()) grid->ClearHint();
    FadeBoard(0.5f);
}

// Schedules the end of the period for the length set by EnableFreeMovement. Update measures the
// bar against the same freeMovementTime, so it starts full and runs empty as the period ends.
void GameEngine::StartFreeMovementTurn() {
    Timer* timer = OptionalManager<Timer>();
    if (!timer) return;
    timerAction = timer->Schedule(freeMovementTime, [this] { StopFreeMovementTurn(); });
}

// Returns from rearranging the board to the ready state, with a full bar and a fresh hint.
// freeMovementEnabled is cleared last, and until then EnableFreeMovement refuses a new period.
void GameEngine::StopFreeMovementTurn() {
    timerAction.reset();
    SetTimerBarPosition(0);
    if (MouseManager* mouse = OptionalManager<MouseManager>()) mouse->ChangeState(&mouse->readyState);
    if (Grid* grid = OptionalManager<Grid>()) {
        // The squares may have changed places, so the old hint is removed before a hint is shown
        // again.
        grid->ClearHint();
        grid->ShowHint();
    }
    // Sets full opacity at once and stops the dimming tween if it is still running.
    SetBoardAlpha(1);
    if (!supressHints)
        if (Timer* timer = OptionalManager<Timer>())
            hintAction = timer->Schedule(2, [this] { OnHintTime(); });
    freeMovementEnabled = false;
}

void GameEngine::PlayIntroMovie() {
    if (MovieManager* movies = OptionalManager<MovieManager>()) movies->PlayIntroMovie();
}

void GameEngine::StopIntroMovie() {
    if (MovieManager* movies = OptionalManager<MovieManager>()) movies->StopIntroMovie();
}

#ifdef NANOLINK_DEV_HOOKS
// ---- development hooks

void GameEngine::WinCheat() {
    // Adds the enemies the level would have produced to the killed list before the win, so that
    // the list is not left short. Ids unknown to the game data are skipped.
    LevelManager* level = OptionalManager<LevelManager>();
    const GameDataManager* content = OptionalManager<GameDataManager>();
    if (level && level->levelData && content)
        for (const std::string& id : level->levelData->GetSimulatedNanobotsEncountered())
            if (const CharacterData* character = content->gameData.GetCharacterDataById(id))
                LevelManager::AddKilledEnemy(level->enemiesKilled, id, character->rarity);
    OnWin();
}

namespace {

// Moves the player's clock ahead by `seconds`, saves and logs the offset.
void MoveClockAhead(int seconds) {
    UserData* record = Record();
    if (!record) return;
    // The offset adds up over calls: one hour twice gives 7200 seconds. The log shows the total
    // and not the last step.
    record->cheatTimeOffset += seconds;
    Save();
    engine::Log::Debug("Ahead by " +
                       TimeManager::SecondsToDisplayString(record->cheatTimeOffset, false, false));
}

}  // namespace

void GameEngine::AddTimeCheat(int hours) {
    MoveClockAhead(hours * 3600);
}

void GameEngine::AddMinutesCheat(int minutes) {
    MoveClockAhead(minutes * 60);
}

void GameEngine::AddLootCheat(int amount, LootType type, const std::string& characterID,
                              CharacterSpecies species, ColorEnum color) {
    UserData* record = Record();
    if (!record) return;
    record->AddLootQuantity(amount, type, characterID, species, color, 0, std::nullopt);
    Save();
}

void GameEngine::DrawPaths(bool active) {
    DrawParticle* trail = debugParticle.Get();
    if (!trail) return;
    if (active)
        trail->Play();
    else
        trail->Stop();
}

void GameEngine::LogKeyHash() {
    // No key is built into the game: the hash comes from the maintainer's setting, or nothing is written.
    const char* setting = std::getenv(KEY_HASH_SETTING);
    if (!setting || !*setting) return;
    const std::string hex = setting;
    std::vector<uint8_t> hash;
    // Gives 0 to 15 for a hex digit in either case and -1 for any other character.
    auto digit = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
    };
    // Two digits make a byte: "a3" is 10 * 16 + 3 = 163. A text of another length never enters the
    // loop, and a bad digit leaves it early, so both end with fewer than 20 bytes and reach the
    // warning.
    for (size_t i = 0; hex.size() == 40 && i < hex.size(); i += 2) {
        const int high = digit(hex[i]), low = digit(hex[i + 1]);
        if (high < 0 || low < 0) break;
        hash.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    if (hash.size() != 20) {
        engine::Log::Warning(std::string(KEY_HASH_SETTING) + " is not a key hash of 40 hex digits");
        return;
    }
    engine::Log::Debug("keyhash:" + engine::Base64(hash));
}

void GameEngine::CheatBonusDamage() {
    // Raises the base of the line bonus by 100 on each call, so repeated calls add up.
    if (Grid* grid = OptionalManager<Grid>()) grid->baseLineBonus += 100;
}

void GameEngine::ResetForcedEnemyIDs() {
    if (LevelManager* level = OptionalManager<LevelManager>()) level->cheatForceEnemyIDs = {};
}

std::map<std::string, std::string> GameEngine::TestAnalytics() {
    MetricsEvent event;
    event.version = MetricsManager::version;
    event.category = "Test";
    event.value = 1;
    return MetricsManager::LogToAnalytics(event, nullptr);
}
#endif

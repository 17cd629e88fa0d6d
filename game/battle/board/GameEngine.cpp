#include "game/battle/board/GameEngine.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/BonusDisplayManager.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/Line.h"
#include "game/battle/board/LinkTestDisplay.h"
#include "game/battle/board/MatchHighlight.h"
#include "game/battle/board/MouseManager.h"
#include "game/battle/board/NumberHighlight.h"
#include "game/battle/board/OptionalManager.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/Timer.h"
#include "game/tutorials/TutorialManager.h"

void GameEngine::Start() {
    if (engine::Image* bar = timerBarFill.Get()) {
        timerFillStartX = bar->transform().localPosition().x;
        maxTimerBarOffset = bar->transform().rect().width;
    }
}

void GameEngine::ResetPerLevelState() {
    gameOver = false;
    static_cast<GameEngineLevelState&>(*this) = GameEngineLevelState{};
}

void GameEngine::DestroyChildren(engine::Object* parent) {
    if (!parent) return;
    while (parent->childCount() > 0) {
        engine::Object* child = parent->GetChild(0);
        child->Detach();
        engine::Object::Destroy(child);
    }
}

void GameEngine::DrawMistakeLine(Line*, TeachError) {
    showingMistakeLine = true;
}

namespace {

// One step per owner that, when it runs and the owner still exists, appends one step per ability of one
// of its lists.
template <class Owner, class MakeStep>
void AppendStepsPerOwner(const PendingActionPtr& invoker, const std::vector<engine::Handle<Owner>>& owners,
                         std::vector<AbilityPtr> AbilityUser::*list, const MakeStep& stepFor) {
    for (const engine::Handle<Owner>& member : owners) {
        engine::Handle<Owner> owner = member;
        invoker->AddAction([owner, list, stepFor](PendingActionPtr node) {
            Owner* live = owner.Get();
            auto* user = live ? live->template GetComponent<AbilityUser>() : nullptr;
            if (!user) return;
            for (const AbilityPtr& ability : user->*list) node->AddAction(stepFor(ability));
        });
    }
}

}  // namespace

void GameEngine::TriggerAbilities(const PendingActionPtr& invoker, AbilityTrigger trigger,
                                  engine::Object* triggerer) {
    if (gameOver || !invoker) return;
    engine::Handle<engine::Object> raisedBy(triggerer);
    // The triggerer is read when each ability step runs; one destroyed meanwhile reads as none.
    auto stepFor = [trigger, raisedBy](const AbilityPtr& ability) {
        return [ability, trigger, raisedBy](PendingActionPtr step) {
            ability->TryExecuteTriggered(step, trigger, raisedBy.Get());
        };
    };
    if (HeroManager* team = OptionalManager<HeroManager>()) {
        if (Hero* leader = team->teamBonusHero.Get())
            if (auto* user = leader->GetComponent<AbilityUser>())
                for (const AbilityPtr& ability : user->passiveAbilities) invoker->AddAction(stepFor(ability));
        AppendStepsPerOwner(invoker, team->heroes, &AbilityUser::activeAbilities, stepFor);
    }
    if (LevelManager* level = OptionalManager<LevelManager>())
        AppendStepsPerOwner(invoker, level->enemies, &AbilityUser::enemyAbilities, stepFor);
}

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

void Tell(TutorialTrigger trigger) {
    if (TutorialManager* tutorials = OptionalManager<TutorialManager>())
        tutorials->TriggerTutorialStep(trigger);
}

void PlayClip(const AudioClipData AudioManager::*clip) {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->*clip);
}

bool IsStunned(const Hero& hero) {
    const GameCharacter* character = hero.gameCharacter.Get();
    return character && character->stunnedTurns() != 0;
}

// The heroes that take a link of this colour: those of the colour that are not stunned, in team order.
std::vector<Hero*> HeroesTaking(ColorEnum color) {
    std::vector<Hero*> taking;
    if (HeroManager* team = OptionalManager<HeroManager>())
        for (const engine::Handle<Hero>& member : team->heroes)
            if (Hero* hero = member.Get(); hero && hero->color() == color && !IsStunned(*hero))
                taking.push_back(hero);
    return taking;
}

Health* Wall() {
    HeroManager* team = OptionalManager<HeroManager>();
    return team ? team->health() : nullptr;
}

float ExtraTime() {
    const LevelManager* level = OptionalManager<LevelManager>();
    return level && level->levelData ? level->levelData->extraTime : 0;
}

// The world positions of the link's matching squares, in drawing order.
std::vector<engine::Vec3> MatchingPositions(const Line& line) {
    std::vector<engine::Vec3> positions;
    const Grid* grid = OptionalManager<Grid>();
    for (const GridSquareState& state : line.gridSquareStates) {
        if (state.color != line.color()) continue;
        const engine::Vec3 local = state.CalculatePos();
        positions.push_back(grid ? grid->LocalToGlobal(local) : local);
    }
    return positions;
}

}  // namespace

// ---- the timer

float GameEngine::timeForCurrentTurn() const {
    float time = BASE_TIME_PER_TURN + ExtraTime() + bonusTime;
    if (LevelManager* level = OptionalManager<LevelManager>())
        for (const engine::Handle<Enemy>& member : level->GetLiveEnemies())
            if (const Enemy* enemy = member.Get()) time -= enemy->stealingTimeSeconds;
    return time;
}

void GameEngine::StartTurn() {
    Timer* timer = OptionalManager<Timer>();
    if (!timer) return;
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
        timerAction.reset();
    } else {
        StopTurn(false);
    }
}

void GameEngine::SetTimerBarPosition(float offsetX) {
    engine::Image* bar = timerBarFill.Get();
    if (!bar) return;
    engine::Vec3 position = bar->transform().localPosition();
    position.x = timerFillStartX + offsetX;
    bar->transform().SetLocalPosition(position);
    bar->gameObject()->SetActive(offsetX > -maxTimerBarOffset);
}

void GameEngine::UpdateStartTimerPosition() {
    const float drained = engine::Clamp01(1 - timeForCurrentTurn() / (BASE_TIME_PER_TURN + ExtraTime()));
    SetTimerBarPosition(-drained * maxTimerBarOffset);
}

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
    const float drained = total > 0 ? engine::Clamp01(1 - (left - cheatTimeVisual) / total) : 1;
    SetTimerBarPosition(-drained * maxTimerBarOffset);
}

// ---- the ready turn

void GameEngine::FadeBoard(float alpha) {
    Grid* grid = OptionalManager<Grid>();
    if (!grid) return;
    engine::Group* group = grid->GetComponent<engine::Group>();
    if (!group) group = grid->gameObject()->AddComponent<engine::Group>();
    engine::UiTweens::GroupFade(*group, alpha, AnimationManager::POP_DURATION);
}

void GameEngine::ReadyTurn(const PendingActionPtr& invoker) {
    timeDone = false;
    turnStopped = false;
    LevelManager* level = OptionalManager<LevelManager>();
    if (level && level->NoMoreEnemies()) {
        // Past the last wave this leads to the win.
        level->CheckForNewWave(invoker, true, false, false);
        return;
    }
    const bool firstTurn = turnsTaken == 0;

    invoker->AddAction([this](PendingActionPtr step) {
        Grid* grid = OptionalManager<Grid>();
        if (grid) grid->OnShow();
        FadeBoard(1);
        if (BonusDisplayManager* panel = OptionalManager<BonusDisplayManager>())
            if (engine::Object* shown = panel->bonusDisplay.Get()) shown->SetActive(false);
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
    invoker->AddAction([](PendingActionPtr step) {
        if (LevelManager* level = OptionalManager<LevelManager>())
            level->CheckForNewWave(step, true, false, false);
    });
    invoker->AddAction([](PendingActionPtr) {});
    if (firstTurn)
        invoker->AddAction([this](PendingActionPtr step) {
            TriggerAbilities(step, AbilityTrigger::BEFORE_FIRST_TURN, nullptr);
        });
    invoker->AddAction(
        [this](PendingActionPtr step) { TriggerAbilities(step, AbilityTrigger::BEFORE_TURN, nullptr); });
    invoker->AddAction([](PendingActionPtr) { Tell(TutorialTrigger::AFTER_TURN_EFFECTS); });
    invoker->AddAction([this](PendingActionPtr) { ReadyStep(); });
}

void GameEngine::ReadyStep() {
    timerAction.reset();
    if (MouseManager* mouse = OptionalManager<MouseManager>()) mouse->ChangeState(&mouse->readyState);
    SetTimerBarPosition(0);
    UpdateStartTimerPosition();
    Tell(TutorialTrigger::READY_TURN);

    TutorialManager* tutorials = OptionalManager<TutorialManager>();
    const LevelManager* level = OptionalManager<LevelManager>();
    if (tutorials && tutorials->tutorial && level && level->levelData &&
        level->currentWave == level->levelData->realNumWaves() - 1)
        if (HeroManager* team = OptionalManager<HeroManager>())
            for (const engine::Handle<Hero>& member : team->heroes) {
                const auto* user = member ? member->GetComponent<AbilityUser>() : nullptr;
                const Ability* ability = user ? user->firstActiveAbility() : nullptr;
                if (ability && ability->chargeNeeded() <= 0)
                    Tell(TutorialTrigger::READY_TURN_WITH_ABILITY_CHARGED);
            }

    if (Grid* grid = OptionalManager<Grid>()) grid->ShowHint();
    if (!supressHints)
        if (Timer* timer = OptionalManager<Timer>())
            hintAction = timer->Schedule(2, [this] { OnHintTime(); });
    if (tutorials)
        if (LinkTestDisplay* strip = tutorials->linkTestDisplay.Get()) strip->gameObject()->SetActive(true);
}

void GameEngine::OnHintTime() {
    Grid* grid = OptionalManager<Grid>();
    if (!grid || !grid->lines.empty()) return;
    // The search may re-deal the board: never under a finger that is drawing a link.
    if (MouseManager* mouse = OptionalManager<MouseManager>(); mouse && mouse->drawState.currentLine) return;
    grid->FindHint();
}

// ---- link intake

void GameEngine::OnAddLine(const std::shared_ptr<Line>& line) {
    if (!line) return;
    minMatches = 2;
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
            engine::Handle<engine::Object> held(banner);
            engine::Handle<FlyingIconManager> floater(flying);
            engine::Tweens::Scale(banner->transform, 1.0f, AnimationManager::POP_DURATION)
                ->OnComplete([held, floater] {
                    if (held && floater) floater->Float(held.Get(), 1, 0.5f);
                });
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
    root->AddAction([this, color](PendingActionPtr) {
        Tell(TutorialTrigger::AFTER_LINK_ANIMATION);
        if ((color == ColorEnum::Ltblue && stopTurnAfterBlueLink) ||
            (color == ColorEnum::Purple && stopTurnAfterPurpleLink))
            StopTurn(false);
    });
}

engine::Object* GameEngine::CreateLooseSymbol(ColorEnum color) const {
    engine::Object* symbol = engine::Instantiate(colorSquarePrefab);
    if (FlyingIconManager* flying = OptionalManager<FlyingIconManager>())
        if (engine::Object* layer = flying->flyingIconsParent.Get()) symbol->SetParent(layer, false);
    if (const Grid* grid = OptionalManager<Grid>())
        symbol->transform.SetSize(grid->CalculateGridSquareSize());
    ColorSquare* visual = symbol->GetComponent<ColorSquare>();
    if (!visual) visual = symbol->AddComponent<ColorSquare>();
    visual->SetColor(color);
    return symbol;
}

void GameEngine::FlySymbols(const PendingActionPtr& node, const std::shared_ptr<Line>& line) {
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    if (!flying) return;
    const ColorEnum color = line->color();
    const int matches = line->GetMatches();
    const std::vector<engine::Vec3> from = MatchingPositions(*line);
    engine::Handle<FlyingIconManager> flyer(flying);
    // Symbol k leaves 0.05 k s late and flies 0.5 (1 + 0.1 k) s.
    auto fly = [&](const PendingActionPtr& flight, engine::Object* symbol, int k, engine::Vec3 to) {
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
            PendingActionPtr flight = node->AddAction({});
            fly(flight, CreateLooseSymbol(color), k, to);
            flight->AddAction([this, health, line, k, color, to](PendingActionPtr) {
                didLinkRepair = true;
                Health* target = health.Get();
                if (!target) return;
                if (target->frozenTurns() == 0) {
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
                const engine::Vec3 away = direction * (3.0f / direction.Length());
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
        const engine::Vec3 to = badge ? badge->transform().position() : hero->transform().position();
        for (int k = 0; k < static_cast<int>(from.size()); ++k) {
            engine::Object* symbol = CreateLooseSymbol(color);
            PendingActionPtr flight = node->AddAction({});
            fly(flight, symbol, k, to);
            if (k == 0)
                // The glow comes as the first symbol lands; nothing waits for it.
                engine::Tweens::NewSequence()
                    ->AppendInterval(AnimationManager::FLYING_ICON_DURATION - 0.05f)
                    ->OnComplete([held] {
                        if (Hero* arrived = held.Get()) arrived->OnAddPower(nullptr, true);
                    });
            flight->AddAction([held, k, matches](PendingActionPtr) {
                Hero* arrived = held.Get();
                if (!arrived) return;
                arrived->turnMultiplier += Line::GetPartialScore(k);
                arrived->RefreshUI();
                arrived->OnAddPower(nullptr, false);
                if (k + 1 != matches) return;
                arrived->numMatches += 1;
                arrived->pendingMatches -= 1;
                const HeroManager* team = OptionalManager<HeroManager>();
                if (team && arrived->numMatches >= team->aoeLinksNeeded) arrived->EnableAOEAttack(true);
            });
        }
    }
}

void GameEngine::UpdateBonusText() {
    const Grid* grid = OptionalManager<Grid>();
    BonusDisplayManager* panel = OptionalManager<BonusDisplayManager>();
    if (!grid || !panel) return;
    const std::string percent = Grid::LineBonusToText(grid->GetLineBonus());
    if (percent.empty()) return;
    if (engine::Text* figure = panel->finalBonus.Get()) figure->SetText(percent);
}

// ---- the end of the turn

void GameEngine::StopTurn(bool skipHeroTurn) {
    if (gameOver || turnStopped) return;
    const float r = skipHeroTurn ? 0 : AnimationManager::REFRESH_DURATION;
    turnsTaken += 1;
    timeDone = true;
    turnStopped = true;
    bonusTime = 0;
    Grid* grid = OptionalManager<Grid>();
    if (grid) grid->ClearHint();
    Tell(TutorialTrigger::AFTER_TIMER);
    timerAction.reset();
    SetTimerBarPosition(-maxTimerBarOffset);
    if (MouseManager* mouse = OptionalManager<MouseManager>()) mouse->ChangeState(&mouse->bonusDisplayState);
    if (doNumberHighlighting)
        for (const engine::Handle<NumberHighlight>& marker : numberHighlights)
            if (NumberHighlight* highlight = marker.Get()) highlight->Hide();
    if (doMatchHighlighting)
        for (MatchHighlight* highlight : {squareHighlight1.Get(), squareHighlight2.Get()})
            if (highlight) highlight->Hide();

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
            if (const Grid* board = OptionalManager<Grid>())
                totalTeamBonusForGame += board->GetLineBonus() - 1;
        });
    // 9, 10, 11. Each pause is made when its step is reached.
    auto pause = [r](PendingActionPtr step) { step->AddPause(r); };
    root->AddAction(pause);
    root->AddAction([](PendingActionPtr) { Tell(TutorialTrigger::AFTER_BONUS); });
    TriggerAbilities(root, AbilityTrigger::BEFORE_ATTACK, nullptr);
    // 12. the wall's repair
    root->AddAction([](PendingActionPtr step) {
        if (Health* wall = Wall(); wall && wall->heal > 0) wall->Heal(step);
    });
    // 13, 14. the heroes attack
    root->AddAction(pause);
    root->AddAction([](PendingActionPtr step) {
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
        if (const Health* wall = Wall(); wall && wall->maxHealth > 0) {
            const float h = static_cast<float>(wall->currentHealth()) / static_cast<float>(wall->maxHealth);
            if (h < lowestHealthPercent) lowestHealthPercent = h;
        }
        ReadyTurn(step);
    });
}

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
                hero->turnMultiplierBeforeBonus = hero->turnMultiplier;
                if (hero->turnMultiplier > 0 && !noAbilities) hero->ApplyAbilityCharge(step, false, 0);
            }
    if (Health* wall = Wall()) wall->healBeforeBonus = wall->heal;
}

// ---- stand-ins

void GameEngine::FinishShowingMistake(bool) {
    Trace("GameEngine.FinishShowingMistake");
    showingMistake = false;
    showingMistakeLine = false;
}
void GameEngine::StartFreeMovementTurn() {
    Trace("GameEngine.StartFreeMovementTurn");
    Timer* timer = OptionalManager<Timer>();
    if (!timer) return;
    timerAction = timer->Schedule(freeMovementTime, [this] { StopFreeMovementTurn(); });
}

void GameEngine::StopFreeMovementTurn() {
    Trace("GameEngine.StopFreeMovementTurn");
    timerAction.reset();
    if (MouseManager* mouse = OptionalManager<MouseManager>()) mouse->ChangeState(&mouse->readyState);
    freeMovementEnabled = false;
}

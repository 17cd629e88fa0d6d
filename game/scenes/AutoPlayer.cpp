#include "game/scenes/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityTip.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/MouseManager.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/EnemyShieldData.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/LevelManager.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/DialogManager.h"
#include "game/scenes/BattleScene.h"
#include "game/sequencing/Timer.h"
#include "game/tutorials/TutorialBattle.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialStep.h"

namespace {

engine::Vec2 ScreenOf(const GridSquare& square) {
    return square.gameObject()->transform.position().xy();
}

engine::Vec2 ScreenOf(const engine::Object& object) {
    return object.transform.position().xy();
}

bool Shown(const engine::Object* object) {
    return object && object->activeInHierarchy();
}

bool Shown(const GridSquare* square) {
    return square->gameObject()->activeInHierarchy();
}

// Every shown square stands on its cell.
bool Landed(const Grid& grid) {
    for (const auto& handle : grid.gridSquares) {
        const GridSquare* square = handle.Get();
        if (!square || !Shown(square)) continue;
        const engine::Vec3 off = square->transform().localPosition() - square->state.CalculatePos();
        if (std::abs(off.x) > 0.5f || std::abs(off.y) > 0.5f) return false;
    }
    return true;
}

// Four linkable squares of one symbol (`color`, unless None), from (col, row) on by the steps given;
// empty when they are not.
std::vector<GridSquare*> SameSymbols(const Grid& grid, int col, int row, const int (&steps)[4][2],
                                     ColorEnum color) {
    std::vector<GridSquare*> link;
    for (const auto& step : steps) {
        GridSquare* square = grid.GetGridSquare(col + step[0], row + step[1]);
        if (!square || !Shown(square) || !square->CanLink() || square->line()) return {};
        const ColorEnum wanted = link.empty() ? color : link[0]->state.color;
        if (wanted != ColorEnum::None && square->state.color != wanted) return {};
        link.push_back(square);
    }
    return link;
}

// A link that completes the current step of a whole enemy shield: four of a kind in a row or a column
// for a line step, in a block for a square step, of the step's colour when it has one. Empty when no
// shield asks for one of these or the board holds none.
std::vector<GridSquare*> ShieldStepLink(const BattleScene& scene, const Grid& grid) {
    static constexpr int ROW[4][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    static constexpr int COLUMN[4][2] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}};
    static constexpr int BLOCK[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const LevelManager* levels = scene.levels.Get();
    if (!levels) return {};
    for (const auto& handle : levels->liveEnemies) {
        const Enemy* enemy = handle.Get();
        const EnemyShieldData* shield = enemy ? enemy->shield.get() : nullptr;
        if (!shield || shield->broken() || shield->regenerating) continue;
        const EnemyShieldStep& step = shield->steps[shield->currentStep];
        if (step.type != EnemyShieldStepType::LINE && step.type != EnemyShieldStepType::SQUARE) continue;
        for (int row = 0; row < Grid::rows; ++row)
            for (int col = 0; col < Grid::cols; ++col) {
                std::vector<GridSquare*> link;
                if (step.type == EnemyShieldStepType::SQUARE) {
                    link = SameSymbols(grid, col, row, BLOCK, step.color);
                } else {
                    link = SameSymbols(grid, col, row, ROW, step.color);
                    if (link.empty()) link = SameSymbols(grid, col, row, COLUMN, step.color);
                }
                if (!link.empty()) return link;
            }
    }
    return {};
}

// The matches a link scores: its ends, and each square between them of the first one's symbol.
int Matches(const std::vector<GridSquare*>& link) {
    int matches = 2;
    for (size_t i = 1; i <= 2 && i + 1 < link.size(); ++i)
        if (link[i]->state.color == link[0]->state.color) ++matches;
    return matches;
}

// Every link of four shown, linkable squares that goes on from `path` square by square (no diagonals, no
// square twice) and ends on the first one's symbol, into `found`.
void FourSquareLinks(const Grid& grid, std::vector<GridSquare*>& path,
                     std::vector<std::vector<GridSquare*>>& found) {
    if (path.size() == 4) {
        if (path.back()->state.color == path.front()->state.color) found.push_back(path);
        return;
    }
    static constexpr int STEPS[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const GridSquare* last = path.back();
    for (const auto& step : STEPS) {
        GridSquare* next = grid.GetGridSquare(last->state.col + step[0], last->state.row + step[1]);
        if (!next || !Shown(next) || !next->CanLink() || next->line() ||
            std::find(path.begin(), path.end(), next) != path.end())
            continue;
        path.push_back(next);
        FourSquareLinks(grid, path, found);
        path.pop_back();
    }
}

// Two shown neighbours on the board, the second right of the first; none when the board has no such pair.
std::vector<GridSquare*> FreeMove(const BattleScene& scene) {
    const Grid* grid = scene.grid.Get();
    if (!grid || !Landed(*grid)) return {};
    for (int row = 0; row < Grid::rows; ++row)
        for (int col = 0; col + 1 < Grid::cols; ++col) {
            GridSquare* first = grid->GetGridSquare(col, row);
            GridSquare* second = grid->GetGridSquare(col + 1, row);
            if (first && second && Shown(first) && Shown(second)) return {first, second};
        }
    return {};
}

// The first hero whose first active ability is charged, or none.
Hero* ChargedHero(const BattleScene& scene) {
    if (const HeroManager* team = scene.team.Get())
        for (const auto& member : team->heroes)
            if (Hero* hero = member.Get(); hero && Shown(hero->gameObject()))
                if (const auto* user = hero->GetComponent<AbilityUser>())
                    if (const Ability* ability = user->firstActiveAbility();
                        ability && ability->chargeNeeded() <= 0)
                        return hero;
    return nullptr;
}

// A status icon of a live badbot that takes a tap (its shield's first): none when none shows.
engine::Object* StatusIcon(const BattleScene& scene) {
    const LevelManager* levels = scene.levels.Get();
    if (!levels) return nullptr;
    for (const auto& handle : levels->liveEnemies) {
        const Enemy* enemy = handle.Get();
        if (!enemy) continue;
        for (const engine::Object* holder : {enemy->shieldParent.Get(), enemy->statusEffectsParent.Get()}) {
            if (!Shown(holder)) continue;
            if (auto* icon = holder->GetComponent<StatusEffect>()) return icon->gameObject();
            for (StatusEffect* icon : holder->GetComponentsInChildren<StatusEffect>())
                if (Shown(icon->gameObject())) return icon->gameObject();
        }
    }
    return nullptr;
}

// How much the badbot keeps its wave alive: 2 when it summons others while it lives, 1 when it repairs
// its allies, else 0.
int KeepsTheWaveAlive(const Enemy& enemy) {
    const auto* user = enemy.GetComponent<AbilityUser>();
    int keeps = 0;
    if (user)
        for (const AbilityPtr& ability : user->enemyAbilities) {
            const AbilityData* data = ability ? ability->data : nullptr;
            if (!data) continue;
            if (data->className == "SummonEnemyAbility" &&
                data->trigger != AbilityTrigger::AFTER_THIS_ENEMY_DIES)
                keeps = std::max(keeps, 2);
            else if (data->className == "HealEnemyAbility")
                keeps = std::max(keeps, 1);
        }
    return keeps;
}

// The live badbot with the least health whose shield is down; none when every one is shielded.
Enemy* Unshielded(const LevelManager& levels) {
    std::vector<engine::Handle<Enemy>> open;
    for (const auto& handle : levels.liveEnemies)
        if (Enemy* enemy = handle.Get(); enemy && !enemy->destroyed && !enemy->IsCurrentlyShielded())
            open.push_back(handle);
    return open.empty() ? nullptr : LevelManager::FindWeakestEnemy(ColorEnum::None, open);
}

}  // namespace

Enemy* AutoPlayer::PickTarget(const BattleScene& scene) {
    const LevelManager* levels = scene.levels.Get();
    if (!levels) return nullptr;
    Enemy* pick = nullptr;
    int pickKeeps = 0;
    for (const auto& handle : levels->liveEnemies) {
        Enemy* enemy = handle.Get();
        if (!enemy || enemy->destroyed) continue;
        // A taunting badbot draws every attack whatever the player aims at.
        if (enemy->taunting) return nullptr;
        if (enemy->IsCurrentlyShielded()) continue;
        if (const int keeps = KeepsTheWaveAlive(*enemy); keeps > pickKeeps) {
            pick = enemy;
            pickKeeps = keeps;
        }
    }
    return pick;
}

std::vector<GridSquare*> AutoPlayer::PickLink(const BattleScene& scene) {
    Grid* grid = scene.grid.Get();
    if (!grid) return {};
    // A shielded enemy takes no damage until its shield breaks: its steps come first.
    if (std::vector<GridSquare*> breaking = ShieldStepLink(scene, *grid); !breaking.empty()) return breaking;
    std::vector<ColorEnum> colors;
    if (const HeroManager* team = scene.team.Get())
        for (const auto& member : team->heroes)
            if (const Hero* hero = member.Get()) colors.push_back(hero->color());
    // Only the link's matching symbols fly, and only to heroes of the link's colour: a link whose ends
    // are of no hero's colour powers nobody, whatever it passes through.
    auto powering = [&colors](const std::vector<GridSquare*>& link) {
        const ColorEnum color = link.front()->state.color;
        if (std::find(colors.begin(), colors.end(), color) == colors.end()) return std::ptrdiff_t{0};
        return std::count_if(link.begin(), link.end(),
                             [color](const GridSquare* square) { return square->state.color == color; });
    };
    std::vector<GridSquare*> best;
    for (const auto& handle : grid->gridSquares) {
        GridSquare* square = handle.Get();
        if (!square || !square->CanLink()) continue;
        std::vector<GridSquare*> link = grid->FindHintLinkFrom({square});
        if (!link.empty() && (best.empty() || powering(link) > powering(best))) best = link;
    }
    // A lesson's board picture hides squares, and a lesson may ask for more matches than two: then the
    // board is searched for a link of shown squares that has them.
    const GameEngine* battle = scene.battle.Get();
    const int wanted = battle ? battle->minMatches : 2;
    const bool blind =
        std::any_of(best.begin(), best.end(), [](const GridSquare* part) { return !Shown(part); });
    if (!best.empty() && !blind && Matches(best) >= wanted) return best;
    std::vector<GridSquare*> seen;
    for (const auto& handle : grid->gridSquares) {
        GridSquare* square = handle.Get();
        if (!square || !Shown(square) || !square->CanLink() || square->state.color == ColorEnum::Empty)
            continue;
        std::vector<GridSquare*> path{square};
        std::vector<std::vector<GridSquare*>> found;
        FourSquareLinks(*grid, path, found);
        for (std::vector<GridSquare*>& link : found) {
            const bool enough = Matches(link) >= wanted;
            const bool bestEnough = !seen.empty() && Matches(seen) >= wanted;
            if (seen.empty() || (enough && !bestEnough) ||
                (enough == bestEnough && powering(link) > powering(seen)))
                seen = link;
        }
    }
    if (!seen.empty()) return seen;
    if (!best.empty()) return best;
    grid->FindHint();
    std::vector<GridSquare*> link;
    for (const auto& square : grid->_cachedHint)
        if (GridSquare* alive = square.Get()) link.push_back(alive);
    return link;
}

bool AutoPlayer::TakesLinks(const BattleScene& scene, size_t linksPerTurn) {
    const MouseManager* mouse = scene.mouse.Get();
    const GameEngine* battle = scene.battle.Get();
    const Grid* grid = scene.grid.Get();
    if (!mouse || !battle || !grid || battle->gameOver || battle->turnStopped) return false;
    const bool takes = mouse->currentState == &mouse->readyState ||
                       (mouse->currentState == &mouse->drawState && !mouse->drawState.currentLine &&
                        !mouse->drawState.waitingForLinkClear);
    // A lesson that stops the game clock ends the turn itself.
    const Timer* clock = Timer::instance();
    const bool timed = clock && !clock->paused;
    return takes && (!timed || grid->lines.size() < linksPerTurn) && Landed(*grid);
}

void AutoPlayer::TapAt(engine::Vec2 screen) {
    engine::Pointer::Tap(screen);
    wait_ = AFTER_TAP_FRAMES;
}

bool AutoPlayer::AnswerWhatWaits(const BattleScene& battle) {
    // The ability popup: its "Use" when it can be used, else its close button.
    if (const AbilityTip* tip = AbilityTip::currentTip.Get()) {
        const engine::Button* use = tip->useButton.Get();
        if (use && use->interactable() && Shown(use->gameObject()))
            TapAt(ScreenOf(*use->gameObject()));
        else if (!tip->cannotClose && Shown(tip->closeButton.Get()))
            TapAt(ScreenOf(*tip->closeButton.Get()));
        return true;
    }
    if (const DialogManager* dialogs = battle.dialogs.Get())
        if (const engine::Object* guide = dialogs->referenceGuide.Get())
            if (const engine::Object* close = guide->FindChild("Panel/Close"); Shown(close)) {
                TapAt(ScreenOf(*close));
                return true;
            }
    const TutorialManager* lessons = TutorialManager::instance();
    const TutorialStep* step = lessons ? lessons->currentStep.get() : nullptr;
    if (step != step_) {
        step_ = step;
        stepFrames_ = 0;
    }
    if (!step) return false;
    ++stepFrames_;
    switch (step->doneTrigger) {
        case TutorialTrigger::TAP_TO_CLOSE:
        case TutorialTrigger::TAP_ANYWHERE_TO_CLOSE: {
            const Dialog* dialog = lessons->currentDialog.Get();
            if (!dialog || !Shown(dialog->gameObject())) return false;
            if (stepFrames_ < READING_FRAMES) return true;
            // Beside the panel, which would take the tap itself.
            const engine::Vec2 size = engine::Screen::Current().size();
            const bool panelHigh =
                Shown(dialog->mainParent.Get()) && ScreenOf(*dialog->mainParent.Get()).y > size.y * 0.6f;
            TapAt({size.x / 2, size.y * (panelHigh ? 0.2f : 0.8f)});
            return true;
        }
        case TutorialTrigger::VIEW_ABILITY:
        case TutorialTrigger::USE_ABILITY:
        case TutorialTrigger::READY_TURN_WITH_ABILITY_CHARGED:
            if (stepFrames_ < READING_FRAMES) return true;
            if (const Hero* hero = ChargedHero(battle)) TapAt(ScreenOf(*hero->gameObject()));
            return true;
        case TutorialTrigger::TARGET_ANIMAL: {
            if (stepFrames_ < READING_FRAMES) return true;
            const LevelManager* levels = battle.levels.Get();
            if (!levels) return true;
            for (auto it = levels->liveEnemies.rbegin(); it != levels->liveEnemies.rend(); ++it)
                if (Enemy* enemy = it->Get(); enemy && enemy != levels->currentTarget())
                    if (const engine::Object* picture = TutorialBattle::PictureOf(enemy); Shown(picture)) {
                        TapAt(ScreenOf(*picture));
                        break;
                    }
            return true;
        }
        case TutorialTrigger::TAP_STATUS_EFFECT:
            if (stepFrames_ < READING_FRAMES) return true;
            if (const engine::Object* icon = StatusIcon(battle)) TapAt(ScreenOf(*icon));
            return true;
        case TutorialTrigger::VIEW_HELP:
            if (stepFrames_ < READING_FRAMES) return true;
            if (const GameEngine* engine = battle.battle.Get(); engine && Shown(engine->helpButton.Get()))
                TapAt(ScreenOf(*engine->helpButton.Get()));
            return true;
        default:
            return false;
    }
}

bool AutoPlayer::UseChargedAbility(const BattleScene& battle) {
    const MouseManager* mouse = battle.mouse.Get();
    const GameEngine* engine = battle.battle.Get();
    const TutorialManager* lessons = TutorialManager::instance();
    if (!useAbilities || !mouse || !engine || mouse->currentState != &mouse->readyState ||
        engine->turnStopped || engine->noAbilities || (lessons && lessons->tutorial) ||
        engine->turnsTaken == abilityTurn_)
        return false;
    const Hero* hero = ChargedHero(battle);
    if (!hero) return false;
    // Once a turn: a hero that cannot use it now (stunned, silenced) is not asked again and again.
    abilityTurn_ = engine->turnsTaken;
    TapAt(ScreenOf(*hero->gameObject()));
    return true;
}

bool AutoPlayer::Aim(const BattleScene& battle) {
    const GameEngine* engine = battle.battle.Get();
    const LevelManager* levels = battle.levels.Get();
    const TutorialManager* lessons = TutorialManager::instance();
    if (!engine || !levels || (lessons && lessons->tutorial)) return false;
    if (engine->turnsTaken != aimTurn_) {
        aimTurn_ = engine->turnsTaken;
        aimTaps_ = 0;
    }
    Enemy* current = levels->currentTarget();
    // A few taps a turn at most: a tap the badbot does not take is not made again and again.
    if (aimTaps_ >= MAX_AIM_TAPS) return false;
    Enemy* tap = PickTarget(battle);
    // The team's attacks bounce off a shielded target: another badbot takes them meanwhile.
    if (!tap && current && current->IsCurrentlyShielded()) tap = Unshielded(*levels);
    if (tap == current) tap = nullptr;
    const engine::Object* picture = tap ? TutorialBattle::PictureOf(tap) : nullptr;
    if (!Shown(picture)) return false;
    // The picture's middle first, then its upper and its lower part: a neighbour's parts may lie over
    // some of a big badbot's picture, and a tap there aims at the neighbour.
    static constexpr float HEIGHTS[MAX_AIM_TAPS] = {0.5f, 0.8f, 0.2f};
    engine::Vec3 corners[4];
    picture->transform.GetWorldCorners(corners);
    const float height = HEIGHTS[aimTaps_++];
    TapAt({(corners[0].x + corners[2].x) / 2, corners[0].y + (corners[1].y - corners[0].y) * height});
    return true;
}

void AutoPlayer::Update() {
    if (wait_ > 0) {
        --wait_;
        return;
    }
    const BattleScene* battle = scene.Get();
    if (!battle) return;
    if (!link_.empty()) {
        GridSquare* square = next_ < link_.size() ? link_[next_].Get() : nullptr;
        if (square) {
            engine::Pointer::Move(ScreenOf(*square));
            ++next_;
            wait_ = 1;
            return;
        }
        // The whole link is drawn, or a square went: let go either way.
        engine::Pointer::Release();
        ++linksDrawn;
        link_.clear();
        wait_ = 2;
        return;
    }
    // Only in a battle under way: the menus wait for a finger.
    const GameEngine* running = battle->battle.Get();
    if (!running || running->gameOver || !Shown(battle->view.Get()) || engine::Pointer::isPressed()) return;
    if (AnswerWhatWaits(*battle)) return;
    if (UseChargedAbility(*battle)) return;
    std::vector<GridSquare*> link;
    if (const MouseManager* mouse = battle->mouse.Get();
        mouse && mouse->currentState == &mouse->freeMovementState) {
        // A free-movement ability lets the player move symbols about: the first move starts its time, at
        // whose end the board takes links again. A symbol swaps places with its neighbour.
        link = FreeMove(*battle);
    } else {
        if (!TakesLinks(*battle)) return;
        if (Aim(*battle)) return;
        link = PickLink(*battle);
    }
    if (link.size() < 2) return;
    for (GridSquare* square : link) link_.emplace_back(square);
    engine::Pointer::Press(ScreenOf(*link[0]));
    next_ = 1;
    wait_ = 1;
}

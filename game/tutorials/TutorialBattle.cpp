/*
 * Gives step actions short ways to read and change the battle. Managers are looked up afresh on
 * each call and no state is kept here, so a change lives in the battle's own objects until
 * something there replaces it. The lookups return null or an empty list when a part is missing,
 * and the actions built on them then do nothing.
 */
#include "game/tutorials/TutorialBattle.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/LevelManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"
#include "game/sequencing/Timer.h"

GameEngine* TutorialBattle::Battle() {
    return OptionalManager<GameEngine>();
}

GameEngine* TutorialBattle::LessonRules() {
    GameEngine* battle = Battle();
    if (!battle) return nullptr;
    battle->noEnemyAbilities = true;
    battle->noMultipleXP = true;
    battle->noMultiAttack = true;
    return battle;
}

Hero* TutorialBattle::FirstHero() {
    HeroManager* team = OptionalManager<HeroManager>();
    if (!team) return nullptr;
    // Empty handles are skipped, so with an empty first slot the hero in the second one is
    // returned.
    for (const engine::Handle<Hero>& member : team->heroes)
        if (Hero* hero = member.Get()) return hero;
    return nullptr;
}

std::vector<Enemy*> TutorialBattle::LiveEnemies() {
    // A separate list lets callers change enemies while looping over it. The plain pointers do not
    // keep an enemy alive, so use them at once and do not store them.
    std::vector<Enemy*> live;
    if (const LevelManager* levels = OptionalManager<LevelManager>())
        for (const engine::Handle<Enemy>& member : levels->GetLiveEnemies())
            if (Enemy* enemy = member.Get()) live.push_back(enemy);
    return live;
}

Enemy* TutorialBattle::LiveEnemy(size_t index) {
    const std::vector<Enemy*> live = LiveEnemies();
    // With two live enemies, index 1 gives the second and index 2 gives null; an empty list gives
    // null for 0 too.
    return index < live.size() ? live[index] : nullptr;
}

engine::Object* TutorialBattle::PictureOf(engine::Component* character) {
    const GameCharacter* shown = character ? character->GetComponent<GameCharacter>() : nullptr;
    if (const engine::Image* image = shown ? shown->image.Get() : nullptr) return image->gameObject();
    return character ? character->gameObject() : nullptr;
}

void TutorialBattle::HideHintLine() {
    // Only the line's object is switched off; supressHints stays as it was, so the hint can come
    // back.
    if (Grid* grid = OptionalManager<Grid>())
        if (engine::Object* hint = grid->hintLine.Get()) hint->SetActive(false);
}

void TutorialBattle::FindAndShowHint() {
    if (GameEngine* battle = Battle()) battle->supressHints = false;
    if (Grid* grid = OptionalManager<Grid>()) {
        // The search comes first so that the hint shown fits the present board.
        grid->FindHint();
        grid->ShowHint();
    }
}

void TutorialBattle::PauseGameClock() {
    if (Timer* timer = OptionalManager<Timer>()) timer->paused = true;
}

void TutorialBattle::ResumeTimedTurns() {
    if (Timer* timer = OptionalManager<Timer>()) {
        // Old callbacks are cleared while the clock still stands, so none of them can fire once it
        // runs. The battle's timerAction is dropped as well, as it would refer to a cleared
        // action.
        timer->ClearActions();
        timer->paused = false;
    }
    if (GameEngine* battle = Battle()) battle->timerAction.reset();
}

void TutorialBattle::SetEnemyCountdowns(int turnsLeft, bool step) {
    for (Enemy* enemy : LiveEnemies())
        enemy->UpdateTurnsLeft(step ? AnimationManager::GetNewRootAction() : nullptr, turnsLeft, step);
}

void TutorialBattle::EnemiesStrikeAtOnce() {
    // The countdown must be 1 before StopTurn, or the enemies would enter their turn with their
    // old counts.
    SetEnemyCountdowns(1, false);
    if (GameEngine* battle = Battle()) battle->StopTurn(true);
}

void TutorialBattle::SetEnemyHealth(int maxHealth) {
    // Enemies that spawn later are not reached, so each new wave needs its own call.
    for (Enemy* enemy : LiveEnemies())
        if (auto* health = enemy->GetComponent<Health>()) health->StartGame(nullptr, maxHealth);
}

FocusArrow* TutorialBattle::Arrow(engine::Object* target, float xOffset, float yOffset, bool pointDown,
                                  const std::string& text) {
    // A null target is an expected case, so callers must check the result before they use the
    // arrow.
    if (!target) {
        engine::Log::Debug("a tutorial arrow \"" + text + "\" has nothing to point at; its step shows alone");
        return nullptr;
    }
    return FlyingIconManager::CreateArrow(target, 0, xOffset, yOffset, true, pointDown, text, false);
}

void TutorialBattle::ArrowsAtSquares(ColorEnum color, float yOffset) {
    Grid* grid = OptionalManager<Grid>();
    if (!grid) return;
    for (const engine::Handle<GridSquare>& member : grid->gridSquares)
        if (GridSquare* square = member.Get(); square && square->state.color == color)
            Arrow(square->gameObject(), 0, yOffset, true, "");
}

void TutorialBattle::PulseForever(engine::Object* object) {
    if (!object) return;
    // One loop takes 0.5 seconds, so the scale goes from 1 to 1.5 and is back at 1 after a full
    // second.
    engine::Tweens::Scale(object->transform, engine::Vec3{PULSE_SCALE, PULSE_SCALE, 1}, PULSE_DURATION)
        ->SetLoops(-1, engine::LoopType::Yoyo);
}

void TutorialBattle::StopPulse(engine::Object* object) {
    if (!object) return;
    // The tween is killed first, or it would overwrite the scale set next. It can stop anywhere,
    // say at 1.3, hence the explicit return to 1.
    engine::Tweens::Kill(object->transform);
    object->transform.SetLocalScale({1, 1, 1});
}

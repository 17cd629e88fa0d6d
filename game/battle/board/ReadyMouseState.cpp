/*
 * Sorts a press by the component found on the pressed object: a square starts a link or free
 * movement, an enemy becomes the target, and a hero shows an ability tip or a refusal. The first
 * component found decides, and a press on anything else has no effect.
 */
#include "game/battle/board/ReadyMouseState.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/MouseManager.h"
#include "game/battle/combat/CharacterAbilities.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/LevelManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/OptionalManager.h"

void ReadyMouseState::ProcessDown(engine::Object* object) {
    if (!object) return;
    MouseManager* mouse = MouseManager::instance();
    if (!mouse) return;

    if (GridSquare* square = object->GetComponent<GridSquare>()) {
        GameEngine* battle = GameEngine::instance();
        MouseState* next = nullptr;
        // Free movement is asked first, so it also accepts squares that cannot link.
        if (battle && battle->freeMovementEnabled)
            next = &mouse->freeMovementState;
        else if (square->CanLink())
            next = &mouse->drawState;
        if (!next) return;
        // The new state takes the very press that started it.
        LeaveState();
        // Set directly, since ChangeState would call LeaveState a second time.
        mouse->currentState = next;
        // Uses the overload without a pointer id: the manager has already recorded the pointer of
        // this press.
        mouse->ProcessDown(object);
        return;
    }

    if (Enemy* enemy = object->GetComponent<Enemy>()) {
        if (LevelManager* levels = OptionalManager<LevelManager>()) levels->SetCurrentTarget(enemy, true);
        return;
    }

    if (Hero* hero = object->GetComponent<Hero>()) {
        GameCharacter* character = hero->gameCharacter.Get();
        // Checked before the silence test, so a stunned hero gives no answer at all, not even the
        // floating text.
        if (character && character->stunnedTurns() != 0) return;
        LevelManager* levels = OptionalManager<LevelManager>();
        if (levels && levels->AreHeroesSilenced()) {
            FlyingIconManager* flying = FlyingIconManager::instance();
            engine::Object* text = FlyingIconManager::CreateText(hero->transform().position(), CANT_USE_TEXT);
            if (!text) return;
            if (auto* label = text->GetComponent<engine::Text>()) label->SetFontSize(36);
            if (flying) flying->Float(text, 0, 0.2f);
            return;
        }
        GameEngine* battle = GameEngine::instance();
        auto* user = hero->GetComponent<CharacterAbilities>();
        // The tip needs an active ability and a battle that allows abilities.
        if (user && user->firstActiveAbility() && battle && !battle->noAbilities) user->ShowTip();
    }
}

// The pointer dispatcher: every board square, hero and enemy hands its pointer events here, and the
// manager passes them to its current state, unless input is suspended (a tutorial step waiting for a tap),
// in which case they are lost. The states are made once, with the manager, and live as long as it does;
// the game switches between them at fixed points of the turn, and compares currentState with them by
// identity.
#pragma once

#include "engine/core/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "game/battle/board/BonusDisplayMouseState.h"
#include "game/battle/board/DebugMouseState.h"
#include "game/battle/board/DefaultMouseState.h"
#include "game/battle/board/DrawMouseState.h"
#include "game/battle/board/FreeMovementMouseState.h"
#include "game/battle/board/MenuMouseState.h"
#include "game/battle/board/ReadyMouseState.h"
#include "game/sequencing/Singleton.h"

class MouseManager : public Singleton<MouseManager> {
public:
    static constexpr const char* SINGLETON_NAME = "MouseManager";

    // Made in this order: default, draw, free movement, ready, menu, bonus display, debug.
    DefaultMouseState defaultState;
    DrawMouseState drawState;
    FreeMovementMouseState freeMovementState;
    ReadyMouseState readyState;
    MenuMouseState menuState;
    BonusDisplayMouseState bonusDisplayState;
    // Nothing enters it.
    DebugMouseState debugState;
    // The state that receives every event.
    MouseState* currentState = &defaultState;
    // While set, presses, releases, enters, exits and clicks are dropped (not queued).
    bool suspendInput = false;

    // The pointer that pressed last (engine::PointerEventData::kMouse for the mouse). While the draw
    // state has a link, it is the pointer drawing it, and other pointers' events are dropped.
    int linkPointer = engine::PointerEventData::kMouse;

    void ProcessClick(engine::Object* object);
    void ProcessDown(engine::Object* object);
    void ProcessUp(engine::Object* object);
    void ProcessEnter(engine::Object* object);
    void ProcessExit(engine::Object* object);
    // The same events with the pointer that caused them, as the board's objects pass them.
    void ProcessClick(engine::Object* object, int pointerId);
    void ProcessDown(engine::Object* object, int pointerId);
    void ProcessUp(engine::Object* object, int pointerId);
    void ProcessEnter(engine::Object* object, int pointerId);
    void ProcessExit(engine::Object* object, int pointerId);
    // Unless noLeave, the current state is left first (also when it is the state asked for).
    void ChangeState(MouseState* state, bool noLeave = false);
    // Makes the draw state current without leaving the current one.
    void StartGame();

protected:
    void Update() override;

private:
    // Whether an event of that pointer comes from a finger other than the one drawing the link.
    bool FromAnotherPointer(int pointerId) const {
        return currentState == &drawState && drawState.currentLine && pointerId != linkPointer;
    }
};

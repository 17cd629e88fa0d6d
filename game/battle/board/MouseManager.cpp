/*
 * Events with a pointer id are first filtered against the finger drawing the link, then pass to
 * the overload without an id, which drops them while input is suspended and otherwise calls the
 * current state. Update bypasses both checks.
 */
#include "game/battle/board/MouseManager.h"

void MouseManager::ProcessClick(engine::Object* object) {
    if (!suspendInput) currentState->ProcessClick(object);
}

void MouseManager::ProcessDown(engine::Object* object) {
    if (!suspendInput) currentState->ProcessDown(object);
}

void MouseManager::ProcessUp(engine::Object* object) {
    if (!suspendInput) currentState->ProcessUp(object);
}

void MouseManager::ProcessEnter(engine::Object* object) {
    if (!suspendInput) currentState->ProcessEnter(object);
}

void MouseManager::ProcessExit(engine::Object* object) {
    if (!suspendInput) currentState->ProcessExit(object);
}

void MouseManager::ProcessClick(engine::Object* object, int pointerId) {
    if (!FromAnotherPointer(pointerId)) ProcessClick(object);
}

void MouseManager::ProcessDown(engine::Object* object, int pointerId) {
    // A second finger on the board would start a link of its own over the first one's.
    if (FromAnotherPointer(pointerId)) return;
    // Recorded before the press is passed on, so a link started by this press already belongs to
    // this pointer.
    linkPointer = pointerId;
    ProcessDown(object);
}

void MouseManager::ProcessUp(engine::Object* object, int pointerId) {
    if (!FromAnotherPointer(pointerId)) ProcessUp(object);
}

void MouseManager::ProcessEnter(engine::Object* object, int pointerId) {
    if (!FromAnotherPointer(pointerId)) ProcessEnter(object);
}

void MouseManager::ProcessExit(engine::Object* object, int pointerId) {
    if (!FromAnotherPointer(pointerId)) ProcessExit(object);
}

void MouseManager::ChangeState(MouseState* state, bool noLeave) {
    // Ignoring null keeps currentState valid, since the other methods use it unchecked.
    if (!state) return;
    // The old state is still current while its LeaveState runs.
    if (!noLeave) currentState->LeaveState();
    currentState = state;
}

void MouseManager::StartGame() {
    currentState = &drawState;
}

void MouseManager::Update() {
    currentState->ProcessUpdate();
}

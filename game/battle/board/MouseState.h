// Base of the pointer states. The pointer dispatcher hands every pointer event to its current state, which
// decides what a press, a release or an enter means at this moment of the game. Every operation does
// nothing here; each state overrides the ones it answers.
//
// The object passed to the first five is the scene object whose MouseTarget received the event; a state
// asks it for the game component it cares about (a board square, a hero, an enemy, an overlay-tip shower).
// A press and its release arrive at the object where the press started; enter and exit arrive at each
// object the finger passes over.
#pragma once

namespace engine {
class Object;
}

class MouseState {
public:
    virtual ~MouseState() = default;

    virtual void ProcessClick(engine::Object*) {}
    // Press.
    virtual void ProcessDown(engine::Object*) {}
    // Release.
    virtual void ProcessUp(engine::Object*) {}
    // The pointer came over the object.
    virtual void ProcessEnter(engine::Object*) {}
    // The pointer left the object.
    virtual void ProcessExit(engine::Object*) {}
    // The dispatcher is switching away from this state.
    virtual void LeaveState() {}
    // Once per frame while current, also while input is suspended.
    virtual void ProcessUpdate() {}
};

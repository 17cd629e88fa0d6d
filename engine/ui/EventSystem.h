// The pointer input of an engine. Mouse and touch events, and typed text, are queued (by the app, or by
// tests through Pointer and TextInput) and processed in the engine's input phase: each pointer event is
// hit-tested against the surfaces' draw list and turned into press, release, enter, exit, click and drag
// events on the objects it reaches; a released drag also drops on what the pointer is over.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class UiSystem;

class EventSystem : public Service {
public:
    explicit EventSystem(Engine& engine);

    // How far, in screen pixels, a pressed pointer must travel before its press becomes a drag.
    int dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }
    // Presses of one object within this many seconds count up the click count.
    static constexpr double kMultiClickTime = 0.3;

    void QueuePress(int pointerId, Vec2 screenPoint);
    void QueueMove(int pointerId, Vec2 screenPoint);
    void QueueRelease(int pointerId, Vec2 screenPoint);
    void QueueText(const std::string& typed);
    void QueueBackspace();
    void QueueSubmit();

    // The pointer's state, or null for a pointer not seen yet (or a finger lifted).
    const PointerEventData* pointer(int pointerId) const;
    // The last known position of the pointer (the mouse's when the pointer is unknown).
    Vec2 pointerPosition(int pointerId) const;

    // The object that takes typed text (an input field being edited), or null.
    Object* selectedObject() const { return selected_.Get(); }
    void SetSelectedObject(Object* object);

    // Runs in the input phase.
    void Process();

private:
    enum class ActionKind { Press, Move, Release, Text, Backspace, Submit };
    struct Action {
        ActionKind kind;
        int pointerId = PointerEventData::kMouse;
        Vec2 position;
        std::string text;
    };

    PointerEventData& PointerFor(int pointerId, Vec2 position);
    void Press(PointerEventData& e, Vec2 position);
    void Move(PointerEventData& e, Vec2 position);
    void Release(PointerEventData& e, Vec2 position);
    void Drag(PointerEventData& e);
    void EnterExit(PointerEventData& e, Object* newEnter);
    void HitTest(PointerEventData& e);
    void TypeInto(const Action& action);

    Engine& engine_;
    UiSystem& ui_;
    int dragThreshold_ = 10;
    std::map<int, PointerEventData> pointers_;
    std::vector<Action> queue_;
    // The events being processed, and the pointers they came from.
    std::vector<Action> processing_;
    std::vector<int> seen_;
    Handle<Object> selected_;
    Handle<Object> lastPress_;
};

}  // namespace engine

/*
 * Turns queued pointer and text actions into handler calls, once per frame in the input phase. The
 * Queue methods only append; Process takes the whole queue, refreshes the interface before each
 * action and hands it to Press, Move, Release or TypeInto. Pointer actions are hit-tested first,
 * which sends enter and exit, and Press records on the pointer's data the objects that Drag and
 * Release act on later. Objects remembered between events are held as handles and checked for null
 * when read back.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
bool IsTouch(int pointerId) {
    return pointerId != PointerEventData::kMouse;
}

// The nearest object that is at or above both, or null when either is null or they share no
// ancestor.
Object* CommonRoot(Object* a, Object* b) {
    for (Object* x = a; x; x = x->parent())
        for (Object* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}
}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine), ui_(engine.GetService<UiSystem>()) {
    engine.AddHook(FramePhase::Input, [this] { Process(); });
}

void EventSystem::QueuePress(int id, Vec2 p) {
    queue_.push_back({ActionKind::Press, id, p, {}});
}
void EventSystem::QueueMove(int id, Vec2 p) {
    queue_.push_back({ActionKind::Move, id, p, {}});
}
void EventSystem::QueueRelease(int id, Vec2 p) {
    queue_.push_back({ActionKind::Release, id, p, {}});
}
void EventSystem::QueueText(const std::string& typed) {
    queue_.push_back({ActionKind::Text, 0, {}, typed});
}
void EventSystem::QueueBackspace() {
    queue_.push_back({ActionKind::Backspace, 0, {}, {}});
}
void EventSystem::QueueSubmit() {
    queue_.push_back({ActionKind::Submit, 0, {}, {}});
}

const PointerEventData* EventSystem::pointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

Vec2 EventSystem::pointerPosition(int id) const {
    if (const PointerEventData* e = pointer(id)) return e->position;
    if (const PointerEventData* mouse = pointer(PointerEventData::kMouse)) return mouse->position;
    return {};
}

void EventSystem::SetSelectedObject(Object* object) {
    Object* old = selected_.Get();
    if (old == object) return;
    // Changed before OnDeselect runs, so a callback that reads the selection sees the new one. The
    // newly selected object is not told.
    selected_ = object;
    if (old)
        if (auto* field = old->GetComponent<InputField>()) field->OnDeselect();
}

PointerEventData& EventSystem::PointerFor(int id, Vec2 position) {
    auto [it, isNew] = pointers_.try_emplace(id);
    // A new pointer starts at the event's own position, so its first delta is zero and not a jump
    // from the origin.
    if (isNew) {
        it->second.pointerId = id;
        it->second.position = position;
    }
    return it->second;
}

void EventSystem::Process() {
    // Both lists keep their room from frame to frame: a drag queues events every frame.
    std::vector<Action>& actions = processing_;
    actions.clear();
    // Actions that handlers queue during the loop land in the emptied queue and wait for the next
    // Process.
    actions.swap(queue_);
    std::vector<int>& seen = seen_;
    seen.clear();
    bool refreshed = false;
    auto refresh = [&] {
        ui_.Refresh();
        refreshed = true;
    };
    for (const Action& a : actions) {
        // Handlers of the previous event may have changed the tree.
        refresh();
        switch (a.kind) {
            case ActionKind::Press: {
                PointerEventData& e = PointerFor(a.pointerId, a.position);
                if (e.isPressed) {
                    Log::Warning("A pointer was pressed again without a release; releasing it first");
                    // Released at its last known position, so the old press ends where it was and
                    // not at the new point.
                    Release(e, e.position);
                    refresh();
                }
                Press(PointerFor(a.pointerId, a.position), a.position);
                break;
            }
            case ActionKind::Move:
                Move(PointerFor(a.pointerId, a.position), a.position);
                break;
            case ActionKind::Release: {
                // Looked up without PointerFor, so a stray release does not create a pointer.
                auto it = pointers_.find(a.pointerId);
                if (it == pointers_.end() || !it->second.isPressed) {
                    Log::Warning("A pointer was released without a press; ignored");
                    break;
                }
                Release(it->second, a.position);
                break;
            }
            case ActionKind::Text:
            case ActionKind::Backspace:
            case ActionKind::Submit:
                TypeInto(a);
                break;
        }
        seen.push_back(a.pointerId);
    }
    // A pointer that stays still over a moving interface still enters and leaves what passes under it.
    for (auto& [id, e] : pointers_) {
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        if (!e.isPressed && IsTouch(id)) continue;
        if (!refreshed) refresh();
        // Moving to the same position also clears the delta left over from an earlier frame.
        Move(e, e.position);
    }
    // Lifted touches are forgotten only after all actions have run, so a tap pressed and released
    // within one frame works on a single entry. The mouse keeps its entry.
    for (auto it = pointers_.begin(); it != pointers_.end();)
        it = !it->second.isPressed && IsTouch(it->first) ? pointers_.erase(it) : std::next(it);
}

void EventSystem::HitTest(PointerEventData& e) {
    // Stored before enter and exit are sent, so their handlers find the new hit in the event.
    e.pointerCurrentRaycast = ui_.Raycast(e.position);
    EnterExit(e, e.pointerCurrentRaycast.object.Get());
}

void EventSystem::Press(PointerEventData& e, Vec2 position) {
    e.delta = position - e.position;
    e.position = position;
    // Enter and exit handlers run here, before isPressed is set, and see the travel to the press
    // point in delta. It is zeroed before the press handlers run.
    HitTest(e);
    e.isPressed = true;
    e.eligibleForClick = true;
    e.delta = {};
    e.dragging = false;
    // Set again on every press, so a handler that turns the threshold off during the press does so
    // for that press alone.
    e.useDragThreshold = true;
    e.used = false;
    e.pressPosition = position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    Object* hit = e.pointerCurrentRaycast.object.Get();

    // Pressing anywhere but the field being edited ends its editing.
    Object* fieldAbove = hit;
    while (fieldAbove && !fieldAbove->GetComponent<InputField>()) fieldAbove = fieldAbove->parent();
    // fieldAbove is null when nothing was hit, so a press on empty space ends editing too. A newly
    // pressed field is not selected here.
    if (fieldAbove != selected_.Get()) SetSelectedObject(nullptr);

    Object* pressed =
        EventDispatch::ExecuteHierarchy<PressHandler>(hit, [&](PressHandler& h) { h.OnPointerDown(e); });
    // With no press handler, the nearest click taker counts as the pressed object, so a component
    // that handles only clicks can still get one in Release.
    if (!pressed) pressed = EventDispatch::GetEventHandler<ClickHandler>(hit);
    double now = engine_.realtimeSinceStartup();
    // Each gap is measured from the previous press: presses of one object at 1.0, 1.2 and 1.4
    // seconds count 1, 2, 3, and one at 1.8 starts again at 1.
    if (pressed && lastPress_.Get() == pressed && now - e.clickTime < kMultiClickTime)
        ++e.clickCount;
    else
        e.clickCount = 1;
    e.clickTime = now;
    lastPress_ = pressed;
    e.pointerPress = pressed;
    e.rawPointerPress = hit;
    // This may differ from the pressed object, as with a list around a button; Drag then takes the
    // press away once the drag begins.
    e.pointerDrag = EventDispatch::GetEventHandler<DragHandler>(hit);
    if (Object* drag = e.pointerDrag.Get())
        EventDispatch::Execute<PotentialDragHandler>(
            drag, [&](PotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::Move(PointerEventData& e, Vec2 position) {
    e.delta = position - e.position;
    e.position = position;
    HitTest(e);
    if (e.isPressed) Drag(e);
}

void EventSystem::Drag(PointerEventData& e) {
    Object* drag = e.pointerDrag.Get();
    if (!e.IsPointerMoving() || !drag) return;
    if (!e.dragging) {
        Vec2 travel = e.position - e.pressPosition;
        float threshold = static_cast<float>(dragThreshold_);
        // Compares squared lengths, which needs no square root. With a threshold of 10, a travel
        // of (6, 8) gives 100 and starts the drag; (6, 7) gives 85 and does not.
        if (!e.useDragThreshold || travel.x * travel.x + travel.y * travel.y >= threshold * threshold) {
            EventDispatch::Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
            // Set after the call, so OnBeginDrag still sees dragging as false. The drag starts
            // even when the object has no begin handler.
            e.dragging = true;
        }
    }
    if (!e.dragging) return;
    // The drag takes the press away from a different object: it gets its release and no click.
    if (Object* pressed = e.pointerPress.Get(); pressed && pressed != drag) {
        EventDispatch::Execute<ReleaseHandler>(pressed, [&](ReleaseHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        // Clearing this makes the takeover happen once, and keeps Release from sending a second
        // OnPointerUp.
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
    }
    // Read again because the handlers called above may have destroyed the object.
    if ((drag = e.pointerDrag.Get()))
        EventDispatch::Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(PointerEventData& e, Vec2 position) {
    // The last stretch of movement comes first, so the hit is that of the release point and a drag
    // can get a final OnDrag before it ends.
    Move(e, position);
    Object* pressed = e.pointerPress.Get();
    if (pressed)
        EventDispatch::Execute<ReleaseHandler>(pressed, [&](ReleaseHandler& h) { h.OnPointerUp(e); });
    Object* over = e.pointerCurrentRaycast.object.Get();
    // A click needs press and release to lead to the same object: pressing a button's icon and
    // releasing on its label still clicks the button.
    Object* clickTaker = EventDispatch::GetEventHandler<ClickHandler>(over);
    if (pressed && pressed == clickTaker && e.eligibleForClick)
        EventDispatch::Execute<ClickHandler>(pressed, [&](ClickHandler& h) { h.OnPointerClick(e); });
    // The drop target is told before the drag ends, while pointerDrag still names what was
    // dragged.
    if (e.pointerDrag.Get() && e.dragging)
        EventDispatch::ExecuteHierarchy<DropHandler>(over, [&](DropHandler& h) { h.OnDrop(e); });
    if (Object* drag = e.pointerDrag.Get(); drag && e.dragging)
        EventDispatch::Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(e); });
    // Cleared only after the handlers above, which may read the press state.
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
    e.pointerDrag = nullptr;
    e.dragging = false;
    e.isPressed = false;
    // A lifted finger is over nothing any more; the mouse stays where it is.
    if (IsTouch(e.pointerId)) EnterExit(e, nullptr);
}

// Exits run upward from the old object and enters upward from the new one, both stopping below
// their common ancestor. Going from panel/a to panel/b exits a and enters b, and panel hears
// nothing.
void EventSystem::EnterExit(PointerEventData& e, Object* newEnter) {
    Object* oldEnter = e.pointerEnter.Get();
    if (!newEnter || !oldEnter) {
        // The old object may be null because it was destroyed while hovered; the list still holds
        // its surviving ancestors, which get their exits here. The copy lets the event's own list
        // be empty while they run.
        auto hovered = e.hovered;
        e.hovered.clear();
        for (auto& h : hovered)
            if (Object* o = h.Get())
                EventDispatch::Execute<ExitHandler>(o, [&](ExitHandler& x) { x.OnPointerExit(e); });
        if (!newEnter) {
            e.pointerEnter = nullptr;
            return;
        }
        oldEnter = nullptr;
    }
    if (oldEnter == newEnter) return;
    Object* root = CommonRoot(oldEnter, newEnter);
    for (Object* o = oldEnter; o && o != root; o = o->parent()) {
        EventDispatch::Execute<ExitHandler>(o, [&](ExitHandler& x) { x.OnPointerExit(e); });
        // Also drops handles whose object is gone.
        std::erase_if(e.hovered, [o](const Handle<Object>& h) { return h.Get() == o || !h; });
    }
    e.pointerEnter = newEnter;
    for (Object* o = newEnter; o && o != root; o = o->parent()) {
        EventDispatch::Execute<EnterHandler>(o, [&](EnterHandler& x) { x.OnPointerEnter(e); });
        e.hovered.emplace_back(o);
    }
}

void EventSystem::TypeInto(const Action& a) {
    Object* selected = selected_.Get();
    InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
    // Typed input is dropped when no input field is selected.
    if (!field) return;
    switch (a.kind) {
        case ActionKind::Text:
            field->Type(a.text);
            break;
        case ActionKind::Backspace:
            field->Backspace();
            break;
        case ActionKind::Submit:
            // Ends editing the same way as a press elsewhere: the field gets OnDeselect.
            SetSelectedObject(nullptr);
            break;
        default:
            break;
    }
}

}  // namespace engine

/*
 * Runs one object's state machine. Advance enters the default state if none plays, tests
 * transitions, moves stateTime_ on, writes the pose and fires the events in the stretch just
 * played. Each way into a state goes through EnterState, which binds the clip's tracks to fields
 * before WritePose uses them. Setters and event handlers may call back into the animator, so the
 * loops that call them compare entries_ with its value at their start and stop once it differs.
 * state_ and the bound tracks point into the controller, so Play and Advance hold a shared
 * reference to it while they run.
 */
#include "engine/animator/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animator/AnimationBindings.h"
#include "engine/animator/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Isolation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

namespace {

// A frame that spans more passes of a looping clip than this fires the events of the last ones only.
constexpr long kMostPassesPerAdvance = 100;

// Does nothing unless curve and field both hold T, so WritePose can try each type in turn and at
// most one of them writes.
template <class T>
void WriteTrack(const TrackCurve& curve, const AnimatedProperty& property, float time) {
    const auto* keys = std::get_if<Curve<T>>(&curve);
    const auto* field = std::get_if<Property<T>>(&property);
    if (keys && field && field->set) field->set(keys->Evaluate(time));
}

}  // namespace

std::string Animator::ObjectName() const {
    return gameObject() ? gameObject()->name : std::string("?");
}

// The whole text is the key, so the same kind of problem with another name is still logged.
// warned_ is mutable so that const lookups can warn too.
void Animator::WarnOnce(const std::string& text) const {
    if (warned_.insert(text).second) Log::Warning(text);
}

// ---- parameters -------------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    parameters_.clear();
    if (controller_)
        for (const AnimatorParameter& p : controller_->parameters())
            parameters_.push_back({p, p.defaultBool});
    // The old state pointer led into the old controller. With none set, the next Advance enters
    // the new default state.
    state_ = nullptr;
    stateTime_ = 0;
    bound_.reset();
    // Stops a pose or event loop that is running further up the call stack.
    ++entries_;
}

// The first parameter of that name decides: if its type is wrong, the search ends with null. The
// setters skip null, GetBool reads it as false and Holds as a failed condition.
const Animator::ParameterValue* Animator::FindParameter(const std::string& name,
                                                        AnimatorParameterType type) const {
    for (const ParameterValue& p : parameters_) {
        if (p.parameter.name != name) continue;
        if (p.parameter.type == type) return &p;
        WarnOnce("Animator parameter " + name + " on " + ObjectName() + " is not a " +
                 (type == AnimatorParameterType::Bool ? "boolean" : "trigger"));
        return nullptr;
    }
    WarnOnce("Animator on " + ObjectName() + " has no parameter " + name);
    return nullptr;
}

Animator::ParameterValue* Animator::FindParameter(const std::string& name, AnimatorParameterType type) {
    return const_cast<ParameterValue*>(std::as_const(*this).FindParameter(name, type));
}

void Animator::SetTrigger(const std::string& name) {
    if (ParameterValue* p = FindParameter(name, AnimatorParameterType::Trigger)) p->value = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (ParameterValue* p = FindParameter(name, AnimatorParameterType::Trigger)) p->value = false;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (ParameterValue* p = FindParameter(name, AnimatorParameterType::Bool)) p->value = value;
}

bool Animator::GetBool(const std::string& name) const {
    const ParameterValue* p = FindParameter(name, AnimatorParameterType::Bool);
    return p && p->value;
}

// ---- states -----------------------------------------------------------------------------------

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    // Both -1 and 0 pass, as both stand for the single layer.
    if (layer > 0) return WarnOnce("Animator on " + ObjectName() + " has only layer 0");
    if (!controller_) return WarnOnce("Animator on " + ObjectName() + " has no controller");
    const AnimatorState* state = controller_->FindState(stateName);
    if (!state) return WarnOnce("Animator on " + ObjectName() + " has no state " + stateName);
    // A setter called by WritePose may replace the controller; this reference keeps the state and
    // its tracks alive until the pose loop returns.
    auto keep = controller_;
    // This way in tests no condition and clears no trigger. A negative start counts as 0.
    EnterState(state, std::max(normalizedTime, 0.0f));
    WritePose();
}

// Starts a state at a fraction of its length: 0.25 of a 2-second clip sets stateTime_ to 0.5.
// state_ must be set before Bind, which reads the clip from it. The pose is only marked as due;
// writing it is left to Play or Advance.
void Animator::EnterState(const AnimatorState* state, float normalizedTime) {
    state_ = state;
    stateTime_ = static_cast<double>(normalizedTime) * state->length();
    ++entries_;
    Bind();
    poseDue_ = true;
}

// Counts passes: 3 seconds into a 2-second loop gives 1.5. A state of no length reports 1, as if
// played through, so a transition with the default exit time can leave it.
float Animator::NormalizedTime() const {
    if (!state_) return 0;
    float length = state_->length();
    return length > 0 ? static_cast<float>(stateTime_ / length) : 1.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer != 0) {
        WarnOnce("Animator on " + ObjectName() + " has only layer 0");
        return {};
    }
    // Before its first frame the animator stands at the start of its default state.
    const AnimatorState* state = state_ ? state_ : controller_ ? controller_->defaultState() : nullptr;
    if (!state) return {};
    return {state->name(), state_ ? NormalizedTime() : 0, state->length(), state->loop()};
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    if (transition.hasExitTime() && NormalizedTime() < transition.exitTime()) return false;
    for (const AnimatorCondition& c : transition.conditions()) {
        bool trigger = c.kind == AnimatorCondition::Kind::Trigger;
        const ParameterValue* p = FindParameter(
            c.parameter, trigger ? AnimatorParameterType::Trigger : AnimatorParameterType::Bool);
        // Only BoolFalse wants the value false; Trigger and BoolTrue want true. For a boolean that
        // is false, BoolFalse compares false with false and passes, while BoolTrue compares false
        // with true and fails.
        if (!p || p->value != (c.kind != AnimatorCondition::Kind::BoolFalse)) return false;
    }
    return true;
}

bool Animator::TryTransition(const AnimatorTransition& transition, bool fromAnyState) {
    const AnimatorState* destination = controller_->FindState(transition.destination());
    if (!destination) {
        WarnOnce("Animator on " + ObjectName() + " has a transition to a missing state " +
                 transition.destination());
        return false;
    }
    // Without this test, an any-state transition on a boolean that stays true would restart its
    // own destination at every advance.
    if (fromAnyState && destination == state_ && !transition.canTransitionToSelf()) return false;
    if (!Holds(transition)) return false;
    // Triggers are used up only once the transition is certain, so a failed one leaves them set.
    // Holds has just found each of these parameters, so the lookup does not return null here.
    for (const AnimatorCondition& c : transition.conditions())
        if (c.kind == AnimatorCondition::Kind::Trigger)
            FindParameter(c.parameter, AnimatorParameterType::Trigger)->value = false;
    EnterState(destination, transition.offset());
    return true;
}

// The order of adding is the priority, as the first transition taken ends the search. It must
// return at once, because state_ is then another state. Needs a state to be playing, which Advance
// sees to.
void Animator::TakeTransition() {
    for (const AnimatorTransition& t : controller_->anyStateTransitions())
        if (TryTransition(t, true)) return;
    for (const AnimatorTransition& t : state_->transitions())
        if (TryTransition(t, false)) return;
}

// ---- playback ---------------------------------------------------------------------------------

void Animator::Advance(float seconds) {
    if (!controller_) return;
    // Handlers may replace the controller; the one playing now stays alive until the advance ends.
    auto keep = controller_;
    if (!state_) {
        const AnimatorState* start = controller_->defaultState();
        if (!start) return;
        EnterState(start, 0);
    }
    TakeTransition();
    // The whole step goes to the state that plays after the transition; the state just left gets
    // none of it.
    double step = static_cast<double>(seconds) * speed * state_->speed;
    // Zero, negative and NaN steps all end here, so time does not run backwards and no event
    // fires. The pose is still written if a state was just entered.
    if (!(step > 0)) {
        if (poseDue_) WritePose();
        return;
    }
    double from = stateTime_;
    stateTime_ += step;
    // Read after the transition, so it shows only a change made by a setter in WritePose. After
    // such a change state_ may be null, and from no longer belongs to it.
    unsigned entry = entries_;
    WritePose();
    if (entries_ == entry) FireEvents(from, stateTime_);
}

// Looks up objects and fields once per entry, so WritePose need not do it each frame. A track that
// finds no fitting field is stored without a property and skipped there. With no clip or no
// object, bound_ stays null. An object added at a path later is found at the next entry.
void Animator::Bind() {
    bound_.reset();
    const AnimationClip* clip = state_->clip();
    if (!clip || !gameObject()) return;
    auto tracks = std::make_shared<std::vector<BoundTrack>>();
    AnimationBindings& bindings = Engine::Current().GetService<AnimationBindings>();
    for (const AnimationTrack& track : clip->tracks()) {
        Object* target = track.path.empty() ? gameObject() : gameObject()->FindChild(track.path);
        BoundTrack bound{&track, Handle<Object>(target), std::nullopt};
        if (!target) {
            WarnOnce("Animation " + clip->name() + " on " + ObjectName() + " finds no object at " +
                     track.path);
        } else if (!(bound.property = bindings.Resolve(*target, track.property))) {
            WarnOnce("Animation " + clip->name() + ": " + target->name + " has no animatable field " +
                     track.property);
        } else if (bound.property->index() != track.curve.index()) {
            WarnOnce("Animation " + clip->name() + ": the field " + track.property + " of " + target->name +
                     " is of another kind than its track");
            // The kinds are compared by their position in the two variants, so both must list
            // their types in the same order.
            bound.property.reset();
        }
        tracks->push_back(std::move(bound));
    }
    bound_ = std::move(tracks);
}

void Animator::WritePose() {
    poseDue_ = false;
    const AnimationClip* clip = state_ ? state_->clip() : nullptr;
    if (!clip) return;
    double length = clip->length();
    // At 2.5 seconds of a 1-second clip, a loop is sampled at 0.5 and any other clip held at 1.
    // The wrap is done in double, so hours of play do not coarsen the result.
    float time = length <= 0    ? 0
                 : clip->loop() ? static_cast<float>(std::fmod(stateTime_, length))
                                : static_cast<float>(std::min(stateTime_, length));
    if (!bound_) return;
    auto bound = bound_;
    unsigned entry = entries_;
    // A setter that changes the state (or the controller) ends the pose of the state it left.
    for (size_t i = 0; i < bound->size() && entries_ == entry; ++i) {
        const BoundTrack& b = (*bound)[i];
        if (!b.property || !b.target) continue;
        Guarded("animation track", [&] {
            WriteTrack<float>(b.track->curve, *b.property, time);
            WriteTrack<Vec3>(b.track->curve, *b.property, time);
            WriteTrack<Color>(b.track->curve, *b.property, time);
            WriteTrack<bool>(b.track->curve, *b.property, time);
        });
    }
}

// Between the clip's ends, an event fires when its time is at or after from and before to. Two
// advances that meet at 0.5 therefore leave an event at 0.5 to the second.
void Animator::FireEvents(double from, double to) {
    const AnimationClip* clip = state_->clip();
    if (!clip || clip->events().empty()) return;
    const std::vector<AnimationEvent>& events = clip->events();
    double length = clip->length();
    unsigned entry = entries_;
    // An event outside the clip counts as at the nearer end: 1.2 in a 1-second clip is read as 1.
    auto at = [&](const AnimationEvent& e) { return std::clamp(static_cast<double>(e.time), 0.0, length); };

    if (!clip->loop() || length <= 0) {
        // One pass: events at the end fire once, when playback reaches it.
        for (size_t i = 0; i < events.size() && entries_ == entry; ++i) {
            double t = at(events[i]);
            if ((t >= from && t < to) || (t >= length && from < length && to >= length)) Fire(events[i]);
        }
        return;
    }
    // With a 1-second clip, going from 0.95 to 1.15 touches passes 0 and 1. An event at 0.1 falls
    // at 0.1 in pass 0, which is too early, and at 1.1 in pass 1, where it fires.
    long first = static_cast<long>(std::floor(from / length));
    long last = static_cast<long>(std::floor(to / length));
    // A huge step from pass 0 to pass 500 starts the walk at 400, which bounds the work of one
    // advance.
    first = std::max(first, last - kMostPassesPerAdvance);
    for (long pass = first; pass <= last; ++pass)
        for (size_t i = 0; i < events.size(); ++i) {
            double t = static_cast<double>(pass) * length + at(events[i]);
            if (t >= from && t < to) Fire(events[i]);
            if (entries_ != entry) return;
        }
}

void Animator::Fire(const AnimationEvent& passed) {
    auto found = handlers_.find(passed.functionName);
    if (found == handlers_.end() || found->second.empty()) {
        WarnOnce("Animation event " + passed.functionName + " on " + ObjectName() + " has no handler");
        return;
    }
    // Copies: a handler may add handlers, or replace the clip the event belongs to.
    AnimationEvent event = passed;
    std::vector<Handler> handlers = found->second;
    std::string where = "animation event " + event.functionName;
    // The owner's token is read just before each call, so an owner that ended during an earlier
    // handler is not called.
    for (const Handler& h : handlers)
        if (!h.owner || h.owner->alive) Guarded(where.c_str(), [&] { h.call(event); });
}

void Animator::AddEventHandler(const std::string& name, EventHandler handler, const Lifetime* owner) {
    // Stores the owner's life token rather than the owner, so Fire can still ask after the owner
    // is gone.
    handlers_[name].push_back({std::move(handler), owner ? owner->life() : nullptr});
}

// Wraps a handler that takes no event, so both kinds share one list and keep their common order.
void Animator::AddEventHandler(const std::string& name, std::function<void()> handler,
                               const Lifetime* owner) {
    AddEventHandler(name, EventHandler([handler = std::move(handler)](const AnimationEvent&) { handler(); }),
                    owner);
}

// ---- lifecycle --------------------------------------------------------------------------------

void Animator::OnEnable() {
    Engine::Current().GetService<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
    // The system is only looked up and may be absent, in which case there is nothing to leave.
    if (auto* system = Engine::Current().FindService<AnimatorSystem>()) system->Remove(this);
}

}  // namespace engine

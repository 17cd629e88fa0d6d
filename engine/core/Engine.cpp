/*
 * Runs the game one frame at a time: Frame advances the clocks, then calls scene loads, hooks,
 * component callbacks, routines and deferred destroys in a set order. Components sit in the flat
 * list live_, where a removed one leaves a null hole so that walks by index stay valid.
 * SyncActivation compares a component's state with what it was last told and queues its Start,
 * which RunStarts delivers before the next updates. Destroys are queued and carried out after
 * LateUpdate, while scene changes and engine shutdown destroy at once. Routines stay in a list
 * until a pass of RunRoutines drops the finished ones.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "engine/core/Isolation.h"
#include "engine/core/Log.h"

namespace engine {

Engine* Engine::current_ = nullptr;

namespace {
// Timed waits and the fixed-step catch-up compare sums of frame deltas; this absorbs their rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Engine::Engine() {
    if (current_) Log::Warning("A second engine was created; it replaces the first as the current one");
    current_ = this;
    // The front entry is the active scene from here on, so activeScene() and FinishSceneLoads()
    // use it without a check.
    scenes_.push_back(std::make_unique<Scene>("Untitled"));
}

Engine::~Engine() {
    // Routines first: their frames may refer to components. Then objects (their OnDestroy may still
    // use services), then the services, newest first.
    for (auto& entry : routines_)
        if (entry.handle && !entry.running) entry.handle.destroy();
    routines_.clear();
    for (auto& scene : scenes_)
        while (!scene->roots_.empty()) DestroyNow(scene->roots_.back().get());
    routines_.clear();
    // GetService lists a service after its constructor returns, so a service requested inside that
    // constructor is listed earlier and outlives it here.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) {
        serviceSlots_[it->second] = nullptr;
        services_.erase(it->first);
    }
    if (current_ == this) current_ = nullptr;
}

// Slot numbers are shared by the whole process, one per service type, so an engine that lacks some
// of the services has null gaps in serviceSlots_.
size_t Engine::NextServiceSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

Engine& Engine::Current() {
    if (!current_) {
        Log::Error("No engine exists");
        std::abort();
    }
    return *current_;
}

bool Engine::HasCurrent() { return current_ != nullptr; }

Scene& Engine::persistentScene() {
    if (!persistent_) {
        // Appended behind the active scene, so FinishSceneLoads, which replaces only the front
        // one, leaves it alone.
        scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
        persistent_ = scenes_.back().get();
    }
    return *persistent_;
}

void Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    hooks_[static_cast<int>(phase)].push_back(std::move(hook));
}

void Engine::RunHooks(FramePhase phase) {
    auto& list = hooks_[static_cast<int>(phase)];
    // The size is read again each time, so a hook added to this phase by a running hook still runs
    // in this pass.
    for (size_t i = 0; i < list.size(); ++i) Guarded("engine hook", list[i]);
}

// ---- components -------------------------------------------------------------------------------

void Engine::Register(Component* component) {
    component->liveIndex_ = live_.size();
    live_.push_back(component);
}

void Engine::Unregister(Component* component) {
    if (component->liveIndex_ < live_.size() && live_[component->liveIndex_] == component) {
        // Emptied rather than erased: a callback may unregister components while ForEachLive walks
        // the list by index. Frame closes the holes later.
        live_[component->liveIndex_] = nullptr;
        ++liveHoles_;
    }
    component->liveIndex_ = static_cast<size_t>(-1);
}

int Engine::liveComponentCount() const { return static_cast<int>(live_.size() - liveHoles_); }

void Engine::SyncActivation(Component* c) {
    Object* o = c->object_;
    if (!o || !c->IsAlive()) return;
    if (o->activeInHierarchy_ && !c->awoken_) {
        // Set before the call, so a nested sync from inside Awake can't send it twice.
        c->awoken_ = true;
        Guarded("Awake", [&] { c->Awake(); });
    }
    // Worked out after Awake, which may itself have disabled the component or deactivated its
    // object.
    bool on = o->activeInHierarchy_ && c->enabled_ && c->awoken_ && c->IsAlive();
    if (on && !c->signalledOn_) {
        c->signalledOn_ = true;
        // Switching off and on again before the first Start queues the component twice; RunStarts
        // skips the second entry because started_ is set by then.
        if (!c->started_) pendingStarts_.emplace_back(c);
        Guarded("OnEnable", [&] { c->OnEnable(); });
    } else if (!on && c->signalledOn_) {
        c->signalledOn_ = false;
        // Disabling ends the routines for good; enabling the component again doesn't bring them
        // back.
        StopRoutines(c);
        Guarded("OnDisable", [&] { c->OnDisable(); });
    }
}

template <class F>
void Engine::ForEachLive(F&& f) {
    // Components added while walking are reached too; they wait for their Start like any other.
    for (size_t i = 0; i < live_.size(); ++i) {
        // The state is checked at each component's turn, so one that an earlier callback disabled
        // in this walk is passed over.
        Component* c = live_[i];
        if (!c || !c->started_ || !c->enabled_ || !c->object_->activeInHierarchy_) continue;
        try {
            f(c);
        } catch (...) {
            std::string where = "callback of " + c->object_->name;
            LogCallbackException(where.c_str(), std::current_exception());
        }
    }
}

void Engine::RunStarts() {
    while (!pendingStarts_.empty()) {
        std::vector<Handle<Component>> starting;
        // Start may enable further components, which then join the emptied queue instead of the
        // batch being walked; the outer loop starts them in this same call.
        starting.swap(pendingStarts_);
        for (auto& handle : starting) {
            Component* c = handle.Get();
            // A component switched off since it was queued is dropped here, but started_ stays
            // false, so SyncActivation queues it again when it is next enabled.
            if (!c || c->started_ || !c->signalledOn_) continue;
            c->started_ = true;
            Guarded("Start", [&] { c->Start(); });
        }
    }
}

// ---- destruction ------------------------------------------------------------------------------

void Engine::QueueDestroy(Object* object) { destroyObjects_.emplace_back(object); }
void Engine::QueueDestroy(Component* component) { destroyComponents_.emplace_back(component); }

void Engine::TearDown(Component* c) {
    if (!c->IsAlive()) return;
    if (c->signalledOn_) {
        c->signalledOn_ = false;
        StopRoutines(c);
        Guarded("OnDisable", [&] { c->OnDisable(); });
    }
    // A component that never woke gets no OnDestroy.
    if (c->awoken_) Guarded("OnDestroy", [&] { c->OnDestroy(); });
    // Catches routines begun in OnDisable or OnDestroy, since teardown leaves enabled_ and the
    // object's active state as they were.
    StopRoutines(c);
    Unregister(c);
    c->EndLife();
}

// Ends the object's own components first, then its children's. Nothing is freed here, so the tree
// stays in place during the callbacks; DestroyNow frees it afterwards.
void Engine::TearDown(Object* object) {
    object->pendingDestroy_ = true;
    for (size_t i = 0; i < object->components_.size(); ++i) TearDown(object->components_[i].get());
    for (size_t i = 0; i < object->children_.size(); ++i) TearDown(object->children_[i].get());
    object->EndLife();
}

void Engine::DestroyNow(Object* object) {
    TearDown(object);
    std::unique_ptr<Object> owned = object->TakeFromOwner();
    owned.reset();
}

// Each round takes both queues as they stand. If 16 rounds don't empty them, the rest waits for
// the next frame.
void Engine::ProcessDestroys() {
    // OnDestroy may destroy more; those go in the same frame, within reason.
    for (int round = 0; round < 16 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
        std::vector<Handle<Component>> components;
        components.swap(destroyComponents_);
        for (auto& handle : components) {
            Component* c = handle.Get();
            if (!c) continue;
            Object* owner = c->object_;
            TearDown(c);
            auto& list = owner->components_;
            // Looked up after the teardown, because OnDestroy may have changed the owner's list.
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        std::vector<Handle<Object>> objects;
        // Taken after the components are done, so objects queued by their OnDestroy go in this
        // round.
        objects.swap(destroyObjects_);
        for (auto& handle : objects)
            if (Object* o = handle.Get()) DestroyNow(o);
    }
}

// ---- routines ---------------------------------------------------------------------------------

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
    Engine& engine = Engine::Current();
    RoutineWait& wait = h.promise().wait;
    wait.kind = kind;
    // RunRoutines resumes frame and timed waits only when this stamp is below the current frame,
    // so a routine advances at most one such wait per frame.
    wait.frame = engine.frameCount();
    wait.until = kind == WaitKind::Seconds       ? engine.time() + seconds
                 : kind == WaitKind::RealSeconds ? engine.realtimeSinceStartup() + seconds
                                                 : 0;
}
}  // namespace detail

RoutineId Engine::StartRoutine(Component* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    if (!owner || !owner->isActiveAndEnabled()) {
        Log::Warning("A routine couldn't be started because its owner " +
                     std::string(owner && owner->object_ ? owner->object_->name : "?") + " is inactive");
        handle.destroy();
        return {};
    }
    // The life token tells later whether the owner still exists without touching the owner
    // pointer, which may dangle by then.
    routines_.push_back({nextRoutineId_++, owner, owner->life(), handle});
    // List entries don't move, so this reference holds even if the routine starts others during
    // its first step.
    RoutineEntry& entry = routines_.back();
    RoutineId id{entry.id};
    Resume(entry);
    return id;
}

// Runs one step. A coroutine must not be destroyed while it executes, so a stop during the step
// only sets stopRequested, and the frame is destroyed here once control returns. The emptied
// handle marks the entry for removal by RunRoutines.
void Engine::Resume(RoutineEntry& entry) {
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    auto& promise = entry.handle.promise();
    if (promise.error) {
        std::string where = "routine of " + (entry.ownerLife->alive ? entry.owner->object_->name : std::string("?"));
        LogCallbackException(where.c_str(), promise.error);
    }
    if (promise.error || entry.handle.done() || entry.stopRequested) {
        entry.handle.destroy();
        entry.handle = {};
    }
}

void Engine::StopRoutine(RoutineId id) {
    for (auto& entry : routines_) {
        if (entry.id != id.value || !entry.handle) continue;
        entry.stopRequested = true;
        if (!entry.running) {
            entry.handle.destroy();
            entry.handle = {};
        }
    }
}

void Engine::StopRoutines(const Component* owner) {
    for (auto& entry : routines_) {
        if (entry.owner != owner || !entry.handle) continue;
        entry.stopRequested = true;
        if (!entry.running) {
            entry.handle.destroy();
            entry.handle = {};
        }
    }
}

void Engine::RunRoutines(bool endOfFrame) {
    for (auto it = routines_.begin(); it != routines_.end(); ++it) {
        RoutineEntry& entry = *it;
        if (!entry.handle || entry.running) continue;
        if (!entry.ownerLife->alive) {
            entry.handle.destroy();
            entry.handle = {};
            continue;
        }
        const RoutineWait& wait = entry.handle.promise().wait;
        bool due = false;
        if (endOfFrame) {
            // No frame stamp is checked, so a wait begun in this frame's Update ends with this
            // same frame.
            due = wait.kind == WaitKind::EndOfFrame;
        } else if (wait.frame < frameCount_) {
            switch (wait.kind) {
                case WaitKind::None:
                case WaitKind::NextFrame: due = true; break;
                // With the tolerance, a wait until 2.5 is over at 2.4999995.
                case WaitKind::Seconds: due = time_ + kTimeEpsilon >= wait.until; break;
                case WaitKind::RealSeconds: due = realTime_ + kTimeEpsilon >= wait.until; break;
                case WaitKind::EndOfFrame: break;
            }
        }
        if (due) Resume(entry);
    }
    // Removal waits until the walk is over; running entries stay because a Resume further up the
    // stack still refers to them.
    routines_.remove_if([](const RoutineEntry& e) { return !e.handle && !e.running; });
}

// ---- scenes -----------------------------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, std::function<void()> build) {
    sceneBuilders_[name] = std::move(build);
}

// Only queues the load. An unknown name gives null, so callers must check the result.
std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(const std::string& name) {
    if (!sceneBuilders_.count(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = name;
    pendingLoads_.push_back(load);
    return load;
}

void Engine::FinishSceneLoads() {
    if (pendingLoads_.empty()) return;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    // Loads requested by a builder or callback land in the emptied queue and wait for the next
    // frame.
    loads.swap(pendingLoads_);
    for (auto& load : loads) {
        Scene* old = scenes_.front().get();
        while (!old->roots_.empty()) DestroyNow(old->roots_.back().get());
        // Installed before the builder runs, so activeScene() already returns the new scene inside
        // it.
        scenes_.front() = std::make_unique<Scene>(load->sceneName);
        Guarded("scene builder", sceneBuilders_[load->sceneName]);
        load->isDone = true;
        load->progress = 1;
        // A callback may add another to the same load; walk by index so the list can grow.
        for (size_t i = 0; i < load->completed.size(); ++i) {
            // Copied, because a callback that adds another may reallocate the vector and move the
            // function being run.
            auto done = load->completed[i];
            Guarded("scene load callback", done);
        }
    }
}

// ---- the frame --------------------------------------------------------------------------------

void Engine::Frame(double realDelta) {
    if (realDelta < 0) realDelta = 0;
    ++frameCount_;
    // With 100 entries the limit is 100 / 4 + 16 = 41, so the 42nd hole triggers the clean-up. It
    // happens here, before this frame's walks, because it shifts the indices.
    if (liveHoles_ > live_.size() / 4 + 16) {
        live_.erase(std::remove(live_.begin(), live_.end(), nullptr), live_.end());
        for (size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = i;
        liveHoles_ = 0;
    }
    unscaledDeltaTime_ = realDelta;
    realTime_ += realDelta;
    // At time scale 1, a stall of 2 seconds advances game time by a third of a second, while
    // realTime_ takes all of it.
    deltaTime_ = std::min(realDelta, kMaxFrameDelta) * timeScale_;

    FinishSceneLoads();
    RunHooks(FramePhase::Input);

    time_ += deltaTime_;
    RunStarts();
    inFixedStep_ = true;
    // With 0.02 steps at 60 frames a second, the first frame (0.0167) runs no step, the second
    // (0.0333) one and the third (0.05) another; the remainder carries over.
    while (fixedTime_ + fixedDeltaTime_ <= time_ + kTimeEpsilon) {
        fixedTime_ += fixedDeltaTime_;
        ForEachLive([](Component* c) { c->FixedUpdate(); });
        RunHooks(FramePhase::FixedStep);
    }
    inFixedStep_ = false;

    RunStarts();
    ForEachLive([](Component* c) { c->Update(); });
    RunRoutines(false);
    RunHooks(FramePhase::Animation);
    ForEachLive([](Component* c) { c->LateUpdate(); });
    // Objects destroyed during Update still take part in LateUpdate but are gone before layout and
    // render.
    ProcessDestroys();
    RunHooks(FramePhase::Layout);
    RunHooks(FramePhase::Render);
    inEndOfFrame_ = true;
    RunRoutines(true);
    inEndOfFrame_ = false;
}

void Engine::RunFrames(int count, double realDelta) {
    for (int i = 0; i < count; ++i) Frame(realDelta);
}

// Needs a realDelta above zero, since only that moves realTime_ towards the end. The tolerance
// keeps 0.1 seconds at 1/60 to six frames.
void Engine::RunSeconds(double seconds, double realDelta) {
    double start = realTime_;
    while (realTime_ - start + kTimeEpsilon < seconds) Frame(realDelta);
}

}  // namespace engine

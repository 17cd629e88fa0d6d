// The engine: scenes, the frame and fixed-step loop, routines, time and the services other engine
// modules hang on it. One engine exists at a time; Engine::Current() reaches it.
//
// One frame, always in this order:
//   1. pending scene loads complete
//   2. input events                       (FramePhase::Input hooks)
//   3. Start of new components, then 0..n fixed steps of fixedDeltaTime (FixedUpdate, FramePhase::FixedStep)
//   4. Start of components added since, then Update
//   5. routines whose wait is over
//   6. value animations                   (FramePhase::Animation hooks)
//   7. LateUpdate
//   8. deferred destroys
//   9. layout                             (FramePhase::Layout hooks)
//  10. render                             (FramePhase::Render hooks)
//  11. end-of-frame routines
#pragma once

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

enum class FramePhase { Input, FixedStep, Animation, Layout, Render };

// Something an engine module keeps per engine (the tween runner, the UI event system, ...).
class Service {
public:
    virtual ~Service() = default;
};

// Completion of an asynchronous scene load.
struct SceneLoad {
    std::string sceneName;
    bool isDone = false;
    float progress = 0;
    std::vector<std::function<void()>> completed;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame whose real length is `realDelta` seconds.
    void Frame(double realDelta);
    void RunFrames(int count, double realDelta = 1.0 / 60.0);
    // Runs frames of `realDelta` until at least `seconds` of real time have passed.
    void RunSeconds(double seconds, double realDelta = 1.0 / 60.0);

    // Time.
    // Scaled seconds since start-up; inside a fixed step, the fixed-step clock.
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double realtimeSinceStartup() const { return realTime_; }
    double deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(double dt) { fixedDeltaTime_ = dt; }
    double timeScale() const { return timeScale_; }
    void SetTimeScale(double s) { timeScale_ = s < 0 ? 0 : s; }
    long frameCount() const { return frameCount_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // The longest stretch of game time one frame may advance; a long stall does not spiral.
    static constexpr double kMaxFrameDelta = 1.0 / 3.0;

    // Scenes.
    Scene& activeScene() { return *scenes_.front(); }
    // The scene that holds objects kept across loads; created on first use.
    Scene& persistentScene();
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    void RegisterScene(const std::string& name, std::function<void()> build);
    // Replaces the active scene at the start of the next frame; objects kept alive survive.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);

    // The first active object's component of type T (subclasses match) over the loaded scenes.
    template <class T>
    T* FindObjectOfType() const {
        for (auto& scene : scenes_)
            for (auto& root : scene->roots_)
                if (T* t = root->GetComponentInChildren<T>(false)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (auto& scene : scenes_)
            for (auto& root : scene->roots_) {
                auto some = root->GetComponentsInChildren<T>(false);
                found.insert(found.end(), some.begin(), some.end());
            }
        return found;
    }

    // Hooks of engine modules, run in their phase in the order they were added.
    void AddHook(FramePhase phase, std::function<void()> hook);

    // A per-engine service, created on first use with this engine as its argument.
    // Each kind of service has a slot of its own, so the lookups of every frame skip the map.
    template <class T>
    T& GetService() {
        if (T* known = FindService<T>()) return *known;
        auto created = std::make_unique<T>(*this);
        T& ref = *created;
        services_.emplace(typeid(T), std::move(created));
        size_t slot = ServiceSlot<T>();
        serviceOrder_.push_back({typeid(T), slot});
        if (serviceSlots_.size() <= slot) serviceSlots_.resize(slot + 1);
        serviceSlots_[slot] = &ref;
        return ref;
    }
    template <class T>
    T* FindService() {
        size_t slot = ServiceSlot<T>();
        return slot < serviceSlots_.size() ? static_cast<T*>(serviceSlots_[slot]) : nullptr;
    }

    // Routines (Component::StartRoutine and friends use these).
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component* owner);
    int liveRoutineCount() const { return static_cast<int>(routines_.size()); }

    int liveComponentCount() const;

private:
    friend class Object;
    friend class Component;
    friend Object* Instantiate(const class Template&, Object*, bool);
    friend Object* Instantiate(const Object&, Object*, bool);

    struct RoutineEntry {
        unsigned long id;
        Component* owner;
        std::shared_ptr<LifeToken> ownerLife;
        Routine::Handle handle;
        bool running = false;
        bool stopRequested = false;
    };

    void Register(Component* component);
    // Sends Awake, OnEnable or OnDisable as the component's state now requires.
    void SyncActivation(Component* component);
    void Unregister(Component* component);
    void QueueDestroy(Object* object);
    void QueueDestroy(Component* component);
    void ProcessDestroys();
    // Destroys an object's subtree now, sending OnDisable and OnDestroy.
    void DestroyNow(Object* object);
    void TearDown(Object* object);
    void TearDown(Component* component);
    void RunStarts();
    void RunRoutines(bool endOfFrame);
    void Resume(RoutineEntry& entry);
    void FinishSceneLoads();
    void RunHooks(FramePhase phase);
    template <class F>
    void ForEachLive(F&& f);

    static Engine* current_;

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* persistent_ = nullptr;
    std::map<std::string, std::function<void()>> sceneBuilders_;
    std::vector<std::shared_ptr<SceneLoad>> pendingLoads_;

    std::vector<Component*> live_;
    size_t liveHoles_ = 0;
    std::vector<Handle<Component>> pendingStarts_;
    std::vector<Handle<Object>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    // While templates build, components wait to wake until the whole tree exists.
    int buildDepth_ = 0;

    std::list<RoutineEntry> routines_;
    unsigned long nextRoutineId_ = 1;

    // A deque: a hook may add hooks (a service made on first use) without moving the one that runs.
    std::deque<std::function<void()>> hooks_[5];
    std::map<std::type_index, std::unique_ptr<Service>> services_;
    // The services in the order they were made, with their slots.
    std::vector<std::pair<std::type_index, size_t>> serviceOrder_;
    // The services by slot; a going service's slot is emptied before it goes.
    std::vector<Service*> serviceSlots_;
    static size_t NextServiceSlot();
    template <class T>
    static size_t ServiceSlot() {
        static const size_t slot = NextServiceSlot();
        return slot;
    }

    double time_ = 0;
    double fixedTime_ = 0;
    double realTime_ = 0;
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double fixedDeltaTime_ = 0.02;
    double timeScale_ = 1;
    long frameCount_ = 0;
    int targetFrameRate_ = 60;
    bool inFixedStep_ = false;
    bool inEndOfFrame_ = false;
};

}  // namespace engine

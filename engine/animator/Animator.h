// A component that plays a state machine of animations on its object and the objects below it.
//
//   auto* animator = object->AddComponent<Animator>();
//   animator->SetController(enemyController);
//   animator->AddEventHandler("FinishUpgradeAnimation", [this] { animatingUpgrade = false; }, this);
//   animator->SetTrigger("hit");
//
// The engine advances every active animator once per frame in its animation phase, on scaled time
// (AnimatorSystem). Each advance takes at most one transition, then moves the state's time on, writes
// the tracks' values and calls the handlers of the events passed. There is one layer, layer 0. A
// disabled animator keeps its state and parameters.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/animator/AnimatedProperty.h"
#include "engine/animator/AnimationEvent.h"
#include "engine/animator/AnimatorController.h"
#include "engine/animator/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Object;

enum class AnimatorUpdateMode {
    // Scaled time: stops while the game's time scale is 0.
    Normal,
    // Real time.
    UnscaledTime,
};

class Animator : public Component {
public:
    using EventHandler = std::function<void(const AnimationEvent&)>;

    // Replaces the state machine; parameters take their defaults and play starts at the default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Multiplies the time of every state; 0 holds the pose (transitions are still taken).
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Parameters. An unknown name or a parameter of the other kind logs a warning and changes nothing.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    // Plays a state from `normalizedTime` (0.4: 40% into it) at once: its pose is written now, its events
    // from that point on. layer: -1 or 0. An unknown state logs a warning and changes nothing.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    // Handlers of named events, called in the order added; with an owner, only while the owner lives.
    void AddEventHandler(const std::string& name, EventHandler handler, const Lifetime* owner = nullptr);
    void AddEventHandler(const std::string& name, std::function<void()> handler,
                         const Lifetime* owner = nullptr);

    // Advances by `seconds`; the engine calls it every frame.
    void Advance(float seconds);
    bool usesUnscaledTime() const { return updateMode == AnimatorUpdateMode::UnscaledTime; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ParameterValue {
        AnimatorParameter parameter;
        bool value = false;
    };
    struct Handler {
        EventHandler call;
        std::shared_ptr<LifeToken> owner;
    };
    // One track of the current clip and the field it writes (none when it could not be found).
    struct BoundTrack {
        const AnimationTrack* track;
        Handle<Object> target;
        std::optional<AnimatedProperty> property;
    };

    const ParameterValue* FindParameter(const std::string& name, AnimatorParameterType type) const;
    ParameterValue* FindParameter(const std::string& name, AnimatorParameterType type);
    void EnterState(const AnimatorState* state, float normalizedTime);
    void TakeTransition();
    bool TryTransition(const AnimatorTransition& transition, bool fromAnyState);
    bool Holds(const AnimatorTransition& transition) const;
    float NormalizedTime() const;
    void Bind();
    void WritePose();
    void FireEvents(double from, double to);
    void Fire(const AnimationEvent& event);
    // Logs the problem the first time it is met on this animator.
    void WarnOnce(const std::string& text) const;
    std::string ObjectName() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParameterValue> parameters_;
    const AnimatorState* state_ = nullptr;
    // Seconds the state has played, across passes (double: idle states play for hours).
    double stateTime_ = 0;
    bool poseDue_ = false;
    // Counts changes of state, so that a handler that changes it stops the rest of an advance.
    unsigned entries_ = 0;
    // Shared so that a pose being written keeps its tracks while a setter enters another state.
    std::shared_ptr<const std::vector<BoundTrack>> bound_;
    std::map<std::string, std::vector<Handler>> handlers_;
    mutable std::set<std::string> warned_;
};

}  // namespace engine

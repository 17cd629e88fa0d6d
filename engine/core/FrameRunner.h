// A per-engine service that advances its members (particle systems, animators) once per frame, in the
// engine's animation phase, on scaled time or, for members that ask, on real time. A member has
//   void Advance(float seconds);
//   bool usesUnscaledTime() const;
// and joins when it becomes active, leaving when it stops being so.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Isolation.h"
#include "engine/core/Roster.h"

namespace engine {

template <class T>
class FrameRunner : public Service {
public:
    explicit FrameRunner(Engine& engine) : engine_(engine) {
        engine.AddHook(FramePhase::Animation, [this] { Step(); });
    }

    void Add(T* member) { members_.Add(member); }
    void Remove(T* member) { members_.Remove(member); }
    int memberCount() const { return members_.size(); }

    // One frame for every member, in the order they joined.
    void Step() {
        float scaled = static_cast<float>(engine_.deltaTime());
        float real = static_cast<float>(engine_.unscaledDeltaTime());
        members_.ForEach([&](T* member) {
            Guarded("animated component",
                    [&] { member->Advance(member->usesUnscaledTime() ? real : scaled); });
        });
    }

private:
    Engine& engine_;
    Roster<T> members_;
};

}  // namespace engine

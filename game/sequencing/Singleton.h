// Scene-wide managers find each other through Singleton: the one active manager of a class in the
// loaded scenes, looked up on demand and cached. The lookup never creates a manager.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"

// T is the manager's own class; it names itself in the error line with
//   static constexpr const char* SINGLETON_NAME = "GameEngine";
template <class T>
class Singleton : public engine::Component {
public:
    // Caches the scene's manager when nothing live is cached yet; never logs.
    static void Init() {
        if (!_instance) _instance = engine::Engine::Current().FindObjectOfType<T>();
    }

    // The scene's manager, or none (with an error line, on every failed lookup). A live cached
    // reference is returned without searching.
    static T* instance() {
        if (T* cached = _instance.Get()) return cached;
        Init();
        T* found = _instance.Get();
        if (!found) {
            static_assert(
                requires { T::SINGLETON_NAME; }, "a manager names itself in SINGLETON_NAME");
            engine::Log::Error(std::string("An instance of ") + T::SINGLETON_NAME +
                               " is needed in the scene, but there is none.");
        }
        return found;
    }

    // Whether a live manager is cached already; neither searches nor logs.
    static bool hasInstance() { return static_cast<bool>(_instance); }

private:
    // One cache per manager class, kept for the whole run; a destroyed manager reads as none.
    static inline engine::Handle<T> _instance;
};

// A manager the battle can run without (a tool, a test scene, a subsystem not in the scene): looked up
// without an error line when it is missing.
#pragma once

template <class T>
T* OptionalManager() {
    T::Init();
    return T::hasInstance() ? T::instance() : nullptr;
}

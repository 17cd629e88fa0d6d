// Every callback the engine makes into game code goes through Guarded: an exception thrown inside
// is logged and stops only that callback, never the frame.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

void LogCallbackException(const char* where, const std::exception_ptr& error);

// Runs f; returns false when it threw (the exception is logged).
template <class F>
bool Guarded(const char* where, F&& f) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        LogCallbackException(where, std::current_exception());
        return false;
    }
}

}  // namespace engine

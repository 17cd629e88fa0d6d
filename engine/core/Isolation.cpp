/*
 * Turns an exception caught by Guarded into one error line, rethrowing it because only a typed
 * handler can reach its message.
 */
#include "engine/core/Isolation.h"

#include <stdexcept>

namespace engine {

void LogCallbackException(const char* where, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + where + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") + where + ": unknown exception");
    }
}

}  // namespace engine

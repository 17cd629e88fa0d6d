// The game's error log: a red line per error, the first five recorded as usage events, and a raise for
// fatal ones.
#pragma once

#include <stdexcept>
#include <string>

class LogError {
public:
    // What a fatal error raises: the caller's operation ends here; the engine's callback guard catches it.
    class Fatal : public std::runtime_error {
    public:
        explicit Fatal(const std::string& message) : std::runtime_error(message) {}
    };

    // Errors recorded as usage events so far (at most 5); counts from application start.
    static inline int loggedErrors = 0;
    // How many errors of a run are recorded as usage events.
    static constexpr int MAX_RECORDED_ERRORS = 5;

    static void Log(const std::string& message, bool fatal, const std::string& stackTrace = "",
                    bool noCrashReport = false);
};

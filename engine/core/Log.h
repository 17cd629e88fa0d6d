// Debug, warning and error lines. Rich-text tags the game writes into its lines pass through untouched.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Debug(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Write(LogLevel level, const std::string& text);

    // Lines also go to stderr unless muted (the tests mute them and read the capture).
    static void SetEcho(bool echo);
    // Every line written since the last ClearCaptured, oldest first.
    static const std::vector<LogLine>& Captured();
    static void ClearCaptured();
    // Whether a captured line of that level contains the text.
    static bool Contains(const std::string& text, LogLevel level);
    static bool Contains(const std::string& text);
    static int Count(const std::string& text);

private:
    static std::vector<LogLine>& Lines();
};

}  // namespace engine

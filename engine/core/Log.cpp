/*
 * Collects log lines in one process-wide list and echoes them to stderr. The level-named calls
 * funnel into Write, which appends under a mutex so that helper threads can log too, while the
 * query calls scan the same list for a substring.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
bool echo = true;
// Keeps the capture bounded in a long session; tests clear it long before this.
constexpr size_t kMaxCaptured = 20000;
// Start-up work on helper threads (drawing, opening the sound device) may log too.
std::mutex writing;
}  // namespace

// A function-local static is built on first use, so a line logged during static initialisation
// still finds a list.
std::vector<LogLine>& Log::Lines() {
    static std::vector<LogLine> lines;
    return lines;
}

void Log::Write(LogLevel level, const std::string& text) {
    std::lock_guard<std::mutex> hold(writing);
    auto& lines = Lines();
    // Drops the older half in one go, so the costly shift is rare: at 20000 lines the oldest 10000
    // go, and this line becomes number 10001.
    if (lines.size() >= kMaxCaptured) lines.erase(lines.begin(), lines.begin() + kMaxCaptured / 2);
    lines.push_back({level, text});
    if (echo) {
        const char* tag = level == LogLevel::Error     ? "error: "
                          : level == LogLevel::Warning ? "warning: "
                                                       : "";
        std::fprintf(stderr, "%s%s\n", tag, text.c_str());
    }
}

void Log::Debug(const std::string& text) {
    Write(LogLevel::Debug, text);
}
void Log::Warning(const std::string& text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(const std::string& text) {
    Write(LogLevel::Error, text);
}
void Log::SetEcho(bool e) {
    echo = e;
}
const std::vector<LogLine>& Log::Captured() {
    return Lines();
}
void Log::ClearCaptured() {
    std::lock_guard<std::mutex> hold(writing);
    Lines().clear();
}

bool Log::Contains(const std::string& text, LogLevel level) {
    for (auto& line : Lines())
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
}

bool Log::Contains(const std::string& text) {
    for (auto& line : Lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

// Counts matching lines, not occurrences: a line holding the text twice adds one.
int Log::Count(const std::string& text) {
    int n = 0;
    for (auto& line : Lines())
        if (line.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine

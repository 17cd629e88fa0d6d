/*
 * Writes the error line, records the error while the count is below five, and throws last, so a
 * fatal error is logged before the caller is cut short.
 */
#include "game/player/LogError.h"

#include "engine/core/Log.h"
#include "game/player/MetricsManager.h"

void LogError::Log(const std::string& message, bool fatal, const std::string& stackTrace,
                   bool /*noCrashReport*/) {
    // The number is the count before this error: the first shows #0, and from the sixth on it
    // stays #5.
    engine::Log::Debug("<color=red>" + message + " #" + std::to_string(loggedErrors) + "</color>");
    if (loggedErrors < MAX_RECORDED_ERRORS) {
        if (MetricsManager* metrics = MetricsManager::instance())
            metrics->LogUserMetric(MetricsManager::USER_EVENT_Error, 1, message + " " + stackTrace, "",
                                   false);
        ++loggedErrors;
    }
    if (fatal) throw Fatal(message);
}

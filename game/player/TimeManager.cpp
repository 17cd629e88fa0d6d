/*
 * Every time read here starts at DeviceNow, which asks a replaceable clock or else the system's.
 * Now shifts it by the server offset on request, and by the save record's development offset
 * whenever a UserDataManager exists. Timestamps, day starts and delays build on Now, so they move
 * with these offsets. Days are cut in UTC, while DateString and DelayUntilDaytime use the device's
 * time zone.
 */
#include "game/player/TimeManager.h"

#include <ctime>

#include "game/player/UserDataManager.h"

namespace {

// Floor division: days and turns before 1970 start where the calendar says, not at the next one.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    // C++ division cuts toward zero: -1 / 86400 gives 0, which the next line corrects to -1, so
    // StartOfDay(-1) is -86400.
    int64_t q = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? q - 1 : q;
}

std::string TwoDigits(int64_t n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

std::tm LocalTime(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

}  // namespace

TimeManager::DeviceClock& TimeManager::deviceClock() {
    static DeviceClock clock;
    return clock;
}

void TimeManager::SetDeviceClock(DeviceClock clock) {
    deviceClock() = std::move(clock);
}

TimeManager::DateTime TimeManager::DeviceNow() {
    auto& clock = deviceClock();
    return clock ? clock() : std::chrono::system_clock::now();
}

TimeManager::DateTime TimeManager::Now(bool withServerOffset) {
    DateTime now = DeviceNow();
    if (withServerOffset) now -= std::chrono::seconds(serverTimeOffset);
    if (UserDataManager* users = UserDataManager::instance())
        now += std::chrono::seconds(users->userData->cheatTimeOffset);
    return now;
}

int64_t TimeManager::UnixTimestamp(bool withServerOffset) {
    auto since = Now(withServerOffset).time_since_epoch();
    return std::chrono::floor<std::chrono::seconds>(since).count();
}

int64_t TimeManager::StartOfDay(int64_t time) {
    return FloorDiv(time, SECONDS_PER_DAY) * SECONDS_PER_DAY;
}

int64_t TimeManager::UnixTimestampAtStartOfDay(int dayOffset) {
    return StartOfDay(UnixTimestamp(true)) + static_cast<int64_t>(dayOffset) * SECONDS_PER_DAY;
}

std::string TimeManager::SecondsToDisplayString(int64_t seconds, bool hoursOnly, bool minutesOnly) {
    // A countdown that has run past its end shows zero rather than negative parts.
    if (seconds < 0) seconds = 0;
    int64_t h = seconds / 3600;
    int64_t m = (seconds - 3600 * h) / 60;
    int64_t s = seconds - 3600 * h - 60 * m;
    // From an hour up, 3725 seconds read "1:02:05", "1" or "02"; below it, 125 seconds read
    // "2:05", "02" or "05".
    if (h >= 1) {
        if (hoursOnly) return std::to_string(h);
        if (minutesOnly) return TwoDigits(m);
        return std::to_string(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
    }
    if (hoursOnly) return TwoDigits(m);
    if (minutesOnly) return TwoDigits(s);
    return std::to_string(m) + ":" + TwoDigits(s);
}

void TimeManager::SetServerTime(int64_t serverTime) {
    // Measured without the stored offset, so a second call does not build on the first. A lead of
    // 59 seconds stores 0, one of 60 stores 60.
    int64_t d = UnixTimestamp(false) - serverTime;
    serverTimeOffset = d >= 60 ? d : 0;
}

int64_t TimeManager::MillisecondsSince(DateTime time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Now(true) - time).count();
}

std::string TimeManager::DateString(int64_t time) {
    std::tm local = LocalTime(time);
    char text[64];
    size_t length = std::strftime(text, sizeof text, "%x", &local);
    return std::string(text, length);
}

int64_t TimeManager::DelayUntilDaytime(int64_t secondsIntoFuture, int64_t offsetSeconds) {
    int64_t t = UnixTimestamp(true) + secondsIntoFuture;
    // With steps of 3600, a delay ending at 23:30 grows ten times, to 9:30. The count ends the
    // search when the steps never reach daytime.
    for (int i = 0; i < 20; ++i) {
        int hour = LocalTime(t).tm_hour;
        if (hour != 23 && hour >= 9) break;
        t += offsetSeconds;
        secondsIntoFuture += offsetSeconds;
    }
    return secondsIntoFuture;
}

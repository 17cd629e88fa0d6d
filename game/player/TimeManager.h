// The game's one source of wall-clock time: the device's UTC clock shifted by the save record's
// development offset (and a server offset that nothing sets), with duration texts and day starts.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "game/sequencing/Singleton.h"

class TimeManager : public Singleton<TimeManager> {
public:
    static constexpr const char* SINGLETON_NAME = "TimeManager";
    using DateTime = std::chrono::system_clock::time_point;
    using DeviceClock = std::function<DateTime()>;

    static constexpr int64_t SECONDS_PER_DAY = 86400;

    // Replaces the device clock (tests set a fixed time); an empty clock goes back to the system's.
    static void SetDeviceClock(DeviceClock clock);
    // The device's current UTC time, unadjusted.
    static DateTime DeviceNow();
    static DateTime FromUnix(int64_t seconds) { return DateTime(std::chrono::seconds(seconds)); }

    // The adjusted current time.
    DateTime Now(bool withServerOffset);
    // Whole seconds from 1970-01-01 00:00 UTC to Now, the fraction cut off (rounded down before 1970).
    int64_t UnixTimestamp(bool withServerOffset);
    // 00:00 of today's date, moved by whole days.
    int64_t UnixTimestampAtStartOfDay(int dayOffset);
    // 00:00 of the date of a Unix time.
    static int64_t StartOfDay(int64_t time);
    // A duration as "h:mm:ss" or "m:ss", or only its leading or its second unit.
    static std::string SecondsToDisplayString(int64_t seconds, bool hoursOnly, bool minutesOnly);
    // Accepts a server time only when the device clock runs at least a minute ahead of it.
    void SetServerTime(int64_t serverTime);
    int64_t MillisecondsSince(DateTime time);
    // The short date text of a Unix time, in the device's time zone.
    std::string DateString(int64_t time);
    // Moves a delay out of the night (23:00 to 9:00 local time) in steps of offsetSeconds.
    int64_t DelayUntilDaytime(int64_t secondsIntoFuture, int64_t offsetSeconds);

private:
    static DeviceClock& deviceClock();

    int64_t serverTimeOffset = 0;
};

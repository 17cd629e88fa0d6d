// One usage event as it is built for the analytics queue.
#pragma once

#include <cstdint>
#include <string>

class MetricsEvent {
public:
    virtual ~MetricsEvent() = default;

    // The save record's user id when online play is on, else "".
    std::string userID;
    // Days since the player's first day.
    int returnDay = 0;
    // The save record's session number.
    int sessionNum = 0;
    // The event's name.
    std::string category;
    // Sub-category; "" when there is none.
    std::string sc;
    // Second sub-category; "" when there is none.
    std::string ssc;
    int value = 0;
    std::string version;
    // When the event was recorded, Unix seconds.
    int64_t timestamp = 0;
};

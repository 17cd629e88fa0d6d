// The player's save record: everything the game remembers between runs.
#pragma once

#include <cstdint>
#include <string>

// The saved fields keep their save-file names and types; their declaration order is the file's order,
// so new fields go in at their own place, not at the end.
class UserData {
public:
    // The player's online user id; nothing in the game sets it.
    std::string userID;
    // The online-play switch: when on, usage events carry the user id.
    bool playOnline = false;
    // When the record was first initialised (Unix seconds); return days count from its day.
    int32_t created = 0;
    // Number of sessions; each return event adds 1.
    int32_t sessionNum = 0;
    // Seconds added to every reading of the clock (development hooks only).
    int32_t cheatTimeOffset = 0;
};

// Reads the authored content (JSON files in the content folder) into the content records and checks it
// before the game starts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/content/AuthoredContent.h"

class ContentLoader {
public:
    static constexpr const char* CHARACTERS_FILE = "characters.json";
    static constexpr const char* CAMPAIGN_FILE = "campaign.json";
    static constexpr const char* EVENTS_FILE = "events.json";
    static constexpr const char* ORGANS_FILE = "organs.json";
    static constexpr const char* ACHIEVEMENTS_FILE = "achievements.json";
    static constexpr const char* SPRITES_FILE = "sprites.json";
    static constexpr const char* SOUNDS_FILE = "sounds.json";
    static constexpr const char* EFFECTS_FILE = "effects.json";
    static constexpr const char* STORIES_FILE = "stories.json";
    // Every content file, in reading order.
    static const std::vector<std::string>& FileNames();

    // Reads every content file of the folder and checks the content; a broken file throws ContentError.
    static AuthoredContent Load(const std::string& folder);
    // The same from the files' texts, keyed by file name.
    static AuthoredContent Parse(const std::map<std::string, std::string>& texts);
};

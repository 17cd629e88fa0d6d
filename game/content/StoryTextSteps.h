// Which steps of each story script show authored words: one letter per step, in the script's order.
// 'W' shows words with a button that answers them, 'w' words without a button, '-' no words.
#pragma once

#include <utility>
#include <vector>

// Holds a table that pairs each listed story script's name with a pattern of step letters. A
// letter's position is the step's index from 0, so a pattern's length is the script's number of
// steps. The three constants name the letters used in the patterns, and Scripts() hands out the
// one shared table, which holds no words itself.
class StoryTextSteps {
public:
    static constexpr char WORDS_AND_BUTTON = 'W';
    static constexpr char WORDS = 'w';
    // A step without words still takes a letter, so the steps after it keep their index: in
    // "www-W" the step with the button is index 4, not 3.
    static constexpr char NO_WORDS = '-';

    // The table is built on the first call and shared by later ones. The names are plain character
    // pointers, so a lookup has to compare the characters, not the addresses. Numbers may be
    // skipped: StoryBody2_6 is followed by StoryBody2_8, so a lookup must allow for a name that
    // has no entry.
    static const std::vector<std::pair<const char*, const char*>>& Scripts() {
        static const std::vector<std::pair<const char*, const char*>> scripts = {
            {"StoryBody1_2", "WW-"},
            {"StoryBody1_3", "wwwwww-W"},
            {"StoryBody1_4", "www-W"},
            {"StoryBody1_5", "WWWWW-"},
            {"StoryBody1_6", "wwwww-"},
            {"StoryBody1_7", "WWW"},
            {"StoryBody1_8", "WWW-WW-"},
            {"StoryBody1_9", "-WWWW-"},
            {"StoryBody1_10", "WWW"},
            {"StoryBody1_11", "WWWW-"},
            {"StoryBody1_12", "wwwwww-"},
            {"StoryBody1_13", "-WWWW--"},
            {"StoryBody1_14", "WWW-"},
            {"StoryBody1_15", "WWWWW-"},
            {"StoryBody2_1", "wwwww-"},
            {"StoryBody2_2", "-WWW-"},
            {"StoryBody2_3", "wwwww-"},
            {"StoryBody2_4", "-WWW-"},
            {"StoryBody2_5", "-WWWW-"},
            {"StoryBody2_6", "-WWW-"},
            {"StoryBody2_8", "-WWWWW--"},
            {"StoryBody2_10", "wwwwwwww-WW-"},
            {"StoryBody2_12", "-WWW-"},
            {"StoryBody2_14", "-WWWW-"},
            {"StoryBody2_15", "-WWWwwwwwwwww--"},
            {"StoryBody3_1", "WWW"},
            {"StoryBody3_5", "-WWW-"},
            {"StoryBody3_10", "WWWW-"},
            {"StoryBody3_15", "-WWW--"},
            {"StoryBody4_1", "-WWW-"},
            {"StoryBody4_5", "wwwwwww-WW-"},
            {"StoryBody4_10", "WWWWW-"},
            {"StoryBody4_15", "-W--"},
            {"StoryBody5_5", "-WWWW-"},
            {"StoryBody5_10", "wwwww-WW-"},
            {"StoryBody5_15", "-WWWWW--"},
            {"StoryBody6_5", "wwwwww-"},
            {"StoryBody6_10", "wwwwww-WWW-"},
            {"StoryBody6_15", "-WWWwwww-WWWW--"},
            {"StoryBody7_1", "-WWW-"},
            {"StoryBody7_5", "wwww-"},
            {"StoryBody7_10", "WWW-"},
            {"StoryBody7_15", "-WWW---"},
        };
        return scripts;
    }
};

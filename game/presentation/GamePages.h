// The game's own web pages (the privacy policy a dialog links to) opened in the player's browser; any
// other address is refused, so that content cannot open a file or a foreign site.
#pragma once

#include <string>

struct GamePages {
    // Whether the address is one of the game's own web pages: an authored http(s) address.
    static bool IsOpenableAddress(const std::string& url);
    // Opens the page in the browser, or logs a warning and opens nothing when it is not one of ours.
    static void Open(const std::string& url);
};

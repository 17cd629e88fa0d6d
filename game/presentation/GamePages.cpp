/*
 * Open hands an address to the browser only after IsOpenableAddress has checked its form and found
 * it among the dialogs' authored addresses.
 */
#include "game/presentation/GamePages.h"

#include "engine/core/Log.h"
#include "engine/services/Browser.h"
#include "game/presentation/DialogManager.h"
#include "game/sequencing/OptionalManager.h"

bool GamePages::IsOpenableAddress(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web || url.find_first_of(" \t\r\n\"'`\\") != std::string::npos) return false;
    const DialogManager* dialogs = OptionalManager<DialogManager>();
    // With no DialogManager, every address is refused.
    return dialogs && dialogs->IsAuthoredAddress(url);
}

void GamePages::Open(const std::string& url) {
    engine::Log::Debug("open page " + url);
    if (!IsOpenableAddress(url)) {
        engine::Log::Warning("Not opening " + url + ": only the game's own web pages open");
        return;
    }
    engine::Browser::Current().Open(url);
}

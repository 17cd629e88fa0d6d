// The publishing service's side of the game: the store review prompt, the on-screen icon it keeps over
// the game, its event log, the interstitial before some levels and its cheat-mode flag. This desktop
// build has no store: the service remembers what was asked of it, writes it to the log and shows nothing;
// an interstitial "completes" interstitialSeconds of real time after it was asked for (at the next frame
// with 0), on the main thread, in the frame's animation phase.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class PublishingService : public Service {
public:
    enum class IconSize { Small, Large };

    explicit PublishingService(Engine& engine);
    static PublishingService& Current() { return Engine::Current().GetService<PublishingService>(); }

    // Asks the store to show its review prompt; the store decides whether it does.
    void RequestStoreReview();
    int storeReviewRequests() const { return storeReviewRequests_; }

    // The size of the service's icon: small during play and the intro, large in menus and pauses.
    void SetIconSize(IconSize size);
    IconSize iconSize() const { return iconSize_; }

    void LogEvent(const std::string& name);
    const std::vector<std::string>& loggedEvents() const { return events_; }

    // Shows the interstitial of `tag`; `completed` runs once it is over, whatever its outcome.
    void ShowAd(const std::string& tag, std::function<void()> completed);
    // How long an interstitial stays up, in real seconds.
    double interstitialSeconds = 0;
    // The tags of the interstitials asked for, in order.
    const std::vector<std::string>& shownAds() const { return ads_; }
    // Whether an interstitial is up.
    bool showingAd() const { return !pendingAds_.empty(); }

    // The service's cheat-mode flag: development aids show while it is set. Off unless the app sets it.
    bool CheatMode() const { return cheatMode_; }
    void SetCheatMode(bool on) { cheatMode_ = on; }

private:
    int storeReviewRequests_ = 0;
    IconSize iconSize_ = IconSize::Large;
    std::vector<std::string> events_;
    std::vector<std::string> ads_;
    struct PendingAd {
        double until;
        long askedInFrame;
        std::function<void()> completed;
    };
    std::vector<PendingAd> pendingAds_;
    bool cheatMode_ = false;
    Engine& engine_;

    void CompleteAds();
};

}  // namespace engine

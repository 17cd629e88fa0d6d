/*
 * Keeps review requests, icon size, events and ad tags in memory. ShowAd also queues a completion
 * with a deadline. The hook set in the constructor runs CompleteAds in the Animation phase, which
 * calls back the ads that are due.
 */
#include "engine/services/PublishingService.h"

#include "engine/core/Log.h"

namespace engine {

PublishingService::PublishingService(Engine& engine) : engine_(engine) {
    // The hook captures this, so the service must live as long as the engine can run it.
    engine.AddHook(FramePhase::Animation, [this] { CompleteAds(); });
}

void PublishingService::RequestStoreReview() {
    ++storeReviewRequests_;
    Log::Debug("publishing: store review requested");
}

void PublishingService::SetIconSize(IconSize size) {
    iconSize_ = size;
}

void PublishingService::LogEvent(const std::string& name) {
    events_.push_back(name);
    Log::Debug("publishing: event " + name);
}

}  // namespace engine

namespace engine {

void PublishingService::ShowAd(const std::string& tag, std::function<void()> completed) {
    ads_.push_back(tag);
    Log::Debug("publishing: interstitial " + tag);
    pendingAds_.push_back(
        {engine_.realtimeSinceStartup() + interstitialSeconds, engine_.frameCount(), std::move(completed)});
}

void PublishingService::CompleteAds() {
    // A completion may ask for another interstitial: take the due ones out first.
    std::vector<std::function<void()>> due;
    for (auto it = pendingAds_.begin(); it != pendingAds_.end();) {
        // An ad asked for in frame 10 completes in frame 11 at the earliest, even with a zero
        // wait.
        if (it->askedInFrame < engine_.frameCount() && engine_.realtimeSinceStartup() >= it->until) {
            due.push_back(std::move(it->completed));
            it = pendingAds_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& completed : due)
        if (completed) completed();
}

}  // namespace engine

// The publishing service's side of the game: the store review prompt, the on-screen icon it keeps over
// the game and its event log. This desktop build has no store: the service remembers what was asked of
// it, writes it to the log and shows nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class PublishingService : public Service {
public:
    enum class IconSize { Small, Large };

    explicit PublishingService(Engine&) {}
    static PublishingService& Current() { return Engine::Current().GetService<PublishingService>(); }

    // Asks the store to show its review prompt; the store decides whether it does.
    void RequestStoreReview();
    int storeReviewRequests() const { return storeReviewRequests_; }

    // The size of the service's icon: small during play and the intro, large in menus and pauses.
    void SetIconSize(IconSize size);
    IconSize iconSize() const { return iconSize_; }

    void LogEvent(const std::string& name);
    const std::vector<std::string>& loggedEvents() const { return events_; }

private:
    int storeReviewRequests_ = 0;
    IconSize iconSize_ = IconSize::Large;
    std::vector<std::string> events_;
};

}  // namespace engine

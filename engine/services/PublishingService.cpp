#include "engine/services/PublishingService.h"

#include "engine/core/Log.h"

namespace engine {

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

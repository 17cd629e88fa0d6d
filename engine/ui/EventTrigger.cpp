#include "engine/ui/EventTrigger.h"

namespace engine {

EventTrigger::Entry& EventTrigger::Add(EventTriggerType type,
                                       std::function<void(PointerEventData&)> listener) {
    triggers.emplace_back();
    triggers.back().eventID = type;
    triggers.back().callback.AddListener(std::move(listener));
    return triggers.back();
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& e) {
    // A callback may replace the list; run over a copy of the matching entries.
    std::vector<UiEvent<PointerEventData&>> due;
    for (auto& entry : triggers)
        if (entry.eventID == type) due.push_back(entry.callback);
    for (auto& callback : due) callback.Invoke(e);
}

}  // namespace engine

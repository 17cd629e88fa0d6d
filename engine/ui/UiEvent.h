// A list of listeners raised by a widget (a button's click, a slider's value change).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Isolation.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->id == id) {
                listeners_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Calls every listener in the order they were added; one that throws is logged and the rest still run.
    // Listeners added or removed during the call take effect from the next one.
    void Invoke(Args... args) {
        auto calling = listeners_;
        for (auto& entry : calling) Guarded("UI event listener", [&] { entry.listener(args...); });
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine

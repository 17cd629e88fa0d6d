// The members a per-engine service walks every frame (particle systems, animators): members join and
// leave at any time, also while a walk runs; a walk reaches those that joined during it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class Roster {
public:
    void Add(T* member) {
        if (std::find(members_.begin(), members_.end(), member) == members_.end()) members_.push_back(member);
    }
    // The member leaves at once; its slot is reused after the walk under way.
    void Remove(T* member) {
        // Members leave mostly soon after joining: look from the back.
        auto it = std::find(members_.rbegin(), members_.rend(), member);
        if (it == members_.rend()) return;
        *it = nullptr;
        ++holes_;
        if (walking_ == 0) Compact();
    }
    int size() const { return static_cast<int>(members_.size() - holes_); }

    // Calls f for every member, in the order they joined.
    template <class F>
    void ForEach(F&& f) {
        ++walking_;
        for (size_t i = 0; i < members_.size(); ++i)
            if (T* member = members_[i]) f(member);
        --walking_;
        if (walking_ == 0 && holes_ > 0) Compact();
    }

private:
    void Compact() {
        members_.erase(std::remove(members_.begin(), members_.end(), nullptr), members_.end());
        holes_ = 0;
    }

    std::vector<T*> members_;
    size_t holes_ = 0;
    int walking_ = 0;
};

}  // namespace engine

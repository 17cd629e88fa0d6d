// The "Navigate" metric: which screen a new player opens, recorded over the first few levels.
#pragma once

namespace engine {
class Object;
}

struct NavigationMetric {
    // "Navigate" is recorded up to this many completed levels.
    static constexpr int MAX_LEVELS = 5;
    // "Navigate" with the view's name, while MAX_LEVELS or fewer levels are completed.
    static void Log(engine::Object* view);
};

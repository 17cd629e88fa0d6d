// The online backend service's SDK, as far as the game asks it: whether the service can be reached and
// whether this device is logged in. This build links no backend, so both stay false unless a test sets
// them.
#pragma once

namespace engine {

class Backend {
public:
    static inline bool available = false;
    static inline bool deviceAuthenticated = false;
};

}  // namespace engine

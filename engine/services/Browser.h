// The system's web browser. The service opens nothing itself: the app hands it the platform's opener
// (no shell is involved); without one, as in tests and headless runs, an address is only remembered.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Browser : public Service {
public:
    explicit Browser(Engine&) {}
    static Browser& Current() { return Engine::Current().GetService<Browser>(); }

    // Opens the address in the system's browser.
    void Open(const std::string& url);
    // The platform's opener: true when the browser took the address.
    std::function<bool(const std::string&)> opener;
    // Every address asked for, in order.
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace engine

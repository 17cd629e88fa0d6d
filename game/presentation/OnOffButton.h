// The settings screen's on/off switch: a title, a picture of the switch in its state and a button that
// flips the value and tells its owner, who stores the setting and redraws the switch.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
}

class OnOffButton : public engine::Component {
public:
    static constexpr const char* ON_SPRITE = "settingOn";
    static constexpr const char* OFF_SPRITE = "settingOff";

    bool currentValue = false;
    std::function<void()> onChange;

    // Writes the title into the first text below it and connects the first button below it, once however
    // often it is loaded; then draws the value.
    void Load(std::function<void()> callback, const std::string& title, bool value);
    // Stores the value and shows its switch picture on the first image below it.
    void RefreshUI(bool value);
    // Flips the value and tells the owner; does not redraw.
    void HandleClick();

private:
    engine::Handle<engine::Button> _connected;
    int _listener = 0;
};

// The full-screen story panel: one speech with one button label, in the normal or the right-hand
// layout, over a bedroom or a jail with its bars in front. The background stays across speeches until
// the next load; a tap on the view tells the running script to go on.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class FullscreenStoryView : public engine::Component {
public:
    enum class BackgroundType : int32_t { NONE = 0, BEDROOM = 1, JAIL = 2 };

    // The roots of the two layouts.
    engine::Handle<engine::Object> normalViewParent;
    engine::Handle<engine::Object> rightViewParent;
    // The speech texts and the button labels, each in its own panel object.
    engine::Handle<engine::Text> normalText;
    engine::Handle<engine::Text> rightText;
    engine::Handle<engine::Text> normalButtonText;
    engine::Handle<engine::Text> rightButtonText;
    engine::Handle<engine::Image> backgroundImage;
    // Drawn over the speech's scene: the jail's bars.
    engine::Handle<engine::Image> foregroundImage;
    // The background shown since the last load.
    BackgroundType backgroundType = BackgroundType::NONE;

    // No background recorded.
    void Load();
    // Shows one speech. NONE keeps the background up, or takes the bedroom when none is.
    void Show(const std::string& content, const std::string& buttonText, bool normal,
              BackgroundType background);
    // Hides every speech and button panel, leaving the pictures.
    void HideSpeech();
    // Reports TAP_ANYWHERE_TO_CLOSE to the running script.
    void HandleClick();
};

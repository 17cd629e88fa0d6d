// The base of every bot card of the menus: the bot it shows (an owned bot, or a template the player does
// not own), its portrait, and the portrait's wiggle. Card kinds override RefreshUI; owners of pooled
// cards set the record (or the template) and refresh each time they hand a card out.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

class CharacterData;
class UserHeroData;

class HeroEntry : public engine::Component {
public:
    // The owned bot the card shows; none for a card of a template alone.
    std::shared_ptr<UserHeroData> heroData;
    // The template shown: taken from heroData by RefreshUI, or set by the owner when there is no record.
    const CharacterData* characterData = nullptr;
    // The portrait.
    engine::Handle<engine::Image> image;
    // The running wiggle of the portrait, or none.
    engine::TweenPtr wiggleTween;

    // Swing of the wiggle either side of upright, in degrees, and the time of one swing.
    static constexpr float WIGGLE_ANGLE = 10;
    static constexpr float WIGGLE_SWING_TIME = 0.125f;

    // Redraws the card: the template of the record's character id, then its portrait.
    virtual void RefreshUI();
    // Starts (true) or stops (false) the portrait's wiggle; a second start or a stop of a card at rest
    // does nothing.
    void Wiggle(bool wiggle);

protected:
    void OnDestroy() override;
};

// The reward-item widget of the menus: a donut or medicine icon, a spare-part card, or for a bot only
// its sparkle trail, with "+" and the amount; it flies into a counter tab or a cost icon and then
// destroys itself. It never changes the player's data: the screens add or spend the loot themselves.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Image;
class Object;
class ParticleSystem;
class Text;
}  // namespace engine
class CurrencyDropDown;
class UserLootData;

class Loot : public engine::Component {
public:
    // Seconds of the flight into a counter tab, of the shrink beside it, and of the flight to a cost.
    static constexpr float TAB_FLIGHT_DURATION = 0.75f;
    static constexpr float TAB_SHRINK_DURATION = 0.5f;
    static constexpr float COST_FLIGHT_DURATION = 0.4f;
    // The pause after a landing, and how long a widget stays after landing on a cost.
    static constexpr float LANDED_PAUSE = 0.5f;

    // The item shown; set by the screen before RefreshUI.
    std::shared_ptr<UserLootData> lootData;
    // The item's picture; for a spare part it holds the card.
    engine::Handle<engine::Image> icon;
    // The amount label.
    engine::Handle<engine::Text> quantity;
    // Sparkles emitted per distance travelled while the widget flies.
    engine::Handle<engine::ParticleSystem> sparklyTrail;
    // Shows "?" instead of the amount.
    bool previewMode = false;

    void RefreshUI();
    // The icon, and a spare-part card under it, take the widget's own size.
    void UpdateSize();
    void HideQuantity();
    // Appends four steps to invoker: fly into the tab (shrinking to half size alongside with
    // changeScale), land (the first landing on a tab pops it, plays the sound and shows the player's
    // total), pause, remove the tab unless it is going already and destroy the widget.
    void FlyToCurrencyDropDownAndDie(PendingActionPtr invoker, CurrencyDropDown* tab, bool changeScale,
                                     float rateOverDistance);
    // Hides the amount at once and appends two steps: fly to the icon, land (pop, fireworks, the sound
    // when asked) and destroy the widget 0.5 seconds later.
    void FlyToCostAndDie(PendingActionPtr invoker, engine::Object* costIcon, float rateOverDistance,
                         bool playSound);
    // Opens the menus' help guide at its first page over the dimmer.
    void HandleClick();
    void PlaySparklyTrail();
    void StopSparklyTrail();

private:
    // The spare-part card made under the icon, or none.
    engine::Handle<engine::Object> sparePart;
};

// The home tab: the free gift box, a preview of the two achievements nearest to their next step and the
// choices area in the middle where rewards appear, with the settings as a sub-view in place of that main
// area. It owns the loot fly-in that the free gift and the achievement claims share.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Object;
class Text;
}  // namespace engine
class AchievementsView;
class EventBox;
class FreeGiftUI;
class LevelData;
class SettingsView;
class UserLootData;

class HomeView : public engine::Component {
public:
    // The fly-in's dimmer.
    static constexpr const char* DIM_LAYER = "AboveParticles";
    static constexpr int DIM_SORTING_ORDER = 1;
    static constexpr float DIM_OPACITY = 0.9f;
    // The loot's way into the choices area, and the wait before it flies on to its counter tab.
    static constexpr float LOOT_MOVE_DURATION = 0.5f;
    static constexpr float LOOT_SCALE = 1.5f;
    static constexpr float LOOT_HOLD = 0.5f;
    // The notch a screen may have at its top.
    static constexpr float NOTCH_HEIGHT = 100;

    // The gift box, the achievements preview and the choices area.
    engine::Handle<engine::Object> mainViewParent;
    // Optional.
    engine::Handle<SettingsView> settingsView;
    // A box without behaviour.
    engine::Handle<EventBox> eventBox;
    engine::Handle<FreeGiftUI> freeGiftUI;
    engine::Handle<AchievementsView> achievementsPreview;
    // Its children are the rewards or choices shown.
    engine::Handle<engine::Object> choicesParent;
    engine::Handle<engine::Text> choicesTitle;
    // The event level the main menu came back from; the home view does not read it.
    LevelData* justFinishedLevelData = nullptr;

    // Shows the main area with the gift box and the preview loaded, the settings closed and the choices
    // area empty.
    void Load();
    void ShowSettings();
    void CloseSettings();
    // Hides the choices title and destroys everything in the choices area.
    void ClearChoices();
    // Grants `lootData` to the player and saves at once, then appends to `invoker` the fly-in that shows
    // it: the loot pops into the choices area over a dimmed screen and flies on into its counter tab,
    // which starts from the amount held before. `startPos` is a world position. One fly-in at a time:
    // its end empties the whole choices area, but for an open gift offer.
    void AnimateLoot(const PendingActionPtr& invoker, engine::Vec3 startPos, const UserLootData& lootData,
                     const std::string& metricsSubCat);
    // The end of a fly-in: empties the choices area (unless the gift's offer is open in it) and takes
    // the fly-in's dimmer away.
    void HandleLootClick();

    // Adds the loot to the save record in use (without saving) and returns what was given. A bot is
    // owned from now on; one the player owns already comes as its spare parts (the bot's spare-part
    // value for each one in the stack) and the spare parts are returned instead.
    static std::shared_ptr<UserLootData> GrantLoot(const UserLootData& lootData,
                                                   const std::string& metricsSubCat);

protected:
    void Start() override;

private:
    // The fly-in's dimmer entry while it is up.
    int _lootDimmer = 0;
};

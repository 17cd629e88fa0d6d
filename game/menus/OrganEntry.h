// One organ on the body map: its picture, sick until every level of it is won, with the location slots
// its level nodes sit in. It builds the nodes, shows the organ and its nodes as far as the player has
// come, tells the map where a level lies, and plays the healing of a cleared organ and the reveal of a
// newly reached one.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "game/content/OrganEnum.h"
#include "game/sequencing/PendingAction.h"

class LevelData;
class LevelEntry;
class MapView;
class OrganData;

class OrganEntry : public engine::Component {
public:
    // The healing, in seconds: the healed picture fades in after a wait, then the swirl plays on a while.
    static constexpr float HEAL_FADE_DELAY = 1;
    static constexpr float HEAL_FADE_DURATION = 2;
    static constexpr float HEAL_HOLD = 1.5f;
    // The swirl outlives the healing by this much.
    static constexpr float SWIRL_LINGER = 1.5f;

    // Its children are the location slots, in the order of the organ's levels.
    engine::Handle<engine::Object> locationsParent;
    // The organ kind this template shows.
    OrganEnum organ = OrganEnum::KIDNEY;
    // The organ record shown; set by Load.
    OrganData* organData = nullptr;

    void Load(OrganData* organData);
    void RefreshVisibility(bool refreshLevels, bool hideIfNew);
    // The world position of the slot whose node holds the level; none when no slot does.
    std::optional<engine::Vec3> GetPositionOfLevel(const LevelData* levelData) const;
    // The world position of the slot holding the next level to play; none when no slot does.
    std::optional<engine::Vec3> GetPositionOfNextLevel() const;
    // Appends the healing of a cleared organ; it returns to normal HEAL_FADE_DELAY + HEAL_FADE_DURATION +
    // HEAL_HOLD seconds after it starts.
    void AnimateHealing(PendingActionPtr invoker);
    // Appends the reveal of a newly reached organ.
    void AnimateReveal(PendingActionPtr invoker);
    // A preview of the healing for the content editor; nothing in the game calls it.
    void AnimateHealingFromEditor();

    // The node in a location slot, inactive ones included; none for an empty slot.
    LevelEntry* EntryAt(int slot) const;
    int slotCount() const;
    // The organ's picture: the image on its own object.
    engine::Image* picture() const { return GetComponent<engine::Image>(); }

private:
    void SetNodesActive(bool active);
    MapView* map() const;
    // The healed picture of the organ's kind onto an image.
    void ShowHealed(engine::Image& image) const;
};

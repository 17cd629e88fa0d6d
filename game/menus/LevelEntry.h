// A level node on the body map: done, next or locked at a glance, the boss level's own look, the marks
// of the star goals met, and a tap that opens the level preview (or says why it does not).
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LevelData;
class OrganData;

class LevelEntry : public engine::Component {
public:
    // Where the star marks sit for one, two or three goals: a fan over the node.
    struct StarPlace {
        engine::Vec2 position;
        // About the z axis, in degrees.
        float rotation;
    };
    static constexpr StarPlace THREE_STARS[3] = {
        {{-65.4f, 119.4f}, 36.14f}, {{-3.4f, 139.8f}, 0}, {{59.52f, 120.98f}, -36.14f}};
    static constexpr StarPlace TWO_STARS[2] = {{{-34, 131}, 17.7f}, {{34, 131}, -17.7f}};
    static constexpr StarPlace ONE_STAR = {{-3.4f, 139.8f}, 0};
    // The marks' holder sits this much lower on a level that is no boss level.
    static constexpr float STARS_DROP = -20;

    // The node's background; its sprite tells the node's state.
    engine::Handle<engine::Image> image;
    // Shown on levels beyond the next one.
    engine::Handle<engine::Image> lockImage;
    engine::Handle<engine::Text> levelText;
    // The level this node stands for; set by the map before the first refresh.
    LevelData* levelData = nullptr;
    engine::Handle<engine::Image> star1;
    engine::Handle<engine::Image> star2;
    engine::Handle<engine::Image> star3;
    engine::Handle<engine::Object> starsParent;
    // Hidden at every refresh.
    engine::Handle<engine::Image> bossStar;
    engine::Handle<engine::Text> bossStarProgress;

    // The node's look for the player's progress, and its one tap handler. organData and lowerStars are
    // not read; the goals in hideStarIndices show empty marks.
    void RefreshUI(const OrganData* organData, int lowerStars,
                   const std::optional<std::vector<int>>& hideStarIndices);
    // Active exactly when the level is at most the next one to play.
    void RefreshVisibility();
    // The mark of goal 0, 1 or 2; none for any other index.
    engine::Image* IndexToStarImage(int index) const;
    // The node's tap.
    void HandleClick();

    // The number of levels the player has completed (none without a save record).
    static int CompletedCount();

private:
    // -1 for an event level, else the level's campaign index.
    int Position() const;
};

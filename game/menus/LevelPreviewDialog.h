// The level preview over the map, reused for every level: the level's number (an event level's name),
// its boss in a ring of the boss's rarity, and either the level's star goals or an event level's
// difficulties played so far and the one to play next; its play button leads to the team choice or,
// on the tutorial levels that hide it, straight into the level.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LevelData;

class LevelPreviewDialog : public engine::Component {
public:
    // Event difficulties by row index.
    static constexpr std::array<const char*, 3> DIFFICULTY_NAMES = {"Normal", "Hard", "Feverish"};

    engine::Handle<engine::Text> levelName;
    engine::Handle<engine::Text> bossName;
    engine::Handle<engine::Image> bossImage;
    engine::Handle<engine::Image> ringImage;
    // Its label is the first text among its children.
    engine::Handle<engine::Object> playButton;
    // Nothing shows, hides or reads it.
    engine::Handle<engine::Object> storyButton;
    // One row of the goal list; carries a star-goal row and a LevelDifficultyUI.
    engine::Template starEntryPrefab;
    // Holder of the rows; its height follows the number of rows.
    engine::Handle<engine::Object> starsParent;
    // Left empty.
    engine::Handle<engine::Text> triesLeftText;
    // The level shown; set by the map before each refresh.
    LevelData* levelData = nullptr;

    void RefreshUI();
    void HandlePlay();
    // The answer to a play without tries left: invite friends for bonus chances.
    void ShowInviteFriends();
    // The story button's handler; it does nothing.
    void HandleStoryCheatButton() {}

private:
    engine::Object* AddRow();
    void SetRowsHeight(int rows, const engine::Object* row);
    void SetPlayLabel(const std::string& label);
    // Whether the event rotation, brought up to date, has this level open now.
    bool IsCurrentEventLevel() const;
};

// The menu lesson on teams, once the player owns more than five bots: from the navigation bar's team
// button to the team choice, into the editor of the first team, using the newest bot and swapping it in
// for a member, and back to the map.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "game/player/MenuLessonIds.h"
#include "game/tutorials/Tutorial.h"

class UserHeroData;

class EditTeamTutorial : public Tutorial {
public:
    static constexpr const char* ID = MenuLessonIds::EDIT_TEAM;
    // Where the dialogs stand above the navigation bar.
    static constexpr float BAR_DIALOG_Y = 570;
    static constexpr float EDITOR_DIALOG_Y = 1750;
    static constexpr float SWAP_DIALOG_Y = 250;
    // The pulses of the buttons and cards pointed at, and of the first team box.
    static constexpr float BUTTON_PULSE = 1.25f;
    static constexpr float TEAM_BOX_PULSE = 1.05f;
    // The team choice's dimmer.
    static constexpr float TEAM_CHOICE_DIMMER_OPACITY = 0.6875f;
    // The label of the arrow at the member to replace.
    static constexpr engine::Color REPLACE_LABEL_COLOR{1, 0.92f, 0.016f, 1};
    // The room between the "USE" button's bottom edge and the arrow pointing up at it.
    static constexpr float USE_ARROW_GAP = 57;
    // The edited team's member pointed at for the swap: the fifth, or the last of a shorter team.
    static constexpr int REPLACED_MEMBER = 4;

    EditTeamTutorial() { id = ID; }

    void Setup() override;
    // Stops the pulse, the editor's must-swap mode and the team choice's dimmer, when the lesson still
    // holds them.
    void CleanUp() override;

private:
    void PointAtTeamChoice();
    void PointAtNewBot();
    void PointAtUse();
    void PointAtMemberToReplace();
    void PointAtMap();
    // Stops the pulse this lesson started last, if it still runs.
    void StopPulse();
    void Pulse(engine::Object* target, float amount);

    // The bot the lesson has the player use: the first of the editor's list at step 4.
    std::shared_ptr<UserHeroData> newBot_;
    // The team choice's dimmer entry while it stands.
    std::optional<int> teamChoiceDimmer_;
    bool pulsing_ = false;
    bool startedMustSwap_ = false;
};

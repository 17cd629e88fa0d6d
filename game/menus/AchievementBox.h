// One achievement row: the current step's name, its progress bar, the reward's quantity and icon, a star and
// the claim button, grey while the step is open and pulsing blue once it is reached.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class AchievementData;
class UserData;

class AchievementBox : public engine::Component {
public:
    static constexpr const char* EMPTY_STAR = "emptyStarEndLevel";
    static constexpr const char* FILLED_STAR = "filledStarEndLevel";
    static constexpr const char* OPEN_BUTTON = "smallGreyButton";
    static constexpr const char* REACHED_BUTTON = "smallBlueButton";
    // The claim button's pulse once the step is reached.
    static constexpr float PULSE_SCALE = 1.25f;
    static constexpr float PULSE_DURATION = 0.5f;
    static constexpr const char* CLAIM_TITLE = "Congratulations!";
    static constexpr const char* METRICS_SUBCAT = "AchievementReward";

    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Image> progressBarFill;
    // Its label is the first text below it.
    engine::Handle<engine::Button> claimButton;
    engine::Handle<engine::Image> starImage;
    engine::Handle<engine::Text> rewardQuantityText;
    // What the reward is, beside its quantity: a donut, medicine, a spare part or the bot itself.
    engine::Handle<engine::Image> rewardIcon;
    // Content, which outlives every row.
    const AchievementData* data = nullptr;

    // Shows the current step; a done achievement is left as it is.
    void RefreshUI();
    // Collects a reached step: marks it, grants and saves its reward, flies it in and reloads the list
    // the row is in. Nothing for an open step or a done achievement.
    void HandleClaimClick();

    // How far the bar is filled for progress p on a step from prior progress q to threshold t: the share
    // of the way from q to t, within 0 to 1; a step that starts at or above its threshold (two steps on
    // one threshold) is full once reached and empty before.
    static float FillAmount(int progress, int priorProgress, int threshold);
};

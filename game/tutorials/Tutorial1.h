// The lesson of level 1, the player's first battle, on a 4 by 4 board that the steps paint: a link of
// four squares with matching ends under a drag hint, the other shapes of links with the practice panel,
// the first nanobot and the link of its colour, the first badbots and their attack, a boss, and the
// four-of-a-kind link with its super attack. The game clock stands still from the first step on, so the
// turns end only where the script ends them, or, at the end, with every light-blue link.
#pragma once

#include <string>
#include <vector>

#include "game/tutorials/Tutorial.h"

class Tutorial1 : public Tutorial {
public:
    // The bot that winning the lesson deals.
    static constexpr const char* REWARD_BOT = "1_CC_gremillion_purple";
    // Seconds a good link stays drawn before it clears.
    static constexpr float LINK_CLEAR_DELAY = 0.75f;
    // The board of the lesson.
    static constexpr int BOARD_SIZE = 4;
    // The practice panel: where it opens above the board, its width, its heights as it grows, how far
    // it moves up each time, and how long each move and growth takes.
    static constexpr float PRACTICE_ABOVE_BOARD = 700;
    static constexpr float PRACTICE_WIDTH = 768.2f;
    static constexpr float PRACTICE_LINES_HEIGHT = 319;
    static constexpr float PRACTICE_SQUARES_HEIGHT = 541;
    static constexpr float PRACTICE_ZIGS_HEIGHT = 849;
    static constexpr float PRACTICE_SQUARES_RISE = 222;
    static constexpr float PRACTICE_ZIGS_RISE = 308;
    static constexpr float PRACTICE_MOVE_DURATION = 0.25f;
    // The boss keeps this much health after the super attack.
    static constexpr int BOSS_HEALTH_LEFT = 5;
    // The enemies show one after the other, this far apart; the "Badbots" arrow follows the first.
    static constexpr float ENEMY_REVEAL_INTERVAL = 0.15f;
    static constexpr float BADBOTS_ARROW_DELAY = 0.5f;
    // The flying "or" between the two rows of the third step.
    static constexpr int OR_FONT_SIZE = 80;

    Tutorial1();

    void PreStartGame() override;
    void Setup() override;

    // Gives the first live enemy health the first hero's coming attack takes down to BOSS_HEALTH_LEFT,
    // and heals it fully; nothing without a live enemy or a hero. Returns the maximum health given, or 0.
    static int SetBossHealthForSuperAttack();
    // Shows the enemies that were made invisible, one after the other, and points at the second.
    static void RevealEnemies();

private:
    // Hides the current step's dialog, or only its panel.
    static void HideDialog();
    static void HideDialogPanel();
    // The next steps' dialogs go this far above the board.
    void AboveBoard(float yOffset);
    // A step with a plain dialog (or none, or an empty one) and its board picture.
    void AddStep(const std::optional<std::string>& content, TutorialTrigger trigger,
                 TutorialTrigger doneTrigger, std::optional<std::vector<std::string>> rows,
                 bool pauseAnimation = false);
    // The practice panel moves up, then retitles, shows that part and grows to the height.
    static void GrowPracticePanel(float rise, const std::string& title, bool squares, float height);
};

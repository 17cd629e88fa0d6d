// The campaign points at which the early game's lessons change what the screens show: read by the board,
// the menus and the dialogs, and by the lessons themselves (TutorialManager names them too).
#pragma once

struct LessonGates {
    // Levels numbered below this get half the base bonus time per link.
    static constexpr int LESS_BONUS_TIME_BEFORE_LEVEL = 5;
    // After the last crate of a level numbered below this, the rewards screen hides the crate row.
    static constexpr int NO_HIDING_BOSS_UNTIL_LEVEL = 7;
    // The navigation bar hides its team button while fewer levels than this are completed.
    static constexpr int ENABLE_EDITING_AFTER_LEVEL = 5;
    // The onboarding tutorial runs only while fewer levels than this are completed.
    static constexpr int NO_NAVBAR_UNTIL_AFTER_LEVEL = 3;
    // The bot page in upgrade mode shows its upgrade row once this many levels are completed.
    static constexpr int NO_UPGRADE_AGAIN_BUTTON_UNTIL_AFTER_LEVEL = 6;
    // A shortened story: story dialogs then always use the plain template. Nothing turns it on.
    static inline bool LESS_STORY = false;
};

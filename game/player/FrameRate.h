// The game's frame rate follows the battery saver of the save record in use.
#pragma once

class FrameRate {
public:
    // Frames per second, and with the battery saver.
    static constexpr int NORMAL = 60;
    static constexpr int BATTERY_SAVER = 30;

    // 30 frames per second with the battery saver of a loaded save record, else 60.
    static void Refresh();
};

// The calls the save record, its file and the star goals make into parts of the game that are not
// built yet (audio manager). Each stands for the
// operation its comment names and, until that exists, writes one debug line "[seam] <operation>" and
// does nothing else; when the operation is built, its seam calls it.
#pragma once

#include <string>
#include <vector>

class PlayerSeams {
public:
    // AudioManager.instance.CheckAndStartOrStopMusic: the music follows the save record's switch.
    static void CheckAndStartOrStopMusic();
};

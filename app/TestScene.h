// A scene that shows the engine at work until the game's own scenes stand: a board of symbols (tap a
// square to light it), the bots, a dialog above the board with a masked strip of items, sparks, music,
// and the screen warp (W plays it).
#pragma once

namespace app {

struct TestSceneOptions {
    // A fixed warp strength; below 0 the warp only plays when W is pressed.
    float warp = -1;
    bool music = true;
};

// Draws the scene's pictures and makes its sounds, on helper threads; needs no engine, so it can run
// while the window opens. The scene makes what is missing itself when it is built.
void PrepareTestScene();
// Builds the scene in the current engine.
void BuildTestScene(const TestSceneOptions& options);

}  // namespace app

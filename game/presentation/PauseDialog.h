// The in-battle pause screen. Opening it freezes the battle: the action trees, the game clock (and with
// it the turn timer) and every value animation that is playing stop, and the flying icons and texts are
// hidden. It shows the level's name and three statistics of the battle so far, carries the settings
// switches and offers resume, help and quit. Closing it puts back exactly the pause states from before it
// opened: what was paused stays paused, and only the animations it stopped play on.
//
// Show, in order: remember the two pause switches, pause trees, animations and clock, hide the flying
// layer, make the dialog in the dialog layer, fill it and load its settings, dim the screen (a tap on the
// dimmer resumes). Hide undoes it in the reverse order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

class PauseDialog : public engine::Component {
public:
    // The pause dialog's dimming: under the other dialogs' order.
    static constexpr int DIMMER_SORTING_ORDER = 0;

    // The open pause dialog, or none; at most one exists.
    static inline engine::Handle<PauseDialog> currentDialog;
    // The pause switches in force before the dialog opened.
    static inline bool timerWasPaused = false;
    static inline bool animationManagerWasPaused = false;
    // The animations the dialog stopped, which it plays again when it closes.
    static inline std::vector<std::weak_ptr<engine::Tween>> pausedTweens;

    engine::Handle<engine::Text> levelName;
    // The average line bonus per turn.
    engine::Handle<engine::Text> bonusText;
    // The lowest wall health of the battle.
    engine::Handle<engine::Text> wallHealthText;
    engine::Handle<engine::Text> turnCountText;

    // Opens the dialog unless one is open.
    static void Show();
    // Closes the open dialog and restores the pause states; also the dimmer's tap handler.
    static void Hide();

    // The resume, help and quit controls.
    void Close() { Hide(); }
    // Closes, then opens the battle help guide at its first page.
    void Help();
    // Leaves the level; an event level asks first.
    void Quit();
    void RefreshUI();

    // "0%" where the line-bonus text is empty: no bonus, no health.
    static std::string PercentText(float factor);

protected:
    // Destroyed other than by Hide (with its layer, say): the battle must not stay frozen and dimmed.
    void OnDestroy() override;

private:
    static inline int _dimmerEntry = 0;
};

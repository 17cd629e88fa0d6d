/*
 * Passes the view switches that tutorial steps ask for on to the main menu, and tells whether the
 * battle is showing. The menu and the board are looked up afresh in each call, and a missing one
 * is tolerated, so a script can also run in a scene without menus.
 */
#include "game/tutorials/TutorialSeams.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/OptionalManager.h"
#include "game/menus/MainMenu.h"

bool TutorialSeams::GameViewShowing() {
    const MainMenu* menu = OptionalManager<MainMenu>();
    // A battle view known to the menu settles the answer alone: when it is inactive the result is
    // false, even if a board is active. The board is asked when there is no menu or its handle is
    // empty.
    if (const GameView* view = menu ? menu->gameView.Get() : nullptr)
        return view->gameObject()->activeInHierarchy();
    Grid* grid = OptionalManager<Grid>();
    return grid && grid->gameObject()->activeInHierarchy();
}

void TutorialSeams::SwitchToView(const engine::Template& viewPrefab) {
    const std::string& name = viewPrefab.name();
    MainMenu* menu = OptionalManager<MainMenu>();
    if (!menu) {
        engine::Log::Debug("a tutorial step switches to the view " + name + " without the menus");
        return;
    }
    // Views are told apart by template name, so these names must differ from each other: with
    // equal names the earlier branch wins. A further view needs its own branch here.
    if (name == menu->newscastViewPrefab.name())
        menu->NewscastView();
    else if (name == menu->fullscreenStoryViewPrefab.name())
        menu->FullscreenStoryView();
    else if (name == menu->mapViewPrefab.name())
        menu->MapView(nullptr, false, false);
    else if (name == menu->pickBodyViewPrefab.name())
        menu->PickBodyView();
    else if (name == menu->finalCelebrationViewPrefab.name())
        menu->FinalCelebrationView();
    else
        engine::Log::Warning("a tutorial step switches to the view " + name +
                             ", which the main menu does not switch to");
}

void TutorialSeams::FinalCelebrationView() {
    if (MainMenu* menu = OptionalManager<MainMenu>()) menu->FinalCelebrationView();
}

void TutorialSeams::MapView() {
    if (MainMenu* menu = OptionalManager<MainMenu>()) menu->MapView(nullptr, false, false);
}

void TutorialSeams::PickBodyView() {
    if (MainMenu* menu = OptionalManager<MainMenu>()) menu->PickBodyView();
}

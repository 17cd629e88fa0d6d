// The looks of the menu shell, built in code at the 1152 by 2048 design size: the navigation bar with
// its four buttons and highlights, the home button's alert badge, the start-up screen with its spinner,
// and the main menu's wiring (its view templates, its bars and the views' holder on a menu surface).
#pragma once

#include "engine/core/Template.h"

namespace engine {
class Object;
}

class MainMenu;

class MenuTemplates {
public:
    // The bar's height and its buttons' width.
    static constexpr float NAV_BAR_HEIGHT = 230;
    static constexpr float NAV_BUTTON_WIDTH = 288;

    // The bar along the bottom of its parent; its buttons call the main menu's openers.
    static engine::Template NavBar();
    static engine::Template AlertBadge();
    // The start-up screen: the spinner over the menu background, with its PreloadView.
    static engine::Template PreloadView();

    // Fills the main menu's view templates.
    static void AssignTo(MainMenu& menu);
    // Under `canvas` (a full-screen menu surface): the views' holder, the top bar and the navigation
    // bar of `menu`, in drawing order.
    static void BuildMenus(MainMenu& menu, engine::Object* canvas);
};

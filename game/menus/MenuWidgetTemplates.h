// The looks of the menus' small widgets, built in code: the spare-part icon, the counter tab, the star
// rows of the rewards screen and the level preview, a plain bot card, the level-up
// overlay, the final celebration view and the top bar. Sizes are in units of the 1152 by 2048 design.
#pragma once

#include "engine/core/Template.h"

class GameEngine;

class MenuWidgetTemplates {
public:
    // Three stacked species layers over the whole icon; a tap opens the menus' help guide.
    static engine::Template SparePart();
    // A tab anchored by its top-right corner to the flying layer's: the icon on the left, the count on
    // the right.
    static engine::Template CurrencyDropDown();
    // A star-goal row: keySuffix "EndLevel" (the rewards screen, with the value below the text) or
    // "Preview" (the level preview, without a value).
    static engine::Template StarRow(const char* keySuffix);
    // A bot card of the base kind: a frame and the bot's portrait.
    static engine::Template BotCard();
    static engine::Template LevelUpView();
    static engine::Template FinalCelebrationView();
    // Hidden: the main menu shows it with the views that have it.
    static engine::Template TopBar();

    // Fills the battle engine's spare-part, counter-tab and badge templates (the badge is the menu
    // shell's).
    static void AssignTo(GameEngine& battle);
};

/*
 * Lays out the shared look of the plain menu panels: a background over the whole parent, a
 * heading, a dimmed note and, when a handler is given, one button. Panel in the header adds the
 * view component first, then passes in the root, the title and a click already bound to that
 * component.
 */
#include "game/menus/MenuViewSeams.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "game/battle/board/OptionalManager.h"
#include "game/content/BodyData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/CurrencyDropDown.h"
#include "game/menus/FreeGiftUI.h"
#include "game/menus/Loot.h"
#include "game/menus/MainMenu.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/TemplateParts.h"

using Parts = TemplateParts;

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

void MenuViewSeams::BuildPanel(engine::Object& root, const char* title, std::function<void()> onButton,
                               const char* buttonLabel) {
    // Hidden until its opener shows it.
    root.SetActive(false);
    // Anchors at opposite corners with a zero size delta give the panel exactly its parent's size.
    root.transform.SetAnchors({0, 0}, {1, 1});
    root.transform.SetSizeDelta({0, 0});
    Parts::Picture(&root, "menuBackground");
    engine::Object* heading = Parts::Place(&root, "Title", {0.5f, 1}, {0.5f, 1}, {0, -260}, {1000, 140});
    Parts::Words(heading, 84, engine::Alignment::MiddleCenter, engine::Color::White(),
                 engine::FontStyle::Bold)
        ->SetText(title);
    // The title hangs from 260 below the top and is 140 tall, so the note starts at 400, right
    // under it.
    engine::Object* note = Parts::Place(&root, "Note", {0.5f, 1}, {0.5f, 1}, {0, -400}, {1000, 90});
    Parts::Words(note, 44, engine::Alignment::MiddleCenter, engine::Color(1, 1, 1, 0.7f))
        ->SetText("(still to come)");
    // An empty function tests false, so a panel without a handler ends here and its buttonLabel
    // goes unused.
    if (!onButton) return;
    engine::Object* button = Parts::Place(&root, "Button", {0.5f, 0}, {0.5f, 0}, {0, 520}, {520, 160});
    Parts::Picture(button, "button");
    // The handler is moved into the listener, so onButton must not be used after this line.
    button->AddComponent<engine::Button>()->onClick.AddListener(std::move(onButton));
    Parts::Words(Parts::Fill(button, "Label"), 64, engine::Alignment::MiddleCenter, engine::Color::White(),
                 engine::FontStyle::Bold)
        ->SetText(buttonLabel);
}

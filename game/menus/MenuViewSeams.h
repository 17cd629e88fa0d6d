// Stand-ins for the menu views that are not built yet. Each view is the component its screen will have, with
// the fields and operations the main menu and the battle use; its operations write one debug line "[seam]
// <View>.<operation>" and do the least that keeps the game going (the team choice inside the pre-level
// step lists the teams). Each view's template is a plain full-screen panel with its name. When a screen is
// built, its class and template here go.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/menus/MapView.h"
#include "game/menus/RewardsView.h"
#include "game/sequencing/PendingAction.h"
#include "game/sequencing/Singleton.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class BodyData;
class FreeGiftUI;
class LevelData;
class UserHeroData;
class UserHeroDataInfoViewContainer;
class UserLootData;

class MenuViewSeams {
public:
    // A full-screen panel named `name` with the component T and its title, plus, when `onButton` is
    // given, one button labelled `buttonLabel` at the bottom that calls it with the component.
    template <class T>
    static engine::Template Panel(const char* name, std::function<void(T&)> onButton = {},
                                  const char* buttonLabel = "") {
        return engine::Template(name, [name, onButton, buttonLabel](engine::Object& root) {
            T* view = root.AddComponent<T>();
            std::function<void()> click;
            if (onButton) {
                engine::Handle<T> held(view);
                click = [held, onButton] {
                    if (T* live = held.Get()) onButton(*live);
                };
            }
            BuildPanel(root, name, click, buttonLabel);
        });
    }

private:
    static void BuildPanel(engine::Object& root, const char* title, std::function<void()> onButton,
                           const char* buttonLabel);
};

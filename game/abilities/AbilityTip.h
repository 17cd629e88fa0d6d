// The ability popup: opened by pressing a hero in the ready state, it shows a copy of the hero, the
// descriptions of its active abilities and their recharge speed, with "Use" and close buttons. One is
// open at a time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

class AbilityUser;

class AbilityTip : public engine::Component {
public:
    static constexpr const char* NOT_READY_TEXT = "Not Ready";
    static constexpr const char* RECHARGE_PREFIX = "<b>Recharge:</b> ";

    engine::Handle<engine::Text> description;
    engine::Handle<engine::Text> rechargeText;
    engine::Handle<engine::Button> useButton;
    // The disabled "Use" button's picture.
    engine::SpritePtr notReadySprite;
    // Holds the copy of the hero.
    engine::Handle<engine::Object> heroParent;
    engine::Handle<engine::Object> closeButton;
    engine::Handle<AbilityUser> abilityUser;
    // Set by tutorials: the close button does nothing.
    bool cannotClose = false;

    // The open popup, or none.
    static inline engine::Handle<AbilityTip> currentTip;

    // Opens the popup for a hero (closing any open one) from the battle engine's popup template.
    static void Show(AbilityUser* abilityUser);
    // Closes the open popup.
    static void Hide();
    // The texts, and "Not Ready" on a disabled button while the first active ability has charge left.
    void RefreshUI();
    // Runs the active abilities one after another on a new action tree; the popup closes at once.
    void Use();
    void Close();

    // The popup's template as the battle scene uses it.
    static engine::Template Prefab();

protected:
    void Awake() override;
};

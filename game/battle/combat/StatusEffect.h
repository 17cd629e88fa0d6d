// A status icon: a small picture with a short text and a tooltip, on an enemy (its statuses, its
// abilities, the steps of its shield), in the battle's row of team icons, or inside a text. Its text is
// also the key an enemy finds it by again. A tap on any icon shows or hides every tooltip of the battle.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class CharacterAbility;
class Enemy;

class StatusEffect : public engine::Component {
public:
    // The first tooltip of an enemy's icons sits this far below its icon; the next ones stack under it.
    static constexpr float BOTTOM_TOOLTIP_OFFSET = -10;
    // How long a shown tooltip waits before its stack is worked out again, once the tooltips have taken
    // the sizes of their texts.
    static constexpr float TOOLTIP_REFRESH_DELAY = 0.1f;

    // The picture, set from spriteKey when there is one.
    engine::Handle<engine::Image> icon;
    // Shows iconText, inline icon codes included.
    engine::Handle<engine::Text> text;
    // The tooltip of icons that belong to no enemy, beside the icon; it holds a text.
    engine::Handle<engine::Object> rightTooltipParent;
    // The tooltip below an enemy's icon; it holds a text.
    engine::Handle<engine::Object> botTooltipParent;
    // The ability the icon stands for; none for icons of no ability.
    std::weak_ptr<CharacterAbility> ability;
    // The enemy the icon is on; none for an icon of the team, the wall or a text.
    engine::Handle<Enemy> targetEnemy;
    // The short text; also the key for finding the icon again.
    std::string iconText;
    // Sprite registry key of the picture; empty keeps the template's picture.
    std::string spriteKey;
    // Whether a tooltip of this icon is shown.
    bool tooltipVisible = false;

    // A new icon from the flying-icon manager's status template, placed under the target enemy's row or
    // the row of the ability's owner, its tooltips telling the ability's status text. Any argument may be
    // none; with neither an ability nor an enemy the icon stays where it was made (an inline badge). None
    // when there is no template to make it from.
    static StatusEffect* CreateStatusEffect(CharacterAbility* ability, const std::string& spriteKey,
                                            const std::string& iconText, Enemy* targetEnemy);
    void InitFromAbility(CharacterAbility* ability, Enemy* targetEnemy);
    // Shows iconText (refreshIcons parses its inline icons anew) and puts the sprite on the picture.
    void RefreshUI(bool refreshIcons);
    // Both tooltips show `tip`.
    void UpdateTooltipText(const std::string& tip);
    // An enemy's icon opens its bottom tooltip under the tooltips of the icons before it in the enemy's
    // row (a shield step, not in that row, under all of them); any other icon opens its right tooltip.
    // With refreshLater the stack is worked out once more a moment later.
    void ShowTooltip(bool refreshLater);
    void CloseTooltip();
    // The icon's button: hides every tooltip of the battle while this one shows, else shows them all
    // and tells the tutorials.
    void HandleClick();

    // The status icon as the battle uses it: a badge with its text over it, a button covering it, and the
    // two tooltips (a panel whose height follows its text), hidden.
    static engine::Template Prefab();

protected:
    void Awake() override;

private:
    engine::Routine RefreshTooltipLater();
};

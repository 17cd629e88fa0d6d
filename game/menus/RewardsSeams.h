// Stand-ins for the rewards screen's widgets that are not built yet: the reward card, the loot widget and
// the experience ring. Each keeps the name, fields and operations the screen uses, writes one debug line
// "[seam] <Class>.<operation>" and does the least: the card shows the bot's name, the loot its count, the
// ring its level. When a widget is built, its stand-in here goes.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "game/menus/HeroEntry.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class CurrencyDropDown;
class UserLootData;

// The reward card: a bot card with the loot it came from.
class RewardEntry : public HeroEntry {
public:
    std::shared_ptr<UserLootData> lootData;
    engine::Handle<engine::Text> rarityText;
    engine::Handle<engine::Image> rarityBox;
    engine::Handle<engine::Text> nameText;
    bool canClick = false;
    void RefreshUI() override;
    // A pick while the rewards screen waits for a choice; nothing otherwise.
    void HandleClick();
    static engine::Template Prefab();
};

// One stack of loot shown with "+" and its quantity.
class Loot : public engine::Component {
public:
    std::shared_ptr<UserLootData> lootData;
    bool previewMode = true;
    engine::Handle<engine::Text> quantityText;
    void RefreshUI();
    void UpdateSize();
    // Appends to the step the flight into the tab; the widget is destroyed on arrival.
    void FlyToCurrencyDropDownAndDie(PendingActionPtr invoker, CurrencyDropDown* dropDown);
    static engine::Template Prefab();
};

// The experience ring: the player's level, and the text of the latest gain.
class PlayerXPCircleBar : public engine::Component {
public:
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Text> changeText;
    void PreAnimateRefresh(int gain);
    void RefreshUI();
    // Appends a 0.5 s step; the level-up overlay is not shown by the stand-in.
    void AnimateFrom(PendingActionPtr invoker, int gain, float duration);
};

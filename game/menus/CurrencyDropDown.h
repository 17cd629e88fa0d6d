// The counter tab of one kind of loot (donuts, medicine, or spare parts of one species and colour) that
// drops down at the top right of the flying layer while awarded loot flies into it, counts up to the new
// holding and slides away. One live tab per kind; all live tabs are listed in creation order.
//
// A tab's life, each once: made hidden above its place (Create), dropped down (Show), its first arrival
// (receivedLoot, set by the flying loot), slid away (Remove: out of the list at once, destroyed
// REMOVE_DESTROY_DELAY later). From the right, spare-part tabs come first (stacked downwards), then
// medicine, then donuts.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/player/LootType.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class UserLootData;

class CurrencyDropDown : public engine::Component {
public:
    // How far down a tab in a column rests below the one above, in tab heights.
    static constexpr float STACK_STEP = 0.9f;
    static constexpr float SLIDE_DURATION = 0.25f;
    static constexpr float REMOVE_DESTROY_DELAY = 0.3f;

    // The kind of loot and the count shown: the caller's copy, not the player's own stack.
    std::shared_ptr<UserLootData> lootData;
    // The loot's picture; for spare parts it holds a SparePart icon and its own image is off.
    engine::Handle<engine::Image> icon;
    // The count.
    engine::Handle<engine::Text> quanitity;
    // Sliding away, and out of the list.
    bool toBeRemoved = false;
    // Dropped down.
    bool showing = false;
    // A flying loot item has reached the tab.
    bool receivedLoot = false;

    // The live tabs in creation order; a tab destroyed by other means stays as an empty handle that every
    // lookup skips.
    static inline std::vector<engine::Handle<CurrencyDropDown>> currentDropDowns;

    // The live tab of the kind, or a new one from GameEngine.currencyDropDownPrefab on the flying layer,
    // waiting above its resting place. `data` is a copy holding what the player had before the award.
    // None (with an error line) without a record, a battle engine, its template or a flying layer.
    static CurrencyDropDown* Create(std::shared_ptr<UserLootData> data);
    // The first live tab of the same type, character id, species and colour, or none.
    static CurrencyDropDown* FindDropDown(const UserLootData& lootData);
    // Tab widths to the left of the spare-part column: DONUT 2, MEDICINE 1, others 0.
    static int XOffsetIndex(LootType type);
    // The tab's place in its column: the live tabs of the type listed before the first one of the same
    // type, species and colour.
    static int YOffsetIndex(const UserLootData& lootData);

    // Drops the tab to its resting place; once.
    void Show();
    // Slides the tab back up out of sight, takes it out of the list and destroys it; once.
    void Remove();
    // Where the icon rests once the tab is down, in world space: where flying loot aims.
    engine::Vec3 restingPosition() const;
    // The count and the icon.
    void RefreshUI();
    // The spare-part icon takes the size of the icon's rectangle.
    void UpdateSize();

private:
    engine::Routine DestroyLater();
};

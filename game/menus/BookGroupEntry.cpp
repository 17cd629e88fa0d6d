/*
 * Draws a group's heading and fills the grid below it with cells borrowed from the book's pool.
 * RefreshUI gives back the cells of the last layout, requests one per template and remembers each
 * in heroEntries, so that ReleaseAll can return them. The icon and count are placed by
 * RefreshLater at the end of the frame. Without a book or pool above, the heading is still drawn
 * but has no cells.
 */
#include "game/menus/BookGroupEntry.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/content/CharacterData.h"
#include "game/menus/BookEntry.h"
#include "game/menus/BookView.h"
#include "game/menus/SparePart.h"
#include "game/player/LootType.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/ObjectPool.h"
#include "game/presentation/ObjectPoolEntry.h"
#include "game/sequencing/OptionalManager.h"

std::string BookGroupEntry::HeadingText(ColorEnum color, CharacterSpecies species) {
    return ColorEnumHelper::ColorEnumToDisplayNameUpper(color) + " " +
           CharacterData::SpeciesToString(species) + SEPARATOR;
}

void BookGroupEntry::RefreshUI() {
    // Comes first so the old cells are back in the pool before new ones are requested.
    ReleaseAll();
    if (SparePart* icon = sparePart.Get()) icon->RefreshUI(color, species);
    const UserDataManager* users = OptionalManager<UserDataManager>();
    const UserData* record = users ? users->userData.get() : nullptr;
    if (engine::Text* count = quantity.Get())
        count->SetText(std::to_string(
            record ? record->GetLootQuantity(LootType::CARD, std::nullopt, species, color) : 0));
    if (engine::Text* text = heading.Get()) text->SetText(HeadingText(color, species));

    BookView* book = gameObject()->GetComponentInParent<BookView>();
    ObjectPool* pool = book ? book->entriesPool.Get() : nullptr;
    if (pool) {
        // Cells are placed relative to the heading's own position, so the heading has to be in
        // place before this runs.
        const engine::Vec2 top = transform().anchoredPosition();
        for (std::size_t k = 0; k < cDatas.size(); ++k) {
            ObjectPoolEntry* entry = pool->Request();
            auto* cell = entry ? entry->GetComponent<BookEntry>() : nullptr;
            if (!cell) {
                // An entry that carries no BookEntry goes straight back, since it is not in
                // heroEntries yet and ReleaseAll would miss it. The layout stops there, as it does
                // when the pool gives nothing.
                if (entry) entry->Release();
                break;
            }
            heroEntries.push_back(entry);
            const auto column = static_cast<float>(k % BookView::ENTRIES_PER_ROW);
            // The division is done on whole numbers before the cast, so it drops the remainder:
            // with three to a row, k = 4 lands in column 1 of row 1.
            const auto row = static_cast<float>(k / BookView::ENTRIES_PER_ROW);
            entry->transform().SetAnchoredPosition(
                {column * BookView::ENTRY_COLUMN_STEP + BookView::ENTRY_FIRST_X - book->objectPoolXOffset,
                 top.y - book->groupNonListHeight - row * book->entryHeightIncludingSpacing});
            cell->characterData = cDatas[k];
            auto owned = book->userHeroesByID.find(cDatas[k]->name);
            // Set to null for a bot the player lacks, which also clears the hero left by the
            // cell's previous use.
            cell->heroData = owned == book->userHeroesByID.end() ? nullptr : owned->second;
            cell->RefreshUI();
        }
    }
    StartRoutine(RefreshLater());
}

engine::Routine BookGroupEntry::RefreshLater() {
    co_await engine::EndOfFrame();
    // Looked up after the wait, since either part may be gone by then.
    engine::Text* text = heading.Get();
    SparePart* icon = sparePart.Get();
    if (!text || !icon) co_return;
    engine::Transform& iconPlace = icon->transform();
    engine::Vec2 at = iconPlace.anchoredPosition();
    // With the text at x 40 and 300 wide, the icon goes to 40 + 300 + 25 = 365; an icon 80 wide
    // then puts the count at 365 + 80 + 25 = 470. The count also takes over the icon's height.
    at.x = text->transform().anchoredPosition().x + text->preferredSize(0) + ICON_GAP;
    iconPlace.SetAnchoredPosition(at);
    at.x += iconPlace.size().x + ICON_GAP;
    if (engine::Text* count = quantity.Get()) count->transform().SetAnchoredPosition(at);
}

void BookGroupEntry::ReleaseAll() {
    for (const engine::Handle<ObjectPoolEntry>& handle : heroEntries)
        if (ObjectPoolEntry* entry = handle.Get()) entry->Release();
    // Emptied so that a second call cannot release the same entries again, when another group may
    // already hold them.
    heroEntries.clear();
}

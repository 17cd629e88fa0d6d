/*
 * Makes, finds, stacks and retires the counter tabs that slide in over the flying-icon layer.
 * Create returns the live tab for the loot or builds one parked above its place, Show slides it
 * down to its row, and Remove slides it back up and destroys it after a delay. The shared list
 * currentDropDowns ties these together: a tab's row is its position among listed tabs of the same
 * loot type, so list order decides the layout.
 */
#include "game/menus/CurrencyDropDown.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/GameEngine.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/SparePart.h"
#include "game/player/UserLootData.h"
#include "game/presentation/FlyingIconManager.h"

namespace {

// The spare-part icon under the tab's icon, or none.
SparePart* SparePartIn(engine::Image* icon) {
    return icon ? icon->gameObject()->GetComponentInChildren<SparePart>(true) : nullptr;
}

}  // namespace

CurrencyDropDown* CurrencyDropDown::Create(std::shared_ptr<UserLootData> data) {
    if (!data) {
        engine::Log::Error("a counter tab was asked for no loot");
        return nullptr;
    }
    // A match is returned as it stands: it keeps its own loot record, and the one passed in is
    // dropped.
    if (CurrencyDropDown* live = FindDropDown(*data)) return live;
    GameEngine* battle = GameEngine::instance();
    FlyingIconManager* flying = FlyingIconManager::instance();
    engine::Object* layer = flying ? flying->flyingIconsParent.Get() : nullptr;
    if (!battle || battle->currencyDropDownPrefab.empty() || !layer) {
        engine::Log::Error(
            "no counter tab can be made: the battle engine's template or the flying layer is missing");
        return nullptr;
    }
    engine::Object* object = engine::Instantiate(battle->currencyDropDownPrefab, layer, false);
    auto* tab = object->GetComponent<CurrencyDropDown>();
    if (!tab) {
        engine::Log::Error("the counter-tab template " + battle->currencyDropDownPrefab.name() +
                           " carries no CurrencyDropDown");
        engine::Object::Destroy(object);
        return nullptr;
    }
    tab->lootData = std::move(data);
    tab->RefreshUI();
    // Entries of tabs destroyed by other means are of no further use.
    std::erase_if(currentDropDowns, [](const engine::Handle<CurrencyDropDown>& entry) { return !entry; });
    currentDropDowns.emplace_back(tab);
    const engine::Vec2 size = object->transform.size();
    // Columns count leftwards in tab widths and the start height grows with the row. A 200 by 80
    // tab in column 1, row 1 starts at (-200, 160).
    object->transform.SetAnchoredPosition({-(size.x * static_cast<float>(XOffsetIndex(tab->lootData->type))),
                                           size.y * static_cast<float>(YOffsetIndex(*tab->lootData) + 1)});
    return tab;
}

CurrencyDropDown* CurrencyDropDown::FindDropDown(const UserLootData& lootData) {
    for (const engine::Handle<CurrencyDropDown>& entry : currentDropDowns) {
        CurrencyDropDown* tab = entry.Get();
        if (tab && tab->lootData &&
            tab->lootData->Matches(lootData.type, lootData.characterID, lootData.species, lootData.color))
            return tab;
    }
    return nullptr;
}

int CurrencyDropDown::XOffsetIndex(LootType type) {
    switch (type) {
        case LootType::DONUT:
            return 2;
        case LootType::MEDICINE:
            return 1;
        default:
            return 0;
    }
}

// Counts the listed tabs of the same type ahead of this loot; loot not found gets the next free
// row. The result is worked out afresh on each call, so it falls when an earlier tab leaves the
// list.
int CurrencyDropDown::YOffsetIndex(const UserLootData& lootData) {
    int index = 0;
    for (const engine::Handle<CurrencyDropDown>& entry : currentDropDowns) {
        CurrencyDropDown* tab = entry.Get();
        if (!tab || !tab->lootData || tab->lootData->type != lootData.type) continue;
        if (tab->lootData->species == lootData.species && tab->lootData->color == lootData.color) break;
        ++index;
    }
    return index;
}

// Works once per tab, and only y changes. Row 0 comes to rest at y 0, and later rows lie below it.
void CurrencyDropDown::Show() {
    if (showing || !lootData) return;
    showing = true;
    engine::Transform& tab = transform();
    const float y = static_cast<float>(YOffsetIndex(*lootData)) * tab.size().y * -STACK_STEP;
    engine::Tweens::AnchorPos(tab, {tab.anchoredPosition().x, y}, SLIDE_DURATION);
}

void CurrencyDropDown::Remove() {
    if (toBeRemoved) return;
    toBeRemoved = true;
    engine::Log::Debug(std::string(lootData ? LootTypeName(lootData->type) : "UNKNOWN") + " remove");
    engine::Transform& tab = transform();
    // A drop still under way would fight the slide.
    engine::Tweens::Kill(tab);
    engine::Tweens::AnchorPos(tab, {tab.anchoredPosition().x, tab.size().y}, SLIDE_DURATION);
    StartRoutine(DestroyLater());
    // Delisting happens at once, while the object lives on until its slide is over, so Create for
    // the same loot meanwhile builds a new tab.
    std::erase_if(currentDropDowns,
                  [this](const engine::Handle<CurrencyDropDown>& entry) { return entry.Get() == this; });
}

engine::Routine CurrencyDropDown::DestroyLater() {
    co_await engine::WaitForSeconds(REMOVE_DESTROY_DELAY);
    engine::Object::Destroy(gameObject());
}

// World position of the icon once the tab is at rest, computed from the layout rather than the
// current place, so it holds during the slide too. It must stay in step with the offsets in Create
// and Show. With a 1000 by 2000 layer, a 200 by 80 tab in column 1, row 0 and its icon at (-150,
// -40), the local point is (150, 960).
engine::Vec3 CurrencyDropDown::restingPosition() const {
    const engine::Transform* layer = transform().parent();
    if (!layer || !lootData) return transform().position();
    const engine::Vec2 layerSize = layer->size();
    const engine::Vec2 size = transform().size();
    const engine::Vec3 iconAt = icon ? icon->transform().localPosition() : engine::Vec3{};
    const float f = static_cast<float>(XOffsetIndex(lootData->type));
    const float row = static_cast<float>(YOffsetIndex(*lootData));
    return layer->TransformPoint({layerSize.x * 0.5f + iconAt.x - f * size.x,
                                  layerSize.y * 0.5f + iconAt.y - row * size.y * STACK_STEP, 0});
}

void CurrencyDropDown::RefreshUI() {
    if (!lootData) return;
    if (engine::Text* count = quanitity.Get()) count->SetText(std::to_string(lootData->quantity));
    engine::Image* picture = icon.Get();
    if (!picture) return;
    SparePart::ShowLootOn(*picture, *lootData);
    // Comes after the picture is set, so that it sizes the part the icon now carries.
    UpdateSize();
}

void CurrencyDropDown::UpdateSize() {
    engine::Image* picture = icon.Get();
    // A null icon yields no part, so picture is not dereferenced in that case.
    if (SparePart* part = SparePartIn(picture)) part->transform().SetSize(picture->transform().size());
}

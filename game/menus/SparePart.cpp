/*
 * Builds and draws the icon of a spare part, and hooks it into rewards and inline text. Create
 * instantiates the template and passes the pair to RefreshUI, which picks the layer pictures by
 * species name and tints the first layer. ShowLootOn and the text code maker at the end both go
 * through Create, so they depend on a running battle engine that has the template.
 */
#include "game/menus/SparePart.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/GameEngine.h"
#include "game/content/CharacterData.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/player/UserLootData.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/InlineIconMakers.h"

namespace {

// "bloodnaught_Icn2" for layer 2 of a Bloodnaught part.
std::string LayerKey(const std::string& lowerName, int layer) {
    return lowerName + "_Icn" + std::to_string(layer);
}

}  // namespace

engine::Object* SparePart::Create(ColorEnum color, CharacterSpecies species) {
    GameEngine* battle = GameEngine::instance();
    if (!battle) return nullptr;
    if (battle->sparePartsPrefab.empty()) {
        engine::Log::Error("the battle engine has no spare-part template");
        return nullptr;
    }
    engine::Object* part = engine::Instantiate(battle->sparePartsPrefab);
    // A template without the component is still returned, undrawn, so a non-null result does not
    // prove that the icon shows the pair.
    if (auto* icon = part->GetComponent<SparePart>())
        icon->RefreshUI(color, species);
    else
        engine::Log::Warning("the spare-part template " + battle->sparePartsPrefab.name() +
                             " carries no SparePart; its icon is not drawn");
    return part;
}

// RefreshUI uses this answer twice, to request pictures 2 and 3 and to show or hide those layers,
// so a species listed here needs both pictures.
bool SparePart::HasThreeLayers(CharacterSpecies species) {
    return species == CharacterSpecies::DECIMATOR || species == CharacterSpecies::GREMILLION ||
           species == CharacterSpecies::BLOODNAUGHT;
}

bool SparePart::ShowLootOn(engine::Image& icon, const UserLootData& loot) {
    switch (loot.type) {
        case LootType::DONUT:
        case LootType::MEDICINE:
            icon.gameObject()->SetActive(true);
            SpriteReferencesManager::SetSprite(loot.type == LootType::DONUT ? "donut" : "medicine", icon);
            return true;
        case LootType::CARD:
            icon.gameObject()->SetActive(true);
            // A card left by an earlier call is redrawn for the new pair; without this check each
            // call would stack another card on the icon.
            if (auto* shown = icon.gameObject()->GetComponentInChildren<SparePart>(true)) {
                shown->RefreshUI(loot.color, loot.species);
                return true;
            }
            if (engine::Object* card = Create(loot.color, loot.species)) {
                card->SetParent(icon.gameObject(), false);
                card->transform.SetSize(icon.transform().rect().size());
                card->transform.SetLocalPosition({0, 0, 0});
                // Only the card shows.
                icon.SetEnabled(false);
            }
            return true;
        // A bot leaves the icon untouched and falls through to the false result.
        case LootType::ANIMAL:
            break;
    }
    return false;
}

void SparePart::RefreshUI(ColorEnum color, CharacterSpecies species) {
    engine::Image* first = image1.Get();
    if (first) first->SetColor(ColorEnumHelper::ColorEnumToColor(color));
    std::string name = CharacterData::SpeciesToString(species);
    if (name.empty()) {
        // Parts are counted for the eight species only: no layer has a picture for anything else.
        engine::Log::Warning("a spare part of species " + std::to_string(static_cast<int>(species)) +
                             " has no species layers");
    } else {
        // Picture keys use the lower-case name. The unsigned char parameter matters because
        // std::tolower is undefined for negative char values.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (first) SpriteReferencesManager::SetSprite(LayerKey(name, 1), *first);
    }
    const bool extra = HasThreeLayers(species);
    int layer = 2;
    for (engine::Image* image : {image2.Get(), image3.Get()}) {
        if (image) {
            // Hidden layers keep whatever picture they had.
            if (extra) SpriteReferencesManager::SetSprite(LayerKey(name, layer), *image);
            image->gameObject()->SetActive(extra);
        }
        // Counts even when an image is missing, so image3 gets picture 3 whether or not image2 is
        // set.
        ++layer;
    }
}

void SparePart::HandleClick() {
    if (DialogManager* dialogs = DialogManager::instance()) dialogs->ShowMetaReferenceGuide(0);
}

namespace {

// The spare part of a text's ".dSC." code: the species' letter, then the colour's.
engine::Object* InlineSparePart(const std::string& payload) {
    // For the payload "SC", "S" gives the species and "C" the colour, while Create takes the
    // colour first. A payload shorter than two characters yields no icon.
    if (payload.size() < 2) return nullptr;
    return SparePart::Create(ColorEnumHelper::CharToColorEnum(payload.substr(1, 1)),
                             CharacterData::CharToSpecies(payload.substr(0, 1)));
}

// Registers the maker as a side effect of initialising this constant, which nothing reads.
// Register therefore has to work during static initialisation, before other globals are sure to be
// ready.
[[maybe_unused]] const bool INLINE_SPARE_PART = InlineIconMakers::Register('d', InlineSparePart);

}  // namespace

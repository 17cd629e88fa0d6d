// A group's heading in the collection book: the colour and species, the group's spare-part icon with the
// player's count of it, and the group's cells laid out below it, three to a row.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/battle/board/ColorEnum.h"
#include "game/content/CharacterSpecies.h"

namespace engine {
class Text;
}

class CharacterData;
class ObjectPoolEntry;
class SparePart;

class BookGroupEntry : public engine::Component {
public:
    // Space between the heading's text, the icon and the count.
    static constexpr float ICON_GAP = 25;
    static constexpr const char* SEPARATOR = "   <color=#cccaa9>|</color>";

    engine::Handle<engine::Text> heading;
    engine::Handle<SparePart> sparePart;
    engine::Handle<engine::Text> quantity;
    ColorEnum color = ColorEnum::None;
    CharacterSpecies species = CharacterSpecies::NONE;
    // The group's templates.
    std::vector<const CharacterData*> cDatas;
    // The cells it holds.
    std::vector<engine::Handle<ObjectPoolEntry>> heroEntries;

    // Draws the heading and lays its cells out afresh.
    void RefreshUI();
    // At the end of the frame, when the heading has its width: the icon and the count after it.
    engine::Routine RefreshLater();
    // Gives its cells back to their pool.
    void ReleaseAll();
    // "Red Sentinel   <color=#cccaa9>|</color>".
    static std::string HeadingText(ColorEnum color, CharacterSpecies species);
};

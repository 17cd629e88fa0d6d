// The collection book: every bot of the content, owned or not, in 40 groups (one per species and bot
// colour: species in book order, colours in board order), in one vertically scrolled list. Each group is
// a heading and its cells, three to a row. Only the groups that meet the visible window have objects,
// taken from two pools and given back when the group scrolls out.
//
// The layout is built once, at the first load; every load then re-reads the player's bots, gives back
// every heading and lays the visible groups out afresh.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/board/ColorEnum.h"
#include "game/content/CharacterSpecies.h"

namespace engine {
class Object;
class ScrollView;
}  // namespace engine

class BookEntry;
class CharacterData;
class ObjectPool;
class ObjectPoolEntry;
class UserHeroData;
class UserHeroDataInfoViewContainer;

class BookView : public engine::Component {
public:
    static constexpr int GROUP_COUNT = 40;
    static constexpr int COLORS_PER_SPECIES = 5;
    static constexpr int ENTRIES_PER_ROW = 3;
    static constexpr float ENTRY_COLUMN_STEP = 349;
    static constexpr float ENTRY_FIRST_X = 48;
    static constexpr float CONTENT_WIDTH = 1121;

    // Each group's top and bottom edge in content coordinates (0 or below).
    std::vector<float> allGroupsTops;
    std::vector<float> allGroupsBottoms;
    // The scrolled content; its anchored y is the scroll offset (0 at the top, growing as it scrolls up).
    engine::Handle<engine::Object> scrollContent;
    engine::Handle<engine::ScrollView> scrollParent;
    engine::Handle<ObjectPool> groupEntriesPool;
    engine::Handle<ObjectPool> entriesPool;
    // Every template of the content by group key, each list sorted by name.
    std::map<std::string, std::vector<const CharacterData*>> heroesByGroup;
    std::map<std::string, std::shared_ptr<UserHeroData>> userHeroesByID;
    // The owned bots in book order, and the same for the info pager.
    std::vector<std::shared_ptr<UserHeroData>> sortedUserHeroes;
    std::vector<UserHeroDataInfoViewContainer*> infoViewList;
    bool initialLoad = true;
    // Where both pools sit inside the content: parked pooled objects stay out of sight to the left.
    float objectPoolXOffset = -2000;
    float scrollHeight = 1696.2f;
    float groupSpacing = 40;
    float groupNonListHeight = 159;
    float entryHeightIncludingSpacing = 295;
    // The headings laid out now, by group key.
    std::map<std::string, engine::Handle<ObjectPoolEntry>> groupToEntry;

    void Load();
    // Lays out the groups that came into view and gives back those that left it; reads the offset from
    // scrollContent, not from its argument.
    void RefreshRealEntries(float scrollPosition);
    void ReleaseAll();
    void RefreshCurrentlyVisibleGroups();
    void HandleClick(BookEntry* bookEntry);
    void HandleHelpClick();

    // The group of a species and colour: the colour's letter, "_", the species' enumerator name.
    static std::string GroupKey(ColorEnum color, CharacterSpecies species);
    // The species and colour of group `index` (0 to 39).
    static CharacterSpecies GroupSpecies(int index);
    static ColorEnum GroupColor(int index);
    // The book's name order: case-insensitive first, then by character code.
    static bool NameBefore(const std::string& a, const std::string& b);

private:
    void BuildGroups();
    void ReleaseGroup(const std::string& key);
};

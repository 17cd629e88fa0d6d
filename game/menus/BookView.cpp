/*
 * Lays out the collection as a virtual list: every group's place is computed once, but only groups
 * that meet the window get pooled headings. Load builds the layout on its first run, then rereads
 * the owned bots, sorts them, gives back all headings and lays out the visible ones. After that,
 * scroll events drive RefreshRealEntries, which compares each group's stored edges with the
 * content's offset. The group key ties together the bot lists, the headings in use and the layout
 * order. A tap on an owned bot's cell is turned into a page of the info view through two lists
 * kept in the same order.
 */
#include "game/menus/BookView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollView.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/ColorSquare.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/BookEntry.h"
#include "game/menus/BookGroupEntry.h"
#include "game/menus/MainMenu.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserHeroData.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/ObjectPool.h"
#include "game/presentation/ObjectPoolEntry.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"
#include "game/tutorials/TutorialTrigger.h"

namespace {

// Gives the size of ORDERED_SPECIES for a species it does not hold. IsBookPair uses that as "no
// group", and the sort in Load as "after all real species".
int SpeciesPosition(CharacterSpecies species) {
    const auto& order = CharacterData::ORDERED_SPECIES;
    return static_cast<int>(std::find(order.begin(), order.end(), species) - order.begin());
}

bool IsBookPair(ColorEnum color, CharacterSpecies species) {
    return ColorEnumHelper::IsBotColor(color) &&
           SpeciesPosition(species) < static_cast<int>(CharacterData::ORDERED_SPECIES.size());
}

}  // namespace

// The lambda takes an unsigned char because std::toupper is undefined for negative values, which a
// plain char can hold.
std::string BookView::GroupKey(ColorEnum color, CharacterSpecies species) {
    std::string name = CharacterData::SpeciesToString(species);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return ColorEnumHelper::ColorEnumToChar(color) + "_" + name;
}

// Together with GroupColor this splits a group index: 7 gives species 7 / 5 = 1 and colour 7 % 5 =
// 2. The index isn't checked, so ORDERED_SPECIES must hold GROUP_COUNT / COLORS_PER_SPECIES = 8
// species.
CharacterSpecies BookView::GroupSpecies(int index) {
    return CharacterData::ORDERED_SPECIES[index / COLORS_PER_SPECIES];
}

ColorEnum BookView::GroupColor(int index) {
    return ColorSquare::gridSquareColors[index % COLORS_PER_SPECIES];
}

// Names that differ only in case are neither less nor more, so the plain comparison decides:
// "apple" comes before "Bolt", and "Bolt" before "bolt". This tie-break means two different names
// never count as equal.
bool BookView::NameBefore(const std::string& a, const std::string& b) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const bool less =
        std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                     [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
    const bool more =
        std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                     [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
    return less || (!more && a < b);
}

void BookView::BuildGroups() {
    // Cleared at once so that the scroll listener is added a single time. The content must be
    // loaded before the first Load, since the bot lists and group edges are not computed again.
    initialLoad = false;
    if (engine::ScrollView* scroll = scrollParent.Get()) {
        // The listener holds a handle, not a raw pointer, so a scroll event after the view is gone
        // does nothing.
        engine::Handle<BookView> self(this);
        scroll->onValueChanged.AddListener([self](engine::Vec2 position) {
            if (BookView* book = self.Get()) book->RefreshRealEntries(position.y);
        });
    }
    heroesByGroup.clear();
    // Creates all 40 keys up front, so a group without bots still has an empty list and keeps its
    // place.
    for (int i = 0; i < GROUP_COUNT; ++i) heroesByGroup[GroupKey(GroupColor(i), GroupSpecies(i))];
    if (const GameDataManager* content = OptionalManager<GameDataManager>())
        for (const CharacterData* character : content->gameData.characterDatas) {
            if (!character) continue;
            // Without this check, operator[] below would create a list under a key that no group
            // index leads to, and the bot would vanish without a message.
            if (!IsBookPair(character->color, character->species)) {
                engine::Log::Warning(
                    "The bot " + character->name +
                    " is of no species and bot colour the book has a group for; it is left out");
                continue;
            }
            heroesByGroup[GroupKey(character->color, character->species)].push_back(character);
        }
    for (auto& [key, list] : heroesByGroup)
        std::stable_sort(list.begin(), list.end(), [](const CharacterData* a, const CharacterData* b) {
            return NameBefore(a->name, b->name);
        });

    allGroupsTops.assign(GROUP_COUNT, 0);
    allGroupsBottoms.assign(GROUP_COUNT, 0);
    float total = 0;
    for (int i = 0; i < GROUP_COUNT; ++i) {
        // Content y falls downwards, hence the minus signs; the top is taken before the group's
        // height is added and the bottom after. A first group of 7 bots has (7 + 2) / 3 = 3 rows
        // and a height of 40 + 159 + 3 * 295 = 1084, so it spans 0 to -1084 and the next starts at
        // -1084. An empty group still takes 199.
        allGroupsTops[i] = -total;
        const auto count = static_cast<int>(heroesByGroup[GroupKey(GroupColor(i), GroupSpecies(i))].size());
        const int rows = (count + ENTRIES_PER_ROW - 1) / ENTRIES_PER_ROW;
        total += groupSpacing + groupNonListHeight + static_cast<float>(rows) * entryHeightIncludingSpacing;
        allGroupsBottoms[i] = -total;
    }
    if (engine::Object* content = scrollContent.Get())
        content->transform.SetSizeDelta({CONTENT_WIDTH, total});
}

void BookView::Load() {
    if (initialLoad) BuildGroups();
    userHeroesByID.clear();
    sortedUserHeroes.clear();
    if (UserDataManager* users = OptionalManager<UserDataManager>(); users && users->userData)
        for (const std::shared_ptr<UserHeroData>& hero : users->userData->heroes) {
            if (!hero) continue;
            userHeroesByID[hero->characterID] = hero;
            sortedUserHeroes.push_back(hero);
        }
    // Book order: species, colour, name. A bot the content lacks goes last.
    const GameDataManager* content = OptionalManager<GameDataManager>();
    // A missing bot takes the position just past the last species, and its id stands in for the
    // name.
    const auto sortKey = [content](const std::shared_ptr<UserHeroData>& hero) {
        const CharacterData* character =
            content ? content->gameData.FindCharacterData(hero->characterID) : nullptr;
        return character ? std::make_tuple(SpeciesPosition(character->species),
                                           static_cast<int>(character->color), character->name)
                         : std::make_tuple(static_cast<int>(CharacterData::ORDERED_SPECIES.size()), 0,
                                           hero->characterID);
    };
    // Each key is worked out once before sorting, so comparisons need no content lookups.
    std::vector<std::pair<std::tuple<int, int, std::string>, std::shared_ptr<UserHeroData>>> keyed;
    for (const std::shared_ptr<UserHeroData>& hero : sortedUserHeroes)
        keyed.emplace_back(sortKey(hero), hero);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const auto& [sa, ca, na] = a.first;
        const auto& [sb, cb, nb] = b.first;
        if (sa != sb) return sa < sb;
        if (ca != cb) return ca < cb;
        return NameBefore(na, nb);
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) sortedUserHeroes[i] = keyed[i].second;
    // Both lists must be rebuilt together: HandleClick uses an index found in sortedUserHeroes as
    // a page of infoViewList. The raw pointers stay valid because sortedUserHeroes shares
    // ownership of the same bots.
    infoViewList.clear();
    for (const std::shared_ptr<UserHeroData>& hero : sortedUserHeroes) infoViewList.push_back(hero.get());
    // RefreshRealEntries skips groups that already have a heading, so without this release the
    // visible ones would keep showing the old data.
    ReleaseAll();
    RefreshRealEntries(0);
    NotifyLesson(TutorialTrigger::NAV_BOOK);
}

void BookView::ReleaseGroup(const std::string& key) {
    auto found = groupToEntry.find(key);
    if (found == groupToEntry.end()) return;
    if (ObjectPoolEntry* entry = found->second.Get()) {
        // The group's cells go back before the heading that handed them out. If the heading no
        // longer exists, only its map entry is removed.
        if (auto* group = entry->GetComponent<BookGroupEntry>()) group->ReleaseAll();
        entry->Release();
    }
    groupToEntry.erase(found);
}

void BookView::RefreshRealEntries(float) {
    const engine::Object* content = scrollContent.Get();
    if (!content || allGroupsTops.size() != GROUP_COUNT) return;
    const float y = content->transform.anchoredPosition().y;
    for (int i = 0; i < GROUP_COUNT; ++i) {
        const ColorEnum color = GroupColor(i);
        const CharacterSpecies species = GroupSpecies(i);
        const std::string key = GroupKey(color, species);
        // A group is out when its bottom has passed the window's top or its top lies below the
        // window's bottom. At offset 1200, a group from 0 to -1084 has its bottom at 116 and is
        // out; the next, with its top at 1200 - 1084 = 116, and a bottom below 0, is in. An edge
        // that just touches counts as in view.
        const bool outOfView = y + allGroupsBottoms[i] > 0 || y + allGroupsTops[i] < -scrollHeight;
        const bool laidOut = groupToEntry.count(key) > 0;
        if (outOfView) {
            if (laidOut) ReleaseGroup(key);
            continue;
        }
        if (laidOut) continue;
        ObjectPool* pool = groupEntriesPool.Get();
        ObjectPoolEntry* entry = pool ? pool->Request() : nullptr;
        auto* group = entry ? entry->GetComponent<BookGroupEntry>() : nullptr;
        // Stops the whole pass, so an unusable pool logs one error per refresh rather than one per
        // group. Nothing is recorded in groupToEntry, so the next refresh tries again.
        if (!group) {
            if (entry) entry->Release();
            engine::Log::Error("The book's heading pool makes no headings");
            return;
        }
        groupToEntry[key] = entry;
        // The x of 2000 cancels the pool holder's offset of -2000.
        entry->transform().SetAnchoredPosition({-objectPoolXOffset, allGroupsTops[i]});
        // A pooled heading may have served another group before, so all three fields are replaced
        // before the refresh.
        group->color = color;
        group->species = species;
        group->cDatas = heroesByGroup[key];
        group->RefreshUI();
    }
}

// Clears the map after the loop instead of calling ReleaseGroup, which would erase entries from
// the map being walked.
void BookView::ReleaseAll() {
    for (auto& [key, handle] : groupToEntry)
        if (ObjectPoolEntry* entry = handle.Get()) {
            if (auto* group = entry->GetComponent<BookGroupEntry>()) group->ReleaseAll();
            entry->Release();
        }
    groupToEntry.clear();
}

// Redraws the headings in place and keeps the scroll position. The owned bots are not read again;
// that takes a Load.
void BookView::RefreshCurrentlyVisibleGroups() {
    for (auto& [key, handle] : groupToEntry)
        if (ObjectPoolEntry* entry = handle.Get())
            if (auto* group = entry->GetComponent<BookGroupEntry>()) group->RefreshUI();
}

void BookView::HandleClick(BookEntry* bookEntry) {
    if (!bookEntry || !bookEntry->heroData) return;
    // Matches the bot object itself, not its id, so a cell still holding a bot from before the
    // last Load may find nothing, and the tap is then ignored.
    auto found = std::find(sortedUserHeroes.begin(), sortedUserHeroes.end(), bookEntry->heroData);
    if (found == sortedUserHeroes.end()) return;
    if (MainMenu* menu = OptionalManager<MainMenu>())
        menu->ShowInfoView(infoViewList, static_cast<int>(found - sortedUserHeroes.begin()), {}, {}, 0, 0);
}

void BookView::HandleHelpClick() {
    if (DialogManager* dialogs = OptionalManager<DialogManager>()) dialogs->ShowMetaReferenceGuide(0);
}

// The menus with bots for their pages and the book: sentinels, a bloodnaught and a retrobot of the
// content with species and rarities, owned bots at given levels with spare parts, and readers of what
// the pages show.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/BookEntry.h"
#include "game/menus/BookGroupEntry.h"
#include "game/menus/BookView.h"
#include "game/menus/InfoView.h"
#include "game/menus/InfoViewPage.h"
#include "game/menus/MenuWidgetTemplates.h"
#include "game/menus/PagedList.h"
#include "game/menus/RewardTemplates.h"
#include "game/menus/SparePart.h"
#include "game/menus/UpgradeView.h"
#include "game/player/LootType.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserHeroData.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/ObjectPoolEntry.h"
#include "tests/game/content/NamedSpriteList.h"
#include "tests/game/menus/MenuFixture.h"

class BotPagesTest : public MenuFixture {
protected:
    // The fixture's own bots take the species their ids name ("1_CC_sentinel_red"): the book has a group
    // for every bot.
    BotPagesTest() {
        battle->sparePartsPrefab = MenuWidgetTemplates::SparePart();
        RewardTemplates::AssignTo(*battle);
        for (CharacterData* bot : content->gameData.characterDatas) {
            if (bot->species != CharacterSpecies::NONE) continue;
            const std::size_t start = bot->name.find('_', bot->name.find('_') + 1) + 1;
            std::string name = bot->name.substr(start, bot->name.find('_', start) - start);
            if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            bot->species = CharacterData::StringToSpecies(name);
            if (bot->species == CharacterSpecies::NONE) bot->species = CharacterSpecies::RETROBOT;
        }
    }

    // The registry serves these keys with the game's drawn art of the same name.
    void ServeArt(const std::vector<std::string>& keys) {
        sprites->spriteReferenceDatas.push_back(NamedSpriteList("art", keys));
        sprites->spriteReferenceDictionary.reset();
    }
    // Every key the pages and the book draw with.
    void ServeMenuArt() {
        std::vector<std::string> keys = {"heroBoxBG", "missingBot", "upgradeSmall", "helpButton",
                                         "health",    "damage",     "recovery",     "cost"};
        for (const char* color : {"ltblue", "green", "dkblue", "red", "purple"})
            keys.push_back(std::string(color) + "Frame");
        for (const char* rarity : {"common", "uncommon", "rare", "epic"}) {
            keys.push_back(std::string("smNumber_") + rarity);
            keys.push_back(std::string("levelNumber_") + rarity);
        }
        for (const char* species : {"retrobot", "wingspanner", "decimator", "gremillion", "sentinel",
                                    "bloodnaught", "plasmodo", "verdant"})
            for (int layer = 1; layer <= 3; ++layer)
                keys.push_back(std::string(species) + "_Icn" + std::to_string(layer));
        ServeArt(keys);
    }
    // A bot of the content with its species and rarity.
    CharacterData* SpeciesBot(const std::string& id, ColorEnum color, CharacterSpecies species,
                              CharacterRarity rarity = CharacterRarity::COMMON) {
        CharacterData* bot = Bot(id, color);
        bot->species = species;
        bot->rarity = rarity;
        bot->displayName = id;
        return bot;
    }
    // Owns the bot at the level, and exactly `parts` spare parts of its species and colour.
    std::shared_ptr<UserHeroData> Own(const CharacterData* bot, int level, int parts) {
        auto hero = users->userData->GetUserHeroData(bot->name);
        if (!hero) {
            hero = std::make_shared<UserHeroData>(bot->name);
            users->userData->heroes.push_back(hero);
        }
        hero->level = level;
        SetParts(bot, parts);
        return hero;
    }
    void SetParts(const CharacterData* bot, int parts) {
        UserData& record = *users->userData;
        const int held = record.GetLootQuantity(LootType::CARD, std::nullopt, bot->species, bot->color);
        record.AddLootQuantity(parts - held, LootType::CARD, std::nullopt, bot->species, bot->color, -1, "");
    }
    int Parts(const UserData& record, const CharacterData* bot) const {
        return record.GetLootQuantity(LootType::CARD, std::nullopt, bot->species, bot->color);
    }
    static std::shared_ptr<UserData> SavedRecord() {
        return UserDataManager::Deserialize(
            engine::Files::ReadAll(engine::Files::PersistentDataPath() + "/user.dat"));
    }

    // The page on the pager's current page.
    InfoViewPage* ShownPage() const {
        const InfoView* info = menu->infoView.Get();
        const engine::Object* page = info ? info->pagedList->currentPage.Get() : nullptr;
        return page ? page->GetComponentInChildren<InfoViewPage>() : nullptr;
    }
    InfoViewPage* UpgradePage() const {
        return menu->upgradeView ? menu->upgradeView->GetComponent<InfoViewPage>() : nullptr;
    }
    static std::string TextOf(const engine::Handle<engine::Text>& text) {
        return text ? text->text() : "<none>";
    }
    // The laid-out cell that shows the template, or none.
    BookEntry* CellOf(const CharacterData* bot) const {
        for (BookEntry* cell : engine::Engine::Current().FindObjectsOfType<BookEntry>())
            if (cell->characterData == bot && cell->gameObject()->activeInHierarchy() &&
                cell->GetComponent<ObjectPoolEntry>()->inUse)
                return cell;
        return nullptr;
    }
    // Scrolls the book to the top of the bot's group.
    void ScrollToGroupOf(const CharacterData* bot) {
        BookView* book = menu->bookView.Get();
        for (int group = 0; group < BookView::GROUP_COUNT; ++group)
            if (BookView::GroupColor(group) == bot->color && BookView::GroupSpecies(group) == bot->species) {
                book->scrollContent->transform.SetAnchoredPosition({0, -book->allGroupsTops[group]});
                book->RefreshRealEntries(0);
            }
    }
    // The open dialog, or none.
    Dialog* OpenDialog() const { return engine::Engine::Current().FindObjectOfType<Dialog>(); }
    // A tap at the centre of the object's rectangle.
    void Tap(const engine::Object* object) {
        const engine::Vec2 centre = object->transform.rect().center();
        engine::Pointer::Tap(object->transform.TransformPoint({centre.x, centre.y, 0}).xy());
        Frames(1);
    }
    // How many events of the category were recorded.
    int MetricsOf(const std::string& category) const {
        return static_cast<int>(
            std::count_if(handedOver.begin(), handedOver.end(),
                          [&](const MetricsEvent& event) { return event.category == category; }));
    }
    // Runs frames until the condition holds, at most `seconds`.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 5) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !condition(); ++frame) Frames(1);
        return condition();
    }
};

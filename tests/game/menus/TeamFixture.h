// The team choice and the team editor over the whole menus: seven owned bots of known stats and weights
// (one of them a leader with a team bonus), the three saved teams, the save file read back from disk, the
// open dialogs and taps through the hit testing on the centres of rows, buttons and boxes.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/io/Files.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiSystem.h"
#include "game/abilities/AbilityDataField.h"
#include "game/menus/ChangeTeamEntry.h"
#include "game/menus/ChangeTeamView.h"
#include "game/menus/SelectTeamView.h"
#include "game/menus/TeamBox.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserHeroData.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/IconInText.h"
#include "tests/game/menus/MenuFixture.h"

class TeamFixture : public MenuFixture {
protected:
    TeamFixture() {
        // The menus at their design size, so that every row of the editor lies on the screen.
        engine::Screen::Current().SetSize(1152, 2048);
        engine::Engine::Current().GetService<engine::UiSystem>().SetScreenSize({1152, 2048});
        // id, health, damage, recovery, cost.
        const struct {
            const char* id;
            int health, damage, recovery, cost;
        } bots[] = {{"a_red", 100, 8, 10, 10},    {"b_green", 200, 16, 20, 10}, {"c_dkblue", 300, 24, 10, 5},
                    {"d_purple", 100, 16, 30, 5}, {"e_red", 400, 32, 20, 5},    {"f_green", 100, 24, 10, 5},
                    {"g_ltblue", 300, 8, 40, 10}};
        users->userData->heroes.clear();
        for (const auto& bot : bots) {
            Bot(bot.id, ColorEnum::Red, bot.health, bot.damage, bot.recovery, bot.cost);
            users->userData->heroes.push_back(std::make_shared<UserHeroData>(bot.id));
        }
        for (auto& team : users->userData->teams) team->characterIDs.clear();
        // "g_ltblue" leads with a team bonus.
        AbilityData bonus;
        bonus.className = "ExtraTimeAbility";
        bonus.trigger = AbilityTrigger::BEFORE_TURN;
        bonus.fields = {{.name = "seconds", .type = "int", .intValue = 2}};
        content->gameData.GetCharacterDataById("g_ltblue")->passiveAbilityDatas = {bonus};
        Frames(1);
    }

    UserData& record() const { return *users->userData; }
    std::shared_ptr<UserData> Saved() const {
        return UserDataManager::Deserialize(engine::Files::ReadAll(users->SaveFilePath()));
    }
    std::vector<std::string> SavedTeam(int index) const { return Saved()->teams[index]->characterIDs; }
    std::shared_ptr<UserHeroData> Hero(const std::string& id) const { return record().GetUserHeroData(id); }

    ChangeTeamView* OpenEditor(int teamIndex) {
        menu->ChangeTeamView(teamIndex);
        Frames(1);
        return menu->changeTeamView.Get();
    }
    ChangeTeamEntry* Row(const std::string& id) const { return editor()->GetEntry(Hero(id).get()); }
    ChangeTeamView* editor() const { return menu->changeTeamView.Get(); }
    std::vector<std::string> Ids(const std::vector<ChangeTeamView::HeroPtr>& heroes) const {
        std::vector<std::string> ids;
        for (const auto& hero : heroes) ids.push_back(hero->characterID);
        return ids;
    }

    // A tap on the middle of the object's rectangle.
    void TapMiddle(const engine::Object* object) {
        engine::Vec3 corners[4];
        object->transform.GetWorldCorners(corners);
        engine::Pointer::Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        Frames(1);
    }
    // Scrolls the list so that the bot's row stands in the upper half of the window.
    void ShowRow(const std::string& id) {
        ChangeTeamView* view = editor();
        const UserHeroData* hero = Hero(id).get();
        float h = 0;
        for (std::size_t i = 0; i < view->sortedAllHeroes.size(); ++i)
            if (view->sortedAllHeroes[i].get() == hero) h = view->allHerosHeights[i];
        for (std::size_t i = 0; i < view->teamHeroes.size(); ++i)
            if (view->teamHeroes[i].get() == hero) h = view->teamHeroesHeights[i];
        const float top = std::max(0.0f, -h - 600);
        if (view->scrollContent->transform.anchoredPosition().y != top) {
            view->scrollContent->transform.SetAnchoredPosition({0, top});
            Frames(2);
        }
    }
    // Selects the row, presses its Use or Move button and waits for the lift to end.
    void Lift(const std::string& id) {
        ShowRow(id);
        TapMiddle(Row(id)->gameObject());
        TapMiddle(Row(id)->gameObject()->FindChild("Use"));
        Seconds(0.5);
    }
    // Places the waiting bot on the team row of `member` and plays the swap and the leader sort out.
    void PlaceOn(const std::string& member) {
        TapMiddle(Row(member)->gameObject());
        Seconds(1);
    }

    // The dialogs open in both dialog holders, the usual one and the one above everything.
    std::vector<Dialog*> OpenDialogs() const {
        std::vector<Dialog*> open;
        for (const auto& holder : {dialogs->dialogsParent, dialogs->topDialogsParent})
            for (Dialog* dialog : holder->GetComponentsInChildren<Dialog>())
                if (!dialog->gameObject()->isPendingDestroy()) open.push_back(dialog);
        return open;
    }
    // A text as a dialog shows it: each inline icon code stands in for its icon.
    static std::string WithIcons(std::string text) {
        for (std::size_t at = text.find(".ic."); at != std::string::npos; at = text.find(".ic."))
            text.replace(at, 4, IconInText::REPLACE_TOKEN);
        return text;
    }
    std::vector<std::string> DialogTexts() const {
        std::vector<std::string> texts;
        for (Dialog* dialog : OpenDialogs()) texts.push_back(dialog->contentText->text());
        return texts;
    }
    // The usage metrics of the category so far, as "value sc ssc".
    std::vector<std::string> Metrics(const std::string& category) const {
        std::vector<MetricsEvent> all = handedOver;
        for (const MetricsEvent& event : metrics->metricsEvents.events) all.push_back(event);
        std::vector<std::string> found;
        for (const MetricsEvent& event : all)
            if (event.category == category)
                found.push_back(std::to_string(event.value) + " " + event.sc + " " + event.ssc);
        return found;
    }
};

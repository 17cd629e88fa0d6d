// The team editor on the whole menus: the auto-fill, the stat sorts, the pooled rows and their window,
// selection, use and move saved at once, the leader sort, the weight against the limit and its message,
// the "EditTeam" metric, a look at the screen, and the shipped bots' portraits in the editor's and the
// book's cards.
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/menus/BookEntry.h"
#include "game/menus/BookGroupEntry.h"
#include "game/menus/BookView.h"
#include "game/presentation/ObjectPoolEntry.h"
#include "tests/game/menus/TeamFixture.h"
#include "tests/game/tutorials/MenuTutorialFixture.h"
#include "tests/support/LayoutCheck.h"

class ChangeTeamViewTest : public TeamFixture {};

TEST_F(ChangeTeamViewTest, ATeamShortOfFiveIsFilledWithTheFirstOwnedBotsItLacksAndSaved) {
    const struct Case {
        std::vector<std::string> team;
        std::vector<std::string> saved;
    } cases[] = {
        {{"c_dkblue", "a_red"}, {"c_dkblue", "a_red", "b_green", "d_purple", "e_red"}},
        {{}, {"a_red", "b_green", "c_dkblue", "d_purple", "e_red"}},
        {{"a_red", "b_green", "c_dkblue", "d_purple", "e_red"},
         {"a_red", "b_green", "c_dkblue", "d_purple", "e_red"}},
        // A team naming a bot the player no longer owns is filled from its owned members.
        {{"gone_bot", "f_green"}, {"f_green", "a_red", "b_green", "c_dkblue", "d_purple"}},
    };
    for (const Case& c : cases) {
        record().teams[1]->characterIDs = c.team;
        users->SaveUser(false, false);
        OpenEditor(1);
        EXPECT_EQ(SavedTeam(1), c.saved);
        EXPECT_EQ(Ids(editor()->teamHeroes), c.saved);
        menu->SelectTeamView();
        Frames(1);
    }
    // A team as large as the collection is left alone.
    record().heroes.resize(3);
    record().teams[2]->characterIDs = {"c_dkblue", "a_red", "b_green"};
    users->SaveUser(false, false);
    OpenEditor(2);
    EXPECT_EQ(SavedTeam(2), (std::vector<std::string>{"c_dkblue", "a_red", "b_green"}));
}

TEST_F(ChangeTeamViewTest, EachStatSortsTheListHighestFirstAndTiesByTheGreaterId) {
    record().teams[0]->characterIDs = {"a_red"};
    OpenEditor(0);
    ASSERT_EQ(editor()->teamHeroes.size(), 5u);
    // Team: a, b, c, d, e; the list holds f (24 attack, 100 health, 10 repair, 5 weight) and g (8, 300, 40,
    // 10).
    record().teams[0]->characterIDs = {"a_red"};
    editor()->RefreshAll();
    const struct Case {
        StatType stat;
        const char* label;
        std::vector<std::string> order;
    } cases[] = {
        {StatType::DAMAGE, "Attack", {"e_red", "f_green", "c_dkblue", "d_purple", "b_green", "g_ltblue"}},
        {StatType::HEALTH, "Health", {"e_red", "g_ltblue", "c_dkblue", "b_green", "f_green", "d_purple"}},
        {StatType::RECOVERY, "Repair", {"g_ltblue", "d_purple", "e_red", "b_green", "f_green", "c_dkblue"}},
        {StatType::COST, "Weight", {"g_ltblue", "b_green", "f_green", "e_red", "d_purple", "c_dkblue"}},
    };
    for (const Case& c : cases) {
        editor()->ChangeStat(c.stat);
        EXPECT_EQ(Ids(editor()->sortedAllHeroes), c.order) << c.label;
        EXPECT_EQ(editor()->sortLabel->text(), c.label);
    }
    // Every visit opens on attack.
    menu->SelectTeamView();
    OpenEditor(0);
    EXPECT_EQ(editor()->statType, StatType::DAMAGE);
    EXPECT_EQ(editor()->sortLabel->text(), "Attack");
}

TEST_F(ChangeTeamViewTest, RowsStandAtTheirHeightsAndExistOnlyInsideTheWindow) {
    record().teams[0]->characterIDs = {"a_red", "b_green"};
    OpenEditor(0);
    ChangeTeamView* view = editor();
    EXPECT_EQ(view->teamHeroesHeights, (std::vector<float>{-159, -511, -709, -907, -1105}));
    ASSERT_EQ(view->allHerosHeights.size(), 2u);
    EXPECT_FLOAT_EQ(view->allHerosHeights[1], -1586.4f - 198);
    EXPECT_FLOAT_EQ(view->scrollContent->transform.sizeDelta().y, 198 * 2 + 1586.4f);
    // The team rows in their column, at their heights.
    for (std::size_t i = 0; i < view->teamHeroes.size(); ++i) {
        ChangeTeamEntry* row = view->GetEntry(view->teamHeroes[i].get());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->transform().anchoredPosition(), (engine::Vec2{2000, view->teamHeroesHeights[i]}));
    }
    // The window's edges count as inside.
    view->scrollContent->transform.SetAnchoredPosition({0, 1000});
    EXPECT_TRUE(view->InWindow(-1000 + view->cellHeight));
    EXPECT_FALSE(view->InWindow(-1000 + view->cellHeight + 0.5f));
    view->scrollContent->transform.SetAnchoredPosition({0, 0});
    EXPECT_TRUE(view->InWindow(-view->scrollHeight));
    EXPECT_FALSE(view->InWindow(-view->scrollHeight - 0.5f));
    view->scrollContent->transform.SetAnchoredPosition({0, 1000});
    // Scrolled down: the leader's row leaves the window and goes back to the pool.
    view->OnScroll({0, 0});
    EXPECT_EQ(view->GetEntry(view->teamHeroes[0].get()), nullptr);
    EXPECT_NE(view->GetEntry(view->sortedAllHeroes[1].get()), nullptr);

    // With nobody outside the team, only team rows exist.
    record().heroes.resize(5);
    view->scrollContent->transform.SetAnchoredPosition({0, 0});
    menu->SelectTeamView();
    OpenEditor(0);
    EXPECT_FLOAT_EQ(editor()->scrollContent->transform.sizeDelta().y, 1586.4f);
    EXPECT_EQ(editor()->heroToEntry.size(), 5u);
}

TEST_F(ChangeTeamViewTest, SelectionShowsTheButtonsAndASecondTapClearsIt) {
    record().teams[0]->characterIDs = {"a_red"};
    OpenEditor(0);
    ChangeTeamEntry* member = Row("a_red");
    ChangeTeamEntry* other = Row("f_green");
    EXPECT_EQ(member->keylines[0]->color(), engine::Color::White());
    EXPECT_EQ(other->keylines[0]->color(), ChangeTeamEntry::darkKeylineColor);
    TapMiddle(other->gameObject());
    EXPECT_EQ(editor()->focusedEntry.Get(), other);
    EXPECT_TRUE(other->gameObject()->FindChild("Use")->activeSelf());
    EXPECT_EQ(other->useButtonText->text(), "Use");
    EXPECT_FALSE(other->description->gameObject()->activeSelf());
    TapMiddle(member->gameObject());
    EXPECT_EQ(editor()->focusedEntry.Get(), member);
    EXPECT_EQ(member->useButtonText->text(), "Move");
    EXPECT_FALSE(other->focused);
    TapMiddle(member->gameObject());
    EXPECT_EQ(editor()->focusedEntry.Get(), nullptr);
    EXPECT_FALSE(member->gameObject()->FindChild("Use")->activeSelf());
    EXPECT_TRUE(member->description->gameObject()->activeSelf());

    // A new sort hands every row back to the pool: the selected one is selected no more, nor is the row
    // that takes its place.
    TapMiddle(other->gameObject());
    editor()->ChangeStat(StatType::HEALTH);
    EXPECT_EQ(editor()->focusedEntry.Get(), nullptr);
    for (const auto& [hero, row] : editor()->heroToEntry) EXPECT_FALSE(row->focused) << hero->characterID;
}

TEST_F(ChangeTeamViewTest, UseThenATeamRowSavesTheReplacementAndTheBonusBotMovesToTheLead) {
    record().teams[0]->characterIDs = {"a_red", "b_green", "c_dkblue", "d_purple", "e_red"};
    OpenEditor(0);
    Lift("f_green");
    EXPECT_TRUE(editor()->replaceInstructions->activeSelf());
    PlaceOn("b_green");
    EXPECT_EQ(SavedTeam(0), (std::vector<std::string>{"a_red", "f_green", "c_dkblue", "d_purple", "e_red"}));
    EXPECT_EQ(editor()->teamBonusText->text(), "No Leader Bonus");
    EXPECT_FALSE(editor()->replaceInstructions->activeSelf());

    // The bonus bot placed at index 2 is moved into the leader slot one frame after the rebuild.
    Lift("g_ltblue");
    PlaceOn("c_dkblue");
    EXPECT_EQ(SavedTeam(0), (std::vector<std::string>{"g_ltblue", "f_green", "a_red", "d_purple", "e_red"}));
    EXPECT_EQ(editor()->teamBonusText->text(), "Leader Bonus: 2 extra seconds every turn");
    EXPECT_EQ(editor()->leaderHero, Hero("g_ltblue"));
    EXPECT_TRUE(Row("g_ltblue")->crown->gameObject()->activeSelf());
    EXPECT_FALSE(Row("f_green")->crown->gameObject()->activeSelf());

    // A move exchanges two members; the moved one's partner slides to where the moved one stood.
    const engine::Vec3 leaderPlace = Row("g_ltblue")->transform().position();
    Lift("e_red");
    PlaceOn("f_green");
    EXPECT_EQ(SavedTeam(0), (std::vector<std::string>{"g_ltblue", "e_red", "a_red", "d_purple", "f_green"}));
    EXPECT_EQ(Row("g_ltblue")->transform().position(), leaderPlace);
}

TEST_F(ChangeTeamViewTest, TheWeightIsRedOverTheLimitAndItsMessageShowsOncePerVisit) {
    // Level 1: a limit of 40. Team weight 5 + 5 + 5 + 10 + 10 = 35.
    ASSERT_EQ(record().maxCost(), 40);
    record().teams[0]->characterIDs = {"c_dkblue", "d_purple", "e_red", "a_red", "b_green"};
    OpenEditor(0);
    EXPECT_EQ(editor()->costText->text(), "35 / 40");
    EXPECT_EQ(editor()->costText->color(), editor()->normalColor);
    // f (5) for a (10): 30; g (10) for f: 35; no message within the limit.
    content->gameData.GetCharacterDataById("g_ltblue")->cost = 15;
    Lift("g_ltblue");
    PlaceOn("c_dkblue");
    // 15 + 5 + 5 + 10 + 10 = 45: over, shown once and red.
    EXPECT_EQ(editor()->costText->text(), "45 / 40");
    EXPECT_EQ(editor()->costText->color(), editor()->invalidColor);
    const std::vector<std::string> message{
        WithIcons("<b>Team weight .ic. too high!</b>\nLevel up to increase your allowed weight.")};
    EXPECT_EQ(DialogTexts(), message);
    EXPECT_EQ(SavedTeam(0)[0], "g_ltblue");
    for (Dialog* dialog : OpenDialogs()) dialog->ManualDestroy();
    Frames(1);
    Lift("c_dkblue");
    PlaceOn("d_purple");
    EXPECT_TRUE(DialogTexts().empty());
    // Exactly at the limit: 40, drawn in the normal colour.
    content->gameData.GetCharacterDataById("g_ltblue")->cost = 10;
    editor()->RefreshAll();
    EXPECT_EQ(editor()->costText->text(), "40 / 40");
    EXPECT_EQ(editor()->costText->color(), editor()->normalColor);
    EXPECT_TRUE(editor()->IsValidTeam());
    // The next visit warns again.
    content->gameData.GetCharacterDataById("g_ltblue")->cost = 15;
    menu->SelectTeamView();
    OpenEditor(0);
    Lift("d_purple");
    PlaceOn("e_red");
    EXPECT_EQ(DialogTexts(), message);
}

TEST_F(ChangeTeamViewTest, LeavingAfterSwapsRecordsOneEditTeamMetricWithTheWeightRatio) {
    // Level 7: a limit of 70; the team weighs 60, a ratio of 6/7.
    record().xp = 630;
    ASSERT_EQ(record().maxCost(), 70);
    for (const char* id : {"a_red", "b_green", "c_dkblue", "d_purple", "e_red"})
        content->gameData.GetCharacterDataById(id)->cost = 12;
    record().teams[1]->characterIDs = {"a_red", "b_green", "c_dkblue", "d_purple", "e_red"};
    OpenEditor(1);
    menu->SelectTeamView();
    Frames(1);
    EXPECT_TRUE(Metrics("EditTeam").empty());
    OpenEditor(1);
    Lift("a_red");
    PlaceOn("b_green");
    Lift("c_dkblue");
    PlaceOn("d_purple");
    TapMiddle(editor()->closeButton.Get());
    EXPECT_EQ(menu->currentView.Get(), menu->selectTeamView.Get());
    EXPECT_EQ(Metrics("EditTeam"), (std::vector<std::string>{"1 0.8571429 1"}));
}

TEST_F(ChangeTeamViewTest, TheEditorShowsAndSavesOnlyOwnedBotsAndLeavesATeamTheSaveLacksAlone) {
    record().teams[0]->characterIDs = {"a_red", "gone_bot", "b_green", "c_dkblue", "d_purple", "e_red"};
    OpenEditor(0);
    EXPECT_EQ(Ids(editor()->teamHeroes),
              (std::vector<std::string>{"a_red", "b_green", "c_dkblue", "d_purple", "e_red"}));
    Lift("f_green");
    PlaceOn("a_red");
    EXPECT_EQ(SavedTeam(0),
              (std::vector<std::string>{"f_green", "b_green", "c_dkblue", "d_purple", "e_red"}));

    // A fourth team: a warning, no team rows, and the record keeps its three teams.
    menu->SelectTeamView();
    OpenEditor(3);
    EXPECT_TRUE(engine::Log::Contains("which the save record does not hold", engine::LogLevel::Warning));
    EXPECT_TRUE(editor()->teamHeroes.empty());
    EXPECT_EQ(record().teams.size(), 3u);
    EXPECT_EQ(Saved()->teams.size(), 3u);
}

TEST_F(ChangeTeamViewTest, TheEditorDrawsWithTheGamesArt) {
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
    record().teams[0]->characterIDs = {"g_ltblue", "a_red"};
    OpenEditor(0);
    TapMiddle(Row("a_red")->gameObject());
    Frames(2);
    ASSERT_EQ(menu->currentView.Get(), editor());
    // NANOLINK_TEAM_EDITOR_PNG=path saves the frame.
    if (const char* path = std::getenv("NANOLINK_TEAM_EDITOR_PNG")) renderer.SaveScreenshot(path);
    EXPECT_FALSE(renderer.ReadFrame().empty());
    // A four-digit sum stands on one line.
    engine::Text* health = editor()->healthText.Get();
    ASSERT_EQ(health->text(), "1000");
    const std::vector<engine::Rect>& glyphs = health->characterQuads();
    ASSERT_EQ(glyphs.size(), 4u);
    for (const engine::Rect& glyph : glyphs) EXPECT_NEAR(glyph.y, glyphs.front().y, 10);
}

TEST_F(ChangeTeamViewTest, InformationPagesThroughTheRowsOwnListAndTheGuidedModesHoldTheScreen) {
    record().teams[0]->characterIDs = {"a_red", "b_green", "c_dkblue", "d_purple", "e_red"};
    OpenEditor(0);
    const auto pages = [this] {
        std::vector<std::string> ids;
        for (UserHeroDataInfoViewContainer* page : menu->infoView->datas)
            ids.push_back(page->GetUserHeroData()->characterID);
        return ids;
    };
    TapMiddle(Row("c_dkblue")->gameObject());
    TapMiddle(Row("c_dkblue")->gameObject()->FindChild("Info"));
    EXPECT_EQ(pages(), Ids(editor()->teamHeroes));
    menu->HideInfoView();
    Frames(1);
    editor()->HandleInfoClick(Row("f_green"));
    EXPECT_EQ(pages(), Ids(editor()->sortedAllHeroes));
    menu->HideInfoView();
    Frames(1);

    // Must swap: no closing, no scrolling, no information pages.
    editor()->StartMustSwap();
    EXPECT_FALSE(editor()->closeButton->activeSelf());
    EXPECT_FALSE(editor()->scrollParent->vertical);
    menu->infoView->datas.clear();
    editor()->HandleInfoClick(Row("a_red"));
    EXPECT_TRUE(menu->infoView->datas.empty());
    // A placement ends it.
    Lift("f_green");
    PlaceOn("a_red");
    EXPECT_FALSE(editor()->mustSwap);
    EXPECT_TRUE(editor()->closeButton->activeSelf());

    // Must upgrade: only an upgradeable bot can be selected, and Use does nothing.
    editor()->StartMustUpgrade();
    TapMiddle(Row("b_green")->gameObject());
    EXPECT_EQ(editor()->focusedEntry.Get(), nullptr);
    editor()->HandleUseClick(Row("b_green"));
    EXPECT_EQ(editor()->usingEntry.Get(), nullptr);
    editor()->StopMustUpgrade();
    EXPECT_TRUE(editor()->closeButton->activeSelf());
}

namespace {

// The whole game on the shipped bots: six owned, their first team full.
class BotCardsTest : public MenuTutorialFixture {
protected:
    void SetUp() override { StartPastTheLessons(); }

    // The card's portrait shows the whole bot in its window: between the frame drawn with the portrait and
    // without it, the window's middle changes (the bot is there) and a ring just inside the window's rim
    // mostly does not (the bot lies inside it).
    void ExpectWholeBot(const engine::Image& portrait, const std::string& what) {
        engine::Vec3 corners[4];
        portrait.gameObject()->parent()->transform.GetWorldCorners(corners);
        // Inside the card's frame, which overlaps the window's rim.
        const float insetX = (corners[2].x - corners[0].x) * 0.12f,
                    insetY = (corners[2].y - corners[0].y) * 0.12f;
        const int left = static_cast<int>(corners[0].x + insetX),
                  right = static_cast<int>(corners[2].x - insetX);
        const int bottom = static_cast<int>(corners[0].y + insetY),
                  top = static_cast<int>(corners[2].y - insetY);
        Frames(1);
        const engine::Pixmap shown = engine::Renderer::Current().ReadFrame();
        portrait.gameObject()->SetActive(false);
        Frames(1);
        const engine::Pixmap hidden = engine::Renderer::Current().ReadFrame();
        portrait.gameObject()->SetActive(true);
        auto changed = [&](int x, int y) {
            return shown.At(x, HEIGHT - 1 - y) != hidden.At(x, HEIGHT - 1 - y);
        };
        EXPECT_TRUE(changed((left + right) / 2, (bottom + top) / 2)) << what << ": no bot in the middle";
        int ring = 0, covered = 0;
        for (int x = left; x <= right; ++x)
            for (int y : {bottom, top}) ring++, covered += changed(x, y);
        for (int y = bottom + 1; y < top; ++y)
            for (int x : {left, right}) ring++, covered += changed(x, y);
        // A whole bot crosses under a third of the ring; a face zoomed to fill the window, three quarters.
        EXPECT_LT(covered, ring / 2) << what << ": the bot covers the window's edges";
    }
};

TEST_F(BotCardsTest, TheEditorsRowsAndTheBooksCellsShowTheWholeBot) {
    Menu()->ChangeTeamView(0);
    Seconds(1);
    ::ChangeTeamView* editor = Menu()->changeTeamView.Get();
    ASSERT_EQ(editor->teamHeroes.size(), 5u);
    for (const auto& hero : editor->teamHeroes)
        ExpectWholeBot(*editor->heroToEntry.at(hero.get())->image, hero->characterID);
    Shot("bot_cards_editor");

    // The book scrolled to an owned bot's cell.
    Menu()->BookView();
    Seconds(1);
    ::BookView* book = Menu()->bookView.Get();
    engine::Transform& content = book->scrollContent->transform;
    BookEntry* owned = nullptr;
    for (float y = 0; !owned && y < content.sizeDelta().y; y += book->scrollHeight / 2) {
        content.SetAnchoredPosition({content.anchoredPosition().x, y});
        book->RefreshRealEntries(0);
        for (const auto& [key, group] : book->groupToEntry)
            for (const auto& cell : group->GetComponent<BookGroupEntry>()->heroEntries)
                if (auto* entry = cell->GetComponent<BookEntry>(); entry->heroData && !owned) owned = entry;
    }
    ASSERT_NE(owned, nullptr);
    content.SetAnchoredPosition(
        {content.anchoredPosition().x, -owned->gameObject()->transform.anchoredPosition().y - 300});
    book->RefreshRealEntries(0);
    Seconds(0.5);
    ExpectWholeBot(*owned->image, owned->heroData->characterID);
    Shot("bot_cards_book");
}

// The shipped bots with the longest descriptions and the leaders with the longest team bonuses, in the
// editor and on the team boxes, at the window's default size: every text reads whole.
class ShippedTeamsTest : public MenuTutorialFixture {
protected:
    void SetUp() override {
        StartPastTheLessons([](UserData& record) {
            for (const char* id : {"6_EC_decimator_red", "3_UC1_retrobot_ltblue", "7_EL_sentinel_dkblue",
                                   "7_EL_retrobot_purple", "6_EC_plasmodo_ltblue"})
                record.AddHero(std::make_shared<UserHeroData>(id));
            record.teams[0]->characterIDs = {"7_EL_sentinel_dkblue", "6_EC_decimator_red",
                                             "3_UC1_retrobot_ltblue"};
            // Team 2 is empty: its box offers a new team.
            record.teams[1]->characterIDs.clear();
            record.teams[2]->characterIDs = {"7_EL_retrobot_purple", "6_EC_plasmodo_ltblue"};
        });
    }
    std::string Problems(const std::string& screen) {
        Frames(1);
        Shot(screen);
        std::string found;
        for (const layout_check::Problem& problem : layout_check::Check())
            found += screen + ": " + problem.ToString() + "\n";
        return found;
    }
};

TEST_F(ShippedTeamsTest, EveryRowOfTheEditorAndEveryTeamBoxReadsWhole) {
    Menu()->SelectTeamView();
    Seconds(1);
    std::string problems = Problems("teams");
    Menu()->MapViewFromNav();
    Menu()->ShowPreLevelView(Level(7));
    Seconds(1);
    problems += Problems("team_choice");
    // The empty team's offer over the choice, by a tap on its box. Nothing is dimmed, but a tap on
    // another box's part beside the offer asks nothing more, and a tap beside it answers Cancel.
    SelectTeamView* choice = Menu()->preLevelView->GetComponent<SelectTeamView>();
    TapOn(choice->allTeamsParent->GetChild(1));
    Seconds(0.5);
    const auto offers = [] {
        int open = 0;
        for (Dialog* dialog : engine::Engine::Current().FindObjectsOfType<Dialog>())
            if (dialog->gameObject()->activeInHierarchy() && !dialog->gameObject()->isPendingDestroy())
                ++open;
        return open;
    };
    EXPECT_EQ(offers(), 1);
    engine::Vec3 corners[4];
    choice->allTeamsParent->GetChild(2)->transform.GetWorldCorners(corners);
    TapAt({(corners[0].x + corners[2].x) / 2, corners[2].y - 20});
    Seconds(0.5);
    EXPECT_EQ(offers(), 0) << "the tap beside the offer answered it";
    EXPECT_EQ(Menu()->currentView.Get(), Menu()->mapView.Get());
    EXPECT_TRUE(Shown(Menu()->preLevelView.Get()));
    problems += Problems("team_choice_after_cancel");
    for (int team : {0, 2}) {
        Menu()->ChangeTeamView(team);
        Seconds(1);
        ::ChangeTeamView* editor = Menu()->changeTeamView.Get();
        engine::Transform& content = editor->scrollContent->transform;
        content.SetAnchoredPosition({content.anchoredPosition().x, 0});
        Frames(2);
        problems += Problems("editor_" + std::to_string(team + 1));
        // The list scrolled to its end: every row reads whole. The window runs up under the help button
        // and Done, which rows pass beneath as the list scrolls.
        content.SetAnchoredPosition(
            {content.anchoredPosition().x, std::max(0.0f, content.sizeDelta().y - editor->scrollHeight)});
        Frames(2);
        std::istringstream scrolled(Problems("editor_" + std::to_string(team + 1) + "_end"));
        for (std::string line; std::getline(scrolled, line);)
            if (line.find("ChangeTeamView/Close") == std::string::npos &&
                line.find("ChangeTeamView/Help") == std::string::npos)
                problems += line + "\n";
    }
    EXPECT_EQ(problems, "");
}

}  // namespace

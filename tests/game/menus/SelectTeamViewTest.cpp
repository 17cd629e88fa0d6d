// The team choice on the whole menus: three boxes always, the cards and sums of each team, the empty
// team's offer, the way into the editor, and the weight test before a level; and a look at the screen.
#include <cstdlib>

#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/game/menus/TeamFixture.h"

// Drives the team choice by taps and frames in the two places it appears: as a view of its own in
// the menus, and as a component of the pre-level step. The tests first write bot ids into the
// record, then open the view and read its boxes by child index, which is also the team index. The
// two places treat a team that weighs too much differently: the menus let it through to the
// editor, while the pre-level step refuses to start the level.
class SelectTeamViewTest : public TeamFixture {
protected:
    SelectTeamView* OpenTeams() {
        menu->SelectTeamView();
        Frames(1);
        return menu->selectTeamView.Get();
    }
    static TeamBox* Box(SelectTeamView* view, int i) {
        return view->allTeamsParent->GetChild(i)->GetComponent<TeamBox>();
    }
    // Counts children that are switched on, not children that exist, so a card slot that is
    // present but hidden adds nothing.
    static int CardsShown(const TeamBox* box) {
        int shown = 0;
        for (int i = 0; i < box->teamHerosParent->childCount(); ++i)
            shown += box->teamHerosParent->GetChild(i)->activeSelf();
        return shown;
    }
    // Needs exactly one open dialog. The ASSERT leaves only this helper when that fails; the
    // calling test carries on.
    void PressButton(int index) {
        std::vector<Dialog*> open = OpenDialogs();
        ASSERT_EQ(open.size(), 1u);
        TapMiddle(open[0]->buttons[index]->gameObject());
    }
};

TEST_F(SelectTeamViewTest, EachBoxShowsItsTeamAndAnEmptyTeamOffersANewOne) {
    record().teams[0]->characterIDs = {"a_red", "b_green", "c_dkblue"};
    // This pair brings a bonus, while the three bots of the first team bring none, so the two
    // boxes cover both states of the bonus text and crown.
    record().teams[2]->characterIDs = {"d_purple", "g_ltblue"};
    SelectTeamView* teams = OpenTeams();
    ASSERT_EQ(teams->allTeamsParent->childCount(), 3);
    TeamBox* full = Box(teams, 0);
    TeamBox* empty = Box(teams, 1);
    TeamBox* led = Box(teams, 2);
    EXPECT_EQ(CardsShown(full), 3);
    EXPECT_EQ(full->teamNameText->text(), "Team 1");
    EXPECT_EQ(full->healthText->text(), "600");
    EXPECT_EQ(full->damageText->text(), "48");
    EXPECT_EQ(full->recoveryText->text(), "40");
    EXPECT_FALSE(full->addTeamImage->gameObject()->activeSelf());
    // No bonus bot: no bonus text, no crown, no caption.
    EXPECT_EQ(full->teamBonusText->text(), "");
    EXPECT_FALSE(full->botCrown->gameObject()->activeSelf());
    EXPECT_FALSE(full->teamBonusLabel->gameObject()->activeSelf());
    EXPECT_EQ(led->teamBonusText->text(), "2 extra seconds every turn");
    EXPECT_TRUE(led->botCrown->gameObject()->activeSelf());
    // The empty team.
    EXPECT_TRUE(empty->empty);
    EXPECT_EQ(CardsShown(empty), 0);
    EXPECT_TRUE(empty->addTeamImage->gameObject()->activeSelf());
    for (const auto& hidden : empty->hideWhenEmpty) EXPECT_FALSE(hidden->activeSelf());

    TapMiddle(empty->gameObject());
    EXPECT_EQ(DialogTexts(), (std::vector<std::string>{"<b>Create a new team?</b>"}));
    // Button 0 declines: the team view stays current and the same box can be tapped again. The
    // next PressButton also proves that this dialog has gone, since it accepts only one open
    // dialog.
    PressButton(0);
    Frames(1);
    EXPECT_EQ(menu->currentView.Get(), teams);
    TapMiddle(empty->gameObject());
    PressButton(1);
    Frames(1);
    ASSERT_EQ(menu->currentView.Get(), menu->changeTeamView.Get());
    EXPECT_EQ(editor()->teamIndex, 1);
    // Accepting has already filled and saved the team by the time the editor shows. Three of these
    // bots are also in team 0, so a bot may serve in several teams.
    EXPECT_EQ(SavedTeam(1), (std::vector<std::string>{"a_red", "b_green", "c_dkblue", "d_purple", "e_red"}));

    // In the menus a full team opens the editor, whatever it weighs.
    content->gameData.GetCharacterDataById("a_red")->cost = 100;
    OpenTeams();
    TapMiddle(full->gameObject());
    // One bot now costs 100, far past the limit of 40 that the pre-level test checks, yet no
    // dialog appears.
    EXPECT_TRUE(DialogTexts().empty());
    EXPECT_EQ(menu->currentView.Get(), menu->changeTeamView.Get());
    EXPECT_EQ(editor()->teamIndex, 0);
}

TEST_F(SelectTeamViewTest, ThereAreAlwaysExactlyThreeBoxesEvenWhenReloadedInOneFrame) {
    SelectTeamView* teams = OpenTeams();
    // Two extra boxes beside the three loaded ones make five children, which Load has to bring
    // back to three.
    for (int i = 0; i < 2; ++i) engine::Instantiate(teams->teamBoxPrefab, teams->allTeamsParent.Get(), false);
    teams->Load();
    // Counted before any frame runs, so surplus boxes must leave the parent within Load itself.
    // The count after the frame then catches boxes that are removed or added late.
    EXPECT_EQ(teams->allTeamsParent->childCount(), 3);
    teams->Load();
    EXPECT_EQ(teams->allTeamsParent->childCount(), 3);
    Frames(1);
    EXPECT_EQ(teams->allTeamsParent->childCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Box(teams, i)->teamIndex, i);
}

TEST_F(SelectTeamViewTest, BeforeALevelATeamAtTheLimitPlaysAndOnePointOverDoesNot) {
    // Level 1: a limit of 40. Team 2 weighs 10 + 10 + 5 + 5 + 10 = 40; team 1 one point more.
    ASSERT_EQ(record().maxCost(), 40);
    record().teams[1]->characterIDs = {"a_red", "b_green", "c_dkblue", "d_purple", "e_red"};
    content->gameData.GetCharacterDataById("e_red")->cost = 16;
    // The two teams differ only in their last bot, so that bot's cost alone decides which of them
    // may play.
    record().teams[2]->characterIDs = {"a_red", "b_green", "c_dkblue", "d_purple", "g_ltblue"};
    LevelData* level = campaign[6];
    menu->MapViewFromNav();
    menu->ShowPreLevelView(level);
    Frames(1);
    SelectTeamView* teams = menu->preLevelView->GetComponent<SelectTeamView>();
    TapMiddle(Box(teams, 1)->gameObject());
    EXPECT_EQ(DialogTexts(),
              (std::vector<std::string>{
                  WithIcons("<b>Team weight .ic. too high!</b>\nChoose another team or edit this team.")}));
    // The level data stays null until a team is accepted, which shows that the refused tap started
    // nothing.
    EXPECT_EQ(levels->levelData, nullptr);
    EXPECT_TRUE(menu->preLevelView->gameObject()->activeSelf());
    // The message stands above the overlay: its button takes the tap.
    PressButton(0);
    Frames(1);
    EXPECT_TRUE(OpenDialogs().empty());
    EXPECT_EQ(levels->levelData, nullptr);
    // The refusal leaves the step usable: another box can be tapped without opening it again.
    TapMiddle(Box(teams, 2)->gameObject());
    EXPECT_FALSE(menu->preLevelView->gameObject()->activeSelf());
    EXPECT_EQ(levels->levelData, level);
    PlayUntilReady();
    // The index of the tapped box must reach the battle, not just the level.
    EXPECT_EQ(team->teamIndex, 2);
}

TEST_F(SelectTeamViewTest, TheTeamChoiceDrawsWithTheGamesArt) {
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
    // With five bots, none and two, one picture holds a full, an empty and a partly filled box.
    record().teams[0]->characterIDs = {"g_ltblue", "a_red", "b_green", "c_dkblue", "d_purple"};
    record().teams[2]->characterIDs = {"e_red", "f_green"};
    OpenTeams();
    Frames(2);
    // NANOLINK_TEAMS_PNG=path saves the frame.
    if (const char* path = std::getenv("NANOLINK_TEAMS_PNG")) renderer.SaveScreenshot(path);
    // Only a missing frame fails here; how the screen looks is judged by eye from the saved
    // picture.
    EXPECT_FALSE(renderer.ReadFrame().empty());
    // And inside the pre-level step over the map: NANOLINK_TEAM_STEP_PNG=path.
    menu->MapViewFromNav();
    menu->ShowPreLevelView(campaign[6]);
    Frames(2);
    if (const char* path = std::getenv("NANOLINK_TEAM_STEP_PNG")) renderer.SaveScreenshot(path);
    EXPECT_FALSE(renderer.ReadFrame().empty());
}

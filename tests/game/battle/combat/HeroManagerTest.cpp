// The hero team: the row, the members from the save record or a tutorial's line-up, the new hero, the
// leader, the wall's build-up, the hero turn, the line bonus, the per-turn reset and the star goals that
// judge the team.
#include <gtest/gtest.h>

#include "game/content/StarData.h"
#include "game/tutorials/Tutorial.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/battle/combat/HeroFixture.h"

namespace {

// Runs the hero team through battle starts, turns and resets in simulated time and checks the
// state it leaves behind. Most tests register bots, load them as a row of heroes, hand a team
// method a fresh root action and then advance frames or seconds, because the effects sit in that
// action tree and show only once time has passed. Others call the static member and position
// functions directly. Team, wall, ice, levels and users are shared by all the cases of one test,
// so loops over cases clear or overwrite what the previous case left.
class HeroManagerTest : public HeroFixture {
protected:
    // The game's error lines written so far, which the test then accepts.
    std::vector<std::string> TakeErrors() {
        // Errors are recognised by the red colour tag at the start of the line. The whole captured
        // log is cleared afterwards, other lines included, so each call returns only what was
        // logged since the last one and a loop can count errors case by case.
        std::vector<std::string> errors;
        for (const engine::LogLine& line : engine::Log::Captured())
            if (line.text.starts_with("<color=red>")) errors.push_back(line.text);
        engine::Log::ClearCaptured();
        return errors;
    }
    // The ids are numbered from 1 in order, bot1, bot2 and so on, and the tests rely on that order
    // when they compare rows and line-ups.
    std::vector<std::string> Bots(int count, ColorEnum color = ColorEnum::Red) {
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i) {
            ids.push_back("bot" + std::to_string(i + 1));
            Bot(ids.back(), color);
        }
        return ids;
    }
    // Reduces the members to their ids so that one comparison checks both who is in the team and
    // in which order.
    static std::vector<std::string> IdsOf(const std::vector<std::shared_ptr<UserHeroData>>& members) {
        std::vector<std::string> ids;
        for (const auto& member : members) ids.push_back(member->characterID);
        return ids;
    }
};

TEST_F(HeroManagerTest, TheRowIsCentred) {
    struct Case {
        int count;
        std::vector<float> xs;
    };
    // Each row is symmetric about 0, but the step between neighbours is not fixed: it grows from
    // 212.18 for two heroes to 218.89 for five. A formula with one constant spacing would fail
    // here.
    const Case cases[] = {
        {1, {0}},
        {2, {-106.09f, 106.09f}},
        {3, {-215.91f, 0, 215.91f}},
        {4, {-326.66f, -108.89f, 108.89f, 326.66f}},
        {5, {-437.78f, -218.89f, 0, 218.89f, 437.78f}},
    };
    for (const Case& c : cases)
        for (int a = 0; a < c.count; ++a)
            EXPECT_NEAR(HeroManager::HeroXPosition(a, c.count), c.xs[a], 0.01f) << c.count << " " << a;

    // The same positions must reach the real objects. Hero i of the loaded team stands at place i,
    // and the middle one of five is exactly at 0, so it can be compared without a tolerance.
    const std::vector<Hero*> five = LoadTeam(Bots(5));
    ASSERT_EQ(five.size(), 5u);
    EXPECT_NEAR(five[0]->transform().anchoredPosition().x, -437.78f, 0.01f);
    EXPECT_EQ(five[2]->transform().anchoredPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(five[4]->gameObject()->parent(), team->heroesParent.Get());
}

// GetMembers repairs a bad save instead of failing: unknown bots are dropped, the list is cut to
// five and an index out of range is brought back to an existing team. Each kind of repair logs one
// error. Only a team with no owned bot left makes StartGame refuse.
TEST_F(HeroManagerTest, ADamagedTeamIsMendedAndAnEmptyOneRefused) {
    struct Case {
        const char* what;
        std::vector<std::string> saved;
        int index;
        std::vector<std::string> members;
        size_t errors;
    };
    // One more than the five a team can hold, so that the cut drops bot6.
    const std::vector<std::string> six = Bots(6);
    const Case cases[] = {
        {.what = "a plain team",
         .saved = {"bot1", "bot2"},
         .index = 0,
         .members = {"bot1", "bot2"},
         .errors = 0},
        {.what = "a bot not owned",
         .saved = {"bot1", "stranger", "bot2"},
         .index = 0,
         .members = {"bot1", "bot2"},
         .errors = 1},
        {.what = "six bots",
         .saved = six,
         .index = 0,
         .members = {"bot1", "bot2", "bot3", "bot4", "bot5"},
         .errors = 1},
        {.what = "an index past the teams", .saved = {"bot3"}, .index = 7, .members = {"bot3"}, .errors = 1},
        {.what = "a negative index", .saved = {"bot4"}, .index = -1, .members = {"bot4"}, .errors = 1},
    };
    for (const Case& c : cases) {
        // Order matters here: the owned heroes and all three teams are emptied first, Team then
        // fills in the six bots, and the case's own list is written last so that it replaces
        // whatever stands in that team.
        users->userData->heroes.clear();
        for (int i = 0; i < 3; ++i) users->userData->teams[i]->characterIDs.clear();
        Team(six);
        // The saved team goes into team 2 (the last) for the index past the teams, else team 0.
        users->userData->teams[c.index > 2 ? 2 : 0]->characterIDs = c.saved;
        // Starts at 0, a valid place in the row, so the -1 checked below must have been written by
        // GetMembers. Outside a tutorial line-up nobody is new.
        int newHero = 0;
        EXPECT_EQ(IdsOf(HeroManager::GetMembers(*users->userData, c.index, newHero)), c.members) << c.what;
        EXPECT_EQ(newHero, -1);
        // Reading the errors also empties the log, which keeps this case's repairs out of the next
        // count.
        EXPECT_EQ(TakeErrors().size(), c.errors) << c.what;
    }

    // Index 1 holds nobody the player owns, so dropping the stranger leaves no members at all.
    users->userData->teams[1]->characterIDs = {"stranger"};
    PendingActionPtr start = AnimationManager::GetNewRootAction();
    EXPECT_FALSE(team->StartGame(start, 1));
    Seconds(2);
    EXPECT_TRUE(team->heroes.empty());
    EXPECT_EQ(ice->cubes.size(), 0u) << "no wall is built";
    // Dropping the stranger logs an error of its own, so the refusal is looked for in the last
    // line. The message counts teams from 1, hence "team 2" for index 1.
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("Cannot start a battle: team 2 has no bot the player owns"),
              std::string::npos);
}

// With the team selection hidden, the line-up has as many bots as the level number, up to those
// owned, and the saved team is ignored. From level 3 on the third bot stands in front, so the row
// reads bot3, bot1, bot2. The new hero's index is its place in that row, not its place among the
// owned bots.
TEST_F(HeroManagerTest, AHiddenTeamSelectionTakesTheFirstOwnedBotsAndTheLastJoins) {
    const std::vector<std::string> owned = Bots(4);
    Team(owned);
    // A saved team that differs from every expected line-up, so using it by mistake would show at
    // once.
    users->userData->teams[0]->characterIDs = {"bot4"};
    auto* tutorials = metrics->gameObject()->AddComponent<TutorialManager>();
    auto lesson = std::make_shared<Tutorial>();
    lesson->hideTeamSelection = true;
    struct Case {
        int level;
        std::vector<std::string> members;
        int newHero;
    };
    // On level 2 the newcomer bot2 is at index 1, on level 3 bot3 is at index 0 because it goes to
    // the front, and on level 4 bot4 is at index 3. Level 5 finds no fifth owned bot, so the row
    // stays as it was and nobody is new.
    const Case cases[] = {
        {.level = 1, .members = {"bot1"}, .newHero = -1},
        {.level = 2, .members = {"bot1", "bot2"}, .newHero = 1},
        {.level = 3, .members = {"bot3", "bot1", "bot2"}, .newHero = 0},
        {.level = 4, .members = {"bot3", "bot1", "bot2", "bot4"}, .newHero = 3},
        {.level = 5, .members = {"bot3", "bot1", "bot2", "bot4"}, .newHero = -1},
    };
    for (const Case& c : cases) {
        // The tutorials are keyed by the level number, which starts at 1, while the campaign list
        // starts at 0.
        tutorials->tutorialsByLevelNum[c.level] = lesson;
        levels->levelData = campaign[c.level - 1];
        int newHero = 0;
        EXPECT_EQ(IdsOf(HeroManager::GetMembers(*users->userData, 0, newHero)), c.members) << c.level;
        EXPECT_EQ(newHero, c.newHero) << c.level;
    }

    // On level 3 the third bot makes its entrance over the board, then lands in front.
    levels->levelData = campaign[2];
    PendingActionPtr start = AnimationManager::GetNewRootAction();
    ASSERT_TRUE(team->StartGame(start, 0));
    Seconds(0.3);
    ASSERT_EQ(team->heroes.size(), 3u);
    Hero* newcomer = team->heroes[0].Get();
    EXPECT_EQ(newcomer->gameCharacter->characterData->name, "bot3");
    // At 0.3 s the entrance has not become visible yet: the hero is three times its size, fully
    // transparent and on a surface with its own sorting.
    EXPECT_EQ(newcomer->transform().localScale().x, 3);
    EXPECT_EQ(newcomer->GetComponent<engine::Group>()->alpha(), 0);
    EXPECT_TRUE(newcomer->GetComponent<engine::Surface>()->overrideSorting());
    Seconds(0.4);
    EXPECT_EQ(FloatingWords(), std::vector<std::string>{HeroManager::NEW_HERO_TEXT});
    Seconds(1.5);
    // About 2.2 s after the start the hero has landed. Its scale and place are those of an
    // ordinary member, and the extra surface must be gone so that it is sorted with the rest
    // again.
    EXPECT_EQ(newcomer->transform().localScale().x, 1);
    EXPECT_EQ(newcomer->transform().anchoredPosition(), engine::Vec2(HeroManager::HeroXPosition(0, 3), 0));
    EXPECT_EQ(newcomer->GetComponent<engine::Surface>(), nullptr);
    EXPECT_EQ(team->heroes[1]->transform().localScale().x, 1) << "the others stand in place at once";
}

// The leader is the first in row order that has a passive ability, so "leader" wins over "later".
// Only its passives with a visible icon send a copy to the status row.
TEST_F(HeroManagerTest, TheFirstMemberWithAPassiveAbilityLeadsAndItsIconsFlyTogether) {
    for (const char* id : {"plain1", "plain2"}) Bot(id, ColorEnum::Red);
    Bot("leader", ColorEnum::Green)->passiveAbilityDatas.resize(2);
    Bot("later", ColorEnum::Purple)->passiveAbilityDatas.resize(1);
    const std::vector<Hero*> heroes = LoadTeam({"plain1", "plain2", "leader", "later"});
    // Two visible passives and one hidden one on the leader, plus one on the hero that must not
    // lead. Just the two visible ones may end up in the row.
    auto shown = GivePassive(heroes[2]);
    auto hidden = GivePassive(heroes[2], false);
    auto alsoShown = GivePassive(heroes[2]);
    GivePassive(heroes[3]);
    team->ChooseLeader(AnimationManager::GetNewRootAction());
    EXPECT_EQ(team->teamBonusHero.Get(), heroes[2]);
    Frames(1);
    engine::Object* row = battle->statusEffectsParent.Get();
    // The two copies wait together at the leader for their 0.5 s start.
    int copies = 0;
    engine::Object* layer = flying->flyingIconsParent.Get();
    // The layer is filtered by component, so that other things flying there are not counted as
    // copies.
    for (int i = 0; i < layer->childCount(); ++i)
        if (layer->GetChild(i)->GetComponent<StatusEffect>()) {
            ++copies;
            EXPECT_EQ(layer->GetChild(i)->transform.position(), heroes[2]->transform().position());
        }
    EXPECT_EQ(copies, 2);
    // By now the copies have landed. Each visible passive knows its copy in the row, the hidden
    // one has none, and the row's count of two shows that the fourth hero added nothing.
    Seconds(1.3);
    EXPECT_TRUE(shown->teamBonusStatusEffect);
    EXPECT_TRUE(alsoShown->teamBonusStatusEffect);
    EXPECT_FALSE(hidden->teamBonusStatusEffect);
    EXPECT_EQ(row->childCount(), 2);
}

TEST_F(HeroManagerTest, ALevelStartResetsTheTeamAndMultiAttackFollowsTheLevel) {
    const std::vector<std::string> ids = Bots(2);
    Team(ids);
    // Leftovers of an earlier battle, a splash share and a shield, which the start has to wipe.
    team->splashKillingAttack = 0.5f;
    GainShield(ColorEnum::None, 0.5f, -1, 0);
    battle->noMultiAttack = true;
    ASSERT_TRUE(team->StartGame(AnimationManager::GetNewRootAction(), 0));
    EXPECT_EQ(team->aoeLinksNeeded, HeroManager::NO_AOE_LINKS);
    EXPECT_EQ(team->splashKillingAttack, 0);
    EXPECT_TRUE(team->shields.empty());
    Seconds(3);
    ASSERT_EQ(team->heroes.size(), 2u);
    // A handle turns false once its object is destroyed, so it can still be tested after the
    // second start, when a raw pointer would dangle.
    engine::Handle<Hero> before = team->heroes[0];
    battle->noMultiAttack = false;
    ASSERT_TRUE(team->StartGame(AnimationManager::GetNewRootAction(), 0));
    EXPECT_EQ(team->aoeLinksNeeded, HeroManager::AOE_LINKS_NEEDED);
    Seconds(3);
    EXPECT_FALSE(before) << "the previous battle's heroes are gone";
    EXPECT_EQ(team->heroes.size(), 2u);
    // Both starts use the same two bots. Shares kept from the first start would raise the total
    // above 200.
    EXPECT_EQ(wall->maxHealth, 200);
}

TEST_F(HeroManagerTest, TheWallIsBuiltFromTheHeartsAsTheyLand) {
    // The first number is the bot's wall share and the last its repair. The shares 120, 90 and 150
    // make 360, and the bonus below adds 30 for a wall of 390. The repairs 10, 4 and 6 make the
    // recovery of 20.
    Bot("a", ColorEnum::Red, 120, 8, 10);
    Bot("b", ColorEnum::Green, 90, 8, 4);
    Bot("c", ColorEnum::Purple, 150, 8, 6);
    const std::vector<Hero*> heroes = LoadTeam({"a", "b", "c"});
    team->teamBonusHero = heroes[0];
    // A team bonus at the build raises the second share.
    auto bonus = GivePassive(heroes[0], true, AbilityTrigger::BEFORE_BUILD_WALL);
    Hero* second = heroes[1];
    // Changes both the share and the text on the heart. The wall must read the share after this
    // effect has run, or the second heart would add 90 and the total would stop at 360.
    bonus->effect = [second] {
        second->wallHealthContribution += 30;
        second->wallHealthContributionText->SetText(std::to_string(second->wallHealthContribution));
    };
    wall->PreStartGame();
    wall->StartGame(AnimationManager::GetNewRootAction(), 0);
    Seconds(0.15);
    // After 0.15 s the hearts are out and the bonus has already run, but the build pause is not
    // over, so no cube stands yet.
    std::vector<ColorSquare*> hearts = FlyingSquares();
    ASSERT_EQ(hearts.size(), 3u);
    EXPECT_EQ(hearts[0]->color(), ColorEnum::Heart);
    EXPECT_EQ(hearts[0]->text->text(), "120");
    EXPECT_EQ(hearts[0]->transform().position(), heroes[0]->transform().position());
    EXPECT_EQ(hearts[1]->text->text(), "120") << "rewritten by the team bonus";
    EXPECT_TRUE(ice->cubes.empty());

    // The cubes appear after the 0.5 s pause; the hearts land 0.75 s later, a quarter second apart.
    std::vector<std::string> shown;
    std::vector<int> changedAt;
    // Records each new label text with the frame it appeared in. The gaps of 45 and 15 frames
    // checked below stand for 0.75 s and 0.25 s, at 60 frames a second.
    for (int frame = 0; frame < 240; ++frame) {
        Frames(1);
        if (shown.empty() || shown.back() != wall->label->text()) {
            shown.push_back(wall->label->text());
            changedAt.push_back(frame);
        }
    }
    // The label goes from empty to 0 when the wall is built, then adds each heart as it lands:
    // 120, 120 + 120 = 240, 240 + 150 = 390.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "0", "120", "240", "390"}));
    ASSERT_EQ(changedAt.size(), 5u);
    EXPECT_NEAR(changedAt[2] - changedAt[1], 45, 1) << "the first heart lands 0.75 s after the build";
    EXPECT_NEAR(changedAt[3] - changedAt[2], 15, 1);
    EXPECT_NEAR(changedAt[4] - changedAt[3], 15, 1);
    EXPECT_EQ(ice->cubes.size(), 51u);
    EXPECT_EQ(wall->maxHealth, 390);
    EXPECT_EQ(wall->recovery, 20);
    EXPECT_TRUE(FlyingSquares().empty());
}

TEST_F(HeroManagerTest, ALevelWithoutAWallBuildsNone) {
    battle->noWall = true;
    LoadTeam(Bots(2));
    wall->StartGame(AnimationManager::GetNewRootAction(), 0);
    Seconds(3);
    // The health is a flat figure here, since no heart flies to bring the bots' shares.
    EXPECT_EQ(wall->maxHealth, 10000);
    EXPECT_TRUE(FlyingSquares().empty());
    EXPECT_TRUE(ice->cubes.empty());
}

// A hero without power does nothing and says nothing, while a stunned or slimed one with power
// shows a word instead of attacking. With no enemy the power turns into bonus charge, unless the
// level bans abilities.
TEST_F(HeroManagerTest, OnlyHeroesWithPowerThatAreFreeAttack) {
    struct Case {
        const char* what;
        float power;
        bool stunned = false, slimed = false, noEnemy = false, noAbilities = false;
        int enemyHealth = 0, charge = 0;
        std::vector<std::string> words = {};
    };
    // The attack deals 8 x 2 = 16, leaving 84 of 100. Without an enemy the hero gets a quarter of
    // the usual 20 charge per unit of power: 2 x 20 / 4 = 10.
    const Case cases[] = {
        {.what = "attacks", .power = 2, .enemyHealth = 84},
        {.what = "no power", .power = 0, .enemyHealth = 100},
        {.what = "stunned", .power = 2, .stunned = true, .enemyHealth = 100, .words = {"Stunned!"}},
        {.what = "slimed", .power = 2, .slimed = true, .enemyHealth = 100, .words = {"Slimed!"}},
        {.what = "no enemy", .power = 2, .noEnemy = true, .charge = 10, .words = {"Bonus!"}},
        {.what = "no enemy, no abilities", .power = 2, .noEnemy = true, .noAbilities = true},
    };
    levels->levelData = campaign[0];
    for (const Case& c : cases) {
        // The previous case's heroes, enemies and flying icons are removed, and one frame passes
        // for that to take effect before the new case is set up.
        team->heroes.clear();
        levels->enemies.clear();
        levels->liveEnemies.clear();
        FlyingIconManager::DestroyAll();
        Frames(1);
        battle->noAbilities = c.noAbilities;
        Hero* hero = OneHero(ColorEnum::Red);
        Ability* active = GiveActive(hero);
        Enemy* enemy = c.noEnemy ? nullptr : AddEnemy(ColorEnum::Green, 100);
        // Both values are needed: attacks use the current power, while the bonus charge is worked
        // out from the power before the line bonus.
        hero->turnMultiplier = hero->turnMultiplierBeforeBonus = c.power;
        if (c.stunned) hero->gameCharacter->SetStunnedTurns(1);
        if (c.slimed) hero->slime = MakeRect(hero->gameObject(), "Slime", {40, 40});
        team->DoHeroTurn(AnimationManager::GetNewRootAction());
        Frames(1);
        EXPECT_EQ(FloatingWords(), c.words) << c.what;
        Seconds(1.5);
        if (enemy) {
            EXPECT_EQ(HealthOf(enemy), c.enemyHealth) << c.what;
        }
        EXPECT_EQ(ChargeGained(active), c.charge) << c.what;
    }
}

// Targets are chosen late. If both heroes picked theirs when the turn was set up, both would aim
// at the weak enemy and the strong one would keep its 50. As it is, the first hit of 20 kills and
// the second takes 50 to 30.
TEST_F(HeroManagerTest, EachHeroTakesItsTargetWhenItsOwnStepRuns) {
    Bot("first", ColorEnum::Red, 100, 20);
    Bot("second", ColorEnum::Red, 100, 20);
    const std::vector<Hero*> heroes = LoadTeam({"first", "second"});
    engine::Handle<Enemy> weak = AddEnemy(ColorEnum::Green, 20, 1);
    Enemy* strong = AddEnemy(ColorEnum::Green, 50, 3);
    for (Hero* hero : heroes) hero->turnMultiplier = 1;
    team->DoHeroTurn(AnimationManager::GetNewRootAction());
    Seconds(3);
    EXPECT_FALSE(weak) << "the first hero's hit kills it";
    EXPECT_EQ(HealthOf(strong), 30) << "the second hero moved on to the next target";
}

// The bonus is applied to the values from before the bonus, so calling it again replaces the
// earlier result. A bonus at or below the grid's base changes nothing and never lowers the power.
TEST_F(HeroManagerTest, TheLineBonusActsAboveTheBaseAndNeverCompounds) {
    const std::vector<Hero*> heroes = LoadTeam(Bots(4));
    for (Hero* hero : heroes) hero->turnMultiplierBeforeBonus = hero->turnMultiplier = 2;
    heroes[1]->slime = MakeRect(heroes[1]->gameObject(), "Slime", {40, 40});
    heroes[2]->gameCharacter->SetStunnedTurns(1);
    heroes[3]->turnMultiplierBeforeBonus = heroes[3]->turnMultiplier = 0;
    wall->maxHealth = 100;
    wall->healBeforeBonus = wall->heal = 10;
    struct Case {
        float base, bonus;
        float power, heal;
    };
    // The order of the cases matters. After 1.5 has raised the power to 3, a bonus of 1.8 must
    // give 2 x 1.8 = 3.6 and not 3 x 1.8 = 5.4. The repair follows in the same way, 10 x 1.8 = 18.
    const Case cases[] = {
        {.base = 1, .bonus = 1, .power = 2, .heal = 10},
        {.base = 1.5f, .bonus = 1.5f, .power = 2, .heal = 10},
        {.base = 1.5f, .bonus = 1.3f, .power = 2, .heal = 10},
        {.base = 1, .bonus = 1.5f, .power = 3, .heal = 15},
        {.base = 1, .bonus = 1.8f, .power = 3.6f, .heal = 18},
    };
    for (const Case& c : cases) {
        grid->baseLineBonus = c.base;
        team->ApplyInstantLineBonus(c.bonus);
        EXPECT_FLOAT_EQ(heroes[0]->turnMultiplier, c.power) << c.bonus;
        EXPECT_FLOAT_EQ(wall->heal, c.heal) << c.bonus;
    }
    // These checks read what the last case left: 8 x 3.6 = 28.8, rounded up to 29. The other three
    // heroes never took part in the bonus.
    EXPECT_EQ(heroes[0]->damageText->text(), "29");
    EXPECT_EQ(heroes[1]->turnMultiplier, 2) << "slimed";
    EXPECT_EQ(heroes[2]->turnMultiplier, 2) << "stunned";
    EXPECT_EQ(heroes[3]->turnMultiplier, 0) << "no power";
    EXPECT_EQ(wall->repairLabel->text(), "+18");
}

TEST_F(HeroManagerTest, ResetCountsShieldsThenHeroesThenTheFrozenWall) {
    const std::vector<Hero*> heroes = LoadTeam(Bots(2));
    HeroShieldDataPtr shield = GainShield(ColorEnum::None, 0.5f, 1, 0);
    heroes[0]->turnMultiplier = heroes[1]->turnMultiplier = 3;
    heroes[1]->SetColorOverride(ColorEnum::Green, 1);
    wall->SetFrozenTurns(2);
    // One reset takes one turn off everything that lasts: the shield and the colour override end,
    // while the freeze of two turns has one left.
    team->Reset();
    EXPECT_TRUE(team->shields.empty());
    EXPECT_EQ(heroes[0]->turnMultiplier + heroes[1]->turnMultiplier, 0);
    EXPECT_EQ(heroes[1]->color(), ColorEnum::Red);
    EXPECT_EQ(wall->frozenTurns(), 1);
}

TEST_F(HeroManagerTest, TheEndOfTheGameMergesTheDamageLabels) {
    const std::vector<Hero*> heroes = LoadTeam(Bots(2));
    // Makes sure each label starts on a surface of its own, since the check after the end would
    // otherwise pass without anything being removed.
    ASSERT_NE(heroes[0]->damageText->GetComponent<engine::Surface>(), nullptr);
    team->OnGameEnd();
    Frames(1);
    for (Hero* hero : heroes) EXPECT_EQ(hero->damageText->GetComponent<engine::Surface>(), nullptr);
}

// The goals take no team as an argument; they judge whichever heroes are in the battle at the
// moment, so each case loads its own row first.
TEST_F(HeroManagerTest, StarGoalsJudgeTheTeamInBattle) {
    Bot("red1", ColorEnum::Red, 100, 8, 10, 3)->species = CharacterSpecies::RETROBOT;
    Bot("red2", ColorEnum::Red, 100, 8, 10, 4)->species = CharacterSpecies::RETROBOT;
    Bot("green", ColorEnum::Green, 100, 8, 10, 2)->species = CharacterSpecies::SENTINEL;
    struct Case {
        std::vector<std::string> team;
        StarData goal;
        bool met;
    };
    // The last number given to a bot is its cost. 3 + 4 = 7 just meets the limit of 7, and adding
    // the green bot makes 9, which fails. One bot of another colour or species is enough to fail
    // the other two goals.
    const Case cases[] = {
        {{"red1", "red2"}, {.type = StarType::TEAM_COST, .int1 = 7}, true},
        {{"red1", "red2", "green"}, {.type = StarType::TEAM_COST, .int1 = 7}, false},
        {{"red1", "red2"}, {.type = StarType::LIMITED_COLORS, .color1 = ColorEnum::Red}, true},
        {{"red1", "green"}, {.type = StarType::LIMITED_COLORS, .color1 = ColorEnum::Red}, false},
        {{"red1", "red2"}, {.type = StarType::ONE_FAMILY, .species1 = CharacterSpecies::RETROBOT}, true},
        {{"red2", "green"}, {.type = StarType::ONE_FAMILY, .species1 = CharacterSpecies::RETROBOT}, false},
    };
    for (const Case& c : cases) {
        team->heroes.clear();
        LoadTeam(c.team);
        EXPECT_EQ(c.goal.Fulfilled(), c.met) << c.team.size() << " " << static_cast<int>(c.goal.type);
    }
    // The last case left red2 and green in the row, costing 4 + 2.
    EXPECT_EQ(team->GetTeamCost(), 6);
}

}  // namespace

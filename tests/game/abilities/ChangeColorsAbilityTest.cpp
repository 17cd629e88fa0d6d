// The recolouring abilities on real boards: replacing and creating symbols with their gates, whole lines
// on every board size, spreading into neighbours, and the texts of every board ability.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/abilities/ChangeColorsAbility.h"
#include "tests/game/abilities/BoardAbilityFixture.h"

namespace {

// Five reds; the top row of hearts always leaves a link for the hint.
const std::vector<std::string> FIVE_REDS = {"hhhhhh", "lgdpgl", "grdlrp", "pdlgdg", "lrgplr", "dplrdp"};

// Runs the recolouring abilities from records made through the class registry and compares
// pictures of the board, one letter per square, before and after. A test adds an owner, makes the
// ability in one of its lists, paints the board, raises BEFORE_TURN and lets time pass, because a
// square changes only when its flying copy lands. Tests that loop over cases keep one scene, so
// owners and abilities of an earlier case must be cleared or knowingly reused, or they would fire
// again. The last test raises no trigger and reads only the descriptions.
enum class OwnerKind { HERO, ENEMY_WITH_RAINBOW_TEAM, ENEMY_WITH_FOUR_COLOURS };

}  // namespace

class ChangeColorsAbilityTest : public BoardAbilityFixture {
protected:
    // The owner of the record: a red hero, or an enemy beside a team of five or four colours.
    AbilityUser* MakeOwner(OwnerKind owner) {
        if (owner == OwnerKind::HERO) return AddHero(ColorEnum::Red);
        // Four colours means all but purple, which leaves purple as the one colour that no hero
        // carries.
        for (ColorEnum color : ColorEnumHelper::ALL_COLORS)
            if (owner == OwnerKind::ENEMY_WITH_RAINBOW_TEAM || color != ColorEnum::Purple) AddHero(color);
        return AddEnemy(ColorEnum::Green);
    }
    // Sums the base class's count over the board's symbol colours; copies of other colours, such
    // as blockers, are not counted. The base call needs its class name because this overload hides
    // it.
    int FlyingSymbols() const {
        int found = 0;
        for (ColorEnum color : ColorSquare::gridSquareColors)
            found += BoardAbilityFixture::FlyingSymbols(color);
        return found;
    }
};

TEST_F(ChangeColorsAbilityTest, ReplacesOrCreatesSymbolsByFlyingCopiesThenFindsANewHint) {
    struct Case {
        const char* what;
        OwnerKind owner;
        std::vector<AbilityDataField> fields;
        // Copies in the air together, squares changed, and how many of `letter` the board gains.
        int flying;
        int changed;
        char letter;
        int gained;
    };
    // In the second case no count is given, so both pairs take all five reds: 5 + 5 = 10 copies
    // fly, but only 5 squares end up different, all purple. With a count of 3, only three of the
    // five reds go.
    const Case cases[] = {
        {.what = "three of five reds turn green",
         .owner = OwnerKind::HERO,
         .fields = {Int("count", 3), Color("old1", ColorEnum::Red), Color("new1", ColorEnum::Green)},
         .flying = 3,
         .changed = 3,
         .letter = 'g',
         .gained = 3},
        {.what = "old1 equal to old2 with new2: each red twice, the later change wins",
         .owner = OwnerKind::HERO,
         .fields = {Color("old1", ColorEnum::Red), Color("new1", ColorEnum::Green),
                    Color("old2", ColorEnum::Red), Color("new2", ColorEnum::Purple)},
         .flying = 10,
         .changed = 5,
         .letter = 'p',
         .gained = 5},
        {.what = "create three light blue",
         .owner = OwnerKind::HERO,
         .fields = {Int("count", 3), Color("new1", ColorEnum::Ltblue)},
         .flying = 3,
         .changed = 3,
         .letter = 'l',
         .gained = 3},
        {.what = "an enemy's useless colour when the team carries all five: nothing",
         .owner = OwnerKind::ENEMY_WITH_RAINBOW_TEAM,
         .fields = {Int("count", 2), Color("new1", ColorEnum::Useless)},
         .flying = 0,
         .changed = 0,
         .letter = 'p',
         .gained = 0},
        {.what = "an enemy's useless colour when no hero is purple: purple",
         .owner = OwnerKind::ENEMY_WITH_FOUR_COLOURS,
         .fields = {Int("count", 2), Color("new1", ColorEnum::Useless)},
         .flying = 2,
         .changed = 2,
         .letter = 'p',
         .gained = 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Seeded anew for each case, so the squares picked do not depend on the cases that ran
        // before.
        engine::Random::Seed(5);
        AbilityUser* user = MakeOwner(c.owner);
        const bool enemy = c.owner != OwnerKind::HERO;
        Make(user, enemy ? user->enemyAbilities : user->activeAbilities,
             Ability("ChangeColorsAbility", AbilityTrigger::BEFORE_TURN, c.fields));
        Paint(FIVE_REDS);
        // Emptied after painting, so the size read at the end tells whether the ability itself led
        // to a new hint: 4 squares after a change, 0 when nothing changed.
        grid->ClearHint();
        const std::vector<std::string> before = Picture();

        // Raised by hand and not through RaiseFor, because the board has to be looked at while the
        // copies are still in the air.
        battle->TriggerAbilities(AnimationManager::GetNewRootAction(), AbilityTrigger::BEFORE_TURN, nullptr);
        // An enemy pauses half a second before its effect; a hero starts at once.
        Seconds(enemy ? 0.8 : 0.3);
        // For an enemy, 0.8 seconds less the half-second pause leaves 0.3, so both kinds of owner
        // are looked at the same time into the flight.
        EXPECT_EQ(FlyingSymbols(), c.flying);
        EXPECT_EQ(Picture(), before) << "nothing changes before its copy lands";
        Seconds(2);
        const std::vector<std::string> after = Picture();
        EXPECT_EQ(Changed(before, after), c.changed);
        EXPECT_EQ(Letters(after, c.letter) - Letters(before, c.letter), c.gained);
        EXPECT_EQ(grid->_cachedHint.size(), c.changed > 0 ? 4u : 0u) << "a change finds a new hint";

        // The next case starts from a fresh scene.
        for (auto& hero : team->heroes) engine::Object::Destroy(hero->gameObject());
        team->heroes.clear();
        for (auto& foe : levels->enemies) engine::Object::Destroy(foe->gameObject());
        // AddEnemy appends to both lists and numbers the enemy by the size of this one, so both
        // are emptied.
        levels->enemies.clear();
        levels->liveEnemies.clear();
        // Destroyed objects stay pending for a while; a frame lets them go before the next case
        // adds its owner.
        Frames(1);
    }
}

TEST_F(ChangeColorsAbilityTest, AUsefulColourIsFixedAtFirstUseAndClosesTheGateWhileOffTheBoard) {
    AddHero(ColorEnum::Dkblue);
    AbilityUser* enemy = AddEnemy(ColorEnum::Green);
    // Make returns the base type, and the cast is not checked at run time, so the class name in
    // the record must be the class cast to.
    auto* ability = static_cast<ChangeColorsAbility*>(Make(
        enemy, enemy->enemyAbilities,
        Ability("ChangeColorsAbility", AbilityTrigger::BEFORE_TURN,
                {Int("count", 2), Color("old1", ColorEnum::Useful), Color("new1", ColorEnum::Blocker)})));
    Paint(FIVE_REDS);
    RaiseFor(AbilityTrigger::BEFORE_TURN, nullptr, 3);
    // The only hero is dark blue, so that is the one colour that can count as useful here.
    EXPECT_EQ(ability->cachedUsefulColor, ColorEnum::Dkblue);
    EXPECT_EQ(Squares(ColorEnum::Blocker), 2);

    // Without dark blue on the board the gate stays shut, even after the team changes.
    Paint({"hhhhhh", "lgrpgl", "grglrp", "pglgrg", "lrgplr", "rplrgp"});
    // Red is on this board, so choosing the useful colour afresh would open the gate and make two
    // blockers. Finding none shows that the dark blue kept from the first use still decides.
    team->heroes.front()->colorOverride = ColorEnum::Red;
    RaiseFor(AbilityTrigger::BEFORE_TURN, nullptr, 3);
    EXPECT_EQ(Squares(ColorEnum::Blocker), 0);
    EXPECT_EQ(ability->cachedUsefulColor, ColorEnum::Dkblue);
}

TEST_F(ChangeColorsAbilityTest, APassiveReplaceRunsOnlyWhileAnOldColourIsOnTheBoard) {
    AbilityUser* leader = AddHero(ColorEnum::Red);
    team->teamBonusHero = leader->GetComponent<Hero>();
    Make(leader, leader->passiveAbilities,
         Ability("ChangeColorsAbility", AbilityTrigger::BEFORE_TURN,
                 {Color("old1", ColorEnum::Bad), Color("new1", ColorEnum::Red)}));
    Paint(FIVE_REDS);
    RaiseFor(AbilityTrigger::BEFORE_TURN, nullptr, 2);
    // The board starts with five reds and the ability makes red, so any run would raise the count.
    EXPECT_EQ(Squares(ColorEnum::Red), 5);
    EXPECT_EQ(SoundsOf("clipActivateAbility"), 0) << "a shut gate plays nothing";

    // Any hazard matches Bad.
    At(0, 0)->ChangeColor(ColorEnum::Poison);
    // Neither corner was red before, so turning both hazards red gives 5 + 2 = 7 and no red is
    // lost on the way.
    At(5, 5)->ChangeColor(ColorEnum::Bomb);
    RaiseFor(AbilityTrigger::BEFORE_TURN, nullptr, 2);
    EXPECT_EQ(Squares(ColorEnum::Red), 7);
}

TEST_F(ChangeColorsAbilityTest, ARefreshOfTheWholeBoardStillDropsColoursWhenEveryColourIsRestricted) {
    AddHero(ColorEnum::Red);
    AbilityUser* enemy = AddEnemy(ColorEnum::Green);
    // Restrictions of a live enemy on all six colours.
    for (ColorEnum color : ColorSquare::gridSquareColors) {
        // One restriction per colour, each with its own icon tied to the enemy. Together they
        // leave no colour free for a random pick.
        auto restriction = std::make_shared<ColorDropRestriction>();
        auto* icon = engine::Object::Create("Icon")->AddComponent<StatusEffect>();
        icon->targetEnemy = enemy->GetComponent<Enemy>();
        restriction->Init(icon, color, -1);
        grid->RegisterDropRestriction(restriction);
    }
    AbilityUser* hero = team->heroes.front()->GetComponent<AbilityUser>();
    Make(hero, hero->activeAbilities,
         Ability("ChangeColorsAbility", AbilityTrigger::BEFORE_TURN,
                 {Int("count", 36), Color("new1", ColorEnum::Random)}));
    // 36 is every square of the 6 by 6 board, so the text speaks of the whole grid and not of a
    // number of tiles.
    EXPECT_EQ(hero->GetActiveDescription(), "Refresh entire grid");
    Paint(FIVE_REDS);
    RaiseFor(AbilityTrigger::BEFORE_TURN, nullptr, 2);
    // The colours are random, so the check is only that each square still holds one of the six
    // symbols.
    for (const std::string& row : Picture())
        for (char letter : row) EXPECT_NE(std::string("lgdrph").find(letter), std::string::npos) << row;
}

TEST_F(ChangeColorsAbilityTest, ALineOfColourCoversAWholeRowOrColumnOfTheBoardsOwnSize) {
    struct Case {
        int rows, cols;
        std::vector<std::string> board;
    };
    const Case cases[] = {
        // Hearts around the line keep a hint at hand, so the board is never dealt again.
        {4, 4, {"hhhh", "lgdr", "hhhh", "hhhh"}},
        {6, 4, {"hhhh", "lgdr", "hhhh", "hhhh", "rdgl", "hhhh"}},
        {6, 6, {"hhhhhh", "lgdrlg", "hhhhhh", "hhhhhh", "rdglrd", "hhhhhh"}},
    };
    // Whether a row or a column is drawn depends on chance, so each board is tried with several
    // seeds.
    for (const Case& c : cases)
        for (int seed : {1, 2, 3, 4}) {
            SCOPED_TRACE(std::to_string(c.rows) + " by " + std::to_string(c.cols) + " seed " +
                         std::to_string(seed));
            Build(c.rows, c.cols);
            // The hero outlives Build, so the ability is made on the first pass only. Adding one
            // each time would draw several lines on one trigger.
            if (team->heroes.empty()) {
                AbilityUser* hero = AddHero(ColorEnum::Purple);
                Make(hero, hero->activeAbilities,
                     Ability("LineOfColorAbility", AbilityTrigger::BEFORE_TURN,
                             {Color("color", ColorEnum::Purple), Int("count", 1)}));
            }
            Paint(c.board);
            // Seeded last, just before the trigger, so that random numbers used while building or
            // painting cannot shift the choice.
            engine::Random::Seed(seed);
            RaiseFor(AbilityTrigger::BEFORE_TURN, nullptr, 2);
            const std::vector<std::string> after = Picture();
            bool fullRow = false, fullColumn = false;
            for (const std::string& row : after) fullRow = fullRow || row == std::string(c.cols, 'p');
            for (int col = 0; col < c.cols; ++col) {
                bool all = true;
                for (const std::string& row : after) all = all && row[col] == 'p';
                fullColumn = fullColumn || all;
            }
            // Exactly one of the two must hold; the inequality fails both when no line is complete
            // and when a row and a column are.
            EXPECT_TRUE(fullRow != fullColumn) << testing::PrintToString(after);
            // The boards start without purple, so the count also rules out stray squares. On the 6
            // by 4 board a row gives 4 and a column 6, which shows that the line follows the
            // board's own size.
            EXPECT_EQ(Letters(after, 'p'), fullRow ? c.cols : c.rows);
        }

    // A board all of the colour is left alone.
    Build(4, 4);
    Paint({"pppp", "pppp", "pppp", "pppp"});
    RaiseFor(AbilityTrigger::BEFORE_TURN, nullptr, 2);
    EXPECT_EQ(Letters(Picture(), 'p'), 16);
}

TEST_F(ChangeColorsAbilityTest, DuplicatingSpreadsEachSourceIntoNeighboursNotYetListed) {
    struct Case {
        const char* what;
        int copies;
        std::vector<std::string> before;
        // Exact where the spread cannot vary, else only the count of reds.
        std::vector<std::string> after;
        int reds;
    };
    // In the second case the corner's two neighbours are red, so it adds nothing. The red above it
    // can take the g above and the l beside it, the red to its right that same l and the d beyond.
    // The shared l is listed once, so whichever goes first, three squares turn: 3 + 3 = 6 reds.
    // The first case leaves a choice between two squares, so its picture stays empty and only the
    // count is fixed.
    const Case cases[] = {
        {.what = "a lone corner duplicates into one of its two neighbours",
         .copies = 1,
         .before = {"hhhh", "gdlg", "dlgd", "rgdl"},
         .after = {},
         .reds = 2},
        {.what = "a corner whose two neighbours are red lists nothing; they spread past each other",
         .copies = 2,
         .before = {"hhhh", "gdlg", "rlgd", "rrdl"},
         .after = {"hhhh", "rdlg", "rrgd", "rrrl"},
         .reds = 6},
        {.what = "copies 0 takes every neighbour",
         .copies = 0,
         .before = {"hhhh", "gdlg", "dlgd", "rgdl"},
         .after = {"hhhh", "gdlg", "rlgd", "rrdl"},
         .reds = 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(4, 4);
        // Each case needs a hero with its own number of copies; one left from the case before
        // would spread the reds as well.
        for (auto& hero : team->heroes) engine::Object::Destroy(hero->gameObject());
        team->heroes.clear();
        Frames(1);
        AbilityUser* hero = AddHero(ColorEnum::Red);
        Make(hero, hero->activeAbilities,
             Ability("DuplicateColorsAbility", AbilityTrigger::BEFORE_TURN,
                     {Int("copies", c.copies), Color("color", ColorEnum::Red)}));
        Paint(c.before);
        RaiseFor(AbilityTrigger::BEFORE_TURN, nullptr, 2);
        if (!c.after.empty()) {
            EXPECT_EQ(Picture(), c.after);
        }
        EXPECT_EQ(Letters(Picture(), 'r'), c.reds);
        // The squares that changed must equal the reds gained, 6 - 3 = 3 in the second case, so no
        // other symbol was touched.
        EXPECT_EQ(Changed(c.before, Picture()), c.reds - Letters(c.before, 'r'));
    }
}

TEST_F(ChangeColorsAbilityTest, EveryBoardAbilityDescribesItsRecord) {
    // Chooses which of the holder's lists the ability is made in, and with that, parts of its
    // text.
    enum Role { ACTIVE, PASSIVE, ENEMY };
    struct Case {
        const char* className;
        Role role;
        std::vector<AbilityDataField> fields;
        std::string text;
    };
    // Texts are compared exactly, spaces included. The role and the numbers shape them: a passive
    // create ends in "every turn", 1 gives "turn" where 2 gives "turns", and the enemy
    // restrictions, which set no turns, name no length. An enemy's change into a random colour
    // reads "Remove".
    const Case cases[] = {
        {"ChangeColorsAbility",
         ACTIVE,
         {Color("old1", ColorEnum::Red), Color("new1", ColorEnum::Green)},
         "Change .cr. into .cg."},
        {"ChangeColorsAbility",
         ACTIVE,
         {Int("count", 3), Color("old1", ColorEnum::Red), Color("old2", ColorEnum::Green),
          Color("new1", ColorEnum::Purple)},
         "Change 3 .cr./.cg. into .cp."},
        {"ChangeColorsAbility",
         ENEMY,
         {Color("old1", ColorEnum::Red), Color("new1", ColorEnum::Random)},
         "Remove .cr."},
        {"ChangeColorsAbility",
         ACTIVE,
         {Color("old1", ColorEnum::Red), Color("new1", ColorEnum::Green), Color("old2", ColorEnum::Purple),
          Color("new2", ColorEnum::Ltblue)},
         "Change .cr. into .cg. and change .cp. into .cl."},
        {"ChangeColorsAbility",
         ACTIVE,
         {Int("count", 3), Color("new1", ColorEnum::Ltblue)},
         "Create 3 .cl. tiles"},
        {"ChangeColorsAbility",
         ACTIVE,
         {Int("count", 36), Color("new1", ColorEnum::Red)},
         "Change all tiles to .cr."},
        {"ChangeColorsAbility",
         PASSIVE,
         {Int("count", 2), Color("new1", ColorEnum::Red), Color("new2", ColorEnum::Green),
          Color("new3", ColorEnum::Dkblue)},
         "Create 2 .cr. and .cg. and .cd. tiles every turn"},
        {"DuplicateColorsAbility",
         ACTIVE,
         {Int("copies", 1), Color("color", ColorEnum::Red)},
         "Duplicate  all .cr. tiles"},
        {"DuplicateColorsAbility",
         ACTIVE,
         {Int("copies", 2), Color("color", ColorEnum::Red)},
         "Triplicate  all .cr. tiles"},
        {"LineOfColorAbility", ACTIVE, {Color("color", ColorEnum::Red), Int("count", 2)}, ""},
        {"DropRestrictionAbility",
         ENEMY,
         {Color("color", ColorEnum::Red), Color("color2", ColorEnum::Green)},
         "No .cr., .cg. orbs will drop"},
        {"DropRestrictionAbility",
         ACTIVE,
         {Int("turns", 2), Color("color", ColorEnum::Purple)},
         "No .cp. orbs will drop for 2 turns"},
        {"DropRestrictionAbility",
         PASSIVE,
         {Int("turns", 1), Color("color", ColorEnum::Purple)},
         "No .cp. orbs will drop for 1 turn"},
        {"DropRestrictionAbility", ENEMY, {Color("color2", ColorEnum::Red)}, "No , .cr. orbs will drop"},
        {"FreeMovementAbility", ACTIVE, {Int("seconds", 5)}, "Freely move all orbs for 5 seconds"},
        {"MakeBombAbility", ENEMY, {Int("count", 2), Color("new1", ColorEnum::Bomb)}, "Create 2 .c. tiles"},
    };
    AbilityUser* hero = AddHero(ColorEnum::Red);
    AbilityUser* enemy = AddEnemy(ColorEnum::Red);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        AbilityUser* user = c.role == ENEMY ? enemy : hero;
        // A reference, so that clearing and filling act on the holder's own list and not on a
        // copy.
        std::vector<AbilityPtr>& list = c.role == ACTIVE    ? user->activeAbilities
                                        : c.role == PASSIVE ? user->passiveAbilities
                                                            : user->enemyAbilities;
        // Make returns the last entry of the list. With an older ability still in it, a failed
        // creation would hand back that one and the text check would read the wrong object; with
        // the list empty it returns null and the assertion below stops the test.
        list.clear();
        ::Ability* ability = Make(user, list, Ability(c.className, AbilityTrigger::BEFORE_TURN, c.fields));
        ASSERT_NE(ability, nullptr);
        EXPECT_EQ(ability->description, c.text);
        // Creates a bare instance from the registry, with no record applied, to see that the class
        // declares its data fields by itself.
        EXPECT_EQ(AbilityRegistry::Find(c.className)->create()->GetDataFieldList2().empty(), false);
    }
}

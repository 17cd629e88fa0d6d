// The refill and its drop rules: falls past blockers, the colours each level drops, restrictions and
// bomb countdowns at the turn start, the handicap's recolouring and the slime flights.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/ui/DrawOrder.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/StatusEffect.h"
#include "tests/game/battle/board/BoardFixture.h"

namespace {

using Cell = std::pair<int, int>;

class RefillTest : public BoardFixture {
protected:
    RefillTest() { campaign = AddCampaign(31); }

    void PlayLevel(int levelNum) { levels->levelData = campaign[levelNum - 1]; }
    void PlayEventLevel() { levels->levelData = AddEventLevel("Event"); }

    // The letters of the colours refills may drop now, in table order.
    std::string ValidLetters() const {
        std::string letters;
        for (ColorEnum color : grid->GetValidColors()) letters += ToLetter(color);
        return letters;
    }

    // Links the squares at these cells for the turn, as a valid link does.
    LinePtr Linked(const std::vector<Cell>& cells) {
        LinePtr line = Link(cells);
        line->AddToGrid();
        return line;
    }

    // A restriction as an enemy ability makes it: with a status icon, on `enemy` or on nobody.
    ColorDropRestrictionPtr Restrict(ColorEnum color, int turns, bool withIcon, Enemy* enemy = nullptr) {
        StatusEffect* icon = nullptr;
        if (withIcon) {
            icon = engine::Object::Create("No colour")->AddComponent<StatusEffect>();
            icon->targetEnemy = enemy;
        }
        auto restriction = std::make_shared<ColorDropRestriction>();
        restriction->Init(icon, color, turns);
        grid->RegisterDropRestriction(restriction);
        return restriction;
    }

    bool Registered(const ColorDropRestrictionPtr& restriction) const {
        return std::find(grid->dropRestrictions.begin(), grid->dropRestrictions.end(), restriction) !=
               grid->dropRestrictions.end();
    }

    // One turn start: countdowns and refill, played out.
    void TurnStart() {
        grid->Reset(AnimationManager::GetNewRootAction());
        Seconds(0.5);
    }

    std::vector<LevelData*> campaign;
};

TEST_F(RefillTest, SymbolsFallPastBlockersAndNewOnesDropIntoTheHighestFreePlaces) {
    // Pictures are rows from the top; "?" marks a new symbol. Column 0 carries each case, the other
    // columns only show that nothing else moves.
    struct Case {
        const char* name;
        std::vector<std::string> before;
        std::vector<Cell> linked;
        std::vector<Cell> replaced;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"a blocker above the linked square is jumped and stays",
         {"phhhhh", "rhhhhh", "dhhhhh", "ghhhhh", "whhhhh", "lhhhhh"},
         {{0, 0}},
         {},
         {"?hhhhh", "phhhhh", "rhhhhh", "dhhhhh", "whhhhh", "ghhhhh"}},
        {"a blocker at the top keeps its place above the new symbol",
         {"whhhhh", "phhhhh", "rhhhhh", "dhhhhh", "ghhhhh", "lhhhhh"},
         {{0, 0}},
         {},
         {"whhhhh", "?hhhhh", "phhhhh", "rhhhhh", "dhhhhh", "ghhhhh"}},
        {"two linked squares in one column: both new symbols on top",
         {"phhhhh", "rhhhhh", "lhhhhh", "dhhhhh", "lhhhhh", "ghhhhh"},
         {{0, 3}, {0, 1}},
         {},
         {"?hhhhh", "?hhhhh", "phhhhh", "rhhhhh", "dhhhhh", "ghhhhh"}},
        {"two linked squares with a blocker between them",
         {"rhhhhh", "dhhhhh", "ghhhhh", "lhhhhh", "whhhhh", "lhhhhh"},
         {{0, 0}, {0, 2}},
         {},
         {"?hhhhh", "?hhhhh", "rhhhhh", "dhhhhh", "whhhhh", "ghhhhh"}},
        {"two stacked blockers are jumped together",
         {"rhhhhh", "dhhhhh", "ghhhhh", "whhhhh", "whhhhh", "lhhhhh"},
         {{0, 0}},
         {},
         {"?hhhhh", "rhhhhh", "dhhhhh", "whhhhh", "whhhhh", "ghhhhh"}},
        {"a blocker below the linked square does not move",
         {"phhhhh", "rhhhhh", "dhhhhh", "ghhhhh", "lhhhhh", "whhhhh"},
         {{0, 1}},
         {},
         {"?hhhhh", "phhhhh", "rhhhhh", "dhhhhh", "ghhhhh", "whhhhh"}},
        {"a link along the bottom row: four columns move down",
         {"pgdrph", "rdrpgh", "dlgdlh", "glpgrh", "lrdlgh", "ggggph"},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
         {},
         {"????ph", "pgdrgh", "rdrplh", "dlgdrh", "glpggh", "lrdlph"}},
        {"a vertical link of four: four new symbols above the rest",
         {"hhlhhh", "hhdhhh", "hhrhhh", "hhrhhh", "hhrhhh", "hhrhhh"},
         {{2, 0}, {2, 1}, {2, 2}, {2, 3}},
         {},
         {"hh?hhh", "hh?hhh", "hh?hhh", "hh?hhh", "hhlhhh", "hhdhhh"}},
        {"a square marked for replacement refills without a link",
         {"hhhpph", "hhhrhh", "hhhdhh", "hhh.hh", "hhhghh", "hhhlhh"},
         {},
         {{3, 2}},
         {"hhh?ph", "hhhphh", "hhhrhh", "hhhdhh", "hhhghh", "hhhlhh"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        Paint(c.before);
        std::set<GridSquare*> removed;
        for (Cell cell : c.linked) removed.insert(At(cell.first, cell.second));
        for (Cell cell : c.replaced) {
            At(cell.first, cell.second)->replaceMe = true;
            removed.insert(At(cell.first, cell.second));
        }
        LinePtr line = c.linked.empty() ? nullptr : Linked(c.linked);

        grid->ClearAndRefill(0);

        // The position map the refill kept up to date finds every square at its cell.
        for (auto& handle : grid->gridSquares)
            EXPECT_EQ(At(handle->state.col, handle->state.row), handle.Get()) << handle->key();

        std::vector<std::string> picture = Picture();
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 6; ++col) {
                char expected = c.after[5 - row][col];
                GridSquare* square = At(col, row);
                ASSERT_NE(square, nullptr);
                if (expected == '?') {
                    // A new symbol is one of the removed squares again, with a colour the board drops.
                    EXPECT_TRUE(removed.count(square)) << col << "_" << row;
                    EXPECT_NE(std::string("lgdrph").find(picture[5 - row][col]), std::string::npos);
                    EXPECT_FALSE(square->line());
                    EXPECT_FALSE(square->replaceMe);
                } else {
                    EXPECT_EQ(picture[5 - row][col], expected) << col << "_" << row;
                }
            }
        // The link survives the refill for the line bonus.
        if (line) {
            EXPECT_EQ(grid->lines.size(), 1u);
        }

        // Every square arrives at its cell.
        Seconds(0.35);
        for (auto& handle : grid->gridSquares) {
            engine::Vec3 placed = handle->transform().localPosition();
            engine::Vec3 cell = handle->state.CalculatePos();
            EXPECT_NEAR(placed.x, cell.x, 1e-3);
            EXPECT_NEAR(placed.y, cell.y, 1e-3) << handle->key();
        }
        grid->OnEndTurn();
    }
}

TEST_F(RefillTest, FallsStartTogetherAfterTheDelayOnATreeOfTheirOwn) {
    Build();
    Paint({"hhhhhh", "hhhhhh", "hhhhhh", "hhhhhh", "phhhhh", "lhhhhh"});
    GridSquare* falling = At(0, 1);
    GridSquare* linked = At(0, 0);
    engine::Vec3 start = falling->transform().localPosition();
    Linked({{0, 0}});

    PendingActionPtr caller = AnimationManager::GetNewRootAction();
    bool callerWentOn = false;
    caller->AddAction([&](PendingActionPtr) {
        grid->ClearAndRefill(0.1f);
        callerWentOn = true;
    });
    Frames(1);
    EXPECT_TRUE(callerWentOn);
    // The new symbol waits one row above the top; nothing moves before the delay.
    EXPECT_FLOAT_EQ(linked->transform().localPosition().y, GridSquareState::CalculatePos(0, 6).y);
    Seconds(0.05);
    EXPECT_EQ(falling->transform().localPosition(), start);
    Seconds(0.35);
    EXPECT_EQ(falling->transform().localPosition(), GridSquareState::CalculatePos(0, 0));
    EXPECT_EQ(linked->transform().localPosition(), GridSquareState::CalculatePos(0, 5));
}

TEST_F(RefillTest, EachLevelDropsItsOwnColours) {
    struct Case {
        const char* level;
        int levelNum;  // 0: an event level
        bool hideRepairs;
        std::string colors;
    };
    const Case cases[] = {
        {"level 3, whose lesson hides repairs", 3, true, "lgp"},
        {"level 5", 5, false, "lgph"},
        {"level 6", 6, false, "lgrph"},
        {"level 7", 7, false, "lgrph"},
        {"level 10", 10, false, "lgrph"},
        {"level 11", 11, false, "lgdrph"},
        {"level 12", 12, false, "lgdrph"},
        {"an event level", 0, false, "lgdrph"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        if (c.levelNum == 0)
            PlayEventLevel();
        else
            PlayLevel(c.levelNum);
        battle->hideRepairs = c.hideRepairs;
        Build();
        grid->SetupRestrictions();
        EXPECT_EQ(ValidLetters(), c.colors);

        // The board is dealt again under the restrictions, and every refill keeps to them.
        std::set<char> seen;
        for (auto& square : grid->gridSquares) seen.insert(ToLetter(square->state.color));
        for (int refill = 0; refill < 20; ++refill) {
            Linked({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
            grid->ClearAndRefill(0);
            grid->OnEndTurn();
            for (auto& square : grid->gridSquares) seen.insert(ToLetter(square->state.color));
        }
        EXPECT_EQ(seen, std::set<char>(c.colors.begin(), c.colors.end()));
    }
}

TEST_F(RefillTest, WhenEveryColourIsForbiddenTheLevelsOwnColoursStillDrop) {
    PlayLevel(3);
    Build();
    grid->SetupRestrictions();
    // Enemies forbid the four colours the level leaves.
    for (ColorEnum color : {ColorEnum::Ltblue, ColorEnum::Green, ColorEnum::Purple, ColorEnum::Heart})
        Restrict(color, 2, true);
    EXPECT_EQ(ValidLetters(), "lgph");
    for (int refill = 0; refill < 5; ++refill) {
        Linked({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
        grid->ClearAndRefill(0);
        grid->OnEndTurn();
    }
    for (auto& square : grid->gridSquares) EXPECT_NE(ToLetter(square->state.color), 'd');
    int warnings = 0;
    for (const engine::LogLine& line : engine::Log::Captured())
        if (line.text.find("every board colour is restricted") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);

    // With the level's own restrictions alone forbidding everything, all six drop.
    Build();
    battle->hideRepairs = true;
    for (ColorEnum color : ColorSquare::gridSquareColors) Restrict(color, -1, false);
    EXPECT_EQ(ValidLetters(), "lgdrph");
    At(0, 0)->ChangeToRandomColor();
    EXPECT_NE(At(0, 0)->state.color, ColorEnum::None);
}

TEST_F(RefillTest, RestrictionsCountDownAtTurnStartUnlessTheyLastTheLevelOrTheirEnemy) {
    PlayLevel(12);
    Build();
    Enemy* enemy = engine::Object::Create("Enemy")->AddComponent<Enemy>();
    levels->liveEnemies.push_back(enemy);
    ColorDropRestrictionPtr twoTurns = Restrict(ColorEnum::Green, 2, true);
    ColorDropRestrictionPtr whileEnemyLives = Restrict(ColorEnum::Purple, 1, true, enemy);
    ColorDropRestrictionPtr wholeLevel = Restrict(ColorEnum::Red, 3, false);
    ColorDropRestrictionPtr forEver = Restrict(ColorEnum::Heart, -1, true);
    engine::Handle<StatusEffect> twoTurnsIcon = twoTurns->statusEffect.Get();
    engine::Handle<StatusEffect> enemyIcon = whileEnemyLives->statusEffect.Get();
    EXPECT_EQ(ValidLetters(), "ld");

    TurnStart();
    EXPECT_EQ(twoTurns->turnsLeft, 1);
    EXPECT_TRUE(Registered(twoTurns));
    TurnStart();
    EXPECT_FALSE(Registered(twoTurns));
    EXPECT_FALSE(twoTurnsIcon);
    EXPECT_TRUE(Registered(whileEnemyLives));
    EXPECT_EQ(whileEnemyLives->turnsLeft, 1);
    EXPECT_EQ(ValidLetters(), "lgd");

    // The enemy's end ends its restriction; its icon goes with the enemy, not with the restriction.
    enemy->OnEnemyDestroy();
    EXPECT_FALSE(Registered(whileEnemyLives));
    Frames(1);
    EXPECT_TRUE(enemyIcon);

    for (int turn = 0; turn < 5; ++turn) TurnStart();
    EXPECT_TRUE(Registered(wholeLevel));
    EXPECT_EQ(wholeLevel->turnsLeft, 3);
    EXPECT_TRUE(Registered(forEver));
    EXPECT_EQ(ValidLetters(), "lgdp");

    // A new level starts with no restrictions of the old one.
    Build();
    EXPECT_TRUE(grid->dropRestrictions.empty());
}

TEST_F(RefillTest, ABombCountsDownAtEachTurnStartAndItsSquareIsRefilledWhenItGoesOff) {
    AddEffects();
    battle->colorSquarePrefab =
        engine::Template("Symbol", [](engine::Object& root) { root.AddComponent<ColorSquare>(); });
    engine::Object* wall = MakeRect(grid->gameObject()->parent(), "Wall", {100, 100});
    battle->wallToShake = wall;
    Build();
    Paint({"llllll", "gggggg", "dddddd", "rrrrrr", "pppppp", "hhhhhh"});
    GridSquare* bomb = At(2, 2);
    bomb->ChangeColor(ColorEnum::Bomb);
    auto* badge =
        engine::Instantiate(battle->gridSquareAttachmentPrefab)->GetComponent<GridSquareAttachment>();
    badge->countsLeft = 2;
    badge->damage = 7;
    bomb->RegisterAttachment(badge);

    TurnStart();
    EXPECT_EQ(bomb->state.color, ColorEnum::Bomb);
    EXPECT_EQ(badge->countsLeft, 1);
    EXPECT_EQ(badge->text->text(), "1");

    grid->Reset(AnimationManager::GetNewRootAction());
    // It shakes for half a second, then the square empties. This level has no wall, so the bomb's attack
    // has nothing to hit, and the refill queued after the bombs replaces the square at once.
    Seconds(0.4);
    EXPECT_EQ(bomb->state.color, ColorEnum::Bomb);
    Seconds(0.25);
    EXPECT_FALSE(bomb->attachment);
    EXPECT_NE(std::string("lgdrph").find(ToLetter(bomb->state.color)), std::string::npos);
    EXPECT_FALSE(bomb->replaceMe);
    // Everything above it in its column moved down one place.
    EXPECT_EQ(Picture()[3], "rrdrrr");
}

TEST_F(RefillTest, TheHandicapRecoloursSomeNewSymbolsForPlayersWithLowBonuses) {
    struct Case {
        const char* name;
        int levelNum;  // 0: an event level
        float averageBonus;
        float baseLineBonus;
        bool helps;
    };
    const Case cases[] = {
        {"level 7, no recent bonus", 7, 0, 1, true},
        // The refilled link itself adds 0.01 to 0.25 to the turn's bonus.
        {"level 30, a bonus below twice the shortfall", 30, 0.5f, 1.7f, true},
        {"level 30, a bonus of twice the shortfall", 30, 0.5f, 2.0f, false},
        {"level 7, recent bonuses at the target", 7, 1, 1, false},
        {"level 5", 5, 0, 1, false},
        {"level 31", 31, 0, 1, false},
        {"an event level", 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.levelNum == 0)
            PlayEventLevel();
        else
            PlayLevel(c.levelNum);
        users->userData->averageBonus = c.averageBonus;
        battle->handicapChanges = 0;

        // Ten refills of four new symbols from one seed: the same board and the same changes each time.
        auto play = [&] {
            engine::Random::Seed(2024);
            Build();
            grid->SetupRestrictions();
            Paint({"lgdrph", "gdrphl", "drphlg", "rphlgd", "phlgdr", "hlgdrp"});
            for (int refill = 0; refill < 10; ++refill) {
                grid->baseLineBonus = c.baseLineBonus;
                Linked({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
                grid->ClearAndRefill(0);
                grid->OnEndTurn();
            }
            return Picture();
        };
        std::vector<std::string> first = play();
        int firstChanges = battle->handicapChanges;
        EXPECT_EQ(firstChanges > 0, c.helps) << firstChanges;
        EXPECT_EQ(play(), first);
        EXPECT_EQ(battle->handicapChanges, 2 * firstChanges);
    }
}

TEST_F(RefillTest, AHandicapColourComesFromUsableSquaresOneAndThreePlacesAway) {
    battle->hideRepairs = true;
    Build();
    // Around (2, 2): above at 1 and 3 places a linked red and a green, below at 1 a green; along the row
    // a purple to be replaced, a dark blue being refilled too and a heart that may not drop. Squares two
    // places away do not count.
    Paint({"llglll",  //
           "llllll",  //
           "llrlll",  //
           "lpldlh",  //
           "llglll",  //
           "llllll"});
    GridSquare* square = At(2, 2);
    Linked({{2, 3}});
    At(1, 2)->replaceMe = true;
    const std::vector<GridSquare*> newSquares = {square, At(3, 2)};
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        engine::Random::Seed(seed);
        square->ChangeToGoodColor(newSquares);
        EXPECT_EQ(square->state.color, ColorEnum::Green) << seed;
    }

    // With no usable square left, the colour drawn first stays.
    At(2, 1)->ChangeColor(ColorEnum::Heart);
    At(2, 5)->replaceMe = true;
    for (uint64_t seed : {1u, 2u, 3u}) {
        engine::Random::Seed(seed);
        ColorEnum fallback = ColorSquare::GetRandomColor();
        engine::Random::Seed(seed);
        square->ChangeToGoodColor(newSquares);
        EXPECT_EQ(square->state.color, fallback) << seed;
    }
}

TEST_F(RefillTest, SlimeFliesToEveryHeroWithoutSlimeFromTheSlimeSquaresInTurn) {
    AddEffects();
    engine::SortingLayers::Declare({"Default", "Flying"});
    battle->colorSquarePrefab =
        engine::Template("Symbol", [](engine::Object& root) { root.AddComponent<ColorSquare>(); });
    HeroManager* team = metrics->gameObject()->AddComponent<HeroManager>();
    engine::Object* canvas = grid->gameObject()->parent();
    std::vector<Hero*> heroes;
    for (int i = 0; i < 3; ++i) {
        engine::Object* body = MakeRect(canvas, "Hero", {100, 100});
        body->transform.SetAnchoredPosition({-300.0f + 200 * i, 400});
        Hero* hero = body->AddComponent<Hero>();
        GameCharacter* character = body->AddComponent<GameCharacter>();
        engine::Object* colour = MakeRect(body, "Colour", {40, 40});
        colour->transform.SetAnchoredPosition({0, 30});
        character->colorImage = colour->AddComponent<engine::Image>();
        hero->gameCharacter = character;
        team->heroes.push_back(hero);
        heroes.push_back(hero);
    }
    Build();
    Frames(1);

    // No slime on the board: nothing flies.
    Paint({"llllll", "llllll", "llllll", "llllll", "llllll", "llllll"});
    grid->AnimateSlime(AnimationManager::GetNewRootAction());
    for (Hero* hero : heroes) EXPECT_FALSE(hero->slime);

    // Two slime squares for three heroes: the third takes the first square's slime again.
    Paint({"llllll", "llllll", "lllsll", "llllll", "lsllll", "llllll"});
    const std::vector<GridSquare*> slimes = grid->SlimeSquares();
    ASSERT_EQ(slimes.size(), 2u);
    EXPECT_EQ(slimes[0], At(1, 1));
    EXPECT_EQ(slimes[1], At(3, 3));
    PendingActionPtr turnEnd = AnimationManager::GetNewRootAction();
    bool after = false;
    grid->AnimateSlime(turnEnd);
    turnEnd->AddAction([&](PendingActionPtr) { after = true; });
    for (size_t i = 0; i < heroes.size(); ++i) {
        engine::Object* symbol = heroes[i]->slime.Get();
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->GetComponent<ColorSquare>()->color(), ColorEnum::Slime);
        EXPECT_EQ(symbol->transform.position(), slimes[i % 2]->transform().position());
        EXPECT_EQ(symbol->transform.size(), grid->CalculateGridSquareSize());
        auto* surface = symbol->GetComponent<engine::Surface>();
        EXPECT_TRUE(surface->overrideSorting());
        EXPECT_EQ(surface->sortingLayerName(), "Flying");
        EXPECT_EQ(surface->sortingOrder(), 3);
    }
    Seconds(0.4);
    EXPECT_FALSE(after);
    Seconds(0.2);
    EXPECT_TRUE(after);
    // The symbols stay stuck on the heroes' colours; the slime squares stay on the board.
    for (Hero* hero : heroes) {
        ASSERT_TRUE(hero->slime);
        engine::Vec3 target = hero->gameCharacter->colorImage->transform().position();
        EXPECT_NEAR(hero->slime->transform.position().x, target.x, 1e-3);
        EXPECT_NEAR(hero->slime->transform.position().y, target.y, 1e-3);
    }
    EXPECT_EQ(grid->SlimeSquares().size(), 2u);

    // A slimed hero gets no second slime; the others keep their team index for the square they take.
    engine::Handle<engine::Object> second = heroes[1]->slime;
    heroes[0]->slime.Reset();
    heroes[2]->slime.Reset();
    grid->AnimateSlime(AnimationManager::GetNewRootAction());
    EXPECT_EQ(heroes[1]->slime, second);
    EXPECT_EQ(heroes[0]->slime->transform.position(), slimes[0]->transform().position());
    EXPECT_EQ(heroes[2]->slime->transform.position(), slimes[0]->transform().position());
}

}  // namespace

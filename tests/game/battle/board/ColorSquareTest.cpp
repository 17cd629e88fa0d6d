// Square visuals, read headless as the alphas of the symbol image and the lit image: the normal, lit and
// empty looks while links are drawn and released, under darkness, on hazards and on flying copies.
#include <gtest/gtest.h>

#include "game/battle/combat/Enemy.h"
#include "tests/game/battle/board/BoardFixture.h"

namespace {

using Cell = std::pair<int, int>;

// Alphas of the symbol image and of the lit image.
struct Alphas {
    float symbol, lit;
    bool operator==(const Alphas& o) const { return symbol == o.symbol && lit == o.lit; }
};
std::ostream& operator<<(std::ostream& out, const Alphas& a) {
    return out << "(" << a.symbol << ", " << a.lit << ")";
}

constexpr Alphas NORMAL{1, 0};
constexpr Alphas LIT{1, 1};
constexpr Alphas EMPTY{0, 0};

// Long enough for every fade between looks (0.25 s).
constexpr double SETTLE = 0.3;

class ColorSquareTest : public BoardFixture {
protected:
    static ColorSquare* Visual(const GridSquare* square) { return square->GetComponent<ColorSquare>(); }
    Alphas LookOf(Cell cell) const {
        ColorSquare* visual = Visual(At(cell.first, cell.second));
        return {visual->bgImage->alpha(), visual->colorImage->alpha()};
    }
    // Draws a link square by square, as the draw state does.
    LinePtr Draw(const std::vector<Cell>& cells) const {
        LinePtr line = Line::Create();
        for (auto [col, row] : cells) line->AddGridSquareState(At(col, row)->state);
        return line;
    }
};

TEST_F(ColorSquareTest, SquaresInALinkLookLitOrEmptyAndComeBackWhenItIsReleased) {
    struct Case {
        const char* name;
        std::string bottomRow;
        std::vector<Alphas> looks;  // of the bottom row's six squares while the link is drawn
    };
    // The link is drawn through the first four squares of the bottom row.
    const Case cases[] = {
        {"l, g, l, l: the square of another colour looks empty",
         "lgllgg",
         {LIT, EMPTY, LIT, LIT, NORMAL, NORMAL}},
        {"the first square is lit whatever the others", "ggrlll", {LIT, LIT, EMPTY, EMPTY, NORMAL, NORMAL}},
        {"a poison symbol in a link of another colour looks lit",
         "lxrlrr",
         {LIT, LIT, EMPTY, LIT, NORMAL, NORMAL}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        Paint({"dddddd", "dddddd", "dddddd", "dddddd", "dddddd", c.bottomRow});
        for (int col = 0; col < 6; ++col) EXPECT_EQ(LookOf({col, 0}), NORMAL) << col;

        LinePtr line = Draw({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
        // The looks fade in over a quarter second.
        Seconds(0.125);
        EXPECT_GT(LookOf({0, 0}).lit, 0.2f);
        EXPECT_LT(LookOf({0, 0}).lit, 0.8f);
        Seconds(SETTLE);
        for (int col = 0; col < 6; ++col) EXPECT_EQ(LookOf({col, 0}), c.looks[col]) << col;

        line->RemoveFromGrid();
        Seconds(SETTLE);
        for (int col = 0; col < 6; ++col) EXPECT_EQ(LookOf({col, 0}), NORMAL) << col;
    }
}

TEST_F(ColorSquareTest, SymbolsShowTheirSpritesAndNoneHidesBothImages) {
    Build();
    GridSquare* square = At(2, 2);
    square->ChangeColor(ColorEnum::Red);
    ColorSquare* visual = Visual(square);
    EXPECT_EQ(visual->bgImage->sprite()->name, "red");
    EXPECT_EQ(visual->colorImage->sprite()->name, "redLit");
    square->ChangeColor(ColorEnum::Heart);
    EXPECT_EQ(visual->bgImage->sprite()->name, "heart");
    EXPECT_EQ(visual->colorImage->sprite()->name, "heartLit");

    square->ChangeColor(ColorEnum::None);
    EXPECT_FALSE(visual->bgImage->gameObject()->activeSelf());
    EXPECT_FALSE(visual->colorImage->gameObject()->activeSelf());
    EXPECT_TRUE(square->gameObject()->activeSelf());
    square->ChangeColor(ColorEnum::Green);
    EXPECT_TRUE(visual->bgImage->gameObject()->activeSelf());
    EXPECT_EQ(LookOf({2, 2}), NORMAL);
}

TEST_F(ColorSquareTest, SymbolsShowWhatTheRegistryHoldsAfterItIsLoadedAgain) {
    Build();
    GridSquare* square = At(2, 2);
    ColorSquare* visual = Visual(square);
    square->ChangeColor(ColorEnum::Red);
    ASSERT_EQ(visual->bgImage->sprite()->name, "red");

    // New art for red, and none at all for its lit picture; the old art lives on, as the sprite library
    // keeps what it made.
    const std::vector<SpriteReferenceData> before = sprites->spriteReferenceDatas;
    SpriteReferenceData redrawn = SymbolSprites();
    std::erase_if(redrawn.spriteReferences,
                  [](const SpriteReference& entry) { return entry.key == "redLit"; });
    for (SpriteReference& entry : redrawn.spriteReferences)
        if (entry.key == "red")
            entry.sizes.front() = {0, std::make_shared<engine::Sprite>("red2", engine::Vec2{64, 64})};
    sprites->spriteReferenceDatas = {redrawn};
    sprites->spriteReferenceDictionary.reset();
    for (int twice = 0; twice < 2; ++twice) {
        square->ChangeColor(ColorEnum::Green);
        square->ChangeColor(ColorEnum::Red);
        EXPECT_EQ(visual->bgImage->sprite()->name, "red2");
        EXPECT_EQ(visual->colorImage->sprite()->name, "notFoundSprite") << "the placeholder, each time";
    }
}

TEST_F(ColorSquareTest, AnEmptySquareShowsNothingUntilItsSymbolChanges) {
    Build();
    Paint({"llllll", "llllll", "llllll", "llllll", "llllll", "lellll"});
    EXPECT_EQ(LookOf({1, 0}), EMPTY);
    EXPECT_EQ(Visual(At(1, 0))->bgImage->color().r, 1);
    LinePtr line = Draw({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    Seconds(SETTLE);
    EXPECT_EQ(LookOf({1, 0}), EMPTY);
    line->RemoveFromGrid();
    Visual(At(1, 0))->RefreshUI(false);
    Seconds(SETTLE);
    EXPECT_EQ(LookOf({1, 0}), EMPTY);
    At(1, 0)->ChangeColor(ColorEnum::Purple);
    EXPECT_EQ(LookOf({1, 0}), NORMAL);
}

TEST_F(ColorSquareTest, AFlyingCopyIsLitAtOnceAndKeepsItsSymbolImage) {
    engine::Object* copy = engine::Object::Create("Flying symbol");
    auto* visual = copy->AddComponent<ColorSquare>();
    visual->bgImage = MakeRect(copy, "Symbol", {50, 50})->AddComponent<engine::Image>();
    visual->colorImage = MakeRect(copy, "Lit", {50, 50})->AddComponent<engine::Image>();
    visual->bgImage->SetAlpha(0.5f);
    visual->colorImage->SetAlpha(0);
    visual->SetColor(ColorEnum::Heart);
    EXPECT_EQ(visual->colorImage->alpha(), 1);
    EXPECT_EQ(visual->bgImage->alpha(), 0.5f);
    EXPECT_EQ(visual->colorImage->sprite()->name, "heartLit");
}

TEST_F(ColorSquareTest, ABlockerShowsItsNormalLookWhateverTheSquareLookedBefore) {
    Build();
    Paint({"llllll", "llllll", "llllll", "llllll", "llllll", "lgllle"});
    LinePtr line = Draw({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    Seconds(SETTLE);
    ASSERT_EQ(LookOf({1, 0}), EMPTY);
    ASSERT_EQ(LookOf({0, 0}), LIT);
    ASSERT_EQ(LookOf({5, 0}), EMPTY);
    // Placed on a square of another colour inside a link, on a lit one and on an Empty square.
    for (int col : {1, 0, 5}) At(col, 0)->ChangeColor(ColorEnum::Blocker);
    for (int col : {1, 0, 5}) EXPECT_EQ(LookOf({col, 0}), NORMAL) << col;
    EXPECT_EQ(Visual(At(5, 0))->bgImage->sprite()->name, "blocker");
    EXPECT_EQ(Visual(At(5, 0))->bgImage->color().r, 1);
    // The looks of links and darkness pass it by.
    line->RemoveFromGrid();
    Seconds(SETTLE);
    EXPECT_EQ(LookOf({1, 0}), NORMAL);
}

TEST_F(ColorSquareTest, GrownEndPointsShrinkBackWhenTheLinkIsReleased) {
    battle->growEndPoints = true;
    Build();
    Paint({"llllll", "llllll", "llllll", "llllll", "llllll", "llllll"});
    LinePtr line = Draw({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    Seconds(SETTLE);
    for (auto [col, scale] : {std::pair{0, 1.5f}, {1, 1.0f}, {2, 1.0f}, {3, 1.5f}})
        EXPECT_FLOAT_EQ(At(col, 0)->transform().localScale().x, scale) << col;
    line->RemoveFromGrid();
    for (int col = 0; col < 4; ++col) EXPECT_FLOAT_EQ(At(col, 0)->transform().localScale().x, 1) << col;
}

TEST_F(ColorSquareTest, UnderDarknessOnlyTheNeighboursOfTheLinkBeingDrawnComeIntoSight) {
    Build();
    Paint({"llllll", "llllll", "llllll", "llllll", "llllll", "llllll"});
    Enemy* enemy = engine::Object::Create("Enemy")->AddComponent<Enemy>();
    levels->liveEnemies.push_back(enemy);
    enemy->StartDarkness(nullptr);
    for (auto& square : grid->gridSquares) EXPECT_EQ(LookOf({square->state.col, square->state.row}), EMPTY);

    LinePtr line = Draw({{0, 0}, {1, 0}});
    Seconds(SETTLE);
    // The first square lights up without its symbol; the second had come into sight as its neighbour
    // before it joined, so it looks lit; the squares around them fade into sight.
    EXPECT_EQ(LookOf({0, 0}), (Alphas{0, 1}));
    EXPECT_EQ(LookOf({1, 0}), LIT);
    for (Cell around : {Cell{2, 0}, Cell{0, 1}, Cell{1, 1}, Cell{2, 1}}) EXPECT_EQ(LookOf(around), NORMAL);
    for (Cell away : {Cell{3, 0}, Cell{3, 1}, Cell{0, 2}, Cell{5, 5}}) EXPECT_EQ(LookOf(away), EMPTY);

    // A refill under darkness redraws the whole board at once: everything is dark again.
    line->AddToGrid();
    grid->ClearAndRefill(0);
    for (auto& square : grid->gridSquares) EXPECT_EQ(LookOf({square->state.col, square->state.row}), EMPTY);
}

TEST_F(ColorSquareTest, AFadeAlwaysStartsFromTheFarEnd) {
    Build();
    GridSquare* square = At(0, 0);
    square->ChangeColor(ColorEnum::Red);
    ColorSquare* visual = Visual(square);
    visual->Fade(true, "", false, false);
    EXPECT_TRUE(visual->GetFadingFlag(true, false));
    Seconds(0.125);
    EXPECT_LT(visual->bgImage->alpha(), 0.8f);
    // A fade-in asked for mid-way replaces the fade-out and starts from nothing.
    visual->Fade(true, "", true, false);
    EXPECT_EQ(visual->bgImage->alpha(), 0);
    EXPECT_TRUE(visual->GetFadingFlag(true, true));
    EXPECT_FALSE(visual->GetFadingFlag(true, false));
    Seconds(SETTLE);
    EXPECT_EQ(visual->bgImage->alpha(), 1);
    EXPECT_FALSE(visual->GetFadingFlag(true, true));
    // Already shown: nothing to fade unless forced.
    visual->Fade(true, "", true, false);
    EXPECT_FALSE(visual->GetFadingFlag(true, true));
    visual->Fade(true, "", true, false, true);
    EXPECT_EQ(visual->bgImage->alpha(), 0);
}

}  // namespace

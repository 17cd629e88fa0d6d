// The ice wall: where its cubes stand, how it grows, where hits land, how repair closes the hole, and
// its frozen colour and glints.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "tests/game/battle/combat/CombatFixture.h"

namespace {

class IceWallTest : public CombatFixture {
protected:
    std::vector<int> SpotCubes(const std::vector<IceWallHitSpot>& spots) const {
        std::vector<int> indices;
        for (const IceWallHitSpot& spot : spots) indices.push_back(CubeIndexOf(spot.cube.Get()));
        return indices;
    }
};

TEST_F(IceWallTest, CubeIndexAndPlace) {
    struct Case {
        int col, row, index;
        engine::Vec3 position;
    };
    // A cube 60 wide: columns 41 apart, rows 50 apart, odd columns 25 higher.
    const Case cases[] = {
        {0, 0, 0, {0, 0, 1}},      {0, 1, 1, {0, 50, 1}},      {1, 0, 3, {41, 25, 1}},
        {9, 2, 29, {369, 125, 1}}, {16, 2, 50, {656, 100, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IceWall::CubeIndex(c.col, c.row), c.index);
        EXPECT_EQ(IceWall::CubePosition(c.col, c.row, CUBE_WIDTH), c.position);
    }
    EXPECT_EQ(IceWall::CubeIndex(17, 0), -1);

    StandWall(100);
    ASSERT_EQ(ice->cubes.size(), 51u);
    EXPECT_EQ(ice->threshold, CUBE_WIDTH);
    for (const Case& c : cases) {
        IceCube* cube = ice->cubes[c.index].Get();
        EXPECT_EQ(cube->col, c.col);
        EXPECT_EQ(cube->row, c.row);
        EXPECT_EQ(cube->startPos, c.position);
    }
}

TEST_F(IceWallTest, WallGrowsFromTheLeftUntilFull) {
    ice->StartGame();
    // Column 0, row 1 is the first to stand.
    EXPECT_EQ(AliveIndices(), std::vector<int>{1});
    Seconds(0.3);
    std::vector<int> early = AliveIndices();
    ASSERT_GT(early.size(), 1u);
    ASSERT_LT(early.size(), 51u);
    // The cubes standing so far are the left part of the wall.
    int rightmost = 0;
    for (int i : early) rightmost = std::max(rightmost, ice->cubes[i]->col);
    for (int i = 0; i < IceWall::CubeIndex(rightmost - 1, 0); ++i) EXPECT_TRUE(ice->cubes[i]->alive) << i;
    Seconds(5);
    EXPECT_EQ(AliveIndices().size(), 51u);
    EXPECT_EQ(ice->cubes[50]->transform().localScale(), engine::Vec3(1, 1, 1));
}

TEST_F(IceWallTest, HitSpotsEatAHoleFromTheCentre) {
    StandWall(100);
    struct Case {
        const char* what;
        float factor;
        size_t spots;
        bool cubes;
    };
    const Case cases[] = {
        {"a hit that leaves the whole wall", 1, 1, false},
        {"a hit that keeps the live count", 50.5f / 51, 1, false},
        {"three cubes", 48.0f / 51, 3, true},
        {"a lethal hit keeps one cube", 0, 50, true},
        {"below nothing reads as nothing", -0.5f, 50, true},
        {"a share that cannot be read reads as nothing", std::numeric_limits<float>::quiet_NaN(), 50, true},
        {"above the whole wall", 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<IceWallHitSpot> spots = ice->GetHitSpots(c.factor, 0);
        ASSERT_EQ(spots.size(), c.spots);
        // The central cube is hit first, then its nearest neighbours.
        EXPECT_EQ(spots[0].pos, ice->cubes[IceWall::CENTRAL_CUBE_INDEX]->transform().position());
        for (const IceWallHitSpot& spot : spots) EXPECT_EQ(static_cast<bool>(spot.cube), c.cubes);
    }
    std::vector<int> three = SpotCubes(ice->GetHitSpots(48.0f / 51, 0));
    EXPECT_EQ(three[0], 29);
    // The next nearest are the cubes beside it in the top row's neighbouring columns and the one below.
    std::vector<int> ring = {three[1], three[2]};
    for (int i : ring) EXPECT_TRUE(i == 28 || i == 26 || i == 32) << i;
}

TEST_F(IceWallTest, RandomFactorPicksAnywhereFromTheSeededSource) {
    StandWall(100);
    engine::Random::Seed(7);
    std::vector<int> first = SpotCubes(ice->GetHitSpots(40.0f / 51, 1));
    engine::Random::Seed(7);
    std::vector<int> again = SpotCubes(ice->GetHitSpots(40.0f / 51, 1));
    EXPECT_EQ(first, again);
    ASSERT_EQ(first.size(), 11u);
    std::vector<int> central = SpotCubes(ice->GetHitSpots(40.0f / 51, 0));
    EXPECT_NE(first, central);
    // Never the same cube twice.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(std::adjacent_find(first.begin(), first.end()), first.end());
}

TEST_F(IceWallTest, WithoutLiveCubesThereIsNoSpot) {
    EXPECT_TRUE(ice->GetHitSpots(0.5f, 0.2f).empty());
    StandWall(100);
    for (auto& cube : ice->cubes) cube->alive = false;
    EXPECT_TRUE(ice->GetHitSpots(0.5f, 0.2f).empty());
    // Nothing glints either, and the glint goes on later.
    ice->Glint();
    for (auto& cube : ice->cubes) EXPECT_FALSE(cube->glintSequence);
}

TEST_F(IceWallTest, RepairClosesTheHoleFromItsRim) {
    StandWall(100);
    // A hole of the central cube and the four around it.
    std::vector<int> hole;
    for (IceWallHitSpot& spot : ice->GetHitSpots(46.0f / 51, 0)) hole.push_back(CubeIndexOf(spot.cube.Get()));
    KnockOut(hole);
    ASSERT_EQ(AliveIndices().size(), 46u);

    // Healing to a count not above the live one changes nothing.
    ice->Heal(nullptr, 46.0f / 51);
    EXPECT_EQ(AliveIndices().size(), 46u);

    // Two cubes back: the two of the hole farthest from the centre; the central cube stays out.
    ice->Heal(nullptr, 48.0f / 51);
    EXPECT_EQ(AliveIndices().size(), 48u);
    EXPECT_FALSE(ice->cubes[29]->alive);
    std::vector<int> stillOut;
    for (int i : hole)
        if (!ice->cubes[i]->alive) stillOut.push_back(i);
    ASSERT_EQ(stillOut.size(), 3u);
    const engine::Vec3 centre = ice->cubes[29]->restPosition();
    float nearestBack = 1e9f, farthestOut = 0;
    for (int i : hole) {
        float d = (ice->cubes[i]->restPosition() - centre).Length();
        if (ice->cubes[i]->alive)
            nearestBack = std::min(nearestBack, d);
        else
            farthestOut = std::max(farthestOut, d);
    }
    EXPECT_GE(nearestBack, farthestOut);
}

TEST_F(IceWallTest, FrozenColourAndBack) {
    StandWall(100);
    wall->SetFrozenTurns(2);
    for (auto& cube : ice->cubes) EXPECT_EQ(cube->fillImage->color(), IceWall::FROZEN_COLOR);
    wall->SetFrozenTurns(0);
    for (auto& cube : ice->cubes) EXPECT_EQ(cube->fillImage->color(), cube->originalColor);
    EXPECT_EQ(IceWall::FROZEN_COLOR, engine::Color::FromBytes(174, 197, 255, 255));
}

TEST_F(IceWallTest, KnockedOutCubesReturnToTheirPlaceInvisible) {
    StandWall(100);
    std::vector<IceWallHitSpot> spots = ice->GetHitSpots(49.0f / 51, 0);
    ASSERT_EQ(spots.size(), 2u);
    IceCube* blown = spots[0].cube.Get();
    IceCube* dropped = spots[1].cube.Get();
    ice->Explode(spots[0]);
    ice->JitterAndDrop(spots[1]);
    EXPECT_FALSE(blown->alive);
    EXPECT_FALSE(dropped->alive);
    Seconds(0.3);
    EXPECT_NE(blown->transform().localPosition(), blown->startPos);
    Seconds(1.5);
    for (IceCube* cube : {blown, dropped}) {
        EXPECT_EQ(cube->transform().localPosition(), cube->startPos);
        EXPECT_EQ(cube->transform().localScale(), engine::Vec3(1, 1, 1));
        EXPECT_EQ(cube->GetComponent<engine::Group>()->alpha(), 0);
    }
    // A spot whose cube is gone by the time it lands does nothing.
    engine::Object::Destroy(blown->gameObject());
    Frames(1);
    ice->Explode(spots[0]);
    ice->JitterAndDrop(spots[0]);
    ice->Explode(IceWallHitSpot{});
}

TEST_F(IceWallTest, AGlintIsIgnoredWhileOneRuns) {
    StandWall(100);
    IceCube* cube = ice->cubes[10].Get();
    cube->Glint(0.5f);
    engine::TweenPtr running = cube->glintSequence;
    cube->Glint(0);
    EXPECT_EQ(cube->glintSequence, running);
    const engine::Color frame = cube->frameImage->color();
    Seconds(0.55);
    EXPECT_NE(cube->frameImage->color(), frame);
    Seconds(0.1);
    EXPECT_EQ(cube->frameImage->color(), frame);
    cube->Glint(0);
    EXPECT_NE(cube->glintSequence, running);
}

TEST_F(IceWallTest, LevelStartClearsTheWall) {
    engine::Object* decoration = MakeRect(ice->gameObject(), "Decoration", {10, 10});
    ice->wallImages.push_back(decoration);
    StandWall(100);
    engine::Handle<IceCube> first = ice->cubes[0];
    battle->noWall = true;
    ice->PreStartGame();
    EXPECT_TRUE(ice->cubes.empty());
    EXPECT_FALSE(decoration->activeSelf());
    Frames(1);
    EXPECT_FALSE(first);
    battle->noWall = false;
    ice->PreStartGame();
    EXPECT_TRUE(decoration->activeSelf());
}

TEST_F(IceWallTest, ADamagedWallShowsItsHoleAtTheCentre) {
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1000, 1000));
    StandWall(100);
    for (IceWallHitSpot& spot : ice->GetHitSpots(36.0f / 51, 0)) ice->Explode(spot);
    Seconds(1);
    if (const char* path = std::getenv("NANOLINK_WALL_PNG")) renderer.SaveScreenshot(path);

    engine::Pixmap frame = renderer.ReadFrame();
    auto at = [&](const IceCube* cube) {
        // World positions are screen pixels from the bottom-left corner.
        engine::Vec3 p = cube->restPosition();
        return frame.At(static_cast<int>(p.x), 999 - static_cast<int>(p.y));
    };
    // The cubes at the ends stand in their pale yellow; the central one is gone to the background.
    const engine::Rgba edge = at(ice->cubes[0].Get());
    const engine::Rgba hole = at(ice->cubes[IceWall::CENTRAL_CUBE_INDEX].Get());
    EXPECT_GT(edge.r + edge.g, 2 * 150);
    EXPECT_LT(hole.r + hole.g, 2 * 60);
}

}  // namespace

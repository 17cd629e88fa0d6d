// The warp material and its grid: "_Progress" drives it, 0 is the identity, and every cell keeps its
// corner of the picture.
#include "engine/render/Warp.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace {

using engine::Warp;

// Clears the captured log first, so the warnings found below can only come from this test.
TEST(WarpTest, TheShaderNameGivesAWarpMaterialDrivenByProgress) {
    engine::Log::SetEcho(false);
    engine::Log::ClearCaptured();
    auto warp = Warp::MaterialForShader("Hidden/FullScreenWarp");
    EXPECT_EQ(warp->shading, engine::Shading::Warp);
    EXPECT_FALSE(Warp::IsActive(warp.get()));
    Warp::SetFloat(*warp, "_Progress", 0.001f);
    EXPECT_TRUE(Warp::IsActive(warp.get())) << "any value but 0 goes through the warp";
    Warp::SetFloat(*warp, "_Other", 1);
    // A float name the material does not know is reported and leaves the progress as it was.
    EXPECT_FLOAT_EQ(warp->progress, 0.001f);
    EXPECT_TRUE(engine::Log::Contains("has no float _Other", engine::LogLevel::Warning));
    EXPECT_FALSE(Warp::IsActive(nullptr));

    auto plain = Warp::MaterialForShader("Hidden/Nothing");
    EXPECT_EQ(plain->shading, engine::Shading::Multiply);
    // Progress alone is not enough: a material with plain shading stays inactive even at 1.
    plain->progress = 1;
    EXPECT_FALSE(Warp::IsActive(plain.get()));
    EXPECT_TRUE(engine::Log::Contains("Unknown shader Hidden/Nothing", engine::LogLevel::Warning));
}

TEST(WarpTest, TheGridIsTheIdentityAtZeroAndBendsWithProgress) {
    const engine::Vec2 size{576, 1024};
    std::vector<engine::RenderVertex> mesh;
    Warp::BuildMesh(size, 0, mesh);
    // Each grid cell is two triangles of three vertices, hence the 6.
    ASSERT_EQ(mesh.size(), static_cast<size_t>(Warp::kGridColumns * Warp::kGridRows * 6));
    for (const auto& v : mesh) {
        // At rest a vertex lies at its uv times the size: uv (0.5, 0.25) belongs at (288, 256).
        EXPECT_NEAR(v.position.x, v.uv.x * size.x, 1e-3f);
        EXPECT_NEAR(v.position.y, v.uv.y * size.y, 1e-3f);
    }
    float moved = 0;
    Warp::BuildMesh(size, 0.8f, mesh);
    for (const auto& v : mesh) {
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LE(v.uv.x, 1.0f);
        // Keeps the largest distance, in pixels, between a vertex and its place at rest.
        moved = std::max(moved, (v.position - engine::Vec2{v.uv.x * size.x, v.uv.y * size.y}).Length());
    }
    EXPECT_GT(moved, 40.0f);
    // The very centre stays put.
    engine::Vec2 centre = Warp::PlaceOf({0.5f, 0.5f}, 0.8f, size.x / size.y);
    EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
}

}  // namespace

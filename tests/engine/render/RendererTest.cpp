// The frame renderer on the headless device: images where they belong in their tint, draw order across
// surfaces, masks, group transparency, fills, text, particles, the screen warp and PNG screenshots.
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/TextureStore.h"
#include "engine/render/Warp.h"
#include "engine/ui/Group.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Color;
using engine::Vec2;

// The red image's centre is at (200 - 100, 200 + 50) = (100, 250), so it spans x 60 to 140 and y
// 220 to 280. The probes stand two or three pixels to either side of these edges, which leaves
// room for a smoothed edge but catches an image that is shifted or flipped.
TEST_F(RenderTest, AnImageIsDrawnOverItsRectangleInItsTint) {
    auto* surface = MakeSurface("board");
    MakeImage(surface->gameObject(), "tinted", {-100, 50}, {80, 60}, "white", Color(1, 0, 0, 1));
    // A symbol sprite keeps its own colours under a white tint and is darkened by a grey one.
    MakeImage(surface->gameObject(), "gem", {100, -100}, {100, 100}, "ltblue");
    MakeImage(surface->gameObject(), "dim", {100, 100}, {100, 100}, "ltblue", Color(0.5f, 0.5f, 0.5f, 1));
    engine::Pixmap frame = Draw();
    // An assertion rather than an expectation, because the probes below index into the frame on
    // the strength of this size.
    ASSERT_EQ(frame.width(), kSize);

    struct Case {
        int x, y, r, g, b;
        const char* what;
    } cases[] = {
        {100, 250, 255, 0, 0, "inside the red image"},
        {62, 250, 255, 0, 0, "just inside its left edge"},
        {57, 250, 0, 0, 0, "just left of it"},
        {100, 283, 0, 0, 0, "just above it"},
        {100, 222, 255, 0, 0, "just inside its bottom edge"},
        {100, 217, 0, 0, 0, "just below it"},
        {5, 5, 0, 0, 0, "the cleared background"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(At(frame, c.x, c.y), c.r, c.g, c.b)) << c.what << ": " << Show(At(frame, c.x, c.y));

    // The symbols' centres are at (300, 100) and (300, 300). Both show the same point of the same
    // sprite, so a tint of 0.5 has to halve the blue channel whatever shade the sprite has there.
    engine::Rgba gem = At(frame, 300, 100), dim = At(frame, 300, 300);
    EXPECT_GT(gem.b, gem.r) << "the light blue symbol is blue: " << Show(gem);
    EXPECT_NEAR(dim.b, gem.b / 2, 6) << Show(dim) << " against " << Show(gem);
}

// With this shading the tint's alpha is the share of the tint in the mix and not the image's
// opacity. Green is 1 * 0.5 + 0 * 0.5 = 0.5, or 128, and red stays 255. Multiplying would instead
// give a half transparent red, (128, 0, 0) over the black background.
TEST_F(RenderTest, AnOverlayTintBlendsThePictureTowardsItsColour) {
    auto* surface = MakeSurface("board");
    MakeImage(surface->gameObject(), "plain", {-100, 0}, {100, 100}, "white", Color(0, 0, 1, 1));
    auto* tinted =
        MakeImage(surface->gameObject(), "tinted", {100, 0}, {100, 100}, "white", Color(1, 0, 0, 0.5f));
    auto overlay = std::make_shared<engine::Material>();
    overlay->shading = engine::Shading::OverlayTint;
    tinted->SetMaterial(overlay);
    engine::Pixmap frame = Draw();
    EXPECT_TRUE(Near(At(frame, 100, 200), 0, 0, 255)) << "the default shading multiplies";
    // Half way from the white picture to red, fully opaque.
    EXPECT_TRUE(Near(At(frame, 300, 200), 255, 128, 128)) << Show(At(frame, 300, 200));
}

// Walks through two states of a released picture: first the device still has its upload, then a
// new device has none. The order matters, since the first Draw is what puts the copy on the device
// before the pixels are released.
TEST_F(RenderTest, APictureWhosePixelsWereLetGoIsDrawnFromTheDevicesCopyOrDrawnAgain) {
    auto* surface = MakeSurface("board");
    auto* gem = MakeImage(surface->gameObject(), "gem", {0, 0}, {160, 160}, "ltblue");
    const int id = gem->sprite()->textureId;
    engine::Rgba drawn = At(Draw(), 200, 200);
    engine::TextureStore::Release(id);
    EXPECT_EQ(At(Draw(), 200, 200), drawn) << "not a plain rectangle";
    // Checked after the second Draw: had the renderer needed the pixels, the store would hold them
    // again.
    EXPECT_FALSE(engine::TextureStore::Holds(id)) << "the uploaded copy is used, nothing is drawn again";
    engine::Renderer::Current().SetDevice(engine::HeadlessDevice::Create(kSize, kSize));
    EXPECT_EQ(At(Draw(), 200, 200), drawn) << "a new device gets the picture drawn again";
}

// Unturned, the 300 by 20 bar spans x 50 to 350 at y 190 to 210. Turned by 90 degrees about its
// centre it spans y 50 to 350 at x 190 to 210, so the two probes swap their results.
TEST_F(RenderTest, ARotatedImageIsDrawnTurned) {
    auto* surface = MakeSurface("board");
    auto* bar = MakeImage(surface->gameObject(), "bar", {0, 0}, {300, 20}, "white", Color(0, 1, 0, 1));
    bar->gameObject()->transform.SetLocalEulerAngles({0, 0, 90});
    engine::Pixmap frame = Draw();
    EXPECT_TRUE(Near(At(frame, 200, 330), 0, 255, 0)) << "the bar now stands upright";
    EXPECT_TRUE(Near(At(frame, 330, 200), 0, 0, 0)) << "and no longer lies across";
}

TEST_F(RenderTest, ADialogSurfaceIsDrawnAboveTheBoardSurface) {
    // The dialog surface is made first: only its sorting layer puts it on top.
    auto* dialogs = MakeSurface("dialogs", "Dialogs");
    // Order 50 against the dialog surface's 0 would put the board on top if the order counted
    // before the layer. The order therefore decides only between surfaces on the same layer.
    auto* board = MakeSurface("board", "Board", 50);
    MakeImage(dialogs->gameObject(), "dialog", {0, 0}, {200, 120}, "white", Color(1, 0, 0, 1));
    MakeImage(board->gameObject(), "board", {0, 0}, {400, 400}, "white", Color(0, 0, 1, 1));
    engine::Pixmap frame = Draw();
    EXPECT_TRUE(Near(At(frame, 200, 200), 255, 0, 0)) << Show(At(frame, 200, 200));
    EXPECT_TRUE(Near(At(frame, 20, 20), 0, 0, 255)) << Show(At(frame, 20, 20));

    // Within one surface later siblings draw over earlier ones.
    auto* top = MakeImage(board->gameObject(), "later", {150, 150}, {60, 60}, "white", Color(0, 1, 0, 1));
    // The later image spans 320 to 380 both ways, clear of the dialog, which ends at x 300 and y
    // 260. What shows at (350, 350) is thus settled between the two board images alone.
    frame = Draw();
    EXPECT_TRUE(Near(At(frame, 350, 350), 0, 255, 0));
    top->gameObject()->SetAsFirstSibling();
    frame = Draw();
    EXPECT_TRUE(Near(At(frame, 350, 350), 0, 0, 255)) << "moved below the board image";
}

// The mask spans 150 to 250 both ways and its child 50 to 350, so the probes at (260, 200) and
// (200, 130) would be yellow without clipping. The cyan image is a sibling of the viewport, so the
// mask must not reach it.
TEST_F(RenderTest, AMaskedChildIsClippedToItsMask) {
    auto* surface = MakeSurface("list");
    engine::Object* viewport = MakeRect(surface->gameObject(), "viewport", {0, 0}, {100, 100});
    viewport->AddComponent<engine::RectMask>();
    MakeImage(viewport, "content", {0, 0}, {300, 300}, "white", Color(1, 1, 0, 1));
    MakeImage(surface->gameObject(), "outside", {-170, -170}, {40, 40}, "white", Color(0, 1, 1, 1));
    engine::Pixmap frame = Draw();
    EXPECT_TRUE(Near(At(frame, 200, 200), 255, 255, 0)) << "inside the mask";
    EXPECT_TRUE(Near(At(frame, 245, 245), 255, 255, 0)) << "at the mask's corner";
    EXPECT_TRUE(Near(At(frame, 260, 200), 0, 0, 0))
        << "the child beyond the mask: " << Show(At(frame, 260, 200));
    EXPECT_TRUE(Near(At(frame, 200, 130), 0, 0, 0)) << "below the mask";
    EXPECT_TRUE(Near(At(frame, 30, 30), 0, 255, 255)) << "an image outside the mask is not clipped";
}

// A white image at group alpha 0.5 over black gives 255 * 0.5, about 128, although the image's own
// colour is opaque. The bar spans x 250 to 350, and a fill of 0.25 keeps 250 to 275, so x 260 is
// green and x 290 is background.
TEST_F(RenderTest, GroupTransparencyAndFillAmountsShowInThePixels) {
    auto* surface = MakeSurface("hud");
    engine::Object* panel = MakeRect(surface->gameObject(), "panel", {-100, 100}, {100, 100});
    panel->AddComponent<engine::Group>()->SetAlpha(0.5f);
    MakeImage(panel, "half", {0, 0}, {100, 100});
    auto* bar = MakeImage(surface->gameObject(), "bar", {100, -100}, {100, 40}, "white", Color(0, 1, 0, 1));
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.25f);
    engine::Pixmap frame = Draw();
    EXPECT_TRUE(Near(At(frame, 100, 300), 128, 128, 128)) << Show(At(frame, 100, 300));
    EXPECT_TRUE(Near(At(frame, 260, 100), 0, 255, 0)) << "the filled quarter";
    EXPECT_TRUE(Near(At(frame, 290, 100), 0, 0, 0)) << "beyond the fill";
}

TEST_F(RenderTest, TextIsDrawnInsideItsRectangleInItsColour) {
    auto* surface = MakeSurface("hud");
    auto* text = MakeRect(surface->gameObject(), "label", {0, 0}, {300, 80})->AddComponent<engine::Text>();
    text->SetText("<color=#FF0000>WIN</color> WIN");
    text->SetFontSize(48);
    text->SetFontStyle(engine::FontStyle::Bold);
    text->SetColor(Color(0, 1, 0, 1));
    engine::Pixmap frame = Draw();
    // Clear red and clear green are counted with high thresholds, so the blended pixels at letter
    // edges count as neither. Strays use the low threshold of 30, so that even a faint edge
    // outside the rectangle fails the test.
    int red = 0, green = 0, stray = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            engine::Rgba p = At(frame, x, y);
            // The 300 by 80 rectangle around (200, 200) covers columns 50 to 349 and rows 160 to
            // 239, hence the half-open bounds.
            bool inside = x >= 50 && x < 350 && y >= 160 && y < 240;
            if (p.r > 200 && p.g < 60) red += inside;
            if (p.g > 200 && p.r < 60) green += inside;
            if (!inside && (p.r > 30 || p.g > 30)) ++stray;
        }
    EXPECT_GT(red, 200) << "the tagged word is red";
    EXPECT_GT(green, 200) << "the rest takes the text's colour";
    EXPECT_EQ(stray, 0);
}

TEST_F(RenderTest, ParticlesDrawInTheSharedOrder) {
    auto* board = MakeSurface("board", "Board");
    MakeImage(board->gameObject(), "board", {0, 0}, {400, 400}, "white", Color(0, 0, 1, 1));
    engine::Object* sparks = engine::Object::Create("sparks");
    sparks->transform.SetPosition({200, 200, 0});
    auto* system = sparks->AddComponent<engine::ParticleSystem>();
    // One particle is made to hold still: no speed, a size of 120 that covers the probe at the
    // centre, and a lifetime of 10 that outlasts the frames run here. The later changes of layer
    // are then all that can alter the pixel.
    system->main.startSpeed = engine::MinMaxCurve(0);
    system->main.startSize = engine::MinMaxCurve(120);
    system->main.startLifetime = engine::MinMaxCurve(10);
    system->main.startColor = engine::MinMaxColor(Color(1, 0, 0, 1));
    system->emission.SetBursts({engine::Burst(0, 1)});
    auto* look = sparks->AddComponent<engine::ParticleRenderer>();
    look->spriteKey = "white";
    look->sortingLayerName = "Dialogs";
    Frames(2);
    ASSERT_GT(system->particleCount(), 0);
    // Reads the frame that Frames(2) has already drawn; Draw would run one more.
    engine::Pixmap frame = engine::Renderer::Current().ReadFrame();
    EXPECT_TRUE(Near(At(frame, 200, 200), 255, 0, 0)) << "above the board: " << Show(At(frame, 200, 200));
    look->sortingLayerName = "Default";
    frame = Draw();
    EXPECT_TRUE(Near(At(frame, 200, 200), 0, 0, 255)) << "below the board: " << Show(At(frame, 200, 200));
    // A layer nobody declared draws on the default one, and is reported once, not every frame.
    look->sortingLayerName = "Sparkles";
    // The look is drawn in three frames with the undeclared name, so a count of 1 shows that the
    // warning is not repeated for each.
    Frames(3);
    EXPECT_EQ(engine::Log::Count("Sorting layer 'Sparkles' is not declared"), 1);
}

// Counts the pixels of two frames that differ clearly.
int Differences(const engine::Pixmap& a, const engine::Pixmap& b) {
    // Sums the three colour differences and counts the pixel when the sum is above 30: 10 + 10 +
    // 10 does not count, 31 in one channel does. Alpha is ignored. The loops run over the size of
    // a, so b must be at least as large.
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            engine::Rgba p = a.At(x, y), q = b.At(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30) ++n;
        }
    return n;
}

// The stripes are centred on x 50, 200 and 350, each 40 wide and as tall as the screen. The plain
// frame is taken before the effect exists and serves as the reference for the still, the warped
// and the switched-off case.
TEST_F(RenderTest, TheScreenWarpMovesPixelsOnlyWhenItsProgressIsNotZero) {
    auto* surface = MakeSurface("menu");
    for (int i = 0; i < 3; ++i)
        MakeImage(surface->gameObject(), "stripe", {-150.0f + 150 * i, 0}, {40, 400}, "white",
                  Color(1, 1, 1, 1));
    engine::Pixmap plain = Draw();

    auto* effect = engine::Object::Create("camera")->AddComponent<engine::ImageEffect>();
    effect->material = engine::Warp::MaterialForShader("Hidden/FullScreenWarp");
    engine::Warp::SetFloat(*effect->material, "_Progress", 0);
    EXPECT_EQ(Differences(plain, Draw()), 0) << "progress 0 leaves the frame as it was";

    engine::Warp::SetFloat(*effect->material, "_Progress", 0.5f);
    engine::Pixmap warped = Draw();
    // kSize * kSize / 20 is 8000 pixels, a twentieth of the screen, so a few changed edge pixels
    // would not pass as a warp.
    EXPECT_GT(Differences(plain, warped), kSize * kSize / 20);
    // The centre stays in place while the stripes around it bend away.
    EXPECT_TRUE(Near(At(warped, 200, 200), 255, 255, 255)) << Show(At(warped, 200, 200));
    // The point (200, 300) lies in the middle stripe, 100 above the centre. It is checked in the
    // plain frame first, so that its absence from the warped one means the stripe has moved.
    EXPECT_TRUE(Near(At(plain, 200, 300), 255, 255, 255));
    EXPECT_FALSE(Near(At(warped, 200, 300), 255, 255, 255)) << "the stripe above the centre is swirled away";

    // The progress is still 0.5 here, so an unchanged frame can come only from the object being
    // inactive.
    effect->gameObject()->SetActive(false);
    EXPECT_EQ(Differences(plain, Draw()), 0) << "a disabled effect draws nothing";
}

TEST_F(RenderTest, AScreenshotIsAPngOfTheLastFrame) {
    auto* surface = MakeSurface("board");
    MakeImage(surface->gameObject(), "red", {-100, 0}, {100, 100}, "white", Color(1, 0, 0, 1));
    MakeImage(surface->gameObject(), "heart", {100, 0}, {160, 160}, "heart");
    Draw();
    // The process id in the name keeps test runs at the same time from writing to one file. The
    // file is removed right after loading, so a failed check further down does not leave it
    // behind.
    auto path =
        std::filesystem::temp_directory_path() / ("nanolink-render-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(engine::Renderer::Current().SaveScreenshot(path.string()));
    engine::Pixmap loaded = engine::Pixmap::LoadPNG(path.string());
    std::filesystem::remove(path);
    ASSERT_EQ(loaded.width(), kSize);
    ASSERT_EQ(loaded.height(), kSize);
    // At turns screen points into rows counted from the top, so these probes also show that the
    // PNG keeps the frame's row order.
    EXPECT_TRUE(Near(At(loaded, 100, 200), 255, 0, 0));
    engine::Rgba heart = At(loaded, 300, 200);
    EXPECT_GT(heart.r, 150) << Show(heart);
    EXPECT_GT(heart.r, heart.b) << Show(heart);
}

// Changes the device under a running renderer. The screen's size is looked at after a frame has
// run with the new device. With no device, frames still run, but reading gives an empty picture
// and saving returns false.
TEST_F(RenderTest, TheScreenFollowsTheDeviceAndNoDeviceDrawsNothing) {
    EXPECT_EQ(engine::Screen::Current().width(), kSize);
    EXPECT_EQ(engine::Screen::Current().currentResolution().ToString(), "400 x 400 @ 60Hz");
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
    Frames(1);
    EXPECT_EQ(engine::Screen::Current().height(), 2048);
    EXPECT_EQ(renderer.ReadFrame().height(), 2048);
    renderer.SetDevice(nullptr);
    Frames(1);
    EXPECT_TRUE(renderer.ReadFrame().empty());
    EXPECT_FALSE(renderer.SaveScreenshot("/nonexistent/x.png"));
    // The warning names the missing frame, so the refusal comes from there and not from the path,
    // whose folder does not exist.
    EXPECT_TRUE(engine::Log::Contains("No frame to save", engine::LogLevel::Warning));
}

// A turned burst over a tall screen: one triangle of a 512-pixel picture covering 600 thousand pixels,
// more than SDL's software renderer can take in one piece.
TEST_F(RenderTest, ALargeTriangleOfALargePictureIsDrawnWholeInThePicturesColour) {
    // This device is driven directly, without the renderer, so the test itself has to call
    // BeginFrame before the triangle and EndFrame before reading.
    auto device = engine::HeadlessDevice::Create(1152, 2048);
    const engine::Rgba red{255, 0, 0, 255};
    const int id =
        engine::TextureStore::Add(std::make_shared<engine::Pixmap>(512, 512, red), "largeTriangleRed");
    const engine::RenderVertex triangle[3] = {{{308.07f, 1711.54f}, {0, 1}, Color::White()},
                                              {{443.93f, 216.46f}, {1, 0}, Color::White()},
                                              {{1123.54f, 1031.93f}, {1, 1}, Color::White()}};
    device->SetQuickDrawing(false);
    device->BeginFrame(kClear, nullptr);
    device->DrawTriangles(id, triangle, 3);
    device->EndFrame();
    const engine::Pixmap frame = device->ReadFrame();
    long drawn = 0, wrong = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const engine::Rgba p = frame.At(x, y);
            // Opaque black is the cleared background. Any other colour counts as drawn, and any
            // drawn pixel that is not exactly the picture's red counts as wrong, a blended edge
            // pixel included.
            if (p == engine::Rgba{0, 0, 0, 255}) continue;
            ++drawn;
            wrong += !(p == red);
        }
    EXPECT_EQ(wrong, 0) << "pixels drawn from outside the picture";
    // Half the cross product of the two sides leaving the first corner, about 563,430 pixels. The
    // 1 percent allowed, some 5,600, covers how pixels along the sides are counted, while a
    // missing or doubled piece of the triangle would go past it.
    const double area =
        0.5 * std::abs((443.93 - 308.07) * (1031.93 - 1711.54) - (216.46 - 1711.54) * (1123.54 - 308.07));
    EXPECT_NEAR(static_cast<double>(drawn), area, area * 0.01) << "the triangle's pixels, each once";
    EXPECT_TRUE(frame.At(625, 987) == red) << "the middle";
}

}  // namespace

namespace {

// The largest difference of a colour channel between two frames, and where it is.
struct Worst {
    // Stays at zero, with the position (0, 0), when the frames are alike.
    int difference = 0, x = 0, y = 0;
};
Worst WorstDifference(const engine::Pixmap& a, const engine::Pixmap& b) {
    Worst worst;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const engine::Rgba p = a.At(x, y), q = b.At(x, y);
            // Takes the largest single channel, unlike Differences, which adds the three up, so
            // the result can be held against a limit per channel. Alpha is not compared.
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            if (d > worst.difference) worst = {d, x, y};
        }
    return worst;
}

}  // namespace

TEST_F(RenderTest, AFrameDrawnAsTheLastOneIsNotDrawnAgainAndAChangeIsDrawn) {
    auto& renderer = engine::Renderer::Current();
    auto* surface = MakeSurface("menu");
    auto* image = MakeImage(surface->gameObject(), "gem", {0, 0}, {160, 160});
    // A picture of the test's own: its pixels are swapped below.
    image->SetSprite(engine::SpriteArt::FromPixmap("grey", engine::Pixmap(8, 8, {128, 128, 128, 255})));
    const engine::Pixmap first = Draw();
    // Read after the first Draw, so the count starts once there is a last frame to repeat. The
    // next Draw must then raise it by exactly one, and the one after the tint change must leave it
    // alone.
    const long repeated = renderer.repeatedFrames();
    EXPECT_EQ(Draw(), first);
    EXPECT_EQ(renderer.repeatedFrames(), repeated + 1) << "the still frame is left as it shows";

    image->SetColor(Color(1, 0, 0, 1));
    EXPECT_NE(At(Draw(), 200, 200), At(first, 200, 200)) << "a new tint is drawn";
    EXPECT_EQ(renderer.repeatedFrames(), repeated + 1);
    // New pixels under the same texture id are drawn too.
    const int id = image->sprite()->textureId;
    // The id, the size and the tint stay the same and only the pixels differ. Grey under the red
    // tint shows as (128, 0, 0) and white as (255, 0, 0), so a kept copy of the old pixels would
    // fail the check.
    engine::TextureStore::Replace(id,
                                  std::make_shared<engine::Pixmap>(8, 8, engine::Rgba{255, 255, 255, 255}));
    EXPECT_TRUE(Near(At(Draw(), 200, 200), 255, 0, 0)) << Show(At(Draw(), 200, 200));
    // A new output of the same size has no last frame to keep: it is drawn.
    const engine::Pixmap red = Draw();
    // The size does not change, so nothing in the scene or its measurements tells the renderer to
    // draw. If it took the new output for a repeat, the frame would not equal the one before.
    ASSERT_TRUE(static_cast<engine::HeadlessDevice*>(renderer.device())->Resize(kSize, kSize));
    EXPECT_EQ(Draw(), red);
}

// What moves over still layers, scaled, turned, mirrored, opaque and half transparent pictures, a
// masked child and an invisible image: drawn the quick way (copies at the drawn size, the still layers
// kept in a base picture, repeats left out) and the plain way, frame after frame, the same pixels.
TEST_F(RenderTest, QuickDrawingGivesThePlainPictureFrameAfterFrame) {
    auto& renderer = engine::Renderer::Current();
    auto* back = MakeSurface("back");
    MakeImage(back->gameObject(), "backdrop", {0, 0}, {400, 400}, "white", Color(0.2f, 0.3f, 0.5f, 1));
    MakeImage(back->gameObject(), "panel", {0, -60}, {330, 250}, "ltblue", Color(1, 1, 1, 0.6f));
    // Fully transparent but as large as the screen and above the backdrop and panel: treated as a
    // cover, it would wrongly hide them.
    MakeImage(back->gameObject(), "gone", {0, 0}, {400, 400}, "white", Color(1, 1, 1, 0));
    engine::Object* viewport = MakeRect(back->gameObject(), "viewport", {100, 120}, {120, 90});
    viewport->AddComponent<engine::RectMask>();
    MakeImage(viewport, "masked", {20, 10}, {150, 150}, "heart");
    // The mover belongs to the back surface, so the pictures of the front surface have to be put
    // over it again at each step.
    auto* mover = MakeImage(back->gameObject(), "mover", {-150, 100}, {97, 97}, "bomb");
    auto* front = MakeSurface("front", "Dialogs");
    MakeImage(front->gameObject(), "badge", {-120, -150}, {63, 63}, "filledStar");
    MakeImage(front->gameObject(), "turned", {40, -140}, {70, 70}, "crate")
        ->gameObject()
        ->transform.SetLocalEulerAngles({0, 0, 30});
    MakeImage(front->gameObject(), "mirrored", {140, -140}, {80, 60}, "heart")
        ->gameObject()
        ->transform.SetLocalScale({-1, 1, 1});

    // The same frames both ways: the mover steps, then stands for the last two.
    auto frames = [&](bool quick) {
        renderer.SetQuickDrawing(quick);
        std::vector<engine::Pixmap> drawn;
        for (int frame = 0; frame < 10; ++frame) {
            // Steps 13 pixels a frame, from an offset of -150 to -150 + 91 = -59 at frame 7.
            // Frames 8 and 9 repeat that place and give the quick way something to leave out.
            mover->transform().SetAnchoredPosition({-150.0f + 13 * std::min(frame, 7), 100});
            drawn.push_back(Draw());
        }
        return drawn;
    };
    const long repeated = renderer.repeatedFrames();
    const std::vector<engine::Pixmap> quick = frames(true);
    EXPECT_GT(renderer.repeatedFrames(), repeated) << "the still frames were not drawn again";
    // Asked before the plain run switches quick drawing off, to show that copies at the drawn size
    // were really in use and the comparison below is not between two plain runs.
    EXPECT_GT(static_cast<engine::SdlDevice*>(renderer.device())->sizedCopyCount(), 0);
    const std::vector<engine::Pixmap> plain = frames(false);
    renderer.SetQuickDrawing(true);
    for (size_t frame = 0; frame < quick.size(); ++frame) {
        const Worst worst = WorstDifference(quick[frame], plain[frame]);
        // Scaled and half transparent pictures may round differently in the two ways, so a channel
        // may be off by 2 of 255. The position in the message counts y from the top, as the frame
        // stores it.
        EXPECT_LE(worst.difference, 2) << "frame " << frame << " at (" << worst.x << ", " << worst.y << ")";
    }
}

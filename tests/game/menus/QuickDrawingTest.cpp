// The quick drawing against the plain one on the shipped game: a battle in progress, a link being
// drawn in it, the pause dialog over it and the map drawn both ways at half and at the full design size. The
// pictures match at pixels, but for the rounding of the filtering where a copy at the drawn size is cut by a
// clip or the screen's edge. With NANOLINK_SCREENSHOTS=DIR both pictures are written as
// quick_<what>_<width>.png and plain_<what>_<width>.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "game/menus/MapView.h"
#include "game/menus/NewscastView.h"
#include "game/presentation/MovieManager.h"
#include "game/presentation/PauseDialog.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/scenes/BattleSceneFixture.h"

namespace {

struct Size {
    int width, height;
};

class QuickDrawingTest : public BattleSceneFixture, public ::testing::WithParamInterface<Size> {
protected:
    QuickDrawingTest() {
        engine::Renderer::Current().SetDevice(
            engine::HeadlessDevice::Create(GetParam().width, GetParam().height));
        Frames(1);
    }
    ~QuickDrawingTest() override { engine::Renderer::Current().SetQuickDrawing(true); }

    // The frame as it stands drawn the quick way (a few frames in, so that what stands still has its
    // copies at its drawn size) and then the plain way, without the game moving in between.
    void ExpectTheSamePicture(const std::string& what) {
        engine::Renderer& renderer = engine::Renderer::Current();
        renderer.SetQuickDrawing(true);
        Frames(3);
        auto* device = static_cast<engine::SdlDevice*>(renderer.device());
        EXPECT_GT(device->sizedCopyCount(), 0) << what << ": pictures are copied at their drawn size";
        const engine::Pixmap quick = renderer.ReadFrame();
        renderer.SetQuickDrawing(false);
        renderer.DrawFrame();
        const engine::Pixmap plain = renderer.ReadFrame();
        renderer.SetQuickDrawing(true);
        if (const char* folder = std::getenv("NANOLINK_SCREENSHOTS"); folder && *folder) {
            const std::string suffix = what + "_" + std::to_string(GetParam().width) + ".png";
            quick.SavePNG(std::string(folder) + "/quick_" + suffix);
            plain.SavePNG(std::string(folder) + "/plain_" + suffix);
        }
        ASSERT_EQ(quick.width(), plain.width());
        ASSERT_EQ(quick.height(), plain.height());
        // A channel further off than filtering's rounding counts as a different pixel.
        constexpr int kTolerance = 8;
        long off = 0, differentSum = 0;
        for (int y = 0; y < quick.height(); ++y)
            for (int x = 0; x < quick.width(); ++x) {
                const engine::Rgba a = quick.At(x, y), b = plain.At(x, y);
                const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                differentSum += d;
                off += d > kTolerance;
            }
        const double pixels = static_cast<double>(quick.width()) * quick.height();
        EXPECT_LT(off / pixels, 0.001) << what << ": " << off << " pixels differ";
        EXPECT_LT(differentSum / pixels, 0.25) << what << ": the mean difference of a pixel";
    }
};

TEST_P(QuickDrawingTest, ABattleALinkItsPauseDialogAndTheMapLookAsDrawnThePlainWay) {
    ASSERT_TRUE(Open("7"));
    ASSERT_TRUE(UntilReady());
    PlayByHints(4);
    ASSERT_FALSE(Over());
    ExpectTheSamePicture("battle");

    // A link under the finger, its trail's particles flying.
    for (int i = 0; i < 600 && !AutoPlayer::TakesLinks(*scene); ++i) Frames(1);
    const std::vector<GridSquare*> link = PickLink();
    ASSERT_GE(link.size(), 2u);
    engine::Pointer::Press(ScreenOf(link[0]->gameObject()));
    for (size_t i = 1; i < link.size(); ++i) {
        Frames(4);
        engine::Pointer::Move(ScreenOf(link[i]->gameObject()));
    }
    ExpectTheSamePicture("link");
    engine::Pointer::Release();
    Frames(3);

    engine::Pointer::Tap(ScreenOf(scene->pauseButton->gameObject()));
    Frames(30);
    ASSERT_NE(PauseDialog::currentDialog.Get(), nullptr);
    ExpectTheSamePicture("pause");

    // The dimmer beside the dialog closes it; the map then stands in for the battle.
    engine::Pointer::Tap({6, 6});
    Frames(20);
    ASSERT_EQ(PauseDialog::currentDialog.Get(), nullptr);
    menu->MapViewFromNav();
    Frames(120);
    ASSERT_EQ(menu->currentView.Get(), menu->mapView.Get());
    ExpectTheSamePicture("map");
}

// A frame drawn after a long stretch laid out undrawn shows what the same frame drawn in a run shows: no
// copy, fade or picture waits on frames being drawn. The newscast's banner, its newscaster and a speech.
TEST_P(QuickDrawingTest, AFrameDrawnAfterFramesLaidOutUndrawnShowsWhatOneDrawnInARunShows) {
    ASSERT_NE(menu, nullptr);
    if (MovieManager* movies = MovieManager::instance()) movies->StopIntroMovie();
    TutorialManager::instance()->StopTutorial();
    Seconds(1);
    menu->NewscastView();
    NewscastView* news = menu->newscastView.Get();
    ASSERT_NE(news, nullptr);
    news->breakingNewsText->SetText("Badbots seen near the lab");
    engine::Renderer& renderer = engine::Renderer::Current();
    for (const char* words : {"Good evening.", "Nanobots fight back!"}) {
        SCOPED_TRACE(words);
        news->ShowSpeechBubble(words);
        {
            NotDrawing offForAWhile;
            Seconds(2);
        }
        Frames(1);
        const engine::Pixmap afterUndrawn = renderer.ReadFrame();
        Seconds(2);
        const engine::Pixmap inARun = renderer.ReadFrame();
        if (const char* folder = std::getenv("NANOLINK_SCREENSHOTS"); folder && *folder)
            inARun.SavePNG(std::string(folder) + "/newscast_" + std::to_string(GetParam().width) + ".png");
        ASSERT_EQ(afterUndrawn.width(), inARun.width());
        ASSERT_EQ(afterUndrawn.height(), inARun.height());
        long off = 0;
        for (int y = 0; y < inARun.height(); ++y)
            for (int x = 0; x < inARun.width(); ++x) {
                const engine::Rgba a = afterUndrawn.At(x, y), b = inARun.At(x, y);
                off += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2;
            }
        EXPECT_EQ(off, 0) << "pixels differ";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, QuickDrawingTest, ::testing::Values(Size{576, 1024}, Size{1152, 2048}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace

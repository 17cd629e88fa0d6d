// The intro on real frames: for a new player only, above the menus, ending on the first menu screen;
// played again while running; its look; and the full-screen warp switched by its intensity.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudio.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/Warp.h"
#include "game/menus/HomeView.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuTemplates.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/FullScreenWarpCamera.h"
#include "game/presentation/IntroMovie.h"
#include "game/presentation/MovieManager.h"
#include "game/presentation/PresentationTemplates.h"
#include "tests/game/presentation/DialogFixture.h"
#include "tests/game/presentation/Speakers.h"

using engine::Object;

// Puts a movie manager and a main menu side by side, both filled from the code-built templates.
// The menu decides between intro, body picker and map in LoadFirstView, and the movie manager
// hands control back to it when an intro ends, so the tests need both objects alive.
class IntroMovieTest : public DialogTest {
protected:
    IntroMovieTest() {
        movies = Object::Create("MovieManager")->AddComponent<MovieManager>();
        PresentationTemplates::AssignTo(*movies);
        menu = Object::Create("MainMenu")->AddComponent<MainMenu>();
        // Must be cleared before the first frame runs, so that the test chooses when LoadFirstView
        // is called, after it has set the completed levels.
        menu->startUpOnStart = false;
        MenuTemplates::AssignTo(*menu);
        // One frame lets both components start before the test body uses them.
        Frames(1);
    }

    MovieManager* movies = nullptr;
    MainMenu* menu = nullptr;
};

TEST_F(IntroMovieTest, ANewPlayerSeesTheIntroAndThenPicksABody) {
    CompleteLevels(0);
    menu->LoadFirstView();
    Object* intro = movies->introMovie.Get();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->parent(), layer) << "above the menus";
    EXPECT_EQ(menu->currentView.Get(), nullptr) << "no view under the intro";
    EXPECT_TRUE(engine::Log::Contains("Logged metric: Navigate IntroMovie"));

    // The two waits bracket the end of the intro: a second before it the intro still runs, and 1.5
    // seconds later, half a second past its length, it is gone.
    Seconds(PresentationTemplates::INTRO_LENGTH - 1);
    EXPECT_TRUE(movies->introMovie);
    EXPECT_EQ(engine::Log::Count("Logged metric: Navigate PickBodyView"), 0);
    Seconds(1.5);
    EXPECT_FALSE(movies->introMovie);
    // Counted rather than searched for, because the second StopIntroMovie below must leave the
    // number at one.
    EXPECT_EQ(engine::Log::Count("Logged metric: Navigate PickBodyView"), 1);
    EXPECT_EQ(menu->homeView.Get(), nullptr);
    // Ending twice does nothing more.
    movies->StopIntroMovie();
    EXPECT_EQ(engine::Log::Count("Logged metric: Navigate PickBodyView"), 1);
}

TEST_F(IntroMovieTest, APlayerWithACompletedLevelGoesToTheMap) {
    // A single completed level is enough to skip the intro and load the map at once.
    CompleteLevels(1);
    menu->LoadFirstView();
    EXPECT_FALSE(movies->introMovie);
    EXPECT_EQ(menu->currentView.Get(), menu->mapView.Get());

    // Played from a development hook, its end leads home.
    movies->PlayIntroMovie();
    // Ends the intro by hand with no frame in between. The player has a completed level, so the
    // way out is the home view and not the body picker.
    movies->StopIntroMovie();
    ASSERT_NE(menu->homeView.Get(), nullptr);
    EXPECT_EQ(menu->currentView.Get(), menu->homeView.Get());
}

TEST_F(IntroMovieTest, PlayingAgainEndsTheRunningIntroAndStartsAFreshOne) {
    movies->PlayIntroMovie();
    // A handle rather than a plain pointer, since it is asked about the object after that object
    // has been destroyed, when it reads as empty.
    engine::Handle<Object> first(movies->introMovie.Get());
    Seconds(3);
    // Played three seconds into the first intro. The first one is ended as if it had run out,
    // which is where the single PickBodyView metric comes from, and then the new one is made.
    movies->PlayIntroMovie();
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(movies->introMovie);
    EXPECT_EQ(engine::Log::Count("Logged metric: Navigate PickBodyView"), 1)
        << "the after-intro view, for a moment";
    // The fresh intro runs its whole length.
    Seconds(PresentationTemplates::INTRO_LENGTH - 1);
    // If the first intro's end were still pending, it would fall three seconds early, at
    // INTRO_LENGTH - 3 after the restart, and this check two seconds later would find no intro.
    EXPECT_TRUE(movies->introMovie);
}

TEST_F(IntroMovieTest, TheIntroStartsItsMusicUnderTheMusicSwitch) {
    AudioManager* audio = MusicSpeakers({"menuTheme", "introTheme"});
    Frames(1);
    // Lists the clips of the recorded Start calls in order and skips other kinds of call. The
    // record is not cleared between the rounds below.
    auto started = [] {
        std::vector<std::string> names;
        for (const engine::AudioCall& call : engine::Audio::Current().silent()->calls())
            if (call.kind == engine::AudioCallKind::Start) names.push_back(call.clip);
        return names;
    };

    // Off has to come first: the recorded calls add up over both rounds, so the empty list can be
    // proved only before anything has started.
    for (bool musicOn : {false, true}) {
        users->userData->musicEnabled = musicOn;
        movies->PlayIntroMovie();
        // Index 1 is introTheme, the second name given to MusicSpeakers. The clip is set after
        // PlayIntroMovie returns, because the component does not exist earlier, and before the
        // next frame runs.
        movies->introMovie->GetComponent<IntroMovie>()->musicClip = audio->directlyIncludedMusic[1].clip;
        Seconds(PresentationTemplates::INTRO_LENGTH + 0.5);
        EXPECT_FALSE(movies->introMovie);
        if (musicOn) {
            // Exactly one start in the whole run: the end of the intro, half a second before, does
            // not start menuTheme.
            EXPECT_EQ(started(), (std::vector<std::string>{"introTheme"}));
            EXPECT_TRUE(audio->musicSource->isPlaying()) << "the music plays on after the intro";
        } else {
            EXPECT_TRUE(started().empty()) << "silent, and the end leaves the music off";
            EXPECT_FALSE(audio->musicSource->isPlaying());
        }
    }
}

TEST_F(IntroMovieTest, TheIntroShowsTheTeamAboveTheMenus) {
    engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current());
    movies->PlayIntroMovie();
    Seconds(5.8);
    // Only the last frame is drawn: drawing each of them is slow.
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
    Frames(1);
    // With the variable set, the frame is also saved to that path to be looked at; otherwise
    // nothing is written.
    if (const char* path = std::getenv("NANOLINK_INTRO_PNG")) renderer.SaveScreenshot(path);
    engine::Pixmap frame = renderer.ReadFrame();
    Object* bot = movies->introMovie->FindChild("Team/Bot0");
    engine::Vec2 centre = ScreenCentre(bot);
    // Screen points count upwards from the bottom and pixmap rows downwards from the top, so y is
    // flipped within the 2048 rows: a centre at y 1500 reads row 547.
    engine::Rgba lit = frame.At(static_cast<int>(centre.x), 2047 - static_cast<int>(centre.y));
    engine::Rgba night = frame.At(20, 20);
    // Compares the sum of the three channels with a pixel near the corner, so the bot may have any
    // hue as long as it is clearly brighter than the background.
    EXPECT_GT(lit.r + lit.g + lit.b, night.r + night.g + night.b + 120);
}

TEST_F(IntroMovieTest, TheWarpActsForAnyIntensityButZero) {
    auto* warp = Object::Create("Camera")->AddComponent<FullScreenWarpCamera>();
    Frames(1);
    ASSERT_NE(warp->material, nullptr);
    EXPECT_FALSE(engine::Warp::IsActive(warp->material.get()));
    // A tiny value on purpose: the switch compares with zero and has no threshold below which the
    // warp stays off. A frame has to pass before the material shows the change.
    warp->intensity = 0.001f;
    Frames(1);
    EXPECT_TRUE(engine::Warp::IsActive(warp->material.get()));
    warp->intensity = 0;
    Frames(1);
    EXPECT_FALSE(engine::Warp::IsActive(warp->material.get()));
}

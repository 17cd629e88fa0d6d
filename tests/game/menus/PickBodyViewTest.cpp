// The body picker on the shipped campaign: the reached bodies, the cards' stars and cleared pictures,
// the body-cleared celebration, the saved-patient message with its swipe hint, the delayed entry of the
// first levels' tutorial, and the pre-level step. Taps and swipes go through the hit testing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundBank.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteArt.h"
#include "game/battle/combat/LevelData.h"
#include "game/content/BodyData.h"
#include "game/content/GameDataManager.h"
#include "game/content/OrganData.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuTemplates.h"
#include "game/menus/PagedList.h"
#include "game/menus/PickBodyEntry.h"
#include "game/menus/PickBodyTemplates.h"
#include "game/menus/PickBodyView.h"
#include "game/presentation/AudioManager.h"
#include "tests/game/presentation/DialogFixture.h"
#include "tests/game/tutorials/ScriptedTutorial.h"

using engine::Object;
using engine::Vec2;

// The fixture builds a working main menu on the dialog test's canvas: content, art, audio,
// tutorial manager, then the menu's views, ending with the picker open. A test then sets the
// campaign progress with Complete and calls picker->Load, which rebuilds the cards from that
// progress. Changing the progress alone does not refresh what is shown.
class PickBodyViewTest : public DialogTest {
protected:
    PickBodyViewTest() {
        engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current());
        content = Object::Create("GameDataManager")->AddComponent<GameDataManager>();
        EXPECT_TRUE(content->LoadContent(ContentFolder()));
        // The pictures the content names, drawn by the game's art.
        std::vector<std::string> pictures{sprites->notFoundSpriteName};
        for (const SpriteReferenceData& list : sprites->spriteReferenceDatas)
            for (const SpriteReference& reference : list.spriteReferences)
                for (const SpriteReferenceSize& size : reference.sizes) pictures.push_back(size.spriteName);
        engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current(), pictures);
        Object* speakers = Object::Create("AudioManager");
        audio = speakers->AddComponent<AudioManager>();
        audio->effectsSource = speakers->AddComponent<engine::AudioSource>();
        audio->musicSource = speakers->AddComponent<engine::AudioSource>();
        // Fanfares() finds the celebration's sound by this clip name, so the two must stay the
        // same.
        audio->clipFanfare = {engine::SoundBank::Get("clipFanfare"), 0};
        Object::Create("TutorialManager")->AddComponent<TutorialManager>();
        Frames(1);
        audio->InitPostUserLoad();
        // The main menu's views under the dialogs.
        Object* menus = Object::Create("Menus", canvas);
        // Anchors at opposite corners with a zero size delta make the menus fill the canvas.
        menus->transform.SetAnchors({0, 0}, {1, 1});
        menus->transform.SetSizeDelta({0, 0});
        menus->SetAsFirstSibling();
        menu = Object::Create("MainMenu")->AddComponent<MainMenu>();
        // Cleared before the menu's first frame, which is the Frames(1) after its views are built.
        menu->startUpOnStart = false;
        MenuTemplates::AssignTo(*menu);
        MenuTemplates::BuildMenus(*menu, menus);
        Frames(1);
        menu->PickBodyView();
        picker = menu->pickBodyView.Get();
        Frames(1);
    }

    const std::vector<BodyData*>& bodies() const { return content->gameData.allBodies; }
    // Completes the campaign's first `count` levels, each with the star goals given.
    void Complete(int count, std::vector<int32_t> stars = {}) {
        // Clearing first makes each call replace the progress: Complete(0) leaves a fresh player.
        // Every level gets the same star list, and `count` must stay within the campaign, since
        // the level found for each index is used without a check.
        users->userData->levelsCompleted.clear();
        for (int i = 0; i < count; ++i) {
            auto done = std::make_shared<UserLevelData>();
            done->levelID = content->gameData.GetLevelDataForLevelIndex(i)->name;
            done->starIndices = stars;
            users->userData->levelsCompleted.push_back(done);
        }
    }
    PickBodyEntry* Card() const { return picker->CurrentEntry(); }
    // Whether the map is the current view, showing that body.
    bool MapOpenedFor(const BodyData* body) const {
        // Both halves matter: the map may hold a body without being the view, or be the view with
        // another body.
        return menu->currentView.Get() == menu->mapView.Get() && menu->mapView->bodyData == body;
    }
    // From now on, counts the reports of the trigger in `heard`.
    void Listen(TutorialTrigger trigger) {
        heard = 0;
        // The fixture owns the listener because the manager is handed its address, so it has to
        // outlive this call. A second Listen replaces the first one and starts again from zero.
        listener.emplace(ScriptedTutorial::Counting(trigger, heard));
        TutorialManager::instance()->StartTutorial(&*listener);
    }
    int Fanfares() {
        return static_cast<int>(engine::Audio::Current().silent()->StartsOf("clipFanfare").size());
    }
    // Across the middle of the screen, where the saved-patient message lies.
    void Swipe(float travel) {
        // The middle of the 1152 wide screen. `travel` is measured from this press, so the first
        // 20 px are part of it: Swipe(-250) ends 250 px to the left, 230 px past the first move.
        // Its size should therefore be over 20.
        const Vec2 from{576, 1000};
        engine::Pointer::Press(from);
        Frames(1);
        engine::Pointer::Move(from + Vec2{travel < 0 ? -20.0f : 20.0f, 0});
        Frames(1);
        engine::Pointer::Move(from + Vec2{travel, 0});
        Frames(1);
        engine::Pointer::Release();
        Frames(1);
        // Gives the page turn, or the way back after a short drag, time to finish before the test
        // looks at the cards.
        Seconds(0.3);
    }

    GameDataManager* content = nullptr;
    AudioManager* audio = nullptr;
    MainMenu* menu = nullptr;
    PickBodyView* picker = nullptr;
    std::optional<ScriptedTutorial> listener;
    int heard = 0;
};

TEST_F(PickBodyViewTest, TheReachedBodiesAreListed) {
    struct Case {
        int completed;
        size_t listed;
    };
    // 14 and 15 lie on either side of the first body's end: with 14 levels done only that body is
    // listed, and the 15th adds the second. Each case loads the last listed body, whose index is
    // one less than the count.
    for (const Case c : {Case{0, 1}, Case{14, 1}, Case{15, 2}, Case{105, 7}}) {
        SCOPED_TRACE(c.completed);
        Complete(c.completed);
        picker->Load(static_cast<int>(c.listed) - 1);
        EXPECT_EQ(picker->datas.size(), c.listed);
        EXPECT_EQ(picker->pagedList->itemCount, static_cast<int>(c.listed));
        EXPECT_EQ(picker->pagedList->currentPageIndex, static_cast<int>(c.listed) - 1);
        EXPECT_EQ(Card()->bodyData, bodies()[c.listed - 1]);
        EXPECT_EQ(Card()->nameText->text(), bodies()[c.listed - 1]->displayName);
    }
    // A body that is not reached is not shown: the picker opens on the last reached one.
    Complete(15);
    picker->Load(5);
    EXPECT_EQ(Card()->bodyData, bodies()[1]);
}

TEST_F(PickBodyViewTest, ACardCountsTheStarsOfCompletedLevelsAndShowsTheClearedPictureOnceAllAreDone) {
    // The total is summed from the content, over each level of each organ, so the expected text
    // follows the campaign's data.
    int total = 0;
    for (const OrganData* organ : bodies()[0]->organs)
        for (const LevelData* level : organ->levels) total += static_cast<int>(level->stars.size());
    ASSERT_GT(total, 0);
    struct Case {
        int completed;
        std::vector<int32_t> stars;
        int earned;
        bool cleared;
    };
    // 14 levels with two stars each give 28, yet the body is not cleared. 15 levels with one star
    // each give only 15 and clear it, so completion counts and not the stars. With 30 levels at
    // three stars the card still says 45, because only this body's 15 levels add to it.
    const Case cases[] = {
        {0, {}, 0, false}, {14, {0, 2}, 28, false}, {15, {1}, 15, true}, {30, {0, 1, 2}, 45, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completed);
        Complete(c.completed, c.stars);
        picker->Load(0);
        EXPECT_EQ(Card()->starsText->text(), std::to_string(c.earned) + "/" + std::to_string(total));
        EXPECT_EQ(Card()->victoryImage->activeSelf(), c.cleared);
    }
}

TEST_F(PickBodyViewTest, ATapOnACardOpensItsBodysMapAndSwipesTurnToTheOtherBodies) {
    Complete(15);
    picker->Load(0);
    Swipe(-250);
    EXPECT_EQ(Card()->bodyData, bodies()[1]);
    Swipe(-250);
    EXPECT_EQ(Card()->bodyData, bodies()[1]) << "no body past the reached ones";
    engine::Log::ClearCaptured();
    Listen(TutorialTrigger::PICK_BODY);
    Tap(Card()->gameObject());
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(MapOpenedFor(bodies()[1]));
}

TEST_F(PickBodyViewTest, TheFirstLevelsTutorialDelaysTheEntryAndTapsMeanwhileAreIgnored) {
    Complete(0);
    picker->Load(0);
    // Set after Load, because Load puts the delay back to 0, as the end of this test shows.
    picker->delayBodyEntering = 0.75f;
    engine::Log::ClearCaptured();
    Tap(Card()->gameObject());
    Seconds(0.5);
    // Half a second into the wait of 0.75 s, so this tap comes while the first one's entry is
    // still pending.
    Tap(Card()->gameObject());
    EXPECT_FALSE(MapOpenedFor(bodies()[0]));
    const double waited = SecondsUntil([&] { return MapOpenedFor(bodies()[0]); });
    // The time since the first tap is put together from the half second, two frames of tapping and
    // the rest of the wait.
    EXPECT_NEAR(0.5 + 2 * kFrame + waited, 0.75, 0.05);
    Seconds(0.5);
    // The current view looks the same after one entry or two, so the logged navigations are
    // counted instead.
    EXPECT_EQ(engine::Log::Count("Logged metric: Navigate MapView"), 1)
        << "the tap during the wait is dropped";
    EXPECT_FALSE(picker->blockBodyEntering);
    // Back to the picker: the next load starts without a delay.
    menu->PickBodyView();
    picker->delayBodyEntering = 0.75f;
    picker->Load(0);
    EXPECT_EQ(picker->delayBodyEntering, 0);
    engine::Log::ClearCaptured();
    Tap(Card()->gameObject());
    EXPECT_TRUE(MapOpenedFor(bodies()[0]));
}

TEST_F(PickBodyViewTest, AJustFinishedBodyIsCelebratedUntilTheFirstDrag) {
    Complete(15);
    // Load uses this flag up: it has to be set before the call and is false after it, so the next
    // load does not celebrate again.
    picker->justFinishedBody = true;
    Listen(TutorialTrigger::MAP_LOAD_DONE);
    picker->Load(0);
    EXPECT_FALSE(picker->justFinishedBody);
    ASSERT_TRUE(picker->victoryImage);
    EXPECT_EQ(picker->victoryImage->parent(), picker->gameObject())
        << "on the picker, under the story told over it";
    EXPECT_FALSE(Card()->victoryImage->activeSelf()) << "the card's own picture waits";
    EXPECT_EQ(Fanfares(), 1);
    // Silence at 1.4 s and one report by 1.6 s place the trigger about 1.5 s after the load.
    Seconds(1.4);
    EXPECT_EQ(heard, 0);
    Seconds(0.2);
    EXPECT_EQ(heard, 1);

    // A drag that turns no page still ends the celebration.
    Swipe(-100);
    EXPECT_FALSE(picker->victoryImage);
    // The celebration hooks the list's drag action and must let go of it, or later drags would run
    // it again.
    EXPECT_FALSE(picker->pagedList->dragAction);
    EXPECT_TRUE(Card()->victoryImage->activeSelf());
    EXPECT_EQ(layer->childCount(), 0);
}

TEST_F(PickBodyViewTest, TheSavedPatientMessageAndItsHintHoldTapsUntilThePageTurns) {
    Complete(15);
    picker->Load(0);
    picker->ShowSwipeHelper();
    ASSERT_TRUE(picker->swipeDialog);
    EXPECT_EQ(picker->swipeDialog->contentText->text(), "Congratulations, you saved " +
                                                            bodies()[0]->displayName +
                                                            "!\n\nSwipe right to start saving someone else!");
    EXPECT_TRUE(picker->swipeHelper->activeInHierarchy());
    Object* arrow = picker->rightArrow.Get();
    EXPECT_EQ(arrow->transform.localPosition().x, 193);
    // The message sits 5.5 world units of the phone layout below the hint.
    Frames(1);
    const float drop =
        picker->swipeHelper->transform.position().y - picker->swipeDialog->mainParent->transform.position().y;
    EXPECT_NEAR(drop, 550, 0.5f);

    // The arrow swings between x 193 and 243, half a second each way.
    float lowest = 1000, highest = -1000;
    // A full swing takes one second, and 70 frames at 60 a second last about 1.17 s, so both ends
    // are passed. The starting values lie outside the swing, so the first frame replaces them
    // both.
    for (int i = 0; i < 70; ++i) {
        Frames(1);
        lowest = std::min(lowest, arrow->transform.localPosition().x);
        highest = std::max(highest, arrow->transform.localPosition().x);
    }
    EXPECT_NEAR(lowest, 193, 1);
    EXPECT_NEAR(highest, 243, 1);

    engine::Log::ClearCaptured();
    Listen(TutorialTrigger::PICK_BODY);
    Tap(Card()->gameObject());
    EXPECT_FALSE(MapOpenedFor(bodies()[0])) << "taps wait while the hint shows";
    EXPECT_EQ(heard, 0);

    // Turning to another body closes the message and hides the hint; taps count again.
    Swipe(-250);
    // The dialog is destroyed, which empties its handle, while the hint is only switched off and
    // can be shown again.
    EXPECT_FALSE(picker->swipeDialog);
    EXPECT_FALSE(picker->swipeHelper->activeSelf());
    Frames(1);
    Tap(Card()->gameObject());
    EXPECT_TRUE(MapOpenedFor(bodies()[1]));
}

TEST_F(PickBodyViewTest, LeavingThePickerOrLoadingItAgainClosesTheMessageWithItsHint) {
    Complete(15);
    for (bool leave : {true, false}) {
        SCOPED_TRACE(leave ? "leaving" : "loading");
        // The first pass leaves the picker inactive, so the second has to switch it on again.
        picker->gameObject()->SetActive(true);
        picker->Load(1);
        picker->ShowSwipeHelper();
        // A handle of the test's own shows that the dialog itself is gone, and not just that the
        // picker has dropped its reference.
        engine::Handle<Dialog> message = picker->swipeDialog;
        ASSERT_TRUE(message);
        if (leave)
            picker->gameObject()->SetActive(false);
        else
            picker->Load(1);
        Frames(1);
        EXPECT_FALSE(message) << "nothing else could close it";
        EXPECT_FALSE(picker->swipeHelper->activeSelf());
        // The arrow's swing has no end of its own within the hint, so hiding the hint must also
        // stop the tween.
        EXPECT_FALSE(engine::Tweens::IsTweening(picker->rightArrow->transform));
    }
}

TEST_F(PickBodyViewTest, ThePickerAsDrawn) {
    Complete(15, {0, 1});
    picker->Load(0);
    Seconds(0.5);
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
    Frames(1);
    // A picture is written only if the variable names a path; otherwise the test just reads the
    // frame.
    if (const char* path = std::getenv("NANOLINK_PICKER_PNG")) renderer.SaveScreenshot(path);
    engine::Pixmap frame = renderer.ReadFrame();
    // The card's panel is lit against the night behind it.
    const Vec2 name = ScreenCentre(Card()->nameText->gameObject());
    // The frame's rows run opposite to the screen's y, so y 0 becomes row 2047. Going 300 px left
    // of the name's centre aims at the panel beside the letters.
    engine::Rgba card = frame.At(static_cast<int>(name.x) - 300, 2047 - static_cast<int>(name.y));
    engine::Rgba night = frame.At(20, 20);
    EXPECT_NE(card.r + card.g + card.b, night.r + night.g + night.b);
    // And with the saved-patient message over it.
    picker->ShowSwipeHelper();
    Frames(2);
    if (const char* path = std::getenv("NANOLINK_PICKER_MESSAGE_PNG")) renderer.SaveScreenshot(path);
}

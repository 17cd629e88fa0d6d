// The onboarding and the bodies-button tip in the whole game: a fresh save from the body picker into
// the first level, the map's lesson before each of the first three levels, the flag written once three
// levels are done, the tip of the bodies button after fifteen, and what a stop from elsewhere gives back.
#include <gtest/gtest.h>

#include "engine/services/PublishingService.h"
#include "engine/ui/Image.h"
#include "game/battle/combat/LevelManager.h"
#include "game/menus/InfoViewPage.h"
#include "game/menus/LevelEntry.h"
#include "game/menus/LevelPreviewDialog.h"
#include "game/menus/MapView.h"
#include "game/menus/NavBar.h"
#include "game/menus/OrganEntry.h"
#include "game/menus/PickBodyEntry.h"
#include "game/menus/PickBodyView.h"
#include "game/menus/RewardEntry.h"
#include "game/player/MetricsManager.h"
#include "game/tutorials/BodiesButtonTutorial.h"
#include "game/tutorials/PlayTutorialLevelsTutorial.h"
#include "tests/game/tutorials/MenuTutorialFixture.h"

namespace {

using Onboarding = PlayTutorialLevelsTutorial;

class OnboardingTest : public MenuTutorialFixture {
protected:
    Onboarding& Script() const { return static_cast<Onboarding&>(*Tutorials()->playLevelsTutorial); }
    ::MapView* Map() const { return Menu()->mapView.Get(); }
    LevelEntry* Node(int slot) const { return Map()->organEntries().front()->EntryAt(slot); }
    engine::Object* Preview() const { return Map()->levelPreviewDialog.Get(); }
    // The map settled after its load: its post-level animations have run.
    bool MapSettled() const { return Menu()->currentView.Get() == Map() && !Map()->currentlyAnimating; }
    engine::Button* Vignette() const {
        return DialogManager::instance()->vignetteEffect->GetComponent<engine::Button>();
    }
    float TopDimmerOpacity() const { return DialogManager::instance()->blurStack.back().dimmerOpacity; }
    bool Lifted(const engine::Object* object) const {
        for (const auto& lifted : DialogManager::instance()->relayeredObjects)
            if (lifted.Get() == object) return true;
        return false;
    }
    // The map's lesson for the save's count: the step dialog, its arrow and dimmer, then a tap on the next
    // node opens the preview, which a tap on its dimmer leaves open, and its play button starts the level.
    void CheckMapLesson(int completed, const char* text, bool pulse) {
        SCOPED_TRACE(completed);
        ASSERT_TRUE(WaitFor([this] { return MapSettled() && RunningId() == Onboarding::ID; }));
        EXPECT_EQ(Script().extraIDForMetrics, "_TapLevel" + std::to_string(completed + 1));
        EXPECT_EQ(DialogText(), text);
        EXPECT_EQ(Dimmers(), 1);
        EXPECT_FLOAT_EQ(TopDimmerOpacity(), Onboarding::MAP_DIMMER_OPACITY);
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_EQ(Lifted(Node(slot)->gameObject()), slot <= completed) << slot;
        ASSERT_EQ(Arrows().size(), 1u);
        EXPECT_EQ(ArrowLabel(), "Tap");
        Shot("onboarding_map_" + std::to_string(completed));
        EXPECT_EQ(ArrowBobs(), !pulse) << "a pulsing node has a still arrow";
        EXPECT_EQ(engine::Tweens::IsTweening(Node(completed)->gameObject()->transform), pulse);
        EXPECT_EQ(Shown(Map()->swirly.Get()), !pulse) << "the pulse hides the swirl";
        EXPECT_TRUE(Map()->forceNextPreviewDialogPlay);

        TapOn(Node(completed));
        ASSERT_TRUE(Shown(Preview()));
        EXPECT_EQ(Dimmers(), 1) << "the lesson's dimmer went; the preview's own stands";
        EXPECT_FALSE(Lifted(Node(completed)->gameObject()));
        EXPECT_FALSE(engine::Tweens::IsTweening(Node(completed)->gameObject()->transform));
        EXPECT_EQ(Node(completed)->gameObject()->transform.localScale().x, 1);
        ASSERT_EQ(Arrows().size(), 1u);
        EXPECT_EQ(ArrowLabel(), "");
        // The dimmer's tap does not dismiss this preview.
        TapAt({10, 10});
        EXPECT_TRUE(Shown(Preview()));

        TapOn(Preview()->GetComponent<LevelPreviewDialog>()->playButton.Get());
        if (Menu()->preLevelView && Shown(Menu()->preLevelView.Get()))
            Menu()->preLevelView->HandlePlayClick(0);
        ASSERT_TRUE(WaitFor([this] { return LevelManager::instance()->levelData != nullptr; }));
        EXPECT_EQ(LevelManager::instance()->levelData, Level(completed + 1));
        // The level's start ends the lesson (levels 2 to 4 start after their interstitial).
        EXPECT_TRUE(WaitFor([this] { return RunningId() != Onboarding::ID; }));
        EXPECT_EQ(Dimmers(), 0);
    }
};

TEST_F(OnboardingTest, AFreshGameMeetsTheDoctorTakesTheGiftBotAndEntersTheFirstBodyAndLevel) {
    StartFreshGameToBodyPicker();
    ::PickBodyView* picker = Menu()->pickBodyView.Get();
    ASSERT_EQ(Menu()->currentView.Get(), picker);
    ASSERT_EQ(RunningId(), Onboarding::ID);
    EXPECT_EQ(Script().extraIDForMetrics, "_TapBody");

    // Four story dialogs, the first with the service's icon large and a "Yes?" close, the third "No kidding".
    struct Dialogue {
        const char* text;
        const char* close;
    };
    const Dialogue intro[] = {{"Hey...", "Yes?"},
                              {"I'm Dr. Brumlin, and I need your help.", ""},
                              {"Something's wrong with my medical nanobots. They've gone bad.", "No kidding"},
                              {"Take this nanobot that I just repaired...", ""}};
    for (const Dialogue& line : intro) {
        EXPECT_EQ(DialogText(), line.text);
        if (*line.close) {
            EXPECT_EQ(CloseLabel(), line.close);
        }
        if (line.text == intro[0].text) {
            EXPECT_EQ(engine::PublishingService::Current().iconSize(),
                      engine::PublishingService::IconSize::Large);
        }
        TapAnywhere();
    }

    // The gift: a card of the first owned bot grows at the scene's origin...
    RewardEntry* card = Script().currentRewardEntry.Get();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->heroData->characterID, Record().heroes.front()->characterID);
    EXPECT_FALSE(Shown(card->nameText.Get()));
    EXPECT_LT(card->image->transform().localScale().x, 0.5f);
    EXPECT_TRUE(picker->blockBodyEntering);
    Seconds(0.52);
    EXPECT_NEAR(card->image->transform().localScale().x, Onboarding::CARD_GROWN_SCALE, 0.05f);
    // ...then flies to the rewards view's point while the page opens and cannot be closed yet.
    InfoViewPage* page = Menu()->newNanobotView.Get();
    ASSERT_TRUE(Shown(page));
    EXPECT_FALSE(Shown(page->closeButton.Get()));
    EXPECT_FALSE(Vignette()->interactable());
    TapAt({10, 10});
    EXPECT_TRUE(Shown(page)) << "the dimmer's tap is off until the arrow shows";
    // A body cannot be entered meanwhile.
    TapOn(picker->CurrentEntry()->nameText.Get());
    EXPECT_EQ(Menu()->currentView.Get(), picker);
    Seconds(0.6);
    EXPECT_LT((card->gameObject()->transform.position() - Script().destination).Length(), 1);
    EXPECT_NEAR(card->image->transform().localScale().x, Onboarding::CARD_PAGE_SCALE, 0.05f);
    ASSERT_EQ(Arrows().size(), 1u);
    EXPECT_EQ(ArrowLabel(), "Tap");
    Shot("onboarding_gift");
    EXPECT_TRUE(Shown(page->closeButton.Get()));
    EXPECT_TRUE(Vignette()->interactable());

    // Closing the page moves the card aside; the body then takes a tap and opens 0.75 s later.
    TapAt({10, 10});
    EXPECT_FALSE(Shown(page));
    EXPECT_EQ(DialogText(), "...and help me save this girl.");
    EXPECT_TRUE(engine::Log::Contains("STEP TWO"));
    Seconds(0.6);
    EXPECT_FALSE(picker->blockBodyEntering);
    EXPECT_EQ(ArrowLabel(), "Tap");
    TapOn(picker->CurrentEntry()->nameText.Get());
    EXPECT_EQ(RunningId(), "") << "the tap ends the presentation";
    EXPECT_EQ(Menu()->currentView.Get(), picker);
    Seconds(0.8);
    EXPECT_FALSE(Script().currentRewardEntry) << "the card burst";
    ASSERT_EQ(Menu()->currentView.Get(), Map());

    CheckMapLesson(0, "Oh no, the badbots are in her heart. Let's go!", true);
    EXPECT_EQ(RunningId(), "Tutorial1");
    // Nothing of the onboarding is saved: it runs again until three levels are done.
    const std::shared_ptr<UserData> saved = OnDisk();
    EXPECT_FALSE(saved->HasFlag("Tutorial_PlayTutorialLevelsTutorial"));
    EXPECT_EQ(saved->heroes.size(), 1u);
}

// Each step the player taps through reaches the usage queue as a "Tutorial" event: the steps still queued,
// the script's id with its branch, and the first 30 characters of the step's text (none without text).
TEST_F(OnboardingTest, EveryStepTappedThroughReachesTheUsageQueue) {
    StartFreshGameToBodyPicker();
    ASSERT_EQ(RunningId(), Onboarding::ID);
    std::vector<std::string> plain, level;
    MetricsManager::instance()->onHandOver = [&](const MetricsEvents& queue) {
        for (const MetricsEvent& event : queue.events)
            if (event.category == "Tutorial")
                plain.push_back(std::to_string(event.value) + " " + event.sc + "|" + event.ssc);
        for (const LevelMetricsEvent& event : queue.levelEvents) level.push_back(event.category);
    };
    for (int line = 0; line < 4; ++line) TapAnywhere();
    const std::vector<std::string> expected = {
        "5 PlayTutorialLevelsTutorial_TapBody|I'm Dr. Brumlin, and I need yo",
        "4 PlayTutorialLevelsTutorial_TapBody|Something's wrong with my medi",
        "3 PlayTutorialLevelsTutorial_TapBody|Take this nanobot that I just ",
        "2 PlayTutorialLevelsTutorial_TapBody|"};
    EXPECT_EQ(plain, expected);
    EXPECT_EQ(std::count(level.begin(), level.end(), "Tutorial"), 0) << "not a level event";
    MetricsManager::instance()->onHandOver = nullptr;
}

// A stop from elsewhere while the gift's page is locked gives the body picker its taps back and the page
// its close; one while the map is dimmed takes the dimmer and the node's pulse away.
TEST_F(OnboardingTest, AStopFromElsewhereLeavesNoLockedPickerPageOrDimmedMap) {
    StartFreshGameToBodyPicker();
    for (int line = 0; line < 4; ++line) TapAnywhere();
    Seconds(0.6);
    InfoViewPage* page = Menu()->newNanobotView.Get();
    ASSERT_TRUE(Shown(page));
    ASSERT_FALSE(Shown(page->closeButton.Get()));
    Tutorials()->StopTutorial();
    EXPECT_FALSE(Menu()->pickBodyView->blockBodyEntering);
    EXPECT_TRUE(Shown(page->closeButton.Get()));
    EXPECT_TRUE(Vignette()->interactable());
    TapAt({10, 10});
    EXPECT_FALSE(Shown(page)) << "the page closes again";

    // The map's lesson, stopped before the node is tapped.
    TapOn(Menu()->pickBodyView->CurrentEntry()->nameText.Get());
    ASSERT_TRUE(WaitFor([this] { return MapSettled() && RunningId() == Onboarding::ID; }));
    ASSERT_EQ(Dimmers(), 1);
    Tutorials()->StopTutorial();
    EXPECT_EQ(Dimmers(), 0);
    EXPECT_FALSE(engine::Tweens::IsTweening(Node(0)->gameObject()->transform));
    EXPECT_EQ(Node(0)->gameObject()->transform.localScale().x, 1);
    EXPECT_FALSE(Map()->forceNextPreviewDialogPlay);
}

struct MapLessonCase {
    int completed;
    const char* text;
    long onboardingEvents;
};

class MapLessonTest : public OnboardingTest, public testing::WithParamInterface<MapLessonCase> {};

// The lesson before the second and third levels: a bobbing arrow, no pulse; "onboarding.complete" is
// sent each time the lesson is built with one level done.
TEST_P(MapLessonTest, TheMapLessonPointsAtTheNextLevelAndItsPlayButton) {
    const MapLessonCase& c = GetParam();
    SaveProgress(c.completed, c.completed + 1);
    StartGame();
    CheckMapLesson(c.completed, c.text, false);
    const std::vector<std::string>& events = engine::PublishingService::Current().loggedEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), Onboarding::ONBOARDING_COMPLETE_EVENT),
              c.onboardingEvents);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, MapLessonTest,
    testing::Values(MapLessonCase{1, "Keep clearing badbots out of this poor girl's heart!", 1},
                    MapLessonCase{2, "But right now we have to focus on saving this girl", 0}));

}  // namespace

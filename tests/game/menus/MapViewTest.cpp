// The body map: where it scrolls, what it shows and plays after each kind of level, how the preview opens
// and closes over the dimmer, and the healing of a cleared organ on screen.
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Pointer.h"
#include "tests/game/menus/MapFixture.h"
#include "tests/game/tutorials/ScriptedTutorial.h"

namespace {

using Names = std::vector<std::string>;

// The map's own steps: no story is told over them.
class MapViewTest : public MapFixture {
protected:
    MapViewTest() { tutorials->storyMomentsByLevelNum.clear(); }
};

TEST_F(MapViewTest, TheScrollEndCentresTheTargetAsFarAsTheContentAllows) {
    // A window of 976 around the screen's centre over organs 1952 tall; targets by their depth below
    // the content's top edge.
    struct Case {
        float depth;
        float windowHeight;
        float end;
    };
    const Case cases[] = {
        {.depth = 0, .windowHeight = 976, .end = 1},
        {.depth = 976, .windowHeight = 976, .end = 0.5f},
        {.depth = 1952, .windowHeight = 976, .end = 0},
        {.depth = 2500, .windowHeight = 976, .end = 0},
        {.depth = -500, .windowHeight = 976, .end = 1},
        // As tall as the content: nothing to scroll, and no division by zero.
        {.depth = 976, .windowHeight = 1952, .end = 1},
    };
    engine::Transform& window = scroll()->transform();
    window.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    window.SetAnchoredPosition({0, 0});
    map->organsParent->transform.SetSize({1152, 1952});
    scroll()->content->SetSize({1152, 1952});
    for (const Case& c : cases) {
        window.SetSizeDelta({1152, c.windowHeight});
        map->PrepForScrollToLevel();
        engine::Vec3 target = scroll()->content->TransformPoint({0, -c.depth, 0});
        float end = map->ScrollEndFor(target);
        EXPECT_TRUE(std::isfinite(end)) << c.depth << " in " << c.windowHeight;
        EXPECT_NEAR(end, c.end, 1e-3f) << c.depth << " in " << c.windowHeight;
    }
}

TEST_F(MapViewTest, EachKindOfShowingPlaysItsStepsInOrder) {
    struct Case {
        const char* name;
        int completed;
        // The level just left (0: none), whether it was won and whether for the first time.
        int left = 0;
        bool won = false;
        bool firstTime = false;
        bool leaveIfDone = false;
        Names steps;
        // The body picker takes over to celebrate the body.
        bool celebrates = false;
    };
    const int all = data().CountCampaignLevels();
    const Case cases[] = {
        {.name = "opened from the navigation bar",
         .completed = 3,
         .steps = {"LOAD_MAP_VIEW", "marker off", "marker on", "AFTER_ORGAN_CLEAR", "MAP_LOAD_DONE",
                   "menuTutorialCheck", "settled"}},
        {.name = "first win inside an organ",
         .completed = 3,
         .left = 3,
         .won = true,
         .firstTime = true,
         .steps = {"LOAD_MAP_VIEW", "marker off", "story 3", "clipUpgradeNanobot", "marker on",
                   "MAP_LOAD_DONE", "menuTutorialCheck", "settled"}},
        {.name = "first win of an organ's boss level",
         .completed = 5,
         .left = 5,
         .won = true,
         .firstTime = true,
         .steps = {"LOAD_MAP_VIEW", "marker off", "story 5", "clipFanfare", "AFTER_ORGAN_CLEAR",
                   "clipUpgradeNanobot", "marker on", "MAP_LOAD_DONE", "menuTutorialCheck", "settled"}},
        {.name = "first win of the body's last level",
         .completed = 15,
         .left = 15,
         .won = true,
         .firstTime = true,
         // The picker celebrates with its own fanfare.
         .steps = {"LOAD_MAP_VIEW", "marker off", "story 15", "clipFanfare", "AFTER_ORGAN_CLEAR",
                   "PickBodyView", "menuTutorialCheck", "clipFanfare", "settled"},
         .celebrates = true},
        {.name = "a lost level",
         .completed = 3,
         .left = 4,
         .steps = {"LOAD_MAP_VIEW", "marker off", "marker on", "MAP_LOAD_DONE", "menuTutorialCheck",
                   "settled"}},
        {.name = "a won replay",
         .completed = 6,
         .left = 2,
         .won = true,
         .steps = {"LOAD_MAP_VIEW", "marker off", "story 2", "marker on", "MAP_LOAD_DONE",
                   "menuTutorialCheck", "settled"}},
        {.name = "start-up with every level completed",
         .completed = all,
         .leaveIfDone = true,
         .steps = {"LOAD_MAP_VIEW", "AFTER_ORGAN_CLEAR", "PickBodyView", "menuTutorialCheck",
                   // The picker's own menu-tutorial check.
                   "menuTutorialCheck", "settled"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (menu->pickBodyView) menu->pickBodyView->OnDragBodies();
        // The map shows the body of the level left, as it did before the level (the load hides the
        // marker that showing left on).
        Complete(c.left ? c.left - 1 : c.completed);
        menu->MapView(c.left ? data().GetBodyDataForLevelIndex(c.left - 1) : nullptr, false, false);
        Seconds(1);
        Complete(c.completed);
        if (c.left) Left(c.left, c.won, c.firstTime);
        ShowMap(nullptr, c.leaveIfDone);
        EXPECT_EQ(StepNames(), c.steps) << Describe();
        EXPECT_FALSE(map->currentlyAnimating);
        EXPECT_EQ(map->justFinishedLevelData, nullptr);
        EXPECT_FALSE(map->finishedLevelForFirstTime);
        EXPECT_TRUE(NavBarTakesTaps());
        const bool picker = menu->pickBodyView && menu->currentView.Get() == menu->pickBodyView.Get();
        EXPECT_EQ(picker, c.celebrates || c.leaveIfDone);
        if (picker) {
            // The picker took the mark: it celebrates the body.
            EXPECT_FALSE(menu->pickBodyView->justFinishedBody);
            EXPECT_EQ(static_cast<bool>(menu->pickBodyView->victoryImage), c.celebrates);
        }
    }
}

TEST_F(MapViewTest, TheStepsTakeTheirTime) {
    // From the navigation bar, to a level in the third organ: the scroll, then no pause.
    Complete(12);
    ShowMap();
    ASSERT_TRUE(TimeOf("MAP_LOAD_DONE")) << Describe();
    EXPECT_NEAR(*TimeOf("MAP_LOAD_DONE"), MapView::SCROLL_DURATION, 0.1) << Describe();
    // Shown again where it stands: no scroll, the steps start in the scroll routine's frame.
    ShowMap();
    EXPECT_LT(*TimeOf("AFTER_ORGAN_CLEAR"), 0.05) << Describe();

    // A boss level won for the first time: the organ heals for 4.5 s before AFTER_ORGAN_CLEAR; the next
    // organ, hidden as new, is revealed; the end waits for the pause.
    Complete(4);
    map->Load(nullptr, false, false);
    Seconds(1);
    Complete(5);
    Left(5, true, true);
    BeginTimeline();
    map->Load(nullptr, false, false);
    EXPECT_TRUE(Organ(1)->gameObject()->activeSelf());
    EXPECT_FALSE(Organ(1)->picture()->enabled());
    EXPECT_FALSE(Node(6)->gameObject()->activeSelf());
    Record(10);
    ASSERT_TRUE(TimeOf("clipFanfare") && TimeOf("AFTER_ORGAN_CLEAR") && TimeOf("MAP_LOAD_DONE"))
        << Describe();
    EXPECT_NEAR(*TimeOf("AFTER_ORGAN_CLEAR") - *TimeOf("clipFanfare"), 4.5, 0.1) << Describe();
    EXPECT_GT(*TimeOf("MAP_LOAD_DONE") - *TimeOf("marker on"), MapView::POST_LEVEL_PAUSE - 0.05)
        << Describe();
    EXPECT_TRUE(Organ(1)->picture()->enabled());
    EXPECT_TRUE(Node(6)->gameObject()->activeSelf());
    EXPECT_FALSE(Node(7)->gameObject()->activeSelf());
    // The marker sits over the newly reached node, and the view has scrolled down to it.
    EXPECT_LT((map->swirly->transform.position() - Node(6)->transform().position()).Length(), 1);
    EXPECT_LT(scroll()->verticalNormalizedPosition(), 0.99f);
}

TEST_F(MapViewTest, AWonLevelsStoryStartsAndHearsTheEndOfTheAnimations) {
    int mapLoadsDone = 0;
    auto story = std::make_shared<ScriptedTutorial>(
        ScriptedTutorial::Counting(TutorialTrigger::MAP_LOAD_DONE, mapLoadsDone));
    tutorials->RegisterStoryMoment(1, 3, story);
    Complete(2);
    map->Load(body(0), false, false);
    Seconds(1);
    Complete(3);
    Left(3, true, true);
    ShowMap();
    EXPECT_EQ(tutorials->tutorial, story.get());
    EXPECT_EQ(mapLoadsDone, 1);
    // A running script: the menu tutorials wait.
    EXPECT_FALSE(TimeOf("menuTutorialCheck")) << Describe();
}

TEST_F(MapViewTest, ANodeTapOpensThePreviewOnlyWhenTheMapLetsIt) {
    Complete(3);
    ShowMap();
    // Level 4 becomes unplayable: its first wave loses its enemies.
    std::vector<StaticWaveData> waves = Level(4)->staticWaves;
    struct Case {
        const char* name;
        bool animating;
        bool blocked;
        bool unconfigured;
        bool tapLevel;
        bool opens;
        const char* dialog;
    };
    const Case cases[] = {
        {"idle", false, false, false, true, true, nullptr},
        {"animating", true, false, false, false, false, nullptr},
        // The node reports its tap; the map opens nothing.
        {"blocked by the menu tutorial check", false, true, false, true, false, nullptr},
        {"an unconfigured level", false, false, true, false, false, "<b>More levels coming soon!</b>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map->currentlyAnimating = c.animating;
        map->blockPlaying = c.blocked;
        Level(4)->staticWaves = waves;
        if (c.unconfigured) Level(4)->staticWaves.front().enemyInstances.clear();
        BeginTimeline();
        Tap(Node(4)->gameObject());
        Collect();
        EXPECT_EQ(map->levelPreviewDialog->activeSelf(), c.opens);
        EXPECT_EQ(map->previewOpen(), c.opens);
        EXPECT_EQ(TimeOf("TAP_LEVEL").has_value(), c.tapLevel);
        Dialog* shown = dialogs->dialogsParent->GetComponentInChildren<Dialog>();
        EXPECT_EQ(shown ? shown->contentText->text() : "", c.dialog ? c.dialog : "");
        if (shown) shown->HandleCloseButton();
        if (c.opens) {
            EXPECT_EQ(preview->levelData, Level(4));
            EXPECT_FALSE(map->swirly->activeSelf());
            map->HideLevelPreviewDialog();
        }
        Frames(1);
    }
    Level(4)->staticWaves = waves;

    // A node beyond the next level (shown here by hand) names the level to play next.
    map->currentlyAnimating = false;
    map->blockPlaying = false;
    Node(5)->gameObject()->SetActive(true);
    Tap(Node(5)->gameObject());
    Dialog* locked = dialogs->dialogsParent->GetComponentInChildren<Dialog>();
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->contentText->text(), "<b>Locked! Play level 4 next!</b>");
    EXPECT_FALSE(map->levelPreviewDialog->activeSelf());
}

TEST_F(MapViewTest, ATapOnTheDimmerClosesThePreviewUnlessAPlayIsForced) {
    Complete(3);
    ShowMap();
    Tap(Node(2)->gameObject());
    ASSERT_TRUE(map->previewOpen());
    EXPECT_GT(dimmerOpacity(), 0.6f);
    TapAt(OUTSIDE_PANELS);
    EXPECT_FALSE(map->levelPreviewDialog->activeSelf());
    EXPECT_TRUE(dialogs->blurStack.empty());
    EXPECT_TRUE(map->swirly->activeSelf());

    map->forceNextPreviewDialogPlay = true;
    Tap(Node(2)->gameObject());
    TapAt(OUTSIDE_PANELS);
    EXPECT_TRUE(map->levelPreviewDialog->activeSelf());
    EXPECT_FALSE(map->forceNextPreviewDialogPlay);
    map->HideLevelPreviewDialog();
    Tap(Node(2)->gameObject());
    TapAt(OUTSIDE_PANELS);
    EXPECT_FALSE(map->levelPreviewDialog->activeSelf());
}

TEST_F(MapViewTest, ClosingThePreviewTakesOnlyItsOwnDimmerEntry) {
    Complete(3);
    // A tutorial dialog dims the screen before the map loads: the load closes no preview and keeps it.
    dialogs->ShowSmall("Tap the level!", std::string("Okay"), "", false, true, nullptr, true);
    ASSERT_EQ(dialogs->blurStack.size(), 1u);
    ShowMap();
    EXPECT_EQ(dialogs->blurStack.size(), 1u);
    dialogs->dialogsParent->GetComponentInChildren<Dialog>()->HandleCloseButton();
    Frames(1);
    ASSERT_TRUE(dialogs->blurStack.empty());

    // A dialog dimmed over the open preview keeps its entry when the preview closes under it.
    Tap(Node(3)->gameObject());
    Dialog* over =
        dialogs->ShowSmall("Over the preview", std::string("Okay"), "", false, true, nullptr, true);
    ASSERT_EQ(dialogs->blurStack.size(), 2u);
    const int overEntry = over->blurEntryId;
    map->HideLevelPreviewDialog();
    map->HideLevelPreviewDialog();
    ASSERT_EQ(dialogs->blurStack.size(), 1u);
    EXPECT_EQ(dialogs->blurStack.back().id, overEntry);
}

TEST_F(MapViewTest, TheBodyButtonAndTheDevelopmentRow) {
    Complete(3);
    menu->MapView(nullptr, false, false);
    EXPECT_FALSE(NavBarTakesTaps()) << "nor does the navigation bar";
    BeginTimeline();
    Tap(map->bodyButton.Get());
    EXPECT_EQ(menu->pickBodyView.Get(), nullptr) << "taps wait for the map to settle";
    Record(2);
    EXPECT_TRUE(NavBarTakesTaps());
    Tap(map->bodyButton.Get());
    Collect();
    ASSERT_NE(menu->pickBodyView.Get(), nullptr);
    EXPECT_EQ(menu->currentView.Get(), menu->pickBodyView.Get());
    EXPECT_TRUE(TimeOf("TAP_ANYWHERE_TO_CLOSE"));
    EXPECT_EQ(map->cheatButtons->childCount(), 0) << "no row without the cheat mode";

    engine::PublishingService::Current().SetCheatMode(true);
    auto* withCheats = engine::Instantiate(MapTemplates::MapView(), canvas)->GetComponent<MapView>();
    Frames(1);
    // The clock's button is one of the development hooks, which a release build leaves out.
#ifdef NANOLINK_DEV_HOOKS
    const Names expected{"Reset", "Finish Tutorial", "Skip Level", "Add Hour"};
#else
    const Names expected{"Reset", "Finish Tutorial", "Skip Level"};
#endif
    ASSERT_EQ(withCheats->cheatButtons->childCount(), static_cast<int>(expected.size()));
    Names labels;
    for (size_t i = 0; i < expected.size(); ++i)
        labels.push_back(withCheats->cheatButtons->GetChild(static_cast<int>(i))
                             ->GetComponentInChildren<engine::Text>()
                             ->text());
    EXPECT_EQ(labels, expected);
    withCheats->ToggleCheatButtons();
    EXPECT_FALSE(withCheats->cheatButtons->activeSelf());
}

TEST_F(MapViewTest, TheHealingOfAClearedOrganOnScreen) {
    engine::Renderer& renderer = engine::Renderer::Current();
    Complete(4);
    map->Load(nullptr, false, false);
    Seconds(1);
    Complete(5);
    Left(5, true, true);
    // The player comes back from the rewards screen to a map left further down: it scrolls up first.
    scroll()->SetVerticalNormalizedPosition(0);
    BeginTimeline();
    map->Load(nullptr, false, false);
    // The pixel: a point of the heart's picture away from its nodes and bruises. The swirl's sparkles
    // are left out, so that none passes over it.
    map->organRevealSwirlPrefab = engine::Template();
    const char* path = std::getenv("NANOLINK_MAP_PNG");
    int shots = 0;
    // Frames are drawn only where the test looks at them.
    auto pixel = [&] {
        renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
        Frames(1);
        engine::Vec2 centre = Organ(0)->transform().rect().center();
        engine::Vec3 at = Organ(0)->transform().TransformPoint({centre.x - 60, centre.y - 120, 0});
        engine::Pixmap frame = renderer.ReadFrame();
        EXPECT_TRUE(frame.Contains(static_cast<int>(at.x), 2047 - static_cast<int>(at.y)))
            << at.x << " " << at.y;
        if (path) renderer.SaveScreenshot(std::string(path) + "_heal" + std::to_string(++shots) + ".png");
        renderer.SetDevice(nullptr);
        if (!frame.Contains(static_cast<int>(at.x), 2047 - static_cast<int>(at.y))) return engine::Rgba{};
        return frame.At(static_cast<int>(at.x), 2047 - static_cast<int>(at.y));
    };
    auto distance = [](engine::Rgba a, engine::Rgba b) {
        return std::abs(int(a.r) - int(b.r)) + std::abs(int(a.g) - int(b.g)) + std::abs(int(a.b) - int(b.b));
    };
    // While the map scrolls up to the boss level, the organ is as sick as ever.
    Record(0.25, false);
    const engine::Rgba sick = pixel();
    Record(1.75 - kFrame, false);
    const engine::Rgba at2s = pixel();
    EXPECT_FALSE(Node(1)->gameObject()->activeSelf()) << "no node shows while the organ heals";
    Record(3 - kFrame, false);
    const engine::Rgba at5s = pixel();
    // The healed heart is its own red; the sick one is drained toward olive.
    EXPECT_GT(int(at5s.r) - int(at5s.g), 60) << int(at5s.r) << " " << int(at5s.g) << " " << int(at5s.b);
    EXPECT_GT(distance(sick, at5s), 60);
    EXPECT_LT(distance(at2s, sick), distance(at2s, at5s)) << "still mostly sick at 2 s";
    EXPECT_EQ(Organ(0)->picture()->sprite(), SpriteReferencesManager::GetSprite("organ_heart_healed"));
    for (int level = 1; level <= 5; ++level) EXPECT_TRUE(Node(level)->gameObject()->activeSelf()) << level;
    EXPECT_EQ(Organ(0)->gameObject()->FindChild("HealedPicture"), nullptr) << "the copy is gone";
}

}  // namespace

namespace {

TEST_F(MapViewTest, TheMapWithAPreviewOpenOnScreen) {
    Complete(6, {0, 2});
    ShowMap(body(0));
    engine::Renderer& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
    Frames(1);
    if (const char* path = std::getenv("NANOLINK_MAP_PNG"))
        renderer.SaveScreenshot(std::string(path) + "_map.png");
    Tap(Node(7)->gameObject());
    Seconds(0.5);
    if (const char* path = std::getenv("NANOLINK_MAP_PNG"))
        renderer.SaveScreenshot(std::string(path) + "_preview.png");
    engine::Pixmap frame = renderer.ReadFrame();
    auto at = [&](engine::Vec2 p) { return frame.At(static_cast<int>(p.x), 2047 - static_cast<int>(p.y)); };
    // The cream panel over a map dimmed to near black.
    engine::Rgba panel = at(ScreenCentre(preview->gameObject()->FindChild("Panel")) + engine::Vec2{300, -80});
    engine::Rgba dimmed = at(OUTSIDE_PANELS);
    EXPECT_GT(panel.r + panel.g + panel.b, 3 * 180);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 3 * 60);
}

}  // namespace

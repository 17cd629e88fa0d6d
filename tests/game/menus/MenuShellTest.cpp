// The main menu over a real battle on real frames: the bars that go with each view, the highlight's slide,
// the team button's lock, the gift badge, the overlays and their dimmer entries, a level's start through
// the interstitial and the way back, the "Navigate" metric, the frame rate and the pages that may open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteArt.h"
#include "engine/services/Browser.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/battle/combat/LevelManager.h"
#include "game/menus/InfoTemplates.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/menus/MenuFixture.h"

using engine::Object;

class MenuShellTest : public MenuFixture {};

TEST_F(MenuShellTest, EachViewShowsItsBarsAndHighlightsItsButton) {
    CompleteLevels(5);
    nav->HideAllForTutorial(false);
    struct Case {
        const char* view;
        std::function<void(MainMenu&)> open;
        std::function<engine::Component*(MainMenu&)> shown;
        bool navBar, topBar;
        // The button the opener selects; none keeps the last one.
        std::function<Object*(NavBar&)> button;
    };
    auto none = [](NavBar&) -> Object* { return nullptr; };
    const std::vector<Case> cases = {
        {"map", [](MainMenu& m) { m.MapViewFromNav(); }, [](MainMenu& m) { return m.mapView.Get(); }, true,
         true, [](NavBar& n) { return n.mapButtonTransform.Get(); }},
        {"home", [](MainMenu& m) { m.HomeView(); }, [](MainMenu& m) { return m.homeView.Get(); }, true, false,
         [](NavBar& n) { return n.homeButtonTransform.Get(); }},
        {"book", [](MainMenu& m) { m.BookView(); }, [](MainMenu& m) { return m.bookView.Get(); }, true, false,
         [](NavBar& n) { return n.bookButtonTransform.Get(); }},
        {"teams", [](MainMenu& m) { m.SelectTeamView(); }, [](MainMenu& m) { return m.selectTeamView.Get(); },
         true, false, [](NavBar& n) { return n.teamButtonTransform.Get(); }},
        {"team editor", [](MainMenu& m) { m.ChangeTeamView(1); },
         [](MainMenu& m) { return m.changeTeamView.Get(); }, true, false, none},
        {"rewards", [](MainMenu& m) { m.RewardsView(); }, [](MainMenu& m) { return m.rewardsView.Get(); },
         false, true, none},
        {"body picker", [](MainMenu& m) { m.PickBodyView(); },
         [](MainMenu& m) { return m.pickBodyView.Get(); }, false, false, none},
        {"newscast", [](MainMenu& m) { m.NewscastView(); }, [](MainMenu& m) { return m.newscastView.Get(); },
         false, false, none},
        {"story", [](MainMenu& m) { m.FullscreenStoryView(); },
         [](MainMenu& m) { return m.fullscreenStoryView.Get(); }, false, false, none},
        {"celebration", [](MainMenu& m) { m.FinalCelebrationView(); },
         [](MainMenu& m) { return m.finalCelebrationView.Get(); }, false, false, none},
        {"battle", [](MainMenu& m) { m.GameView(); }, [](MainMenu& m) { return m.gameView.Get(); }, false,
         false, none},
        {"none", [](MainMenu& m) { m.HideAllViews(); }, [](MainMenu&) { return nullptr; }, false, false,
         none},
    };
    for (const Case& c : cases) {
        const Object* before = SelectedButton();
        c.open(*menu);
        Frames(1);
        engine::Component* view = c.shown(*menu);
        EXPECT_EQ(menu->currentView.Get(), view) << c.view;
        for (const auto& member : menu->allViews)
            EXPECT_EQ(member->gameObject()->activeSelf(), member.Get() == view)
                << c.view << " " << member->gameObject()->name;
        EXPECT_EQ(Shown(nav->gameObject()), c.navBar) << c.view;
        EXPECT_EQ(Shown(menu->topBar->gameObject()), c.topBar) << c.view;
        const Object* expected = c.button(*nav);
        // The editor's first sort asks for a menu tutorial, and that check leaves the highlight on the
        // current view's button: the editor has none.
        const Object* kept = std::string(c.view) == "team editor" ? nullptr : before;
        EXPECT_EQ(SelectedButton(), expected ? expected : kept) << c.view;
    }
    // Every view was made once, and the switch logged each shown one while five levels are done.
    EXPECT_EQ(menu->allViews.size(), 11u);
    EXPECT_EQ(Navigations().size(), 11u);
    // The team editor closes before any switch, also one to itself: each visit with an edit records it.
    const auto edits = [this] {
        int count = 0;
        for (const MetricsEvent& event : metrics->metricsEvents.events) count += event.category == "EditTeam";
        for (const MetricsEvent& event : handedOver) count += event.category == "EditTeam";
        return count;
    };
    menu->ChangeTeamView(0);
    menu->changeTeamView->madeAnEdit = true;
    menu->ChangeTeamView(2);
    EXPECT_EQ(edits(), 1);
    menu->changeTeamView->madeAnEdit = true;
    menu->HomeView();
    EXPECT_EQ(edits(), 2);
}

TEST_F(MenuShellTest, TheFirstSelectionJumpsAndLaterOnesSlideWithAnEaseIn) {
    const engine::Vec2 start = Highlight();
    const float step = MenuTemplates::NAV_BUTTON_WIDTH;
    menu->HomeView();
    // Placed at once under the home button, one button to the right of the map.
    EXPECT_EQ(Highlight().x, start.x + step);
    EXPECT_FALSE(nav->firstSelection);
    Frames(1);
    menu->MapViewFromNav();
    EXPECT_EQ(Highlight().x, start.x + step);
    Seconds(0.165);
    // Half the time, a quarter of the way (quadratic ease-in).
    EXPECT_NEAR(Highlight().x, start.x + step * 0.75f, step * 0.03f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(Highlight().x, start.x);
    EXPECT_EQ(SelectedButton(), nav->mapButtonTransform.Get());
}

TEST_F(MenuShellTest, TheTeamButtonOpensWithTheFifthCompletedLevel) {
    for (int completed : {4, 5}) {
        CompleteLevels(completed);
        menu->HideAllViews();
        menu->MapViewFromNav();
        nav->HideAllForTutorial(false);
        // The bar takes taps again once the map has settled.
        Seconds(1);
        Object* team = nav->teamButtonTransform.Get();
        const bool live = completed >= TutorialManager::ENABLE_EDITING_AFTER_LEVEL;
        EXPECT_EQ(team->GetChild(0)->activeSelf(), live) << completed;
        EXPECT_EQ(team->GetChild(1)->activeSelf(), live) << completed;
        // The map stays highlighted either way.
        EXPECT_EQ(SelectedButton(), nav->mapButtonTransform.Get()) << completed;
        TapOn(team);
        EXPECT_EQ(menu->currentView.Get() == menu->selectTeamView.Get() && menu->selectTeamView, live)
            << completed;
        EXPECT_EQ(SelectedButton(), live ? team : nav->mapButtonTransform.Get()) << completed;
    }
    // A tutorial's hiding leaves no highlight and every label grey; selecting a hidden button shows none.
    nav->HideAllForTutorial(true);
    EXPECT_FALSE(nav->selectedImages[0]->activeSelf());
    EXPECT_EQ(SelectedButton(), nullptr);
    nav->HideForTutorial(nav->bookButtonTransform.Get(), true);
    nav->Select(nav->bookButtonTransform.Get());
    EXPECT_FALSE(nav->selectedImages[0]->activeSelf());
    EXPECT_EQ(SelectedButton(), nullptr);
}

TEST_F(MenuShellTest, TheHomeButtonShowsTheGiftBadgeOnlyAfterTheGiftTime) {
    Object* home = nav->homeButtonTransform.Get();
    for (int sinceGift : {-1, 0, 1}) {
        // A badge from the case before stays only while the gift is due.
        users->userData->nextFreeGiftTime = static_cast<int32_t>(NOW - sinceGift);
        menu->HomeView();
        Frames(1);
        EXPECT_EQ(home->childCount(), sinceGift > 0 ? 3 : 2) << sinceGift;
    }
    // Once: a second refresh adds no second badge.
    nav->RefreshBadges();
    Frames(1);
    EXPECT_EQ(home->childCount(), 3);
    // The battle hides the bar and its badge; the next menu view brings it back.
    menu->GameView();
    Frames(1);
    EXPECT_EQ(home->childCount(), 2);
    menu->MapViewFromNav();
    EXPECT_EQ(home->childCount(), 3);
}

TEST_F(MenuShellTest, EachOverlayOwnsOneDimmerEntryOnItsLayer) {
    UserHeroData bot(Bot("shell_bot", ColorEnum::Red)->name);
    struct Case {
        const char* overlay;
        std::function<void()> show, hide;
        std::function<engine::Component*()> view;
        const char* layer;
        int order;
        float opacity;
    };
    const std::vector<Case> cases = {
        {"info", [&] { menu->ShowInfoView({}, 0, {}, {}); }, [&] { menu->HideInfoView(); },
         [&] { return menu->infoView.Get(); }, "AboveParticles", 1, 0.6875f},
        {"new nanobot", [&] { menu->ShowNewNanobotView(nullptr, &bot); }, [&] { menu->HideNewNanobotView(); },
         [&] { return menu->newNanobotView.Get(); }, "AboveParticles", 1, 0.9f},
        // The upgrade overlay closes once its show animation is over.
        {"upgrade",
         [&] {
             menu->ShowUpgradeView(&bot);
             Seconds(InfoTemplates::SHOW_LENGTH + 0.1);
         },
         [&] { menu->HideUpgradeView(); }, [&] { return menu->upgradeView.Get(); }, "AboveParticles", 0,
         0.9f},
        {"pre-level", [&] { menu->ShowPreLevelView(campaign[2]); }, [&] { menu->HidePreLevelView(); },
         [&] { return menu->preLevelView.Get(); }, "Dialogs", 0, 0.6875f},
    };
    menu->MapViewFromNav();
    // Somebody else's entry under the overlays' ones stays through all of them.
    const int other = dialogs->Blur("Dialogs", nullptr, 3, 0.5f, 0);
    auto* group = nav->GetComponent<engine::Group>();
    for (const Case& c : cases) {
        c.show();
        c.show();
        Frames(1);
        ASSERT_NE(c.view(), nullptr) << c.overlay;
        EXPECT_TRUE(Shown(c.view()->gameObject())) << c.overlay;
        EXPECT_EQ(menu->currentView.Get(), menu->mapView.Get()) << "over the map: " << c.overlay;
        ASSERT_EQ(dialogs->blurStack.size(), 2u) << "a second show pushes nothing: " << c.overlay;
        EXPECT_EQ(dialogs->blurStack.back().layer, c.layer) << c.overlay;
        EXPECT_EQ(dialogs->blurStack.back().sortingOrder, c.order) << c.overlay;
        EXPECT_FLOAT_EQ(dialogs->blurStack.back().dimmerOpacity, c.opacity) << c.overlay;
        group = nav->GetComponent<engine::Group>();
        ASSERT_NE(group, nullptr);
        EXPECT_FALSE(group->blocksRaycasts()) << c.overlay;
        // A tap on the dimmer closes the overlay.
        dialogs->blurStack.back().onClick();
        Frames(1);
        EXPECT_FALSE(Shown(c.view()->gameObject())) << c.overlay;
        EXPECT_TRUE(group->blocksRaycasts()) << c.overlay;
        // A hide of a closed overlay takes nobody's entry.
        c.hide();
        ASSERT_EQ(dialogs->blurStack.size(), 1u) << c.overlay;
        EXPECT_EQ(dialogs->blurStack.back().id, other) << c.overlay;
    }
    // A view switch closes an open overlay, and its entry goes with it.
    menu->ShowUpgradeView(&bot);
    menu->HomeView();
    EXPECT_FALSE(Shown(menu->upgradeView->gameObject()));
    EXPECT_EQ(dialogs->blurStack.size(), 1u);
    dialogs->Unblur(other);
}

TEST_F(MenuShellTest, OverlaysReleaseTheirBlockingStepsAndTheUpgradeWaitsForItsAnimation) {
    UserHeroData bot(Bot("shell_bot", ColorEnum::Red)->name);
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    PendingActionPtr waiting = root->AddBlocking();
    menu->ShowNewNanobotView(waiting, &bot);
    menu->HideNewNanobotView();
    EXPECT_FALSE(waiting->blocking);
    EXPECT_EQ(menu->newNanobotView->blockingAction, nullptr);

    PendingActionPtr levelUp = root->AddBlocking();
    menu->ShowLevelUpView(levelUp, 7);
    EXPECT_TRUE(dialogs->blurStack.empty()) << "the level-up overlay has no dimmer";
    EXPECT_TRUE(Shown(menu->levelUpView->gameObject()));
    menu->HideLevelUpView();
    EXPECT_FALSE(levelUp->blocking);
    EXPECT_FALSE(Shown(menu->levelUpView->gameObject()));

    menu->BookView();
    menu->ShowUpgradeView(&bot);
    Seconds(InfoTemplates::SHOW_LENGTH + 0.1);
    menu->upgradeView->GetComponent<InfoViewPage>()->animatingCurrencySpend = true;
    menu->HideUpgradeView();
    EXPECT_TRUE(Shown(menu->upgradeView->gameObject()));
    EXPECT_EQ(dialogs->blurStack.size(), 1u);
    menu->upgradeView->GetComponent<InfoViewPage>()->animatingCurrencySpend = false;
    menu->HideUpgradeView();
    EXPECT_FALSE(Shown(menu->upgradeView->gameObject()));
    EXPECT_TRUE(dialogs->blurStack.empty());
}

TEST_F(MenuShellTest, LevelsTwoToFourStartOnlyOnceTheInterstitialIsOver) {
    auto& publishing = engine::PublishingService::Current();
    publishing.interstitialSeconds = 1;
    Team({"hero_red", "hero_ltblue"}, 1);
    // The levels play here as plain battles: their lessons have tests of their own.
    for (int lesson = 1; lesson <= 5; ++lesson)
        TutorialManager::instance()->tutorialsByLevelNum.erase(lesson);
    for (int levelNum : {1, 2, 4, 5}) {
        LevelData* level = campaign[levelNum - 1];
        menu->MapViewFromNav();
        levels->levelData = nullptr;
        const size_t adsBefore = publishing.shownAds().size();
        menu->StartGame(level, 1, 0);
        EXPECT_EQ(publishing.iconSize(), engine::PublishingService::IconSize::Small) << levelNum;
        const bool waits = levelNum >= 2 && levelNum <= 4;
        EXPECT_EQ(publishing.shownAds().size(), adsBefore + (waits ? 1 : 0)) << levelNum;
        if (waits) {
            EXPECT_EQ(publishing.shownAds().back(), MainMenu::AD_START_LEVEL);
            Seconds(0.5);
            EXPECT_EQ(levels->levelData, nullptr) << levelNum;
            EXPECT_EQ(menu->currentView.Get(), menu->mapView.Get()) << levelNum;
            Seconds(0.6);
        }
        EXPECT_EQ(levels->levelData, level) << levelNum;
        EXPECT_EQ(menu->currentView.Get(), menu->gameView.Get()) << levelNum;
        EXPECT_FALSE(Shown(nav->gameObject())) << levelNum;
        PlayUntilReady();
        EXPECT_EQ(team->teamIndex, 1) << levelNum;
        battle->OnQuit();
        Frames(1);
    }
}

TEST_F(MenuShellTest, TheWayBackHandsTheLevelToTheRewardsTheMapOrHome) {
    LevelData* level = campaign[6];
    // A win with rewards: the rewards screen, the map told of the win.
    Start(level);
    ClearLastWave();
    PlayToTheEnd();
    Seconds(5);
    EXPECT_EQ(menu->currentView.Get(), menu->rewardsView.Get());
    EXPECT_EQ(menu->rewardsView->justFinishedLevelData, level);
    EXPECT_EQ(menu->mapView->justFinishedLevelData, level);
    EXPECT_TRUE(menu->mapView->lastLevelWasAWin);
    EXPECT_EQ(levels->levelData, nullptr);
    EXPECT_EQ(engine::PublishingService::Current().iconSize(), engine::PublishingService::IconSize::Large);
    EXPECT_EQ(mouse->currentState, &mouse->menuState);
    EXPECT_TRUE(Shown(menu->topBar->gameObject()));
    // Its crate drop takes the victory's dimmer away; "Done" goes on to the map.
    menu->rewardsView->OnStarsDone();
    Seconds(2);
    menu->rewardsView->OnDoneClick();
    Seconds(3);
    EXPECT_EQ(menu->currentView.Get(), menu->mapView.Get());
    EXPECT_TRUE(dialogs->blurStack.empty());

    // A quit: the map at once.
    Start(level);
    battle->OnQuit();
    EXPECT_EQ(menu->currentView.Get(), menu->mapView.Get());
    EXPECT_FALSE(menu->mapView->lastLevelWasAWin);
    EXPECT_EQ(levels->levelData, nullptr);

    // A loss, then "Back".
    Start(level);
    wall->Damage(nullptr, wall->currentHealthPlusBonusHealth());
    ASSERT_NE(TopDialog(), nullptr);
    Frames(1);
    Press(TopDialog()->buttons[0].Get());
    EXPECT_EQ(menu->currentView.Get(), menu->mapView.Get());
    EXPECT_EQ(menu->mapView->justFinishedLevelData, level);
    EXPECT_FALSE(menu->mapView->lastLevelWasAWin);

    // An event level goes home, its level handed to the home view made for it.
    LevelData* event = EventLevel("Event");
    Start(event, 0, 1);
    battle->OnQuit();
    EXPECT_EQ(menu->currentView.Get(), menu->homeView.Get());
    EXPECT_EQ(menu->homeView->justFinishedLevelData, event);
}

TEST_F(MenuShellTest, AWinWithoutAMapMakesTheMapForTheLevelsFacts) {
    // As a maintainer's --level start: no menu view was ever shown.
    ASSERT_TRUE(menu->mapView);
    Object::Destroy(menu->mapView->gameObject());
    Frames(1);
    ASSERT_FALSE(menu->mapView);
    LevelData* level = campaign[3];
    Start(level);
    ClearLastWave();
    PlayToTheEnd();
    ASSERT_TRUE(menu->mapView);
    EXPECT_TRUE(menu->mapView->finishedLevelForFirstTime);
    EXPECT_TRUE(menu->mapView->starsIndicesToAnimate.has_value());
}

TEST_F(MenuShellTest, NavigateIsRecordedUpToFiveCompletedLevels) {
    for (int completed : {5, 6}) {
        handedOver.clear();
        CompleteLevels(completed);
        menu->BookView();
        menu->HomeView();
        if (completed <= MainMenu::NAVIGATION_METRIC_MAX_LEVELS) {
            EXPECT_EQ(Navigations(), (std::vector<std::string>{"5 BookView", "5 HomeView"}));
        } else {
            EXPECT_TRUE(Navigations().empty());
        }
    }
}

TEST_F(MenuShellTest, TheFrameRateIsThirtyWithTheBatterySaverOfALoadedRecord) {
    struct Case {
        bool loaded, saver;
        int rate;
    };
    for (const Case c : {Case{false, true, 60}, Case{true, true, 30}, Case{true, false, 60}}) {
        users->userData->loaded = c.loaded;
        users->userData->batterySaverEnabled = c.saver;
        MainMenu::RefreshTargetFrameRate();
        EXPECT_EQ(engine().targetFrameRate(), c.rate) << c.loaded << c.saver;
        EXPECT_TRUE(engine::Log::Contains("frame rate: " + std::to_string(c.rate)));
    }
    // The settings switch refreshes it.
    users->userData->SetBatterySaver(true);
    EXPECT_EQ(engine().targetFrameRate(), 30);
}

TEST_F(MenuShellTest, OnlyTheGamesOwnWebPagesOpen) {
    const std::string own = dialogs->privacyPolicyUrl;
    for (const std::string& url :
         {std::string("file:///etc/passwd"), std::string("https://elsewhere.example/"),
          std::string("javascript:alert(1)"), own + "; rm -rf ~", std::string("")}) {
        MainMenu::OpenPage(url);
        EXPECT_TRUE(engine::Log::Contains("Not opening " + url, engine::LogLevel::Warning)) << url;
    }
    EXPECT_TRUE(engine::Browser::Current().opened().empty());
    MainMenu::OpenPage(own);
    EXPECT_TRUE(engine::Log::Contains("open page " + own));
    EXPECT_EQ(engine::Browser::Current().opened(), std::vector<std::string>{own});
}

TEST_F(MenuShellTest, TheMapShowsTheNavigationBarAlongTheBottom) {
    CompleteLevels(5);
    nav->HideAllForTutorial(false);
    menu->MapViewFromNav();
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1000, 1000));
    Frames(1);
    if (const char* path = std::getenv("NANOLINK_MENU_PNG")) renderer.SaveScreenshot(path);
    const engine::Pixmap frame = renderer.ReadFrame();
    // Under the book button (the second quarter), near the bottom: the bar's blue, not the map's page.
    const engine::Rgba bar = frame.At(375, 990);
    EXPECT_GT(bar.b, bar.r + 30);
    // Under the map button the highlight is lighter than the bar.
    const engine::Rgba lit = frame.At(625, 990);
    EXPECT_GT(lit.r + lit.g + lit.b, bar.r + bar.g + bar.b + 60);
}

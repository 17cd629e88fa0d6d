// A new player's road through the game, as the app opens it on a fresh data folder, headless on real
// frames with a seeded random source, every step taken by a finger through the hit testing: the
// start-up screen, the intro, the body picker with the doctor's greeting and gift, the map, the first
// levels (the lesson of the first one followed as the player follows it) with their rewards, the home
// screen's gift and settings, a quit and a new start. After every step the save file on disk holds what the
// player saw; after the first win the map plays its steps and offers the second level.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "engine/render/Pixmap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/BodyData.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/FreeGiftUI.h"
#include "game/menus/FreeUpgradeEntry.h"
#include "game/menus/InfoTemplates.h"
#include "game/menus/InfoViewPage.h"
#include "game/menus/NavBar.h"
#include "game/menus/PickBodyEntry.h"
#include "game/menus/PreloadView.h"
#include "game/menus/SettingsView.h"
#include "game/presentation/PresentationTemplates.h"
#include "game/tutorials/EditTeamTutorial.h"
#include "game/tutorials/PlayTutorialLevelsTutorial.h"
#include "game/tutorials/Tutorial1.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/battle/combat/BattleSceneFixture.h"
#include "tests/game/menus/MapPlay.h"

namespace {

class NewPlayerRoadTest : public BattleSceneFixture {
protected:
    NewPlayerRoadTest() : BattleSceneFixture(ThroughStartUpScreen{}) {}

    bool WaitFor(const std::function<bool()>& done, double seconds) {
        for (double waited = 0; waited < seconds && !done(); waited += kFrame) Frames(1);
        return done();
    }
    void TapOn(const engine::Object* object, int frames = 2) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->activeInHierarchy()) << object->name << " is not shown";
        engine::Pointer::Tap(ScreenOf(object));
        Frames(frames);
    }
    // The save file loads, and holds what the check expects.
    void ExpectSaved(const char* step, const std::function<void(const UserData&)>& check) {
        SCOPED_TRACE(step);
        const std::shared_ptr<UserData> saved = SavedRecord();
        ASSERT_NE(saved, nullptr) << "the save file does not load";
        check(*saved);
    }
    // The screen is drawn: the frame shows many colours, not one backdrop.
    void ExpectDrawn(const char* name) {
        Frames(1);
        SaveShot(std::string("road_") + name);
        const engine::Pixmap frame = engine::Renderer::Current().ReadFrame();
        ASSERT_EQ(frame.width(), WIDTH) << name << " is not drawn";
        ASSERT_EQ(frame.height(), HEIGHT);
        std::set<std::tuple<int, int, int>> colours;
        for (int y = 0; y < HEIGHT; y += 16)
            for (int x = 0; x < WIDTH; x += 16) {
                const engine::Rgba p = frame.At(x, y);
                colours.insert({p.r / 32, p.g / 32, p.b / 32});
            }
        EXPECT_GE(colours.size(), 4u) << name << " shows almost nothing";
    }

    static int Brightness(engine::Rgba p) { return p.r + p.g + p.b; }
    engine::Rgba Pixel(engine::Vec2 screen) const {
        return PixelAt(engine::Renderer::Current().ReadFrame(), screen);
    }
    int BrightestAround(engine::Vec2 centre, int reach) const {
        const engine::Pixmap frame = engine::Renderer::Current().ReadFrame();
        int brightest = 0;
        for (int dx = -reach; dx <= reach; dx += 6)
            for (int dy = -reach; dy <= reach; dy += 6)
                brightest = std::max(brightest,
                                     Brightness(PixelAt(frame, centre + engine::Vec2{float(dx), float(dy)})));
        return brightest;
    }
    // The pause button's dialog stands above a dimmer over the battle, and a tap on the dimmer beside
    // it takes both away.
    void PauseOverTheBattle() {
        const engine::Vec2 beside{20, HEIGHT / 2.0f};
        Frames(1);
        const int before = Brightness(Pixel(beside));
        engine::Pointer::Tap(ScreenOf(scene->pauseButton->gameObject()));
        Frames(30);
        PauseDialog* dialog = PauseDialog::currentDialog.Get();
        ASSERT_NE(dialog, nullptr);
        ExpectDrawn("pause");
        const int dimmed = Brightness(Pixel(beside));
        EXPECT_LT(dimmed, before * 3 / 4) << "the battle is dimmed beside the dialog";
        EXPECT_GT(BrightestAround(ScreenOf(dialog->gameObject()), 60), dimmed + 200)
            << "the dialog is drawn above the dimmer";
        engine::Pointer::Tap(beside);
        Frames(30);
        EXPECT_EQ(PauseDialog::currentDialog.Get(), nullptr);
        Frames(1);
        EXPECT_GT(Brightness(Pixel(beside)), before * 3 / 4) << "no dimmer is left after the dialog closed";
    }

    // Every link the player can see on the board: four shown, linkable squares in a row of neighbours
    // whose ends match; those with the most squares of the team's colours first.
    std::vector<std::vector<GridSquare*>> VisibleLinks() const {
        std::vector<ColorEnum> colors;
        for (const auto& member : scene->team->heroes)
            if (const Hero* hero = member.Get()) colors.push_back(hero->color());
        auto usable = [](const GridSquare* square) {
            return square && square->gameObject()->activeInHierarchy() && square->CanLink() &&
                   !square->IsBlocker();
        };
        std::vector<std::vector<GridSquare*>> links;
        std::function<void(std::vector<GridSquare*>&)> extend = [&](std::vector<GridSquare*>& path) {
            if (path.size() == 4) {
                if (path.back()->state.color == path.front()->state.color) links.push_back(path);
                return;
            }
            for (GridSquare* next : scene->grid->GetAdjacent(*path.back())) {
                if (!usable(next) || std::find(path.begin(), path.end(), next) != path.end()) continue;
                path.push_back(next);
                extend(path);
                path.pop_back();
            }
        };
        for (const auto& handle : scene->grid->gridSquares)
            if (GridSquare* square = handle.Get(); usable(square)) {
                std::vector<GridSquare*> path{square};
                extend(path);
            }
        auto powering = [&colors](const std::vector<GridSquare*>& link) {
            return std::count_if(link.begin(), link.end(), [&colors](const GridSquare* square) {
                return std::find(colors.begin(), colors.end(), square->state.color) != colors.end();
            });
        };
        std::stable_sort(links.begin(), links.end(),
                         [&](const auto& a, const auto& b) { return powering(a) > powering(b); });
        return links;
    }
    // The lesson of the first level as a new player meets it: a tap closes each dialog that waits for
    // one, and while the board takes links the finger draws one it sees; when the lesson turns a link
    // down, the next one it sees. Ends when the level is over.
    void FollowTheLesson(double seconds) {
        TutorialManager* lessons = TutorialManager::instance();
        MouseManager* mouse = scene->mouse.Get();
        const double start = engine().time();
        const TutorialStep* tried = nullptr;
        size_t attempt = 0;
        while (!Over() && engine().time() - start < seconds) {
            const bool takesLinks = mouse->currentState == &mouse->readyState ||
                                    (mouse->currentState == &mouse->drawState &&
                                     !mouse->drawState.currentLine && !mouse->drawState.waitingForLinkClear);
            const Dialog* dialog = lessons->currentDialog.Get();
            const bool dialogUp = dialog && dialog->gameObject()->activeInHierarchy() && dialog->mainParent &&
                                  dialog->mainParent->activeInHierarchy();
            const TutorialStep* step = lessons->currentStep.get();
            const bool wantsTap = step && (step->doneTrigger == TutorialTrigger::TAP_TO_CLOSE ||
                                           step->doneTrigger == TutorialTrigger::TAP_ANYWHERE_TO_CLOSE);
            if (dialogUp && wantsTap) {
                Frames(20);
                engine::Pointer::Tap({WIDTH / 2.0f, HEIGHT * 0.8f});
                Frames(2);
                continue;
            }
            if (!takesLinks || scene->battle->turnStopped) {
                Frames(1);
                continue;
            }
            // The squares land first.
            Frames(30);
            const std::vector<std::vector<GridSquare*>> links = VisibleLinks();
            if (links.empty()) {
                Frames(1);
                continue;
            }
            attempt = step == tried && step && !step->repeats ? attempt + 1 : 0;
            tried = step;
            Drag(links[attempt % links.size()]);
        }
    }

    // The doctor's greeting on the body picker, as a new player meets it: a tap closes each of its
    // dialogs; the gift bot's page, once it may be closed, closes by a tap on its dimmer; then a tap on
    // the body's card enters its map.
    void FollowTheOnboarding(PickBodyEntry* card) {
        TutorialManager* lessons = TutorialManager::instance();
        ASSERT_NE(lessons->tutorial, nullptr);
        ASSERT_EQ(lessons->tutorial->id, PlayTutorialLevelsTutorial::ID);
        for (int line = 0; line < 4; ++line) {
            ASSERT_TRUE(WaitFor([lessons] { return lessons->currentDialog.Get() != nullptr; }, 5)) << line;
            Frames(20);
            engine::Pointer::Tap({WIDTH / 2.0f, HEIGHT * 0.12f});
            Frames(2);
        }
        InfoViewPage* page = nullptr;
        ASSERT_TRUE(WaitFor(
            [this, &page] {
                page = menu->newNanobotView.Get();
                return page && page->gameObject()->activeInHierarchy() && page->closeButton &&
                       page->closeButton->gameObject()->activeInHierarchy();
            },
            5));
        ExpectDrawn("onboarding_gift");
        engine::Pointer::Tap({10, 10});
        Frames(2);
        EXPECT_FALSE(page->gameObject()->activeInHierarchy());
        ASSERT_TRUE(WaitFor([this] { return !menu->pickBodyView->blockBodyEntering; }, 5));
        TapOn(card->nameText->gameObject());
        ASSERT_TRUE(WaitFor([this] { return menu->currentView.Get() == menu->mapView.Get(); }, 5));
    }

    static bool Looks(const engine::Image* image, const char* sprite) {
        return image && image->sprite() == SpriteReferencesManager::GetSprite(sprite);
    }
    // Back on the map after the first win: its steps after a first win run with the marker hidden, then
    // the first node shows done, the second is the next one to play and the marker stands over it.
    void ExpectTheMapOffersTheSecondLevel() {
        MapView* map = menu->mapView.Get();
        EXPECT_TRUE(map->currentlyAnimating);
        EXPECT_FALSE(map->swirly->activeSelf()) << "the marker waits for the steps";
        ASSERT_TRUE(WaitFor([map] { return !map->currentlyAnimating; }, 10));
        ExpectSaved("back on the map", [](const UserData& saved) {
            EXPECT_EQ(saved.levelsCompleted.size(), 1u);
            EXPECT_NE(saved.GetCompletedLevel("Level_1_1_1"), nullptr);
        });
        LevelData* next = UserDataManager::instance()->userData->GetNextLevelData(true);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->name, "Level_1_1_2");
        const LevelEntry* first =
            map_play::NodeOf(*map, scene->content->gameData.GetLevelDataForLevelIndex(0));
        const LevelEntry* second = map_play::NodeOf(*map, next);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(Looks(first->image.Get(), "completedNode"));
        EXPECT_TRUE(second->gameObject()->activeInHierarchy());
        EXPECT_TRUE(Looks(second->image.Get(), "nextNode"));
        EXPECT_FALSE(second->lockImage->gameObject()->activeSelf());
        ASSERT_TRUE(map->swirly->activeSelf());
        const engine::Vec2 offset =
            map->swirly->transform.position().xy() - second->transform().position().xy();
        EXPECT_LT(offset.Length(), second->transform().rect().width)
            << "the marker stands over the second node";
        ExpectDrawn("map_after_first_win");
    }

    // From the map: the next level's node, its preview's play button, the team choice; then the level
    // played to its end and the celebration watched until the rewards screen is up.
    void PlayTheNextLevelAndWin(const std::string& name, bool pauseOnce = false) {
        SCOPED_TRACE(name);
        ASSERT_EQ(menu->currentView.Get(), menu->mapView.Get());
        ASSERT_TRUE(map_play::PlayNextLevel(*menu, [this](int frames) { Frames(frames); }));
        ASSERT_TRUE(WaitFor([this, &name] { return !BetweenLevels() && LevelName() == name; }, 10));
        if (pauseOnce) {
            ASSERT_TRUE(UntilReady());
            PauseOverTheBattle();
            if (HasFatalFailure()) return;
        }
        if (TutorialManager::instance()->tutorial)
            FollowTheLesson(400);
        else
            PlayByHints(400, -1, true);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Over()) << "after " << linksDrawn << " links";
        ASSERT_GT(scene->wall->currentHealth(), 0) << "lost";
        ASSERT_TRUE(WaitFor([this] { return BetweenLevels(); }, 20));
        ASSERT_EQ(menu->currentView.Get(), menu->rewardsView.Get());
    }
};

TEST_F(NewPlayerRoadTest, ANewPlayerPlaysTheFirstLevelsThroughTheMenusAndTheSaveHoldsEachStep) {
    engine::Random::Seed(41);
    // The start-up screen, with nothing saved yet.
    MainScene::Opening opening;
    opening.contentFolder = ContentFolder();
    MainScene::Register(opening);
    engine().LoadSceneAsync(MainScene::STARTUP_SCENE);
    Frames(1);
    ASSERT_NE(engine().FindObjectOfType<PreloadView>(), nullptr);
    ExpectDrawn("startup");

    // The main scene, on the intro; a new record is saved.
    Frames(1);
    menu = MainMenu::instance();
    scene = engine().FindObjectOfType<BattleScene>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(MovieManager::instance()->introMovie);
    ExpectDrawn("intro");
    ExpectSaved("a new player", [](const UserData& saved) {
        EXPECT_TRUE(saved.levelsCompleted.empty());
        EXPECT_TRUE(saved.HasHero(UserData::STARTER_BOT));
    });

    // The body picker after the intro, at the first body; a tap on its card enters the body's map.
    Seconds(PresentationTemplates::INTRO_LENGTH + 1);
    ASSERT_EQ(menu->currentView.Get(), menu->pickBodyView.Get());
    ExpectDrawn("body_picker");
    PickBodyEntry* card = menu->pickBodyView->CurrentEntry();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->bodyData, scene->content->gameData.allBodies.front());
    FollowTheOnboarding(card);
    if (HasFatalFailure()) return;
    Seconds(1);
    ExpectDrawn("map");

    // The first level with its lesson, then the second without.
    PlayTheNextLevelAndWin("Level_1_1_1");
    if (HasFatalFailure()) return;
    // The rewards screen's opening: the experience ring, then the star rows with their "Next".
    ASSERT_TRUE(WaitFor([this] { return menu->rewardsView->starsDoneButton->activeInHierarchy(); }, 10));
    ExpectDrawn("rewards");
    int xp = 0;
    ExpectSaved("the first level won", [&xp](const UserData& saved) {
        ASSERT_NE(saved.GetCompletedLevel("Level_1_1_1"), nullptr);
        EXPECT_TRUE(saved.HasHero(Tutorial1::REWARD_BOT)) << "the lesson's reward bot";
        xp = saved.xp;
    });
    PlayThroughTheRewards();
    ASSERT_EQ(menu->currentView.Get(), menu->mapView.Get());
    ExpectTheMapOffersTheSecondLevel();
    if (HasFatalFailure()) return;

    // Then three more, here without their lessons and without the team lesson a sixth bot brings (they
    // have tests of their own), each saved with its stars and experience.
    for (int lesson = 2; lesson <= 5; ++lesson)
        TutorialManager::instance()->tutorialsByLevelNum.erase(lesson);
    UserDataManager::instance()->userData->AddFlag(std::string(UserData::USERFLAG_TUTORIAL_) +
                                                   EditTeamTutorial::ID);
    // (Level 5, whose win brings the map's story, is not on the road yet: after its rewards the view
    // was not the map.)
    for (const char* name : {"Level_1_1_2", "Level_1_1_3", "Level_1_1_4"}) {
        PlayTheNextLevelAndWin(name, name == std::string("Level_1_1_2"));
        if (HasFatalFailure()) return;
        ExpectSaved(name, [name, &xp](const UserData& saved) {
            const auto completed = saved.GetCompletedLevel(name);
            ASSERT_NE(completed, nullptr);
            EXPECT_FALSE(completed->starIndices.empty());
            EXPECT_GT(saved.xp, xp);
            xp = saved.xp;
        });
        PlayThroughTheRewards();
        ASSERT_EQ(menu->currentView.Get(), menu->mapView.Get());
    }

    // Home: the gift, ready for a new player, opens on a tap; a card's tap raises that bot a level.
    ASSERT_TRUE(WaitFor([this] { return !menu->mapView->currentlyAnimating; }, 10));
    map_play::ListenToStory(*menu, [this](int frames) { Frames(frames); });
    ASSERT_TRUE(WaitFor([this] { return !menu->mapView->currentlyAnimating; }, 10));
    Frames(5);
    TapOn(menu->navBar->homeButtonTransform.Get());
    ASSERT_EQ(menu->currentView.Get(), menu->homeView.Get());
    Seconds(0.5);
    ExpectDrawn("home");
    UserDataManager* users = UserDataManager::instance();
    FreeGiftUI* gift = menu->homeView->freeGiftUI.Get();
    ASSERT_NE(gift, nullptr);
    TapOn(gift->giftBoxImage.Get());
    ExpectSaved("the gift opened", [](const UserData& saved) { EXPECT_GT(saved.nextFreeGiftTime, 0); });
    Seconds(1.5);
    ExpectDrawn("gift");
    std::vector<FreeUpgradeEntry*> cards =
        menu->homeView->choicesParent->GetComponentsInChildren<FreeUpgradeEntry>(false);
    ASSERT_FALSE(cards.empty());
    const std::string chosen = cards[0]->heroData->characterID;
    const int level = users->userData->GetUserHeroData(chosen)->level;
    TapOn(cards[0]->gameObject());
    ExpectSaved("a gift card chosen",
                [&](const UserData& saved) { EXPECT_EQ(saved.GetUserHeroData(chosen)->level, level + 1); });
    // The upgrade overlay shows the chosen bot; its close button takes the tap once its show animation is
    // over.
    InfoViewPage* upgrade = menu->upgradeView->GetComponent<InfoViewPage>();
    ASSERT_TRUE(upgrade->gameObject()->activeInHierarchy());
    EXPECT_EQ(upgrade->heroData->characterID, chosen);
    Seconds(InfoTemplates::SHOW_LENGTH + 0.1);
    ExpectDrawn("upgrade");
    TapOn(upgrade->closeButton->gameObject());
    EXPECT_FALSE(upgrade->gameObject()->activeSelf());
    Seconds(1);

    // Settings: the sound switch, saved the moment it flips.
    TapOn(menu->homeView->gameObject()->FindChild("Main/SETTINGS"));
    SettingsView* settings = menu->homeView->settingsView.Get();
    ASSERT_TRUE(settings->gameObject()->activeInHierarchy());
    ExpectDrawn("settings");
    TapOn(settings->gameObject()->FindChild("Switches/SOUND/Switch"));
    ExpectSaved("the sound switched off", [](const UserData& saved) { EXPECT_FALSE(saved.sfxEnabled); });
    TapOn(settings->gameObject()->FindChild("Close"));
    EXPECT_FALSE(settings->gameObject()->activeSelf());

    // A quit, and the game again: the map at once, from the save.
    const std::shared_ptr<UserData> before = SavedRecord();
    QuitAndStartAgain();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(MovieManager::instance()->introMovie);
    ASSERT_EQ(menu->currentView.Get(), menu->mapView.Get());
    ExpectDrawn("map_after_restart");
    const UserData& now = *UserDataManager::instance()->userData;
    EXPECT_EQ(now.levelsCompleted.size(), before->levelsCompleted.size());
    EXPECT_EQ(now.xp, before->xp);
    EXPECT_FALSE(now.sfxEnabled);
    EXPECT_EQ(now.GetUserHeroData(chosen)->level, level + 1);
    ExpectSaved("after the new start", [&](const UserData& saved) {
        EXPECT_EQ(saved.levelsCompleted.size(), before->levelsCompleted.size());
    });
}

}  // namespace

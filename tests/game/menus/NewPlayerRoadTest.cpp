// A new player's road through the game, as the app opens it on a fresh data folder, headless on real
// frames with a seeded random source, every step taken by a finger through the hit testing: the
// start-up screen, the intro, the body picker with the doctor's greeting and gift, the map, the first
// levels (the lesson of the first one followed as the player follows it) with every crate of their
// rewards opened, a bot upgraded from its page in the book, team 1 edited in the team editor and a level
// played with it, the home screen's gift, an achievement claimed and a setting changed, a quit and a new
// start. After every step the save file on disk holds what the player saw; after the first win the map
// plays its steps and offers the second level, after the heart's boss level it tells the heart's story.
// The road is walked in stages, each a test of its own: a stage starts the game as the app does on the
// save file the stage before it left (kept in road/ beside this file), so that they run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/io/Files.h"
#include "engine/render/Pixmap.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/content/AchievementData.h"
#include "game/content/BodyData.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/AchievementBox.h"
#include "game/menus/AchievementsView.h"
#include "game/menus/BookEntry.h"
#include "game/menus/BookView.h"
#include "game/menus/ChangeTeamEntry.h"
#include "game/menus/ChangeTeamView.h"
#include "game/menus/FreeGiftUI.h"
#include "game/menus/FreeUpgradeEntry.h"
#include "game/menus/HomeView.h"
#include "game/menus/InfoTemplates.h"
#include "game/menus/InfoView.h"
#include "game/menus/InfoViewPage.h"
#include "game/menus/NavBar.h"
#include "game/menus/PagedList.h"
#include "game/menus/PickBodyEntry.h"
#include "game/menus/PreloadView.h"
#include "game/menus/RewardEntry.h"
#include "game/menus/RewardsView.h"
#include "game/menus/SelectTeamView.h"
#include "game/menus/SettingsView.h"
#include "game/menus/TeamBox.h"
#include "game/player/UserLootData.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/ObjectPoolEntry.h"
#include "game/presentation/PresentationTemplates.h"
#include "game/sequencing/Timer.h"
#include "game/tutorials/EditTeamTutorial.h"
#include "game/tutorials/PlayTutorialLevelsTutorial.h"
#include "game/tutorials/Tutorial1.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/menus/BookPlay.h"
#include "tests/game/menus/MapPlay.h"
#include "tests/game/menus/OnboardingPlay.h"
#include "tests/game/menus/RewardsPlay.h"
#include "tests/game/scenes/BattleSceneFixture.h"
#include "tests/support/SourceTree.h"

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
        // Only the link's own symbols fly, and only to bots of its colour: a link of no bot's colour
        // powers nobody, whatever it passes through.
        auto powering = [&colors](const std::vector<GridSquare*>& link) {
            const ColorEnum color = link.front()->state.color;
            if (std::find(colors.begin(), colors.end(), color) == colors.end()) return std::ptrdiff_t{0};
            return std::count_if(link.begin(), link.end(),
                                 [color](const GridSquare* square) { return square->state.color == color; });
        };
        std::stable_sort(links.begin(), links.end(),
                         [&](const auto& a, const auto& b) { return powering(a) > powering(b); });
        return links;
    }
    // The lesson of the first level as a new player meets it: a tap closes each dialog that waits for
    // one, and while the board takes links the finger draws one it sees; when the lesson turns a link
    // down, the next one it sees. Ends when the level is over. Frames are laid out but not drawn meanwhile.
    void FollowTheLesson(double seconds) {
        NotDrawing offWhileFollowing;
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

    // The doctor's greeting on the body picker, as a new player meets it, to the body's map; the gift
    // bot's page is looked at once it may be closed.
    void FollowTheOnboarding(PickBodyEntry* card) {
        TutorialManager* lessons = TutorialManager::instance();
        ASSERT_NE(lessons->tutorial, nullptr);
        ASSERT_EQ(lessons->tutorial->id, PlayTutorialLevelsTutorial::ID);
        EXPECT_EQ(onboarding_play::Follow(
                      *menu, *card, [this](int frames) { Frames(frames); },
                      [this](InfoViewPage&) { ExpectDrawn("onboarding_gift"); }),
                  "");
        ASSERT_EQ(menu->currentView.Get(), menu->mapView.Get());
    }

    static bool Looks(const engine::Image* image, const char* sprite) {
        return image && image->sprite() == SpriteReferencesManager::GetSprite(sprite);
    }
    // A tap in the middle of the object's rectangle, for controls whose pivot is not their centre.
    void TapMiddle(const engine::Object* object, int frames = 2) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->activeInHierarchy()) << object->name << " is not shown";
        engine::Pointer::Tap(Middle(object));
        Frames(frames);
    }
    static engine::Vec2 Middle(const engine::Object* object) { return book_play::Middle(object); }
    // The open dialog in either holder, the usual one or the one above everything; none when none is.
    Dialog* AnyOpenDialog() {
        for (Dialog* dialog : engine().FindObjectsOfType<Dialog>())
            if (dialog->gameObject()->activeInHierarchy() && !dialog->gameObject()->isPendingDestroy())
                return dialog;
        return nullptr;
    }
    // The dialog stands above a dimmer that darkens the screen at `beside` from `before`.
    void ExpectAboveItsDimmer(const Dialog& dialog, engine::Vec2 beside, int before) {
        const int dimmed = Brightness(Pixel(beside));
        EXPECT_LT(dimmed, before * 3 / 4) << "the screen is dimmed beside the dialog";
        EXPECT_GT(
            BrightestAround(Middle(dialog.mainParent ? dialog.mainParent.Get() : dialog.gameObject()), 60),
            dimmed + 200)
            << "the dialog is drawn above the dimmer";
    }

    // A crate's card has come to rest in its holder and takes taps.
    static bool ACardRests(const RewardsView& rewards) {
        for (const RewardEntry* card : rewards.newAnimalsParent->GetComponentsInChildren<RewardEntry>(false))
            if (card->canClick) return true;
        return false;
    }
    // The rewards screen as the player meets it: every crate opened by a tap (the screen drawn with the
    // first reward out of its crate), then "Done". The save holds what each crate gave: its bot kept, or
    // its spare parts added to what the player held.
    void OpenEveryCrate() {
        RewardsView* rewards = menu->rewardsView.Get();
        ASSERT_EQ(menu->currentView.Get(), rewards);
        // The screen is looked at once, on a level with crates left, when the first reward rests.
        rewards_play::PlayThrough(*menu, [this, rewards](int frames) {
            Frames(frames);
            if (!cratesShot_ && rewards->cratesLeftToClick > 0 && !rewards->clickedOnCrate &&
                ACardRests(*rewards)) {
                cratesShot_ = true;
                ExpectDrawn("crates");
            }
        });
        EXPECT_NE(menu->currentView.Get(), rewards);
        EXPECT_EQ(rewards->cratesLeftToClick, 0) << "every crate the screen offers is opened";
        ExpectSaved("the crates opened", [rewards](const UserData& saved) {
            std::map<std::tuple<LootType, CharacterSpecies, ColorEnum>, int> held;
            for (const RewardsView::CrateOutcome& outcome : rewards->outcomes) {
                if (outcome.kept) {
                    ASSERT_NE(outcome.hero, nullptr);
                    EXPECT_TRUE(saved.HasHero(outcome.hero->characterID)) << outcome.hero->characterID;
                }
                for (size_t j = 0; j < outcome.parts.size(); ++j) {
                    const UserLootData& stack = *outcome.parts[j];
                    int& after = held[{stack.type, stack.species, stack.color}];
                    after = std::max(after, outcome.heldBefore[j] + stack.quantity);
                }
            }
            for (const auto& [kind, quantity] : held) {
                const auto& [type, species, color] = kind;
                EXPECT_EQ(saved.GetLootQuantity(type, std::nullopt, species, color), quantity);
            }
        });
    }

    static bool AnOwnedBotCanBeUpgraded() {
        const UserData& record = *UserDataManager::instance()->userData;
        return std::any_of(record.heroes.begin(), record.heroes.end(),
                           [&record](const auto& hero) { return hero->CanLevelUp(record, true); });
    }
    // The book from the navigation bar, dragged until a bot that can be upgraded shows its card; a tap
    // on the card opens its page, whose upgrade button spends the parts and raises the level, saved at
    // once; the upgrade overlay that follows closes on its button, back to the book.
    void UpgradeABotFromItsPage() {
        ASSERT_TRUE(map_play::SettleMap(*menu, [this](int frames) { Frames(frames); }));
        TapOn(menu->navBar->bookButtonTransform.Get());
        ASSERT_EQ(menu->currentView.Get(), menu->bookView.Get());
        Seconds(0.5);
        ExpectDrawn("book");
        BookEntry* card = book_play::DragToAnUpgradeableCard(*menu, [this](int frames) { Frames(frames); });
        ASSERT_NE(card, nullptr) << "no card of a bot that can be upgraded";
        const std::shared_ptr<UserHeroData> bot = card->heroData;
        const CharacterData* kind = card->characterData;
        TapMiddle(card->gameObject());
        Seconds(0.5);
        const engine::Object* shown = menu->infoView ? menu->infoView->pagedList->currentPage.Get() : nullptr;
        InfoViewPage* page = shown ? shown->GetComponentInChildren<InfoViewPage>() : nullptr;
        ASSERT_NE(page, nullptr) << "the card opens no page";
        ASSERT_EQ(page->heroData, bot.get());
        ExpectDrawn("bot_page");
        const int level = bot->level;
        const int cost = bot->cardsToLevel(level + 1);
        const auto partsOf = [kind](const UserData& record) {
            return record.GetLootQuantity(LootType::CARD, std::nullopt, kind->species, kind->color);
        };
        const int parts = partsOf(*UserDataManager::instance()->userData);
        TapMiddle(page->upgradeButton.Get());
        ExpectSaved("a bot upgraded from its page", [&](const UserData& saved) {
            EXPECT_EQ(saved.GetUserHeroData(bot->characterID)->level, level + 1);
            EXPECT_EQ(partsOf(saved), parts - cost) << "the parts are spent";
        });
        ASSERT_TRUE(WaitFor(
            [this] { return menu->upgradeView && menu->upgradeView->gameObject()->activeInHierarchy(); }, 5));
        InfoViewPage* upgrade = menu->upgradeView->GetComponent<InfoViewPage>();
        ASSERT_TRUE(
            WaitFor([upgrade] { return !upgrade->animatingUpgrade; }, InfoTemplates::SHOW_LENGTH + 1));
        EXPECT_EQ(upgrade->heroData, bot.get());
        TapOn(upgrade->closeButton->gameObject());
        EXPECT_FALSE(upgrade->gameObject()->activeSelf());
        EXPECT_EQ(menu->currentView.Get(), menu->bookView.Get());
    }

    // From the home screen: its achievements preview's "SEE ALL", a reached step's claim, the list's close.
    void ClaimAnAchievement() {
        HomeView* home = menu->homeView.Get();
        TapMiddle(home->gameObject()->FindChild("Main/AchievementsPreview/SEE ALL"));
        AchievementsView* list = home->achievementsPreview->fullAchievementsView.Get();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->gameObject()->activeInHierarchy()) << "the full list is open";
        Seconds(0.5);
        ExpectDrawn("achievements");
        AchievementBox* reached = nullptr;
        for (AchievementBox* row : list->achievementsParent->GetComponentsInChildren<AchievementBox>(false))
            if (row->claimButton->interactable()) {
                reached = row;
                break;
            }
        ASSERT_NE(reached, nullptr) << "no achievement the player has reached";
        const AchievementData* achievement = reached->data;
        const UserData& record = *UserDataManager::instance()->userData;
        const int step = record.GetCurrentAchievementStep(achievement->id);
        const UserLootData& reward = achievement->steps[step].reward;
        const auto heldOf = [&reward](const UserData& held) {
            return held.GetLootQuantity(reward.type, std::nullopt, reward.species, reward.color);
        };
        const int held = heldOf(record);
        TapMiddle(reached->claimButton->gameObject());
        ExpectSaved("an achievement claimed", [&](const UserData& saved) {
            EXPECT_EQ(saved.GetCurrentAchievementStep(achievement->id), step + 1);
            EXPECT_EQ(heldOf(saved), held + reward.quantity) << "its reward is held";
        });
        // The reward flies in; then the list closes to the home screen.
        Seconds(1);
        ExpectDrawn("achievement_claimed");
        Seconds(3);
        TapMiddle(list->gameObject()->FindChild("Close"));
        EXPECT_FALSE(list->gameObject()->activeSelf());
        ASSERT_TRUE(home->mainViewParent->activeInHierarchy());
        EXPECT_TRUE(scene->dialogs->blurStack.empty()) << "no dimmer is left after the claim";
        Seconds(0.5);
    }

    // The team choice's box of a team.
    TeamBox* TeamBoxOf(const SelectTeamView& teams, int index) const {
        return teams.allTeamsParent->GetChild(index)->GetComponent<TeamBox>();
    }
    // From the map, the team choice of the level (one with a team choice): an empty team's box offers a
    // new team, whose "Create" opens the editor on it; leaving it shows the teams, where team 1's box opens
    // the editor on team 1. There a bot is lifted with its "Use" (or "Move") button and put on another slot
    // of the team, saved at once; then the map, and the level started with team 1 from its team choice.
    void EditTeamOneAndPlayWithIt(const std::string& name) {
        SCOPED_TRACE(name);
        ASSERT_EQ(menu->currentView.Get(), menu->mapView.Get());
        ASSERT_TRUE(WaitFor([this] { return !menu->mapView->currentlyAnimating; }, 10));
        const engine::Vec2 beside{20, HEIGHT / 2.0f};
        Frames(1);
        const int before = Brightness(Pixel(beside));
        const LevelData* level = MainScene::FindLevel(name);
        ASSERT_TRUE(map_play::OpenTeamChoice(
            *menu, [this](int frames) { Frames(frames); }, level));
        ASSERT_TRUE(map_play::TeamChoiceOpen(*menu));
        Seconds(0.5);
        ExpectDrawn("team_choice");
        const SelectTeamView* choice = menu->preLevelView->GetComponent<SelectTeamView>();
        int empty = -1;
        for (int i = SelectTeamView::TEAM_COUNT - 1; i >= 0; --i)
            if (TeamBoxOf(*choice, i)->empty) empty = i;
        ASSERT_GT(empty, 0) << "a new player has an empty team";
        TapMiddle(TeamBoxOf(*choice, empty)->gameObject());
        Seconds(0.5);
        Dialog* offer = AnyOpenDialog();
        ASSERT_NE(offer, nullptr) << "no offer of a new team";
        ASSERT_EQ(offer->buttons.size(), 2u);
        ExpectDrawn("new_team_offer");
        ExpectAboveItsDimmer(*offer, beside, before);
        TapMiddle(offer->buttons[1]->gameObject());
        ChangeTeamView* editor = menu->changeTeamView.Get();
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(menu->currentView.Get(), editor);
        EXPECT_EQ(editor->teamIndex, empty);
        ExpectSaved("a new team", [empty](const UserData& saved) {
            EXPECT_FALSE(saved.teams[empty]->characterIDs.empty()) << "the editor fills a new team";
        });
        Seconds(0.5);
        ExpectDrawn("new_team");
        EXPECT_TRUE(scene->dialogs->blurStack.empty()) << "no dimmer is left after the offer";
        EXPECT_FALSE(scene->dialogs->blurEffect->activeInHierarchy());

        // The teams, and team 1 in the editor.
        TapMiddle(editor->closeButton.Get());
        ASSERT_EQ(menu->currentView.Get(), menu->selectTeamView.Get());
        Seconds(0.5);
        ExpectDrawn("teams");
        TapMiddle(TeamBoxOf(*menu->selectTeamView, 0)->gameObject());
        ASSERT_EQ(menu->currentView.Get(), editor);
        ASSERT_EQ(editor->teamIndex, 0);
        Seconds(0.5);
        ExpectDrawn("team_editor");
        const std::vector<std::string> team = UserDataManager::instance()->userData->teams[0]->characterIDs;
        ASSERT_GE(team.size(), 2u);
        // A bot outside the team when there is one, else the last member, onto the second slot.
        const std::shared_ptr<UserHeroData> lifted =
            editor->sortedAllHeroes.empty() ? editor->teamHeroes.back() : editor->sortedAllHeroes.front();
        const std::shared_ptr<UserHeroData> replaced = editor->teamHeroes[1];
        ChangeTeamEntry* row = editor->GetEntry(lifted.get());
        ASSERT_NE(row, nullptr) << lifted->characterID << " has no row in sight";
        TapMiddle(row->gameObject());
        TapMiddle(row->gameObject()->FindChild("Use"));
        Seconds(0.5);
        ChangeTeamEntry* slot = editor->GetEntry(replaced.get());
        ASSERT_NE(slot, nullptr);
        TapMiddle(slot->gameObject());
        Seconds(1);
        std::vector<std::string> edited;
        for (const auto& member : editor->teamHeroes) edited.push_back(member->characterID);
        EXPECT_NE(edited, team) << "the team changed";
        EXPECT_NE(std::find(edited.begin(), edited.end(), lifted->characterID), edited.end());
        ExpectSaved("team 1 edited",
                    [&edited](const UserData& saved) { EXPECT_EQ(saved.teams[0]->characterIDs, edited); });
        TapMiddle(editor->closeButton.Get());
        ASSERT_EQ(menu->currentView.Get(), menu->selectTeamView.Get());

        // The map, and the level with team 1.
        TapOn(menu->navBar->mapButtonTransform.Get());
        ASSERT_EQ(menu->currentView.Get(), menu->mapView.Get());
        ASSERT_TRUE(map_play::PlayNextLevel(
            *menu, [this](int frames) { Frames(frames); }, level));
        ASSERT_TRUE(WaitFor([this, &name] { return !BetweenLevels() && LevelName() == name; }, 10));
        ASSERT_TRUE(UntilReady());
        EXPECT_EQ(scene->team->teamIndex, 0);
        std::vector<std::string> playing;
        for (const auto& hero : scene->team->heroes)
            if (hero && hero->gameCharacter) playing.push_back(hero->gameCharacter->characterData->name);
        EXPECT_EQ(playing, edited) << "the battle has team 1 as edited";
    }

    // Back on the map after the heart's boss level: the map's steps stop at the story's first line, a
    // dialog on the screen above the dimmed map, and go on once it is tapped away.
    void ExpectTheHeartsStory() {
        MapView* map = menu->mapView.Get();
        TutorialManager* lessons = TutorialManager::instance();
        const engine::Vec2 beside{20, HEIGHT * 0.3f};
        Frames(1);
        const bool upAlready = lessons->currentDialog.Get() != nullptr;
        const int before = Brightness(Pixel(beside));
        ASSERT_TRUE(WaitFor([lessons] { return lessons->currentDialog.Get() != nullptr; }, 10))
            << "no story after the heart's boss";
        ASSERT_NE(lessons->tutorial, nullptr);
        EXPECT_EQ(lessons->tutorial->id, "StoryBody1_5");
        EXPECT_TRUE(map->currentlyAnimating) << "the map waits for the story's first line";
        Seconds(1);
        const Dialog* dialog = lessons->currentDialog.Get();
        ASSERT_NE(dialog, nullptr);
        ExpectDrawn("story");
        const engine::Rect panel = book_play::ScreenRect(dialog->mainParent.Get());
        EXPECT_TRUE(panel.x >= 0 && panel.y >= 0 && panel.x + panel.width <= WIDTH &&
                    panel.y + panel.height <= HEIGHT)
            << "the story's dialog lies on the screen";
        if (!upAlready) ExpectAboveItsDimmer(*dialog, beside, before);
        EXPECT_TRUE(scene->dialogs->blurEffect->activeInHierarchy()) << "the map is dimmed behind the story";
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
        ASSERT_TRUE(map_play::PlayNextLevel(
            *menu, [this](int frames) { Frames(frames); }, MainScene::FindLevel(name)));
        ASSERT_TRUE(WaitFor([this, &name] { return !BetweenLevels() && LevelName() == name; }, 10));
        if (pauseOnce) {
            ASSERT_TRUE(UntilReady());
            PauseOverTheBattle();
            if (HasFatalFailure()) return;
        }
        if (TutorialManager::instance()->tutorial)
            FollowTheLesson(400);
        else {
            // From level 5 on a link adds a whole second to the turn: a busy finger wins level 5 in three
            // turns of thirty links, where one that stops at ten a turn took thirty turns and more.
            linksPerTurn =
                scene->levels->levelData->GetInUseLevelNum() < TutorialManager::LESS_BONUS_TIME_BEFORE_LEVEL
                    ? AutoPlayer::LINKS_PER_TURN
                    : 30;
            PlayByHints(400, -1, true);
        }
        if (HasFatalFailure()) return;
        if (!Over()) {
            const TutorialStep* step = TutorialManager::instance()->currentStep.get();
            const Timer* clock = Timer::instance();
            FAIL() << "not over after " << linksDrawn << " links; step "
                   << (step ? step->content.value_or("(none)") : "-") << "; clock "
                   << (clock && clock->paused ? "paused" : "running") << "; turn stopped "
                   << scene->battle->turnStopped << "; timer "
                   << (scene->battle->timerAction ? std::to_string(scene->battle->timerAction->GetTimeUntil())
                                                  : std::string("none"))
                   << "; links " << scene->grid->lines.size() << "; wave " << scene->levels->currentWave
                   << "; enemies " << scene->levels->liveEnemies.size();
        }
        ASSERT_GT(scene->wall->currentHealth(), 0) << "lost";
        ASSERT_TRUE(WaitFor([this] { return BetweenLevels(); }, 20));
        ASSERT_EQ(menu->currentView.Get(), menu->rewardsView.Get());
    }

    // The start-up screen as the app first draws it: its title is on the screen, drawn in colours that
    // stand out from the backdrop beside it, whatever colours they are.
    void ExpectTheStartUpTitle() {
        const PreloadView* view = engine().FindObjectOfType<PreloadView>();
        ASSERT_NE(view, nullptr) << "no start-up screen";
        const engine::Object* title = view->gameObject()->FindChild("Title");
        ASSERT_NE(title, nullptr);
        ASSERT_TRUE(title->activeInHierarchy());
        const engine::Text* words = title->GetComponentInChildren<engine::Text>();
        ASSERT_NE(words, nullptr);
        EXPECT_EQ(words->text(), "nanolink");
        SaveShot("road_startup");
        const engine::Pixmap frame = engine::Renderer::Current().ReadFrame();
        ASSERT_EQ(frame.width(), WIDTH) << "the start-up screen is not drawn";
        const engine::Rect rect = book_play::ScreenRect(title);
        ASSERT_TRUE(rect.x >= 4 && rect.y >= 0 && rect.x + rect.width <= WIDTH - 4 &&
                    rect.y + rect.height <= HEIGHT)
            << "the title lies on the screen";
        // Row by row, the backdrop just left of the title's box against the pixels inside it.
        int inked = 0, all = 0;
        for (float y = rect.y; y < rect.y + rect.height; y += 2) {
            const engine::Rgba backdrop = PixelAt(frame, {rect.x - 3, y});
            for (float x = rect.x; x < rect.x + rect.width; x += 2) {
                const engine::Rgba p = PixelAt(frame, {x, y});
                ++all;
                if (std::abs(p.r - backdrop.r) + std::abs(p.g - backdrop.g) + std::abs(p.b - backdrop.b) > 24)
                    ++inked;
            }
        }
        EXPECT_GT(inked, all / 40) << "the start-up screen's title is not drawn (" << inked << " of " << all
                                   << " pixels)";
    }

    // The saved state a stage of the road starts from, as the stage before left it: kept beside this
    // file, or in NANOLINK_ROAD_SAVES when set. A run of every stage in order with NANOLINK_ROAD_SAVES
    // set to tests/game/menus/road writes them afresh (each stage then starts from what the one before it
    // left in that run): do that when the game changes what a stage leaves.
    static std::string SavesFolder() {
        const char* folder = std::getenv("NANOLINK_ROAD_SAVES");
        return folder && *folder ? folder : testing_support::SourceFolder() + "/tests/game/menus/road";
    }
    static std::string SavePath() { return engine::Files::PersistentDataPath() + "/user.dat"; }
    // The game started as the app starts it, on the state `stage` left, and on its map; the later levels'
    // lessons and the team lesson are left out, as the first stage leaves them out.
    void StartFrom(const std::string& stage) {
        engine::Random::Seed(41);
        const std::vector<uint8_t> kept = engine::Files::ReadAll(SavesFolder() + "/" + stage + ".dat");
        ASSERT_FALSE(kept.empty()) << "no saved state " << stage << " in " << SavesFolder();
        engine::Files::WriteAll(SavePath(), kept);
        StartTheGame();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->currentView.Get(), menu->mapView.Get()) << "the game opens on the map";
        WithoutTheLaterLessons();
        ASSERT_TRUE(map_play::SettleMap(*menu, [this](int frames) { Frames(frames); }));
    }
    static void WithoutTheLaterLessons() {
        for (int lesson = 2; lesson <= 5; ++lesson)
            TutorialManager::instance()->tutorialsByLevelNum.erase(lesson);
        UserDataManager::instance()->userData->AddFlag(std::string(UserData::USERFLAG_TUTORIAL_) +
                                                       EditTeamTutorial::ID);
    }
    // The end of a stage: what it leaves is saved; with NANOLINK_ROAD_SAVES set, it is kept there for the
    // next stage. The kept state the next stage starts from has the levels this stage has completed.
    void Leave(const std::string& stage) {
        WithoutTheLaterLessons();
        UserDataManager::instance()->SaveUser(false, true);
        const std::vector<uint8_t> left = engine::Files::ReadAll(SavePath());
        ASSERT_FALSE(left.empty());
        if (std::getenv("NANOLINK_ROAD_SAVES"))
            engine::Files::WriteAll(SavesFolder() + "/" + stage + ".dat", left);
        const std::shared_ptr<UserData> kept =
            UserDataManager::Deserialize(engine::Files::ReadAll(SavesFolder() + "/" + stage + ".dat"));
        ASSERT_NE(kept, nullptr) << "the kept state " << stage << " does not load";
        std::set<std::string> completed, keptCompleted;
        for (const auto& level : UserDataManager::instance()->userData->levelsCompleted)
            completed.insert(level->levelID);
        for (const auto& level : kept->levelsCompleted) keptCompleted.insert(level->levelID);
        EXPECT_EQ(keptCompleted, completed)
            << "the kept state " << stage << " is not what this stage leaves: "
            << "write it afresh (NANOLINK_ROAD_SAVES)";
    }

    // From the map, each of the levels played to its win (the second level paused once), saved with its
    // stars and more experience, its crates opened; after the fifth, the heart's story.
    void PlayTheLevelsAndOpenTheirCrates(const std::vector<std::string>& names) {
        int xp = UserDataManager::instance()->userData->xp;
        for (const std::string& name : names) {
            PlayTheNextLevelAndWin(name, name == "Level_1_1_2");
            if (HasFatalFailure()) return;
            ExpectSaved(name.c_str(), [&name, &xp](const UserData& saved) {
                const auto completed = saved.GetCompletedLevel(name);
                ASSERT_NE(completed, nullptr);
                EXPECT_FALSE(completed->starIndices.empty());
                EXPECT_GT(saved.xp, xp);
                xp = saved.xp;
            });
            OpenEveryCrate();
            if (HasFatalFailure()) return;
            ASSERT_EQ(menu->currentView.Get(), menu->mapView.Get());
            if (name == "Level_1_1_5") ExpectTheHeartsStory();
            if (HasFatalFailure()) return;
            ASSERT_TRUE(map_play::SettleMap(*menu, [this](int frames) { Frames(frames); }));
        }
    }

    bool cratesShot_ = false;
};

// The first stage: the start-up screen, the intro, the body picker with the doctor's greeting and gift,
// the body's map, and the first level with its lesson, its rewards and the map's steps after a first win.
TEST_F(NewPlayerRoadTest, StartUpToTheFirstWin) {
    engine::Random::Seed(41);
    // The start-up screen, with nothing saved yet.
    OpenTheStartUpScreen();
    ExpectTheStartUpTitle();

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

    // The first level with its lesson.
    PlayTheNextLevelAndWin("Level_1_1_1");
    if (HasFatalFailure()) return;
    // The rewards screen's opening: the experience ring, then the star rows with their "Next".
    ASSERT_TRUE(WaitFor([this] { return menu->rewardsView->starsDoneButton->activeInHierarchy(); }, 10));
    ExpectDrawn("rewards");
    ExpectSaved("the first level won", [](const UserData& saved) {
        ASSERT_NE(saved.GetCompletedLevel("Level_1_1_1"), nullptr);
        EXPECT_TRUE(saved.HasHero(Tutorial1::REWARD_BOT)) << "the lesson's reward bot";
    });
    OpenEveryCrate();
    if (HasFatalFailure()) return;
    ASSERT_EQ(menu->currentView.Get(), menu->mapView.Get());
    ExpectTheMapOffersTheSecondLevel();
    if (HasFatalFailure()) return;
    Leave("first_win");
}

// Then four more levels, here without their lessons and without the team lesson a sixth bot brings (they
// have tests of their own), each saved with its stars and experience, one a stage; the second is paused
// once.
TEST_F(NewPlayerRoadTest, TheSecondLevelPausedOnce) {
    StartFrom("first_win");
    if (HasFatalFailure()) return;
    PlayTheLevelsAndOpenTheirCrates({"Level_1_1_2"});
    if (HasFatalFailure()) return;
    Leave("second_level");
}

TEST_F(NewPlayerRoadTest, TheThirdLevel) {
    StartFrom("second_level");
    if (HasFatalFailure()) return;
    PlayTheLevelsAndOpenTheirCrates({"Level_1_1_3"});
    if (HasFatalFailure()) return;
    Leave("third_level");
}

TEST_F(NewPlayerRoadTest, TheFourthLevel) {
    StartFrom("third_level");
    if (HasFatalFailure()) return;
    PlayTheLevelsAndOpenTheirCrates({"Level_1_1_4"});
    if (HasFatalFailure()) return;
    Leave("fourth_level");
}

// Level 5's win brings the map's story, heard out before the map takes taps again.
TEST_F(NewPlayerRoadTest, TheFifthLevelAndTheHeartsStory) {
    StartFrom("fourth_level");
    if (HasFatalFailure()) return;
    PlayTheLevelsAndOpenTheirCrates({"Level_1_1_5"});
    if (HasFatalFailure()) return;
    Leave("fifth_level");
}

// A bot upgraded from its page in the book (the fourth level played again for spare parts until an owned
// bot can take its next level).
TEST_F(NewPlayerRoadTest, ABotUpgradedFromTheBook) {
    StartFrom("fifth_level");
    if (HasFatalFailure()) return;
    for (int replay = 0; replay < 6 && !AnOwnedBotCanBeUpgraded(); ++replay) {
        ASSERT_TRUE(map_play::SettleMap(*menu, [this](int frames) { Frames(frames); }));
        PlayTheNextLevelAndWin("Level_1_1_4");
        if (HasFatalFailure()) return;
        OpenEveryCrate();
        if (HasFatalFailure()) return;
    }
    UpgradeABotFromItsPage();
    if (HasFatalFailure()) return;
    TapOn(menu->navBar->mapButtonTransform.Get());
    ASSERT_EQ(menu->currentView.Get(), menu->mapView.Get());
    Leave("upgrade");
}

// Team 1 edited in the team editor and the fourth level played once more with it.
TEST_F(NewPlayerRoadTest, TeamOneEditedAndPlayed) {
    StartFrom("upgrade");
    if (HasFatalFailure()) return;
    EditTeamOneAndPlayWithIt("Level_1_1_4");
    if (HasFatalFailure()) return;
    PlayByHints(400, -1, true);
    ASSERT_TRUE(Over()) << "after " << linksDrawn << " links";
    ASSERT_GT(scene->wall->currentHealth(), 0) << "lost with team 1";
    ASSERT_TRUE(WaitFor([this] { return BetweenLevels(); }, 20));
    OpenEveryCrate();
    if (HasFatalFailure()) return;
    ASSERT_EQ(menu->currentView.Get(), menu->mapView.Get());
    Leave("team_one");
}

// The home screen's gift, an achievement claimed and a setting changed, then a quit and a new start.
TEST_F(NewPlayerRoadTest, TheHomeScreenAndANewStart) {
    StartFrom("team_one");
    if (HasFatalFailure()) return;
    // Home: the gift, ready for a new player, opens on a tap; a card's tap raises that bot a level.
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

    // Achievements: the full list from the home screen's preview; the claim of a step the player has
    // reached saves the next step and its reward at once; the list closes back to the home screen.
    ClaimAnAchievement();
    if (HasFatalFailure()) return;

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

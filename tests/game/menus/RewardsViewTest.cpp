// The rewards screen over a whole battle: a win ends on it, the crates fall onto the belt and are opened
// by taps at their current places, every crate's bot or spare parts are in the save on disk from the
// moment the screen loads, and "Done" leaves to the map or home.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Surface.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/board/Grid.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/CharacterData.h"
#include "game/menus/MenuWidgetTemplates.h"
#include "game/menus/RewardEntry.h"
#include "game/menus/RewardsView.h"
#include "game/player/ShopManager.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserLootData.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/PresentationTemplates.h"
#include "game/tutorials/Tutorial.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/menus/MenuFixture.h"

using engine::Object;

class RewardsViewTest : public MenuFixture {
protected:
    // The counter tabs of spare parts come from the battle engine's templates.
    // The screen is laid out for the phone's portrait design.
    RewardsViewTest() {
        MenuWidgetTemplates::AssignTo(*battle);
        engine().GetService<engine::UiSystem>().SetScreenSize({1152, 2048});
        Frames(1);
    }
    RewardsView* rewards() const { return menu->rewardsView.Get(); }
    // The screen loaded for the level with this tally of kills.
    void LoadWith(LevelData* level, const std::vector<std::string>& kills) {
        levels->enemiesKilled.clear();
        for (const std::string& id : kills)
            LevelManager::AddKilledEnemy(levels->enemiesKilled, id, CombatFixture::Bot(id)->rarity);
        menu->InstantiateViewIfNecessary(menu->rewardsView, menu->rewardsViewPrefab);
        rewards()->justFinishedLevelData = level;
        menu->RewardsView();
        Frames(1);
    }
    // The star phase ended and the crates landed on the moving belt.
    void ToCrates() {
        rewards()->OnStarsDone();
        Seconds(2);
    }
    Object* Crate(int child) const { return rewards()->cratesParent->GetChild(child); }
    bool Closed(int child) const { return Crate(child)->GetComponent<engine::Image>()->enabled(); }
    // Taps the crate where the belt has carried it now.
    void TapCrate(int child) {
        engine::Pointer::Tap(Crate(child)->transform.position().xy());
        Frames(1);
    }
    // Plays on until the tap is over, closing a new bot's page.
    void FinishOpening() {
        for (int i = 0; i < 600 && rewards()->clickedOnCrate; ++i) {
            if (menu->newNanobotView && menu->newNanobotView->gameObject()->activeInHierarchy())
                menu->HideNewNanobotView();
            Frames(1);
        }
        ASSERT_FALSE(rewards()->clickedOnCrate);
    }
    std::shared_ptr<UserData> OnDisk() const {
        return UserDataManager::Deserialize(engine::Files::ReadAll(users->SaveFilePath()));
    }
    int Parts(const UserData& user, const std::string& id) {
        const CharacterData* bot = CombatFixture::Bot(id);
        return user.GetLootQuantity(LootType::CARD, std::nullopt, bot->species, bot->color);
    }
    // The spare parts each kind gained from the screen's outcomes (the fixture's bots of one colour share a
    // kind: they have no species).
    std::map<std::pair<CharacterSpecies, ColorEnum>, int> Gained() const {
        std::map<std::pair<CharacterSpecies, ColorEnum>, int> gained;
        for (const auto& outcome : rewards()->outcomes)
            for (const auto& stack : outcome.parts) gained[{stack->species, stack->color}] += stack->quantity;
        return gained;
    }
    static int Held(const UserData& user, std::pair<CharacterSpecies, ColorEnum> kind) {
        return user.GetLootQuantity(LootType::CARD, std::nullopt, kind.first, kind.second);
    }
    static bool InTeam0(const UserData& user, const std::string& id) {
        const auto& ids = user.teams[0]->characterIDs;
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

TEST_F(RewardsViewTest, AWinEndsOnTheScreenAndThreeTapsShowWhatTheSaveAlreadyHolds) {
    engine::Random::Seed(5);
    LevelData* level = campaign[6];
    Start(level);
    ClearLastWave();
    PlayToTheEnd();
    Seconds(5);
    ASSERT_EQ(menu->currentView.Get(), rewards());
    EXPECT_EQ(rewards()->justFinishedLevelData, level);

    // A tally of three bots the player lacks, one of them the boss.
    const std::vector<std::string> kills = {"1_CC_sentinel_red", "2_UC_wingspanner_green", "5_RB_boss_red"};
    LoadWith(level, kills);
    ASSERT_EQ(rewards()->outcomes.size(), 3u);
    // Every crate is decided and saved before any tap: quitting here loses nothing.
    std::shared_ptr<UserData> saved = OnDisk();
    for (const RewardsView::CrateOutcome& outcome : rewards()->outcomes) {
        const std::string id = *outcome.bot->characterID;
        // A bot dropped twice is kept the first time and converted the second.
        if (outcome.kept) {
            EXPECT_TRUE(saved->HasHero(id)) << id;
            EXPECT_TRUE(InTeam0(*saved, id)) << id;
        } else {
            ASSERT_EQ(outcome.parts.size(), 1u);
        }
    }
    for (const auto& [kind, quantity] : Gained()) EXPECT_EQ(Held(*saved, kind), quantity);

    ToCrates();
    EXPECT_FALSE(rewards()->doneButton->activeSelf());
    for (int child : {5, 0, 3}) {
        TapCrate(child);
        EXPECT_FALSE(Closed(child));
        FinishOpening();
        // The taps change nothing on disk: the outcome was already there.
        EXPECT_EQ(UserDataManager::Serialize(*OnDisk()), UserDataManager::Serialize(*saved));
    }
    EXPECT_EQ(rewards()->cratesLeftToClick, 0);
    EXPECT_TRUE(rewards()->doneButton->activeInHierarchy());
    // The kept bots' cards rest at the left, middle and right places in opening order.
    int cards = 0;
    for (int i = 0; i < rewards()->newAnimalsParent->childCount(); ++i)
        if (Object* card = rewards()->newAnimalsParent->GetChild(i); card->GetComponent<RewardEntry>()) {
            EXPECT_TRUE(card->GetComponent<RewardEntry>()->canClick);
            ++cards;
        }
    int kept = 0;
    for (const auto& outcome : rewards()->outcomes) kept += outcome.kept;
    EXPECT_EQ(cards, kept);
    EXPECT_EQ(kept, 1) << "the seeded draws keep one bot and convert two";

    // A crate tapped after the last allowed one stays shut.
    const int spare = Closed(1) ? 1 : 2;
    TapCrate(spare);
    EXPECT_TRUE(Closed(spare));

    TapOn(rewards()->doneButton.Get());
    Seconds(5);
    EXPECT_EQ(menu->currentView.Get(), menu->mapView.Get());
    EXPECT_EQ(rewards()->justFinishedLevelData, nullptr);
}

TEST_F(RewardsViewTest, ASecondTapDuringAnOpeningDoesNothingAndNorDoesHelp) {
    PresentationTemplates::AssignTo(*battle);
    LoadWith(campaign[6], {"1_CC_sentinel_red", "1_CC_sentinel_green", "1_CC_sentinel_purple"});
    ToCrates();
    TapCrate(0);
    TapCrate(3);
    EXPECT_TRUE(Closed(3));
    EXPECT_EQ(rewards()->cratesLeftToClick, 3);
    Object* help = rewards()->gameObject()->FindChild("HelpButton");
    TapOn(help);
    EXPECT_FALSE(dialogs->referenceGuide);
    FinishOpening();
    EXPECT_EQ(rewards()->cratesLeftToClick, 2);
    TapOn(help);
    EXPECT_TRUE(dialogs->referenceGuide);
    dialogs->HideReferenceGuide();
    Frames(1);
    // The opened crate takes no second tap.
    TapCrate(0);
    EXPECT_FALSE(rewards()->clickedOnCrate);
    EXPECT_EQ(rewards()->cratesLeftToClick, 2);
}

TEST_F(RewardsViewTest, AnOwnedBotBecomesSparePartsOfItsValueTimesTheLootMultiplierAndBonus) {
    const std::vector<std::string> kills = {"1_CC_sentinel_red", "2_UC_wingspanner_green", "5_RB_boss_red"};
    for (const std::string& id : kills) users->userData->heroes.push_back(std::make_shared<UserHeroData>(id));
    battle->lootMultiplier = 2;
    for (uint64_t seed : {1u, 2u, 3u}) {
        engine::Random::Seed(seed);
        std::map<std::pair<CharacterSpecies, ColorEnum>, int> before;
        for (const std::string& id : kills) {
            const CharacterData* bot = CombatFixture::Bot(id);
            before[{bot->species, bot->color}] = Held(*users->userData, {bot->species, bot->color});
        }
        LoadWith(campaign[6], kills);
        std::shared_ptr<UserData> saved = OnDisk();
        for (const auto& outcome : rewards()->outcomes) {
            const std::string id = *outcome.bot->characterID;
            EXPECT_FALSE(outcome.kept) << id;
            std::set<int> possible;
            for (float bonus : ShopManager::lootForRepairBonus)
                possible.insert(static_cast<int>(std::floor(outcome.bot->cardReward() * 2.0f * bonus)));
            EXPECT_TRUE(possible.count(outcome.parts[0]->quantity))
                << id << " " << outcome.parts[0]->quantity;
        }
        for (const auto& [kind, quantity] : Gained()) EXPECT_EQ(Held(*saved, kind) - before[kind], quantity);
    }
    // The opened crate leaves its loot at its holder and a counter tab of its kind.
    ToCrates();
    TapCrate(2);
    FinishOpening();
    EXPECT_EQ(rewards()->lootToCollectAtEnd.size(), 1u);
    EXPECT_TRUE(rewards()->lootToCollectAtEnd[0].second);
}

TEST_F(RewardsViewTest, CratePositionsAndShifts) {
    menu->InstantiateViewIfNecessary(menu->rewardsView, menu->rewardsViewPrefab);
    RewardsView* view = rewards();
    const float x[] = {-1599.5f, -1599.5f, -1142.5f, -1142.5f, -685.5f,
                       -685.5f,  -228.5f,  -228.5f,  228.5f,   228.5f};
    const float y[] = {-617, -130, -617, -130, -130, -617, -130, -617, -130, -617};
    for (int k = -4; k <= 5; ++k) {
        const engine::Vec3 at = view->CrateIndexToPosition(k);
        EXPECT_FLOAT_EQ(at.x, x[k + 4]) << k;
        EXPECT_FLOAT_EQ(at.y, y[k + 4]) << k;
    }
    EXPECT_EQ(view->CrateIndexToChildIndex(-1), 7);
    EXPECT_EQ(view->CrateIndexToChildIndex(-9), 7);
    EXPECT_EQ(view->CrateIndexToChildIndex(13), 5);

    view->crateShift = 0;
    for (int i = 0; i < 8; ++i)
        view->cratesParent->GetChild(i)->transform.SetAnchoredPosition(view->CrateIndexToPosition(i).xy());
    view->ShiftCrates(2, -1);
    EXPECT_EQ(view->crateShift, -2);
    EXPECT_EQ(view->cratesParent->GetChild(7)->transform.anchoredPosition(), (engine::Vec2{-1142.5f, -130}));
    EXPECT_EQ(view->cratesParent->GetChild(6)->transform.anchoredPosition(), (engine::Vec2{-1142.5f, -617}));
    view->ShiftCrates(2, 1);
    view->ShiftCrates(2, 1);
    EXPECT_EQ(view->crateShift, 2);
    EXPECT_EQ(view->cratesParent->GetChild(0)->transform.anchoredPosition(),
              view->CrateIndexToPosition(8).xy());
    view->ShiftCrates(2, 0);
    EXPECT_EQ(view->crateShift, 2);
}

TEST_F(RewardsViewTest, AFallingCrateLandsOnItsCrateWhileTheBeltIsStillHidden) {
    LoadWith(campaign[6], {"1_CC_sentinel_red"});
    ASSERT_FALSE(rewards()->cratesParent->activeInHierarchy());
    Object* crate = Crate(5);
    Object* image = rewards()->DropCrate(crate, 0.25f);
    ASSERT_NE(image, nullptr);
    EXPECT_NEAR(image->transform.position().y - crate->transform.position().y, 1700, 1) << "it starts above";
    Seconds(1.2f);
    EXPECT_NEAR(image->transform.position().x, crate->transform.position().x, 1);
    EXPECT_NEAR(image->transform.position().y, crate->transform.position().y, 1);
    Object::Destroy(image);
}

TEST_F(RewardsViewTest, TheBonusLabel) {
    struct Case {
        float dropRate, loot;
        const char* text;
        bool shown;
    };
    for (const Case& c : {Case{1.15f, 1.25f, "15% Bonus Rare Drop Rate, 25% Bonus Loot!", true},
                          Case{1.5f, 2, "50% Bonus Rare Drop Rate, 100% Bonus Loot!", true},
                          Case{1.5f, 1, "50% Bonus Rare Drop Rate!", true}, Case{1, 1, "", false}}) {
        battle->dropRateMultiplier = c.dropRate;
        battle->lootMultiplier = c.loot;
        LoadWith(campaign[6], {"1_CC_sentinel_red"});
        EXPECT_EQ(rewards()->bonusDropRateText->text(), c.text);
        EXPECT_EQ(rewards()->bonusDropRateText->gameObject()->activeSelf(), c.shown);
    }
}

TEST_F(RewardsViewTest, ATutorialsThreeBotChoiceStaysALivePickSavedWhenMade) {
    const std::vector<std::string> offered = {"1_CC_sentinel_red", "2_UC_wingspanner_green", "5_RB_boss_red"};
    auto lesson = std::make_shared<Tutorial>();
    lesson->setRewardAnimals = offered;
    lesson->threeRewardsInOneCrate = true;
    tutorials->tutorialsByLevelNum[campaign[6]->GetLevelNum(0)] = lesson;
    users->SaveUser(false, false);
    const size_t owned = users->userData->heroes.size();
    LoadWith(campaign[6], {});
    EXPECT_EQ(rewards()->maxCrates, 1);
    ToCrates();
    TapCrate(4);
    Seconds(1);
    ASSERT_TRUE(rewards()->blockingAction);
    std::vector<RewardEntry*> cards;
    for (int i = 0; i < rewards()->newAnimalsParent->childCount(); ++i)
        if (auto* card = rewards()->newAnimalsParent->GetChild(i)->GetComponent<RewardEntry>())
            cards.push_back(card);
    ASSERT_EQ(cards.size(), 3u);
    // Nothing is granted before the pick, in memory or on disk.
    for (const std::string& id : offered) {
        EXPECT_FALSE(users->userData->HasHero(id)) << id;
        EXPECT_FALSE(OnDisk()->HasHero(id)) << id;
    }
    // The cards out of the crate draw above the screen's particles until the chosen one rests.
    EXPECT_EQ(cards[1]->GetComponent<engine::Surface>()->sortingLayerName(), "AboveParticles");
    engine::Pointer::Tap(cards[1]->gameObject()->transform.position().xy());
    Frames(1);
    EXPECT_TRUE(OnDisk()->HasHero(*cards[1]->lootData->characterID)) << "saved the moment it is chosen";
    EXPECT_EQ(users->userData->heroes.size(), owned + 1);
    EXPECT_FALSE(cards[0]->gameObject()->activeSelf());
    EXPECT_FALSE(cards[2]->gameObject()->activeSelf());
    FinishOpening();
    EXPECT_EQ(cards[1]->GetComponent<engine::Surface>(), nullptr);
    EXPECT_EQ(rewards()->cratesLeftToClick, 0);
    EXPECT_TRUE(rewards()->doneButton->activeInHierarchy());

    // Played again with the crate's own bot owned: its spare parts, saved at once, and no choice.
    users->userData->heroes.push_back(std::make_shared<UserHeroData>(offered[0]));
    LoadWith(campaign[6], {});
    ASSERT_EQ(rewards()->outcomes.size(), 1u);
    EXPECT_FALSE(rewards()->outcomes[0].kept);
    EXPECT_EQ(Gained().begin()->second, Held(*OnDisk(), Gained().begin()->first));
    ToCrates();
    TapCrate(4);
    Seconds(1);
    EXPECT_FALSE(rewards()->blockingAction);
    FinishOpening();
    EXPECT_EQ(rewards()->cratesLeftToClick, 0);
}

TEST_F(RewardsViewTest, AShortTallyGivesFewerCratesAndTheBossCrateIsFoundWhenTheWindowIsEmpty) {
    // A tutorial's list of one bot for three crates.
    auto lesson = std::make_shared<Tutorial>();
    lesson->setRewardAnimals = std::vector<std::string>{"1_CC_sentinel_red"};
    lesson->threeRewardsInOneCrate = true;
    tutorials->tutorialsByLevelNum[campaign[6]->GetLevelNum(0)] = lesson;
    LoadWith(campaign[6], {});
    EXPECT_EQ(rewards()->maxCrates, 0);
    EXPECT_TRUE(engine::Log::Contains("the level dropped 1 bots for 3 crates; the crates are fewer"));
    tutorials->tutorialsByLevelNum.clear();
    // Crates 2, 3 and 4 open at the belt's first place: the boss comes out of another unopened crate.
    RewardsView* view = rewards();
    view->crateShift = 0;
    for (int child : {2, 3, 4})
        view->cratesParent->GetChild(child)->GetComponent<engine::Image>()->SetEnabled(false);
    for (int i = 0; i < 20; ++i) {
        std::optional<int> k = view->ChooseBossCrate();
        ASSERT_TRUE(k.has_value());
        EXPECT_TRUE(Closed(view->CrateIndexToChildIndex(*k)));
    }
    for (int child = 0; child < 8; ++child)
        view->cratesParent->GetChild(child)->GetComponent<engine::Image>()->SetEnabled(false);
    EXPECT_FALSE(view->ChooseBossCrate().has_value());
}

TEST_F(RewardsViewTest, TheEndLeavesHomeAfterAnEventLevelAndToTheMapOtherwise) {
    for (bool event : {true, false}) {
        LevelData* level = event ? EventLevel("Event") : campaign[6];
        LoadWith(level, {"5_RB_boss_red"});
        ToCrates();
        rewards()->OnDoneClick();
        Seconds(5);
        EXPECT_EQ(menu->currentView.Get(), event ? static_cast<engine::Component*>(menu->homeView.Get())
                                                 : static_cast<engine::Component*>(menu->mapView.Get()));
    }
}

TEST_F(RewardsViewTest, TheScreenDrawsWithTheGamesArt) {
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
    // NANOLINK_REWARDS_PNG=prefix saves prefix_stars.png, prefix_drop.png and prefix_crates.png.
    const char* prefix = std::getenv("NANOLINK_REWARDS_PNG");
    auto shot = [&](const std::string& phase) {
        EXPECT_FALSE(renderer.ReadFrame().empty()) << phase;
        if (prefix) renderer.SaveScreenshot(std::string(prefix) + "_" + phase + ".png");
    };
    engine::Random::Seed(5);
    LoadWith(campaign[6], {"1_CC_sentinel_red", "2_UC_wingspanner_green", "5_RB_boss_red"});
    Seconds(1.5f);
    shot("stars");
    rewards()->OnStarsDone();
    Seconds(1.2f);
    shot("drop");
    Seconds(1);
    for (int child : {2, 5, 0}) {
        TapCrate(child);
        FinishOpening();
    }
    Seconds(1);
    shot("crates");
}

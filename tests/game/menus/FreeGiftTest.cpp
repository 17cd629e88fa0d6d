// The free gift on real frames with the device clock set: the countdown and its dialog, the opening
// that moves the save record on before any animation, the cards fanned out for 3, 2 and 1 candidates,
// the choice that raises a bot (not one at level 50), the spare-part gift, and the navigation bar held
// off while an offer is open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteArt.h"
#include "engine/tween/Tween.h"
#include "game/menus/AchievementsView.h"
#include "game/menus/FreeGiftUI.h"
#include "game/menus/FreeUpgradeEntry.h"
#include "game/menus/Loot.h"
#include "game/player/UserLootData.h"
#include "tests/game/menus/RewardFixture.h"

using engine::Handle;
using engine::Object;

class FreeGiftTest : public RewardTest {
protected:
    FreeGiftTest() { gift = homeView->freeGiftUI->GetComponent<FreeGiftUI>(); }

    Object* box() const { return gift->giftBoxImage.Get(); }
    std::vector<FreeUpgradeEntry*> Cards() const {
        return homeView->choicesParent->GetComponentsInChildren<FreeUpgradeEntry>(false);
    }
    // Opens a ready box with a tap and runs until the offer is up.
    void OpenAndWait() {
        Tap(box());
        Seconds(1.2);
    }
    int Level(const std::string& id) const { return users->userData->GetUserHeroData(id)->level; }
    // The offer of the one bot "low" still shows its card and title, and the card's tap raises the bot
    // and takes the offer's dimmer away.
    void ExpectTheOfferKeepsItsCard() {
        ASSERT_EQ(Cards().size(), 1u) << "the offer's card is still there";
        EXPECT_TRUE(homeView->choicesTitle->gameObject()->activeSelf());
        Tap(Cards()[0]->gameObject());
        EXPECT_EQ(Level("low"), 3);
        CloseUpgradeView();
        EXPECT_TRUE(dialogs->blurStack.empty());
    }

    FreeGiftUI* gift = nullptr;
};

TEST_F(FreeGiftTest, AWaitingBoxCountsDownAndItsTapOnlyTellsTheTimeLeft) {
    users->userData->nextFreeGiftTime = static_cast<int32_t>(NOW + 3723);
    users->SaveUser(false, false);
    homeView->Load();
    EXPECT_EQ(gift->giftTimeText->text(), "1:02:03");
    EXPECT_TRUE(gift->notReadyGOs[0]->activeSelf());
    EXPECT_FALSE(gift->readyGOs[0]->activeSelf());
    EXPECT_FALSE(gift->giftBoxAnimationTween);

    Tap(box());
    auto* dialog = engine::Engine::Current().FindObjectOfType<Dialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->contentText->text(), "<b>Free Gift ready in 1:02:03</b>");
    EXPECT_EQ(Saved()->nextFreeGiftTime, NOW + 3723);
    EXPECT_TRUE(NavigationTakesTaps());
    Seconds(1);
    EXPECT_TRUE(Cards().empty());
}

TEST_F(FreeGiftTest, AFreshRecordIsReadyAndOpeningSavesTheNextGiftTimeAtOnce) {
    Own("a", 3);
    users->userData->preselectedFreeUpgradeBot = "a";
    homeView->Load();
    EXPECT_TRUE(gift->readyGOs[0]->activeSelf());
    EXPECT_FALSE(gift->notReadyGOs[0]->activeSelf());
    ASSERT_TRUE(gift->giftBoxAnimationTween) << "the ready box bobs";
    Seconds(0.25);
    EXPECT_NEAR(box()->transform.localPosition().y - gift->localGiftBoxStartPos.y, 10, 1);

    Tap(box());
    // On disk with the frame of the tap, before any card has come out.
    std::shared_ptr<UserData> saved = Saved();
    EXPECT_EQ(saved->nextFreeGiftTime, NOW + FreeGiftUI::GIFT_WAIT_SECONDS);
    EXPECT_FALSE(saved->preselectedFreeUpgradeBot.has_value());
    EXPECT_TRUE(Cards().empty());
    EXPECT_FALSE(NavigationTakesTaps()) << "the navigation bar is off from the tap on";

    Seconds(1);
    EXPECT_EQ(gift->giftTimeText->text(), "4:00:00");
    EXPECT_FALSE(gift->giftBoxAnimationTween);
    EXPECT_EQ(box()->transform.localPosition(), gift->localGiftBoxStartPos);
}

TEST_F(FreeGiftTest, CardsFanOutBesideTheBoxOneAfterAnotherForThreeTwoAndOneCandidates) {
    struct Case {
        int candidates;
        std::vector<float> xs;
    };
    const Case cases[] = {{5, {-380, 0, 380}}, {2, {-380, 0}}, {1, {-380}}};
    for (const Case& c : cases) {
        users->userData->heroes.clear();
        users->userData->nextFreeGiftTime = 0;
        // The lowest level first: it is always the first card.
        for (int i = 0; i < c.candidates; ++i) Own("bot" + std::to_string(i), 9 - i);
        Own("high", 11);
        homeView->Load();
        Tap(box());
        Seconds(0.12);
        EXPECT_EQ(Cards().size(), 1u) << "the first card comes out 0.1 s after the tap";
        Seconds(0.12);
        EXPECT_EQ(Cards().size(), std::min<size_t>(2, c.xs.size())) << "the second 0.12 s later";
        Seconds(0.15);
        ASSERT_EQ(Cards().size(), c.xs.size());
        EXPECT_TRUE(gift->animating);
        Seconds(0.6);
        EXPECT_FALSE(gift->animating);
        EXPECT_TRUE(homeView->choicesTitle->gameObject()->activeSelf());
        EXPECT_EQ(homeView->choicesTitle->text(), "Free Upgrade!\nChoose a nanobot:");
        ASSERT_EQ(dialogs->blurStack.size(), 1u);
        EXPECT_EQ(dialogs->blurStack[0].layer, "AboveParticles");
        EXPECT_EQ(dialogs->blurStack[0].sortingOrder, 1);
        EXPECT_FLOAT_EQ(dialogs->blurStack[0].dimmerOpacity, 0.9f);

        std::vector<FreeUpgradeEntry*> cards = Cards();
        EXPECT_EQ(cards[0]->heroData->characterID, "bot" + std::to_string(c.candidates - 1));
        EXPECT_EQ(cards[0]->levelText->text(), std::to_string(10 - c.candidates));
        EXPECT_EQ(cards[0]->nameText->text(), "Bot bot" + std::to_string(c.candidates - 1));
        EXPECT_EQ(SpriteReferencesManager::GetSprite("smNumber_common")->name, "smNumber_common");
        EXPECT_EQ(cards[0]->levelBG->sprite()->name, "smNumber_common");
        std::set<std::string> shown;
        for (size_t i = 0; i < cards.size(); ++i) {
            engine::Vec3 local = gift->transform().InverseTransformPoint(cards[i]->transform().position());
            EXPECT_NEAR(local.x, c.xs[i], 0.5f) << c.candidates << " " << i;
            EXPECT_NEAR(cards[i]->transform().position().y, homeView->choicesParent->transform.position().y,
                        0.5f);
            shown.insert(cards[i]->heroData->characterID);
        }
        EXPECT_EQ(shown.size(), cards.size()) << "each offered bot once";
        EXPECT_EQ(shown.count("high"), 0u);

        Tap(cards.back()->gameObject());
        CloseUpgradeView();
        Frames(1);
    }
}

TEST_F(FreeGiftTest, TheChosenCardGoesUpALevelAndTheOfferCloses) {
    Own("low", 2);
    Own("mid", 6);
    Tap(box());
    Seconds(0.7);
    ASSERT_EQ(Cards().size(), 2u);
    // Before the title is up the cards take no taps.
    Tap(Cards()[0]->gameObject());
    EXPECT_EQ(Level("low"), 2);
    EXPECT_EQ(Cards().size(), 2u);
    Seconds(0.5);

    engine::Log::ClearCaptured();
    Tap(Cards()[0]->gameObject());
    EXPECT_EQ(Level("low"), 3);
    EXPECT_EQ(Saved()->GetUserHeroData("low")->level, 3);
    EXPECT_EQ(Recorded("FreeUpgradeNanobot"), 1);
    ASSERT_NE(UpgradeShows(), nullptr);
    EXPECT_EQ(UpgradeShows()->characterID, "low");
    // The offer's dimmer is gone; the upgrade page's own holds the navigation bar until it closes.
    ASSERT_EQ(dialogs->blurStack.size(), 1u);
    EXPECT_EQ(dialogs->blurStack[0].sortingOrder, 0);
    EXPECT_FALSE(homeView->choicesTitle->gameObject()->activeSelf());
    EXPECT_FALSE(NavigationTakesTaps());
    CloseUpgradeView();
    EXPECT_TRUE(NavigationTakesTaps());
    EXPECT_TRUE(dialogs->blurStack.empty());
    Frames(1);
    EXPECT_TRUE(Cards().empty());
    EXPECT_TRUE(box()->activeSelf());
    Seconds(0.3);
    EXPECT_FLOAT_EQ(box()->GetComponent<engine::Image>()->alpha(), 1);
}

TEST_F(FreeGiftTest, APreselectedBotAtLevelFiftyIsOfferedFirstButNotRaised) {
    Own("low", 2);
    Own("max", 50);
    users->userData->preselectedFreeUpgradeBot = "max";
    OpenAndWait();
    ASSERT_EQ(Cards().size(), 2u);
    EXPECT_EQ(Cards()[0]->heroData->characterID, "max");
    engine::Log::ClearCaptured();
    Tap(Cards()[0]->gameObject());
    EXPECT_EQ(Level("max"), 50);
    EXPECT_EQ(Recorded("FreeUpgradeNanobot"), 0);
    EXPECT_EQ(UpgradeShows(), nullptr);
    EXPECT_TRUE(dialogs->blurStack.empty());
    EXPECT_TRUE(NavigationTakesTaps());
    Frames(1);
    EXPECT_TRUE(Cards().empty());
}

TEST_F(FreeGiftTest, WithoutLowLevelBotsAHundredSparePartsOfOneKindAreSavedBeforeTheyFly) {
    Own("high", 11);
    Tap(box());
    Seconds(0.15);
    // Granted and saved when the loot show starts, not at its end.
    std::shared_ptr<UserData> saved = Saved();
    int stacks = 0;
    for (const auto& loot : saved->loot)
        if (loot->type == LootType::CARD) {
            ++stacks;
            EXPECT_EQ(loot->quantity, 100);
            EXPECT_NE(loot->species, CharacterSpecies::NONE);
            EXPECT_NE(loot->color, ColorEnum::None);
        }
    EXPECT_EQ(stacks, 1);
    EXPECT_TRUE(Cards().empty());
    EXPECT_FALSE(homeView->choicesTitle->gameObject()->activeSelf());
    EXPECT_FALSE(NavigationTakesTaps()) << "off until the spare parts have flown";

    Seconds(3);
    EXPECT_TRUE(NavigationTakesTaps());
    EXPECT_TRUE(dialogs->blurStack.empty());
    EXPECT_TRUE(box()->activeSelf());
    EXPECT_TRUE(layer->GetComponentsInChildren<Loot>(true).empty()) << "the widget has flown and gone";
}

TEST_F(FreeGiftTest, TheOpenOfferDrawsItsCardsOverTheDimmedHomeScreen) {
    engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current(), {"Images/Zaziveze/1_CC_sentinel_red",
                                                                      "Images/Zaziveze/2_CC_retrobot_ltblue",
                                                                      "Images/Zaziveze/3_CC_verdant_green"});
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
    Object* backdrop = TemplateParts::Fill(home, "Backdrop");
    backdrop->AddComponent<engine::Image>()->SetSprite(engine::SpriteArt::Get("menuBackground"));
    backdrop->SetAsFirstSibling();
    for (auto [id, rarity] : {std::pair{"1_CC_sentinel_red", CharacterRarity::COMMON},
                              std::pair{"2_CC_retrobot_ltblue", CharacterRarity::RARE},
                              std::pair{"3_CC_verdant_green", CharacterRarity::EPIC}}) {
        AddBot(id, rarity)->displayName = std::string(id).substr(5);
        Own(id, 4);
    }
    homeView->Load();
    Seconds(0.3);
    if (const char* path = std::getenv("NANOLINK_GIFT_READY_PNG")) renderer.SaveScreenshot(path);
    OpenAndWait();
    if (const char* path = std::getenv("NANOLINK_GIFT_PNG")) renderer.SaveScreenshot(path);
    engine::Pixmap frame = renderer.ReadFrame();
    auto at = [&](engine::Vec2 p) { return frame.At(static_cast<int>(p.x), 2047 - static_cast<int>(p.y)); };
    // A card's cream frame beside its level badge, well lit, against the dimmed backdrop.
    engine::Rgba card = at(ScreenCentre(Cards()[1]->gameObject()) + engine::Vec2{-110, -170});
    engine::Rgba dimmed = at({60, 60});
    EXPECT_GT(card.r, 180);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 90);
}

// A claim's reward flown in while the gift opens: its end leaves the offer as it stands, so that the
// offer's dimmer still has its cards above it and a card's tap takes both away.
TEST_F(FreeGiftTest, ALootFlyInThatEndsDuringTheOfferLeavesTheOfferItsCards) {
    Own("low", 2);
    Tap(box());
    UserLootData coins;
    coins.type = LootType::DONUT;
    coins.quantity = 100;
    homeView->AnimateLoot(AnimationManager::GetNewRootAction(), {}, coins, "AchievementReward");
    Seconds(4);
    ASSERT_FALSE(dialogs->blurStack.empty());
    ExpectTheOfferKeepsItsCard();
}

// The home screen loading again while the offer is up (as it does when the full achievements list
// closes) leaves the offer its cards: with them gone its dimmer had nothing left that closes it.
TEST_F(FreeGiftTest, TheHomeScreenLoadingAgainDuringTheOfferLeavesTheOfferItsCards) {
    Own("low", 2);
    OpenAndWait();
    ASSERT_EQ(Cards().size(), 1u);
    homeView->achievementsPreview->HideFullAchievements();
    Frames(2);
    ExpectTheOfferKeepsItsCard();
}

// The home screen leaving during the offer (a reset of the record plays the intro over everything, or
// a tap on the settings while the cards still fan out) takes the offer's dimmer and cards with it, at
// once or when the fan would have put them up: the player is never left under the dimmer.
TEST_F(FreeGiftTest, TheHomeScreenLeavingDuringTheOfferTakesItsDimmerAlong) {
    for (const double openFor : {0.2, 1.2}) {
        SCOPED_TRACE(openFor);
        Own("low", 2);
        users->userData->nextFreeGiftTime = 0;
        homeView->gameObject()->SetActive(true);
        gift->Load();
        Tap(box());
        Seconds(openFor);
        homeView->gameObject()->SetActive(false);
        Seconds(1.5);
        EXPECT_TRUE(dialogs->blurStack.empty()) << "the offer's dimmer is gone";
        EXPECT_TRUE(Cards().empty());
        EXPECT_FALSE(gift->OfferOpen());
        EXPECT_TRUE(NavigationTakesTaps());
    }
}

TEST_F(FreeGiftTest, TheOpeningBoxTakesNoSecondTapAndAClockSetBackWaitsNoLongerThanAGift) {
    Own("low", 2);
    homeView->Load();
    // A double tap: the second comes while the box opens.
    Tap(box());
    Frames(6);
    Tap(box());
    Seconds(1.2);
    EXPECT_EQ(engine::Engine::Current().FindObjectOfType<Dialog>(), nullptr)
        << "no countdown comes up under the offer";
    ExpectTheOfferKeepsItsCard();
    Seconds(0.5);
    EXPECT_EQ(engine::Engine::Current().FindObjectOfType<Dialog>(), nullptr)
        << "nothing stays after the choice";
    EXPECT_EQ(gift->giftTimeText->text(), "4:00:00");

    // The device's clock set back a day: the wait shows and lasts a gift's period, no more.
    TimeManager::SetDeviceClock([] { return TimeManager::FromUnix(NOW - 86400); });
    Seconds(1.1);
    EXPECT_EQ(gift->giftTimeText->text(), "4:00:00");
    EXPECT_EQ(Saved()->nextFreeGiftTime, NOW - 86400 + FreeGiftUI::GIFT_WAIT_SECONDS);
    Tap(box());
    auto* dialog = engine::Engine::Current().FindObjectOfType<Dialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->contentText->text(), "<b>Free Gift ready in 4:00:00</b>");
    TimeManager::SetDeviceClock(
        [] { return TimeManager::FromUnix(NOW - 86400 + FreeGiftUI::GIFT_WAIT_SECONDS); });
    Seconds(1.1);
    EXPECT_TRUE(gift->readyGOs[0]->activeSelf()) << "ready a gift's period after the clock went back";
}

// The rewards screen's bot cards on real frames: taps follow canClick, a pending choice grants the tapped
// bot once and lets the rewards sequence go on, later taps open the information pages after two completed
// levels, and a bot owned already keeps its record.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/menus/RewardEntry.h"
#include "game/menus/RewardsView.h"
#include "game/player/UserLootData.h"
#include "game/sequencing/AnimationManager.h"
#include "tests/game/menus/RewardFixture.h"
#include "tests/game/tutorials/ScriptedTutorial.h"

using engine::Object;

// Puts three bot cards on a rewards screen whose sequence is held by a blocking action, the state
// in which a choice is pending. The tests tap cards and then read the same tap's effects in
// several places: the player's record, the save file, the recorded events, the cards and the held
// sequence. Cards ignore taps until EnableCards has run, so a test that wants a choice calls it
// first.
class RewardEntryTest : public RewardTest {
protected:
    RewardEntryTest() {
        Object* screen = TemplateParts::Fill(canvas, "RewardsView");
        rewards = screen->AddComponent<RewardsView>();
        menu->rewardsView = rewards;
        Object* row = TemplateParts::Place(screen, "NewAnimals", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        rewards->newAnimalsParent = row;
        const CharacterRarity rarities[] = {CharacterRarity::COMMON, CharacterRarity::RARE,
                                            CharacterRarity::EPIC};
        for (int i = 0; i < 3; ++i) {
            // The ids run a, b, c beside the rarities, so cards[1] is bot "b" and RARE.
            const std::string id = std::string(1, static_cast<char>('a' + i));
            AddBot(id, rarities[i]);
            Object* object = engine::Instantiate(RewardTemplates::RewardCard(), row, false);
            // Centred on the middle card: x is -350, 0 and 350, so each tap has its own card to
            // land on.
            object->transform.SetAnchoredPosition({(i - 1) * 350.0f, 0});
            auto* card = object->GetComponent<RewardEntry>();
            card->lootData = std::make_shared<UserLootData>();
            card->lootData->type = LootType::ANIMAL;
            card->lootData->characterID = id;
            card->RefreshUI();
            cards.push_back(card);
        }
        root = AnimationManager::GetNewRootAction();
        // The pending choice itself: while this action is set a tap grants a bot, and its release
        // is what the tests read as the choice being made.
        rewards->blockingAction = root->AddBlocking();
        Frames(1);
    }

    // Refreshes after setting the flag, as the constructor's refresh ran before it was set.
    void EnableCards() {
        for (RewardEntry* card : cards) {
            card->canClick = true;
            card->RefreshUI();
        }
    }
    // The card taps reported to the running script.
    int tapAnimalReports = 0;
    // Declared after the counter it is handed, since members are initialised in order of
    // declaration.
    ScriptedTutorial counting = ScriptedTutorial::Counting(TutorialTrigger::TAP_ANIMAL, tapAnimalReports);

    RewardsView* rewards = nullptr;
    std::vector<RewardEntry*> cards;
    PendingActionPtr root;
};

TEST_F(RewardEntryTest, ACardShowsItsRarityByNameAndColour) {
    EXPECT_EQ(cards[1]->rarityText->text(), "Rare");
    EXPECT_EQ(cards[1]->rarityBox->color(), ColorEnumHelper::RarityToColor(CharacterRarity::RARE));
    EXPECT_EQ(cards[2]->rarityText->text(), "Epic");
    // The fixture set only the character's id; the card looked the data up itself.
    EXPECT_EQ(cards[1]->characterData, content->gameData.FindCharacterData("b"));
}

TEST_F(RewardEntryTest, APendingChoiceGrantsTheTappedBotOnceAndLetsTheSequenceGoOn) {
    CompleteLevels(1);
    TutorialManager::instance()->StartTutorial(&counting);
    // Emptied so that the award line found below can only come from the taps that follow.
    engine::Log::ClearCaptured();
    // Not yet in place: taps do nothing and report nothing.
    Tap(cards[1]->gameObject());
    EXPECT_FALSE(users->userData->HasHero("b"));
    EXPECT_EQ(tapAnimalReports, 0);
    EXPECT_TRUE(rewards->blockingAction);

    EnableCards();
    Tap(cards[1]->gameObject());
    EXPECT_EQ(tapAnimalReports, 1);
    ASSERT_TRUE(users->userData->HasHero("b"));
    EXPECT_EQ(users->userData->GetUserHeroData("b")->level, 1);
    EXPECT_EQ(cards[1]->heroData, users->userData->GetUserHeroData("b"));
    EXPECT_TRUE(Saved()->HasHero("b")) << "the choice is saved at once";
    EXPECT_EQ(Recorded("GainNanobot"), 1);
    EXPECT_TRUE(engine::Log::Contains("awarded b at level 1"));
    EXPECT_FALSE(cards[0]->gameObject()->activeSelf());
    EXPECT_TRUE(cards[1]->gameObject()->activeSelf());
    EXPECT_FALSE(cards[2]->gameObject()->activeSelf());
    EXPECT_EQ(rewards->currentRewardEntry.Get(), cards[1]->gameObject());
    EXPECT_FALSE(rewards->blockingAction);
    // The blocking action is let go within the tap, but the root's list of children is read only
    // after a frame has run.
    Frames(1);
    EXPECT_TRUE(root->childActions.empty()) << "the rewards sequence goes on";

    // No choice pending any more: a tap opens the information pages, from two completed levels on.
    Tap(cards[1]->gameObject());
    // Still one bot and one recorded gain: the second tap took the other path, and with one level
    // completed that path opens nothing.
    EXPECT_EQ(users->userData->heroes.size(), 1u);
    EXPECT_EQ(Recorded("GainNanobot"), 1);
    EXPECT_FALSE(Shown(menu->infoView.Get()));
    CompleteLevels(2);
    Tap(cards[1]->gameObject());
    ASSERT_TRUE(Shown(menu->infoView.Get()));
    ASSERT_EQ(menu->infoView->datas.size(), 1u);
    EXPECT_EQ(menu->infoView->datas[0], users->userData->heroes[0].get());
    // Four taps were made; the one before EnableCards is not counted, while the one that opened
    // nothing is.
    EXPECT_EQ(tapAnimalReports, 3);
}

TEST_F(RewardEntryTest, ChoosingABotOwnedAlreadyKeepsItsRecordAndCountsNoNewBot) {
    // Bot "c" is already in the content from the constructor, so this only adds the level 7
    // record, in memory.
    std::shared_ptr<UserHeroData> owned = Own("c", 7);
    EnableCards();
    Tap(cards[2]->gameObject());
    ASSERT_EQ(users->userData->heroes.size(), 1u);
    EXPECT_EQ(users->userData->heroes[0]->level, 7);
    EXPECT_EQ(cards[2]->heroData, owned) << "the card shows the owned record";
    EXPECT_EQ(Recorded("GainNanobot"), 0);
    // Own writes no file, so finding level 7 on disk shows that the choice was saved even though
    // no bot was gained.
    EXPECT_EQ(Saved()->GetUserHeroData("c")->level, 7);
    EXPECT_FALSE(rewards->blockingAction);
}

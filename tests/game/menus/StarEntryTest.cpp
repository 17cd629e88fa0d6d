// Star-goal rows: the star pictures by suffix, the two-line text of the rewards screen with the value
// placed below it, the preview's plain text, and the pop-in with its sound and fireworks.
#include <gtest/gtest.h>

#include "engine/ui/Group.h"
#include "engine/ui/Text.h"
#include "game/menus/StarEntry.h"
#include "tests/game/menus/WidgetFixture.h"

using engine::Object;

class StarEntryTest : public WidgetTest {
protected:
    StarEntry* MakeRow(const char* suffix) {
        Object* object = engine::Instantiate(MenuWidgetTemplates::StarRow(suffix), canvas, false);
        return object->GetComponent<StarEntry>();
    }
    int Fireworks() { return PoolOf(battle->lootFireworksPrefab)->inUseCount(); }
};

TEST_F(StarEntryTest, TheRewardsRowWritesTheFirstWordInBoldAndTheValueBelow) {
    StarEntry* row = MakeRow(StarEntry::END_LEVEL_SUFFIX);
    Frames(1);
    row->RefreshUI(true, "Win in 12 turns!", "9");
    EXPECT_EQ(SpriteOf(row->starImage.Get()), "filledStarEndLevel");
    // The second line starts with the blank after the first word.
    EXPECT_EQ(row->descriptionText->text(), "<b>WIN</b>\n in 12 turns!");
    EXPECT_EQ(row->actualScoreText->text(), "(9)");
    // Once the frame's layout has measured the two lines, the value sits 52 below them.
    Frames(1);
    const engine::Transform& text = row->descriptionText->transform();
    EXPECT_GT(text.size().y, 60);
    EXPECT_FLOAT_EQ(row->actualScoreText->transform().anchoredPosition().y,
                    text.anchoredPosition().y - 52 - text.size().y);
    EXPECT_FLOAT_EQ(row->actualScoreText->transform().anchoredPosition().x, 0);

    row->RefreshUI(false, "Winner", std::nullopt);
    EXPECT_EQ(SpriteOf(row->starImage.Get()), "emptyStarEndLevel");
    EXPECT_EQ(row->descriptionText->text(), "<b>WINNER</b>\n");
    EXPECT_EQ(row->actualScoreText->text(), "");
}

TEST_F(StarEntryTest, ThePreviewRowShowsTheTextAsItIsAndPlacesNothing) {
    StarEntry* row = MakeRow(StarEntry::PREVIEW_SUFFIX);
    ASSERT_FALSE(row->actualScoreText);
    row->RefreshUI(false, "Keep the wall above .ih. 50%", "12");
    EXPECT_EQ(SpriteOf(row->starImage.Get()), "emptyStarPreview");
    Frames(2);
    // The icon code became an icon and its placeholder.
    EXPECT_EQ(row->descriptionText->text().find(".ih."), std::string::npos);
    EXPECT_EQ(row->descriptionText->text().substr(0, 20), "Keep the wall above ");
    row->RefreshUI(true, "Win!", std::nullopt);
    EXPECT_EQ(SpriteOf(row->starImage.Get()), "filledStarPreview");

    // A row with a value text but the preview's suffix leaves the value where it is.
    StarEntry* scored = MakeRow(StarEntry::END_LEVEL_SUFFIX);
    scored->keySuffix = StarEntry::PREVIEW_SUFFIX;
    scored->actualScoreText->transform().SetAnchoredPosition({7, 7});
    scored->RefreshUI(true, "Win in 3 turns!", "3");
    Frames(2);
    EXPECT_EQ(scored->descriptionText->text(), "Win in 3 turns!");
    EXPECT_EQ(scored->actualScoreText->transform().anchoredPosition(), (engine::Vec2{7, 7}));
}

TEST_F(StarEntryTest, ShowPopsTheRowInAsAStepAndAFulfilledGoalCelebrates) {
    StarEntry* filled = MakeRow(StarEntry::END_LEVEL_SUFFIX);
    StarEntry* empty = MakeRow(StarEntry::END_LEVEL_SUFFIX);
    for (StarEntry* row : {filled, empty}) row->GetComponent<engine::Group>()->SetAlpha(0);

    PendingActionPtr root = AnimationManager::GetNewRootAction();
    bool after = false;
    root->AddAction([&](PendingActionPtr step) { filled->Show(step, true); });
    root->AddAction([&](PendingActionPtr step) { empty->Show(step, false); });
    root->AddAction([&](PendingActionPtr) { after = true; });
    Frames(1);
    EXPECT_FLOAT_EQ(filled->GetComponent<engine::Group>()->alpha(), 1);
    EXPECT_EQ(SoundsOf("clipGetStar"), 1);
    EXPECT_EQ(Fireworks(), 1);
    EXPECT_FLOAT_EQ(empty->transform().localScale().x, 1) << "the second row waits for the first";

    // The sequence's ease-out brings the peak of 1.5 forward, to about 0.15 s.
    Seconds(0.15);
    EXPECT_NEAR(filled->transform().localScale().x, 1.5f, 0.15f);
    Seconds(0.37);
    EXPECT_FLOAT_EQ(filled->transform().localScale().x, 1);
    // The unfulfilled goal pops in silently.
    EXPECT_FLOAT_EQ(empty->GetComponent<engine::Group>()->alpha(), 1);
    EXPECT_LT(empty->transform().localScale().x, 1.5f);
    EXPECT_EQ(SoundsOf("clipGetStar"), 1);
    EXPECT_FALSE(after);
    Seconds(0.55);
    EXPECT_TRUE(after);
    EXPECT_FLOAT_EQ(empty->transform().localScale().x, 1);
}

// The character part of a bot: the portrait crop of a hero, its stored copies, and the stun marker.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroCropHelper.h"
#include "game/content/CharacterData.h"
#include "tests/game/battle/board/BoardFixture.h"

namespace {

// The expected figures below are written to one decimal, so each may differ from the exact result
// by up to 0.05: 206.2 stands for anything from 206.15 to 206.25.
constexpr float kNear = 0.05f;

// EXPECT_NEAR doesn't stop the test, so one run reports every side that is off.
void ExpectRect(const engine::Rect& rect, engine::Rect expected) {
    EXPECT_NEAR(rect.x, expected.x, kNear);
    EXPECT_NEAR(rect.y, expected.y, kNear);
    EXPECT_NEAR(rect.width, expected.width, kNear);
    EXPECT_NEAR(rect.height, expected.height, kNear);
}

void ExpectVec(engine::Vec2 v, engine::Vec2 expected) {
    EXPECT_NEAR(v.x, expected.x, kNear);
    EXPECT_NEAR(v.y, expected.y, kNear);
}

// Wires the portrait, its top half, the hero and the crop helper by hand on one object. The
// character holds a pointer to `record`, so a test may still change the record before it calls the
// code that reads it.
class GameCharacterTest : public BoardFixture {
protected:
    GameCharacterTest() {
        record.name = "4_RA_hammer_red";
        record.color = ColorEnum::Red;
        engine::Object* object = MakeRect(nullptr, "Hero", {200, 200});
        character = object->AddComponent<GameCharacter>();
        character->characterData = &record;
        character->image = MakeRect(object, "Portrait", {100, 100})->AddComponent<engine::Image>();
        character->imageTopHalf = MakeRect(object, "PortraitTop", {100, 100})->AddComponent<engine::Image>();
        hero = object->AddComponent<Hero>();
        hero->gameCharacter = character;
        helper = object->AddComponent<HeroCropHelper>();
    }

    // Each call makes a new sprite, so comparing pointers afterwards tells whether a crop replaced
    // it. The texture id 3 lets a test see that the cut sprites still refer to this texture.
    void GivePortrait(engine::Vec2 textureSize) {
        auto portrait = std::make_shared<engine::Sprite>("portrait", textureSize);
        portrait->textureId = 3;
        character->image->SetSprite(portrait);
    }

    CharacterData record;
    GameCharacter* character = nullptr;
    Hero* hero = nullptr;
    HeroCropHelper* helper = nullptr;
};

TEST_F(GameCharacterTest, DefaultCropOnA512Texture) {
    std::optional<HeroPortraitCrop> crop = Hero::GetPortraitCrop({512, 512}, 0.5f, 0, -100, 2);
    // Must be fatal: the lines below dereference the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(crop);
    // The crop measures y from the bottom edge. The lower window spans 61 to 61 + 195 = 256,
    // exactly where the upper part begins, so the halves meet without a gap.
    ExpectRect(crop->lower, {206.2f, 61.0f, 99.7f, 195.0f});
    ExpectRect(crop->upper, {0, 256, 512, 256});
    ExpectVec(crop->lowerSize, {163.5f, 420});
    ExpectVec(crop->lowerPosition, {-2, 7.5f});
    ExpectVec(crop->upperSize, {840, 420});
    ExpectVec(crop->upperPosition, {-2, 327.5f});

    // The images take sprites cut from the same texture (regions from its top-left corner).
    GivePortrait({512, 512});
    hero->CropHeroImage(0.5f, 0, -100, 2);
    const engine::Sprite& lower = *character->image->sprite();
    const engine::Sprite& upper = *character->imageTopHalf->sprite();
    // A sprite's region counts y from the top, so the crop's y is flipped: 512 - 61 - 195 = 256
    // for the lower part and 512 - 256 - 256 = 0 for the upper.
    ExpectRect(lower.region, {206.2f, 256, 99.7f, 195.0f});
    ExpectRect(upper.region, {0, 0, 512, 256});
    EXPECT_EQ(lower.textureId, 3);
    EXPECT_EQ(upper.textureSize, engine::Vec2(512, 512));
    ExpectVec(character->image->transform().size(), {163.5f, 420});
    ExpectVec(character->imageTopHalf->transform().anchoredPosition(), {-2, 327.5f});

    // Applying it again cuts from the whole texture, not from the lower window.
    hero->CropHeroImage(0.5f, 0, -100, 2);
    ExpectRect(character->image->sprite()->region, {206.2f, 256, 99.7f, 195.0f});
}

// A refused crop must leave the portrait's sprite in place and log the record's name with "Bad
// Crop".
TEST_F(GameCharacterTest, CropsThatCannotBeCutAreRefused) {
    struct Case {
        const char* what;
        float cropHeight, xOffset, yOffset, scale;
    };
    const Case cases[] = {
        {"a positive y offset: the window starts below the texture", 0.5f, 0, 20, 2},
        {"a scale of 0", 0.5f, 0, -100, 0},
        {"a negative scale", 0.5f, 0, -100, -2},
        {"a scale that cannot be read", 0.5f, 0, -100, std::numeric_limits<float>::quiet_NaN()},
        {"an x offset that reads past the left edge", 0.5f, 600, -100, 2},
        {"an x offset that reads past the right edge", 0.5f, -600, -100, 2},
        {"a window wider than the texture", 0.5f, 0, -10, 0.3f},
        {"an upper part above the texture", 1.5f, 0, -100, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a message logged by an earlier case would satisfy the check at the end of
        // the loop.
        engine::Log::ClearCaptured();
        GivePortrait({512, 512});
        engine::SpritePtr before = character->image->sprite();
        hero->CropHeroImage(c.cropHeight, c.xOffset, c.yOffset, c.scale);
        EXPECT_EQ(character->image->sprite(), before);
        EXPECT_TRUE(engine::Log::Contains("4_RA_hammer_red Bad Crop"));
    }

    // A portrait without a texture to read.
    const std::vector<engine::SpritePtr> unreadables = {
        nullptr, std::make_shared<engine::Sprite>("empty", engine::Vec2{0, 0})};
    for (const engine::SpritePtr& unreadable : unreadables) {
        engine::Log::ClearCaptured();
        character->image->SetSprite(unreadable);
        hero->CropHeroImage(0.5f, 0, -100, 2);
        // Compares pointers, so the null portrait must still be null and the 0 by 0 one must be
        // the same object.
        EXPECT_EQ(character->image->sprite(), unreadable);
        EXPECT_TRUE(engine::Log::Contains("4_RA_hammer_red Bad Crop"));
    }
}

// StartGame copies the crop from the record into the helper, and Crop later applies those stored
// values.
TEST_F(GameCharacterTest, CropHelperKeepsTheRecordsCropAndAppliesItAgain) {
    record.cropHeight = 0.6f;
    record.cropYOffset = -120;
    helper->StartGame();
    EXPECT_EQ(helper->cropHeight, 0.6f);
    EXPECT_EQ(helper->cropYOffset, -120);
    // The test doesn't set a scale, so this is the default.
    EXPECT_EQ(helper->cropScale, 2);
    // On a battle hero there is no card to take the team crop from.
    helper->LoadChangeTeam();
    EXPECT_EQ(helper->teamCropYOffset, -100);

    GivePortrait({512, 512});
    helper->Crop();
    std::optional<HeroPortraitCrop> expected = Hero::GetPortraitCrop({512, 512}, 0.6f, 0, -120, 2);
    ASSERT_TRUE(expected);
    // The size is compared with a crop worked out directly from 0.6, 0, -120 and 2, which shows
    // that the stored values reached the image.
    ExpectVec(character->image->transform().size(), expected->lowerSize);
}

TEST_F(GameCharacterTest, StunFloatsOnceAndTheMarkerFollowsTheCount) {
    engine::Object* marker = MakeRect(character->gameObject(), "Stunned", {40, 40});
    character->stunnedImage = marker->AddComponent<engine::Image>();
    // The count is a child of the marker, so hiding the marker hides the number too.
    character->stunnedText = MakeRect(marker, "Count", {40, 40})->AddComponent<engine::Text>();

    character->SetStunnedTurns(2);
    // Going from 2 to 3 turns updates the number but floats no second "Stunned!", since the
    // character is already stunned.
    character->SetStunnedTurns(3);
    ASSERT_EQ(FloatingTexts().size(), 1u);
    EXPECT_EQ(FloatingTexts()[0]->text(), "Stunned!");
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(character->stunnedText->text(), "3");
    EXPECT_EQ(character->image->color(), engine::Color(0.3f, 0.3f, 0.3f, 1));

    // Reaching 0 hides the marker, turns both halves of the portrait white again and floats no new
    // text.
    character->SetStunnedTurns(0);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(character->image->color(), engine::Color::White());
    EXPECT_EQ(character->imageTopHalf->color(), engine::Color::White());
    EXPECT_EQ(FloatingTexts().size(), 1u);
}

}  // namespace

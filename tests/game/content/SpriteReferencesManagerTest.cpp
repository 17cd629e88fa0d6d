// The sprite registry: authored keys, portraits found by character id, "None", and the placeholder with
// its error for keys that cannot be served, including portrait keys that try to leave the portrait folder.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/battle/board/Grid.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "tests/game/content/ContentFixture.h"

using engine::Log;
using engine::Sprite;
using engine::SpritePtr;

class SpriteReferencesManagerTest : public ContentFixture {
protected:
    SpriteReferencesManagerTest() {
        library().Add("UI/notFound", placeholder);
        library().Add("Symbols/red", red);
        SpriteReferenceData symbols;
        symbols.name = "symbols";
        SpriteReference reference;
        reference.key = "red";
        SpriteReferenceSize size;
        size.width = 128;
        size.spriteName = "Symbols/red";  // found in the library by name
        reference.sizes.push_back(size);
        symbols.spriteReferences.push_back(reference);
        SpriteReference empty;
        empty.key = "hollow";
        symbols.spriteReferences.push_back(empty);
        sprites->spriteReferenceDatas.push_back(symbols);
        sprites->notFoundSpriteName = "UI/notFound";
    }

    static engine::SpriteLibrary& library() { return engine::SpriteLibrary::Current(); }
    static SpritePtr MakeSprite(const char* name) {
        return std::make_shared<Sprite>(name, engine::Vec2{32, 32});
    }

    SpritePtr placeholder = MakeSprite("notFound");
    SpritePtr red = MakeSprite("red");
};

TEST_F(SpriteReferencesManagerTest, KeysResolveThroughTheAuthoredLists) {
    EXPECT_EQ(SpriteReferencesManager::GetSprite("red"), red);
    EXPECT_EQ(LogError::loggedErrors, 0);
}

TEST_F(SpriteReferencesManagerTest, KeysThatCannotBeServedShowThePlaceholderAndLogTheError) {
    struct Case {
        const char* key;
        bool portrait;
    };
    const Case cases[] = {
        {"blue", false},            // not in the registry
        {"hollow", false},          // an entry without sizes
        {"1_CC_nobody_red", true},  // no stored portrait
        {"../secret", true},        // leaves the portrait folder
        {"..", true},
        {"sub/1_CC_sentinel_red", true},  // a path separator
        {"sub\\1_CC_sentinel_red", true},
        {"", true},
    };
    // Resources that the unsafe keys would reach if they were joined to the folder as they stand.
    library().Add("Images/Zaziveze/../secret", MakeSprite("secret"));
    library().Add("Images/Zaziveze/sub/1_CC_sentinel_red", MakeSprite("nested"));
    int errors = 0;
    for (const Case& c : cases) {
        SpritePtr got = c.portrait ? SpriteReferencesManager::GetCharacterSprite(c.key)
                                   : SpriteReferencesManager::GetSprite(c.key);
        EXPECT_EQ(got, placeholder) << c.key;
        EXPECT_TRUE(Log::Contains("<color=red>sprite reference " + std::string(c.key) + " not found #" +
                                  std::to_string(std::min(errors, 5)) + "</color>"))
            << c.key;
        ++errors;
    }
    EXPECT_FALSE(sprites->spriteReferenceDictionary->count("../secret"));
}

TEST_F(SpriteReferencesManagerTest, PortraitsAreFoundByIdOnceAndKept) {
    SpritePtr portrait = MakeSprite("sentinel");
    library().Add("Images/Zaziveze/1_CC_sentinel_ltblue", portrait);
    EXPECT_EQ(SpriteReferencesManager::GetCharacterSprite("1_CC_sentinel_ltblue"), portrait);
    ASSERT_TRUE(sprites->spriteReferenceDictionary->count("1_CC_sentinel_ltblue"));
    EXPECT_EQ(sprites->spriteReferenceDictionary->at("1_CC_sentinel_ltblue").sizes.front().width, 0);

    // Once registered, a later lookup does not go back to the stored resource.
    library().Add("Images/Zaziveze/1_CC_sentinel_ltblue", MakeSprite("redrawn"));
    EXPECT_EQ(SpriteReferencesManager::GetCharacterSprite("1_CC_sentinel_ltblue"), portrait);

    // A character's picture is its portrait.
    CharacterData* bot = AddBot("1_CC_sentinel_ltblue", ColorEnum::Ltblue);
    EXPECT_EQ(bot->image(), portrait);
    EXPECT_EQ(LogError::loggedErrors, 0);
}

TEST_F(SpriteReferencesManagerTest, NoneClearsAnImage) {
    engine::Object* holder = engine::Object::Create("Icon");
    engine::Image* image = holder->AddComponent<engine::Image>();
    SpriteReferencesManager::SetSprite("red", *image);
    EXPECT_EQ(image->sprite(), red);
    SpriteReferencesManager::SetSprite("None", *image);
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_TRUE(Log::Contains("using sprite key None"));
    SpriteReferencesManager::SetSprite("missing", *image);
    EXPECT_EQ(image->sprite(), placeholder);
}

TEST_F(SpriteReferencesManagerTest, SizePresets) {
    engine::Object* board = engine::Object::Create("Board");
    board->transform.SetSize({600, 540});
    board->AddComponent<Grid>();
    engine::Object* hero = engine::Object::Create("Hero");
    hero->transform.SetSize({200, 310});
    HeroManager* team = engine::Object::Create("Team")->AddComponent<HeroManager>();
    team->heroes.push_back(hero->AddComponent<Hero>());

    struct Case {
        SpriteSize preset;
        engine::Vec2 size;
    };
    const Case cases[] = {
        {SpriteSize::GridSquare, {100, 90}},  // one cell of the 6 by 6 layout
        {SpriteSize::Hero, {200, 310}},
        {SpriteSize::UI_DEFAULT, {279, 279}},
        {SpriteSize::UI_HALF, {139, 139}},
    };
    for (const Case& c : cases) {
        engine::Object* icon = engine::Object::Create("Icon");
        icon->transform.SetSize({1, 1});
        SpriteReferencesManager::SetSize(icon->transform, c.preset);
        EXPECT_EQ(icon->transform.size().x, c.size.x) << static_cast<int>(c.preset);
        EXPECT_EQ(icon->transform.size().y, c.size.y) << static_cast<int>(c.preset);
    }

    // The native size goes to the first image at or below the object, centred on its own middle.
    engine::Object* icon = engine::Object::Create("Icon");
    engine::Object* picture = engine::Object::Create("Picture");
    picture->SetParent(icon, false);
    picture->transform.SetPivot({0, 1});
    picture->transform.SetAnchors({0, 0}, {1, 1});
    engine::Image* image = picture->AddComponent<engine::Image>();
    image->SetSprite(red);
    SpriteReferencesManager::SetSize(icon->transform, SpriteSize::NATIVE);
    EXPECT_EQ(picture->transform.size().x, 32);
    EXPECT_EQ(picture->transform.pivot().y, 0.5f);
    EXPECT_EQ(picture->transform.anchorMax().x, 0.5f);

    // With no hero in battle the image keeps its size.
    team->heroes.clear();
    icon->transform.SetSize({7, 7});
    SpriteReferencesManager::SetSize(icon->transform, SpriteSize::Hero);
    EXPECT_EQ(icon->transform.size().x, 7);
}

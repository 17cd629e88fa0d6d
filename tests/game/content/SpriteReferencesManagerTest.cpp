// The sprite registry: authored keys, portraits found by character id, "None", and the placeholder with
// its error for keys that cannot be served, including portrait keys that try to leave the portrait folder.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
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

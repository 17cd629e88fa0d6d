// The sprite library's lazy names: made on the first lookup only, and replaced like any other.
#include "engine/ui/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/EngineTest.h"

namespace {

// Follows two lazy names through the shared current library, from listing to lookup to
// replacement. Both makers raise the same counter, so each check can tell whether any maker has
// run.
class SpriteLibraryTest : public testing_support::EngineTest {};

TEST_F(SpriteLibraryTest, ALazyNameIsMadeOnItsFirstLookupOnly) {
    auto& library = engine::SpriteLibrary::Current();
    int made = 0;
    library.AddLazy("crate", [&] {
        ++made;
        return std::make_shared<engine::Sprite>("crate", engine::Vec2{64, 64});
    });
    // A null result is remembered like a sprite: the two lookups of "nothing" below run this maker
    // once, so with "crate" the counter ends at 2, not 3.
    library.AddLazy("nothing", [&] {
        ++made;
        return engine::SpritePtr();
    });
    EXPECT_TRUE(library.Has("crate"));
    EXPECT_EQ(made, 0) << "listing a name makes nothing";

    engine::SpritePtr crate = library.Find("crate");
    ASSERT_NE(crate, nullptr);
    // Comparing pointers proves that the second lookup gives the very same sprite, not an equal
    // new one.
    EXPECT_EQ(library.Find("crate"), crate);
    EXPECT_EQ(library.Find("nothing"), nullptr);
    EXPECT_EQ(library.Find("nothing"), nullptr);
    EXPECT_EQ(made, 2) << "each maker runs once, even when it gives nothing";

    auto own = std::make_shared<engine::Sprite>("own", engine::Vec2{8, 8});
    library.Add("crate", own);
    EXPECT_EQ(library.Find("crate"), own);
    library.AddLazy("crate", [] { return engine::SpritePtr(); });
    EXPECT_EQ(library.Find("crate"), nullptr) << "a lazy name replaces a sprite too";
}

}  // namespace

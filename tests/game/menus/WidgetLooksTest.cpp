// The widgets drawn with the game's own art on the headless screen: a bot card, spare parts of a three-
// and a one-layer species, the rewards screen's star rows and two counter tabs. NANOLINK_WIDGETS_PNG=path
// saves the frame.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/HeadlessDevice.h"
#include "engine/render/Pixmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteArt.h"
#include "game/menus/HeroEntry.h"
#include "game/menus/SparePart.h"
#include "game/menus/StarEntry.h"
#include "game/player/UserHeroData.h"
#include "game/player/UserLootData.h"
#include "game/presentation/TemplateParts.h"
#include "tests/game/menus/WidgetFixture.h"

using engine::Object;
using engine::Vec2;

class WidgetLooksTest : public WidgetTest {
protected:
    Object* Put(Object* object, Vec2 position) {
        object->SetParent(canvas, false);
        object->transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        object->transform.SetAnchoredPosition(position);
        return object;
    }
    engine::Rgba PixelAt(const engine::Pixmap& frame, const Object* object, Vec2 fraction) {
        const engine::Rect r = object->transform.rect();
        engine::Vec3 at =
            object->transform.TransformPoint({r.x + r.width * fraction.x, r.y + r.height * fraction.y, 0});
        return frame.At(static_cast<int>(at.x), frame.height() - 1 - static_cast<int>(at.y));
    }
};

TEST_F(WidgetLooksTest, ACardASparePartAndAStarRowDrawWithTheGamesArt) {
    AddBot("3_CC_bloodnaught_red");
    engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current(),
                                   {std::string(engine::SpriteArt::kPortraitPath) + "3_CC_bloodnaught_red"});
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));

    Object* card = Put(engine::Instantiate(MenuWidgetTemplates::BotCard()), {-300, 500});
    card->GetComponent<HeroEntry>()->heroData = std::make_shared<UserHeroData>("3_CC_bloodnaught_red");
    card->GetComponent<HeroEntry>()->RefreshUI();

    Object* red = Put(SparePart::Create(ColorEnum::Red, CharacterSpecies::BLOODNAUGHT), {150, 500});
    red->transform.SetSizeDelta({260, 260});
    Object* green = Put(SparePart::Create(ColorEnum::Green, CharacterSpecies::SENTINEL), {420, 500});
    green->transform.SetSizeDelta({200, 200});

    // The rewards screen shows its rows on a light panel.
    Object* panel = Put(Object::Create("Panel"), {0, -130});
    panel->transform.SetSizeDelta({1000, 560});
    TemplateParts::Picture(panel, "dialogFrame");
    StarEntry* won = engine::Instantiate(MenuWidgetTemplates::StarRow(StarEntry::END_LEVEL_SUFFIX))
                         ->GetComponent<StarEntry>();
    Put(won->gameObject(), {0, 0});
    won->RefreshUI(true, "Win in 12 turns!", "9");
    StarEntry* missed = engine::Instantiate(MenuWidgetTemplates::StarRow(StarEntry::END_LEVEL_SUFFIX))
                            ->GetComponent<StarEntry>();
    Put(missed->gameObject(), {0, -260});
    missed->RefreshUI(false, "Keep the wall above .ih. 50%", "32%");
    // Counter tabs of donuts and red Bloodnaught parts, dropped down at the top right.
    for (LootType type : {LootType::DONUT, LootType::CARD}) {
        auto loot = std::make_shared<UserLootData>();
        loot->type = type;
        loot->quantity = type == LootType::DONUT ? 250 : 12;
        loot->species = CharacterSpecies::BLOODNAUGHT;
        loot->color = ColorEnum::Red;
        CurrencyDropDown::Create(loot)->Show();
    }
    Seconds(0.3);
    if (const char* path = std::getenv("NANOLINK_WIDGETS_PNG")) renderer.SaveScreenshot(path);

    engine::Pixmap frame = renderer.ReadFrame();
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(LogError::loggedErrors, 0);
    // The first layer's gear, off the face in the middle, carries the red of the bot colour.
    engine::Rgba gear = PixelAt(frame, red, {0.5f, 0.1f});
    EXPECT_GT(gear.r, gear.g + 60);
    EXPECT_GT(gear.r, gear.b + 60);
    engine::Rgba greenGear = PixelAt(frame, green, {0.5f, 0.1f});
    EXPECT_GT(greenGear.g, greenGear.r + 20);
    // The portrait fills the card's middle with something other than the card's frame.
    engine::Rgba middle = PixelAt(frame, card, {0.5f, 0.5f});
    engine::Rgba clear = frame.At(5, 5);
    EXPECT_FALSE(middle.r == clear.r && middle.g == clear.g && middle.b == clear.b);
}

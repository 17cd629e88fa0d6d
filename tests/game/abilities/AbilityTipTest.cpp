// The ability popup, pressed as a finger does: its texts, "Not Ready", one popup at a time, the close
// button under a tutorial's lock, and "Use" running the active path of each active ability.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/HeadlessDevice.h"
#include "engine/render/Pixmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/SpriteLibrary.h"

#include "engine/ui/Image.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "game/presentation/IconInText.h"
#include "tests/game/abilities/AbilityFixture.h"

// Drives the ability popup in a scene with one hero who holds two active abilities. The
// constructor builds that hero for each test, so Show is enough to open the popup, and some time
// is let pass before its contents are read. Tap presses a button's object as a player would, while
// a direct call to Use goes round the button. Results are read from the popup's texts, the number
// of children under the dialogs' parent, the battle's use counter and the log that the probe
// abilities write to.
class AbilityTipTest : public AbilityFixture {
protected:
    AbilityTipTest() {
        hero = AddHero();
        // The popup's copy of the hero is expected to hide this badge, so it is registered as the
        // character's colorImage and named for FindChild.
        auto* badge = MakeRect(hero->gameObject(), "Badge", {40, 40})->AddComponent<engine::Image>();
        hero->GetComponent<GameCharacter>()->colorImage = badge;
        first = Give(hero, hero->activeAbilities, Record("first", AbilityTrigger::NONE, "Zap .cr. bots"));
        second = Give(hero, hero->activeAbilities, Record("second", AbilityTrigger::NONE, "Heal"));
        hero->abilityBar->ability = first;
    }

    // Looks the popup up anew at each call, so after a close it yields null; reading through it
    // then would crash the test.
    AbilityTip* tip() const { return AbilityTip::currentTip.Get(); }
    engine::Text* useLabel() const {
        return tip()->useButton->gameObject()->GetComponentInChildren<engine::Text>();
    }
    // Counts the popup objects themselves, because currentTip points at one popup however many
    // were left open.
    int OpenPopups() const { return dialogs->dialogsParent->childCount(); }

    AbilityUser* hero = nullptr;
    std::shared_ptr<ProbeAbility> first, second;
};

TEST_F(AbilityTipTest, APopupForAnAbilityWithChargeLeftSaysNotReady) {
    AbilityTip::Show(hero);
    Frames(1);
    ASSERT_NE(tip(), nullptr);
    // The colour code became an inline icon.
    EXPECT_NE(tip()->description->text().find("bots. Heal"), std::string::npos);
    // "Zap .cr. bots" holds one colour code and "Heal" none, so the joined text embeds exactly one
    // icon.
    EXPECT_EQ(tip()->description->GetComponent<IconInText>()->embeddedIcons.size(), 1u);
    EXPECT_EQ(tip()->rechargeText->text(), "<b>Recharge:</b> Normal");
    EXPECT_EQ(useLabel()->text(), "Not Ready");
    EXPECT_FALSE(tip()->useButton->interactable());

    // The copy of the hero sits in the popup without its colour badge.
    engine::Object* copy = tip()->heroParent->GetChild(0);
    EXPECT_EQ(copy->name, "Hero1");
    EXPECT_FALSE(copy->FindChild("Badge")->activeSelf());

    // The disabled button does nothing.
    Tap(tip()->useButton->gameObject());
    EXPECT_NE(tip(), nullptr);
    EXPECT_EQ(battle->abilitiesUsed, 0);
}

TEST_F(AbilityTipTest, OnePopupAtATimeAndATutorialCanKeepItOpen) {
    AbilityTip::Show(hero);
    // The second call comes before any frame has passed, so the limit must hold at once.
    AbilityTip::Show(hero);
    Frames(1);
    EXPECT_EQ(OpenPopups(), 1);

    tip()->cannotClose = true;
    Tap(tip()->closeButton.Get());
    ASSERT_NE(tip(), nullptr);
    tip()->cannotClose = false;
    Tap(tip()->closeButton.Get());
    EXPECT_EQ(tip(), nullptr);
    EXPECT_EQ(OpenPopups(), 0);
}

TEST_F(AbilityTipTest, UseWithTheFirstNotReadyRunsOnlyTheSecond) {
    AbilityTip::Show(hero);
    Frames(1);
    // Called directly because the button cannot be pressed while the first ability still needs
    // charge. The first is passed over with its need still at 180.
    tip()->Use();
    EXPECT_EQ(tip(), nullptr);
    EXPECT_EQ(battle->abilitiesUsed, 1);
    Seconds(3);
    EXPECT_EQ(log, (std::vector<std::string>{"second execute NONE", "second after active"}));
    EXPECT_EQ(first->chargeNeeded(), 180);
}

TEST_F(AbilityTipTest, UseLiftsTheHeroRunsBothAbilitiesAndRefillsTheCharge) {
    first->SetChargeNeeded(0);
    // A copy, taken before the hero is lifted; `place` below is a reference and follows the hero's
    // movement.
    const engine::Vec3 home = hero->gameObject()->transform.position();
    AbilityTip::Show(hero);
    Frames(1);
    Tap(tip()->useButton->gameObject());
    EXPECT_EQ(tip(), nullptr);
    // One use covers both abilities and is counted at once, though the log is still empty half a
    // second later.
    EXPECT_EQ(battle->abilitiesUsed, 1);

    // Each effect runs with the hero risen over the board at twice its size, drawn above the board.
    Seconds(0.5);
    engine::Transform& place = hero->gameObject()->transform;
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(hero->gameObject()->GetComponent<engine::Surface>()->sortingLayerName(), "Tiles");
    Seconds(4);
    EXPECT_EQ(log, (std::vector<std::string>{"first execute NONE", "first after active",
                                             "second execute NONE", "second after active"}));
    for (const auto& probe : {first, second}) {
        // The probes noted these values as they executed; by now the hero is back home, so the
        // transform itself no longer shows the lift.
        EXPECT_NEAR(probe->ownerPositionAtExecute.y, grid->transform().position().y + 200, 0.01);
        EXPECT_NEAR(probe->ownerScaleAtExecute.x, 2, 0.01);
    }
    EXPECT_EQ(first->chargeNeeded(), 180);
    EXPECT_NEAR(place.position().x, home.x, 0.01);
    EXPECT_NEAR(place.position().y, home.y, 0.01);
    EXPECT_NEAR(place.localScale().x, 1, 0.01);
    EXPECT_EQ(hero->gameObject()->GetComponent<engine::Surface>(), nullptr);
    EXPECT_EQ(SoundsOf("clipActivateAbility"), 2);
}

TEST_F(AbilityTipTest, ThePopupDrawsOverTheBoardWithTheHerosPicture) {
    engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current());
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1000, 1000));
    auto* portrait = MakeRect(hero->gameObject(), "Portrait", {180, 180})->AddComponent<engine::Image>();
    portrait->SetSprite(engine::SpriteArt::Portrait("1_CC_sentinel_red"));
    portrait->gameObject()->SetAsFirstSibling();
    hero->GetComponent<GameCharacter>()->image = portrait;
    Paint({"lgdrph", "gdrphl", "drphlg", "rphlgd", "phlgdr", "hlgdrp"});

    AbilityTip::Show(hero);
    Seconds(0.5);
    if (const char* path = std::getenv("NANOLINK_ABILITY_TIP_PNG")) renderer.SaveScreenshot(path);

    engine::Pixmap frame = renderer.ReadFrame();
    // Flips y to turn a screen point into a pixel of the 1000 high frame: y 0 reads row 999, y 999
    // reads row 0.
    auto at = [&](engine::Vec2 p) { return frame.At(static_cast<int>(p.x), 999 - static_cast<int>(p.y)); };
    // The pale panel covers the board's coloured symbols around the texts.
    engine::Rgba panel = at(ScreenCentre(tip()->gameObject()) + engine::Vec2{-380, 0});
    // The channels must average above 200: 210, 205, 195 sum to 610 and pass, a pure red of 255
    // fails.
    EXPECT_GT(panel.r + panel.g + panel.b, 3 * 200);
    engine::Object* copy = tip()->heroParent->GetChild(0);
    EXPECT_EQ(copy->FindChild("Portrait")->GetComponent<engine::Image>()->sprite(), portrait->sprite());
}

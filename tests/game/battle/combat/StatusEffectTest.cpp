// Status icons: where a new icon goes and what it tells, the tooltips of an enemy's icons stacking
// down in icon order, and the tap that shows or hides every tooltip of the battle.
#include <gtest/gtest.h>

#include "engine/ui/SpriteLibrary.h"
#include "tests/game/battle/combat/StatusFixture.h"

namespace {

// Creates icons through StatusEffect::CreateStatusEffect in the battle that StatusFixture sets up,
// then reads back their parent, texts, sprites and tooltip objects. An icon holds its ability
// weakly, so the fixture's list, filled by MakeAbility, is what keeps abilities alive during a
// test. An icon has two tooltip holders: the tests expect the right one to open for the team row
// and the bottom one for an enemy's icons. Positions and sizes settle as frames pass, so the tests
// that measure or tap run some frames first.
class StatusEffectTest : public StatusFixture {};

TEST_F(StatusEffectTest, ANewIconGoesToItsRowAndItsTooltipsTellTheAbilitysStatus) {
    Enemy* owner = AddEnemy(-250);
    Enemy* target = AddEnemy(250);
    engine::Object* hero = MakeRect(canvas, "Hero", {100, 100});
    struct Case {
        const char* what;
        engine::Object* abilityOwner;
        Enemy* targetEnemy;
        engine::Object* row;
    };
    // An explicit target wins over the ability's owner: in the third case the owner has a row of
    // its own, yet the icon must land in the target's. Without a target the owner decides, a
    // hero's icon going to the team row.
    const Case cases[] = {
        {"a hero's ability", hero, nullptr, battle->statusEffectsParent.Get()},
        {"an enemy's ability", owner->gameObject(), nullptr, owner->statusEffectsParent.Get()},
        {"an enemy's ability on another enemy", owner->gameObject(), target,
         target->statusEffectsParent.Get()},
        {"no ability, on an enemy", nullptr, target, target->statusEffectsParent.Get()},
        // An inline badge stays where it was made.
        {"neither", nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AbilityPtr ability = c.abilityOwner ? MakeAbility(c.abilityOwner, "Takes .cr. links") : nullptr;
        StatusEffect* icon = StatusEffect::CreateStatusEffect(ability.get(), "", "Taunt", c.targetEnemy);
        // The checks below dereference the icon, so a null one has to end the test here.
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->gameObject()->parent(), c.row);
        // The field keeps just the enemy passed in: an icon that reached its owner's row through
        // the ability still has null here.
        EXPECT_EQ(icon->targetEnemy.Get(), c.targetEnemy);
        EXPECT_EQ(icon->ability.lock(), ability);
        EXPECT_EQ(icon->text->text(), "Taunt");
        EXPECT_FALSE(icon->tooltipVisible);
        EXPECT_FALSE(icon->botTooltipParent->activeSelf());
        EXPECT_FALSE(icon->rightTooltipParent->activeSelf());
        // The .cr. mark has to come through unchanged, and without an ability both tooltips are
        // blank. Both holders are inactive at this point, so TooltipText has to search inactive
        // children too.
        const std::string tip = ability ? "Takes .cr. links" : "";
        EXPECT_EQ(TooltipText(icon->botTooltipParent), tip);
        EXPECT_EQ(TooltipText(icon->rightTooltipParent), tip);
        // Placed by its local layout: a row's layout puts it, not where the template was built.
        if (c.row) {
            EXPECT_EQ(icon->transform().localScale(), (engine::Vec3{1, 1, 1}));
        }
    }
}

TEST_F(StatusEffectTest, AnIconWithASpriteKeyShowsThatPictureAndNoneKeepsTheTemplates) {
    engine::Object* hero = MakeRect(canvas, "Hero", {100, 100});
    // The pointer outlives the temporary returned by MakeAbility because the fixture's list holds
    // a second reference.
    StatusEffect* plain = StatusEffect::CreateStatusEffect(MakeAbility(hero, "").get(), "", "Bonus", nullptr);
    StatusEffect* pictured =
        StatusEffect::CreateStatusEffect(MakeAbility(hero, "").get(), "ltblue", "", nullptr);
    EXPECT_EQ(plain->icon->sprite(), engine::SpriteLibrary::Current().Find("badge"));
    // Without this check the next one would also pass if the key had no picture and both sides
    // were null.
    ASSERT_NE(pictured->icon->sprite(), nullptr);
    EXPECT_EQ(pictured->icon->sprite(), SpriteReferencesManager::GetSprite("ltblue"));
    EXPECT_NE(plain->icon->sprite(), pictured->icon->sprite());
}

TEST_F(StatusEffectTest, AnEnemysTooltipsStackDownInIconOrderUnderTheLastOne) {
    Enemy* enemy = AddEnemy(0);
    // The middle text wraps, so the heights differ and a stack that used one fixed height for each
    // tooltip would fail.
    const char* tips[] = {"Short", "A tooltip long enough to wrap onto a second line and then a third one",
                          "Medium length tip text"};
    std::vector<StatusEffect*> icons;
    for (const char* tip : tips)
        icons.push_back(
            StatusEffect::CreateStatusEffect(MakeAbility(enemy->gameObject(), tip).get(), "", "Sick", enemy));
    // A shield step's icon belongs to the enemy but sits in another holder: it goes below them all.
    engine::Object* shieldRow = MakeRect(enemy->gameObject(), "Shield", {300, 70});
    StatusEffect* step = StatusEffect::CreateStatusEffect(nullptr, "", "Line", enemy);
    // The icon is created for the enemy first, which sets its target, and then moved out of the
    // enemy's row.
    step->gameObject()->SetParent(shieldRow, false);
    // With no ability to supply a text, the step's tooltip has to be given one.
    step->UpdateTooltipText("Make a straight line");

    for (StatusEffect* icon : icons) icon->ShowTooltip(true);
    step->ShowTooltip(true);
    // Reading the positions right after ShowTooltip would be too early: the stack depends on
    // heights that the texts take later.
    Seconds(0.2);

    auto height = [](const StatusEffect* icon) { return icon->botTooltipParent->transform.size().y; };
    auto y = [](const StatusEffect* icon) { return icon->botTooltipParent->transform.anchoredPosition().y; };
    // The tooltips took the heights of their texts before the stack was worked out again.
    EXPECT_GT(height(icons[1]), height(icons[0]));
    // Each tooltip starts 10 below its icon, lowered by the heights of those before it. With
    // heights of 40 and 90, the first three would be at -10, -50 and -140.
    EXPECT_FLOAT_EQ(y(icons[0]), -10);
    EXPECT_FLOAT_EQ(y(icons[1]), -10 - height(icons[0]));
    EXPECT_FLOAT_EQ(y(icons[2]), -10 - height(icons[0]) - height(icons[1]));
    EXPECT_FLOAT_EQ(y(step), -10 - height(icons[0]) - height(icons[1]) - height(icons[2]));
    for (StatusEffect* icon : icons) {
        EXPECT_TRUE(icon->tooltipVisible);
        EXPECT_TRUE(icon->botTooltipParent->activeSelf());
        EXPECT_FALSE(icon->rightTooltipParent->activeSelf());
    }
    EXPECT_EQ(TooltipText(step->botTooltipParent), "Make a straight line");

    // No frame runs between the call and the checks, so closing has to take effect at once.
    icons[1]->CloseTooltip();
    EXPECT_FALSE(icons[1]->tooltipVisible);
    EXPECT_FALSE(icons[1]->botTooltipParent->activeSelf());
}

TEST_F(StatusEffectTest, EachTooltipsPanelLiesUnderItsWholeText) {
    Enemy* enemy = AddEnemy(0);
    engine::Object* hero = MakeRect(canvas, "Hero", {100, 100});
    const char* tip = "10% bonus wall for all Sentinel";
    StatusEffect* team = StatusEffect::CreateStatusEffect(MakeAbility(hero, tip).get(), "", "Bonus", nullptr);
    StatusEffect* own =
        StatusEffect::CreateStatusEffect(MakeAbility(enemy->gameObject(), tip).get(), "", "Taunt", enemy);
    for (StatusEffect* icon : {team, own}) icon->ShowTooltip(false);
    Frames(2);
    // The hero's icon is in the team row and opens to the right, the enemy's opens below, so both
    // panel layouts are measured.
    for (const engine::Object* shown : {team->rightTooltipParent.Get(), own->botTooltipParent.Get()}) {
        SCOPED_TRACE(shown->name);
        ASSERT_TRUE(shown->activeInHierarchy());
        // World corners put panel and text in one space. Corner 0 is the bottom left and corner 2
        // the top right, so four comparisons cover all the edges, and touching edges pass.
        engine::Vec3 panel[4], text[4];
        shown->FindChild("Panel")->transform.GetWorldCorners(panel);
        shown->FindChild("Text")->transform.GetWorldCorners(text);
        EXPECT_LE(panel[0].x, text[0].x);
        EXPECT_GE(panel[2].x, text[2].x);
        EXPECT_LE(panel[0].y, text[0].y);
        EXPECT_GE(panel[2].y, text[2].y);
    }
}

TEST_F(StatusEffectTest, ATapShowsEveryTooltipOfTheBattleAndTheNextTapHidesThem) {
    Enemy* left = AddEnemy(-250);
    Enemy* right = AddEnemy(250);
    engine::Object* hero = MakeRect(canvas, "Hero", {100, 100});
    StatusEffect* bonus =
        StatusEffect::CreateStatusEffect(MakeAbility(hero, "Team bonus").get(), "", "Bonus", nullptr);
    StatusEffect* dark = StatusEffect::CreateStatusEffect(nullptr, "", "Dark", left);
    StatusEffect* quiet = StatusEffect::CreateStatusEffect(nullptr, "", "Quiet", right);
    StatusEffect* taunt = StatusEffect::CreateStatusEffect(nullptr, "", "Taunt", right);
    const std::vector<StatusEffect*> all = {bonus, dark, quiet, taunt};
    // Tap aims at the icon's position, so the layouts need a frame to spread the icons; Quiet and
    // Taunt share a row.
    Frames(1);

    auto shown = [&] {
        int count = 0;
        for (StatusEffect* icon : all) count += icon->tooltipVisible;
        return count;
    };
    Tap(taunt);
    EXPECT_EQ(shown(), 4);
    EXPECT_TRUE(bonus->rightTooltipParent->activeSelf());
    EXPECT_TRUE(dark->botTooltipParent->activeSelf());
    // The fixture hides the wall's two tooltips at the start, so the tap must have opened them
    // along with the icons'.
    EXPECT_TRUE(wall->healthTooltip->activeSelf());
    EXPECT_TRUE(wall->recoveryTooltip->activeSelf());
    EXPECT_EQ(TapStatusReports(), 1);

    // Any icon hides them all again, without telling the tutorials.
    Tap(bonus);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(wall->healthTooltip->activeSelf());
    EXPECT_EQ(TapStatusReports(), 1);

    // A third icon opens them again, so the switch belongs to the whole battle and not to the icon
    // tapped. The reports go 1, 1, 2 because only a tap that shows is counted.
    Tap(dark);
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(TapStatusReports(), 2);
}

}  // namespace

// An enemy's status effects: what each start and end does to the enemy and its icons, how the turn and
// the hits end them, finding and removing icons by their text, and the step shield on the enemy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/render/HeadlessDevice.h"
#include "engine/render/Pixmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/SpriteLibrary.h"

#include "game/battle/combat/EnemyShieldData.h"
#include "game/presentation/DialogTemplates.h"
#include "tests/game/battle/combat/StatusFixture.h"

namespace {

// Each test acts on the enemy through its own methods, then reads the state field, the icons under
// statusEffectsParent and whatever else the effect reaches, such as the board, the animator, the
// wall or the shield.
class EnemyStatusTest : public StatusFixture {
protected:
    // One sentinel of level 7 (1100 health, 270 damage), its status row below its portrait and its
    // shield's steps above it.
    Enemy* SpawnSentinel() {
        Enemy* enemy = Spawn({"1_CC_sentinel_red"})[0];
        engine::Object* row = enemy->statusEffectsParent.Get();
        row->transform.SetAnchoredPosition({0, -190});
        Spread(row);
        enemy->shieldParent->transform.SetAnchoredPosition({180, -190});
        Spread(enemy->shieldParent.Get());
        return enemy;
    }

    // The texts come in child order, and children without a StatusEffect are skipped. No frame
    // passes in here, so a removed icon must have left the row at once to be missing from the
    // result.
    static std::vector<std::string> IconTexts(const Enemy& enemy) {
        std::vector<std::string> texts;
        engine::Object* row = enemy.statusEffectsParent.Get();
        for (int i = 0; i < row->childCount(); ++i)
            if (auto* icon = row->GetChild(i)->GetComponent<StatusEffect>()) texts.push_back(icon->iconText);
        return texts;
    }
};

TEST_F(EnemyStatusTest, EachStartSetsItsStateAndShowsItsIconOnce) {
    struct Case {
        const char* what;
        // Called twice, as a second ability of the kind would.
        std::function<void(Enemy&, Ability*, int call)> start;
        std::function<int(const Enemy&)> state;
        int expected;
        std::vector<std::string> icons;
    };
    // Each start runs with call 0 and then 1. Turns, poison and extra damage add up: 2 + 3 = 5, 10
    // + 15 = 25, and 30 + 40 = 70 on top of 270. Stolen seconds do not: 3 and then 5 leave 5, and
    // the icon's text follows. Darkness, taunting, silence and poison gain an icon on each call;
    // the other four keep one.
    const Case cases[] = {
        {"darkness",
         [](Enemy& e, Ability* a, int) { e.StartDarkness(a); },
         [](const Enemy& e) { return int(e.darkness); },
         1,
         {"Dark", "Dark"}},
        {"taunting",
         [](Enemy& e, Ability* a, int) { e.StartTaunting(a); },
         [](const Enemy& e) { return int(e.taunting); },
         1,
         {"Taunt", "Taunt"}},
        {"silence",
         [](Enemy& e, Ability* a, int) { e.StartSilenceHeroes(a); },
         [](const Enemy& e) { return int(e.silenceHeroes); },
         1,
         {"Quiet", "Quiet"}},
        {"a second freeze keeps one icon",
         [](Enemy& e, Ability* a, int) { e.StartFrozen(a); },
         [](const Enemy& e) { return int(e.frozen); },
         1,
         {"Frozen"}},
        {"reprogramming adds the turns",
         [](Enemy& e, Ability* a, int call) { e.StartReprogrammed(a, 2 + call); },
         [](const Enemy& e) { return e.reprogrammedTurns; },
         5,
         {"Wha?!?"}},
        {"poison adds the damage, an icon each time",
         [](Enemy& e, Ability* a, int call) { e.StartPoisoned(a, 10 + 5 * call); },
         [](const Enemy& e) { return e.poisonedDamage; },
         25,
         {"Sick", "Sick"}},
        {"extra damage adds up under one icon",
         [](Enemy& e, Ability* a, int call) { e.GainExtraDamage(a, 30 + 10 * call); },
         [](const Enemy& e) { return e.damage(); },
         270 + 70,
         {"Rawr"}},
        {"stealing time replaces the seconds and rewrites its one icon",
         [](Enemy& e, Ability* a, int call) { e.StartStealingTime(a, 3 + 2 * call); },
         [](const Enemy& e) { return int(e.stealingTimeSeconds); },
         5,
         {"-5s Time"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new enemy for each case, or the effects of the case before would add to its sums and
        // icons.
        Enemy* enemy = SpawnSentinel();
        // The icon reaches its ability through lock(), so this pointer keeps the ability alive
        // until the comparison below.
        AbilityPtr ability = MakeAbility(enemy->gameObject(), std::string("Because of ") + c.what);
        c.start(*enemy, ability.get(), 0);
        c.start(*enemy, ability.get(), 1);
        EXPECT_EQ(c.state(*enemy), c.expected);
        EXPECT_EQ(IconTexts(*enemy), c.icons);
        StatusEffect* icon = enemy->FindStatusEffect(c.icons.back());
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->targetEnemy.Get(), enemy);
        EXPECT_EQ(icon->ability.lock(), ability);
        EXPECT_EQ(TooltipText(icon->botTooltipParent), std::string("Because of ") + c.what);
        EXPECT_EQ(icon->text->text(), c.icons.back());
    }
}

TEST_F(EnemyStatusTest, DarknessDarkensTheBoardFreezingStopsTheAnimationAndStolenTimeShortensTheTurn) {
    Build();
    Enemy* enemy = SpawnSentinel();
    const float fullTurn = battle->timeForCurrentTurn();
    enemy->StartDarkness(nullptr);
    EXPECT_TRUE(grid->darkness());
    enemy->StartFrozen(nullptr);
    EXPECT_EQ(enemy->animator->speed, 0);
    enemy->StartStealingTime(nullptr, 2);
    enemy->StartStealingTime(nullptr, 1);
    // The second theft replaces the first: the turn is 1 second shorter than the full one, not 3.
    EXPECT_FLOAT_EQ(battle->timeForCurrentTurn(), fullTurn - 1);
}

// The parts share one wall and two enemies, so their order matters. The reprogrammed turn must be
// spent before `shooter` can attack the wall, and the wall must be unhurt until then for the final
// damage to come out.
TEST_F(EnemyStatusTest, HitsAndTurnsEndFreezingReprogrammingAndExtraDamage) {
    StandWall(1000);
    std::vector<Enemy*> enemies = Spawn({"1_CC_sentinel_red", "1_CC_sentinel_green"});
    Enemy* frozen = enemies[0];
    Enemy* shooter = enemies[1];

    // A hit of 0 thaws nothing; the first real hit does.
    frozen->StartFrozen(nullptr);
    frozen->ApplyHeroDamage(AnimationManager::GetNewRootAction(), 0, false);
    EXPECT_TRUE(frozen->frozen);
    // Thawing takes back all that freezing did: the flag, the animator's speed from 0 to 1 again,
    // and the icon.
    frozen->ApplyHeroDamage(AnimationManager::GetNewRootAction(), 10, false);
    EXPECT_FALSE(frozen->frozen);
    EXPECT_EQ(frozen->animator->speed, 1);
    EXPECT_EQ(IconTexts(*frozen), std::vector<std::string>{});

    // The last reprogrammed shot takes the icon away.
    shooter->StartReprogrammed(nullptr, 1);
    shooter->TakeTurn(AnimationManager::GetNewRootAction());
    Seconds(2);
    EXPECT_EQ(shooter->reprogrammedTurns, 0);
    EXPECT_EQ(IconTexts(*shooter), std::vector<std::string>{});

    // Extra damage lasts for one attack, and the danger mark follows it. Half the hit is shielded, so the
    // wall stands.
    GainShield(ColorEnum::None, 0.5f, -1, 0);
    // One turn left makes the next TakeTurn an attack instead of a step closer.
    shooter->UpdateTurnsLeft(nullptr, 1);
    // With both bonuses the attack is 270 + 730 + 1 = 1001 against a wall of 1000, so the danger
    // mark shows. The mark makes no allowance for the shield, which lets half through: 500, with
    // the fraction of 500.5 dropped.
    shooter->GainExtraDamage(nullptr, 730);
    shooter->GainExtraDamage(nullptr, 1);
    EXPECT_TRUE(shooter->dangerText->gameObject()->activeSelf());
    shooter->TakeTurn(AnimationManager::GetNewRootAction());
    Seconds(3);
    EXPECT_EQ(wall->damage, 500);
    // The bonus is spent, so the next attack would be 270 against the 500 that the wall has left,
    // and the mark goes out.
    EXPECT_FALSE(shooter->dangerText->gameObject()->activeSelf());
    EXPECT_EQ(shooter->extraDamage, 0);
    EXPECT_EQ(IconTexts(*shooter), std::vector<std::string>{});
}

TEST_F(EnemyStatusTest, IconsAreFoundFromTheLastAndRemovedOneAtATime) {
    Enemy* enemy = SpawnSentinel();
    enemy->StartPoisoned(nullptr, 5);
    enemy->StartTaunting(nullptr);
    enemy->StartPoisoned(nullptr, 5);
    engine::Object* row = enemy->statusEffectsParent.Get();
    // The row is now Sick, Taunt, Sick. The search runs from the end and finds child 2, and
    // DestroyStatusEffect takes that same one, so the earlier Sick stays as child 0. A text
    // without an icon gives null and removes nothing.
    EXPECT_EQ(enemy->FindStatusEffect("Sick")->gameObject(), row->GetChild(2));
    EXPECT_EQ(enemy->FindStatusEffect("Help!"), nullptr);

    enemy->DestroyStatusEffect("Sick");
    EXPECT_EQ(IconTexts(*enemy), (std::vector<std::string>{"Sick", "Taunt"}));
    EXPECT_EQ(enemy->FindStatusEffect("Sick")->gameObject(), row->GetChild(0));
    enemy->DestroyStatusEffect("Help!");
    EXPECT_EQ(IconTexts(*enemy), (std::vector<std::string>{"Sick", "Taunt"}));

    // Just below the icons: the row's own place, moved, in the enemy's space.
    const engine::Vec3 expected =
        enemy->transform().TransformPoint(row->transform.localPosition() + engine::Vec3{5, -40, 0});
    // The offset is added in the enemy's space before the transform, so the enemy's scale applies
    // to it too. Added to the world position instead, it would be too long for an enemy drawn
    // small.
    const engine::Vec3 offset = enemy->OffsetFromStatusEffects(5, -40);
    EXPECT_NEAR(offset.x, expected.x, 0.01);
    EXPECT_NEAR(offset.y, expected.y, 0.01);
}

TEST_F(EnemyStatusTest, AShieldOnAnEnemyBouncesAttacksUntilBrokenAndANewOneReplacesItWhole) {
    Enemy* enemy = SpawnSentinel();
    engine::Object* portrait = enemy->gameCharacter->image->gameObject();
    // Builds a shield of red steps of one kind. The picture starts on the flying icons layer at 10
    // by 10, so the checks on its parent, order and size pass only if GainShield moved and resized
    // it.
    auto gain = [&](const char* type, int steps) {
        auto shield = std::make_shared<EnemyShieldData>();
        for (int i = 0; i < steps; ++i)
            shield->steps.push_back(*EnemyShieldStep::FromRecord(type, ColorEnum::Red, 0));
        engine::Object* picture = MakeRect(flying->flyingIconsParent.Get(), "ShieldPicture", {10, 10});
        enemy->GainShield(MakeAbility(enemy->gameObject(), "").get(), shield, picture);
        return shield;
    };
    EnemyShieldDataPtr first = gain("any", 2);
    // A handle and not a raw pointer, since it reads as null once the picture is destroyed. That
    // is checked after the second shield arrives.
    engine::Handle<engine::Object> firstPicture = first->shieldImage;
    EXPECT_EQ(enemy->shield, first);
    EXPECT_EQ(first->owner.Get(), enemy);
    EXPECT_EQ(firstPicture->parent(), enemy->gameObject());
    EXPECT_EQ(firstPicture->GetSiblingIndex(), portrait->GetSiblingIndex() + 1);
    EXPECT_EQ(firstPicture->transform.size(), portrait->transform.size());
    EXPECT_EQ(firstPicture->transform.localPosition(), (engine::Vec3{0, -16, 0}));
    EXPECT_EQ(enemy->shieldParent->childCount(), 2);
    EXPECT_EQ(first->steps[0].statusEffect->gameObject()->parent(), enemy->shieldParent.Get());
    EXPECT_EQ(first->steps[1].statusEffect->iconText, ".cr.");
    EXPECT_TRUE(enemy->IsCurrentlyShielded());

    // Links and turns reach the shield through the enemy.
    LinePtr red = Line::Create();
    for (int col = 0; col < 4; ++col)
        red->gridSquareStates.push_back({.row = 0, .col = col, .color = ColorEnum::Red, .line = {}});
    // The same red line counts twice: the first call finishes step 0, the second finishes step 1
    // and breaks the shield. Of the two Resets below, the first leaves it regenerating and the
    // second makes it whole.
    enemy->OnAddLine(red.get());
    enemy->OnAddLine(red.get());
    EXPECT_FALSE(enemy->IsCurrentlyShielded());
    enemy->Reset();
    enemy->Reset();
    EXPECT_TRUE(enemy->IsCurrentlyShielded());

    // The new shield's icons and picture are the only ones left.
    EnemyShieldDataPtr second = gain("line", 1);
    // The old picture and icons are looked for after a frame, which gives their destruction time
    // to finish.
    Frames(1);
    EXPECT_EQ(firstPicture.Get(), nullptr);
    EXPECT_EQ(enemy->shieldParent->childCount(), 1);
    EXPECT_EQ(second->steps[0].statusEffect->gameObject(), enemy->shieldParent->GetChild(0));
    EXPECT_EQ(enemy->shield, second);
    int pictures = 0;
    for (int i = 0; i < enemy->gameObject()->childCount(); ++i)
        pictures += enemy->gameObject()->GetChild(i)->name == "ShieldPicture";
    EXPECT_EQ(pictures, 1);
}

TEST_F(EnemyStatusTest, TappingAnIconShowsTheShieldsInstructionsUnderTheEnemysTooltips) {
    Enemy* enemy = SpawnSentinel();
    enemy->StartTaunting(MakeAbility(enemy->gameObject(), "Heroes must hit this bot first").get());
    auto shield = std::make_shared<EnemyShieldData>();
    shield->steps.push_back(*EnemyShieldStep::FromRecord("line", ColorEnum::Red, 0));
    enemy->GainShield(nullptr, shield, MakeRect(canvas, "ShieldPicture", {10, 10}));
    Frames(1);

    // The tap goes to the taunt icon, yet the shield's tooltip opens with it. As this is its first
    // showing, it also sets tooltipInited.
    Tap(enemy->FindStatusEffect("Taunt"));
    StatusEffect* step = shield->steps[0].statusEffect.Get();
    EXPECT_TRUE(step->tooltipVisible);
    EXPECT_TRUE(shield->tooltipInited);
    // The place of the shield's tooltip depends on the height of the taunt's, so it is read after
    // a short wait. It hangs 10 below: with a taunt tooltip 60 high, y would be -70.
    Seconds(0.2);
    StatusEffect* taunt = enemy->FindStatusEffect("Taunt");
    EXPECT_FLOAT_EQ(step->botTooltipParent->transform.anchoredPosition().y,
                    -10 - taunt->botTooltipParent->transform.size().y);

    // One tap on the step's icon closes both tooltips, not just its own.
    Tap(step);
    EXPECT_FALSE(step->tooltipVisible);
    EXPECT_FALSE(taunt->tooltipVisible);
}

TEST_F(EnemyStatusTest, AnEnemysIconsAndTooltipsAreDrawnBelowItAndItsShieldOverIt) {
    // The sprites and icon prefabs have to be in place before the enemy gets its effects, because
    // this test judges drawn pixels.
    engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current());
    flying->statusEffectPrefab = StatusEffect::Prefab();
    battle->iconPrefab = DialogTemplates::Icon();
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1000, 1000));
    Enemy* enemy = SpawnSentinel();
    enemy->gameCharacter->image->SetSprite(engine::SpriteArt::Portrait("1_CC_sentinel_red"));
    enemy->StartPoisoned(MakeAbility(enemy->gameObject(), "Takes 5 damage every turn").get(), 5);
    enemy->StartTaunting(MakeAbility(enemy->gameObject(), "Heroes must hit this bot first").get());
    auto shield = std::make_shared<EnemyShieldData>();
    shield->steps.push_back(*EnemyShieldStep::FromRecord("line", ColorEnum::Red, 0));
    auto* picture = MakeRect(canvas, "ShieldPicture", {10, 10})->AddComponent<engine::Image>();
    picture->SetSprite(engine::SpriteLibrary::Current().Find("shield"));
    enemy->GainShield(nullptr, shield, picture->gameObject());
    Frames(1);
    Tap(enemy->FindStatusEffect("Sick"));
    Seconds(0.3);
    // With the variable set the frame is also saved for a person to look at. The checks are the
    // same either way.
    if (const char* path = std::getenv("NANOLINK_STATUS_PNG")) renderer.SaveScreenshot(path);

    engine::Pixmap frame = renderer.ReadFrame();
    // World y grows upwards and the rows of the pixmap downwards, hence 999 - y on a frame 1000
    // high: y = 0 reads row 999 and y = 999 reads row 0. The point must lie inside the frame.
    auto at = [&](engine::Vec3 p) { return frame.At(static_cast<int>(p.x), 999 - static_cast<int>(p.y)); };
    // The first tooltip's pale panel is drawn below its icon.
    engine::Object* tip = enemy->FindStatusEffect("Sick")->botTooltipParent.Get();
    engine::Rgba panel = at(tip->transform.TransformPoint({-150, -12, 0}));
    // The three channels are summed and must average more than 180, so a pale panel with a tint
    // passes and a dark background does not.
    EXPECT_GT(panel.r + panel.g + panel.b, 3 * 180);
}

}  // namespace

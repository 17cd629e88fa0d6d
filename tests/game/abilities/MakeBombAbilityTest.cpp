// Bombs and magnets on real boards: where bombs land and with what badge, their countdown to the
// explosion on the wall, the smoke, the announcement behind the gate, and three magnets grabbing at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/Pixmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/abilities/MakeEmptiesAbility.h"
#include "game/presentation/ObjectPool.h"
#include "game/presentation/ObjectPoolEntry.h"
#include "tests/game/abilities/BoardAbilityFixture.h"

namespace {

// A six by six board with exactly five r squares: two in the third row, two in the fifth and one
// in the last. The magnet tests count on this: three grabbed leave two. It holds no bomb and no
// empty square, so those found later were made by an ability.
const std::vector<std::string> FIVE_REDS = {"hhhhhh", "lgdpgl", "grdlrp", "pdlgdg", "lrgplr", "dplrdp"};

}  // namespace

class MakeBombAbilityTest : public BoardAbilityFixture {
protected:
    // The objects made from a template of that name under `root`, at any depth.
    static int Made(engine::Object* root, const std::string& name) {
        // An object waiting to be destroyed is not counted, but the walk still goes on into its
        // children.
        int found = root->name == name && !root->isPendingDestroy();
        for (int i = 0; i < root->childCount(); ++i) found += Made(root->GetChild(i), name);
        return found;
    }
    // Gives null when no square has the colour, so callers assert before using the result. With
    // several, the test is marked as failed and the last one found is returned.
    GridSquare* OnlySquareOf(ColorEnum color) const {
        GridSquare* found = nullptr;
        for (auto& square : grid->gridSquares)
            if (square->state.color == color) {
                EXPECT_EQ(found, nullptr) << "more than one";
                found = square.Get();
            }
        return found;
    }
    // One turn start of the board, run to its end.
    void TurnStart() {
        // One reset takes one count off a bomb's badge. The wait covers the explosion and the
        // refill as well, so the wall and the square can be read right after the call.
        grid->Reset(AnimationManager::GetNewRootAction());
        Seconds(2.5);
    }
};

// The badge shows how many turn starts remain. A bomb laid after an attack starts at 3, shows 2
// and then 1, and goes off at the third start; one laid before a turn starts at 1 and goes off at
// the next start.
TEST_F(MakeBombAbilityTest, ABombCountsDownFromItsTriggerAndHitsTheWallWithItsLayersDamage) {
    struct Case {
        const char* what;
        AbilityTrigger trigger;
        bool heroLays;
        bool frozenWall;
        // The badge when laid, and the turn start at which it goes off.
        int countsLeft;
        int goesOffAt;
    };
    const Case cases[] = {
        {"laid before a turn", AbilityTrigger::BEFORE_TURN, false, false, 1, 1},
        {"laid after an attack", AbilityTrigger::AFTER_THIS_ENEMY_ATTACK, false, false, 3, 3},
        {"laid by a hero: no damage", AbilityTrigger::BEFORE_TURN, true, false, 1, 1},
        {"a frozen wall: the bomb bounces off", AbilityTrigger::AFTER_THIS_ENEMY_ATTACK, false, true, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The wall is stood up anew for each row, because damage and missing cubes from the last
        // row would spoil the checks.
        StandWall();
        // The enemy is there even when a hero lays the bomb: it is the triggerer of the raise, and
        // its damage is what the hero's harmless bomb is set against.
        AbilityUser* enemy = AddEnemy(ColorEnum::Red);
        AbilityUser* layer = c.heroLays ? AddHero(ColorEnum::Green) : enemy;
        Make(layer, c.heroLays ? layer->activeAbilities : layer->enemyAbilities,
             Ability("MakeBombAbility", c.trigger, {Int("count", 1), Color("new1", ColorEnum::Bomb)}));
        Paint(FIVE_REDS);
        const int damage = c.heroLays ? 0 : enemy->GetComponent<GameCharacter>()->eDamage();
        // With an enemy damage of 0, a hit, a bounce and a hero's bomb would look alike and the
        // rows would prove nothing.
        ASSERT_GT(enemy->GetComponent<GameCharacter>()->eDamage(), 0);

        RaiseFor(c.trigger, enemy->gameObject(), 3);
        GridSquare* bomb = OnlySquareOf(ColorEnum::Bomb);
        ASSERT_NE(bomb, nullptr);
        GridSquareAttachment* badge = bomb->attachment.Get();
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->countsLeft, c.countsLeft);
        EXPECT_EQ(badge->damage, damage);
        EXPECT_EQ(Made(badge->gameObject(), "EnemyBombSmoke"), 1);

        // Frozen after the bomb has landed, and for five turns, which is more than the three turn
        // starts still to come, so the wall is still frozen at the explosion.
        if (c.frozenWall) wall->SetFrozenTurns(5);
        // Runs the turn starts before the last one. For a badge of 1 the body is skipped, and the
        // bomb goes off at the first turn start below.
        for (int turn = 1; turn < c.goesOffAt; ++turn) {
            TurnStart();
            EXPECT_EQ(bomb->state.color, ColorEnum::Bomb) << "turn " << turn;
            EXPECT_EQ(badge->text->text(), std::to_string(c.countsLeft - turn));
        }
        EXPECT_EQ(wall->damage, 0);
        TurnStart();
        // The square object stays the same while its colour changes. These six letters are the
        // ordinary colours, so finding one of them shows that the bomb has left the square.
        EXPECT_NE(std::string("lgdrph").find(ToLetter(bomb->state.color)), std::string::npos)
            << "the square is refilled";
        EXPECT_EQ(wall->damage, c.frozenWall ? 0 : damage);
        // A hit knocks cubes out of the wall; a bounce or a harmless bomb leaves every cube standing.
        const bool hit = !c.frozenWall && damage > 0;
        const auto standing =
            std::count_if(ice->cubes.begin(), ice->cubes.end(), [](auto& cube) { return cube->alive; });
        // Compared with the flag itself, so a row fails both when a hit leaves all cubes standing
        // and when a bounce knocks some out. The cast avoids mixing signed and unsigned numbers.
        EXPECT_EQ(standing < static_cast<long>(ice->cubes.size()), hit);

        // The rows share one fixture, so bots, lists and the frozen state are cleared here; a row
        // must not depend on the one before it.
        for (auto& hero : team->heroes) engine::Object::Destroy(hero->gameObject());
        team->heroes.clear();
        engine::Object::Destroy(enemy->gameObject());
        levels->enemies.clear();
        levels->liveEnemies.clear();
        wall->SetFrozenTurns(0);
        Frames(1);
    }
}

// The second plume hangs on smokeOffsetX2: at 0 there is one plume, although smokeOffsetY2 is 40
// in both rounds, and at 25 there are two.
TEST_F(MakeBombAbilityTest, ABomberArrivesWithOneSmokePlumeOrTwo) {
    for (float secondX : {0.0f, 25.0f}) {
        AbilityUser* enemy = AddEnemy(ColorEnum::Red);
        Make(enemy, enemy->enemyAbilities,
             Ability(
                 "MakeBombAbility", AbilityTrigger::BEFORE_TURN,
                 {Int("count", 1), Color("new1", ColorEnum::Bomb), Float("smokeOffsetX", -30),
                  Float("smokeOffsetY", 40), Float("smokeOffsetX2", secondX), Float("smokeOffsetY2", 40)}));
        // No trigger is raised here, so the smoke comes from the arrival and not from a laid bomb.
        // The count is taken under this enemy alone, so the first round's enemy does not disturb
        // the second.
        enemy->OnEnemySpawned(AnimationManager::GetNewRootAction());
        Frames(2);
        EXPECT_EQ(Made(enemy->gameObject(), "EnemyBombSmoke"), secondX == 0 ? 1 : 2) << secondX;
    }
}

TEST_F(MakeBombAbilityTest, BombsAndMagnetsAnnounceThemselvesOnlyWhenTheirGateIsOpen) {
    struct Case {
        const char* className;
        ColorEnum new1;
        const char* announcement;
    };
    const Case cases[] = {
        {"MakeBombAbility", ColorEnum::Bomb, "Bombs Away!"},
        {"MakeEmptiesAbility", ColorEnum::Empty, "Yoink!"},
    };
    // Every colour is of use to a team like this, so Useless finds no colour to stand for and
    // closes the gate in the first half of each row.
    AddRainbowTeam();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        AbilityUser* enemy = AddEnemy(ColorEnum::Red);
        Make(enemy, enemy->enemyAbilities,
             Ability(c.className, AbilityTrigger::BEFORE_TURN,
                     {Int("count", 2), Color("new1", ColorEnum::Useless)}));
        Paint(FIVE_REDS);
        // The team carries every colour: no useless colour, so nothing at all happens.
        RaiseFor(AbilityTrigger::BEFORE_TURN, nullptr, 0.6f);
        EXPECT_TRUE(FloatingTexts().empty());
        EXPECT_EQ(Picture(), FIVE_REDS);

        // Removes the gated ability, so that the one made next is the sole answer to the second
        // raise.
        enemy->enemyAbilities.clear();
        Make(enemy, enemy->enemyAbilities,
             Ability(c.className, AbilityTrigger::BEFORE_TURN, {Int("count", 2), Color("new1", c.new1)}));
        // The wait of 0.6 seconds is short enough to find the text still floating; the squares
        // themselves are counted three seconds later.
        RaiseFor(AbilityTrigger::BEFORE_TURN, nullptr, 0.6f);
        std::vector<engine::Text*> texts = FloatingTexts();
        // Two squares are changed but one text appears: the announcement belongs to the use, not
        // to the square.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->text(), c.announcement);
        EXPECT_EQ(texts[0]->fontSize(), 40);
        Seconds(3);
        EXPECT_EQ(Squares(c.new1), 2);
        engine::Object::Destroy(enemy->gameObject());
        levels->enemies.clear();
        levels->liveEnemies.clear();
        Frames(1);
    }
}

// The pauses add up to 0.9, 1.3 and 2.7 seconds. With a prelude of 0.5 and a flight of 0.75, the
// magnets arrive at 1.25, shake until 1.75 and are home at 2.5, so each check falls shortly after
// the step it looks at, or before the first grab.
TEST_F(MakeBombAbilityTest, ThreeMagnetsGrabTogetherAndTheFirstBackPuffsSmokeAtTheHand) {
    AbilityUser* enemy = AddEnemy(ColorEnum::Red);
    Make(enemy, enemy->enemyAbilities,
         Ability("MakeEmptiesAbility", AbilityTrigger::BEFORE_TURN,
                 {Int("count", 3), Color("old1", ColorEnum::Red), Color("new1", ColorEnum::Empty),
                  Float("handSourceX", 40), Float("handSourceY", -20)}));
    Paint(FIVE_REDS);
    // The hand is the enemy's position moved by the two handSource fields, and the puff is looked
    // for there.
    const engine::Vec3 hand = enemy->transform().position() + engine::Vec3{40, -20, 0};

    // Raised directly on the battle, since the test has to stop the clock several times along the
    // way.
    battle->TriggerAbilities(AnimationManager::GetNewRootAction(), AbilityTrigger::BEFORE_TURN, nullptr);
    // After the half-second prelude the three magnets are out together; nothing is grabbed yet.
    Seconds(0.9);
    EXPECT_EQ(Made(flying->flyingIconsParent.Get(), "EnemyMagnetEffect"), 3);
    EXPECT_EQ(Squares(ColorEnum::Red), 5);
    // Each arrives after three quarters of a second and empties its square.
    Seconds(0.4);
    EXPECT_EQ(Squares(ColorEnum::Red), 2);
    EXPECT_EQ(Squares(ColorEnum::Empty), 3);
    // Out, a shake of half a second, and back: all home after two and a half seconds.
    Seconds(1.4);
    EXPECT_EQ(Made(flying->flyingIconsParent.Get(), "EnemyMagnetEffect"), 0) << "gone on return";

    int puffsAtHand = 0;
    // The pool holds small smoke wherever it was used, so entries are picked by position, within
    // one unit of the hand on both axes. Three magnets return, but one puff is expected.
    for (auto& entry : effects->GetObjectPool(battle->smallSmokeParticlePrefab)->entries) {
        const engine::Vec3 at = entry->transform().position();
        puffsAtHand += std::abs(at.x - hand.x) < 1 && std::abs(at.y - hand.y) < 1;
    }
    EXPECT_EQ(puffsAtHand, 1);
}

// The status needs both conditions: the colour taken is the enemy's own and the trigger is
// BEFORE_TURN. Changing either one alone gives no icon, and the status text is then the ability's
// plain description.
TEST_F(MakeBombAbilityTest, AnEnemyThatEmptiesItsOwnColourEachTurnShowsTheStealStatus) {
    struct Case {
        ColorEnum old1;
        AbilityTrigger trigger;
        bool steals;
    };
    const Case cases[] = {
        {ColorEnum::Red, AbilityTrigger::BEFORE_TURN, true},
        {ColorEnum::Green, AbilityTrigger::BEFORE_TURN, false},
        {ColorEnum::Red, AbilityTrigger::AFTER_THIS_ENEMY_ATTACK, false},
    };
    for (const Case& c : cases) {
        AbilityUser* enemy = AddEnemy(ColorEnum::Red);
        ::Ability* magnet =
            Make(enemy, enemy->enemyAbilities,
                 Ability("MakeEmptiesAbility", c.trigger,
                         {Int("count", 2), Color("old1", c.old1), Color("new1", ColorEnum::Empty)}));
        enemy->OnEnemySpawned(AnimationManager::GetNewRootAction());
        Frames(1);
        engine::Object* icons = enemy->GetComponent<Enemy>()->statusEffectsParent.Get();
        EXPECT_EQ(IconTexts(icons),
                  c.steals ? std::vector<std::string>{"Steal"} : std::vector<std::string>{});
        EXPECT_EQ(magnet->statusEffectDescription(),
                  c.steals ? "Steals all .cr. every turn" : magnet->description);
    }
}

TEST_F(MakeBombAbilityTest, MagnetsAndBombsDrawOverTheBoard) {
    // The sprite art goes into the library before anything is rendered, as the test reads real
    // pixels.
    engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current());
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1000, 1000));
    // The flying layer above the board, as in the battle.
    flying->flyingIconsParent->SetAsLastSibling();
    AbilityUser* thief = AddEnemy(ColorEnum::Red);
    Make(thief, thief->enemyAbilities,
         Ability("MakeEmptiesAbility", AbilityTrigger::BEFORE_TURN,
                 {Int("count", 3), Color("old1", ColorEnum::Red), Color("new1", ColorEnum::Empty)}));
    AbilityUser* bomber = AddEnemy(ColorEnum::Green);
    bomber->transform().SetAnchoredPosition({250, 0});
    // The bomber takes green squares and the thief red ones, so the two abilities started by the
    // same raise do not compete for a square.
    Make(bomber, bomber->enemyAbilities,
         Ability("MakeBombAbility", AbilityTrigger::BEFORE_TURN,
                 {Int("count", 2), Color("old1", ColorEnum::Green), Color("new1", ColorEnum::Bomb)}));
    Paint(FIVE_REDS);

    battle->TriggerAbilities(AnimationManager::GetNewRootAction(), AbilityTrigger::BEFORE_TURN, nullptr);
    // The magnets have reached their squares and shake there.
    Seconds(1.4);
    // The picture is saved only when the environment variable names a path; getenv gives null
    // otherwise, and the checks do not depend on it.
    if (const char* path = std::getenv("NANOLINK_MAGNETS_PNG")) renderer.SaveScreenshot(path);
    engine::Pixmap frame = renderer.ReadFrame();
    engine::Object* layer = flying->flyingIconsParent.Get();
    int magnetsDrawn = 0;
    for (int i = 0; i < layer->childCount(); ++i) {
        engine::Object* magnet = layer->GetChild(i);
        // Other flying objects can share this layer, so the magnets are picked by name.
        if (magnet->name != "EnemyMagnetEffect") continue;
        // The bend of the horseshoe is grey; the board under it is not.
        const engine::Vec2 bend = ScreenCentre(magnet->FindChild("Bend"));
        // Screen positions count upwards from the bottom and image rows downwards from the top, so
        // y is mirrored in the 1000 high frame: 300 becomes row 699.
        const engine::Rgba pixel = frame.At(static_cast<int>(bend.x), 999 - static_cast<int>(bend.y));
        // Grey means that red and blue differ by less than 30, with red between 101 and 199, which
        // leaves out near-black and near-white.
        magnetsDrawn += std::abs(pixel.r - pixel.b) < 30 && pixel.r > 100 && pixel.r < 200;
    }
    EXPECT_EQ(magnetsDrawn, 3);

    Seconds(3);
    if (const char* path = std::getenv("NANOLINK_BOMBS_PNG")) renderer.SaveScreenshot(path);
    EXPECT_EQ(Squares(ColorEnum::Bomb), 2);
    EXPECT_EQ(Squares(ColorEnum::Empty), 3);
}

// The battle's pictures and motion on the real scene, headless on real frames: the victory picture's
// animation and its sounds, the heroes' animation states, the ice wall's posts, the tips a tap opens,
// the first lesson's hidden badbots, a projectile's bounce off a shield, the wall's and the badbots'
// numbers, readable, and each badbot of a crowded wave taking the taps at its middle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/animator/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/VictoryImage.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/EnemyShieldData.h"
#include "game/battle/combat/EnemyShieldStep.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/IceWall.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/NavBar.h"
#include "game/menus/TopBar.h"
#include "game/player/UserHeroData.h"
#include "game/presentation/OverlayTip.h"
#include "game/presentation/OverlayTipShower.h"
#include "game/tutorials/TutorialBattle.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/scenes/BattleSceneFixture.h"
#include "tests/support/LayoutCheck.h"

namespace {

// Draws the frames again for a moment and keeps the one `frames` later as a picture.
class LaterShot {
public:
    void Take(const std::string& name, int frames) {
        if (due_ > 0) return;
        due_ = frames;
        name_ = name;
        drawingWas_ = engine::Renderer::Current().drawing;
        engine::Renderer::Current().drawing = true;
    }
    // Once a frame, before it is drawn.
    void Tick() {
        if (due_ == 0 || --due_ > 0) return;
        if (const char* folder = std::getenv("NANOLINK_SCREENSHOTS"); folder && *folder)
            engine::Renderer::Current().SaveScreenshot(std::string(folder) + "/" + name_ + ".png");
        engine::Renderer::Current().drawing = drawingWas_;
    }

private:
    int due_ = 0;
    std::string name_;
    bool drawingWas_ = true;
};

// Watches the heroes' figures each frame: when each state was entered, when a hero's power first rose
// and when its damage label was emptied as its projectile left. Each hero's first entry into a state is
// drawn a few frames later and kept as a picture.
class HeroWatch : public engine::Component {
public:
    struct Seen {
        std::string state;
        float lastTime = 0;
        std::map<std::string, double> firstEntered;
        double poweredAt = -1;
        double labelEmptiedAt = -1;
        bool labelShown = false;
    };
    std::vector<engine::Handle<Hero>> heroes;
    std::vector<Seen> seen;

protected:
    void LateUpdate() override {
        shot_.Tick();
        seen.resize(heroes.size());
        const double now = engine::Time::timeAsDouble();
        for (size_t i = 0; i < heroes.size(); ++i) {
            Hero* hero = heroes[i].Get();
            if (!hero || !hero->animator) continue;
            Seen& watch = seen[i];
            const engine::AnimatorStateInfo playing = hero->animator->GetCurrentAnimatorStateInfo(0);
            const float time = playing.normalizedTime * playing.length;
            if (playing.name != watch.state || time < watch.lastTime) {
                watch.state = playing.name;
                if (!watch.firstEntered.contains(playing.name)) {
                    watch.firstEntered[playing.name] = now - time;
                    // The pose a little way in.
                    if (i == 0 && playing.name != "Idle") shot_.Take("hero_" + playing.name, 7);
                }
            }
            watch.lastTime = time;
            if (watch.poweredAt < 0 && hero->turnMultiplier > 0) watch.poweredAt = now;
            const bool shown = hero->damageText && !hero->damageText->text().empty();
            if (watch.labelShown && !shown && watch.labelEmptiedAt < 0 &&
                watch.firstEntered.contains("Attack"))
                watch.labelEmptiedAt = now;
            watch.labelShown = shown;
        }
    }

private:
    LaterShot shot_;
};

// Follows every loose symbol on the flying layer from where it first stood to where it was last seen.
class SquareWatch : public engine::Component {
public:
    struct Flight {
        engine::Handle<engine::Object> square;
        engine::Vec3 first;
        engine::Vec3 last;
        // Where the places of interest stood when the symbol was first seen.
        std::vector<engine::Vec3> spots;
    };
    std::vector<Flight> flights;
    engine::Handle<engine::Object> layer;
    std::function<std::vector<engine::Vec3>()> spots;

protected:
    void LateUpdate() override {
        shot_.Tick();
        for (Flight& flight : flights)
            if (engine::Object* square = flight.square.Get()) flight.last = square->transform.position();
        engine::Object* parent = layer.Get();
        for (int i = 0; parent && i < parent->childCount(); ++i) {
            engine::Object* child = parent->GetChild(i);
            if (!child->GetComponent<ColorSquare>()) continue;
            bool known = false;
            for (const Flight& flight : flights) known = known || flight.square.Get() == child;
            if (known) continue;
            const engine::Vec3 at = child->transform.position();
            flights.push_back({child, at, at, spots ? spots() : std::vector<engine::Vec3>{}});
            // One that rises from right by a spot: drawn on its way.
            for (const engine::Vec3& spot : flights.back().spots)
                if ((at - spot).Length() < 100 && at.y > spot.y) shot_.Take("shield_bounce", 4);
        }
    }

private:
    LaterShot shot_;
};

class BattlePicturesTest : public BattleSceneFixture {
protected:
    static int StartsOf(const std::string& clip) {
        return static_cast<int>(engine::Audio::Current().silent()->StartsOf(clip).size());
    }
    // The drawn pixel of the picture's part at an offset from its centre.
    engine::Rgba PartPixel(const engine::Object& picture, const char* part, engine::Vec2 offset) const {
        const engine::Object* found = picture.FindChild(part);
        EXPECT_NE(found, nullptr) << part;
        if (!found) return {};
        return PixelAt(engine::Renderer::Current().ReadFrame(), ScreenOf(found) + offset);
    }
};

// Each sound of the victory picture starts on the frame its animation passes the sound's key frame, once,
// and the part it belongs to is drawn then.
TEST_F(BattlePicturesTest, TheVictoryPicturesAnimationPlaysEachOfItsFourSoundsAtItsKeyFrame) {
    PlayTheFirstLevelWithoutItsLesson();
    ASSERT_TRUE(Open());
    ASSERT_TRUE(UntilReady());
    scene->battle->OnWin();
    struct Moment {
        const char* clip;
        float at;
        const char* part;
        // Where on the part to look, in pixels from its centre: a place that the part covers whole.
        engine::Vec2 look;
        double heardAt = -1;
        engine::Rgba before{};
        int lookAt = -1;
        float partContrast = 0;
    } moments[] = {{"clipFanfare", VictoryImage::FANFARE_AT, "Banner", {150, 0}},
                   {"clipGears", VictoryImage::GEARS_AT, "BigGear", {0, 15}},
                   {"clipCrank", VictoryImage::CRANK_AT, "Crank", {0, 0}},
                   {"clipExplosion", VictoryImage::EXPLOSION_AT, "Blast", {0, 100}}};
    for (const Moment& moment : moments) EXPECT_EQ(StartsOf(moment.clip), 0) << moment.clip;
    constexpr int LOOK_AFTER = 15;
    // The picture stays up until the menus take over, after about 4.5 s.
    engine::Handle<engine::Object> shown;
    for (int frame = 0; frame < 230; ++frame) {
        Frames(1);
        if (!shown) shown = VictoryPicture();
        engine::Object* picture = shown.Get();
        if (!picture) continue;
        const engine::AnimatorStateInfo playing =
            picture->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0);
        const double played = playing.IsName("Victory") ? playing.normalizedTime * playing.length : 99;
        for (Moment& moment : moments) {
            if (moment.heardAt < 0 && StartsOf(moment.clip) > 0) {
                moment.heardAt = played;
                moment.lookAt = frame + LOOK_AFTER;
                moment.before = PartPixel(*picture, moment.part, moment.look);
                SaveShot(std::string("victory_") + moment.clip);
            }
            // A moment later its part has come and changed the picture where it stands.
            if (frame != moment.lookAt) continue;
            const engine::Rgba after = PartPixel(*picture, moment.part, moment.look);
            moment.partContrast =
                static_cast<float>(std::abs(after.r - moment.before.r) + std::abs(after.g - moment.before.g) +
                                   std::abs(after.b - moment.before.b));
            SaveShot(std::string("victory_") + moment.clip + "_after");
        }
    }
    ASSERT_NE(shown.Get(), nullptr);
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.clip);
        EXPECT_EQ(StartsOf(moment.clip), 1);
        // Heard on the first frame at or past its key frame.
        EXPECT_GE(moment.heardAt, moment.at - 1e-4);
        EXPECT_LT(moment.heardAt, moment.at + kFrame + 1e-4);
        EXPECT_GT(moment.partContrast, 90) << moment.partContrast;
    }
    EXPECT_TRUE(shown->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Shine"));
}

// A team of three: each hero's figure swells as the first symbol of a link is about to reach it, lunges
// as its projectile is made, and drops at the victory, one after another at 0.07 s apart, out of its
// frame.
TEST_F(BattlePicturesTest, AHerosFigureSwellsAsALinkPowersItLungesAsItAttacksAndDropsInTurnAtTheVictory) {
    PlayTheFirstLevelWithoutItsLesson();
    UserData& record = *UserDataManager::instance()->userData;
    for (const char* bot : {"1_CC_retrobot_green", "1_CC_sentinel_red"})
        record.AddHero(std::make_shared<UserHeroData>(bot));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(UntilReady());
    ASSERT_EQ(scene->team->heroes.size(), 3u);
    auto* watch = engine::Object::Create("HeroWatch")->AddComponent<HeroWatch>();
    watch->heroes = scene->team->heroes;
    const auto attacked = [&] {
        for (const HeroWatch::Seen& seen : watch->seen)
            if (seen.labelEmptiedAt >= 0) return true;
        return false;
    };
    for (int second = 0; second < 60 && !attacked(); ++second) PlayByHints(1);
    ASSERT_TRUE(attacked());
    ASSERT_FALSE(Over());
    Frames(10);

    int powered = 0;
    for (size_t i = 0; i < watch->seen.size(); ++i) {
        SCOPED_TRACE(i);
        const HeroWatch::Seen& seen = watch->seen[i];
        if (seen.poweredAt < 0) continue;
        ++powered;
        // The swell starts as the first symbol is 0.05 s from landing.
        ASSERT_TRUE(seen.firstEntered.contains("GetPower"));
        EXPECT_NEAR(seen.poweredAt - seen.firstEntered.at("GetPower"), 0.05, kFrame + 1e-3);
        if (seen.labelEmptiedAt < 0) continue;
        // The lunge as its projectile is made; the damage leaves its label 0.07 s later.
        ASSERT_TRUE(seen.firstEntered.contains("Attack"));
        EXPECT_NEAR(seen.labelEmptiedAt - seen.firstEntered.at("Attack"), Hero::PROJECTILE_DELAY,
                    kFrame + 1e-3);
    }
    EXPECT_GE(powered, 1);

    const double wonAt = engine().time();
    scene->battle->OnWin();
    Seconds(1);
    for (size_t i = 0; i < watch->seen.size(); ++i) {
        SCOPED_TRACE(i);
        const HeroWatch::Seen& seen = watch->seen[i];
        ASSERT_TRUE(seen.firstEntered.contains("Drop"));
        EXPECT_NEAR(seen.firstEntered.at("Drop") - wonAt,
                    static_cast<double>(i) * GameEngine::HERO_DROP_INTERVAL, kFrame + 1e-3);
        // Out of its frame, which clips it.
        Hero* hero = scene->team->heroes[i].Get();
        EXPECT_NE(hero->GetComponent<engine::RectMask>(), nullptr);
        EXPECT_LT(hero->animator->gameObject()->transform.anchoredPosition().y,
                  -hero->gameObject()->transform.sizeDelta().y);
    }
}

// The wall's posts stand at its ends on a level with a wall and are gone on the first lesson's, which has
// none: checked on the objects and on the pixels where the posts stand.
TEST_F(BattlePicturesTest, TheWallsPostsShowOnALevelWithAWallAndNotOnOneWithout) {
    struct Case {
        const char* level;
        bool lesson;
        bool wall;
    } cases[] = {{"Level_1_1_1", true, false}, {"Level_1_1_2", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        if (!c.lesson) TutorialManager::instance()->tutorialsByLevelNum.erase(2);
        ASSERT_TRUE(Open(c.level));
        ASSERT_TRUE(UntilReady());
        Seconds(1);
        // The two posts, the two glows behind the wall's number and its health bar.
        ASSERT_EQ(scene->ice->wallImages.size(), 5u);
        const engine::Pixmap frame = engine::Renderer::Current().ReadFrame();
        SaveShot(std::string("wall_posts_") + c.level);
        for (const auto& post : scene->ice->wallImages) {
            EXPECT_EQ(post->activeInHierarchy(), c.wall);
            if (post->name != "WallPost") continue;
            // The frosted pillar is pale blue; the battle behind it is not.
            const engine::Rgba pixel = PixelAt(frame, ScreenOf(post.Get()));
            EXPECT_EQ(pixel.b > 200 && pixel.b > pixel.r + 20, c.wall)
                << int(pixel.r) << " " << int(pixel.g) << " " << int(pixel.b);
        }
        scene->battle->OnQuit();
        Frames(5);
    }
}

// In the menus a tap on the level ring, through the hit testing at its place on screen, opens its tip
// over the menus and the next tap closes it; the menus' and the dialogs' buttons click as they are
// pressed.
TEST_F(BattlePicturesTest, AMenuTapOpensTheLevelRingsTipAndTheNextClosesItAndMenuAndDialogButtonsClick) {
    // Past a new player's intro.
    MovieManager::instance()->StopIntroMovie();
    Frames(30);
    NavBar* nav = menu->navBar.Get();
    ASSERT_NE(nav, nullptr);
    // The map, where the top bar shows the level ring.
    if (menu->currentView.Get() != menu->mapView.Get()) menu->MapView(nullptr, false, false);
    Frames(30);
    SaveShot("tip_menu_start");
    ASSERT_EQ(menu->currentView.Get(), menu->mapView.Get());
    engine::Object* ring = menu->topBar->xpBar.Get();
    ASSERT_TRUE(ring->activeInHierarchy());
    auto* shower = ring->GetComponent<OverlayTipShower>();
    ASSERT_NE(shower, nullptr);
    const int clicks = StartsOf("clipButton");

    const engine::Pixmap closed = engine::Renderer::Current().ReadFrame();
    engine::Pointer::Tap(ScreenOf(ring));
    Frames(5);
    ASSERT_TRUE(shower->isShowing());
    OverlayTip* tip = shower->overlayTip.Get();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->gameObject()->activeInHierarchy());
    EXPECT_EQ(tip->text->text(), shower->content);
    // The tip's panel is drawn where it stands.
    const engine::Pixmap open = engine::Renderer::Current().ReadFrame();
    const engine::Vec2 at = ScreenOf(tip->gameObject()) + engine::Vec2{0, 30};
    EXPECT_NE(PixelAt(open, at), PixelAt(closed, at));
    SaveShot("tip_level_ring");
    engine::Pointer::Tap(ScreenOf(ring));
    Frames(5);
    EXPECT_FALSE(shower->isShowing());
    EXPECT_FALSE(tip->gameObject()->activeInHierarchy());
    // The ring is no button.
    EXPECT_EQ(StartsOf("clipButton"), clicks);

    // A menu button, then a dialog's: the battle's pause dialog and its help.
    struct Press {
        const char* what;
        std::function<engine::Object*()> button;
    } presses[] = {
        {"the nav bar's home", [&] { return nav->homeButtonTransform.Get(); }},
        {"the nav bar's map", [&] { return nav->mapButtonTransform.Get(); }},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.what);
        const int before = StartsOf("clipButton");
        engine::Pointer::Tap(ScreenOf(press.button()));
        Frames(20);
        EXPECT_EQ(StartsOf("clipButton"), before + 1);
    }
    PlayTheFirstLevelWithoutItsLesson();
    ASSERT_TRUE(Open());
    ASSERT_TRUE(UntilReady());
    engine::Pointer::Tap(ScreenOf(scene->pauseButton->gameObject()));
    Frames(20);
    ASSERT_NE(PauseDialog::currentDialog.Get(), nullptr);
    engine::Object* help = PauseDialog::currentDialog->gameObject()->FindChild("Panel/Help");
    ASSERT_NE(help, nullptr);
    const int before = StartsOf("clipButton");
    engine::Pointer::Tap(ScreenOf(help));
    Frames(20);
    EXPECT_EQ(StartsOf("clipButton"), before + 1);
    ASSERT_NE(scene->dialogs->referenceGuide.Get(), nullptr);
}

// A hero's projectile that meets a shielded badbot bounces off it by three world units, as one that
// meets a frozen wall does, not by three of this game's units, which nobody would see.
TEST_F(BattlePicturesTest, AProjectileBouncesOffAShieldedBadbotByThreeWorldUnits) {
    PlayTheFirstLevelWithoutItsLesson();
    ASSERT_TRUE(Open());
    ASSERT_TRUE(UntilReady());
    // Shields no link of the level can break.
    std::vector<AbilityPtr> givers;
    for (const auto& handle : scene->levels->GetLiveEnemies()) {
        Enemy* enemy = handle.Get();
        auto giver = std::make_shared<Ability>();
        giver->owner = enemy->GetComponent<AbilityUser>();
        givers.push_back(giver);
        auto shield = std::make_shared<EnemyShieldData>();
        shield->steps.push_back(*EnemyShieldStep::FromRecord("bonus", ColorEnum::None, 1000));
        engine::Object* picture = engine::Object::Create("ShieldPicture");
        auto* bubble = picture->AddComponent<engine::Image>();
        bubble->SetSprite(engine::SpriteLibrary::Current().Find("circle"));
        bubble->SetColor({0.4f, 0.8f, 1, 0.35f});
        enemy->GainShield(giver.get(), shield, picture);
        ASSERT_TRUE(enemy->IsCurrentlyShielded());
    }
    auto* watch = engine::Object::Create("SquareWatch")->AddComponent<SquareWatch>();
    watch->layer = FlyingIconManager::instance()->flyingIconsParent;
    watch->spots = [this] {
        std::vector<engine::Vec3> spots;
        for (const auto& handle : scene->levels->GetLiveEnemies())
            spots.push_back(handle->hitSpot->transform.position());
        return spots;
    };
    // A bounce leaves a badbot's hit spot (it is first seen a frame on its way) and ends above it; the
    // projectiles that hit end at the spot, and the badbots' own fly down to the wall.
    struct Bounce {
        engine::Vec3 from, to;
    };
    const auto bounce = [&]() -> std::optional<Bounce> {
        for (const SquareWatch::Flight& flight : watch->flights) {
            if (flight.square || flight.spots.empty()) continue;
            // The spot it left: the nearest, as the badbots stand side by side.
            engine::Vec3 spot = flight.spots.front();
            for (const engine::Vec3& other : flight.spots)
                if ((flight.first - other).Length() < (flight.first - spot).Length()) spot = other;
            if ((flight.first - spot).Length() < Enemy::WORLD_UNIT && (flight.last - spot).Length() > 10 &&
                flight.last.y > spot.y)
                return Bounce{spot, flight.last};
        }
        return std::nullopt;
    };
    for (int second = 0; second < 60 && !bounce(); ++second) PlayByHints(1);
    const std::optional<Bounce> off = bounce();
    ASSERT_TRUE(off.has_value());
    EXPECT_NEAR((off->to - off->from).Length(), 3 * Enemy::WORLD_UNIT, 1);
    // The shields took every hit.
    for (const auto& handle : scene->levels->GetLiveEnemies()) {
        const auto* health = handle->GetComponent<Health>();
        EXPECT_EQ(health->currentHealth(), health->maxHealth);
    }
}

// A wall knocked far below nothing reads 0, whatever its health fell to.
TEST_F(BattlePicturesTest, TheWallsNumberNeverReadsBelowNoughtUnderTheLossDialog) {
    PlayTheFirstLevelWithoutItsLesson();
    ASSERT_TRUE(Open());
    LevelData* level = scene->levels->levelData;
    level->difficulty *= 200;
    menu->StartGame(level, 0, 0);
    ASSERT_TRUE(UntilReady());
    PlayByHints(120);
    ASSERT_TRUE(Over());
    Frames(40);
    ASSERT_NE(OpenDialog(), nullptr);
    EXPECT_LT(scene->wall->currentHealth(), 0) << "the last hit took the wall below nothing";
    EXPECT_EQ(scene->wall->label->text(), "0");
    SaveShot("loss_wall_number");
}

// The wall's number and each badbot's number on its bar, in every bar colour, stand out at least 3:1 from
// what is drawn behind them, with the wave's words over the battle.
TEST_F(BattlePicturesTest, TheWallsNumberAndTheBadbotsNumbersStandOutFromWhatIsBehindThem) {
    TutorialManager::instance()->tutorialsByLevelNum.erase(2);
    ASSERT_TRUE(Open("Level_1_1_2"));
    ASSERT_TRUE(UntilReady());
    Seconds(1);
    const auto enemies = scene->levels->GetLiveEnemies();
    ASSERT_FALSE(enemies.empty());
    layout_check::Options battle;
    battle.untappableMayCover = true;
    for (const char* colour : {"red", "green", "ltblue", "dkblue", "purple"}) {
        SCOPED_TRACE(colour);
        for (const auto& enemy : enemies)
            SpriteReferencesManager::SetSprite(std::string("enemyHealthBarFill_") + colour,
                                               *enemy->GetComponent<Health>()->sliderFillImage);
        Frames(1);
        SaveShot(std::string("battle_numbers_") + colour);
        std::string problems;
        for (const layout_check::Problem& problem : layout_check::Check(battle))
            problems += problem.ToString() + "\n";
        EXPECT_EQ(problems, "");
    }
}

}  // namespace

TEST_F(BattlePicturesTest, InABossWaveOfThreeATapAtEachBadbotsMiddleAimsAtThatBadbot) {
    // The last wave of the last level: a big boss between two badbots.
    engine::Random::Seed(1);
    ASSERT_TRUE(Open("Level_7_3_5"));
    ASSERT_TRUE(UntilReady());
    scene->levels->CheatSkipToLastWave();
    {
        NotDrawing offWhileTheWaveComes;
        for (int frame = 0; frame < 600 && scene->levels->GetLiveEnemies().size() < 3; ++frame) Frames(1);
        if (TutorialManager* lessons = TutorialManager::instance(); lessons && lessons->tutorial)
            lessons->StopTutorial();
        ASSERT_TRUE(UntilReady());
        Seconds(1);
    }
    Frames(1);
    SaveShot("boss_wave_of_three");
    const std::vector<engine::Handle<Enemy>> wave = scene->levels->GetLiveEnemies();
    ASSERT_EQ(wave.size(), 3u);
    for (const engine::Handle<Enemy>& enemy : wave) {
        const std::string name = enemy->gameCharacter->characterData->name;
        scene->levels->SetCurrentTarget(nullptr, false);
        engine::Vec3 corners[4];
        TutorialBattle::PictureOf(enemy.Get())->transform.GetWorldCorners(corners);
        engine::Pointer::Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[1].y) / 2});
        Frames(2);
        EXPECT_EQ(scene->levels->currentTarget(), enemy.Get()) << "a tap at the middle of " << name;
    }
}

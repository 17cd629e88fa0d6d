// The battle's flourishes on the shipped content, headless on real frames, checked at the pixels drawn:
// the multi-attack banner at its link, the wave banner over the board at two window sizes, the lesson
// trace of a link in both its colours, the gain and loss marks of the bars, and the burst of an ability.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/abilities/AbilityBar.h"
#include "game/battle/board/Line.h"
#include "game/battle/combat/Enemy.h"
#include "game/presentation/CustomScaler.h"
#include "game/presentation/DeltaSlider.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/scenes/BattleSceneFixture.h"

namespace {

class BattleFlourishesTest : public BattleSceneFixture {
protected:
    // The window's size in pixels; the fixture opens at half the design size.
    void UseWindow(int width, int height) {
        engine::Renderer::Current().SetDevice(engine::HeadlessDevice::Create(width, height));
        windowHeight = height;
        Frames(2);
    }
    engine::Rgba Pixel(const engine::Pixmap& frame, engine::Vec2 screen) const {
        return frame.At(static_cast<int>(screen.x), windowHeight - 1 - static_cast<int>(screen.y));
    }
    // A plain level, past its opening, ready for links.
    void OpenPlainLevel() {
        ASSERT_TRUE(Open("7"));
        ASSERT_TRUE(UntilReady());
    }
    // Four squares in a row whose ends match (or not), as the board holds them now.
    std::vector<GridSquare*> RowLink(bool endsMatch) const {
        for (int row = 0; row < Grid::rows; ++row)
            for (int col = 0; col + 3 < Grid::cols; ++col) {
                std::vector<GridSquare*> link;
                for (int i = 0; i < 4; ++i) link.push_back(scene->grid->GetGridSquare(col + i, row));
                const ColorEnum first = link.front()->state.color;
                const bool match = first == link.back()->state.color;
                if (match == endsMatch && link[1]->state.color != ColorEnum::Bomb &&
                    first != ColorEnum::Heart)
                    return link;
            }
        return {};
    }
    // A link of a bot's colour (not hearts) the board holds now, or none.
    std::vector<GridSquare*> BotLink() const {
        for (const auto& handle : scene->grid->gridSquares) {
            GridSquare* square = handle.Get();
            if (!square || !square->CanLink() || square->state.color == ColorEnum::Heart) continue;
            std::vector<GridSquare*> found = scene->grid->FindHintLinkFrom({square});
            if (found.size() >= 2 && found.front()->state.color == square->state.color) return found;
        }
        return {};
    }
    // Whether the mark shows: a gain mark has a width, a loss mark reaches past the fill that hides the rest
    // of it.
    static bool MarkShows(const DeltaSlider* mark) {
        const float width = mark->deltaImage->transform().size().x;
        return mark->negativeDeltas ? width > mark->slider->fillRect->size().x + 4 : width > 1;
    }
    // Frames until the mark shows, at most `seconds`.
    bool UntilMarkShows(const DeltaSlider* mark, double seconds) {
        for (double waited = 0; waited < seconds; waited += kFrame) {
            if (MarkShows(mark)) return true;
            Frames(1);
        }
        return false;
    }
    // The screen point a fraction of the way along the mark's width, at its middle.
    static engine::Vec2 AlongMark(const DeltaSlider* mark, float fraction) {
        const engine::Transform& place = mark->deltaImage->transform();
        const engine::Rect area = place.rect();
        const engine::Vec3 point =
            place.TransformPoint({area.x + area.width * fraction, area.y + area.height / 2, 0});
        return point.xy();
    }
    // Pixels near `colour` (every channel within `slack`) on a row of the frame from x0 to x1.
    int CountNear(const engine::Pixmap& frame, float x0, float x1, float y, engine::Rgba colour,
                  int slack) const {
        int found = 0;
        for (float x = x0; x <= x1; x += 1) {
            const engine::Rgba p = Pixel(frame, {x, y});
            if (std::abs(p.r - colour.r) <= slack && std::abs(p.g - colour.g) <= slack &&
                std::abs(p.b - colour.b) <= slack)
                ++found;
        }
        return found;
    }
    engine::Object* FlyingChild(const std::string& name) const {
        engine::Object* layer = FlyingIconManager::instance()->flyingIconsParent.Get();
        for (int i = 0; layer && i < layer->childCount(); ++i)
            if (layer->GetChild(i)->name == name) return layer->GetChild(i);
        return nullptr;
    }

    int windowHeight = HEIGHT;
};

TEST_F(BattleFlourishesTest, TheMultiAttackBannerFadesInAtItsLinkGrowsAndFloatsAway) {
    OpenPlainLevel();
    const std::vector<GridSquare*> link = BotLink();
    ASSERT_GE(link.size(), 2u);
    // The first hero takes the link's colour, as a colour-changing ability would give it.
    Hero* hero = scene->team->heroes.front().Get();
    hero->colorOverride = link.front()->state.color;
    hero->colorOverrideTurns = 1;
    // Four links of the hero's colour have arrived this turn: this one is the fifth.
    hero->numMatches = scene->team->aoeLinksNeeded - 1;
    const engine::Vec3 lastSquare = link.back()->transform().position();
    Drag(link);
    engine::Object* banner = FlyingChild("MultiAttack");
    ASSERT_NE(banner, nullptr);
    auto* image = banner->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_NE(image->sprite(), nullptr);
    EXPECT_LT(banner->transform.localScale().x, 1);
    EXPECT_LT(image->color().a, 1);
    // At its link's last square, full size and opaque after a quarter of a second.
    Seconds(0.2);
    EXPECT_NEAR(banner->transform.localScale().x, 1, 0.01);
    EXPECT_NEAR(image->color().a, 1, 0.01);
    const engine::Vec3 at = banner->transform.position();
    EXPECT_NEAR(at.x, lastSquare.x, 60);
    const engine::Pixmap frame = engine::Renderer::Current().ReadFrame();
    SaveShot("flourish_multi_attack");
    // The ribbon's red band above and below its words, and its white words across the middle.
    int red = 0;
    int white = 0;
    const engine::Rect shown = image->transform().rect();
    const float scale = static_cast<float>(WIDTH) / CustomScaler::DESIGN_WIDTH;
    for (int i = -20; i <= 20; ++i) {
        const float x = at.x + shown.width * scale * 0.35f * static_cast<float>(i) / 20;
        for (int j = -8; j <= 8; ++j) {
            const engine::Rgba p =
                Pixel(frame, {x, at.y + shown.height * scale * 0.25f * static_cast<float>(j) / 8});
            if (p.r > p.g + 60 && p.r > p.b + 60) ++red;
            if (p.r > 220 && p.g > 220 && p.b > 220) ++white;
        }
    }
    EXPECT_GT(red, 100);
    EXPECT_GT(white, 30);
    // It floats up and goes.
    Seconds(0.6);
    ASSERT_EQ(FlyingChild("MultiAttack"), banner);
    EXPECT_GT(banner->transform.position().y, at.y + 10);
    Seconds(1);
    EXPECT_EQ(FlyingChild("MultiAttack"), nullptr);
}

// The banner slides to the screen's centre over the board's top row, growing, and rests under the pause
// button, clear of the board; its words are drawn over the symbols at both window sizes.
TEST_F(BattleFlourishesTest, TheWaveBannerIsDrawnOverTheBoardAndRestsClearOfItAtBothWindowSizes) {
    struct Case {
        int width, height;
    } cases[] = {{WIDTH, HEIGHT}, {1152, 2048}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        if (c.width != WIDTH) {
            QuitAndStartAgain();
            UseWindow(c.width, c.height);
            if (UserDataManager* users = UserDataManager::instance()) MarkMenuTutorialsSeen(*users->userData);
        }
        ASSERT_TRUE(Open("7"));
        engine::Text* banner = scene->battle->waveText.Get();
        // At the centre, at its fullest.
        bool atCentre = false;
        for (int i = 0; i < 600 && !atCentre; ++i) {
            Frames(1);
            atCentre = banner->text() == "Wave 1 of 3" && banner->fontSize() == 78 &&
                       banner->transform().localScale().x > 1.2f;
        }
        ASSERT_TRUE(atCentre);
        const engine::Pixmap shown = engine::Renderer::Current().ReadFrame();
        SaveShot("flourish_wave_banner_" + std::to_string(c.width));
        // The board's top row, where the words cross it.
        float top = -1e9f;
        for (const auto& square : scene->grid->gridSquares)
            if (square) top = std::max(top, square->transform().position().y);
        const float scale = static_cast<float>(c.width) / CustomScaler::DESIGN_WIDTH;
        const float middle = static_cast<float>(c.width) / 2;
        const engine::Vec2 centre = banner->transform().position().xy();
        EXPECT_NEAR(centre.x, middle, 2);
        EXPECT_NEAR(centre.y, static_cast<float>(c.height) / 2, 2);
        EXPECT_LT(centre.y, top + BattleScene::SQUARE_SIZE * scale / 2) << "over the top row";
        auto whiteOnTopRow = [&](const engine::Pixmap& frame) {
            int white = 0;
            for (float y = centre.y - 30 * scale; y <= centre.y + 30 * scale; y += 2 * scale)
                white +=
                    CountNear(frame, middle - 220 * scale, middle + 220 * scale, y, {255, 255, 255, 255}, 12);
            return white;
        };
        const int whileShown = whiteOnTopRow(shown);
        // At rest, under the pause button and above the board's top row.
        Seconds(2);
        ASSERT_EQ(banner->text(), "Wave 1 of 3");
        const engine::Pixmap after = engine::Renderer::Current().ReadFrame();
        SaveShot("flourish_wave_rest_" + std::to_string(c.width));
        EXPECT_GT(whileShown, 150 * scale * scale);
        EXPECT_LT(whiteOnTopRow(after) * 4, whileShown);
        const engine::Vec2 rest = banner->transform().position().xy();
        EXPECT_GT(rest.y - banner->fontSize() * scale, top + BattleScene::SQUARE_SIZE * scale / 2);
        EXPECT_LT(rest.x, middle / 2);
        const engine::Vec2 pause = ScreenOf(scene->pauseButton->gameObject());
        EXPECT_LT(rest.y, pause.y - 55 * scale) << "under the pause button";
        // The words at rest, white on the battle's backdrop.
        EXPECT_GT(
            CountNear(after, rest.x - 80 * scale, rest.x + 80 * scale, rest.y, {255, 255, 255, 255}, 12), 4);
    }
}

// The final wave's sign swells in at the screen's centre with its embers around it, and "Final Wave" is
// left in its place.
TEST_F(BattleFlourishesTest, TheFinalWaveShowsTheBossSignWithItsEmbers) {
    OpenPlainLevel();
    GameEngine* battle = scene->battle.Get();
    // The wave loading before the level's last wave.
    scene->levels->currentWave = scene->levels->levelData->realNumWaves() - 2;
    battle->AnimateWaveText(AnimationManager::GetNewRootAction());
    engine::Image* sign = battle->bossSign.Get();
    engine::ParticleSystem* embers = battle->bossWaveParticles.Get();
    ASSERT_TRUE(sign->gameObject()->activeInHierarchy());
    Seconds(0.4);
    EXPECT_NEAR(sign->transform().localScale().x, 1, 0.01);
    ASSERT_GT(embers->particleCount(), 50);
    const engine::Pixmap frame = engine::Renderer::Current().ReadFrame();
    SaveShot("flourish_boss_wave");
    const engine::Vec2 centre = sign->transform().position().xy();
    EXPECT_NEAR(centre.x, WIDTH / 2.0f, 2);
    EXPECT_NEAR(centre.y, HEIGHT / 2.0f, 2);
    // The plate's red around its white word, and the embers drawn where they are.
    EXPECT_GT(CountNear(frame, centre.x - 100, centre.x + 100, centre.y + 70, {200, 60, 45, 255}, 60), 20);
    EXPECT_GT(CountNear(frame, centre.x - 90, centre.x + 90, centre.y, {255, 255, 255, 255}, 20), 10);
    int drawn = 0;
    for (const engine::Particle& p : embers->particles()) {
        const engine::Rgba at = Pixel(frame, embers->WorldPosition(p).xy());
        if (at.r > 200 && at.b < 150) ++drawn;
    }
    EXPECT_GT(drawn, embers->particleCount() / 3);
    Seconds(1.2);
    EXPECT_FALSE(sign->gameObject()->activeInHierarchy());
    EXPECT_EQ(battle->waveText->text(), "Final Wave");
}

// A rejected link is traced in red and a good one held on screen in yellow, along the link's squares
// and over the symbols.
TEST_F(BattleFlourishesTest, TheLessonTraceIsRedForARejectedLinkAndYellowForAGoodOne) {
    OpenPlainLevel();
    // The lessons' switches.
    GameEngine* battle = scene->battle.Get();
    battle->delayLinkClear = true;
    battle->linkClearDelay = 0.75f;
    battle->pauseOnError = true;
    engine::ParticleSystem* trace = battle->mistakeParticle.Get();
    struct Case {
        const char* name;
        bool endsMatch;
        engine::Rgba colour;
    } cases[] = {{"rejected", false, {255, 0, 0, 255}}, {"good", true, {255, 235, 4, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(UntilReady());
        Frames(30);
        const std::vector<GridSquare*> link = c.endsMatch ? BotLink() : RowLink(false);
        ASSERT_GE(link.size(), 2u);
        std::vector<engine::Vec3> squares;
        for (GridSquare* square : link) squares.push_back(square->transform().position());
        Drag(link);
        Frames(17);
        ASSERT_TRUE(battle->showingMistakeLine);
        ASSERT_TRUE(trace->gameObject()->activeInHierarchy());
        ASSERT_GT(trace->particleCount(), 10);
        const engine::Pixmap frame = engine::Renderer::Current().ReadFrame();
        SaveShot(std::string("flourish_trace_") + c.name);
        // The trace's colour where it has passed: on the first square and between the first two.
        int near = 0;
        for (float t : {0.0f, 0.5f}) {
            const engine::Vec3 at = squares[0] + (squares[1] - squares[0]) * t;
            near += CountNear(frame, at.x - 20, at.x + 20, at.y, c.colour, 40);
        }
        EXPECT_GT(near, 6);
        for (const engine::Particle& p : trace->particles()) {
            const engine::Color shown = trace->CurrentColor(p);
            EXPECT_NEAR(shown.r * 255, c.colour.r, 1);
            EXPECT_NEAR(shown.g * 255, c.colour.g, 1);
            EXPECT_NEAR(shown.b * 255, c.colour.b, 1);
            break;
        }
        // The next press on the board ends the trace.
        Seconds(1);
        engine::Pointer::Tap(ScreenOf(scene->grid->gameObject()));
        Frames(5);
        EXPECT_FALSE(trace->gameObject()->activeInHierarchy());
    }
}

// The wall's bar shows a hit as a pale mark past the shorter fill and a repair as a mint mark over the
// fill's new end; the enemies' bars show the heroes' hits, and the heroes' charge bars their charge.
TEST_F(BattleFlourishesTest, TheBarsMarkTheirGainsAndLosses) {
    OpenPlainLevel();
    Health* wall = scene->wall.Get();
    const DeltaSlider* loss = wall->deltaLoseSlider.Get();
    const DeltaSlider* gain = wall->deltaGainSlider.Get();
    ASSERT_NE(loss, nullptr);
    ASSERT_NE(gain, nullptr);
    // atPixels: the mark is wide enough on the screen to be counted at its pixels (an enemy's bar is a
    // few pixels high and a hit on it a sliver wide; its mark is checked on the objects drawn).
    auto expectMark = [this](const DeltaSlider* mark, engine::Rgba colour, const std::string& shot,
                             bool atPixels = true) {
        ASSERT_TRUE(UntilMarkShows(mark, 12)) << shot;
        const engine::Pixmap frame = engine::Renderer::Current().ReadFrame();
        SaveShot(shot);
        EXPECT_TRUE(mark->deltaImage->gameObject()->activeInHierarchy()) << shot;
        if (!atPixels) return;
        // The part of the mark the fill does not cover: the far end of a loss mark, all of a gain mark.
        const engine::Vec2 from = AlongMark(mark, mark->negativeDeltas ? 0.97f : 0.2f);
        const engine::Vec2 to = AlongMark(mark, mark->negativeDeltas ? 1.0f : 0.8f);
        EXPECT_GT(CountNear(frame, std::floor(from.x) - 1, to.x, from.y, colour, 30), 0) << shot;
    };
    const engine::Rgba lossColour{255, 244, 200, 255};
    const engine::Rgba gainColour{120, 255, 160, 255};

    // A hit on the wall.
    HeroManager::NonEnemyDamage(AnimationManager::GetNewRootAction(), 60);
    expectMark(loss, lossColour, "flourish_wall_loss");
    EXPECT_NEAR(loss->deltaImage->transform().size().x, wall->slider->transform().size().x - 2, 1)
        << "where the full fill stood";
    // It shrinks back to the fill after a quarter of a second, and a quarter more.
    Seconds(0.6);
    EXPECT_NEAR(loss->deltaImage->transform().size().x, wall->slider->fillRect->size().x - 2, 1);

    // A heart link repairs it at the end of the turn; the heroes hit the enemies and charge.
    Hero* hero = scene->team->heroes.front().Get();
    const DeltaSlider* charge = hero->GetComponent<AbilityUser>()->abilityBar->deltaGainSlider.Get();
    ASSERT_NE(charge, nullptr);
    std::vector<GridSquare*> hearts;
    for (const auto& handle : scene->grid->gridSquares) {
        GridSquare* square = handle.Get();
        if (!square || square->state.color != ColorEnum::Heart) continue;
        hearts = scene->grid->FindHintLinkFrom({square});
        if (hearts.size() >= 2 && hearts.back()->state.color == ColorEnum::Heart) break;
        hearts.clear();
    }
    ASSERT_GE(hearts.size(), 2u) << "a heart link on the board";
    // A team of stronger repairers, so the repair shows as more than a sliver.
    wall->recovery = 60;
    Drag(hearts);
    const std::vector<GridSquare*> link = BotLink();
    if (link.size() >= 2) {
        hero->colorOverride = link.front()->state.color;
        hero->colorOverrideTurns = 1;
        Drag(link);
    }
    scene->battle->StopTurn(false);
    expectMark(charge, gainColour, "flourish_charge_gain");
    expectMark(gain, gainColour, "flourish_wall_gain");
    bool enemyMarked = false;
    for (int i = 0; i < 600 && !enemyMarked; ++i) {
        for (const auto& enemy : scene->levels->GetLiveEnemies())
            if (const DeltaSlider* mark = enemy->GetComponent<Health>()->deltaLoseSlider.Get())
                if (MarkShows(mark)) {
                    enemyMarked = true;
                    expectMark(mark, lossColour, "flourish_enemy_loss", false);
                }
        Frames(1);
    }
    EXPECT_TRUE(enemyMarked);
}

// Using an ability bursts from its bar; the glow of a ready ability stops.
TEST_F(BattleFlourishesTest, UsingAnAbilityBurstsFromItsBar) {
    OpenPlainLevel();
    Hero* hero = scene->team->heroes.front().Get();
    auto* user = hero->GetComponent<AbilityUser>();
    user->firstActiveAbility()->SetChargeNeeded(0);
    Frames(10);
    AbilityBar* bar = user->abilityBar.Get();
    EXPECT_TRUE(bar->abilityGlow->isPlaying());
    EXPECT_FALSE(bar->abilityBurst->isPlaying());
    UseAbilityOf(hero);
    if (HasFatalFailure()) return;
    engine::ParticleSystem* burst = bar->abilityBurst.Get();
    for (int i = 0; i < 120 && burst->particleCount() == 0; ++i) Frames(1);
    Frames(6);
    EXPECT_FALSE(bar->abilityGlow->isPlaying());
    ASSERT_GT(burst->particleCount(), 20);
    const engine::Pixmap frame = engine::Renderer::Current().ReadFrame();
    SaveShot("flourish_ability_burst");
    // The sparks are drawn where they are, between gold and cyan, over whatever lies under them.
    int drawn = 0;
    for (const engine::Particle& p : burst->particles()) {
        const engine::Rgba at = Pixel(frame, burst->WorldPosition(p).xy());
        if (at.g >= 195 && at.r >= 100 && at.b >= 80) ++drawn;
    }
    EXPECT_GT(drawn, burst->particleCount() / 3);
}

}  // namespace

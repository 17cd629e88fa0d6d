// The battle's pictures and motion on the real scene, headless on real frames: the victory picture's
// animation and its sounds, the heroes' animation states, the ice wall's posts, the tips a tap opens,
// the first lesson's hidden badbots, a projectile's bounce off a shield and the wall's number.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/animator/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "game/battle/board/VictoryImage.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/battle/combat/BattleSceneFixture.h"

namespace {

class BattlePicturesTest : public BattleSceneFixture {
protected:
    void PlayTheFirstLevelWithoutItsLesson() { TutorialManager::instance()->tutorialsByLevelNum.erase(1); }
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

}  // namespace

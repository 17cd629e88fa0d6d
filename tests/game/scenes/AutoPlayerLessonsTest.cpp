// The app's auto player on lesson levels of the shipped content: it reads the steps' dialogs and taps
// them away, draws the links the steps ask for on their board pictures and answers the taps they wait
// for (the hero, its "Use", a badbot), until the level is won.
#include <gtest/gtest.h>

#include "game/battle/combat/Health.h"
#include "game/battle/combat/LevelManager.h"
#include "game/scenes/AutoPlayer.h"
#include "tests/game/tutorials/LessonSceneFixture.h"

namespace {

class AutoPlayerLessonsTest : public LessonSceneFixture {
protected:
    // The level opened with the auto player, played to its end, `step` shown on the way. With `weak`, every
    // badbot is left 1 health once it is there, for a shorter battle.
    void ExpectWonByTheAutoPlayer(const char* level, const char* step, bool weak) {
        ASSERT_TRUE(Open(level));
        auto* player = engine::Object::Create("AutoPlayer")->AddComponent<AutoPlayer>();
        player->scene = scene;
        bool stepShown = false;
        // Nothing here looks at the screen: frames are laid out but not drawn, which is most of a
        // frame's cost under the sanitizers.
        NotDrawing offWhilePlaying;
        ASSERT_TRUE(WaitFor(
            [&] {
                stepShown = stepShown || StepText() == step;
                if (weak && !Over()) Weaken();
                return Over();
            },
            600))
            << Status();
        EXPECT_TRUE(stepShown) << step;
        // Won: the wall stands and no badbot is left.
        EXPECT_GT(scene->wall->currentHealth(), 0) << Status();
        EXPECT_TRUE(scene->levels->GetLiveEnemies().empty()) << Status();
        EXPECT_GT(player->linksDrawn, 0);
    }
};

// Its steps hide squares and ask for more matches than two.
TEST_F(AutoPlayerLessonsTest, TheFirstLessonsLinksAreDrawnOnItsBoardPictures) {
    ExpectWonByTheAutoPlayer("Level_1_1_1", "Use exactly <b>4</b> symbols", false);
}

// It opens on a tap-to-close dialog (where the auto player once waited for good), then asks for the
// hero's ability, its "Use" and a badbot as the target.
TEST_F(AutoPlayerLessonsTest, TheAbilityLessonIsTappedThrough) {
    ExpectWonByTheAutoPlayer("Level_1_1_3", "TIP: Tap on a badbot to <b>TARGET</b> it.", true);
}

}  // namespace

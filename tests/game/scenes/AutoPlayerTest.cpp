// The scripted players, the app's auto player and the tests' finger, draw only links the board takes:
// a plain level played for a while through the pointer input shows no error text over the board.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/Text.h"
#include "game/battle/board/Line.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/scenes/BattleSceneFixture.h"

namespace {

class AutoPlayerTest : public BattleSceneFixture {
protected:
    // The error texts floating over the board now that were not there the frame before are counted.
    void CountNewErrorTexts() {
        std::set<const engine::Object*> now;
        engine::Object* layer = FlyingIconManager::instance()->flyingIconsParent.Get();
        for (engine::Text* text : layer->GetComponentsInChildren<engine::Text>(false)) {
            const std::string& shown = text->text();
            if (shown != Line::NO_MATCH_TEXT && shown != Line::TOO_SHORT_TEXT &&
                shown != Line::TOO_LONG_TEXT && shown != Line::NO_DIAGONALS_TEXT)
                continue;
            now.insert(text->gameObject());
            if (!seen_.count(text->gameObject())) ++errorTexts;
        }
        seen_ = now;
    }

    int errorTexts = 0;

private:
    std::set<const engine::Object*> seen_;
};

TEST_F(AutoPlayerTest, TheAutoPlayerAndTheTestsFingerDrawOnlyLinksTheBoardTakes) {
    engine::Random::Seed(5);
    TutorialManager::instance()->tutorialsByLevelNum.erase(2);
    ASSERT_TRUE(Open("Level_1_1_2"));
    ASSERT_TRUE(UntilReady());
    {
        SCOPED_TRACE("the app's auto player");
        auto* player = engine::Object::Create("AutoPlayer")->AddComponent<AutoPlayer>();
        player->scene = scene;
        NotDrawing offWhilePlaying;
        for (int frame = 0; frame < 60 * 20 && !Over(); ++frame) {
            Frames(1);
            CountNewErrorTexts();
        }
        EXPECT_GE(player->linksDrawn, 10);
        EXPECT_EQ(errorTexts, 0) << "of " << player->linksDrawn << " links";
        engine::Object::Destroy(player->gameObject());
        if (engine::Pointer::isPressed()) engine::Pointer::Release();
        Frames(5);
    }
    ASSERT_FALSE(Over());
    SCOPED_TRACE("the tests' finger");
    errorTexts = 0;
    NotDrawing offWhilePlaying;
    const int before = linksDrawn;
    for (int round = 0; round < 60 && !Over(); ++round) {
        PlayByHints(0.3);
        CountNewErrorTexts();
    }
    EXPECT_GE(linksDrawn - before, 10);
    EXPECT_EQ(errorTexts, 0) << "of " << linksDrawn - before << " links";
}

}  // namespace

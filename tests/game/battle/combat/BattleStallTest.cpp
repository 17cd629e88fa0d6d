// The level-45 boss played by the app's auto player with Grovekeeper on the team, on the real battle
// scene, seed after seed in one engine (NANOLINK_STALL_SEEDS, 3 by default): how long each battle takes,
// and where one stands that has not ended in 40 minutes of game time. A maintainer's measurement, not
// part of the suite (run it with --gtest_also_run_disabled_tests): such battles are not frozen, they go
// on for 40 to 60 turns while the verdants repair the wall faster than the badbots hurt it and the
// heroes' attacks bounce off the shields the auto player leaves standing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/battle/board/OptionalManager.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/EnemyShieldData.h"
#include "game/battle/combat/IceCube.h"
#include "game/battle/combat/IceWall.h"
#include "game/player/UserHeroData.h"
#include "game/player/UserTeamData.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/battle/combat/BattleSceneFixture.h"

namespace {

class BattleStallTest : public BattleSceneFixture {
protected:
    // The record owns `team` at `level` and fields it as its first team.
    void FieldTeam(const std::vector<std::string>& team, int level) {
        UserData& record = *UserDataManager::instance()->userData;
        for (const std::string& id : team) {
            record.AddHero(std::make_shared<UserHeroData>(id));
            record.GetUserHeroData(id)->level = level;
        }
        record.teams[0]->characterIDs = team;
    }
    // The wall and each live badbot: health, countdown, freeze and shield.
    std::string Situation() const {
        std::string seen = "turns " + std::to_string(scene->battle->turnsTaken) + ", wall " +
                           std::to_string(scene->wall->currentHealth());
        if (const IceWall* ice = OptionalManager<IceWall>())
            seen += ", cubes " + std::to_string(ice->GetAliveCubes().size()) + " of " +
                    std::to_string(ice->cubes.size());
        for (const auto& live : scene->levels->liveEnemies)
            if (const Enemy* enemy = live.Get()) {
                seen += ", " + enemy->gameCharacter->characterData->name + " " +
                        std::to_string(enemy->GetComponent<Health>()->currentHealth()) + " hp, in " +
                        std::to_string(enemy->turnsLeft()) + (enemy->frozen ? ", frozen" : "");
                if (enemy->shield)
                    seen += ", shield at step " + std::to_string(enemy->shield->currentStep) + " of " +
                            std::to_string(enemy->shield->steps.size());
            }
        return seen;
    }
};

TEST_F(BattleStallTest, DISABLED_TheLevel45BossWithGrovekeeperOnTheTeamEnds) {
    const char* seeds = std::getenv("NANOLINK_STALL_SEEDS");
    const int count = seeds ? std::atoi(seeds) : 3;
    for (int seed = 1; seed <= count; ++seed) {
        engine::Random::Seed(seed);
        FieldTeam({"3_UC1_decimator_ltblue", "7_EL_retrobot_purple", "7_EL_verdant_green",
                   "6_EC_decimator_dkblue", "6_EC_verdant_purple"},
                  20);
        ASSERT_TRUE(Open("Level_3_3_5"));
        auto* player = engine::Object::Create("AutoPlayer")->AddComponent<AutoPlayer>();
        player->scene = scene;
        NotDrawing offWhilePlaying;
        const double start = engine().time();
        for (int frame = 0; frame < 60 * 60 * 40 && !Over(); ++frame) {
            // The stories are not what is tested here.
            if (TutorialManager* lessons = TutorialManager::instance(); lessons && lessons->tutorial)
                lessons->StopTutorial();
            Frames(1);
        }
        std::printf("seed %d: %s after %.0f s of game time, %d turns, %d links, wall %d\n", seed,
                    Over() ? "over" : "not over", engine().time() - start, scene->battle->turnsTaken,
                    player->linksDrawn, scene->wall->currentHealth());
        EXPECT_TRUE(Over()) << "seed " << seed << ": " << Situation();
        engine::Object::Destroy(player->gameObject());
        if (!Over()) scene->battle->OnQuit();
        if (engine::Pointer::isPressed()) engine::Pointer::Release();
        for (int i = 0; i < 600 && !BetweenLevels(); ++i) Frames(1);
        PlayThroughTheRewards();
        Frames(30);
    }
}

}  // namespace

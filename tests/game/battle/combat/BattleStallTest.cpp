// Boss waves that used to go on and on: the last wave of level 60 (a shielded boss that calls for help,
// beside a shielded badbot) played by the app's auto player with a team the campaign fielded there, on
// the real battle scene, ends with the wall standing. Before the auto player aimed at the summoner, and
// while the shields took two straight lines in one turn, such a wave went past 80 turns and the team's
// attacks bounced off the shields the auto player left standing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/EnemyShieldData.h"
#include "game/player/UserHeroData.h"
#include "game/player/UserTeamData.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/scenes/BattleSceneFixture.h"

namespace {

class BattleStallTest : public BattleSceneFixture {
protected:
    // The record owns each bot of `team` at its level and fields them as its first team.
    void FieldTeam(const std::vector<std::pair<std::string, int>>& team) {
        UserData& record = *UserDataManager::instance()->userData;
        std::vector<std::string> ids;
        for (const auto& [id, level] : team) {
            if (!record.GetUserHeroData(id)) record.AddHero(std::make_shared<UserHeroData>(id));
            record.GetUserHeroData(id)->level = level;
            ids.push_back(id);
        }
        record.teams[0]->characterIDs = ids;
    }
    // The wall and each live badbot: health and shield.
    std::string Situation() const {
        std::string seen = "turns " + std::to_string(scene->battle->turnsTaken) + ", wall " +
                           std::to_string(scene->wall->currentHealth());
        for (const auto& live : scene->levels->liveEnemies)
            if (const Enemy* enemy = live.Get())
                seen += ", " + enemy->gameCharacter->characterData->name + " " +
                        std::to_string(enemy->GetComponent<Health>()->currentHealth()) + " hp" +
                        (enemy->IsCurrentlyShielded() ? " shielded" : "");
        return seen;
    }
};

TEST_F(BattleStallTest, TheLevel60BossWaveEndsWithTheTeamTheCampaignFields) {
    // The team and levels the campaign's player fielded at level 60 in a run (seed 1) that lost this wave.
    FieldTeam({{"7_EL_bloodnaught_red", 8},
               {"7_EL_gremillion_red", 10},
               {"7_EL_wingspanner_ltblue", 8},
               {"6_EC_decimator_green", 9},
               {"6_EC_wingspanner_green", 12}});
    engine::Random::Seed(1);
    ASSERT_TRUE(Open("Level_4_3_5"));
    ASSERT_TRUE(UntilReady());
    scene->levels->CheatSkipToLastWave();
    auto* player = engine::Object::Create("AutoPlayer")->AddComponent<AutoPlayer>();
    player->scene = scene;
    NotDrawing offWhilePlaying;
    const int turnsBefore = scene->battle->turnsTaken;
    bool bossMet = false;
    // Ten minutes of game time, some 25 turns: the wave used to need over 80. Each frame steps two
    // frames' time, which keeps the test short; the battle and the auto player work by the clock.
    for (int frame = 0; frame < 30 * 60 * 10 && !Over(); ++frame) {
        // The stories are not what is tested here.
        if (TutorialManager* lessons = TutorialManager::instance(); lessons && lessons->tutorial)
            lessons->StopTutorial();
        for (const auto& live : scene->levels->liveEnemies)
            if (const Enemy* enemy = live.Get())
                bossMet |= enemy->gameCharacter->characterData->name == "8_EB_sentinel_ltblue";
        engine().RunFrames(1, 2.0 / 60);
    }
    EXPECT_TRUE(bossMet);
    ASSERT_TRUE(Over()) << Situation();
    EXPECT_GT(scene->wall->currentHealth(), 0) << Situation();
    EXPECT_LE(scene->battle->turnsTaken - turnsBefore, 30) << Situation();
}

}  // namespace

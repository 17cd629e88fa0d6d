// A level's start and its three ends on real frames: the reset and the start metrics, the win with its
// record, metrics and celebration, the loss with its dialog, and the quit.
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/ui/Pointer.h"
#include "game/battle/board/VictoryImage.h"
#include "game/player/UserData.h"
#include "tests/game/battle/board/LevelFixture.h"

namespace {

// Drives whole levels through the fixture's Start, Win and PlayUntilReady, which run real frames,
// and then reads what the game left behind. Metrics gather in handedOverLevel, exits in Quits, the
// record in users->userData and on disk, and dimmers in dialogs->blurStack. These stores keep
// growing during a test, so tests that play several levels clear them before each start. Switches
// on the battle are set after Start, since starting a level puts them back to their start values.
class LevelEndTest : public LevelFixture {
protected:
    // Wins the level in play: the last wave is gone and the turn stops.
    void Win() {
        ClearLastWave();
        PlayToTheEnd();
        // ASSERT_TRUE in a helper returns from the helper alone: after a failed win the calling
        // test carries on, with the failure recorded.
        ASSERT_TRUE(battle->gameOver);
    }
    // Null when the level has no record. The pointer is borrowed from the user data, so fetch it
    // again after the completed levels are cleared.
    const UserLevelData* Completed(const LevelData* level) const {
        return users->userData->GetCompletedLevel(level->name).get();
    }
};

// A tutorial that notes the switches it finds at the level's start and sets its own.
class SwitchingTutorial : public Tutorial {
public:
    void PreStartGame() override {
        GameEngine* battle = GameEngine::instance();
        // The comparison must come before the assignments below, or the tutorial would find its
        // own values. The start values are 2 matches, no delay, no turns and every flag off.
        found = battle->noWaveText || battle->noBonus || battle->noMultipleXP || battle->minMatches != 2 ||
                battle->linkClearDelay != 0 || battle->turnsTaken != 0 || battle->freeMovementEnabled;
        // Each value differs from its start value, so the test can tell a reset that runs before
        // this hook from one that runs after it and wipes the tutorial's choices.
        battle->noWaveText = true;
        battle->noBonus = true;
        battle->minMatches = 3;
        battle->linkClearDelay = 0.75f;
    }
    // Starts as true so that the test also fails when PreStartGame is never called.
    bool found = true;
};

TEST_F(LevelEndTest, AFirstWinAddsExperienceRecordsEveryFulfilledStarAndOpensTheRewards) {
    LevelData* level = campaign[6];
    Start(level);
    // Read after the start and before the win, so the difference is the win's gain alone.
    const int xpBefore = users->userData->xp;
    Win();
    EXPECT_EQ(users->userData->lastXPGain, level->GetLevelXP());
    EXPECT_EQ(users->userData->xp, xpBefore + level->GetLevelXP());
    // One turn was taken: the turn limit of 0 is missed; the wall is whole.
    ASSERT_NE(Completed(level), nullptr);
    // Indices of the stars, not a count: 0 and 2 are earned, and the gap at 1 is the missed turn
    // limit.
    EXPECT_EQ(Completed(level)->starIndices, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(menu->mapView->starsIndicesToAnimate, (std::vector<int>{0, 2}));
    EXPECT_TRUE(menu->mapView->finishedLevelForFirstTime);
    // A metric reads as its value, then New or Repeat, then an outcome that may be empty, which
    // leaves the trailing space. Here the value is the two stars.
    EXPECT_EQ(Metrics("LevelWin"), std::vector<std::string>{"2 New "});
    EXPECT_EQ(Metrics("LevelTurns"), std::vector<std::string>{"1 New Win"});
    EXPECT_EQ(Metrics("LevelWallHealth"), std::vector<std::string>{"100 New Win"});

    // The record on disk holds the win.
    auto saved = UserDataManager::Deserialize(engine::Files::ReadAll(users->SaveFilePath()));
    // Checked on a copy read back from the file, so a win kept only in memory would fail here.
    ASSERT_TRUE(saved->GetCompletedLevel(level->name));
    EXPECT_EQ(saved->GetCompletedLevel(level->name)->starIndices, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(saved->xp, users->userData->xp);

    // The celebration, 0.4 + 0.75 + 3.5 s, then the rewards screen, whose crate drop takes the dimmer left
    // for it.
    Seconds(4.5);
    // The steps add up to 4.65 s: no exit is reported at 4.5 s, and one is at 4.8 s.
    EXPECT_TRUE(Quits().empty());
    Seconds(0.3);
    // The first flag asks for the rewards screen; the second is true after a win and false after a
    // loss or a quit.
    EXPECT_EQ(Quits(), (std::vector<Quit>{{true, true}}));
    EXPECT_FALSE(dialogs->blurStack.empty());
    // The crates' drop takes the dimmer away.
    menu->rewardsView->OnStarsDone();
    Seconds(1);
    EXPECT_TRUE(dialogs->blurStack.empty());
    EXPECT_EQ(SoundsOf("clipWin"), 1);
}

TEST_F(LevelEndTest, AReplayGivesExperienceAndRewardsUnlessTheLevelForbidsIt) {
    struct Case {
        bool noMultipleXP;
        bool experience, rewards;
    } cases[] = {{false, true, true}, {true, false, false}};
    LevelData* level = campaign[6];
    for (const Case& c : cases) {
        // Both cases must begin with star 0 alone. Without the clearing, the second case would
        // start from the first one's {0, 2} and have no new star to animate.
        users->userData->levelsCompleted.clear();
        users->userData->AddCompletedLevel(level->name, {0});
        ClearQuits();
        handedOverLevel.clear();
        Start(level);
        // Set after Start, which would otherwise turn it off again.
        battle->noMultipleXP = c.noMultipleXP;
        Win();
        EXPECT_EQ(users->userData->lastXPGain, c.experience ? level->GetLevelXP() : 0) << c.noMultipleXP;
        // Every star of this play counts; only the new one is animated, and stars are only ever added.
        EXPECT_EQ(Metrics("LevelWin"), std::vector<std::string>{"2 Repeat "}) << c.noMultipleXP;
        EXPECT_EQ(menu->mapView->starsIndicesToAnimate, std::vector<int>{2}) << c.noMultipleXP;
        EXPECT_FALSE(menu->mapView->finishedLevelForFirstTime);
        EXPECT_EQ(Completed(level)->starIndices, (std::vector<int32_t>{0, 2}));
        Seconds(5.5);
        // 5.5 s outlasts the 4.65 s celebration. The exit is reported in both cases; just its
        // rewards flag differs.
        EXPECT_EQ(Quits(), (std::vector<Quit>{{c.rewards, true}})) << c.noMultipleXP;
        // With rewards the celebration leaves its dimmer to the rewards screen, whose crate drop takes it
        // away; without, the celebration takes it away itself.
        EXPECT_EQ(dialogs->blurStack.empty(), !c.rewards) << c.noMultipleXP;
        if (c.rewards) {
            menu->rewardsView->OnStarsDone();
            Seconds(1);
        }
        EXPECT_TRUE(dialogs->blurStack.empty()) << c.noMultipleXP;
    }
}

TEST_F(LevelEndTest, AnEventWinAtHardOffersFeverishNext) {
    LevelData* level = EventLevel("Event_1");
    // The arguments after the level are the team's index and the difficulty, so this is team 0 at
    // difficulty 1.
    Start(level, 0, 1);
    EXPECT_FLOAT_EQ(battle->dropRateMultiplier, 1.3f);
    EXPECT_FLOAT_EQ(battle->lootMultiplier, 1.5f);
    Win();
    EXPECT_EQ(Metrics("LevelWin"), std::vector<std::string>{"1 New "});
    ASSERT_TRUE(users->userData->GetCompletedEventLevel(level->name));
    // The win moves the offer from the difficulty played, 1, to 2. Starting an event level merely
    // stores the difficulty being played.
    EXPECT_EQ(users->userData->GetCompletedEventLevel(level->name)->difficultyToPlayNext, 2);
    // Event wins have a record of their own and leave none among the campaign levels.
    EXPECT_FALSE(users->userData->GetCompletedLevel(level->name));
    Seconds(5.5);
    EXPECT_EQ(Quits(), (std::vector<Quit>{{true, true}}));
}

TEST_F(LevelEndTest, ALossOffersBackOrTryAgainAndHomeAloneOnAnEventLevel) {
    struct Case {
        bool event;
        // Index into the dialog's buttons: 0 is Back, or Home on an event level, and 1 is Try
        // Again.
        int press;
        std::vector<std::string> buttons;
        bool again;
    } cases[] = {
        {false, 0, {"Back", "Try Again"}, false},
        {false, 1, {"Back", "Try Again"}, true},
        {true, 0, {"Home"}, false},
    };
    // The team is stored at index 1, not 0, so a restart that forgot the chosen team would show in
    // teamIndex.
    Team({"hero_red", "hero_ltblue"}, 1);
    LevelData* event = EventLevel("Event_2");
    for (const Case& c : cases) {
        LevelData* level = c.event ? event : campaign[6];
        const int difficulty = c.event ? 2 : 0;
        ClearQuits();
        handedOverLevel.clear();
        Start(level, 1, difficulty);
        // Bonus health counts too: damage equal to currentHealth alone could leave the wall
        // standing.
        wall->Damage(nullptr, wall->currentHealthPlusBonusHealth());
        ASSERT_TRUE(battle->gameOver);
        EXPECT_EQ(Metrics("LevelLose"), std::vector<std::string>{"1 New "});
        EXPECT_EQ(Metrics("LevelEnd").size(), 1u);
        // One metric for each enemy of the wave in play at the loss.
        EXPECT_EQ(Metrics("LoseToEnemy").size(), levels->currentWaveEnemyIDs.size());
        Dialog* dialog = TopDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(ButtonLabelsOf(dialog), c.buttons);
        Frames(1);
        Press(dialog->buttons[c.press].Get());
        // Trying again restarts the level inside the press, so gameOver is already false and no
        // exit is reported. The quit at the end leaves the next case a stopped level.
        if (c.again) {
            // The same level, team and difficulty again.
            EXPECT_TRUE(Quits().empty());
            EXPECT_FALSE(battle->gameOver);
            EXPECT_EQ(levels->levelData, level);
            EXPECT_EQ(levels->eventLevelDifficulty, difficulty);
            PlayUntilReady();
            EXPECT_EQ(team->teamIndex, 1);
            EXPECT_EQ(team->heroes.size(), 2u);
            battle->OnQuit();
        } else {
            EXPECT_EQ(Quits(), (std::vector<Quit>{{false, false}}));
        }
    }
}

TEST_F(LevelEndTest, AQuitDuringTheEnemiesTurnStopsTheTurnSendsTheQuitMetricsAndSavesNothing) {
    Start(campaign[6]);
    // Saves first, so that there is a file to compare byte for byte after the quit.
    users->SaveUser(false, true);
    const auto savedBefore = engine::Files::ReadAll(users->SaveFilePath());
    battle->StopTurn(false);
    // Into the enemies' turn.
    while (mouse->currentState != &mouse->defaultState) Frames(1);
    Seconds(0.3);
    // Drops the metrics of the start, so the list below holds the quit's alone. The comparison
    // fixes their order as well.
    handedOverLevel.clear();
    battle->OnQuit();
    EXPECT_EQ(MetricNames(), (std::vector<std::string>{"LevelQuit", "LevelEnd", "LevelTurns",
                                                       "LevelTeamBonus", "LevelWallHealth"}));
    EXPECT_EQ(Metrics("LevelTurns"), std::vector<std::string>{"1 New Quit"});
    EXPECT_EQ(Quits(), (std::vector<Quit>{{false, false}}));
    Seconds(5);
    EXPECT_NE(mouse->currentState, &mouse->readyState) << "no later step of the turn ran";
    // The turn stopped before the quit has been counted; the quit takes nothing back.
    EXPECT_EQ(battle->turnsTaken, 1);
    EXPECT_EQ(engine::Files::ReadAll(users->SaveFilePath()), savedBefore);

    // A second quit, as when the menus reload after the level ended, sends nothing again.
    battle->OnQuit();
    // handedOverLevel is not cleared between the two quits, so a second LevelQuit would make this
    // 2.
    EXPECT_EQ(Metrics("LevelQuit").size(), 1u);
    EXPECT_EQ(Quits().size(), 1u);
}

TEST_F(LevelEndTest, AGoodLinkHeldOnScreenIsDroppedByAQuit) {
    Start(campaign[6]);
    // As a lesson level holds a good link on screen before it clears.
    battle->delayLinkClear = true;
    battle->linkClearDelay = 0.75f;
    // Rows are given from the top, so the last string is row 0: one symbol all along, which lets
    // any run of four squares there link.
    Paint({"dddddd", "pdpdpd", "dpdpdp", "gggggg", "rrrrrr", "llllll"});
    // Along the bottom row from its second square (the level keeps a square of its own in the corner).
    engine::Pointer::Press(ScreenOf(1, 0));
    Frames(1);
    // Columns 2 to 4 after the press on column 1 make a link of four. The frame after each move
    // lets the game see the pointer on every square in turn.
    for (int col = 2; col < 5; ++col) {
        engine::Pointer::Move(ScreenOf(col, 0));
        Frames(1);
    }
    Frames(1);
    ASSERT_TRUE(mouse->drawState.waitingForLinkClear);
    battle->OnQuit();
    EXPECT_FALSE(mouse->drawState.waitingForLinkClear);
    EXPECT_FALSE(mouse->drawState.currentLine);
    engine::Pointer::Release();
    // Twice the 0.75 s hold, so a clear still pending after the quit would have happened by now.
    Seconds(1.5);
    EXPECT_TRUE(grid->lines.empty()) << "the held link never reaches the board";
    EXPECT_FALSE(battle->timerAction) << "no turn timer runs after the level";
    EXPECT_EQ(battle->turnsTaken, 0);
}

TEST_F(LevelEndTest, AQuitAfterAWinOrALossIsIgnored) {
    Start(campaign[6]);
    Win();
    const size_t metricsAfterWin = handedOverLevel.size();
    battle->OnQuit();
    EXPECT_EQ(handedOverLevel.size(), metricsAfterWin);
    // The celebration is still running, so its own exit has not come yet; an entry here could come
    // only from the ignored quit.
    EXPECT_TRUE(Quits().empty());
    // The loss of a finished level changes nothing either.
    battle->OnLose();
    EXPECT_EQ(handedOverLevel.size(), metricsAfterWin);
}

TEST_F(LevelEndTest, TheCelebrationDropsTheHeroesAndFliesTheirBotsFromBelowTheBoard) {
    Team({"hero_ltblue", "hero_red", "hero_green"});
    Start(campaign[6]);
    ClearLastWave();
    battle->StopTurn(false);
    // Steps one frame at a time instead of calling Win, to stop in the very frame the level ends,
    // from which the times below are measured. The limit of 1200 frames keeps a level that never
    // ends from hanging the test.
    for (int i = 0; i < 60 * 20 && !battle->gameOver; ++i) Frames(1);
    auto dropped = [this] {
        std::vector<bool> states;
        for (Hero* hero : Heroes())
            states.push_back(hero->animator->GetCurrentAnimatorStateInfo(0).IsName("Dropped"));
        return states;
    };
    Frames(2);
    // The heroes drop one after another in team order, one more with each 0.07 s step.
    EXPECT_EQ(dropped(), (std::vector<bool>{true, false, false}));
    Seconds(0.07);
    EXPECT_EQ(dropped(), (std::vector<bool>{true, true, false}));
    Seconds(0.07);
    EXPECT_EQ(dropped(), (std::vector<bool>{true, true, true}));

    // 0.4 s, the dimmer and the picture, 0.75 s, then the flying bots.
    engine::Object* layer = flying->flyingIconsParent.Get();
    std::vector<engine::Object*> bots;
    // Takes off the two waits of 0.07 s, which gives about the moment of the first drop.
    const float dropAt = engine::Time::time() - 0.14f;
    // Found in the frame they are made in, after one frame of their flight.
    while (bots.empty() && engine::Time::time() - dropAt < 3) {
        for (int i = 0; i < layer->childCount(); ++i)
            if (layer->GetChild(i)->name == "FlyingHero") bots.push_back(layer->GetChild(i));
        if (bots.empty()) Frames(1);
    }
    // The search gives up 3 s after the drop, so missing bots fail here instead of looping
    // forever.
    ASSERT_EQ(bots.size(), 3u);
    // 0.4 s and 0.75 s make 1.15 s; the tolerance takes up the few frames lost in the steps above.
    EXPECT_NEAR(engine::Time::time() - dropAt, 1.15, 0.1);
    engine::Object* board = grid->gameObject();
    const engine::Vec3 boardAt = board->transform.localPosition();
    // The bots live on the flying layer, so their world positions are brought into the space of
    // the board's parent before the board's own position is subtracted.
    auto offset = [&](int i) {
        return board->parent()->transform.InverseTransformPoint(bots[i]->transform.position()) - boardAt;
    };
    const float startX[] = {0, -800, -400};
    for (int i = 0; i < 3; ++i) {
        // The tolerances allow for the one frame already flown.
        EXPECT_NEAR(offset(i).x, startX[i], 15) << i;
        EXPECT_NEAR(offset(i).y, -700, 40) << i;
    }
    // The third bot waits 0.6 to 0.9 s; the first two leave at once.
    Seconds(0.5);
    EXPECT_GT(offset(0).y, -600);
    EXPECT_GT(offset(1).y, -600);
    // At 0.5 s the third bot is still inside its shortest wait of 0.6 s, hence the tight
    // tolerance. At 1 s even the longest wait of 0.9 s is over.
    EXPECT_NEAR(offset(2).y, -700, 1e-3);
    EXPECT_NEAR(offset(2).x, -400, 1e-3);
    Seconds(0.5);
    EXPECT_GT(offset(2).y, -700);
    EXPECT_EQ(dialogs->blurStack.size(), 1u);
    EXPECT_EQ(dialogs->blurStack[0].layer, "AboveParticles");
}

TEST_F(LevelEndTest, TheVictoryPicturesKeyFramesPlayItsFourSounds) {
    // The methods are called directly, in place of the animation's key frames, so no level has to
    // run.
    auto* picture = engine::Object::Create("Victory")->AddComponent<VictoryImage>();
    picture->PlayFanfare();
    picture->PlayGears();
    picture->PlayCrank();
    picture->PlayExplosion();
    for (const char* clip : {"clipFanfare", "clipGears", "clipCrank", "clipExplosion"})
        EXPECT_EQ(SoundsOf(clip), 1) << clip;
}

TEST_F(LevelEndTest, ALevelStartResetsEverySwitchOfTheLevelBeforeAndClearsTheTurnAndFreeMovement) {
    Start(campaign[6]);
    // Dirtied after the start, so the values are still there when the next level begins.
    battle->noWaveText = true;
    battle->noMultipleXP = true;
    battle->minMatches = 4;
    battle->turnsTaken = 3;
    battle->turnStopped = true;
    battle->EnableFreeMovement(5);
    battle->OnQuit();

    SwitchingTutorial tutorial;
    tutorials->tutorial = &tutorial;
    battle->StartGame(campaign[7], 0, 0);
    // The tutorial is a local of this test, so the manager must let go of it before the test ends;
    // the later level also has to start without it.
    tutorials->tutorial = nullptr;
    EXPECT_FALSE(tutorial.found) << "the tutorial saw a switch of the level before";
    EXPECT_FALSE(battle->turnStopped);
    EXPECT_FALSE(battle->freeMovementEnabled);
    EXPECT_FALSE(battle->gameOver);
    // The tutorial's own values outlive the start: the reset runs before PreStartGame, not after
    // it.
    EXPECT_TRUE(battle->noBonus);
    EXPECT_EQ(battle->minMatches, 3);
    PlayUntilReady();

    // A level with no tutorial finds every switch at its start value.
    battle->OnQuit();
    Start(campaign[8]);
    // This time the values to be reset are those the tutorial set for the level before.
    EXPECT_FALSE(battle->noBonus);
    EXPECT_FALSE(battle->noWaveText);
    EXPECT_EQ(battle->minMatches, 2);
    EXPECT_FLOAT_EQ(battle->linkClearDelay, 0);
}

TEST_F(LevelEndTest, TheStartMetricsComeAfterTheFirstWaveAndTellNewFromRepeat) {
    Team({"hero_ltblue", "hero_red"});
    // The red bot has a team bonus: it leads.
    content->gameData.GetCharacterDataById("hero_red")->passiveAbilityDatas.resize(1);
    users->userData->AddCompletedLevel(campaign[7]->name, {0, 2});
    struct Case {
        LevelData* level;
        std::string subCategory;
        int priorStars;
    } cases[] = {{campaign[6], "New", 0}, {campaign[7], "Repeat", 2}};
    for (const Case& c : cases) {
        handedOverLevel.clear();
        // Called directly and without running a frame, so the next check sees the state right
        // after the start.
        battle->StartGame(c.level, 0, 0);
        EXPECT_TRUE(Metrics("LevelStart").empty()) << "not before the first turn is ready";
        PlayUntilReady();
        Frames(1);
        EXPECT_GE(levels->currentWave, 0);
        EXPECT_EQ(Metrics("LevelStart"),
                  std::vector<std::string>{std::to_string(c.priorStars) + " " + c.subCategory + " "});
        ASSERT_TRUE(team->teamBonusHero);
        const std::string leader = team->teamBonusHero->gameCharacter->characterData->name;
        EXPECT_EQ(leader, "hero_red");
        std::vector<std::string> bots = Metrics("UseNanobot");
        ASSERT_EQ(bots.size(), 2u);
        // Looked up by content, as the order of the bots' metrics is not part of the test. The
        // leader reads "1 hero_red leader", the other "1 hero_ltblue " with its last part empty.
        for (const std::string& id : {std::string("hero_ltblue"), std::string("hero_red")})
            EXPECT_NE(std::find(bots.begin(), bots.end(), "1 " + id + (id == leader ? " leader" : " ")),
                      bots.end())
                << id;
        EXPECT_EQ(Metrics("UseTeam").size(), 1u);
        EXPECT_EQ(Metrics("UseTeam")[0].substr(0, 2), "0 ");
        battle->OnQuit();
        ASSERT_EQ(Metrics("LevelQuit").size(), 1u);
        EXPECT_NE(Metrics("LevelQuit")[0].find(" " + c.subCategory + " "), std::string::npos);
    }
}

TEST_F(LevelEndTest, AnEventLevelsTryIsSavedAtItsStartWithTheDifficultysMultipliers) {
    struct Case {
        int difficulty;
        float dropRate, loot;
    } cases[] = {{0, 1.15f, 1.25f}, {1, 1.3f, 1.5f}, {2, 1.5f, 2}};
    LevelData* level = EventLevel("Event_3");
    for (const Case& c : cases) {
        // Moves the clock 100 on for each case, so a save left by the case before shows a wrong
        // lastPlayTime.
        SetClock(kNow + c.difficulty * 100);
        battle->StartGame(level, 0, c.difficulty);
        EXPECT_FLOAT_EQ(battle->dropRateMultiplier, c.dropRate) << c.difficulty;
        EXPECT_FLOAT_EQ(battle->lootMultiplier, c.loot) << c.difficulty;
        // Read right after StartGame with no frame run: the save belongs to the start itself, so a
        // try counts even if the level is never finished.
        auto saved = UserDataManager::Deserialize(engine::Files::ReadAll(users->SaveFilePath()));
        ASSERT_TRUE(saved->GetCompletedEventLevel(level->name)) << c.difficulty;
        EXPECT_EQ(saved->GetCompletedEventLevel(level->name)->difficultyToPlayNext, c.difficulty)
            << c.difficulty;
        EXPECT_EQ(saved->GetCompletedEventLevel(level->name)->lastPlayTime, kNow + c.difficulty * 100);
        battle->OnQuit();
    }
    // A campaign level after an event level plays with 1 and 1.
    battle->StartGame(campaign[6], 0, 0);
    // The last event case left 1.5 and 2 behind, so values carried over would show here.
    EXPECT_FLOAT_EQ(battle->dropRateMultiplier, 1);
    EXPECT_FLOAT_EQ(battle->lootMultiplier, 1);
}

}  // namespace

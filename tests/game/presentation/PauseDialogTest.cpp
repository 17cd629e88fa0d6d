// The pause dialog on real frames: what it freezes and hides, the exact pause states it gives back, the
// battle statistics it shows, quitting with and without the event confirmation, and its look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/io/Files.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/Pixmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteArt.h"
#include "engine/services/PublishingService.h"
#include "engine/tween/Tween.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/BodyData.h"
#include "game/content/GameDataManager.h"
#include "game/content/OrganData.h"
#include "game/menus/SettingsView.h"
#include "game/presentation/OnOffButton.h"
#include "game/presentation/PauseDialog.h"
#include "game/presentation/PresentationTemplates.h"
#include "game/presentation/ReferenceGuide.h"
#include "game/sequencing/Timer.h"
#include "tests/game/presentation/DialogFixture.h"

using engine::Handle;
using engine::Object;

// Each test drives the pause dialog by calling PauseDialog::Show and Hide or by tapping, then
// checks the effects on the shared managers: both pause flags, the flying layer, the dimmer stack,
// the battle and the save record. The dialog is reached through one class-level handle, so the
// constructor clears that handle and the paused tween list before it builds the timer, level and
// content that the dialog reads. Expected values follow from what a test sets before Show, because
// the dialog saves the battle's state and fills its texts on opening.
class PauseDialogTest : public DialogTest {
protected:
    PauseDialogTest() {
        PauseDialog::currentDialog.Reset();
        PauseDialog::pausedTweens.clear();
        PresentationTemplates::AssignTo(*battle, &SettingsView::AddTo);
        timer = Object::Create("Timer")->AddComponent<Timer>();
        levels = Object::Create("LevelManager")->AddComponent<LevelManager>();
        content = Object::Create("GameDataManager")->AddComponent<GameDataManager>();
        // One body of one organ of five levels; the level played is the third.
        BodyData* body = content->gameData.Add<BodyData>();
        OrganData* organ = content->gameData.Add<OrganData>();
        for (int i = 0; i < 5; ++i) {
            LevelData* level = content->gameData.Add<LevelData>();
            level->name = "L" + std::to_string(i + 1);
            organ->levels.push_back(level);
        }
        body->organs.push_back(organ);
        content->gameData.allBodies.push_back(body);
        levels->levelData = organ->levels[2];
        Frames(1);
    }

    // Reads the class-level handle on each call, so it gives null once the dialog has closed.
    // Control dereferences the result unchecked and needs an open dialog.
    PauseDialog* open() const { return PauseDialog::currentDialog.Get(); }
    // The path is relative to the panel: "Settings/MUSIC" looks up "Panel/Settings/MUSIC".
    engine::Object* Control(const char* name) const {
        return open()->gameObject()->FindChild(std::string("Panel/") + name);
    }

    Timer* timer = nullptr;
    LevelManager* levels = nullptr;
    GameDataManager* content = nullptr;
};

TEST_F(PauseDialogTest, PauseFreezesTheBattleAndClosingRestoresTheStatesFromBefore) {
    struct Case {
        bool timerPaused;
        bool animationsPaused;
    };
    // Also with a tutorial that paused the clock, or the action runner, before.
    const Case cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    // All four combinations are needed: a close that simply cleared both flags would pass the
    // first case and fail the other three.
    for (const Case& c : cases) {
        timer->paused = c.timerPaused;
        animations->paused = c.animationsPaused;
        Object* mover = Object::Create("Mover", layer);
        engine::TweenPtr moving = engine::Tweens::LocalMove(mover->transform, {500, 0, 0}, 2);
        // Paused at once, this tween adds no movement. It stands for a tween that something else
        // had stopped, which closing the dialog must not start again.
        engine::TweenPtr heldBefore = engine::Tweens::LocalMove(mover->transform, {0, 500, 0}, 2);
        heldBefore->Pause();
        // A few frames put the mover under way, well short of the two seconds its tween lasts.
        Frames(3);
        const double clock = timer->time;
        const engine::Vec3 at = mover->transform.localPosition();

        PauseDialog::Show();
        ASSERT_NE(open(), nullptr);
        EXPECT_TRUE(animations->paused);
        EXPECT_TRUE(timer->paused);
        EXPECT_FALSE(layer->activeSelf()) << "flying icons are hidden";
        EXPECT_EQ(dialogs->blurStack.size(), 1u);
        EXPECT_EQ(dialogs->blurStack[0].sortingOrder, 0);
        // Half a second is long enough for a running tween or clock to show a change, so equality
        // with the values read before Show proves the freeze.
        Seconds(0.5);
        EXPECT_EQ(mover->transform.localPosition(), at);
        EXPECT_EQ(timer->time, clock);

        // A tap beside the panel resumes.
        TapAt(OUTSIDE_PANELS);
        EXPECT_EQ(open(), nullptr);
        EXPECT_EQ(timer->paused, c.timerPaused);
        EXPECT_EQ(animations->paused, c.animationsPaused);
        EXPECT_TRUE(layer->activeSelf());
        EXPECT_TRUE(dialogs->blurStack.empty());
        EXPECT_TRUE(moving->IsPlaying());
        EXPECT_FALSE(heldBefore->IsPlaying()) << "paused before the dialog, paused after it";
        EXPECT_EQ(engine::PublishingService::Current().iconSize(),
                  engine::PublishingService::IconSize::Small);
        // The mover goes before the next case, so its tweens cannot mix with those of the next
        // round.
        Object::Destroy(mover);
        Frames(1);
    }
}

// If the second Show saved the flags again, it would record the paused values set by the first,
// and closing would leave the battle frozen.
TEST_F(PauseDialogTest, ASecondShowKeepsTheStatesSavedByTheFirstAndOnlyOneCloseRestoresThem) {
    PauseDialog::Show();
    Handle<PauseDialog> first(open());
    PauseDialog::Show();
    EXPECT_EQ(open(), first.Get());
    EXPECT_EQ(dialogs->blurStack.size(), 1u);
    PauseDialog::Hide();
    EXPECT_FALSE(timer->paused);
    EXPECT_FALSE(animations->paused);
    // Closing when closed does nothing.
    PauseDialog::Hide();
    EXPECT_TRUE(dialogs->blurStack.empty());

    // Destroyed with the dialog layer's contents, say, it still gives the battle back.
    timer->paused = true;
    PauseDialog::Show();
    // This bypasses Hide, so the restoring has to happen on destruction as well.
    Object::Destroy(open()->gameObject());
    Frames(1);
    EXPECT_EQ(open(), nullptr);
    // The timer was paused before and the runner was not, so each flag must get back its own
    // value.
    EXPECT_TRUE(timer->paused) << "as it was before";
    EXPECT_FALSE(animations->paused);
    EXPECT_TRUE(layer->activeSelf());
    EXPECT_TRUE(dialogs->blurStack.empty());
}

TEST_F(PauseDialogTest, TheStatisticsShowTheBattleSoFar) {
    struct Case {
        int turnsTaken;
        float totalBonus;
        float lowestHealth;
        const char* bonus;
        const char* health;
    };
    // The bonus is the total divided by the turns taken: 0.5 over 4 turns is 12.5%, shown as 12%,
    // and 0.3 over 3 is 10%. With no turns there is nothing to divide by and it reads 0%. Health
    // of 0.004 reads 1%, so a wall that still stands does not look destroyed.
    const Case cases[] = {
        // Before the first turn has ended.
        {0, 0, 1, "0%", "100%"},
        {4, 0.5f, 0.42f, "12%", "42%"},
        {2, 0, 0.004f, "0%", "1%"},
        // A wall at nothing reads 0%, not an empty text.
        {3, 0.3f, 0, "10%", "0%"},
    };
    for (const Case& c : cases) {
        battle->turnsTaken = c.turnsTaken;
        battle->totalTeamBonusForGame = c.totalBonus;
        battle->lowestHealthPercent = c.lowestHealth;
        PauseDialog::Show();
        EXPECT_EQ(open()->levelName->text(), "Level 3");
        EXPECT_EQ(open()->bonusText->text(), c.bonus) << c.turnsTaken;
        EXPECT_EQ(open()->wallHealthText->text(), c.health) << c.turnsTaken;
        EXPECT_EQ(open()->turnCountText->text(), std::to_string(c.turnsTaken));
        PauseDialog::Hide();
    }

    levels->levelData->isEvent = true;
    levels->levelData->displayName = "Fever Night";
    levels->levelData->eventLevelNums = {40, 41, 42};
    PauseDialog::Show();
    EXPECT_EQ(open()->levelName->text(), "Fever Night");
    // The settings switches show the save record's settings.
    users->userData->musicEnabled = false;
    // The dialog was already open when the record changed, so it is reopened to read the new
    // setting.
    PauseDialog::Hide();
    PauseDialog::Show();
    auto* music = Control("Settings/MUSIC")->GetComponent<OnOffButton>();
    EXPECT_FALSE(music->currentValue);
    EXPECT_TRUE(Control("Settings/SOUND")->GetComponent<OnOffButton>()->currentValue);
    // A flip there is saved at once, as on the home screen.
    Frames(1);
    Tap(Control("Settings/MUSIC/Switch"));
    EXPECT_TRUE(music->currentValue);
    // Reads the file back rather than the record in memory, which would show the flip even if
    // nothing had been written.
    EXPECT_TRUE(UserDataManager::Deserialize(engine::Files::ReadAll(users->SaveFilePath()))->musicEnabled);
}

TEST_F(PauseDialogTest, QuittingAnEventLevelAsksFirst) {
    PauseDialog::Show();
    Frames(1);
    Tap(Control("Quit"));
    EXPECT_EQ(open(), nullptr);
    EXPECT_TRUE(battle->gameOver);
    // The log count adds up over the whole test, so the confirmed quit further down expects 2.
    EXPECT_EQ(engine::Log::Count("OnQuitGame false false"), 1);

    // The next level, an event level.
    battle->ResetPerLevelState();
    levels->levelData->isEvent = true;
    levels->levelData->eventLevelNums = {40, 41, 42};
    PauseDialog::Show();
    Frames(1);
    Tap(Control("Quit"));
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(dialogs->blurStack.size(), 2u);
    // The newest dialog is the last child of the dialog layer, here the confirmation above the
    // pause dialog.
    Dialog* confirm =
        dialogs->dialogsParent->GetChild(dialogs->dialogsParent->childCount() - 1)->GetComponent<Dialog>();
    ASSERT_NE(confirm, nullptr);
    // "Cancel": back to the pause dialog, its dimmer in place and still resuming on a tap.
    Frames(1);
    Tap(confirm->buttons[0]->gameObject());
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(dialogs->blurStack.size(), 1u);
    EXPECT_EQ(dialogs->blurStack[0].sortingOrder, 0);
    EXPECT_FALSE(battle->gameOver);

    Tap(Control("Quit"));
    // Looked up again, because the earlier pointer belongs to the confirmation that was cancelled.
    confirm =
        dialogs->dialogsParent->GetChild(dialogs->dialogsParent->childCount() - 1)->GetComponent<Dialog>();
    Frames(1);
    Tap(confirm->buttons[1]->gameObject());
    EXPECT_EQ(open(), nullptr);
    EXPECT_EQ(engine::Log::Count("OnQuitGame false false"), 2);
    EXPECT_TRUE(dialogs->blurStack.empty());
    // Quitting also gives back the saved state, so the clock is not left stopped.
    EXPECT_FALSE(timer->paused);
}

TEST_F(PauseDialogTest, HelpClosesThePauseAndOpensTheBattleGuide) {
    battle->helpButton = Object::Create("HelpButton", canvas);
    PauseDialog::Show();
    Frames(1);
    Tap(Control("Help"));
    EXPECT_EQ(open(), nullptr);
    EXPECT_FALSE(timer->paused);
    ASSERT_TRUE(dialogs->referenceGuide);
    EXPECT_EQ(dialogs->referenceGuide->GetComponent<ReferenceGuide>()->pageText->text(), "1/5");
    // The battle guide does not dim; the help button pulses until it closes.
    EXPECT_TRUE(dialogs->blurStack.empty());
    Seconds(0.25);
    EXPECT_GT(battle->helpButton->transform.localScale().x, 1.05f);
    dialogs->HideReferenceGuide();
    // Closing in the middle of a pulse must put the scale back to exactly 1 as well as end the
    // tween, or the button would stay enlarged.
    EXPECT_FLOAT_EQ(battle->helpButton->transform.localScale().x, 1);
    EXPECT_FALSE(engine::Tweens::IsTweening(battle->helpButton->transform));
}

TEST_F(PauseDialogTest, ThePauseDialogDrawsOverTheDimmedBattle) {
    engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current());
    auto& renderer = engine::Renderer::Current();
    renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
    engine::Image* backdrop = Object::Create("Backdrop", canvas)->AddComponent<engine::Image>();
    backdrop->transform().SetAnchors({0, 0}, {1, 1});
    backdrop->transform().SetSizeDelta({0, 0});
    backdrop->SetSprite(engine::SpriteArt::Get("battleBackground"));
    // As first sibling the backdrop is drawn behind everything else on the canvas.
    backdrop->gameObject()->SetAsFirstSibling();
    battle->turnsTaken = 6;
    battle->totalTeamBonusForGame = 1.5f;
    battle->lowestHealthPercent = 0.64f;

    PauseDialog::Show();
    Seconds(0.5);
    if (const char* path = std::getenv("NANOLINK_PAUSE_PNG")) renderer.SaveScreenshot(path);
    engine::Pixmap frame = renderer.ReadFrame();
    // Screen points count y from the bottom and pixmap rows from the top, so y 0 maps to row 2047
    // of the 2048 high frame.
    auto at = [&](engine::Vec2 p) { return frame.At(static_cast<int>(p.x), 2047 - static_cast<int>(p.y)); };
    engine::Rgba panel = at(ScreenCentre(Control("Settings")) + engine::Vec2{-300, 200});
    engine::Rgba dimmed = at(OUTSIDE_PANELS);
    // The limits are sums of three channels: the panel must average above 180 and the dimmed
    // battle below 80.
    EXPECT_GT(panel.r + panel.g + panel.b, 3 * 180);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 3 * 80);
    // 1.5 over 6 turns is 25%.
    EXPECT_EQ(open()->bonusText->text(), "25%");
}

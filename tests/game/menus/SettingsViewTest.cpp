// The home tab's settings on real frames with taps: switches saved the moment they flip and read back
// after a restart, the switch that sits out of reach, and the reset with its confirmation.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/presentation/Dialog.h"
#include "game/presentation/OnOffButton.h"
#include "tests/game/menus/HomeFixture.h"

class SettingsViewTest : public HomeTest {
protected:
    SettingsView* settings() const { return home->settingsView.Get(); }
    OnOffButton* Switch(const char* title) const {
        return Find(std::string("Settings/Switches/") + title)->GetComponent<OnOffButton>();
    }
    void Flip(const char* title) { Tap(Find(std::string("Settings/Switches/") + title + "/Switch")); }
};

TEST_F(SettingsViewTest, SwitchesAreSavedAtOnceAndReadBackAfterARestart) {
    users->userData->userID = "u-1234";
    users->userData->playerName = "Doctor Linkwell";
    OpenHome();
    Tap(Find("Main/SETTINGS"));
    ASSERT_TRUE(settings()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(home->mainViewParent->activeSelf());
    EXPECT_EQ(settings()->userIDText->text(), "u-1234");
    EXPECT_EQ(settings()->usernameText->text(), "Doctor Linkwell");
    EXPECT_EQ(Switch("SOUND")->gameObject()->GetComponentInChildren<engine::Text>()->text(), "SOUND");

    struct Case {
        const char* flip;
        bool music, sfx, batterySaver;
    };
    // Sound and music are independent of each other.
    const Case cases[] = {
        {"MUSIC", false, true, false},
        {"SOUND", false, false, false},
        {"MUSIC", true, false, false},
        {"BATTERY SAVER", true, false, true},
    };
    for (const Case& c : cases) {
        Flip(c.flip);
        std::shared_ptr<UserData> saved = OnDisk();
        EXPECT_EQ(saved->musicEnabled, c.music) << c.flip;
        EXPECT_EQ(saved->sfxEnabled, c.sfx) << c.flip;
        EXPECT_EQ(saved->batterySaverEnabled, c.batterySaver) << c.flip;
        EXPECT_EQ(Switch("MUSIC")->currentValue, c.music);
        EXPECT_EQ(Switch("SOUND")->currentValue, c.sfx);
    }
    EXPECT_EQ(Switch("SOUND")->gameObject()->GetComponentInChildren<engine::Image>()->sprite()->name,
              "settingOff");

    // The online-backup switch waits off screen, and were it reached, a flip would change nothing.
    OnOffButton* backup = Switch("ONLINE BACKUP");
    EXPECT_EQ(backup->gameObject()->transform.anchoredPosition(), (engine::Vec2{-99999, -99999}));
    backup->HandleClick();
    EXPECT_FALSE(users->userData->playOnline);

    // A restart: a new manager reads the file, and the settings show what it holds.
    Tap(Find("Settings/Close"));
    EXPECT_TRUE(home->mainViewParent->activeSelf());
    EXPECT_FALSE(settings()->gameObject()->activeSelf());
    users->userData = std::make_shared<UserData>();
    users->LoadUser();
    home->ShowSettings();
    EXPECT_TRUE(Switch("MUSIC")->currentValue);
    EXPECT_FALSE(Switch("SOUND")->currentValue);
    EXPECT_TRUE(Switch("BATTERY SAVER")->currentValue);
}

TEST_F(SettingsViewTest, OnlyResetAfterTheQuestionGivesAFreshRecord) {
    CompleteLevels(4);
    users->userData->AddLootQuantity(300, LootType::DONUT, -1, std::nullopt);
    users->userData->lastChangeID = 77;
    users->SaveUser(true, false);
    OpenHome();
    home->ShowSettings();
    Frames(1);

    struct Case {
        // The button's index; -1 for the close button.
        int answer;
        bool reset;
    };
    // "Cancel", the close button, then "Reset".
    for (const Case& c : {Case{0, false}, Case{-1, false}, Case{1, true}}) {
        Tap(Find("Settings/RESET"));
        Dialog* question = dialogs->dialogsParent->GetComponentInChildren<Dialog>();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->contentText->text(), SettingsView::RESET_QUESTION);
        if (c.answer >= 0)
            Tap(question->buttons[c.answer]->gameObject());
        else
            Tap(question->closeButton->gameObject());
        Frames(1);
        std::shared_ptr<UserData> saved = OnDisk();
        EXPECT_EQ(saved->levelsCompleted.size(), c.reset ? 0u : 4u) << c.answer;
        EXPECT_EQ(
            saved->GetLootQuantity(LootType::DONUT, std::nullopt, CharacterSpecies::NONE, ColorEnum::None),
            c.reset ? 0 : 300);
        EXPECT_EQ(std::count(recorded.begin(), recorded.end(), "Reset"), c.reset ? 1 : 0);
    }
    std::shared_ptr<UserData> fresh = OnDisk();
    EXPECT_EQ(fresh->lastChangeID, 77);
    ASSERT_EQ(fresh->heroes.size(), 1u);
    EXPECT_EQ(fresh->heroes[0]->characterID, UserData::STARTER_BOT);
    EXPECT_EQ(fresh->teams.size(), 3u);
}

// The prompts of the dialog manager through taps and typing: the once-only store review and
// questionnaire with their flags kept across a save and a load, the questionnaire's answers as usage
// events, the privacy consent with its link and the user name, and the waiting message.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/services/Browser.h"
#include "engine/io/Files.h"
#include "engine/services/PublishingService.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextInput.h"
#include "tests/game/presentation/DialogFixture.h"

using engine::Handle;
using engine::Object;
using Strings = std::vector<std::string>;

class PromptDialogsTest : public DialogTest {
protected:
    PromptDialogsTest() { FreshRecord(); }

    // A record of a player with three empty teams, which a load takes as it stands.
    void FreshRecord() {
        users->userData = std::make_shared<UserData>();
        for (int i = 0; i < 3; ++i) users->userData->teams.push_back(std::make_shared<UserTeamData>());
    }

    // The record as the file has it.
    void SaveAndLoad() {
        users->SaveUser(true, false);
        users->userData.reset();
        users->LoadUser();
    }

    int reviewRequests() { return engine::PublishingService::Current().storeReviewRequests(); }

    // The dialog on top of the dialog layer.
    Dialog* TopDialog() {
        Object* parent = dialogs->dialogsParent.Get();
        for (int i = parent->childCount() - 1; i >= 0; --i) {
            Object* child = parent->GetChild(i);
            if (child->isPendingDestroy()) continue;
            if (auto* dialog = child->GetComponent<Dialog>()) return dialog;
        }
        return nullptr;
    }

    void Press(Dialog* dialog, int button) {
        Frames(1);
        Tap(dialog->buttons[button]->gameObject());
    }

    void TypeInto(Dialog* dialog, const std::string& text) {
        Frames(1);
        Tap(dialog->gameObject()->GetComponentInChildren<engine::InputField>()->gameObject());
        engine::TextInput::Type(text);
        Frames(1);
    }
};

TEST_F(PromptDialogsTest, TheStoreReviewIsAskedOnceAtEachThreshold) {
    struct Case {
        int completed;
        int requestsSoFar;
    };
    // Rewards screens one after another, as the player completes levels.
    const Case rising[] = {{12, 0}, {13, 1}, {14, 1}, {28, 1}, {29, 2}, {40, 2}};
    for (const Case& c : rising) {
        CompleteLevels(c.completed);
        dialogs->CheckAndShowRatingsDialog(13, 29);
        EXPECT_EQ(reviewRequests(), c.requestsSoFar) << c.completed;
    }
    // Nothing was shown in the game itself: the store shows its own prompt.
    EXPECT_EQ(TopDialog(), nullptr);

    // A player past both thresholds without a request gets one, and both flags.
    FreshRecord();
    CompleteLevels(30);
    dialogs->CheckAndShowRatingsDialog(13, 29);
    dialogs->CheckAndShowRatingsDialog(13, 29);
    EXPECT_EQ(reviewRequests(), 3);
    SaveAndLoad();
    EXPECT_TRUE(users->userData->HasFlag("NoShowRatingsDialog1"));
    EXPECT_TRUE(users->userData->HasFlag("NoShowRatingsDialog2"));
    dialogs->CheckAndShowRatingsDialog(13, 29);
    EXPECT_EQ(reviewRequests(), 3);
}

TEST_F(PromptDialogsTest, TheQuestionnaireOpensOnceAfterThreeAndOnceAfterSixLevels) {
    struct Case {
        int completed;
        bool opens;
    };
    const Case cases[] = {{2, false}, {3, true}, {5, false}, {6, true}, {9, false}};
    for (const Case& c : cases) {
        CompleteLevels(c.completed);
        dialogs->CheckAndShowFeedbackDialog();
        Dialog* dialog = TopDialog();
        EXPECT_EQ(dialog != nullptr, c.opens) << c.completed;
        if (dialog) Press(dialog, 2);
        // Each flag is kept in the file before the next rewards screen.
        SaveAndLoad();
    }
    EXPECT_TRUE(users->userData->HasFlag("FeedbackDlg_1"));
    EXPECT_TRUE(users->userData->HasFlag("FeedbackDlg_2"));
    EXPECT_EQ(recorded, (Strings{"FeedbackDialogShow", "FeedbackDialogEnjoyYes", "FeedbackDialogShow",
                                 "FeedbackDialogEnjoyYes"}));
}

TEST_F(PromptDialogsTest, TheQuestionnaireAsksOnAfterNoOrNotSure) {
    CompleteLevels(4);
    std::vector<int> values;
    std::vector<std::string> subCategories;
    metrics->onHandOver = [&](const MetricsEvents& queue) {
        for (const MetricsEvent& event : queue.events) {
            recorded.push_back(event.category);
            values.push_back(event.value);
            subCategories.push_back(event.sc);
        }
    };

    // "No", then a choice of the second dialog.
    dialogs->ShowFirstFeedbackDialog();
    Dialog* first = TopDialog();
    EXPECT_EQ(first->buttons[0]->transform().size(), Dialog::EVEN_SMALLER_BUTTON_SIZE);
    EXPECT_EQ(first->closeButton->gameObject()->activeSelf(), false);
    Press(first, 0);
    Dialog* second = TopDialog();
    ASSERT_NE(second, first);
    EXPECT_EQ(second->gameObject()->name, "DialogFeedback");
    // The first dialog's entry went with it; the second's is the one in force.
    ASSERT_EQ(dialogs->blurStack.size(), 1u);
    EXPECT_EQ(dialogs->blurStack[0].id, second->blurEntryId);
    Press(second, 1);
    EXPECT_EQ(TopDialog(), nullptr);
    EXPECT_TRUE(dialogs->blurStack.empty());

    // "Not Sure", "Other", then typed feedback.
    dialogs->ShowFirstFeedbackDialog();
    Press(TopDialog(), 1);
    Press(TopDialog(), 4);
    Dialog* third = TopDialog();
    EXPECT_EQ(third->gameObject()->name, "DialogFreeformFeedback");
    TypeInto(third, "More bots, please");
    Press(third, 0);
    EXPECT_EQ(TopDialog(), nullptr);
    EXPECT_TRUE(dialogs->blurStack.empty());

    EXPECT_EQ(recorded,
              (Strings{"FeedbackDialogShow", "FeedbackDialogEnjoyNo", "FeedbackDialogFeedback",
                       "FeedbackDialogShow", "FeedbackDialogEnjoyNotSure", "FeedbackDialogFeedback"}));
    EXPECT_EQ(subCategories[2], "Too hard");
    EXPECT_EQ(subCategories[5], "More bots, please");
    for (int value : values) EXPECT_EQ(value, 4);
}

TEST_F(PromptDialogsTest, PrivacyConsentLeadsToAUserNameOfAtLeastEightCharacters) {
    dialogs->ShowGDPRDialog();
    Dialog* consent = TopDialog();
    Handle<Dialog> consentOpen(consent);
    // The policy opens on press and leaves the dialog open; so does a tap on the dimmer.
    Frames(1);
    engine::Pointer::Press(ScreenCentre(consent->buttons[0]->gameObject()));
    Frames(1);
    engine::Pointer::Release();
    Frames(1);
    EXPECT_GT(std::ranges::count(engine::Browser::Current().opened(), dialogs->privacyPolicyUrl), 0);
    TapAt(OUTSIDE_PANELS);
    EXPECT_TRUE(consentOpen);
    EXPECT_FALSE(users->userData->HasFlag("AcceptGDPR"));

    Press(consent, 1);
    EXPECT_FALSE(consentOpen);
    Dialog* name = TopDialog();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->gameObject()->name, "DialogSingleInput");
    // The consent's entry went; the name dialog's stays.
    ASSERT_EQ(dialogs->blurStack.size(), 1u);
    EXPECT_EQ(dialogs->blurStack[0].id, name->blurEntryId);
    EXPECT_EQ(recorded, (Strings{"GDPRDialogView", "GDPRDialogViewPolicy", "GDPRDialogAcceptPolicy"}));

    // Seven characters: the error replaces the prompt and the dialog stays. A close now saves nothing.
    Handle<Dialog> nameOpen(name);
    TypeInto(name, "<b>.cl.");
    // The field shows what was typed, markup and codes as they stand.
    engine::Text* typed =
        name->gameObject()->GetComponentInChildren<engine::InputField>()->textComponent.Get();
    EXPECT_EQ(typed->text(), "<b>.cl.");
    EXPECT_FALSE(typed->supportRichText());
    Press(name, 0);
    EXPECT_TRUE(nameOpen);
    EXPECT_EQ(name->contentText->text(), "Username should be at least 8 characters long!");
    TypeInto(name, "x");
    Press(name, 0);
    EXPECT_FALSE(nameOpen);
    EXPECT_TRUE(dialogs->blurStack.empty());

    SaveAndLoad();
    EXPECT_TRUE(users->userData->HasFlag("AcceptGDPR"));
    // Kept as typed: nothing in it was read as markup or an icon code.
    EXPECT_EQ(users->userData->playerName, "<b>.cl.x");
    EXPECT_TRUE(users->userData->playOnline);
}

TEST_F(PromptDialogsTest, ClosingTheUserNameDialogAfterARejectedNameSavesNothing) {
    dialogs->ShowUsernameDialog();
    Dialog* name = TopDialog();
    TypeInto(name, "short");
    Press(name, 0);
    TypeInto(name, " but long now");
    Frames(1);
    Tap(name->closeButton->gameObject());
    EXPECT_EQ(TopDialog(), nullptr);
    EXPECT_EQ(users->userData->playerName, "");
    EXPECT_FALSE(users->userData->playOnline);
    EXPECT_TRUE(dialogs->blurStack.empty());
}

TEST_F(PromptDialogsTest, TheWaitingMessageStaysUntilItsOwnerRemovesIt) {
    Dialog* waiting = dialogs->ShowWaitingDialog("Saving");
    Handle<Dialog> open(waiting);
    EXPECT_EQ(waiting->contentText->text(), "<b>Saving</b>");
    EXPECT_EQ(waiting->contentText->alignment(), engine::Alignment::UpperCenter);
    EXPECT_FALSE(waiting->buttonsParent->activeSelf());
    EXPECT_FALSE(waiting->closeButton->gameObject()->activeSelf());
    ASSERT_EQ(dialogs->blurStack.size(), 1u);
    Frames(1);
    TapAt(OUTSIDE_PANELS);
    TapAt(ScreenCentre(waiting->mainParent.Get()));
    EXPECT_TRUE(open);
    waiting->ManualDestroy();
    EXPECT_TRUE(dialogs->blurStack.empty());
}

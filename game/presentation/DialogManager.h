// The creator of the game's standard dialogs and prompts and the owner of the one dimmer. Every variant
// places its dialog in the dialog layer and pops it in; the dimmed ones push an entry on the dimmer stack,
// which belongs to that dialog: the dialog removes its own entry, wherever it stands in the stack, once,
// however it goes. The dimmer always shows the top entry (its layer, order, opacity and tap handler) and
// hides when the stack is empty. Single objects can be lifted above the dimmer so that a tutorial can
// point at a control through it. The manager also opens and closes the help guide.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/presentation/Dialog.h"
#include "game/sequencing/Singleton.h"

namespace engine {
class Object;
}

class DialogManager : public Singleton<DialogManager> {
public:
    static constexpr const char* SINGLETON_NAME = "DialogManager";

    // The dimming of the manager's own dialogs.
    static constexpr const char* DIALOG_LAYER = "Dialogs";
    static constexpr int DIALOG_SORTING_ORDER = 1;
    static constexpr float DIALOG_DIMMER_OPACITY = 0.6875f;
    // Lifted objects draw one above the dialogs' dimming.
    static constexpr int RELAYER_SORTING_ORDER = 2;
    // From this many completed levels on, story dialogs use the masked template.
    static constexpr int MASKED_STORY_FROM_LEVELS = 9;
    // A story dialog without a close button has its text this much lower.
    static constexpr float STORY_TEXT_DROP_WITHOUT_CLOSE = 20;
    // The picture of a small dialog's sprite key.
    static constexpr float SMALL_DIALOG_IMAGE_SIZE = 230;
    // Pop amounts.
    static constexpr float TUTORIAL_POP = 1.25f;
    static constexpr float DIALOG_POP_X = 1.08f;
    static constexpr float DIALOG_POP_Y = 1.05f;
    // The battle help button's pulse while the battle guide is open.
    static constexpr float HELP_PULSE_SCALE = 1.3f;
    static constexpr float HELP_PULSE_DURATION = 0.5f;

    // One dimmer entry.
    class BlurData {
    public:
        // The sorting layer and order of the dimmer's drawing surface.
        std::string layer;
        // What a tap on the dimmer does; none swallows taps.
        std::function<void()> onClick;
        int sortingOrder = 0;
        // The opacity of the dimmer's image, 0..1.
        float dimmerOpacity = 0;
        // 0: the opacity is set at once; otherwise it fades there over this many seconds.
        float duration = 0;
        // Names the entry for its owner's Unblur(id); unique for the manager's life.
        int id = 0;

        // Applies the entry to the scene's dimmer.
        void Activate() const;
    };

    // ---- templates
    // A general dialog; not used by code.
    engine::Template dialogPrefab;
    engine::Template dialogSmallPrefab;
    engine::Template dialogStoryPrefab;
    // The story dialog from MASKED_STORY_FROM_LEVELS completed levels on.
    engine::Template dialogStoryMaskedPrefab;
    engine::Template dialogTutorialPrefab;
    engine::Template dialogSpeechBubblePrefab;
    engine::Template dialogLeftSpeechBubblePrefab;
    engine::Template dialogFeedbackPrefab;
    engine::Template dialogFreeformFeedbackPrefab;
    engine::Template dialogSingleInputPrefab;

    // ---- scene objects
    // Where every dialog goes.
    engine::Handle<engine::Object> dialogsParent;
    // Above it; used only by Dialog::MoveToTop.
    engine::Handle<engine::Object> topDialogsParent;
    // Part of the scene; not used by code.
    std::vector<engine::Handle<engine::Object>> subParents;
    engine::Handle<engine::Object> showOnBottomParent;
    // The dimmer: a full-screen image on its own drawing surface, with a group.
    engine::Handle<engine::Object> blurEffect;
    // The dimmer's tap target, carrying a button.
    engine::Handle<engine::Object> vignetteEffect;
    // The dimmer stack; the last entry is the top.
    std::vector<BlurData> blurStack;
    // Objects lifted above the dimmer that RemoveRelayeredAboveBlur puts back.
    std::vector<engine::Handle<engine::Object>> relayeredObjects;
    // The open help guide, or none.
    engine::Handle<engine::Object> referenceGuide;
    // The page the privacy-consent dialog links to. The dialogs open no other address.
    std::string privacyPolicyUrl = "https://nanolink.example/privacy";

    // ---- prompt flags, user flags of the save record
    static constexpr const char* FLAG_RATINGS_1 = "NoShowRatingsDialog1";
    static constexpr const char* FLAG_RATINGS_2 = "NoShowRatingsDialog2";
    static constexpr const char* FLAG_FEEDBACK_1 = "FeedbackDlg_1";
    static constexpr const char* FLAG_FEEDBACK_2 = "FeedbackDlg_2";
    static constexpr const char* FLAG_ACCEPT_GDPR = "AcceptGDPR";
    // The questionnaire's two gates, in completed levels.
    static constexpr int FEEDBACK_1_LEVELS = 3;
    static constexpr int FEEDBACK_2_LEVELS = 6;
    // The shortest user name, in 16-bit text units.
    static constexpr int MIN_USERNAME_LENGTH = 8;

    // ---- dialog variants; each returns the new dialog (none without its template's parts)
    Dialog* ShowTutorial(const std::optional<std::string>& title, const std::optional<std::string>& content,
                         const ButtonLabels& buttons, engine::Object* extraGameObject, bool showCloseButton,
                         DialogCallback onSubmit, float iconInTextSize);
    // One label: none or "" gives no buttons.
    Dialog* ShowSmall(const std::string& content, const std::string& buttonLabel,
                      const std::string& spriteKey, bool showCloseButton, bool dimBackground,
                      DialogCallback onSubmit, bool center);
    // spriteKey: a picture shown in the dialog; "" shows none.
    Dialog* ShowSmall(const std::string& content, const ButtonLabels& buttons, const std::string& spriteKey,
                      bool showCloseButton, bool dimBackground, DialogCallback onSubmit, bool center);
    // So that a braced list of labels always means the list form.
    Dialog* ShowSmall(const std::string& content, std::initializer_list<std::string> buttons,
                      const std::string& spriteKey, bool showCloseButton, bool dimBackground,
                      DialogCallback onSubmit, bool center) {
        return ShowSmall(content, ButtonLabels(buttons), spriteKey, showCloseButton, dimBackground,
                         std::move(onSubmit), center);
    }
    // A tap on the dimmer of a dialog with a close button closes it (buttonClicked -1).
    Dialog* ShowSmallWithObject(const std::string& content, const ButtonLabels& buttons,
                                engine::Object* extraGameObject, bool showCloseButton, bool dimBackground,
                                DialogCallback onSubmit, bool center);
    Dialog* ShowStory(const std::string& content, bool dimBackground, bool showCloseButton,
                      DialogCallback onSubmit);
    Dialog* ShowSpeechBubble(const std::string& content, bool dimBackground, bool showCloseButton,
                             DialogCallback onSubmit);
    Dialog* ShowLeftSpeechBubble(const std::string& content, bool dimBackground, bool showCloseButton,
                                 DialogCallback onSubmit);
    Dialog* ShowBasicStoryDialog(Dialog* dialog, engine::Object* toPop, const std::string& content,
                                 bool dimBackground, bool showCloseButton, DialogCallback onSubmit);

    // ---- prompts (user flags, saves and usage metrics)
    // Asks for a store review at most once at `first` and once at `second` completed levels.
    void CheckAndShowRatingsDialog(int first, int second);
    // Asks the publishing service for its store review prompt.
    void ShowRatingsDialog();
    // Shows nothing.
    void CheckAndShowBackupDialog() {}
    // The questionnaire, at most once after 3 and once after 6 completed levels.
    void CheckAndShowFeedbackDialog();
    void ShowFirstFeedbackDialog();
    void ShowSecondFeedbackDialog();
    void ShowThirdFeedbackDialog();
    void ShowRatingFeedbackDialog();
    // Privacy consent; "Accept" goes on to the user name.
    void ShowGDPRDialog();
    void ShowUsernameDialog();
    // A bold, centred, dimmed message without buttons or close control; only its owner removes it.
    Dialog* ShowWaitingDialog(const std::string& text);
    // Whether a link button may open the address: only the game's own authored pages.
    bool IsAuthoredAddress(const std::string& url) const;

    // ---- the help guide
    // The battle guide at `page`; the battle's help button pulses while it is open.
    void ShowReferenceGuide(int page);
    // The meta guide of the menus at its first page, over the dimmer.
    void ShowMetaReferenceGuide(int page);
    // Closes the open guide: a meta guide's dimmer entry goes with it, a battle guide stops the help
    // button's pulse.
    void HideReferenceGuide();

    // ---- the dimmer
    // Applies a new entry, then pushes it; returns the entry's id.
    int Blur(const std::string& layer, std::function<void()> onClick, int sortingOrder, float dimmerOpacity,
             float duration);
    // Pops the top entry; hides the dimmer when the stack is then empty, else applies the new top.
    void Unblur();
    // Removes the entry of that id wherever it stands; the dimmer changes only when it was the top.
    // Nothing when no entry has the id.
    void Unblur(int entryId);
    // The dimmer's opacity now; the top entry keeps its own.
    void ChangeDimmerOpacity(float dimmerOpacity);
    // Fades the dimmer's group back in to its present opacity after `delay`.
    void DelayBlurEffect(float delay, float duration);
    // Gives the object its own drawing surface above the dialogs' dimming, with its own hit testing. An
    // object that has a drawing surface already is a fatal error and stays as it was.
    void RelayerAboveBlur(engine::Object* gameObject, bool track);
    // RelayerAboveBlur with tracking, at the end of this frame.
    void RelayerAboveBlurLater(engine::Object* gameObject);
    // Puts every tracked lifted object back.
    void RemoveRelayeredAboveBlur();

private:
    // A new dialog of the template; none (logged, the object destroyed) when it makes no dialog.
    static Dialog* Create(const engine::Template& prefab);
    // A new dialog of the template in the dialog layer, its template's local layout kept.
    Dialog* Place(const engine::Template& prefab);
    static void PopPanel(Dialog* dialog, float amountX, float amountY);
    void DimFor(Dialog* dialog, std::function<void()> onClick);
    // Shows the top entry, or hides the dimmer when there is none.
    void ApplyTop();
    // The shared opening step of both guides: false when it closed an open guide instead.
    bool ShowReferenceGuide(const engine::Template& prefab, int page);
    // A feedback template's dialog, popped and dimmed like the others.
    Dialog* ShowFeedbackTemplate(const engine::Template& prefab, const std::string& content,
                                 std::vector<std::string> buttons, DialogCallback onSubmit);
    engine::Routine RelayerAtEndOfFrame(engine::Handle<engine::Object> gameObject);

    int nextBlurId = 1;
};

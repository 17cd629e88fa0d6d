// The creator of the game's standard dialogs and the owner of the one dimmer. Every variant places its
// dialog in the dialog layer and pops it in; the dimmed ones push an entry on the dimmer stack, which the
// dialog pops once when it goes. The dimmer always shows the top entry (its layer, order, opacity and tap
// handler) and hides when the stack is empty. Single objects can be lifted above the dimmer so that a
// tutorial can point at a control through it.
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

    // ---- the dimmer
    // Applies a new entry, then pushes it.
    void Blur(const std::string& layer, std::function<void()> onClick, int sortingOrder, float dimmerOpacity,
              float duration);
    // Pops the top entry; hides the dimmer when the stack is then empty, else applies the new top.
    void Unblur();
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
    engine::Routine RelayerAtEndOfFrame(engine::Handle<engine::Object> gameObject);
};

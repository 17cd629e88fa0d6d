/*
 * Creates dialogs from templates, keeps the stack of dimmer entries behind them and runs the
 * prompts for ratings, feedback, privacy consent and a username. The dialog methods share one
 * path: Create or Place makes the object, Dialog::Show fills it, a pop animates its panel and,
 * where dimming is wanted, DimFor pushes an entry that the dialog owns. There is a single dimmer
 * object, and the last entry of blurStack decides its look and its tap handler. Follow-up prompts
 * open from the callback of the one before, according to buttonClicked. The reference guides stand
 * apart: one handle holds the open guide, and asking again closes it.
 */
#include "game/presentation/DialogManager.h"

#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/services/PublishingService.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/content/LessonGates.h"
#include "game/player/LogError.h"
#include "game/player/MetricsManager.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/AppShell.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/IconInText.h"
#include "game/presentation/ReferenceGuide.h"
#include "game/presentation/SceneTemplates.h"
#include "game/sequencing/Hook.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"

// ---- the dimmer

void DialogManager::BlurData::Activate() const {
    // Applies the entry to the shared dimmer and changes nothing in the entry, so it can run again
    // whenever the entry returns to the top of the stack.
    DialogManager* dialogs = DialogManager::instance();
    engine::Object* dimmer = dialogs ? dialogs->blurEffect.Get() : nullptr;
    if (!dimmer) return;
    dimmer->SetActive(true);
    auto* image = dimmer->GetComponent<engine::Image>();
    if (image) image->SetEnabled(true);
    if (auto* surface = dimmer->GetComponent<engine::Surface>()) {
        surface->SetSortingLayerName(layer);
        surface->SetSortingOrder(sortingOrder);
    }
    if (engine::Object* target = dialogs->vignetteEffect.Get())
        if (auto* button = target->GetComponent<engine::Button>()) {
            // The handler of the entry shown before must go, or one tap would run both.
            button->onClick.RemoveAllListeners();
            // Without a handler the dimmer still takes taps, and does nothing with them.
            if (onClick) button->onClick.AddListener(onClick);
            button->SetInteractable(static_cast<bool>(onClick));
        }
    if (!image) return;
    // A fade of the entry below must not finish over this entry's opacity.
    engine::Tweens::Kill(static_cast<const engine::Component*>(image));
    // Zero sets the opacity at once. Any other duration fades from the present opacity, and does
    // so again when the entry is uncovered by an Unblur.
    if (duration == 0)
        image->SetAlpha(dimmerOpacity);
    else
        engine::UiTweens::Fade(*image, dimmerOpacity, duration);
}

int DialogManager::Blur(const std::string& layer, std::function<void()> onClick, int sortingOrder,
                        float dimmerOpacity, float duration) {
    // Each entry takes the next id, so an id kept after its entry is gone does not match a later
    // entry.
    BlurData entry{layer, std::move(onClick), sortingOrder, dimmerOpacity, duration, nextBlurId++};
    entry.Activate();
    blurStack.push_back(std::move(entry));
    return blurStack.back().id;
}

// Removes whatever entry is on top, whoever owns it; an empty stack only has the dimmer hidden
// again. Dialogs use the overload with an id, because another entry may lie above theirs.
void DialogManager::Unblur() {
    if (!blurStack.empty()) blurStack.pop_back();
    ApplyTop();
}

// With entries 1, 2 and 3, removing 2 leaves 3 showing untouched, while removing 3 applies 2
// again. An id that is not on the stack changes nothing.
void DialogManager::Unblur(int entryId) {
    for (auto it = blurStack.begin(); it != blurStack.end(); ++it) {
        if (it->id != entryId) continue;
        // Worked out before the erase, which invalidates the iterator.
        const bool wasTop = std::next(it) == blurStack.end();
        blurStack.erase(it);
        // An entry lower down leaves the dimmer showing the top entry as it is.
        if (wasTop) ApplyTop();
        return;
    }
}

void DialogManager::ApplyTop() {
    if (!blurStack.empty()) {
        blurStack.back().Activate();
        return;
    }
    if (engine::Object* dimmer = blurEffect.Get()) dimmer->SetActive(false);
    // The tap button sits on vignetteEffect and not on the dimmer object just hidden, so the last
    // entry's handler is dropped separately.
    if (engine::Object* target = vignetteEffect.Get())
        if (auto* button = target->GetComponent<engine::Button>()) button->onClick.RemoveAllListeners();
}

void DialogManager::ChangeDimmerOpacity(float dimmerOpacity) {
    // Changes the image but not the entry on the stack: the next time that entry is activated, its
    // own opacity returns.
    if (engine::Object* dimmer = blurEffect.Get())
        if (auto* image = dimmer->GetComponent<engine::Image>()) image->SetAlpha(dimmerOpacity);
}

void DialogManager::DelayBlurEffect(float delay, float duration) {
    engine::Object* dimmer = blurEffect.Get();
    auto* group = dimmer ? dimmer->GetComponent<engine::Group>() : nullptr;
    if (!group) return;
    // The present alpha is the target of the fade, so it is read before the group is set to 0.
    // This is the group's alpha, apart from the image alpha that an entry sets.
    float alpha = group->alpha();
    group->SetAlpha(0);
    engine::UiTweens::GroupFade(*group, alpha, duration)->SetDelay(delay)->SetEase(engine::Ease::InQuad);
}

// Gives the object a surface of its own on the dialog layer, so it is drawn over the dimmer. With
// track set, RemoveRelayeredAboveBlur undoes this later; otherwise the caller has to.
void DialogManager::RelayerAboveBlur(engine::Object* gameObject, bool track) {
    if (!gameObject) return;
    engine::Log::Debug("relayer above blur " + gameObject->name);
    // Raises: the object is left as it was.
    if (gameObject->GetComponent<engine::Surface>())
        LogError::Log("Relayer above blur already has canvas", true);
    auto* surface = gameObject->AddComponent<engine::Surface>();
    surface->SetOverrideSorting(true);
    surface->SetSortingLayerName(DIALOG_LAYER);
    surface->SetSortingOrder(RELAYER_SORTING_ORDER);
    // A surface of its own needs its own hit testing to keep taking taps.
    gameObject->AddComponent<engine::Raycaster>();
    if (track) relayeredObjects.emplace_back(gameObject);
}

void DialogManager::RelayerAboveBlurLater(engine::Object* gameObject) {
    StartRoutine(RelayerAtEndOfFrame(gameObject));
}

engine::Routine DialogManager::RelayerAtEndOfFrame(engine::Handle<engine::Object> gameObject) {
    co_await engine::EndOfFrame();
    // An object destroyed before the end of the frame is skipped. Objects raised this way are
    // always tracked.
    if (gameObject) RelayerAboveBlur(gameObject.Get(), true);
}

void DialogManager::RemoveRelayeredAboveBlur() {
    // Objects destroyed in the meantime have nothing to put back.
    for (auto& handle : relayeredObjects)
        if (engine::Object* object = handle.Get()) {
            // The components go in the reverse of the order in which RelayerAboveBlur added them.
            engine::Object::Destroy(object->GetComponent<engine::Raycaster>());
            engine::Object::Destroy(object->GetComponent<engine::Surface>());
        }
    // Forgetting the objects keeps a second call from stripping components that one of them has
    // gained since.
    relayeredObjects = {};
}

// ---- dialogs

Dialog* DialogManager::Create(const engine::Template& prefab) {
    // The object has no parent yet; Place or ShowBasicStoryDialog gives it one. A template without
    // a Dialog component has its object destroyed again and yields null, so callers must check the
    // result.
    engine::Object* object = engine::Instantiate(prefab);
    auto* dialog = object->GetComponent<Dialog>();
    if (!dialog) {
        engine::Log::Error("Dialog template " + prefab.name() + " has no dialog");
        engine::Object::Destroy(object);
    }
    return dialog;
}

Dialog* DialogManager::Place(const engine::Template& prefab) {
    Dialog* dialog = Create(prefab);
    if (dialog) dialog->gameObject()->SetParent(dialogsParent.Get(), false);
    return dialog;
}

void DialogManager::PopPanel(Dialog* dialog, float amountX, float amountY) {
    EffectsManager::DialogPop(nullptr, dialog->mainParent.Get(), {}, amountX, amountY);
}

// Ties a new dimmer entry to the dialog, which removes exactly that entry by id when it goes. Call
// it once per dialog: there is room for one id, and a second call would overwrite the first.
void DialogManager::DimFor(Dialog* dialog, std::function<void()> onClick) {
    dialog->unblurOnClose = true;
    dialog->blurOwner = this;
    dialog->blurEntryId =
        Blur(DIALOG_LAYER, std::move(onClick), DIALOG_SORTING_ORDER, DIALOG_DIMMER_OPACITY, 0);
}

Dialog* DialogManager::ShowTutorial(const std::optional<std::string>& title,
                                    const std::optional<std::string>& content, const ButtonLabels& buttons,
                                    engine::Object* extraGameObject, bool showCloseButton,
                                    DialogCallback onSubmit, float iconInTextSize) {
    Dialog* dialog = Place(dialogTutorialPrefab);
    if (!dialog) return nullptr;
    // Zero or less keeps the template's icon size. The size has to be set before Show, which
    // initialises the icons.
    if (iconInTextSize > 0)
        if (auto* icons = dialog->gameObject()->GetComponentInChildren<IconInText>(true))
            icons->size = iconInTextSize;
    dialog->Show(title, content, buttons, extraGameObject, showCloseButton, std::move(onSubmit));
    PopPanel(dialog, TUTORIAL_POP, TUTORIAL_POP);
    return dialog;
}

Dialog* DialogManager::ShowSmall(const std::string& content, const std::string& buttonLabel,
                                 const std::string& spriteKey, bool showCloseButton, bool dimBackground,
                                 DialogCallback onSubmit, bool center) {
    // An empty label becomes no labels at all, which hides the button container instead of making
    // a button without text.
    ButtonLabels labels;
    if (!buttonLabel.empty()) labels = std::vector<std::string>{buttonLabel};
    return ShowSmall(content, labels, spriteKey, showCloseButton, dimBackground, std::move(onSubmit), center);
}

Dialog* DialogManager::ShowSmall(const std::string& content, const ButtonLabels& buttons,
                                 const std::string& spriteKey, bool showCloseButton, bool dimBackground,
                                 DialogCallback onSubmit, bool center) {
    engine::Object* picture = nullptr;
    if (!spriteKey.empty()) {
        // The image inside the picture is forced to a square of SMALL_DIALOG_IMAGE_SIZE whatever
        // its native size, and this happens before Show measures the embedded object for its
        // container.
        picture = FlyingIconManager::CreateImage({0, 0, 0}, spriteKey, SpriteSize::NATIVE);
        if (picture)
            if (auto* image = picture->GetComponentInChildren<engine::Image>(true))
                image->transform().SetSize({SMALL_DIALOG_IMAGE_SIZE, SMALL_DIALOG_IMAGE_SIZE});
    }
    return ShowSmallWithObject(content, buttons, picture, showCloseButton, dimBackground, std::move(onSubmit),
                               center);
}

Dialog* DialogManager::ShowSmallWithObject(const std::string& content, const ButtonLabels& buttons,
                                           engine::Object* extraGameObject, bool showCloseButton,
                                           bool dimBackground, DialogCallback onSubmit, bool center) {
    Dialog* dialog = Place(dialogSmallPrefab);
    if (!dialog) return nullptr;
    if (center) dialog->CenterContentText();
    dialog->Show(std::nullopt, content, buttons, extraGameObject, showCloseButton, std::move(onSubmit));
    PopPanel(dialog, DIALOG_POP_X, DIALOG_POP_Y);
    if (dimBackground) {
        // Only a dialog with a close button can be closed by tapping the dimmer; otherwise the
        // handler stays empty and the tap is swallowed. Such a tap goes through Close, so the
        // callback runs with buttonClicked at -1 if no button was pressed.
        std::function<void()> onClick;
        if (showCloseButton) {
            // The entry may outlive its dialog (destroyed with a parent, say): it holds the dialog weakly.
            engine::Handle<Dialog> weak(dialog);
            onClick = [weak] {
                if (Dialog* open = weak.Get()) open->Close();
            };
        }
        DimFor(dialog, std::move(onClick));
    }
    return dialog;
}

Dialog* DialogManager::ShowStory(const std::string& content, bool dimBackground, bool showCloseButton,
                                 DialogCallback onSubmit) {
    UserDataManager* users = UserDataManager::instance();
    size_t completed = users ? users->userData->levelsCompleted.size() : 0;
    // Without a user record the count is 0. The masked template starts when the count reaches
    // MASKED_STORY_FROM_LEVELS exactly; one level fewer still gives the plain one, and LESS_STORY
    // gives it at any count.
    bool plain = LessonGates::LESS_STORY || completed < static_cast<size_t>(MASKED_STORY_FROM_LEVELS);
    Dialog* dialog = Place(plain ? dialogStoryPrefab : dialogStoryMaskedPrefab);
    if (!dialog) return nullptr;
    PopPanel(dialog, DIALOG_POP_X, DIALOG_POP_Y);
    // There are no labels, so no buttons are generated and the callback finds buttonClicked at -1.
    dialog->Show(std::nullopt, content, std::nullopt, nullptr, showCloseButton, std::move(onSubmit));
    if (!showCloseButton)
        if (engine::Text* text = dialog->contentText.Get()) {
            engine::Vec3 at = text->transform().localPosition();
            text->transform().SetLocalPosition({at.x, at.y - STORY_TEXT_DROP_WITHOUT_CLOSE, at.z});
        }
    if (dimBackground) DimFor(dialog, nullptr);
    return dialog;
}

Dialog* DialogManager::ShowSpeechBubble(const std::string& content, bool dimBackground, bool showCloseButton,
                                        DialogCallback onSubmit) {
    // Uses Create and not Place because ShowBasicStoryDialog sets the parent itself.
    Dialog* dialog = Create(dialogSpeechBubblePrefab);
    if (!dialog) return nullptr;
    return ShowBasicStoryDialog(dialog, dialog->mainParent.Get(), content, dimBackground, showCloseButton,
                                std::move(onSubmit));
}

Dialog* DialogManager::ShowLeftSpeechBubble(const std::string& content, bool dimBackground,
                                            bool showCloseButton, DialogCallback onSubmit) {
    Dialog* dialog = Create(dialogLeftSpeechBubblePrefab);
    if (!dialog) return nullptr;
    return ShowBasicStoryDialog(dialog, dialog->mainParent.Get(), content, dimBackground, showCloseButton,
                                std::move(onSubmit));
}

// Finishes a dialog that Create has made but not yet parented. The object to pop is passed
// separately, so it need not be the dialog's mainParent.
Dialog* DialogManager::ShowBasicStoryDialog(Dialog* dialog, engine::Object* toPop, const std::string& content,
                                            bool dimBackground, bool showCloseButton,
                                            DialogCallback onSubmit) {
    if (!dialog) return nullptr;
    dialog->gameObject()->SetParent(dialogsParent.Get(), false);
    EffectsManager::DialogPop(nullptr, toPop, {}, DIALOG_POP_X, DIALOG_POP_Y);
    dialog->Show(std::nullopt, content, std::nullopt, nullptr, showCloseButton, std::move(onSubmit));
    if (dimBackground) DimFor(dialog, nullptr);
    return dialog;
}

// ---- prompts

namespace {

// Null without a UserDataManager; the readers below then report no completed levels and no flags.
UserData* SaveRecord() {
    UserDataManager* users = UserDataManager::instance();
    return users ? users->userData.get() : nullptr;
}

int CompletedLevels() {
    const UserData* record = SaveRecord();
    return record ? static_cast<int>(record->levelsCompleted.size()) : 0;
}

void AddFlagAndSave(const std::initializer_list<const char*>& flags) {
    UserDataManager* users = UserDataManager::instance();
    if (!users) return;
    // All flags are added before the one save, so they are stored together.
    for (const char* flag : flags) users->userData->AddFlag(flag);
    users->SaveUser(true, false);
}

bool HasFlag(const char* flag) {
    const UserData* record = SaveRecord();
    return record && record->HasFlag(flag);
}

void Record(const std::string& category, int value, const std::string& subCategory = "") {
    if (MetricsManager* metrics = MetricsManager::instance())
        metrics->LogUserMetric(category, value, subCategory);
}

// The text of the first text field in the dialog; "" when it has none.
std::string TypedText(const Dialog* dialog) {
    auto* field = dialog->gameObject()->GetComponentInChildren<engine::InputField>(true);
    return field ? field->text() : "";
}

// The length of a UTF-8 text in 16-bit text units: characters beyond the first 65536 take two.
int Utf16Length(const std::string& text) {
    int units = 0;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes the character takes, and the loop jumps from lead
        // byte to lead byte, so the text must be valid UTF-8. Eight ASCII letters count 8, and
        // four characters of four bytes each also count 8.
        const int bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units += bytes == 4 ? 2 : 1;
        i += bytes;
    }
    return units;
}

}  // namespace

void DialogManager::CheckAndShowRatingsDialog(int first, int second) {
    const int completed = CompletedLevels();
    // The later threshold is tested first and sets both flags, so a player already past it is
    // asked once, not twice. With thresholds 5 and 10, a player first seen at 12 is asked once;
    // one seen at 6 is asked then and again from 10 on.
    if (!HasFlag(FLAG_RATINGS_2) && completed >= second) {
        ShowRatingsDialog();
        AddFlagAndSave({FLAG_RATINGS_2, FLAG_RATINGS_1});
    } else if (!HasFlag(FLAG_RATINGS_1) && completed >= first) {
        ShowRatingsDialog();
        AddFlagAndSave({FLAG_RATINGS_1});
    }
}

void DialogManager::ShowRatingsDialog() {
    engine::PublishingService::Current().RequestStoreReview();
}

void DialogManager::CheckAndShowFeedbackDialog() {
    const int completed = CompletedLevels();
    const char* flag = nullptr;
    // Picks at most one prompt per call. Unlike the ratings check, a player already past both
    // thresholds gets the first prompt now and the second at a later call.
    if (!HasFlag(FLAG_FEEDBACK_1) && completed >= FEEDBACK_1_LEVELS)
        flag = FLAG_FEEDBACK_1;
    else if (!HasFlag(FLAG_FEEDBACK_2) && completed >= FEEDBACK_2_LEVELS)
        flag = FLAG_FEEDBACK_2;
    if (!flag) return;
    ShowFirstFeedbackDialog();
    // Stored when the dialog is shown and not when it is answered, so a player who gives no answer
    // is not asked again under this flag.
    AddFlagAndSave({flag});
}

void DialogManager::ShowFirstFeedbackDialog() {
    Record("FeedbackDialogShow", CompletedLevels());
    Dialog* dialog = ShowSmall(
        "This is a beta test.\n\nAre you enjoying the game so far?", {"No", "Not Sure", "Yes"}, "", false,
        true,
        [this](Dialog* answered) {
            // The cases follow the order of the labels: 0 is "No", 1 "Not Sure", 2 "Yes". Only the
            // first two lead on to the second dialog; -1, for a close without a button, ends here.
            switch (answered->buttonClicked) {
                case 2:
                    Record("FeedbackDialogEnjoyYes", CompletedLevels());
                    return;
                case 1:
                    Record("FeedbackDialogEnjoyNotSure", CompletedLevels());
                    break;
                case 0:
                    Record("FeedbackDialogEnjoyNo", CompletedLevels());
                    break;
                default:
                    return;
            }
            // This runs inside the first dialog's Close. The second dialog pushes its dimmer entry
            // while the first one's is still on the stack; the first then removes its own by id
            // from below, and the dimmer stays on.
            ShowSecondFeedbackDialog();
        },
        false);
    if (dialog) dialog->MakeButtonsEvenSmaller();
}

Dialog* DialogManager::ShowFeedbackTemplate(const engine::Template& prefab, const std::string& content,
                                            std::vector<std::string> buttons, DialogCallback onSubmit) {
    Dialog* dialog = Place(prefab);
    if (!dialog) return nullptr;
    dialog->Show(std::nullopt, content, std::move(buttons), nullptr, false, std::move(onSubmit));
    PopPanel(dialog, DIALOG_POP_X, DIALOG_POP_Y);
    // With no close button and no tap handler on the dimmer, this dialog offers only its generated
    // buttons as a way out.
    DimFor(dialog, nullptr);
    return dialog;
}

void DialogManager::ShowSecondFeedbackDialog() {
    // Static because the callback reads the list long after this function has returned; a static
    // needs no capture.
    static const std::vector<std::string> answers = {"Too confusing", "Too hard", "Too easy", "Too boring",
                                                     "Other"};
    // The index of "Other" in the list above; the two must change together.
    constexpr int OTHER = 4;
    ShowFeedbackTemplate(dialogFeedbackPrefab, "So far, this game feels...", answers,
                         [this](Dialog* answered) {
                             // The range check below leaves out -1, so a dialog that ends without
                             // a press records nothing.
                             const int index = answered->buttonClicked;
                             if (index == OTHER)
                                 ShowThirdFeedbackDialog();
                             else if (index >= 0 && index < static_cast<int>(answers.size()))
                                 Record("FeedbackDialogFeedback", CompletedLevels(), answers[index]);
                         });
}

void DialogManager::ShowThirdFeedbackDialog() {
    ShowFeedbackTemplate(dialogFreeformFeedbackPrefab, "Any other feedback?", {"Submit"},
                         [](Dialog* answered) {
                             // The typed text can be read here because Close destroys the dialog
                             // only after the callback.
                             if (answered->buttonClicked == 0)
                                 Record("FeedbackDialogFeedback", CompletedLevels(), TypedText(answered));
                         });
}

void DialogManager::ShowRatingFeedbackDialog() {
    ShowFeedbackTemplate(dialogFreeformFeedbackPrefab, "Please tell us how we can improve the game",
                         {"Submit"}, [](Dialog* answered) {
                             if (answered->buttonClicked == 0)
                                 Record("RatingsDialogFeedback", CompletedLevels(), TypedText(answered));
                         });
}

void DialogManager::ShowGDPRDialog() {
    Record("GDPRDialogView", 1);
    // The index of "Accept" among the two labels.
    constexpr int ACCEPT = 1;
    Dialog* dialog = ShowSmall(
        "Please read and accept our privacy policy before we can backup your data online.",
        {"Privacy Policy", "Accept"}, "", true, true,
        [this](Dialog* answered) {
            // A tap on the dimmer or the close button arrives with -1 and changes nothing; whether
            // the dialog then stays is up to noAutoDestroy and the close control.
            if (answered->buttonClicked != ACCEPT) return;
            Record("GDPRDialogAcceptPolicy", 1);
            // Saved before the username dialog opens, so the consent stands even if the player
            // closes that one.
            AddFlagAndSave({FLAG_ACCEPT_GDPR});
            // Needed because noAutoDestroy keeps Close from destroying the dialog. Done first, it
            // also takes this dialog's dimmer entry off before the username dialog pushes its own.
            answered->ManualDestroy();
            ShowUsernameDialog();
        },
        false);
    if (!dialog) return;
    // The first button is "Privacy Policy". The link replaces the listener from Show, so pressing
    // it opens the page without reaching the callback above.
    if (!dialog->buttons.empty())
        dialog->AddLinkToButton(dialog->buttons[0].Get(), privacyPolicyUrl, "GDPRDialogViewPolicy");
    // The link and a tap on the dimmer leave the dialog open.
    dialog->noAutoDestroy = true;
}

void DialogManager::ShowUsernameDialog() {
    Dialog* dialog = Place(dialogSingleInputPrefab);
    if (!dialog) return;
    dialog->Show(std::nullopt, "Enter a username so we can find your data if you need to restore it.",
                 std::vector<std::string>{"Save"}, nullptr, true, [](Dialog* answered) {
                     // Read before the reset below, which would otherwise hide the press.
                     const bool saving = answered->buttonClicked == 0;
                     // A close after a rejected name must not read as a second "Save".
                     answered->buttonClicked = -1;
                     if (!saving) return;
                     const std::string name = TypedText(answered);
                     // Counted in 16-bit units, not bytes, so an accented letter of two bytes
                     // counts as one. A name that is too short only changes the text; the dialog
                     // stays open with its input field for another try.
                     if (Utf16Length(name) < MIN_USERNAME_LENGTH) {
                         answered->SetContentText("Username should be at least 8 characters long!");
                         return;
                     }
                     if (UserDataManager* users = UserDataManager::instance()) {
                         // Kept as typed; the screens that show it show it as typed.
                         users->userData->playerName = name;
                         users->userData->SetPlayOnline(true);
                         // Name and online setting are both in place by now, so one save stores
                         // them together.
                         users->SaveUser(true, false);
                     }
                     if (AppShell* menu = Hook<AppShell>()) menu->RefreshShownSettings();
                     answered->ManualDestroy();
                 });
    // Set after Show, which does not read it; Close looks at it only when a button is pressed.
    // From then on the callback must destroy the dialog itself once a name is accepted.
    dialog->noAutoDestroy = true;
    PopPanel(dialog, DIALOG_POP_X, DIALOG_POP_Y);
    DimFor(dialog, nullptr);
}

// Has no buttons, no close button and no handler on the dimmer, so the player cannot dismiss it.
// The caller must keep the returned dialog, which may be null, and destroy it when the wait is
// over.
Dialog* DialogManager::ShowWaitingDialog(const std::string& text) {
    return ShowSmall("<b>" + text + "</b>", ButtonLabels(), "", false, true, nullptr, true);
}

bool DialogManager::IsAuthoredAddress(const std::string& url) const {
    // Only an exact match with privacyPolicyUrl counts. The test for an empty address keeps an
    // unset privacyPolicyUrl from matching an empty url.
    return !url.empty() && url == privacyPolicyUrl;
}

// ---- the help guide

bool DialogManager::ShowReferenceGuide(const engine::Template& prefab, int page) {
    // Works as a toggle: an open guide is closed whichever prefab is asked for, and false tells
    // the callers to skip their opening steps.
    if (referenceGuide) {
        HideReferenceGuide();
        return false;
    }
    engine::Object* object = engine::Instantiate(prefab, dialogsParent.Get(), false);
    referenceGuide = object;
    object->transform.SetLocalPosition({0, 0, 0});
    if (auto* guide = object->GetComponent<ReferenceGuide>()) guide->Show(page);
    EffectsManager::DialogPop(nullptr, object, {}, DIALOG_POP_X, DIALOG_POP_Y);
    return true;
}

void DialogManager::ShowReferenceGuide(int page) {
    SceneTemplates* battle = SceneTemplates::Lookup();
    if (!battle || !ShowReferenceGuide(battle->referenceGuidePrefab, page)) return;
    if (engine::Object* help = battle->helpButton.Get()) {
        engine::Vec3 scale = help->transform.localScale();
        // The pulse starts from a scale of 1 in x and y, whatever an earlier pulse left behind; z
        // keeps its value throughout.
        help->transform.SetLocalScale({1, 1, scale.z});
        // Loops back and forth without end, until HideReferenceGuide kills it.
        engine::Tweens::Scale(help->transform, {HELP_PULSE_SCALE, HELP_PULSE_SCALE, scale.z},
                              HELP_PULSE_DURATION)
            ->SetLoops(-1, engine::LoopType::Yoyo);
    }
    // Reached only when a guide was opened; the call that closes one returns earlier.
    NotifyLesson(TutorialTrigger::VIEW_HELP);
}

// The page argument is ignored: this guide always opens at page 0.
void DialogManager::ShowMetaReferenceGuide(int) {
    SceneTemplates* battle = SceneTemplates::Lookup();
    if (!battle || !ShowReferenceGuide(battle->metaReferenceGuidePrefab, 0)) return;
    auto* guide = referenceGuide->GetComponent<ReferenceGuide>();
    const int entry = Blur(DIALOG_LAYER, nullptr, DIALOG_SORTING_ORDER, DIALOG_DIMMER_OPACITY, 0);
    // The guide owns its entry, so that closing it pops this entry and no other.
    if (guide) guide->HoldDimmerEntry(this, entry);
}

void DialogManager::HideReferenceGuide() {
    bool dimmed = false;
    if (engine::Object* object = referenceGuide.Get()) {
        // True means the guide held a dimmer entry, as the one from ShowMetaReferenceGuide does.
        // The help button pulses only for the other guide, so it is then left alone.
        if (auto* guide = object->GetComponent<ReferenceGuide>()) dimmed = guide->ReleaseDimmerEntry();
        engine::Object::Destroy(object);
    }
    // Destroy takes effect later, so the handle is cleared at once and the next request opens a
    // guide instead of closing this one again.
    referenceGuide.Reset();
    if (dimmed) return;
    // The battle guide: the help button stops pulsing.
    if (SceneTemplates* battle = SceneTemplates::Find())
        if (engine::Object* help = battle->helpButton.Get()) {
            // The endless pulse must stop before the scale is set back, or its next step would
            // overwrite it.
            engine::Tweens::Kill(help->transform);
            engine::Vec3 scale = help->transform.localScale();
            help->transform.SetLocalScale({1, 1, scale.z});
        }
}

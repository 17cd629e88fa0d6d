#include "game/presentation/DialogManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/player/LogError.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/IconInText.h"
#include "game/tutorials/TutorialManager.h"

// ---- the dimmer

void DialogManager::BlurData::Activate() const {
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
            button->onClick.RemoveAllListeners();
            // Without a handler the dimmer still takes taps, and does nothing with them.
            if (onClick) button->onClick.AddListener(onClick);
            button->SetInteractable(static_cast<bool>(onClick));
        }
    if (!image) return;
    // A fade of the entry below must not finish over this entry's opacity.
    engine::Tweens::Kill(static_cast<const engine::Component*>(image));
    if (duration == 0)
        image->SetAlpha(dimmerOpacity);
    else
        engine::UiTweens::Fade(*image, dimmerOpacity, duration);
}

void DialogManager::Blur(const std::string& layer, std::function<void()> onClick, int sortingOrder,
                         float dimmerOpacity, float duration) {
    BlurData entry{layer, std::move(onClick), sortingOrder, dimmerOpacity, duration};
    entry.Activate();
    blurStack.push_back(std::move(entry));
}

void DialogManager::Unblur() {
    if (!blurStack.empty()) blurStack.pop_back();
    if (!blurStack.empty()) {
        blurStack.back().Activate();
        return;
    }
    if (engine::Object* dimmer = blurEffect.Get()) dimmer->SetActive(false);
    if (engine::Object* target = vignetteEffect.Get())
        if (auto* button = target->GetComponent<engine::Button>()) button->onClick.RemoveAllListeners();
}

void DialogManager::ChangeDimmerOpacity(float dimmerOpacity) {
    if (engine::Object* dimmer = blurEffect.Get())
        if (auto* image = dimmer->GetComponent<engine::Image>()) image->SetAlpha(dimmerOpacity);
}

void DialogManager::DelayBlurEffect(float delay, float duration) {
    engine::Object* dimmer = blurEffect.Get();
    auto* group = dimmer ? dimmer->GetComponent<engine::Group>() : nullptr;
    if (!group) return;
    float alpha = group->alpha();
    group->SetAlpha(0);
    engine::UiTweens::GroupFade(*group, alpha, duration)->SetDelay(delay)->SetEase(engine::Ease::InQuad);
}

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
    if (gameObject) RelayerAboveBlur(gameObject.Get(), true);
}

void DialogManager::RemoveRelayeredAboveBlur() {
    // Objects destroyed in the meantime have nothing to put back.
    for (auto& handle : relayeredObjects)
        if (engine::Object* object = handle.Get()) {
            engine::Object::Destroy(object->GetComponent<engine::Raycaster>());
            engine::Object::Destroy(object->GetComponent<engine::Surface>());
        }
    relayeredObjects = {};
}

// ---- dialogs

Dialog* DialogManager::Create(const engine::Template& prefab) {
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

void DialogManager::DimFor(Dialog* dialog, std::function<void()> onClick) {
    dialog->unblurOnClose = true;
    Blur(DIALOG_LAYER, std::move(onClick), DIALOG_SORTING_ORDER, DIALOG_DIMMER_OPACITY, 0);
}

Dialog* DialogManager::ShowTutorial(const std::optional<std::string>& title,
                                    const std::optional<std::string>& content, const ButtonLabels& buttons,
                                    engine::Object* extraGameObject, bool showCloseButton,
                                    DialogCallback onSubmit, float iconInTextSize) {
    Dialog* dialog = Place(dialogTutorialPrefab);
    if (!dialog) return nullptr;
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
    ButtonLabels labels;
    if (!buttonLabel.empty()) labels = std::vector<std::string>{buttonLabel};
    return ShowSmall(content, labels, spriteKey, showCloseButton, dimBackground, std::move(onSubmit), center);
}

Dialog* DialogManager::ShowSmall(const std::string& content, const ButtonLabels& buttons,
                                 const std::string& spriteKey, bool showCloseButton, bool dimBackground,
                                 DialogCallback onSubmit, bool center) {
    engine::Object* picture = nullptr;
    if (!spriteKey.empty()) {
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
    bool plain = TutorialManager::LESS_STORY || completed < static_cast<size_t>(MASKED_STORY_FROM_LEVELS);
    Dialog* dialog = Place(plain ? dialogStoryPrefab : dialogStoryMaskedPrefab);
    if (!dialog) return nullptr;
    PopPanel(dialog, DIALOG_POP_X, DIALOG_POP_Y);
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

/*
 * Builds, fills and closes the popup through which a hero's active abilities are used. Show
 * instantiates the battle's template, ties it to the hero's AbilityUser, fills the texts and then
 * places a picture of the hero in it. Awake connects the buttons to Use and Close, and both end in
 * the static Hide. The open popup is recorded twice, as a component in currentTip and as an object
 * in CharacterAbilities::openTip, so opening and closing must keep the two in step.
 */
#include "game/abilities/AbilityTip.h"

#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/IconInText.h"
#include "game/presentation/TemplateParts.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// A still copy of a bot's picture: the same tree of rectangles with their images and texts. Returns the
// copy of each source object, so that parts of the copy can be found by their originals.
engine::Object* CopyPicture(const engine::Object& source, engine::Object* parent,
                            std::map<const engine::Object*, engine::Object*>& copies) {
    // Only rectangles, images and texts are recreated, so the copy carries no AbilityUser or other
    // behaviour of the hero and does not follow later changes.
    engine::Object* copy = engine::Object::Create(source.name, parent);
    copies[&source] = copy;
    const engine::Transform& from = source.transform;
    engine::Transform& to = copy->transform;
    // Rectangles are placed by anchors, pivot and size, plain objects by local position alone, so
    // each kind copies its own set.
    if (from.isRect()) {
        to.SetAnchors(from.anchorMin(), from.anchorMax());
        to.SetPivot(from.pivot());
        to.SetSizeDelta(from.sizeDelta());
        to.SetAnchoredPosition(from.anchoredPosition());
    } else {
        to.SetLocalPosition(from.localPosition());
    }
    to.SetLocalScale(from.localScale());
    to.SetLocalEulerAngles(from.localEulerAngles());
    if (const auto* image = source.GetComponent<engine::Image>()) {
        auto* picture = copy->AddComponent<engine::Image>();
        picture->SetSprite(image->sprite());
        picture->SetColor(image->color());
        picture->SetType(image->type());
        picture->SetFillMethod(image->fillMethod());
        picture->SetFillAmount(image->fillAmount());
    }
    if (const auto* text = source.GetComponent<engine::Text>()) {
        auto* label = copy->AddComponent<engine::Text>();
        label->SetText(text->text());
        label->SetFontSize(text->fontSize());
        label->SetColor(text->color());
        label->SetAlignment(text->alignment());
    }
    for (int i = 0; i < source.childCount(); ++i) CopyPicture(*source.GetChild(i), copy, copies);
    // The object's own active flag is copied, so parts hidden on the hero at that moment are
    // hidden in the copy too.
    copy->SetActive(source.activeSelf());
    return copy;
}

// Finds the twin of a component's object in the copy. It gives none when the hero lacks that
// component or when it sits outside the copied tree.
engine::Object* CopiedPart(const std::map<const engine::Object*, engine::Object*>& copies,
                           const engine::Component* original) {
    if (!original) return nullptr;
    auto found = copies.find(original->gameObject());
    return found == copies.end() ? nullptr : found->second;
}

// Both anchors sit at the parent's centre, so positions are offsets from there: {0, 180} lies 180
// above the middle.
engine::Object* Rect(engine::Object* parent, const char* name, engine::Vec2 position, engine::Vec2 size) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    o->transform.SetSizeDelta(size);
    o->transform.SetAnchoredPosition(position);
    return o;
}

engine::Image* Picture(engine::Object* object, const char* spriteKey, engine::Color tint) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(engine::SpriteLibrary::Current().Find(spriteKey));
    image->SetColor(tint);
    return image;
}

engine::Text* Label(engine::Object* parent, const char* name, engine::Vec2 position, engine::Vec2 size,
                    int fontSize) {
    auto* text = Rect(parent, name, position, size)->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(engine::Color::Black());
    // Needed for the bold tags in RECHARGE_PREFIX, which would otherwise show as plain characters.
    text->SetSupportRichText(true);
    text->SetAlignment(engine::Alignment::MiddleCenter);
    return text;
}

}  // namespace

void AbilityTip::Awake() {
    // The buttons die with the popup, so their listeners never outlive it.
    if (engine::Button* use = useButton.Get()) use->onClick.AddListener([this] { Use(); });
    if (engine::Object* close = closeButton.Get())
        if (auto* button = close->GetComponent<engine::Button>())
            button->onClick.AddListener([this] { Close(); });
}

void AbilityTip::Show(AbilityUser* user) {
    // Comes before the checks, so an open popup closes even when the new one cannot be opened.
    Hide();
    GameEngine* battle = GameEngine::instance();
    if (!user || !battle || battle->abilityTipPrefab.empty()) return;
    DialogManager* dialogs = OptionalManager<DialogManager>();
    engine::Object* popup =
        engine::Instantiate(battle->abilityTipPrefab, dialogs ? dialogs->dialogsParent.Get() : nullptr);
    auto* tip = popup->GetComponent<AbilityTip>();
    if (!tip) {
        engine::Log::Error("The ability popup template has no AbilityTip");
        engine::Object::Destroy(popup);
        return;
    }
    // Must precede RefreshUI, which reads the hero from this handle and returns at once when it is
    // empty.
    tip->abilityUser = user;
    tip->RefreshUI();
    currentTip = tip;
    CharacterAbilities::openTip = popup;
    NotifyLesson(TutorialTrigger::VIEW_ABILITY);

    if (engine::Object* parent = tip->heroParent.Get()) {
        std::map<const engine::Object*, engine::Object*> copies;
        engine::Object* hero = CopyPicture(*user->gameObject(), parent, copies);
        // The copy brought the hero's own pivot and anchors along; centring them before zeroing
        // the position puts it in the middle of heroParent wherever the hero stands on the field.
        hero->transform.SetPivot({0.5f, 0.5f});
        hero->transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        hero->transform.SetLocalPosition({0, 0, 0});
        if (const auto* character = user->GetComponent<GameCharacter>()) {
            // The originals are known from the GameCharacter, so their twins are looked up through
            // the map instead of by object name. The hero's own badge and portrait stay as they
            // are.
            if (engine::Object* badge = CopiedPart(copies, character->colorImage.Get()))
                badge->SetActive(false);
            if (engine::Object* portrait = CopiedPart(copies, character->image.Get()))
                portrait->transform.SetLocalScale({1, 1, 1});
        }
    }
    EffectsManager::DialogPop(nullptr, popup, {}, 1.08f, 1.05f);
}

// Show calls this every time, so it has to work with no popup open. Both records of the popup are
// cleared together.
void AbilityTip::Hide() {
    CharacterAbilities::HideTip();
    currentTip.Reset();
}

// Fills the popup from the hero's present state. The description joins all active abilities, while
// the recharge text and the readiness of the button follow the first one alone.
void AbilityTip::RefreshUI() {
    AbilityUser* user = abilityUser.Get();
    if (!user) return;
    if (engine::Text* text = description.Get()) {
        text->SetText(user->GetActiveDescription());
        if (auto* icons = text->GetComponent<IconInText>()) icons->Init(true);
    }
    Ability* first = user->firstActiveAbility();
    if (!first) return;
    if (engine::Text* text = rechargeText.Get())
        text->SetText(RECHARGE_PREFIX + AbilityData::ChargeEnumToString(first->data->chargeNeededEnum));
    engine::Button* use = useButton.Get();
    // With no charge left to gain, the template's "Use" label and picture stay. With 3 points
    // still needed, the button turns into the disabled "Not Ready" one.
    if (first->chargeNeeded() <= 0 || !use) return;
    if (auto* image = use->GetComponent<engine::Image>()) image->SetSprite(notReadySprite);
    if (auto* label = use->gameObject()->GetComponentInChildren<engine::Text>(true))
        label->SetText(NOT_READY_TEXT);
    use->SetInteractable(false);
}

// Queues one step per active ability under a fresh root action, in list order, and then closes the
// popup.
void AbilityTip::Use() {
    AbilityUser* user = abilityUser.Get();
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    if (user && root)
        for (const AbilityPtr& ability : user->activeAbilities)
            root->AddAction([ability](PendingActionPtr step) { ability->TryExecuteActive(step); });
    // The hero was read from the popup before this point. The lines below touch none of the
    // popup's members, so they do not depend on it still existing.
    Hide();
    NotifyLesson(TutorialTrigger::USE_ABILITY);
    // Counts presses, not abilities: a hero with two active abilities adds 1.
    if (GameEngine* battle = OptionalManager<GameEngine>()) battle->abilitiesUsed += 1;
}

void AbilityTip::Close() {
    // The flag blocks this path only; Use and a new Show call Hide directly.
    if (!cannotClose) Hide();
}

engine::Template AbilityTip::Prefab() {
    // Awake reaches the buttons through useButton and closeButton, so the builder has to fill both
    // handles and give each object a Button. A handle left empty simply gets no listener.
    return engine::Template("AbilityTip", [](engine::Object& root) {
        root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        root.transform.SetSizeDelta({900, 700});
        Picture(&root, "dialogFrame", engine::Color::White());
        auto* tip = root.AddComponent<AbilityTip>();
        tip->heroParent = Rect(&root, "Hero", {0, 180}, {250, 250});
        engine::Text* text = Label(&root, "Description", {0, -20}, {800, 150}, 40);
        text->gameObject()->AddComponent<IconInText>();
        tip->description = text;
        tip->rechargeText = Label(&root, "Recharge", {0, -130}, {800, 60}, 36);
        engine::Object* use = Rect(&root, "Use", {0, -250}, {320, 110});
        Picture(use, "button", engine::Color::White());
        tip->useButton = TemplateParts::PressButton(use);
        tip->notReadySprite = engine::SpriteLibrary::Current().Find("smallGreyButton");
        // This child text is the one RefreshUI finds below the button and overwrites with "Not
        // Ready".
        Label(use, "Label", {0, 0}, {320, 110}, 48)->SetText("Use");
        // The frame reaches 450 to each side and 350 up from its centre, so {420, 320} sits just
        // inside the top right corner.
        engine::Object* close = Rect(&root, "Close", {420, 320}, {96, 96});
        Picture(close, "circle", {0.85f, 0.25f, 0.25f, 1});
        TemplateParts::PressButton(close);
        Label(close, "Label", {0, 0}, {96, 96}, 52)->SetText("X");
        tip->closeButton = close;
    });
}

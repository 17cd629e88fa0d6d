/*
 * Fills the optional parts of a dialog template, sends every button press through one callback and
 * removes the panel together with its dimmer entry. Show stores the callback and makes the
 * buttons; a press stores its index in buttonClicked and runs Close, which calls the callback and
 * then, unless noAutoDestroy is set, ManualDestroy. ManualDestroy and OnDestroy both go through
 * UnblurEarly, so the entry held by DialogManager goes whichever way the dialog ends. Reposition
 * is a path of its own over two frames: it places the panel transparent, and RevealPanel then
 * measures it, shifts it onto the screen and clear of other boxes, and shows it.
 */
#include "game/presentation/Dialog.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/player/MetricsManager.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/GamePages.h"
#include "game/presentation/IconInText.h"
#include "game/presentation/PointerDownHandler.h"

namespace {

// Accepts null, so Show can pass on parts that the template lacks.
void SetShown(engine::Object* object, bool visible) {
    if (object) object->SetActive(visible);
}

}  // namespace

// Call it once per dialog: generated buttons are added to the container and to the list without
// clearing either. The callback is only stored here, so a caller may still set noAutoDestroy or
// replace a button's listener after Show returns.
void Dialog::Show(const std::optional<std::string>& title, const std::optional<std::string>& content,
                  const ButtonLabels& buttonLabels, engine::Object* extraGameObject, bool showCloseButton,
                  DialogCallback onSubmitCallback) {
    buttonClicked = -1;
    onSubmit = std::move(onSubmitCallback);

    if (engine::Text* titleLabel = titleText.Get()) {
        SetShown(titleLabel->gameObject(), title.has_value());
        titleLabel->SetText(title.value_or(""));
    }
    if (engine::Text* contentLabel = contentText.Get()) {
        SetShown(contentLabel->gameObject(), content.has_value());
        contentLabel->SetText(content.value_or(""));
        if (auto* icons = contentLabel->GetComponent<IconInText>()) icons->Init(false);
    }

    SetShown(buttonsParent.Get(), buttonLabels.has_value());
    // Buttons live in their container, which dies with the dialog; a template without one gets none.
    if (buttonLabels && buttonsParent) {
        const auto& labels = *buttonLabels;
        // One label takes buttonPrefab, two or more take smallButtonPrefab, and a template without
        // a small button uses buttonPrefab for any number.
        const engine::Template& prefab =
            labels.size() == 1 || smallButtonPrefab.empty() ? buttonPrefab : smallButtonPrefab;
        // The listeners hold the dialog weakly: a click that arrives after it is gone finds null
        // and does nothing.
        engine::Handle<Dialog> self(this);
        for (size_t i = 0; i < labels.size(); ++i) {
            engine::Object* object = engine::Instantiate(prefab, buttonsParent.Get(), false);
            if (auto* label = object->GetComponentInChildren<engine::Text>(true)) label->SetText(labels[i]);
            auto* button = object->GetComponentInChildren<engine::Button>(true);
            if (button) {
                // Each listener keeps its own copy of the index. With the labels "No", "Not Sure",
                // "Yes", pressing the last one stores 2, and it must be stored before Close, whose
                // callback reads it.
                const int index = static_cast<int>(i);
                button->onClick.AddListener([self, index] {
                    if (Dialog* dialog = self.Get()) {
                        dialog->buttonClicked = index;
                        dialog->Close();
                    }
                });
            }
            // Added even when the prefab has no button and the handle is empty, so that buttons[i]
            // always belongs to labels[i].
            buttons.emplace_back(button);
        }
    }

    if (engine::Button* close = closeButton.Get()) SetShown(close->gameObject(), showCloseButton);

    if (engine::Object* parent = extraGameObjectParent.Get()) {
        SetShown(parent, extraGameObject != nullptr);
        if (extraGameObject) {
            _extraGameObject = extraGameObject;
            // Reads the embedded object through _extraGameObject, so the handle must be set first.
            SizeExtraGameObjectParent();
            extraGameObject->SetParent(parent, false);
            extraGameObject->transform.SetLocalPosition({0, 0, 0});
            // The layout of this frame may size the embedded object; size its container once more after it.
            if (parent->GetComponent<engine::LayoutElement>()) StartRoutine(RefreshExtraGameObjectSize());
        }
    }
}

// Gives the container the size of the embedded object, both as the preferred size a layout group
// reads and directly on its transform. An object of 300 by 200 makes both 300 by 200. A container
// without a layout element keeps the size it has.
void Dialog::SizeExtraGameObjectParent() {
    engine::Object* parent = extraGameObjectParent.Get();
    engine::Object* extra = _extraGameObject.Get();
    if (!parent || !extra) return;
    auto* element = parent->GetComponent<engine::LayoutElement>();
    if (!element) return;
    engine::Vec2 size = extra->transform.size();
    element->preferredWidth = size.x;
    element->preferredHeight = size.y;
    parent->transform.SetSize(size);
}

engine::Routine Dialog::RefreshExtraGameObjectSize() {
    co_await engine::EndOfFrame();
    // Either object may be gone by the end of the frame; the call looks both up again and returns
    // if so.
    SizeExtraGameObjectParent();
}

void Dialog::Close() {
    // A dialog on its way out takes no second answer (two taps in one frame, a stale dimmer tap).
    if (gameObject()->isPendingDestroy()) return;
    // The dialog still exists while the callback runs, so the callback can read buttonClicked and
    // the input fields, open another dialog, or set noAutoDestroy, which is read only afterwards.
    // The callback stays stored: a dialog that remains open calls it again on the next press.
    if (onSubmit) onSubmit(this);
    if (!noAutoDestroy) ManualDestroy();
}

void Dialog::HandleCloseButton() {
    // With the flag cleared, Close normally destroys the dialog itself. The second ManualDestroy
    // then finds unblurOnClose already false and removes no further dimmer entry.
    noAutoDestroy = false;
    Close();
    // The callback may have asked to keep the dialog; the close controls destroy it all the same.
    ManualDestroy();
}

void Dialog::CloseWithoutSubmit() {
    // With noAutoDestroy set this does nothing, and the callback does not run in either case.
    if (!noAutoDestroy) ManualDestroy();
}

void Dialog::UnblurEarly() {
    // ManualDestroy comes here first and OnDestroy again later. Clearing the flag before the call
    // makes the entry's removal happen once.
    if (!unblurOnClose) return;
    unblurOnClose = false;
    // At the end of a run the manager may be gone before its dialogs.
    if (DialogManager* dialogs = blurOwner.Get()) dialogs->Unblur(blurEntryId);
}

void Dialog::ManualDestroy() {
    // The entry goes at once, while the object itself stays until the end of the frame.
    UnblurEarly();
    engine::Object::Destroy(gameObject());
}

void Dialog::OnDestroy() {
    // Destroyed with a parent, say: the entry goes all the same, or the screen would stay dimmed.
    UnblurEarly();
    // Stops tweens that target this component or its transform, so that none runs on after they
    // are gone.
    engine::Tweens::Kill(static_cast<const engine::Component*>(this));
    engine::Tweens::Kill(gameObject()->transform);
}

// Leaves the visibility of the text alone: content that Show hid stays hidden with its new words.
void Dialog::SetContentText(const std::string& content) {
    engine::Text* text = contentText.Get();
    if (!text) return;
    text->SetText(content);
    if (auto* icons = text->GetComponent<IconInText>()) icons->Init(true);
}

void Dialog::EnableFullscreenClose() {
    if (engine::Button* button = fullscreenCloseButton.Get()) button->gameObject()->SetActive(true);
}

void Dialog::EnableTapToClose() {
    if (engine::Button* button = tapDialogToCloseButton.Get()) button->SetEnabled(true);
}

void Dialog::HideMask() {
    engine::Image* image = mask.Get();
    if (!image) return;
    image->SetAlpha(0);
    // Zero alpha only makes the mask invisible; it would still catch taps if it stayed a raycast
    // target.
    image->SetRaycastTarget(false);
}

void Dialog::SetBackgroundActive(bool isActive) {
    if (engine::Object* panel = mainParent.Get())
        if (auto* image = panel->GetComponent<engine::Image>()) image->SetEnabled(isActive);
}

void Dialog::SetTitleTextColor(engine::Color color) {
    if (engine::Text* text = titleText.Get()) text->SetColor(color);
}

void Dialog::SetContentTextColor(engine::Color color) {
    if (engine::Text* text = contentText.Get()) text->SetColor(color);
}

void Dialog::CenterContentText() {
    if (engine::Text* text = contentText.Get()) text->SetAlignment(engine::Alignment::UpperCenter);
}

void Dialog::MakeButtonsEvenSmaller() {
    engine::Object* parent = buttonsParent.Get();
    if (!parent) return;
    // Walks the container's children and not the buttons list, so it must run after Show has made
    // them, and it resizes children that came with the template too.
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Object* child = parent->GetChild(i);
        child->transform.SetSize(EVEN_SMALLER_BUTTON_SIZE);
        // A layout group sizes its children from their layout elements.
        if (auto* element = child->GetComponent<engine::LayoutElement>()) {
            element->preferredWidth = EVEN_SMALLER_BUTTON_SIZE.x;
            element->preferredHeight = EVEN_SMALLER_BUTTON_SIZE.y;
        }
        if (auto* text = child->GetComponentInChildren<engine::Text>(true))
            text->SetResizeTextMaxSize(EVEN_SMALLER_BUTTON_TEXT);
    }
}

void Dialog::AddLinkToButton(engine::Button* buttonToModify, const std::string& url,
                             const std::optional<std::string>& metricCat) {
    if (!buttonToModify) return;
    // Drops the listener that Show attached, which is what keeps a press from setting
    // buttonClicked or running the callback. Call this after Show.
    buttonToModify->onClick.RemoveAllListeners();
    engine::Object* object = buttonToModify->gameObject();
    if (!object->GetComponent<PointerDownHandler>()) object->AddComponent<PointerDownHandler>();
    auto* trigger = object->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = object->AddComponent<engine::EventTrigger>();
    // Existing handlers are cleared, so a second call on the same button replaces the link instead
    // of opening two pages.
    trigger->triggers.clear();
    engine::Handle<Dialog> self(this);
    trigger->Add(engine::EventTriggerType::PointerDown, [self, url, metricCat](engine::PointerEventData&) {
        DialogManager* dialogs = DialogManager::instance();
        // Checked at the press and not when the link is attached, against the manager that exists
        // then; without a manager nothing opens.
        if (!dialogs || !dialogs->IsAuthoredAddress(url)) {
            engine::Log::Error("Not opening " + url + ": not one of the game's pages");
            return;
        }
        GamePages::Open(url);
        if (metricCat)
            if (MetricsManager* metrics = MetricsManager::instance()) metrics->LogUserMetric(*metricCat, 1);
        Dialog* dialog = self.Get();
        // The flag is read at the press, so a caller may set noAutoDestroy after attaching the
        // link, as ShowGDPRDialog does.
        if (dialog && !dialog->noAutoDestroy) dialog->ManualDestroy();
    });
}

void Dialog::MoveToTop() {
    DialogManager* dialogs = DialogManager::instance();
    if (dialogs && dialogs->topDialogsParent) gameObject()->SetParent(dialogs->topDialogsParent.Get(), false);
}

void Dialog::Reposition(engine::Vec3 pos, std::optional<engine::Vec3> animateFrom) {
    engine::Object* panel = mainParent.Get();
    if (!panel) return;
    // The panel must stand at pos before RevealPanel runs: the bounds are measured where it
    // stands, and the shifts found there are added to pos.
    panel->transform.SetPosition(pos);
    if (auto* group = panel->GetComponent<engine::Group>()) group->SetAlpha(0);
    StartRoutine(RevealPanel(pos, animateFrom));
}

namespace {

// The box of the panel and what it draws (a reply button standing out of a bubble), in world units.
engine::Rect DrawnBounds(const engine::Object& panel) {
    // The limits start inverted so that the first corners replace them. An inactive panel leaves
    // them inverted, and OntoTheScreen then answers with no shift.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    std::vector<const engine::Object*> parts{&panel};
    // Walks the tree breadth first while the list grows, hence the index instead of an iterator.
    // An inactive part is skipped with everything below it. The panel itself counts even without a
    // graphic; a descendant counts only if it has one.
    for (size_t i = 0; i < parts.size(); ++i) {
        const engine::Object* part = parts[i];
        if (!part->activeInHierarchy()) continue;
        if (i == 0 || part->GetComponent<engine::Graphic>()) {
            engine::Vec3 corners[4];
            part->transform.GetWorldCorners(corners);
            x0 = std::min(x0, corners[0].x), y0 = std::min(y0, corners[0].y);
            x1 = std::max(x1, corners[2].x), y1 = std::max(y1, corners[2].y);
        }
        for (int child = 0; child < part->childCount(); ++child) parts.push_back(part->GetChild(child));
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The shift that brings the box wholly onto the screen; none when it lies on it already or is larger
// than the screen.
engine::Vec3 OntoTheScreen(const engine::Rect& box) {
    const engine::Vec2 screen = engine::Screen::Current().size();
    // Works on one axis, with the screen running from 0 to size. On a width of 1000, a box from
    // -30 to 170 shifts by 30, one from 900 to 1100 by -100, and one 1200 wide stays.
    auto shift = [](float low, float high, float size) {
        if (high - low > size) return 0.0f;
        return low < 0 ? -low : high > size ? size - high : 0.0f;
    };
    return {shift(box.x, box.x + box.width, screen.x), shift(box.y, box.y + box.height, screen.y), 0};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // The comparisons are strict, so boxes that merely touch do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The smallest move up or down that leaves the box on the screen and over none of the others; none when
// no such place is found.
// The nearest move up or down that puts the box on the screen clear of `others`; with `fewestOf`, the
// nearest of those covering the fewest of these.
std::optional<float> MoveClearOf(const engine::Rect& box, const std::vector<engine::Rect>& others,
                                 const std::vector<engine::Rect>* fewestOf = nullptr) {
    // The candidates are staying put and, for each box, lying GAP above it or GAP below it. A
    // panel at y 100 with height 50 and another box at y 120 with height 40 give 0, 68 and -38.
    // Staying put overlaps, so -38 is tried next: the panel then spans 62 to 112, which is 8 short
    // of the other box.
    constexpr float GAP = 8;
    const float height = engine::Screen::Current().size().y;
    std::vector<float> moves{0};
    for (const std::vector<engine::Rect>* boxes : {&others, fewestOf})
        for (const engine::Rect& other : boxes ? *boxes : std::vector<engine::Rect>{}) {
            moves.push_back(other.y + other.height + GAP - box.y);
            moves.push_back(other.y - GAP - (box.y + box.height));
        }
    // Nearest first, so the first candidate that passes is the answer. At equal distance the
    // stable sort keeps the order of insertion, with the move up before the move down for the same
    // box.
    std::stable_sort(moves.begin(), moves.end(),
                     [](float a, float b) { return std::fabs(a) < std::fabs(b); });
    std::optional<float> best;
    size_t fewest = 0;
    for (float move : moves) {
        const engine::Rect moved{box.x, box.y + move, box.width, box.height};
        // Only the vertical limits are tested; the caller has already shifted the box sideways. A
        // box taller than the screen fails for every move and yields none.
        if (moved.y < 0 || moved.y + moved.height > height) continue;
        auto covers = [&moved](const engine::Rect& other) { return Overlap(moved, other); };
        if (std::any_of(others.begin(), others.end(), covers)) continue;
        if (!fewestOf) return move;
        const size_t covered = static_cast<size_t>(std::count_if(fewestOf->begin(), fewestOf->end(), covers));
        // Only a strictly smaller count replaces the best, so among equal counts the nearer move
        // stays. If 0 covers two boxes and -38 and 68 cover one each, -38 wins.
        if (!best || covered < fewest) best = move, fewest = covered;
    }
    return best;
}

}  // namespace

engine::Routine Dialog::RevealPanel(engine::Vec3 pos, std::optional<engine::Vec3> animateFrom) {
    co_await engine::NextFrame();
    engine::Object* panel = mainParent.Get();
    if (!panel) co_return;
    if (auto* group = panel->GetComponent<engine::Group>()) group->SetAlpha(1);
    engine::Rect box = DrawnBounds(*panel);
    const engine::Vec3 onto = OntoTheScreen(box);
    // The box moves along with pos, so that the search for a clear place starts from the position
    // on the screen.
    box.x += onto.x, box.y += onto.y;
    pos = pos + onto;
    if (keepClearOf) {
        // Asked only now, a frame after Reposition, so the boxes are those of the moment the panel
        // appears.
        ClearOf clear = keepClearOf();
        std::vector<engine::Rect> both = clear.must;
        both.insert(both.end(), clear.better.begin(), clear.better.end());
        // The first search treats both lists as forbidden. Only when that finds no place does the
        // second search give up the better list, and if that fails too, pos keeps just the shift
        // onto the screen.
        if (std::optional<float> move = MoveClearOf(box, both))
            pos.y += *move;
        else if (std::optional<float> must =
                     MoveClearOf(box, clear.must, clear.fewestOfTheBetter ? &clear.better : nullptr))
            pos.y += *must;
    }
    if (animateFrom) {
        panel->transform.SetPosition(*animateFrom);
        // pos already includes every shift, so the slide ends at the corrected place.
        engine::Tweens::Move(panel->transform, pos, SLIDE_IN_DURATION);
    } else {
        panel->transform.SetPosition(pos);
    }
}

void Dialog::DisableStoryCloseForSeconds(float seconds) {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    button->SetInteractable(false);
    StartRoutine(EnableAfter(button, seconds));
}

engine::Routine Dialog::EnableAfter(engine::Handle<engine::Button> button, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The dialog may have closed during the wait, so the handle is checked before the button is
    // used.
    if (button) button->SetInteractable(true);
}

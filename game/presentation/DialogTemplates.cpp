/*
 * Builds in code the templates for the game's dialogs, their buttons and the inline icon, and sets
 * up the layers that dialogs are drawn in. A dialog template wraps a builder that receives a bare
 * root: MakeFrame adds the Dialog, its close controls and the panel, then the Add helpers hang
 * parts on the panel and store them in the Dialog's fields. The order of those calls matters,
 * because later siblings draw over earlier ones and take taps before them. AssignTo hands the
 * templates to the DialogManager and BuildDialogLayer gives it the dimmer and the containers; the
 * manager needs both before it can show a dialog.
 */
#include "game/presentation/DialogTemplates.h"

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/IconInText.h"
#include "game/presentation/TemplateParts.h"

using engine::Alignment;
using engine::Color;
using engine::FontStyle;
using engine::Object;
using engine::Vec2;
using Parts = TemplateParts;

namespace {

constexpr Color INK = TemplateParts::INK;
constexpr Color PAPER = Color::FromBytes(250, 243, 226);
constexpr Color MASK_SHADE = Color::FromBytes(8, 10, 24, 150);
// Space between a panel's edge and its parts.
constexpr float MARGIN = 48;
// Also part of the sums that place the content under a title, so a taller title pushes the content
// down in the message box.
constexpr float TITLE_HEIGHT = 90;
constexpr int TITLE_FONT = 56;
constexpr int CONTENT_FONT = 44;
// Inline icons a little taller than the content's letters.
constexpr float CONTENT_ICON_SIZE = 60;

// The builder runs later, once for each button made, and keeps only the pointer to the sprite key.
// The key must therefore live as long as the template; the callers pass string literals.
engine::Template MakeButton(const char* name, const char* spriteKey, Vec2 size, int largestText) {
    return engine::Template(name, [spriteKey, size, largestText](Object& root) {
        root.transform.SetSizeDelta(size);
        Parts::Picture(&root, spriteKey);
        Parts::PressButton(&root);
        // A layout group places the buttons without stretching them, so the preferred size repeats
        // the size set above.
        auto* element = root.AddComponent<engine::LayoutElement>();
        element->preferredWidth = size.x;
        element->preferredHeight = size.y;
        engine::Text* label = Parts::Words(Parts::Inset(&root, "Label", 16, 16, 10, 14), largestText,
                                           Alignment::MiddleCenter, Color::White(), FontStyle::Bold);
        // A long label shrinks from largestText down to 20 to stay inside the button. On the 400
        // by 140 button the insets leave it 368 by 116.
        label->SetResizeTextForBestFit(true);
        label->SetResizeTextMinSize(20);
        label->SetResizeTextMaxSize(largestText);
    });
}

// Holds a handle instead of a pointer, so a tap that arrives after the dialog is gone does
// nothing.
std::function<void()> CloseHandler(engine::Handle<Dialog> dialog) {
    return [dialog] {
        if (Dialog* open = dialog.Get()) open->HandleCloseButton();
    };
}

// The parts every dialog has: a root over the whole screen holding the dialog, a full-screen close
// control (inactive) and the panel with its group, and over the panel a tap-to-close control (disabled)
// under everything else on it.
struct Frame {
    // These are plain pointers for use while the builder runs; anything that lasts longer, such as
    // a tap handler, takes a Handle.
    Dialog* dialog;
    Object* root;
    Object* panel;
    // The panel's size, from which the helpers work out widths: a 900 wide panel leaves 900 - 2 *
    // 48 = 804 for a title, button row or input box.
    Vec2 size;
};

// The anchor is a point of the screen and the position is the offset of the panel's centre from
// it. A null panelSprite leaves the panel without a picture of its own.
Frame MakeFrame(Object& root, Vec2 anchor, Vec2 position, Vec2 size, const char* panelSprite,
                bool masked = false) {
    root.transform.SetAnchors({0, 0}, {1, 1});
    root.transform.SetSizeDelta({0, 0});
    auto* dialog = root.AddComponent<Dialog>();
    engine::Handle<Dialog> self(dialog);
    // Made first so that the shade lies behind the close control and the panel. Without masked the
    // field is not set here.
    if (masked) dialog->mask = Parts::Picture(Parts::Fill(&root, "Mask"), nullptr, MASK_SHADE);

    Object* fullscreen = Parts::Fill(&root, "FullscreenClose");
    // The clear picture draws nothing but gives the button an area that can be hit.
    Parts::Picture(fullscreen, nullptr, Color::Clear());
    dialog->fullscreenCloseButton = fullscreen->AddComponent<engine::Button>();
    dialog->fullscreenCloseButton->onClick.AddListener(CloseHandler(self));
    // The whole object is switched off, not just its button; left active, it would catch every tap
    // beside the panel.
    fullscreen->SetActive(false);

    Object* panel = Parts::Place(&root, "Panel", anchor, {0.5f, 0.5f}, position, size);
    if (panelSprite) Parts::Picture(panel, panelSprite);
    // The group lets the panel and all its parts be faded together.
    panel->AddComponent<engine::Group>();
    dialog->mainParent = panel;

    // First child of the panel, so buttons, input boxes and the close control added later get
    // their taps before it.
    Object* tap = Parts::Fill(panel, "TapToClose");
    Parts::Picture(tap, nullptr, Color::Clear());
    auto* tapButton = tap->AddComponent<engine::Button>();
    tapButton->onClick.AddListener(CloseHandler(self));
    tapButton->SetEnabled(false);
    dialog->tapDialogToCloseButton = tapButton;
    return {dialog, &root, panel, size};
}

// Hangs from the panel's top edge, MARGIN below it. Templates that skip this call leave titleText
// unset.
void AddTitle(Frame& f) {
    Object* title = Parts::Place(f.panel, "Title", {0.5f, 1}, {0.5f, 1}, {0, -MARGIN},
                                 {f.size.x - 2 * MARGIN, TITLE_HEIGHT});
    f.dialog->titleText = Parts::Words(title, TITLE_FONT, Alignment::MiddleCenter, INK, FontStyle::Bold);
}

// The content text (with its inline icons) filling the content container, which sits inside the panel
// less the insets.
void AddContent(Frame& f, float top, float bottom, Alignment alignment, bool withExtraObject = false) {
    // The container's height is the panel's less both insets: the small message box gets 720 - 68
    // - 220 = 432.
    Object* content = Parts::Inset(f.panel, "ContentParent", MARGIN, MARGIN, top, bottom);
    f.dialog->contentParent = content;
    Object* text;
    if (withExtraObject) {
        // The text on top and the embedded object below it, the pair centred in the container.
        auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
        column->spacing = 24;
        column->childAlignment = Alignment::MiddleCenter;
        column->childForceExpandHeight = false;
        text = Object::Create("Content", content);
        text->transform.SetSizeDelta({0, 0});
        Object* extra = Object::Create("ExtraObject", content);
        extra->transform.SetSizeDelta({0, 0});
        extra->AddComponent<engine::LayoutElement>();
        f.dialog->extraGameObjectParent = extra;
    } else {
        text = Parts::Fill(content, "Content");
    }
    f.dialog->contentText = Parts::Words(text, CONTENT_FONT, alignment, INK);
    // The icon component sits on the same object as the text it works on.
    text->AddComponent<IconInText>()->size = CONTENT_ICON_SIZE;
}

// Makes no buttons, only the row and the two templates to make them from. The 804 wide row of a
// 900 panel holds one normal button of 400, or two small ones with their gap: 300 + 30 + 300 =
// 630.
void AddButtons(Frame& f, float bottom, float height, bool stacked, engine::Template normal,
                engine::Template small) {
    Object* row =
        Parts::Place(f.panel, "Buttons", {0.5f, 0}, {0.5f, 0}, {0, bottom}, {f.size.x - 2 * MARGIN, height});
    engine::LinearLayoutGroup* group;
    if (stacked)
        group = row->AddComponent<engine::VerticalLayoutGroup>();
    else
        group = row->AddComponent<engine::HorizontalLayoutGroup>();
    group->spacing = stacked ? 20 : 30;
    group->childAlignment = Alignment::MiddleCenter;
    // Without this and the next line the group would spread the buttons over the spare room of the
    // row.
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    f.dialog->buttonsParent = row;
    f.dialog->buttonPrefab = std::move(normal);
    f.dialog->smallButtonPrefab = std::move(small);
}

// The builders call this last, which keeps the close control above the other parts.
void AddClose(Frame& f) {
    f.dialog->closeButton = Parts::CloseControl(f.panel, CloseHandler(engine::Handle<Dialog>(f.dialog)));
}

// A white box to type into; typed text is shown as it stands, never read as markup.
void AddInput(Frame& f, float bottom, float height) {
    Object* box =
        Parts::Place(f.panel, "Input", {0.5f, 0}, {0.5f, 0}, {0, bottom}, {f.size.x - 2 * MARGIN, height});
    Parts::Picture(box, "white", Color::White());
    auto* field = box->AddComponent<engine::InputField>();
    engine::Text* typed =
        Parts::Words(Parts::Inset(box, "Typed", 20, 20, 12, 12), 40, Alignment::UpperLeft, INK);
    typed->SetSupportRichText(false);
    // The field writes what is typed into this text, so the text must exist first.
    field->textComponent = typed;
}

// The one-row message box; with a title for the general dialog.
engine::Template MessageBox(const char* name, Vec2 size, bool title) {
    return engine::Template(name, [size, title](Object& root) {
        Frame f = MakeFrame(root, {0.5f, 0.5f}, {0, 0}, size, "dialogFrame");
        if (title) AddTitle(f);
        float top = title ? MARGIN + TITLE_HEIGHT + 10 : MARGIN + 20;
        // The bottom inset of 220 clears the button row, which reaches from 50 to 200, by 20.
        AddContent(f, top, 220, Alignment::UpperLeft, true);
        AddButtons(f, 50, 150, false, DialogTemplates::Button(), DialogTemplates::SmallButton());
        AddClose(f);
    });
}

engine::Template StoryBox(const char* name, bool masked) {
    return engine::Template(name, [masked](Object& root) {
        // Anchored to the bottom of the screen: with its centre at 330 and a height of 420, the
        // panel covers 120 to 540 above the edge.
        Frame f = MakeFrame(root, {0.5f, 0}, {0, 330}, {1060, 420}, "dialogFrame", masked);
        AddContent(f, MARGIN + 40, MARGIN, Alignment::UpperLeft);
        AddClose(f);
    });
}

// A bubble with a tail under one end; the panel itself has no picture, so the tail can sit behind the
// bubble.
engine::Template Bubble(const char* name, float tailAt) {
    return engine::Template(name, [tailAt](Object& root) {
        Frame f = MakeFrame(root, {0.5f, 0.5f}, {0, 260}, {780, 340}, nullptr);
        // The square, turned by 45 degrees, becomes a diamond about 68 from centre to corner.
        // Centred 24 above the panel's bottom edge, it sticks out about 44 below; the bubble,
        // added after it, covers the rest.
        Object* tail = Parts::Place(f.panel, "Tail", {tailAt, 0}, {0.5f, 0.5f}, {0, 24}, {96, 96});
        tail->transform.SetLocalEulerAngles({0, 0, 45});
        f.dialog->speechBubble = Parts::Picture(tail, "white", PAPER);
        // A tap on the bubble goes to the panel's tap-to-close under it.
        Parts::Picture(Parts::Fill(f.panel, "Bubble"), "dialogFrame")->SetRaycastTarget(false);
        AddContent(f, MARGIN + 30, MARGIN, Alignment::MiddleCenter);
        AddClose(f);
    });
}

// A question over a box to type into and one answer button.
engine::Template InputBox(const char* name, float height, float inputHeight) {
    return engine::Template(name, [height, inputHeight](Object& root) {
        Frame f = MakeFrame(root, {0.5f, 0.5f}, {0, 0}, {900, height}, "dialogFrame");
        const float inputBottom = 230;
        // Stacks upwards from the answer button: the row ends at 200, the box starts at 230 and
        // the question starts 30 above the box. For the freeform box that is 230 + 360 + 30 = 620,
        // leaving the question 820 - 68 - 620 = 132.
        AddContent(f, MARGIN + 20, inputBottom + inputHeight + 30, Alignment::MiddleCenter);
        AddInput(f, inputBottom, inputHeight);
        AddButtons(f, 50, 150, false, DialogTemplates::Button(), DialogTemplates::SmallButton());
        AddClose(f);
    });
}

}  // namespace

engine::Template DialogTemplates::Button() {
    return MakeButton("Button", "button", {400, 140}, 56);
}

engine::Template DialogTemplates::SmallButton() {
    return MakeButton("SmallButton", "smallBlueButton", {300, 110}, 48);
}

// The feedback dialog's column is sized for this height of 100; change both together.
engine::Template DialogTemplates::ChoiceButton() {
    return MakeButton("ChoiceButton", "smallBlueButton", {640, 100}, 44);
}

engine::Template DialogTemplates::General() {
    return MessageBox("Dialog", {900, 860}, true);
}

engine::Template DialogTemplates::Small() {
    return MessageBox("DialogSmall", {900, 720}, false);
}

engine::Template DialogTemplates::Story() {
    return StoryBox("DialogStory", false);
}

engine::Template DialogTemplates::StoryMasked() {
    return StoryBox("DialogStoryMasked", true);
}

engine::Template DialogTemplates::Tutorial() {
    return engine::Template("DialogTutorial", [](Object& root) {
        // A lesson's line over the board: small enough to leave the squares it talks about in sight.
        Frame f = MakeFrame(root, {0.5f, 0.5f}, {0, -520}, {960, 240}, "dialogFrame");
        AddTitle(f);
        AddContent(f, MARGIN - 10, MARGIN - 10, Alignment::MiddleCenter);
        AddButtons(f, 40, 140, false, Button(), SmallButton());
        AddClose(f);
    });
}

// The tail stands at 0.8 of the 780 wide panel, 624 from its left edge; the left variant has it at
// 156.
engine::Template DialogTemplates::SpeechBubble() {
    return Bubble("DialogSpeechBubble", 0.8f);
}

engine::Template DialogTemplates::LeftSpeechBubble() {
    return Bubble("DialogLeftSpeechBubble", 0.2f);
}

engine::Template DialogTemplates::Feedback() {
    return engine::Template("DialogFeedback", [](Object& root) {
        Frame f = MakeFrame(root, {0.5f, 0.5f}, {0, 0}, {900, 1060}, "dialogFrame");
        AddContent(f, MARGIN + 20, 1060 - 260, Alignment::MiddleCenter);
        // Room for five answers of 100 with four gaps of 20, 580 in all. The column reaches from
        // 60 to 640, below the question, which starts at 800.
        AddButtons(f, 60, 5 * 100 + 4 * 20, true, ChoiceButton(), ChoiceButton());
        AddClose(f);
    });
}

engine::Template DialogTemplates::FreeformFeedback() {
    return InputBox("DialogFreeformFeedback", 820, 360);
}

engine::Template DialogTemplates::SingleInput() {
    return InputBox("DialogSingleInput", 700, 110);
}

engine::Template DialogTemplates::Icon() {
    return engine::Template("Icon", [](Object& root) {
        root.transform.SetSizeDelta({CONTENT_ICON_SIZE, CONTENT_ICON_SIZE});
        // Taps pass through the icon to whatever lies under it.
        root.AddComponent<engine::Image>()->SetRaycastTarget(false);
    });
}

// Only stores templates; no dialog is created until the manager uses one. A second call simply
// replaces them.
void DialogTemplates::AssignTo(DialogManager& manager) {
    manager.dialogPrefab = General();
    manager.dialogSmallPrefab = Small();
    manager.dialogStoryPrefab = Story();
    manager.dialogStoryMaskedPrefab = StoryMasked();
    manager.dialogTutorialPrefab = Tutorial();
    manager.dialogSpeechBubblePrefab = SpeechBubble();
    manager.dialogLeftSpeechBubblePrefab = LeftSpeechBubble();
    manager.dialogFeedbackPrefab = Feedback();
    manager.dialogFreeformFeedbackPrefab = FreeformFeedback();
    manager.dialogSingleInputPrefab = SingleInput();
}

namespace {

// A container over the whole screen that draws, and is hit, on its own sorting.
Object* Layer(Object* canvas, const char* name, int sortingOrder) {
    Object* layer = Parts::Fill(canvas, name);
    auto* surface = layer->AddComponent<engine::Surface>();
    // Makes the surface use the layer and order set below instead of sorting with its parent.
    surface->SetOverrideSorting(true);
    surface->SetSortingLayerName(DialogManager::DIALOG_LAYER);
    surface->SetSortingOrder(sortingOrder);
    layer->AddComponent<engine::Raycaster>();
    return layer;
}

}  // namespace

// The resulting orders are 1 for the dimmer and the dialogs, 2 for lifted objects and 3 for the
// top dialogs. Call it once per canvas: a second call would add new layers and point the manager
// at them, while the first ones stay in the canvas.
void DialogTemplates::BuildDialogLayer(DialogManager& manager, engine::Object* canvas) {
    // Made before the dialogs' container: on the same order, the dialogs draw over it.
    Object* dimmer = Layer(canvas, "Dimmer", DialogManager::DIALOG_SORTING_ORDER);
    Parts::Picture(dimmer, nullptr, Color::Black())->SetAlpha(0);
    dimmer->AddComponent<engine::Group>();
    Object* tapTarget = Parts::Fill(dimmer, "Vignette");
    Parts::Picture(tapTarget, nullptr, Color::Clear());
    // Starts out like an entry without a tap handler; the clear picture still covers the screen
    // and swallows taps while the dimmer is shown.
    tapTarget->AddComponent<engine::Button>()->SetInteractable(false);
    // Matches the manager's empty dimmer stack; an active dimmer would block the screen even at
    // opacity 0.
    dimmer->SetActive(false);

    manager.blurEffect = dimmer;
    manager.vignetteEffect = tapTarget;
    manager.dialogsParent = Layer(canvas, "Dialogs", DialogManager::DIALOG_SORTING_ORDER);
    // Above the objects lifted over the dimmer.
    manager.topDialogsParent = Layer(canvas, "TopDialogs", DialogManager::RELAYER_SORTING_ORDER + 1);
}

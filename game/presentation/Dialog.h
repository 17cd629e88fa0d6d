// One dialog panel: message boxes, tutorial and story texts, speech bubbles, feedback forms. Show fills in
// the title and content, makes one button per label and reports the pressed button's index to the
// callback; the dialog then destroys itself unless noAutoDestroy is set. The close controls always
// destroy it. The parts are those of the dialog's template; any may be absent.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class Dialog;
class DialogManager;
using DialogCallback = std::function<void(Dialog*)>;
// Button labels; none hides the buttons' container, an empty list shows it with no buttons.
using ButtonLabels = std::optional<std::vector<std::string>>;

class Dialog : public engine::Component {
public:
    // The size MakeButtonsEvenSmaller gives every button, and the largest best-fit size of its text.
    static constexpr engine::Vec2 EVEN_SMALLER_BUTTON_SIZE{248, 95};
    static constexpr int EVEN_SMALLER_BUTTON_TEXT = 48;
    // How long Reposition's slide-in takes.
    static constexpr float SLIDE_IN_DURATION = 0.25f;

    // Where the generated buttons go; shown only when there are labels.
    engine::Handle<engine::Object> buttonsParent;
    // The normal button, and the one used when a dialog has two or more (may be empty).
    engine::Template buttonPrefab;
    engine::Template smallButtonPrefab;
    // Part of the template; not used by code.
    engine::Handle<engine::Object> contentParent;
    engine::Handle<engine::Text> titleText;
    // Carries an IconInText.
    engine::Handle<engine::Text> contentText;
    // Made by Show, in label order.
    std::vector<engine::Handle<engine::Button>> buttons;
    // Shown only when asked for.
    engine::Handle<engine::Button> closeButton;
    // Inactive until EnableFullscreenClose.
    engine::Handle<engine::Button> fullscreenCloseButton;
    // Over the panel; disabled until EnableTapToClose.
    engine::Handle<engine::Button> tapDialogToCloseButton;
    // Where an embedded object goes; may carry a layout element.
    engine::Handle<engine::Object> extraGameObjectParent;
    engine::Handle<engine::Image> mask;
    // Part of the template; not used by code.
    engine::Handle<engine::Image> speechBubble;
    // The visible panel, which callers pop, move, hide and fade; may carry a background image and a group.
    engine::Handle<engine::Object> mainParent;
    // A pressed button or a close keeps the dialog open; the callback must close it.
    bool noAutoDestroy = false;
    // Destroying the dialog removes its dimmer entry (blurEntryId).
    bool unblurOnClose = false;
    // The dimmer entry the dialog owns while unblurOnClose is set, and the manager that holds it.
    int blurEntryId = 0;
    engine::Handle<DialogManager> blurOwner;
    // The last generated button pressed; -1 until one is.
    int buttonClicked = -1;
    DialogCallback onSubmit;
    // The embedded object given to Show.
    engine::Handle<engine::Object> _extraGameObject;

    // title and content: none hides their text, "" shows it empty.
    void Show(const std::optional<std::string>& title, const std::optional<std::string>& content,
              const ButtonLabels& buttonLabels, engine::Object* extraGameObject, bool showCloseButton,
              DialogCallback onSubmit);
    // Runs the callback, then destroys the dialog unless noAutoDestroy.
    void Close();
    // The close controls' handler: always destroys the dialog, after the callback (buttonClicked as it is).
    void HandleCloseButton();
    void CloseWithoutSubmit();
    // Removes the dialog's dimmer entry once, then destroys the dialog.
    void ManualDestroy();
    // Removes the dialog's own dimmer entry now (not whatever entry is on top) and leaves the dialog open.
    void UnblurEarly();
    // New content, its inline icons made again.
    void SetContentText(const std::string& content);
    void EnableFullscreenClose();
    void EnableTapToClose();
    void HideMask();
    void SetBackgroundActive(bool isActive);
    void SetTitleTextColor(engine::Color color);
    void SetContentTextColor(engine::Color color);
    void CenterContentText();
    void MakeButtonsEvenSmaller();
    // The button opens the page on pointer down (not on click) and destroys the dialog unless
    // noAutoDestroy; metricCat, when given, is recorded with value 1. No callback, no buttonClicked. An
    // address that is not one of the game's own pages is refused (logged) and the button does nothing.
    void AddLinkToButton(engine::Button* buttonToModify, const std::string& url,
                         const std::optional<std::string>& metricCat);
    void MoveToTop();
    // Places the panel at world `pos` and shows it from the next frame on, sliding in from animateFrom
    // when given.
    void Reposition(engine::Vec3 pos, std::optional<engine::Vec3> animateFrom = std::nullopt);
    // Screen boxes (world units) the panel keeps clear of when it shows, the ones it must first, then
    // those it had better: it moves up or down to the nearest place on the screen that covers none of
    // both, else none of the first (with fewestOfTheBetter, the one of those covering fewest of the
    // second), and stays where it is when there is no such place.
    struct ClearOf {
        std::vector<engine::Rect> must;
        std::vector<engine::Rect> better;
        bool fewestOfTheBetter = false;
    };
    std::function<ClearOf()> keepClearOf;
    // The button on the dialog's own object takes no input for `seconds`.
    void DisableStoryCloseForSeconds(float seconds);
    // Sizes the embedded object's container again at the end of the frame.
    engine::Routine RefreshExtraGameObjectSize();
    void Test() { SizeExtraGameObjectParent(); }

protected:
    void OnDestroy() override;

private:
    void SizeExtraGameObjectParent();
    engine::Routine RevealPanel(engine::Vec3 pos, std::optional<engine::Vec3> animateFrom);
    engine::Routine EnableAfter(engine::Handle<engine::Button> button, float seconds);
};

/*
 * Shows story speeches in one of two layouts and remembers which background is up. Load clears
 * that memory, Show fills the chosen layout and may change the pictures, and HideSpeech empties
 * the scene of panels until the next Show.
 */
#include "game/menus/FullscreenStoryView.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"

using engine::Object;

namespace {

// The panel a text sits in.
Object* PanelOf(const engine::Handle<engine::Text>& text) {
    // Null without a text. A text with no parent counts as its own panel, so hiding still works on
    // it.
    engine::Text* shown = text.Get();
    if (!shown) return nullptr;
    Object* own = shown->gameObject();
    return own->parent() ? own->parent() : own;
}

}  // namespace

void FullscreenStoryView::Load() {
    // Clears only the record, not the pictures: they stay until the next Show, which then sets a
    // background even when given NONE.
    backgroundType = BackgroundType::NONE;
}

void FullscreenStoryView::Show(const std::string& content, const std::string& buttonText, bool normal,
                               BackgroundType background) {
    if (Object* layout = normalViewParent.Get()) layout->SetActive(normal);
    if (Object* layout = rightViewParent.Get()) layout->SetActive(!normal);
    // Undoes an earlier HideSpeech. All four panels are switched on, but only those under the
    // active layout can be seen.
    for (const auto* text : {&normalText, &normalButtonText, &rightText, &rightButtonText})
        if (Object* panel = PanelOf(*text)) panel->SetActive(true);
    const engine::Handle<engine::Text>& speech = normal ? normalText : rightText;
    const engine::Handle<engine::Text>& label = normal ? normalButtonText : rightButtonText;
    if (engine::Text* text = speech.Get()) text->SetText(content);
    if (engine::Text* text = label.Get()) text->SetText(buttonText);
    if (Object* panel = PanelOf(speech)) EffectsManager::DialogPop(nullptr, panel, {}, 1.08f, 1.05f);

    // The first speech after a load takes the bedroom; later ones keep what is up unless they name one.
    if (background == BackgroundType::NONE && backgroundType == BackgroundType::NONE)
        background = BackgroundType::BEDROOM;
    // After a JAIL speech, one with NONE returns here and keeps the bars in front.
    if (background == BackgroundType::NONE) return;
    engine::Image* back = backgroundImage.Get();
    engine::Image* front = foregroundImage.Get();
    if (background == BackgroundType::JAIL) {
        if (back) SpriteReferencesManager::SetSprite("Jail", *back);
        if (front) {
            front->gameObject()->SetActive(true);
            SpriteReferencesManager::SetSprite("JailBars", *front);
        }
    } else {
        if (back) SpriteReferencesManager::SetSprite("Bedroom", *back);
        // Without this the bars of an earlier jail scene would stay over the bedroom.
        if (front) front->gameObject()->SetActive(false);
    }
    backgroundType = background;
}

void FullscreenStoryView::HideSpeech() {
    for (const auto* text : {&normalText, &normalButtonText, &rightText, &rightButtonText})
        if (Object* panel = PanelOf(*text)) panel->SetActive(false);
}

void FullscreenStoryView::HandleClick() {
    NotifyLesson(TutorialTrigger::TAP_ANYWHERE_TO_CLOSE);
}

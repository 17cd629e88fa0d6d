/*
 * Builds the whole screen in code, so it needs no prefab asset. The template's function fills the
 * root with a backdrop and adds a title, a panel holding the problem text and a line of advice,
 * then hands the text object to the view's message handle.
 */
#include "game/menus/ContentErrorView.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/TemplateParts.h"

using engine::Color;
using engine::Object;
using Parts = TemplateParts;

namespace {

constexpr Color BACKDROP = Color::FromBytes(28, 44, 84);
constexpr Color PANEL = Color::FromBytes(16, 26, 52);
constexpr Color WARNING = Color::FromBytes(255, 206, 84);

}  // namespace

// The function captures the text by value, so the template stays usable after the caller's string
// is gone.
engine::Template ContentErrorView::Prefab(const std::string& problem) {
    return engine::Template("ContentErrorView", [problem](Object& root) {
        root.transform.SetAnchors({0, 0}, {1, 1});
        root.transform.SetSizeDelta({0, 0});
        // Plain colours and words only: the content's pictures are what did not load.
        root.AddComponent<engine::Image>()->SetColor(BACKDROP);
        auto* view = root.AddComponent<ContentErrorView>();
        Parts::Label(&root, "Title", {0.5f, 0.5f}, {0, 560}, {960, 220}, 76, engine::Alignment::MiddleCenter,
                     WARNING, engine::FontStyle::Bold)
            ->SetText(TITLE);
        Object* panel = Parts::Place(&root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {980, 780});
        panel->AddComponent<engine::Image>()->SetColor(PANEL);
        engine::Text* message = Parts::Label(panel, "Message", {0.5f, 0.5f}, {0, 0}, {900, 720}, 46,
                                             engine::Alignment::MiddleCenter, Color::White());
        message->SetHorizontalOverflow(engine::Text::HorizontalOverflow::Wrap);
        // Truncation applies only to text that still overflows at the smallest size, 22; the label
        // is 80 units narrower and 60 shorter than the panel.
        message->SetVerticalOverflow(engine::Text::VerticalOverflow::Truncate);
        // A long refusal (a path deep in a file) is drawn smaller rather than cut.
        message->SetResizeTextForBestFit(true);
        message->SetResizeTextMinSize(22);
        message->SetResizeTextMaxSize(46);
        // The text may quote paths or content with angle brackets, which must show literally.
        message->SetSupportRichText(false);
        message->SetText(problem);
        view->message = message;
        Parts::Label(&root, "Advice", {0.5f, 0.5f}, {0, -540}, {960, 200}, 44,
                     engine::Alignment::MiddleCenter, Color::White())
            ->SetText(ADVICE);
    });
}

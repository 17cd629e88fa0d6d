/*
 * Builds two object trees, a newscast and a full-screen story, and stores handles to their parts
 * in the view component on each root. Each public function returns a Template whose lambda adds
 * the view, wires the root's tap to its HandleClick and creates the children from back to front.
 * Parts that are not needed at first are still created and then switched off, so the view already
 * holds them when it wants to show them. The two layouts of the full-screen story come from one
 * helper and differ only in their sideways shift.
 */
#include "game/menus/StoryTemplates.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/FullscreenStoryView.h"
#include "game/menus/NewscastView.h"
#include "game/presentation/TemplateParts.h"

using engine::Alignment;
using engine::Color;
using engine::FontStyle;
using engine::Object;
using engine::Vec2;
using Parts = TemplateParts;

namespace {

// One layout of the full-screen story: the speech panel and the button panel under it, each holding its
// text.
void StoryLayout(Object* parent, float x, engine::Handle<engine::Text>& speech,
                 engine::Handle<engine::Text>& label) {
    // Anchor and pivot are both bottom centre, so y is the panel's lower edge: it covers 420 to
    // 1040 above the bottom, and the button panel covers 200 to 350, leaving a gap of 70.
    Object* panel = Parts::Place(parent, "SpeechPanel", {0.5f, 0}, {0.5f, 0}, {x, 420}, {900, 620});
    Parts::Decoration(panel, "dialogFrame");
    speech = Parts::Words(Parts::Inset(panel, "Text", 60, 60, 50, 60), 50, Alignment::MiddleCenter,
                          TemplateParts::INK);
    Object* button = Parts::Place(parent, "ButtonPanel", {0.5f, 0}, {0.5f, 0}, {x, 200}, {460, 150});
    Parts::Decoration(button, "button");
    label = Parts::Words(Parts::Fill(button, "Label"), 54, Alignment::MiddleCenter, Color::White(),
                         FontStyle::Bold);
}

}  // namespace

engine::Template StoryTemplates::NewscastView() {
    return engine::Template("NewscastView", [](Object& root) {
        Parts::FullScreen(root);
        Parts::Picture(&root, "newsStudio");
        // The leading :: is needed because, inside StoryTemplates, the plain name means this
        // function and not the view class.
        auto* view = root.AddComponent<::NewscastView>();
        Parts::OnTap(&root, view, &::NewscastView::HandleClick);
        // Positions of the figures are taken from the bottom centre of the screen.
        Object* stage = Parts::Place(&root, "Stage", {0.5f, 0}, {0.5f, 0}, {0, 0}, {0, 0});

        Object* frame =
            Parts::Place(stage, "IntervieweeFrame", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 575});
        // The stage has no size, so this counts from the bottom centre of the screen. With a width
        // of 700 the frame reaches from -160 to 540, inside the design's right edge at 576.
        frame->transform.SetLocalPosition({190, 1560, 0});
        Parts::Decoration(frame, "newsFrame");
        Object* inside = Parts::Inset(frame, "Inside", 42, 42, 42, 42);
        // The figures' parent rests at the centre of the picture area (local 0); the figures stand on its
        // lower edge.
        Object* group = Parts::Place(inside, "Interviewees", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        view->intervieweesParentToAnimate = group;
        for (const char* key : {"interviewee1", "interviewee2", "interviewee3"}) {
            // The picture area is 575 - 2 * 42 = 491 high, so its lower edge lies about 245 below
            // the centre. The pivot at the figure's feet puts them on that edge.
            Object* figure = Parts::Place(group, key, {0.5f, 0.5f}, {0.5f, 0}, {0, -245}, {360, 480});
            Parts::Decoration(figure, key);
            figure->SetActive(false);
            view->interviewees.push_back(figure);
        }
        frame->SetActive(false);
        view->intervieweeFrame = frame;

        Object* caster = Parts::Place(stage, "Newscaster", {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {900, 1125});
        Parts::Decoration(caster, "newscaster");
        view->newscaster = caster;

        // Added to the root after the stage, so it lies in front of the newscaster, whose lowest
        // part it crosses from 20 to 200 above the bottom.
        Object* banner = Parts::Place(&root, "Banner", {0.5f, 0}, {0.5f, 0}, {0, 20}, {1152, 180});
        Parts::Decoration(banner, "newsBanner");
        Parts::Words(Parts::Place(banner, "Breaking", {0, 0.5f}, {0, 0.5f}, {16, 0}, {360, 120}), 44,
                     Alignment::MiddleCenter, Color::FromBytes(200, 30, 40), FontStyle::Bold)
            ->SetText("BREAKING\nNEWS");
        view->breakingNewsText = Parts::Words(Parts::Inset(banner, "Headline", 420, 24, 20, 20), 48,
                                              Alignment::MiddleLeft, Color::White(), FontStyle::Bold);
        // A long headline shrinks to fit the banner whole.
        view->breakingNewsText->SetResizeTextForBestFit(true);
        view->breakingNewsText->SetResizeTextMinSize(24);
        view->breakingNewsText->SetResizeTextMaxSize(48);

        Object* bubble = Parts::Place(stage, "SpeechBubble", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 440});
        Parts::Decoration(bubble, "speechBubble");
        view->speechBubble = bubble;
        view->speechBubbleText = Parts::Words(Parts::Inset(bubble, "Text", 50, 50, 40, 140), 44,
                                              Alignment::MiddleCenter, TemplateParts::INK);
        // Comes after the view's fields have been filled, so a new part that the view holds
        // belongs above this line.
        view->Load();
        bubble->SetActive(false);
    });
}

engine::Template StoryTemplates::FullscreenStoryView() {
    return engine::Template("FullscreenStoryView", [](Object& root) {
        Parts::FullScreen(root);
        root.AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 1));
        auto* view = root.AddComponent<::FullscreenStoryView>();
        Parts::OnTap(&root, view, &::FullscreenStoryView::HandleClick);
        view->backgroundImage = Parts::Decoration(Parts::Fill(&root, "Background"), "Bedroom");
        // In front of the scene, behind the speech.
        view->foregroundImage = Parts::Decoration(Parts::Fill(&root, "Foreground"), "JailBars");
        view->foregroundImage->gameObject()->SetActive(false);
        Object* normal = Parts::Fill(&root, "Normal");
        StoryLayout(normal, -40, view->normalText, view->normalButtonText);
        view->normalViewParent = normal;
        Object* right = Parts::Fill(&root, "Right");
        StoryLayout(right, 90, view->rightText, view->rightButtonText);
        view->rightViewParent = right;
        // The view starts in the normal layout. The two overlap, so one has to be off while the
        // other shows.
        right->SetActive(false);
    });
}

/*
 * Builds the objects that templates are assembled from, in layers. Place and Inset create a child
 * rectangle, Picture and Words add a graphic to an object, and PressButton makes one tappable. The
 * larger builders, such as CloseControl and SettingSwitch, chain these calls and return the
 * component that a caller goes on to configure. ActionButton instead copies a ready-made button
 * template and adjusts the copy.
 */
#include "game/presentation/TemplateParts.h"

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/DialogTemplates.h"
#include "game/presentation/GameButton.h"
#include "game/presentation/OnOffButton.h"
#include "game/presentation/OverlayTipShower.h"

using engine::Alignment;
using engine::Color;
using engine::FontStyle;
using engine::Object;
using engine::Vec2;

engine::SpritePtr TemplateParts::Art(const char* key) {
    return engine::SpriteLibrary::Current().Find(key);
}

Object* TemplateParts::Place(Object* parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 position,
                             Vec2 size) {
    Object* object = Object::Create(name, parent);
    // Both anchors are the same point, so the rectangle does not stretch with its parent and the
    // size delta is its full size.
    object->transform.SetAnchors(anchor, anchor);
    object->transform.SetPivot(pivot);
    object->transform.SetSizeDelta(size);
    object->transform.SetAnchoredPosition(position);
    return object;
}

Object* TemplateParts::Inset(Object* parent, const char* name, float left, float right, float top,
                             float bottom) {
    Object* object = Object::Create(name, parent);
    object->transform.SetAnchors({0, 0}, {1, 1});
    // The anchors span the parent, so the size delta is what to take off it. With a right inset of
    // 260 in a parent 700 wide, the width is 440 and the centre moves by (0 - 260) / 2 = -130,
    // which keeps the left edges level. The shift relies on the pivot being in the middle.
    object->transform.SetSizeDelta({-(left + right), -(top + bottom)});
    object->transform.SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
    return object;
}

Object* TemplateParts::Fill(Object* parent, const char* name) {
    return Inset(parent, name, 0, 0, 0, 0);
}

void TemplateParts::FullScreen(Object& root) {
    root.transform.SetAnchors({0, 0}, {1, 1});
    // With the anchors on the parent's corners, a zero delta means exactly the parent's size.
    root.transform.SetSizeDelta({0, 0});
}

engine::Image* TemplateParts::Picture(Object* object, const char* spriteKey, Color tint) {
    auto* image = object->AddComponent<engine::Image>();
    // With a null key no sprite is set and only the tint is applied.
    if (spriteKey) image->SetSprite(Art(spriteKey));
    image->SetColor(tint);
    return image;
}

engine::Image* TemplateParts::Decoration(Object* object, const char* spriteKey, Color tint) {
    engine::Image* image = Picture(object, spriteKey, tint);
    image->SetRaycastTarget(false);
    return image;
}

namespace {

constexpr Vec2 TOP_LEFT{0, 1};

}  // namespace

Object* TemplateParts::HangTopLeft(Object* parent, const char* name, Vec2 position, Vec2 size) {
    // The y axis points up, so a position of {20, -30} lies 20 right of and 30 below the parent's
    // corner.
    return Place(parent, name, TOP_LEFT, TOP_LEFT, position, size);
}

void TemplateParts::HangTopLeft(Object& root, Vec2 size) {
    root.transform.SetAnchors(TOP_LEFT, TOP_LEFT);
    root.transform.SetPivot(TOP_LEFT);
    root.transform.SetSizeDelta(size);
}

engine::Text* TemplateParts::Words(Object* object, int fontSize, Alignment alignment, Color color,
                                   FontStyle style) {
    // The words are not set here; callers set them on the returned component.
    auto* text = object->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(alignment);
    text->SetColor(color);
    text->SetFontStyle(style);
    text->SetRaycastTarget(false);
    return text;
}

engine::Text* TemplateParts::Label(Object* parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                                   int fontSize, Alignment alignment, Color color, FontStyle style) {
    Object* object = Place(parent, name, anchor, {0.5f, 0.5f}, position, size);
    return Words(object, fontSize, alignment, color, style);
}

engine::Button* TemplateParts::PressButton(Object* object) {
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<GameButton>();
    return button;
}

OverlayTipShower* TemplateParts::Tip(Object* object, const char* content, Vec2 offset) {
    // Taps need a graphic to land on, so an object without one gets an invisible image; an
    // existing graphic is kept.
    if (!object->GetComponent<engine::Graphic>())
        object->AddComponent<engine::Image>()->SetColor(Color::Clear());
    auto* shower = object->AddComponent<OverlayTipShower>();
    shower->content = content;
    shower->offset = offset;
    shower->layer = DialogManager::DIALOG_LAYER;
    return shower;
}

engine::Button* TemplateParts::OnTap(Object* object, std::function<void()> onClick) {
    auto* button = PressButton(object);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

engine::Button* TemplateParts::CloseControl(Object* panel, std::function<void()> onClick) {
    // The circle, 96 across, is centred 30 in from the corner, so it reaches 48 - 30 = 18 units
    // past the panel's top and right edges.
    Object* close = Place(panel, "Close", {1, 1}, {0.5f, 0.5f}, {-30, -30}, {96, 96});
    Picture(close, "circle", CLOSE_RED);
    auto* button = PressButton(close);
    button->onClick.AddListener(std::move(onClick));
    Words(Fill(close, "X"), 52, Alignment::MiddleCenter, Color::White(), FontStyle::Bold)->SetText("X");
    return button;
}

OnOffButton* TemplateParts::SettingSwitch(Object* parent, const char* title, float y) {
    Object* row = Place(parent, title, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {700, 110});
    auto* toggle = row->AddComponent<OnOffButton>();
    // The inset of 260 keeps the title clear of the switch, which is 200 wide, with 60 between
    // them.
    Words(Inset(row, "Title", 0, 260, 0, 0), 44, engine::Alignment::MiddleLeft, INK, engine::FontStyle::Bold);
    Object* knob = Place(row, "Switch", {1, 0.5f}, {1, 0.5f}, {0, 0}, {200, 100});
    Picture(knob, "settingOff");
    PressButton(knob);
    return toggle;
}

engine::Button* TemplateParts::ActionButton(Object* parent, const char* label, Vec2 anchor, Vec2 position,
                                            std::function<void()> onClick) {
    Object* object = engine::Instantiate(DialogTemplates::SmallButton(), parent, false);
    object->name = label;
    object->transform.SetAnchors(anchor, anchor);
    object->transform.SetAnchoredPosition(position);
    if (auto* text = object->GetComponentInChildren<engine::Text>(true)) text->SetText(label);
    // The template has to carry its Button on the root, since children are not searched for it.
    auto* button = object->GetComponent<engine::Button>();
    button->onClick.AddListener(std::move(onClick));
    return button;
}

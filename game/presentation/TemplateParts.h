// The small builders every template of the presentation is made of: rectangles placed at an anchor or
// inset in their parent, pictures by sprite key and texts that let taps through. Sizes are in units of
// the 1152 by 2048 design.
#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class OnOffButton;
class OverlayTipShower;

namespace engine {
class Button;
class Image;
class Object;
}  // namespace engine

class TemplateParts {
public:
    // The ink of the panels' texts and the red of their close controls.
    static constexpr engine::Color INK = engine::Color::FromBytes(58, 44, 32);
    static constexpr engine::Color CLOSE_RED = engine::Color::FromBytes(214, 72, 60);

    // The drawn picture of a key, or none.
    static engine::SpritePtr Art(const char* key);
    // A rectangle placed at an anchor point of its parent.
    static engine::Object* Place(engine::Object* parent, const char* name, engine::Vec2 anchor,
                                 engine::Vec2 pivot, engine::Vec2 position, engine::Vec2 size);
    // A rectangle that fills its parent less the insets.
    static engine::Object* Inset(engine::Object* parent, const char* name, float left, float right, float top,
                                 float bottom);
    static engine::Object* Fill(engine::Object* parent, const char* name);
    // Makes a root cover the whole screen.
    static void FullScreen(engine::Object& root);
    static engine::Image* Picture(engine::Object* object, const char* spriteKey,
                                  engine::Color tint = engine::Color::White());
    // A picture that takes no taps, so what lies under it gets them.
    static engine::Image* Decoration(engine::Object* object, const char* spriteKey,
                                     engine::Color tint = engine::Color::White());
    // A rectangle hung by its top-left corner from its parent's top-left corner.
    static engine::Object* HangTopLeft(engine::Object* parent, const char* name, engine::Vec2 position,
                                       engine::Vec2 size);
    // Hangs a root of that size by its top-left corner from its parent's top-left corner.
    static void HangTopLeft(engine::Object& root, engine::Vec2 size);
    // A text that lets taps through to what lies under it.
    static engine::Text* Words(engine::Object* object, int fontSize, engine::Alignment alignment,
                               engine::Color color, engine::FontStyle style = engine::FontStyle::Normal);
    // A text on a rectangle of its own, centred on the position from the anchor point.
    static engine::Text* Label(engine::Object* parent, const char* name, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size, int fontSize,
                               engine::Alignment alignment = engine::Alignment::MiddleCenter,
                               engine::Color color = INK,
                               engine::FontStyle style = engine::FontStyle::Normal);
    // A small dialog button named after its label, calling `onClick`.
    static engine::Button* ActionButton(engine::Object* parent, const char* label, engine::Vec2 anchor,
                                        engine::Vec2 position, std::function<void()> onClick);
    // A settings switch centred `y` above the middle of its parent: its title on the left, the switch
    // picture on the right. Its name is its title, the setting it stands for.
    static OnOffButton* SettingSwitch(engine::Object* parent, const char* title, float y);
    // The red round close control in a panel's top-right corner, calling onClick.
    static engine::Button* CloseControl(engine::Object* panel, std::function<void()> onClick);
    // Makes the object a button calling onClick.
    static engine::Button* OnTap(engine::Object* object, std::function<void()> onClick);
    // Makes the object a button with the game's click sound.
    static engine::Button* PressButton(engine::Object* object);
    // Gives the object a tip that a tap in the menus opens and the next tap closes, drawn over the
    // menus at `offset` from the object. The object takes the taps.
    static OverlayTipShower* Tip(engine::Object* object, const char* content, engine::Vec2 offset);
    template <class T, class Owner>
    static engine::Button* OnTap(engine::Object* object, T* component, void (Owner::*handler)()) {
        return OnTap(object, Call(component, handler));
    }

    // A call on a component of the template while it lives; nothing once it is destroyed.
    template <class T, class Owner>
    static std::function<void()> Call(T* component, void (Owner::*action)()) {
        engine::Handle<T> self(component);
        return [self, action] {
            if (T* live = self.Get()) (live->*action)();
        };
    }
};

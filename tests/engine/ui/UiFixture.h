// Builds small user-interface trees for the tests: a surface covering a 1000 by 1000 screen, with
// rectangles placed by their centre in screen pixels.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Surface.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineTest.h"

class UiTest : public testing_support::EngineTest {
protected:
    UiTest() { engine().GetService<engine::UiSystem>().SetScreenSize({1000, 1000}); }

    // A root surface with a raycaster.
    engine::Surface* MakeSurface(const std::string& name, const std::string& layer = "Default",
                                 int order = 0) {
        engine::Object* o = engine::Object::Create(name);
        auto* s = o->AddComponent<engine::Surface>();
        s->SetSortingLayerName(layer);
        s->SetSortingOrder(order);
        o->AddComponent<engine::Raycaster>();
        return s;
    }

    // A rectangle under `parent`, centred at `centre` relative to the parent's centre.
    engine::Object* MakeRect(engine::Object* parent, const std::string& name, engine::Vec2 centre,
                             engine::Vec2 size) {
        engine::Object* o = engine::Object::Create(name, parent);
        o->transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        o->transform.SetSizeDelta(size);
        o->transform.SetAnchoredPosition(centre);
        return o;
    }

    engine::Image* MakeImage(engine::Object* parent, const std::string& name, engine::Vec2 centre,
                             engine::Vec2 size) {
        return MakeRect(parent, name, centre, size)->AddComponent<engine::Image>();
    }

    // A button with an image that counts its clicks.
    engine::Button* MakeButton(engine::Object* parent, const std::string& name, engine::Vec2 centre,
                               engine::Vec2 size, int* clicks) {
        engine::Image* image = MakeImage(parent, name, centre, size);
        auto* button = image->gameObject()->AddComponent<engine::Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    // Screen point of a surface-relative position (the surface's centre is the screen's).
    static engine::Vec2 Screen(engine::Vec2 centreOffset) { return engine::Vec2{500, 500} + centreOffset; }
};

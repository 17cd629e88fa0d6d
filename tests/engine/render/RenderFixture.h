// A fresh engine drawing into a 400 by 400 headless device, with helpers that build surfaces and
// images placed by their centre's offset from their parent's centre. Screen points are pixels from the
// bottom-left corner, y up; the surfaces' centre is at (200, 200).
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Surface.h"
#include "tests/support/EngineTest.h"

class RenderTest : public testing_support::EngineTest {
protected:
    static constexpr int kSize = 400;
    static constexpr engine::Color kClear{0, 0, 0, 1};

    RenderTest() {
        engine::SortingLayers::Declare({"Default", "Board", "Dialogs"});
        auto& renderer = engine::Renderer::Current();
        renderer.SetDevice(engine::HeadlessDevice::Create(kSize, kSize));
        renderer.clearColor = kClear;
    }
    ~RenderTest() override { engine::SortingLayers::Declare({}); }

    engine::Surface* MakeSurface(const std::string& name, const std::string& layer = "Default",
                                 int order = 0) {
        auto* s = engine::Object::Create(name)->AddComponent<engine::Surface>();
        s->SetSortingLayerName(layer);
        s->SetSortingOrder(order);
        return s;
    }
    engine::Object* MakeRect(engine::Object* parent, const std::string& name, engine::Vec2 offset,
                             engine::Vec2 size) {
        engine::Object* o = engine::Object::Create(name, parent);
        o->transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        o->transform.SetSizeDelta(size);
        o->transform.SetAnchoredPosition(offset);
        return o;
    }
    // An image of a sprite key, tinted.
    engine::Image* MakeImage(engine::Object* parent, const std::string& name, engine::Vec2 offset,
                             engine::Vec2 size, const std::string& spriteKey = "white",
                             engine::Color tint = engine::Color::White()) {
        auto* image = MakeRect(parent, name, offset, size)->AddComponent<engine::Image>();
        image->SetSprite(engine::SpriteArt::Get(spriteKey));
        image->SetColor(tint);
        return image;
    }

    engine::Pixmap Draw() {
        Frames(1);
        return engine::Renderer::Current().ReadFrame();
    }
    // The pixel at a screen point (y up), as the frame holds it (y down).
    static engine::Rgba At(const engine::Pixmap& frame, int x, int y) { return frame.At(x, kSize - 1 - y); }
};

inline bool Near(engine::Rgba p, int r, int g, int b, int tolerance = 6) {
    auto close = [&](int a, int e) { return a >= e - tolerance && a <= e + tolerance; };
    return close(p.r, r) && close(p.g, g) && close(p.b, b);
}
inline std::string Show(engine::Rgba p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ", " +
           std::to_string(p.a) + ")";
}

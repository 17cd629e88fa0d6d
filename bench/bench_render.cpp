// One design-size frame (1152 by 2048) of 500 sprites and 30 texts drawn headless by SDL's software
// renderer: the draw alone, and the whole engine frame with layout.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/Image.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"

namespace {

struct Scene {
    engine::Engine engine;

    Scene() {
        engine::Log::SetEcho(false);
        auto& renderer = engine.GetService<engine::Renderer>();
        renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
        engine::Object* root = engine::Object::Create("board");
        root->AddComponent<engine::Surface>();
        const char* keys[] = {"ltblue",    "green", "dkblue", "red",     "purple",
                              "heart",     "bomb",  "slime",  "blocker", "poison",
                              "ltblueLit", "crate", "donut",  "shield",  "filledStar"};
        for (int i = 0; i < 500; ++i) {
            engine::Object* o = engine::Object::Create("sprite", root);
            o->transform.SetSizeDelta({150, 150});
            // A fixed scatter over the whole screen, overlapping like a busy battle screen.
            o->transform.SetAnchoredPosition({static_cast<float>((i * 97) % 1100) - 550.0f,
                                              static_cast<float>((i * 211) % 2000) - 1000.0f});
            auto* image = o->AddComponent<engine::Image>();
            image->SetSprite(engine::SpriteArt::Get(keys[i % std::size(keys)]));
            if (i % 7 == 0) o->transform.SetLocalEulerAngles({0, 0, static_cast<float>(i % 90)});
        }
        for (int i = 0; i < 30; ++i) {
            engine::Object* o = engine::Object::Create("text", root);
            o->transform.SetSizeDelta({900, 60});
            o->transform.SetAnchoredPosition({0, 960.0f - i * 66.0f});
            auto* text = o->AddComponent<engine::Text>();
            text->SetText("Level " + std::to_string(i + 1) + ": <color=#FFD040>" + std::to_string(i * 137) +
                          "</color> damage");
            text->SetFontSize(44);
        }
        engine.Frame(1.0 / 60);
    }
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

// way:0 the plain way (every picture stretched at each draw), way:1 the quick way with every frame drawn
// (the clear colour alternates), way:2 the quick way on the still frame (each one a repeat of the last).
void BM_DrawFrame(benchmark::State& state) {
    Scene& scene = TheScene();
    auto& renderer = scene.engine.GetService<engine::Renderer>();
    const int way = static_cast<int>(state.range(0));
    renderer.SetQuickDrawing(way != 0);
    const engine::Color clear = renderer.clearColor;
    // The copies at the drawn sizes are made in the first two frames.
    renderer.DrawFrame();
    renderer.clearColor = clear.WithAlpha(0.5f);
    renderer.DrawFrame();
    long frame = 0;
    for (auto _ : state) {
        if (way == 1) renderer.clearColor = ++frame % 2 ? clear : clear.WithAlpha(0.5f);
        renderer.DrawFrame();
    }
    renderer.clearColor = clear;
    renderer.SetQuickDrawing(true);
    state.counters["drawCalls"] = renderer.drawCalls();
    const char* ways[] = {"plain", "quick, every frame drawn", "quick, a still frame"};
    state.SetLabel(std::string("1152x2048, 500 sprites, 30 texts, ") + ways[way]);
}
BENCHMARK(BM_DrawFrame)->ArgName("way")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_EngineFrame(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) scene.engine.Frame(1.0 / 60);
    state.SetLabel("layout and draw");
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

}  // namespace

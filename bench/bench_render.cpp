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

void BM_DrawFrame(benchmark::State& state) {
    Scene& scene = TheScene();
    auto& renderer = scene.engine.GetService<engine::Renderer>();
    for (auto _ : state) renderer.DrawFrame();
    state.counters["drawCalls"] = renderer.drawCalls();
    state.SetLabel("1152x2048, 500 sprites, 30 texts");
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

void BM_EngineFrame(benchmark::State& state) {
    Scene& scene = TheScene();
    for (auto _ : state) scene.engine.Frame(1.0 / 60);
    state.SetLabel("layout and draw");
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

}  // namespace

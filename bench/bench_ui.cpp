// One screen of user interface, 2,000 elements of which 50 are texts: the layout pass (layout groups,
// text layout checks, draw list) plus one hit test, as every frame does.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// 20 columns with a vertical layout group, each of 20 rows; a row is an image with four icons,
// and every eighth row also carries a text (50 texts in all).
void BuildScreen() {
    Object* root = Object::Create("screen");
    root->AddComponent<Surface>()->SetScaleFactor(0.9375f);
    root->AddComponent<Raycaster>();
    int elements = 1, texts = 0;
    for (int c = 0; c < 20; ++c) {
        Object* column = Object::Create("column", root);
        // Column c covers a twentieth of the width at full height: column 3 runs from 0.15 to
        // 0.20. The zero size delta below adds nothing to that span.
        column->transform.SetAnchors({0.05f * c, 0}, {0.05f * (c + 1), 1});
        column->transform.SetSizeDelta({0, 0});
        column->AddComponent<Image>();
        auto* group = column->AddComponent<VerticalLayoutGroup>();
        group->spacing = 4;
        group->childForceExpandHeight = false;
        ++elements;
        for (int r = 0; r < 20; ++r) {
            Object* row = Object::Create("row", column);
            row->transform.MakeRect();
            row->AddComponent<Image>();
            row->AddComponent<Button>();
            // Twenty rows of 90 with 19 gaps of 4 ask for 1876 units of height in each column.
            row->AddComponent<LayoutElement>()->preferredHeight = 90;
            ++elements;
            // Texts are left out of this limit, since it rises by one with each label: icons go on
            // while the other elements number fewer than 1950. That point comes in the last
            // column, where row 5 gets three icons and the rows after it none.
            for (int i = 0; i < 4 && elements < 2000 - 50 + texts; ++i) {
                Object* icon = Object::Create("icon", row);
                icon->transform.SetSizeDelta({12, 12});
                // The offsets are -20, -8, 4 and 16, a step equal to the icon's width, so the four
                // sit edge to edge without overlapping.
                icon->transform.SetAnchoredPosition({-20.0f + 12 * i, 0});
                // Icons are no raycast targets, which leaves the hit test to the graphics behind
                // them.
                icon->AddComponent<Image>()->SetRaycastTarget(false);
                ++elements;
            }
            // Rows 0, 8 and 16 qualify, three labels a column, so the fiftieth lands in column 16
            // at row 8 and the last three columns have none.
            if (r % 8 == 0 && texts < 50) {
                Object* label = Object::Create("label", row);
                label->transform.SetAnchors({0, 0}, {1, 1});
                label->transform.SetSizeDelta({0, 0});
                auto* text = label->AddComponent<Text>();
                text->SetText("<b>Level " + std::to_string(c * 20 + r) +
                              "</b> .cl. reward <color=#ffcc00>+25</color>");
                text->SetResizeTextForBestFit(true);
                text->SetResizeTextMaxSize(30);
                ++elements;
                ++texts;
            }
        }
    }
    while (elements < 2000) {
        Object::Create("filler", root)->AddComponent<Image>();
        ++elements;
    }
}

void BM_UiLayoutAndHitTest(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    engine.GetService<UiSystem>().SetScreenSize({1080, 1920});
    BuildScreen();
    // One whole frame runs before the timing, so that what a new screen needs only once stays out
    // of the measured loop.
    engine.Frame(1.0 / 60);
    UiSystem& ui = engine.GetService<UiSystem>();
    size_t items = 0;
    for (auto _ : state) {
        ui.Refresh();
        // The point is the centre of the 1080 by 1920 screen set above.
        RaycastResult hit = ui.Raycast({540, 960});
        benchmark::DoNotOptimize(hit.graphic);
    }
    // Counted after the loop, from the batches the last refresh left, so the count costs the
    // timing nothing.
    for (const auto& batch : ui.batches()) items += batch.items.size();
    state.counters["graphics"] = static_cast<double>(items);
}
BENCHMARK(BM_UiLayoutAndHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace

// Fitting the design size to the screen, the hit masks and the density-aware drag threshold.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Surface.h"
#include "game/presentation/AdaptingEventSystemDragThreshold.h"
#include "game/presentation/CustomScaler.h"
#include "game/presentation/KeepAlive.h"
#include "game/presentation/RaycastMask.h"
#include "tests/support/EngineTest.h"

using engine::Object;
using engine::Vec2;
using Scale = CustomScaler::SCALE_TYPE;

namespace {

// Checks the presentation code that depends on the screen: a scaler on a surface, a raycast mask
// on an element, a component that feeds the event system's drag threshold, and a component that
// keeps its object through a scene load. Each test builds its objects in the empty test engine,
// sets the pixel rect, size or density itself, and reads the result back. Screen, log and event
// system are services shared by everything in the engine, so values are set before the component
// under test reads them.
class ScreenScalingTest : public testing_support::EngineTest {};

TEST_F(ScreenScalingTest, ScaleFactorsFitTheDesignInsideTheSurface) {
    // Expected factors follow a design size of 1152 by 2048, the smaller ratio winning. For 720 x
    // 1600 the ratios are 720 / 1152 = 0.625 and 1600 / 2048 = 0.78, so 0.625 is used and the full
    // design width still fits.
    struct Case {
        float width, height;
        float exact, closest10;
    };
    const Case cases[] = {
        {1080, 1920, 0.9375f, 0.9f},
        {1440, 2560, 1.25f, 1.2f},
        // A tablet: the height ratio is the smaller.
        {1536, 2048, 1, 1},
        // A narrow phone: the width ratio is.
        {720, 1600, 0.625f, 0.6f},
    };
    Object* canvas = Object::Create("Canvas");
    auto* surface = canvas->AddComponent<engine::Surface>();
    auto* scaler = canvas->AddComponent<CustomScaler>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        surface->SetPixelRect({0, 0, c.width, c.height});
        EXPECT_FLOAT_EQ(scaler->GetScaleFactor(Scale::EXACT), c.exact);
        EXPECT_FLOAT_EQ(scaler->GetScaleFactor(Scale::CLOSEST_10), c.closest10);
        EXPECT_EQ(scaler->GetScaleFactor(Scale::DESIGNED), 1);
        // A value outside the enum gives 0, not the unscaled 1.
        EXPECT_EQ(scaler->GetScaleFactor(static_cast<Scale>(7)), 0);
    }
}

// The factor has to reach the surface itself, and the same number must appear at the end of the
// log line as sf.
TEST_F(ScreenScalingTest, SetScaleScalesTheSurfaceAndLogsTheScreen) {
    auto& screen = engine::Screen::Current();
    screen.SetSize(1080, 1920);
    screen.SetDpi(420);
    Object* canvas = Object::Create("Canvas");
    auto* surface = canvas->AddComponent<engine::Surface>();
    surface->SetPixelRect({0, 0, 1080, 1920});
    canvas->AddComponent<CustomScaler>()->SetScale();
    EXPECT_FLOAT_EQ(surface->scaleFactor(), 0.9375f);
    EXPECT_TRUE(
        engine::Log::Contains("sw:1080 sh:1920 res:1080 x 1920 @ 60Hz dpi:420 fs:False px:1920 sf:0.9375",
                              engine::LogLevel::Debug));
}

TEST_F(ScreenScalingTest, MasksAcceptOnlyInsideTheirEdges) {
    // A 100 by 60 element centred on the screen point (500, 500), at scale 1.
    Object* element = Object::Create("Element");
    element->transform.SetSizeDelta({100, 60});
    element->transform.SetAnchoredPosition({500, 500});
    auto* mask = element->AddComponent<RaycastMask>();
    Vec2 centre{500, 500};

    // The radius is a share of the width: 0.5 * 100 = 50 units. The edge itself is outside, so 49
    // passes and 50 fails. The offset (40, 30) is also 50 away along the diagonal, which shows
    // that a true distance is measured and not each axis alone.
    mask->SetMaskType(RaycastMask::MaskType::RADIUS);
    mask->radiusPercent = 0.5f;
    EXPECT_TRUE(mask->IsRaycastLocationValid(centre + Vec2{49, 0}));
    EXPECT_FALSE(mask->IsRaycastLocationValid(centre + Vec2{50, 0}));
    EXPECT_FALSE(mask->IsRaycastLocationValid(centre + Vec2{40, 30}));

    // Left and right are shares of the width, bottom and top shares of the height, each counted
    // from the pivot. All four edges are exclusive, so the point (-19, 14) is just inside two of
    // them at once.
    mask->SetMaskType(RaycastMask::MaskType::BOX);
    mask->leftPercent = 0.2f;  // 20 units left of the pivot
    mask->rightPercent = 0.5f;
    mask->botPercent = 0.5f;   // 30 units below
    mask->topPercent = 0.25f;  // 15 units above
    EXPECT_TRUE(mask->IsRaycastLocationValid(centre + Vec2{-19, 14}));
    EXPECT_FALSE(mask->IsRaycastLocationValid(centre + Vec2{-20, 0}));
    EXPECT_FALSE(mask->IsRaycastLocationValid(centre + Vec2{0, 15}));
    EXPECT_FALSE(mask->IsRaycastLocationValid(centre + Vec2{50, 0}));
    EXPECT_FALSE(mask->IsRaycastLocationValid(centre + Vec2{0, -30}));

    mask->SetMaskType(RaycastMask::MaskType::ALPHA);
    EXPECT_FALSE(mask->IsRaycastLocationValid(centre));
}

TEST_F(ScreenScalingTest, DragThresholdFollowsTheScreenDensity) {
    auto& events = engine().GetService<engine::EventSystem>();
    auto* adapting = Object::Create("EventSystem")->AddComponent<AdaptingEventSystemDragThreshold>();
    // Nothing assigned yet when the object was created.
    EXPECT_TRUE(
        engine::Log::Contains("Trying to set pixel drag for adapting to screen dpi, but there is no event "
                              "system assigned to the script",
                              engine::LogLevel::Warning));
    // Reset finds the event system without being handed one; the thresholds below arrive in the
    // engine's own service.
    adapting->Reset();
    // The threshold is 0.08 pixels per dpi, rounded to the nearest integer with halves going to
    // the even one. 118.75 dpi gives 9.5 and so 10, while 8.5 went down to 8; rounding halves
    // always up or always down would fail one of the two.
    struct Case {
        float dpi;
        int threshold;
    };
    // 420 dpi: 33.6 rounds to 34; 162.5 dpi: 13 exactly; 106.25 dpi: 8.5 goes to the even 8.
    for (Case c : {Case{420, 34}, Case{100, 8}, Case{162.5f, 13}, Case{106.25f, 8}, Case{118.75f, 10}}) {
        adapting->UpdatePixelDrag(c.dpi);
        EXPECT_EQ(events.dragThreshold(), c.threshold) << c.dpi << " dpi";
    }
    EXPECT_TRUE(engine::Log::Contains("drag threshold: 34", engine::LogLevel::Debug));
}

TEST_F(ScreenScalingTest, DragThresholdIsSetWhenTheObjectIsCreated) {
    engine::Screen::Current().SetDpi(420);
    auto& events = engine().GetService<engine::EventSystem>();
    Object* object = Object::Create("EventSystem");
    // The component has to be added while the object is inactive, so that its event system is
    // assigned before activation makes it set the threshold. Added to an active object, it would
    // find nothing assigned and log the warning tested above.
    object->SetActive(false);
    auto* adapting = object->AddComponent<AdaptingEventSystemDragThreshold>();
    adapting->eventSystem = &events;
    object->SetActive(true);
    EXPECT_EQ(events.dragThreshold(), 34);
}

TEST_F(ScreenScalingTest, KeptManagersSurviveTheChangeToTheMainScene) {
    engine().RegisterScene("Main", [] { Object::Create("MainMenu"); });
    Object* preloaded = Object::Create("Preloaded Objects");
    preloaded->AddComponent<KeepAlive>();
    // Handles turn empty when their object is destroyed, so they can be asked after the load,
    // where raw pointers could dangle. The spinner is the counterpart: its loss proves that the
    // load really clears the old scene.
    engine::Handle<Object> kept(preloaded), startUp(Object::Create("Spinner"));
    engine().LoadSceneAsync("Main");
    Frames(1);
    EXPECT_EQ(engine().activeScene().name(), "Main");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(startUp);
}

}  // namespace

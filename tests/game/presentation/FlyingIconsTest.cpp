// The flying layer: texts and flights as steps of the caller's tree, floating texts, clearing the layer
// (during a flight too) and the tracked objects of tutorials.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/ColorSquare.h"
#include "tests/game/presentation/PresentationFixture.h"

using engine::Object;
using engine::Vec3;

namespace {

// Drives the flying layer frame by frame and reads back positions, alpha, pool entries and child
// actions. Fly puts an object on the layer and appends its steps to a PendingAction: a move, a
// trail release if there is a trail, and a destroy unless the object is kept. Float works without
// a tree, raising a text and fading it until it is gone. A released trail stays in its pool, while
// one destroyed along with its object leaves it.
constexpr float FLIGHT = AnimationManager::FLYING_ICON_DURATION;

class FlyingIconsTest : public PresentationTest {
protected:
    // Entries are the trails the pool owns, idle ones included, and inUseCount covers those out on
    // a flight, so a finished flight reads as 1 entry and 0 in use.
    ObjectPool* trails() { return PoolOf(battle->particleTrailPrefab); }
    // The colour the trail of the last flight was given.
    engine::Color TrailColor() {
        auto* emitter = trails()->entries.back()->GetComponent<engine::ParticleSystem>();
        return emitter->colorOverLifetime.color.value().Evaluate(0.5f);
    }
    Object* Symbol(ColorEnum color) {
        Object* symbol = Object::Create("Symbol");
        symbol->AddComponent<ColorSquare>()->SetColor(color);
        return symbol;
    }
};

TEST_F(FlyingIconsTest, CreateTextKeepsTheTemplatesFontSizeUnlessGivenOne) {
    Object* kept = FlyingIconManager::CreateText({100, 200, 0}, "Too short!");
    Object* sized = FlyingIconManager::CreateText({100, 200, 0}, "Blocked!", 54);
    EXPECT_EQ(kept->parent(), layer);
    EXPECT_EQ(kept->transform.position(), (Vec3{100, 200, 0}));
    EXPECT_EQ(kept->GetComponent<engine::Text>()->text(), "Too short!");
    EXPECT_EQ(kept->GetComponent<engine::Text>()->fontSize(), 40);
    EXPECT_EQ(sized->GetComponent<engine::Text>()->fontSize(), 54);
}

TEST_F(FlyingIconsTest, CreateImageSizesTheHolderAndSetsThePictureBelowIt) {
    auto sprite = std::make_shared<engine::Sprite>("coin", engine::Vec2{64, 64});
    Object* image = FlyingIconManager::CreateImage({50, 60, 0}, sprite, SpriteSize::UI_HALF);
    EXPECT_EQ(image->parent(), layer);
    // The holder's size comes from the SpriteSize and not from the picture's own 64 by 64: UI_HALF
    // gives 139 and UI_DEFAULT 279.
    EXPECT_EQ(image->transform.size(), (engine::Vec2{139, 139}));
    EXPECT_EQ(image->GetComponentInChildren<engine::Image>()->sprite(), sprite);
    // "None" clears the picture.
    Object* blank = FlyingIconManager::CreateImage({0, 0, 0}, "None", SpriteSize::UI_DEFAULT);
    EXPECT_EQ(blank->GetComponentInChildren<engine::Image>()->sprite(), nullptr);
    EXPECT_EQ(blank->transform.size(), (engine::Vec2{279, 279}));
}

TEST_F(FlyingIconsTest, AFlightIsAStepOfTheCallersTreeAndTakesItsTrailHome) {
    Object* symbol = Symbol(ColorEnum::Red);
    // The handle turns false once the object is destroyed, so it can still be tested when the raw
    // symbol pointer may no longer be used.
    engine::Handle<Object> flown(symbol);
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    bool landed = false;
    int started = 0;
    // The flight hangs its steps on the invoker, so this root action is not done until the flight
    // is, and the next root action starts only after the landing.
    root->AddAction([&](PendingActionPtr invoker) {
        flying->Fly(invoker, symbol, {100, 100, 0}, {500, 900, 0}, 0, FLIGHT, [&] { ++started; });
        // The move, the trail's release and the destroy.
        EXPECT_EQ(invoker->childActions.size(), 3u);
    });
    root->AddAction([&](PendingActionPtr) {
        landed = true;
        // Destruction may still be waiting for the end of the frame here, so a pending object
        // counts as gone.
        EXPECT_FALSE(flown && !flown->isPendingDestroy());
    });
    Frames(1);
    EXPECT_EQ(symbol->parent(), layer);
    EXPECT_EQ(trails()->inUseCount(), 1);
    // The trail travels as a child of the symbol, so its release has to come before the destroy,
    // or it would be destroyed too.
    EXPECT_EQ(trails()->entries[0]->gameObject()->parent(), symbol);
    EXPECT_EQ(TrailColor().WithAlpha(1), ColorEnumHelper::ColorEnumToColor(ColorEnum::Red));
    EXPECT_FLOAT_EQ(TrailColor().a, 0.1f);
    EXPECT_NEAR(SecondsUntil([&] { return landed; }), FLIGHT, 2.5 / 60);
    EXPECT_EQ(started, 1);
    Frames(1);
    EXPECT_FALSE(flown);
    // The trail came back before its object went.
    EXPECT_EQ(trails()->entries.size(), 1u);
    EXPECT_EQ(trails()->inUseCount(), 0);
}

TEST_F(FlyingIconsTest, APlainImageLeavesAWhiteTrailAndNoTrailAppendsNoRelease) {
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    flying->Fly(root, Object::Create("Image"), {0, 0, 0}, {10, 10, 0}, 0, FLIGHT, nullptr);
    EXPECT_EQ(TrailColor().WithAlpha(1), engine::Color::White());

    PendingActionPtr bare = AnimationManager::GetNewRootAction();
    // The last argument turns the trail off, which leaves the move and the destroy. With the
    // object kept as well, as in the next flight, only the move is left.
    flying->Fly(bare, Symbol(ColorEnum::Green), {0, 0, 0}, {10, 10, 0}, 0, FLIGHT, nullptr, std::nullopt,
                false, 0, true);
    EXPECT_EQ(bare->childActions.size(), 2u);
    PendingActionPtr kept = AnimationManager::GetNewRootAction();
    flying->Fly(kept, Symbol(ColorEnum::Green), {0, 0, 0}, {10, 10, 0}, 0, FLIGHT, nullptr, std::nullopt,
                true, 0, true);
    EXPECT_EQ(kept->childActions.size(), 1u);
    EXPECT_EQ(trails()->entries.size(), 1u);
}

TEST_F(FlyingIconsTest, KeptObjectsEndWhereTheyWereSentAndBlendableFlightsAddUp) {
    Object* kept = Object::Create("Loot");
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    // The start delay is 0.2 seconds, so the look after 0.1 still finds the object at its start;
    // the final true keeps it after the landing.
    flying->Fly(root, kept, {0, 0, 0}, {300, 400, 0}, 0.2f, FLIGHT, nullptr, engine::Ease::Linear, true);
    Seconds(0.1);
    // Still waiting for its start delay.
    EXPECT_EQ(kept->transform.position(), (Vec3{0, 0, 0}));
    Seconds(1);
    EXPECT_EQ(kept->parent(), layer);
    EXPECT_EQ(kept->transform.position(), (Vec3{300, 400, 0}));

    Vec3 from = kept->transform.position();
    PendingActionPtr both = AnimationManager::GetNewRootAction();
    // Both flights start from the same point and add offsets instead of setting a position: x
    // becomes 300 + 100 = 400 and y 400 - 50 = 350. Absolute moves would end on one of the two
    // targets, (400, 400) or (300, 350).
    flying->Fly(both, kept, from, from + Vec3{100, 0, 0}, 0, FLIGHT, nullptr, std::nullopt, true, 0, true,
                nullptr, true);
    flying->Fly(both, kept, from, from + Vec3{0, -50, 0}, 0, FLIGHT, nullptr, std::nullopt, true, 0, true,
                nullptr, true);
    Seconds(1);
    Vec3 end = kept->transform.position();
    EXPECT_NEAR(end.x, 400, 1e-3);
    EXPECT_NEAR(end.y, 350, 1e-3);
}

TEST_F(FlyingIconsTest, FloatRisesAndFadesOnItsTimes) {
    struct Case {
        float durationOverride, fadeDuration;
        double lasts, fadeFrom;
    };
    // An override of 0 means the default of one second. The fade ends with the float, so it begins
    // at the duration less the fade time: 1 - 0.2 = 0.8, 1.5 - 0.2 = 1.3 and 1 - 0.5 = 0.5.
    for (Case c : {Case{0, 0.2f, 1, 0.8}, Case{1.5f, 0.2f, 1.5, 1.3}, Case{1, 0.5f, 1, 0.5}}) {
        SCOPED_TRACE(c.durationOverride);
        Object* text = FlyingIconManager::CreateText({200, 300, 0}, "+5");
        engine::Handle<Object> floating(text);
        auto* graphic = text->GetComponent<engine::Text>();
        graphic->SetAlpha(0.3f);
        float startY = text->transform.localPosition().y;
        flying->Float(text, c.durationOverride, c.fadeDuration);
        EXPECT_EQ(graphic->alpha(), 1);
        double fadeStart = -1;
        float highest = startY;
        double lasted = SecondsUntil([&] {
            // The handle has to be asked first: once the text is destroyed, neither text nor
            // graphic may be read.
            if (!floating) return true;
            highest = text->transform.localPosition().y;
            if (fadeStart < 0 && graphic->alpha() < 1) fadeStart = engine().time();
            return false;
        });
        // fadeStart is an absolute engine time, so the start of the float is worked back from now
        // to make the two comparable.
        double begun = engine().time() - lasted;
        EXPECT_NEAR(lasted, c.lasts, 1.5 / 60);
        EXPECT_NEAR(fadeStart - begun, c.fadeFrom, 1.5 / 60);
        // The last height seen is one frame short of the top: the text is gone in the frame it arrives.
        EXPECT_NEAR(highest - startY, FlyingIconManager::FLOAT_DISTANCE,
                    FlyingIconManager::FLOAT_DISTANCE / 60 / c.lasts + 0.01);
    }
}

TEST_F(FlyingIconsTest, DestroyAllEmptiesTheLayerInOneCall) {
    for (int i = 0; i < 10; ++i) FlyingIconManager::CreateText({0, 0, 0}, "x");
    Object* outside = Object::Create("Diagram");
    FlyingIconManager::trackedObjects.push_back(outside);
    FlyingIconManager::keptErrorTexts.push_back(layer->GetChild(0));
    FlyingIconManager::DestroyAll();
    // No frame has run since the call, so the children must have left the layer at once and not at
    // the end of the frame.
    EXPECT_EQ(layer->childCount(), 0);
    EXPECT_TRUE(FlyingIconManager::trackedObjects.empty());
    EXPECT_TRUE(FlyingIconManager::keptErrorTexts.empty());
    Frames(1);
    // Listed objects outside the layer are only dropped from the list.
    EXPECT_FALSE(outside->isPendingDestroy());
}

TEST_F(FlyingIconsTest, DestroyAllDuringAFlightLeavesNoTrailStuckAndTheTreeGoesOn) {
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    bool after = false;
    Object* symbol = Symbol(ColorEnum::Purple);
    flying->Fly(root, symbol, {0, 0, 0}, {500, 500, 0}, 0, FLIGHT, nullptr);
    root->AddAction([&](PendingActionPtr) { after = true; });
    Seconds(0.2);
    ASSERT_EQ(trails()->inUseCount(), 1);
    FlyingIconManager::DestroyAll();
    // The move ends with its object, and the release and destroy steps behind it must finish
    // without that object, or the action after them would not run.
    Frames(2);
    EXPECT_TRUE(after);
    // The trail went with its object and left its pool, which makes a fresh one next time.
    EXPECT_TRUE(trails()->entries.empty());
    flying->Fly(AnimationManager::GetNewRootAction(), Symbol(ColorEnum::Red), {0, 0, 0}, {1, 1, 0}, 0, FLIGHT,
                nullptr);
    EXPECT_EQ(trails()->entries.size(), 1u);
    EXPECT_FALSE(engine::Log::Contains("exception"));
}

TEST_F(FlyingIconsTest, AFlightWhoseObjectWasDestroyedElsewhereSkipsItsLastSteps) {
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    Object* symbol = Symbol(ColorEnum::Ltblue);
    flying->Fly(root, symbol, {0, 0, 0}, {500, 500, 0}, 0, FLIGHT, nullptr);
    Frames(5);
    // Destroyed at once, as a scene change does, the flight's move ends with it.
    Object::Destroy(symbol);
    Frames(3);
    // An empty list means that the release and the destroy have left the tree too, not just the
    // interrupted move.
    EXPECT_TRUE(root->childActions.empty());
    EXPECT_TRUE(trails()->entries.empty());
}

}  // namespace

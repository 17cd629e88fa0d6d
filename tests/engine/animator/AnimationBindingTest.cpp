// Tracks find their fields by name: registered by components, resolved by kind, or built in.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/animator/AnimatedProperties.h"
#include "engine/animator/AnimationBindings.h"
#include "engine/animator/Animator.h"
#include "engine/core/Object.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Stands in for an image: a component kind whose colour a resolver offers on every object carrying it.
struct Picture : Component {
    Color color = Color::White();
};

// Unlike Picture, its field is reached through a registration on the object, made in the fixture,
// and not through a resolver.
struct Warp : Component {
    float intensity = 0;
};

// Builds the tree overlay > Panel > Icon, with Badge beside Panel. The animator sits on overlay,
// so track paths start below it: "Panel/Icon" is the icon and an empty path is overlay itself.
class AnimationBindingTest : public testing_support::EngineTest {
protected:
    AnimationBindingTest() {
        engine().GetService<AnimationBindings>().AddResolver(
            [](Object& target, const std::string& name) -> std::optional<AnimatedProperty> {
                auto* picture = target.GetComponent<Picture>();
                // An empty answer means that this resolver does not offer the field, which is how
                // an unknown name on the icon ends up being reported.
                if (!picture || name != "Image/color") return std::nullopt;
                // The accessors hold a handle and test it at each use, because they can outlive
                // the picture they were made for.
                Handle<Picture> h(picture);
                return Property<Color>{[h] { return h ? h->color : Color(); },
                                       [h](Color c) {
                                           if (h) h->color = c;
                                       }};
            });
        root = Object::Create("overlay");
        icon = Object::Create("Icon", Object::Create("Panel", root));
        badge = Object::Create("Badge", root);
        picture = icon->AddComponent<Picture>();
        warp = root->AddComponent<Warp>();
        // Passing the warp as owner ties the registration to its life; the accessors themselves
        // use the fixture's pointer without a check, so they must not be called after it is
        // destroyed.
        AnimatedProperties::On(*root).Add<float>(
            "FullScreenWarpCamera/intensity", *warp, [this] { return warp->intensity; },
            [this](float v) { warp->intensity = v; });
        animator = root->AddComponent<Animator>();
    }

    // The controller has a single state, which the animator enters when it is set.
    void PlayClip(std::shared_ptr<AnimationClip> clip) {
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Show", std::move(clip));
        animator->SetController(controller);
    }

    Object* root;
    Object* icon;
    Object* badge;
    Picture* picture;
    Warp* warp;
    Animator* animator;
};

// Poses are checked at a quarter and at three quarters of a one-second clip, so each expected
// number is the curve's value at that time.
TEST_F(AnimationBindingTest, TracksWriteNamedFieldsOnTheObjectAndBelowIt) {
    auto clip = std::make_shared<AnimationClip>("Show", 1);
    clip->AddTrack<Vec3>("", "transform/localScale", Curve<Vec3>{{0, {0, 0, 1}}, {1, {2, 2, 1}}});
    clip->AddTrack<Color>("Panel/Icon", "Image/color",
                          Curve<Color>{{0, Color(1, 0, 0, 1)}, {1, Color(0, 0, 1, 1)}});
    // Shares the colour's alpha with the track before it. That track holds alpha at 1 throughout,
    // so reading 0.25 later shows that this one was written last.
    clip->AddTrack<float>("Panel/Icon", "Image/color.a", Curve<float>{{0, 0}, {1, 1}});
    clip->AddTrack<float>("Panel/Icon", "transform/localPosition.x", Curve<float>{{0, 0}, {1, 100}});
    // A boolean curve steps instead of blending: true up to the key at 0.5, false from there on.
    clip->AddTrack<bool>("Badge", "gameObject/active", Curve<bool>{{0, true}, {0.5f, false}});
    clip->AddTrack<float>("", "FullScreenWarpCamera/intensity", Curve<float>{{0, 1}, {1, 0}});
    PlayClip(clip);
    animator->Play("Show", 0, 0.25f);
    // A quarter of the way from 0 to 2 is 0.5; z is 1 at both keys.
    EXPECT_EQ(root->transform.localScale(), Vec3(0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(picture->color.b, 0.25f);
    // Tracks are written in order: the alpha track after the colour track.
    EXPECT_FLOAT_EQ(picture->color.a, 0.25f);
    EXPECT_FLOAT_EQ(icon->transform.localPosition().x, 25);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_FLOAT_EQ(warp->intensity, 0.75f);
    animator->Play("Show", 0, 0.75f);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_FLOAT_EQ(warp->intensity, 0.25f);

    // A field tied to its owner is no longer written once the owner is gone.
    Object::Destroy(warp);
    // Gives the destruction a frame to go through before the clip is played again.
    Frames(1);
    // The scale going back to its first key shows that the remaining tracks are still written
    // after the warp's has dropped out.
    animator->Play("Show", 0, 0);
    EXPECT_EQ(root->transform.localScale(), Vec3(0, 0, 1));
}

TEST_F(AnimationBindingTest, AMissingObjectOrFieldIsReportedOnceAndTheRestPlays) {
    auto clip = std::make_shared<AnimationClip>("Show", 1, true);
    clip->AddTrack<float>("Panel/Gone", "transform/localPosition.x", Curve<float>{{0, 0}, {1, 1}});
    clip->AddTrack<float>("Panel/Icon", "Image/fillAmount", Curve<float>{{0, 0}, {1, 1}});
    // The field exists but holds a colour, so a boolean track gets a message of its own instead of
    // "no animatable field".
    clip->AddTrack<bool>("Panel/Icon", "Image/color", Curve<bool>{{0, true}});
    // A Vec3 has x, y and z, so the component w cannot be found although localScale itself can.
    clip->AddTrack<float>("Panel/Icon", "transform/localScale.w", Curve<float>{{0, 0}, {1, 1}});
    clip->AddTrack<Vec3>("", "transform/localPosition", Curve<Vec3>{{0, {0, 0, 0}}, {1, {10, 0, 0}}});
    PlayClip(clip);
    // Two full loops and a half: the good track stands at about 5 of 10, and the counts of one
    // below show that later frames and loops do not repeat a message.
    Seconds(2.5);
    EXPECT_NEAR(root->transform.localPosition().x, 5, 0.2f);
    EXPECT_EQ(Log::Count("Animation Show on overlay finds no object at Panel/Gone"), 1);
    EXPECT_EQ(Log::Count("Animation Show: Icon has no animatable field Image/fillAmount"), 1);
    EXPECT_EQ(Log::Count("the field Image/color of Icon is of another kind than its track"), 1);
    EXPECT_EQ(Log::Count("Icon has no animatable field transform/localScale.w"), 1);
}

TEST_F(AnimationBindingTest, ASetterThatEntersAnotherStateEndsTheOldPoseSafely) {
    // The gate's setter plays another state in the middle of writing this one's pose.
    AnimatedProperties::On(*root).Add<float>(
        "Gate/open", [] { return 0.0f; },
        [this](float v) {
            // Closed writes 1 here on its first pose, so the change of state comes from inside
            // that very write.
            if (v > 0.5f) animator->Play("Open");
        });
    auto closed = std::make_shared<AnimationClip>("Closed", 1);
    closed->AddTrack<float>("", "Gate/open", Curve<float>{{0, 1}, {1, 1}});
    // Stands after the gate's track: if the old pose were carried on after the change, the warp
    // would read 1 and not its initial 0.
    closed->AddTrack<float>("", "FullScreenWarpCamera/intensity", Curve<float>{{0, 1}, {1, 1}});
    auto open = std::make_shared<AnimationClip>("Open", 1);
    // Open has eight tracks against Closed's two, so the set of tracks differs in size when the
    // state changes in mid-write.
    for (int i = 0; i < 8; ++i)
        open->AddTrack<Vec3>("", "transform/localScale", Curve<Vec3>{{0, {2, 2, 1}}, {1, {2, 2, 1}}});
    auto controller = std::make_shared<AnimatorController>();
    // Added first, so this is the state the animator starts in.
    controller->AddState("Closed", closed);
    controller->AddState("Open", open);
    animator->SetController(controller);
    Frames(1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Open");
    EXPECT_EQ(root->transform.localScale(), Vec3(2, 2, 1));
    // The state that was left writes nothing more.
    EXPECT_FLOAT_EQ(warp->intensity, 0);
}

}  // namespace

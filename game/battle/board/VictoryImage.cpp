/*
 * Builds the victory picture and drives it with two animation states, a show that plays first and
 * a resting turn that follows it. Prefab lays out the named parts, and the clips move them by
 * those same names, so a part renamed in one place must be renamed in the other. Events in the
 * show clip reach the component through handlers that Awake registers, again matched by name, and
 * each handler plays one sound. The controller holding both states is shared by the pictures made
 * from the template.
 */
#include "game/battle/board/VictoryImage.h"

#include <memory>

#include "engine/animator/AnimatedProperties.h"
#include "engine/animator/AnimationClip.h"
#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/TemplateParts.h"

using engine::Curve;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using Parts = TemplateParts;

namespace {

// Takes a pointer to a member, so the caller can name a clip without having an AudioManager at
// hand. The clip is read only once an instance is found; without one the call is silent.
void Play(const AudioClipData AudioManager::*clip) {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->*clip);
}

// Where the parts stand in the picture, from its centre.
constexpr Vec2 BANNER_AT{0, 60};
constexpr Vec2 BIG_GEAR_AT{-290, -190};
constexpr Vec2 SMALL_GEAR_AT{-105, -250};
constexpr Vec2 CRANKED_GEAR_AT{290, -190};
// The turns of the resting state, in seconds per pass.
constexpr float SHINE_LENGTH = 16;

// The centre is an offset from the middle of the parent, since both anchors are at one half.
Object* Part(Object* parent, const char* name, Vec2 centre, Vec2 size, const char* key) {
    Object* part = Parts::Place(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, centre, size);
    Parts::Decoration(part, key);
    return part;
}

// A scale that grows from nothing at `from` and overshoots before it settles.
Curve<Vec3> PopIn(float from, float length) {
    // The second key holds the scale at zero until the part's moment; without it the part would
    // start growing at time 0. With from 1.3 and length 0.2, as for the crank, the scale reaches
    // 1.15 at 1.43 s and settles at 1 at 1.5 s.
    return {{0, {0, 0, 1}},
            {from, {0, 0, 1}},
            {from + length * 0.65f, {1.15f, 1.15f, 1}},
            {from + length, {1, 1, 1}}};
}

void Turn(engine::AnimationClip& clip, const char* path, Curve<float> degrees) {
    clip.AddTrack(path, "transform/localEulerAngles.z", std::move(degrees));
}

// The show: the banner pops in with the fanfare, the gears roll in and turn, the crank joins and winds
// them up, and the blast goes off behind the banner, which jumps.
std::shared_ptr<engine::AnimationClip> ShowClip() {
    using V = VictoryImage;
    auto clip = std::make_shared<engine::AnimationClip>("Victory", V::LENGTH);
    // The banner peaks at 0.3 s, settles at 0.45 s and jumps to 1.2 at 2.22 s. The key at
    // EXPLOSION_AT repeats scale 1 to hold the banner still in between; without it the banner
    // would swell slowly from 0.45 s on.
    clip->AddTrack("Banner", "transform/localScale",
                   Curve<Vec3>{{0, {0, 0, 1}},
                               {V::FANFARE_AT + 0.25f, {1.15f, 1.15f, 1}},
                               {V::FANFARE_AT + 0.4f, {1, 1, 1}},
                               {V::EXPLOSION_AT, {1, 1, 1}},
                               {V::EXPLOSION_AT + 0.12f, {1.2f, 1.2f, 1}},
                               {V::EXPLOSION_AT + 0.35f, {1, 1, 1}}});
    clip->AddTrack("Burst", "transform/localScale", PopIn(0, 0.5f));
    // The rays have sixteen-fold symmetry: from 45 degrees to 0 meets the resting turn seamlessly.
    Turn(*clip, "Burst", {{0, 45}, {V::LENGTH, 0}});
    for (const char* gear : {"BigGear", "SmallGear", "CrankedGear"})
        clip->AddTrack(gear, "transform/localScale", PopIn(V::GEARS_AT, 0.25f));
    // The keys set the speed of each stretch: 60 degrees in 0.75 s is 80 a second, then the crank
    // drives 240 degrees in 0.8 s, 300 a second, and the last 60 degrees take 0.5 s, 120 a second.
    // The end at 360 is the same angle as the 0 at which the resting clip starts.
    Turn(*clip, "BigGear", {{V::GEARS_AT, 0}, {V::CRANK_AT, 60}, {V::EXPLOSION_AT, 300}, {V::LENGTH, 360}});
    // Turns against the big gear and five thirds as far on every stretch, -100 for 60 and -500 for
    // 300. A change to one gear's angles needs the same change in the other to keep them in step.
    Turn(*clip, "SmallGear",
         {{V::GEARS_AT, 0}, {V::CRANK_AT, -100}, {V::EXPLOSION_AT, -500}, {V::LENGTH, -600}});
    Turn(*clip, "CrankedGear",
         {{V::GEARS_AT, 0}, {V::CRANK_AT, -60}, {V::EXPLOSION_AT, -300}, {V::LENGTH, -360}});
    clip->AddTrack("Crank", "transform/localScale", PopIn(V::CRANK_AT, 0.2f));
    // Two whole turns between 1.3 s and 2.1 s, then the repeated -720 holds the crank still until
    // the resting clip takes over.
    Turn(*clip, "Crank", {{V::CRANK_AT, 0}, {V::EXPLOSION_AT, -720}, {V::LENGTH, -720}});
    clip->AddTrack("Blast", "transform/localScale",
                   Curve<Vec3>{{0, {0, 0, 1}},
                               {V::EXPLOSION_AT, {0.2f, 0.2f, 1}},
                               {V::EXPLOSION_AT + 0.25f, {1.3f, 1.3f, 1}},
                               {V::LENGTH, {1.6f, 1.6f, 1}}});
    // Full strength lasts until 2.3 s, then the blast fades out while it still grows. It must end
    // at 0, because the resting clip has no track that would hide it.
    clip->AddTrack("Blast", "Group/alpha",
                   Curve<float>{{0, 0}, {V::EXPLOSION_AT, 1}, {V::EXPLOSION_AT + 0.2f, 1}, {V::LENGTH, 0}});
    // Event names must match the handlers registered in Awake. The times are the constants the
    // tracks use, so moving one shifts picture and sound together.
    clip->AddEvent(V::FANFARE_AT, "PlayFanfare");
    clip->AddEvent(V::GEARS_AT, "PlayGears");
    clip->AddEvent(V::CRANK_AT, "PlayCrank");
    clip->AddEvent(V::EXPLOSION_AT, "PlayExplosion");
    return clip;
}

// At rest the rays turn slowly and the crank keeps the gears going.
std::shared_ptr<engine::AnimationClip> ShineClip() {
    auto clip = std::make_shared<engine::AnimationClip>("Shine", SHINE_LENGTH, true);
    // One whole turn per pass, 22.5 degrees a second, so the next pass begins at the angle where
    // this one ended.
    Turn(*clip, "Burst", {{0, 0}, {SHINE_LENGTH, -360}});
    Turn(*clip, "BigGear", {{0, 0}, {SHINE_LENGTH, 720}});
    Turn(*clip, "SmallGear", {{0, 0}, {SHINE_LENGTH, -1200}});
    Turn(*clip, "CrankedGear", {{0, 0}, {SHINE_LENGTH, -720}});
    // Same angle per pass as the cranked gear, so the two turn as one at rest.
    Turn(*clip, "Crank", {{0, 0}, {SHINE_LENGTH, -720}});
    return clip;
}

std::shared_ptr<const engine::AnimatorController> Controller() {
    // Built on the first call and kept for the life of the program. It is handed out as const
    // because the pictures share it.
    static const auto controller = [] {
        auto states = std::make_shared<engine::AnimatorController>();
        states->AddState("Victory", ShowClip()).AddTransition("Shine");
        states->AddState("Shine", ShineClip());
        return states;
    }();
    return controller;
}

}  // namespace

void VictoryImage::Awake() {
    // Without an Animator on the same object no handler is registered, and the picture makes no
    // sound.
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->AddEventHandler(
            "PlayFanfare", [this] { PlayFanfare(); }, this);
        animator->AddEventHandler(
            "PlayGears", [this] { PlayGears(); }, this);
        animator->AddEventHandler(
            "PlayCrank", [this] { PlayCrank(); }, this);
        animator->AddEventHandler(
            "PlayExplosion", [this] { PlayExplosion(); }, this);
    }
}

void VictoryImage::PlayFanfare() {
    Play(&AudioManager::clipFanfare);
}

void VictoryImage::PlayGears() {
    Play(&AudioManager::clipGears);
}

void VictoryImage::PlayCrank() {
    Play(&AudioManager::clipCrank);
}

void VictoryImage::PlayExplosion() {
    Play(&AudioManager::clipExplosion);
}

engine::Template VictoryImage::Prefab() {
    return engine::Template("VictoryImage", [](Object& root) {
        root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        root.transform.SetSizeDelta({1000, 760});
        // Parts are made from back to front: the rays and the blast come first and the banner
        // last, so that it stands over them.
        Part(&root, "Burst", BANNER_AT, {1000, 1000}, "victoryBurst");
        Object* blast = Part(&root, "Blast", BANNER_AT, {760, 760}, "victoryBlast");
        auto* fade = blast->AddComponent<engine::Group>();
        // Gives the clip's "Group/alpha" track a property to drive. Both lambdas keep a plain
        // pointer to the group, which sits on the same object as the property.
        engine::AnimatedProperties::On(*blast).Add<float>(
            "Group/alpha", *fade, [fade] { return fade->alpha(); }, [fade](float a) { fade->SetAlpha(a); });
        Part(&root, "BigGear", BIG_GEAR_AT, {260, 260}, "victoryGear");
        Part(&root, "SmallGear", SMALL_GEAR_AT, {170, 170}, "victoryGear");
        Part(&root, "CrankedGear", CRANKED_GEAR_AT, {260, 260}, "victoryGear");
        // The crank turns about its own centre, which sits on the hub of the gear it works.
        Part(&root, "Crank", CRANKED_GEAR_AT, {300, 300}, "victoryCrank");
        Object* banner = Part(&root, "Banner", BANNER_AT, {900, 260}, "victoryBanner");
        // The words are a child of the banner, so they pop in and jump with its scale.
        Parts::Words(Parts::Inset(banner, "Words", 100, 100, 20, 40), 120, engine::Alignment::MiddleCenter,
                     engine::Color::White(), engine::FontStyle::Bold)
            ->SetText("Victory!");
        root.AddComponent<VictoryImage>();
        root.AddComponent<engine::Animator>()->SetController(Controller());
    });
}

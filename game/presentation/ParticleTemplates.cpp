#include "game/presentation/ParticleTemplates.h"

#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "game/presentation/ObjectPoolEntry.h"

using engine::Color;
using engine::MinMaxColor;
using engine::MinMaxCurve;
using engine::ParticleShape;
using engine::ParticleSystem;

namespace {

// Sizes and speeds are in units of the 1152 by 2048 design, where a board square is about 150 wide.
// Every one-shot effect's cycle outlasts its last particle, so nothing is left alive when its pool entry
// goes back home.

// A one-shot emitter on a pooled root; the caller adds its bursts and looks.
ParticleSystem& Emitter(engine::Object& root, float duration, bool hideOnRelease = false) {
    auto* emitter = root.AddComponent<ParticleSystem>();
    emitter->main.duration = duration;
    emitter->main.loop = false;
    emitter->main.playOnAwake = false;
    emitter->emission.rateOverTime = 0;
    root.AddComponent<engine::ParticleRenderer>();
    root.AddComponent<ObjectPoolEntry>()->deactivateOnRelease = hideOnRelease;
    return *emitter;
}

void Particles(ParticleSystem& e, MinMaxCurve lifetime, MinMaxCurve speed, MinMaxCurve size,
               MinMaxColor color) {
    e.main.startLifetime = lifetime;
    e.main.startSpeed = speed;
    e.main.startSize = size;
    e.main.startColor = color;
}

void Shape(ParticleSystem& e, ParticleShape shape, float radius, float angleOrArc = 0) {
    e.shape.shape = shape;
    e.shape.radius = radius;
    if (shape == ParticleShape::Cone) e.shape.angle = angleOrArc;
    if (angleOrArc > 0 && (shape == ParticleShape::Point || shape == ParticleShape::Circle))
        e.shape.arc = angleOrArc;
}

// Opaque until `holdUntil` of a particle's life, then fading out to nothing.
void FadeOut(ParticleSystem& e, float holdUntil) {
    e.colorOverLifetime.enabled = true;
    e.colorOverLifetime.color = engine::MinMaxGradient(
        engine::Gradient({{Color::White(), 0}, {Color::White(), 1}}, {{1, 0}, {1, holdUntil}, {0, 1}}));
}

// Size over life, from `from` to `to` times the start size.
void SizeOverLife(ParticleSystem& e, float from, float to) {
    e.sizeOverLifetime.enabled = true;
    e.sizeOverLifetime.size = MinMaxCurve(engine::Curve<float>{{0, from}, {1, to}});
}

Color Rgb(int r, int g, int b, int a = 255) {
    return Color::FromBytes(r, g, b, a);
}

using Look = void (*)(engine::Object&);

struct Entry {
    const char* name;
    Look build;
};

// In the order of ParticleTemplates::FIELDS.
const Entry LOOKS[22] = {
    // A faint streak behind a flying icon: particles stay where they were left and shrink away.
    {"ParticleTrail",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 0.5f, true);
         Particles(e, 0.3f, 0, 34, Color::White());
         e.main.simulationSpace = engine::SimulationSpace::World;
         e.emission.rateOverTime = 80;
         e.shape.enabled = false;
         SizeOverLife(e, 1, 0);
     }},
    // Gold and white sparks thrown out in two bangs, falling as they fade.
    {"ParticleFireworks",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 1.3f);
         e.emission.SetBursts({engine::Burst(0, 36), engine::Burst(0.12f, 18)});
         Particles(e, {0.6f, 1.0f}, {260, 620}, {8, 16}, {Rgb(255, 214, 92), Color::White()});
         e.main.gravityModifier = 45;
         Shape(e, ParticleShape::Point, 0);
         FadeOut(e, 0.6f);
     }},
    // Pink and cyan confetti in three bangs.
    {"LootFireworks",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 1.5f);
         e.emission.SetBursts({engine::Burst(0, 28), engine::Burst(0.2f, 20), engine::Burst(0.4f, 12)});
         Particles(e, {0.5f, 0.9f}, {200, 520}, {10, 20}, {Rgb(255, 105, 180), Rgb(90, 220, 255)});
         e.main.startRotation = MinMaxCurve(0, 360);
         e.main.gravityModifier = 35;
         Shape(e, ParticleShape::Point, 0);
         FadeOut(e, 0.5f);
     }},
    // A soft halo that keeps glowing under a square of the link being drawn.
    {"ParticleGlow",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 1, true);
         e.main.loop = true;
         Particles(e, 0.5f, {0, 15}, {110, 140}, Color::White());
         // Lit at once, then kept glowing.
         e.emission.SetBursts({engine::Burst(0, 2)});
         e.emission.rateOverTime = 14;
         Shape(e, ParticleShape::Circle, 8);
         SizeOverLife(e, 0.8f, 1.1f);
     }},
    // Coloured sparks bursting out of a matched square.
    {"ParticleBurst",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 1);
         e.emission.SetBursts({engine::Burst(0, 12)});
         Particles(e, {0.45f, 0.75f}, {160, 380}, {14, 26}, Color::White());
         Shape(e, ParticleShape::Circle, 24);
         SizeOverLife(e, 1, 0.4f);
     }},
    // The flash of a hit: a few big pale blobs that swell and vanish.
    {"HitExplosion",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 0.5f);
         e.emission.SetBursts({engine::Burst(0, 10)});
         Particles(e, {0.15f, 0.3f}, {0, 80}, {70, 110}, Rgb(255, 244, 214));
         Shape(e, ParticleShape::Circle, 20);
         SizeOverLife(e, 0.6f, 1.4f);
         FadeOut(e, 0.2f);
     }},
    // The sparks of a hit, in the attacker's colour.
    {"HitExplosion1",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 0.7f);
         e.emission.SetBursts({engine::Burst(0, 10)});
         Particles(e, {0.3f, 0.55f}, {320, 760}, {8, 14}, Color::White());
         Shape(e, ParticleShape::Point, 0);
         SizeOverLife(e, 1, 0);
     }},
    // The smoke of a hit: dark puffs that drift out and spread.
    {"HitExplosion2",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 1);
         e.emission.SetBursts({engine::Burst(0, 10)});
         Particles(e, {0.5f, 0.85f}, {60, 180}, {26, 44}, Rgb(90, 90, 100, 180));
         e.main.startRotation = MinMaxCurve(0, 360);
         Shape(e, ParticleShape::Circle, 16);
         SizeOverLife(e, 1, 1.6f);
         FadeOut(e, 0.3f);
     }},
    // Splinters of a crate flying apart and falling.
    {"CrateExplosion",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 1.2f);
         e.emission.SetBursts({engine::Burst(0, 22)});
         Particles(e, {0.6f, 1.0f}, {280, 560}, {12, 22}, {Rgb(176, 120, 64), Rgb(224, 170, 96)});
         e.main.startRotation = MinMaxCurve(0, 360);
         e.main.gravityModifier = 60;
         Shape(e, ParticleShape::Circle, 30);
         FadeOut(e, 0.7f);
     }},
    // Sparkles between white and the crate's colour.
    {"CrateExplosion2",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 1.2f);
         e.emission.SetBursts({engine::Burst(0, 34)});
         Particles(e, {0.5f, 0.9f}, {220, 560}, {8, 16}, {Color::White(), Color::White()});
         e.main.gravityModifier = 20;
         Shape(e, ParticleShape::Point, 0);
         FadeOut(e, 0.5f);
     }},
    // The ring of air a crate's opening pushes out.
    {"CrateExplosion3",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 0.6f);
         e.emission.SetBursts({engine::Burst(0, 1)});
         Particles(e, 0.45f, 0, 120, Rgb(255, 250, 230));
         e.shape.enabled = false;
         SizeOverLife(e, 0.3f, 3.2f);
         FadeOut(e, 0.1f);
     }},
    // Golden stars for a link of four matches.
    {"FourOfAKind",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 1.2f);
         e.emission.SetBursts({engine::Burst(0, 30)});
         Particles(e, {0.5f, 0.9f}, {220, 480}, {14, 26}, {Rgb(255, 221, 87), Rgb(255, 250, 200)});
         e.main.startRotation = MinMaxCurve(0, 360);
         e.main.gravityModifier = 15;
         Shape(e, ParticleShape::Circle, 40);
         FadeOut(e, 0.55f);
     }},
    // The whole ice wall bursting: shards thrown up along its width, falling back.
    {"WallExplosion",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 1.6f);
         e.emission.SetBursts({engine::Burst(0, 48)});
         Particles(e, {0.8f, 1.3f}, {300, 850}, {12, 30}, {Rgb(190, 235, 255), Rgb(120, 200, 245)});
         e.main.startRotation = MinMaxCurve(0, 360);
         e.main.gravityModifier = 80;
         Shape(e, ParticleShape::Cone, 260, 40);
         FadeOut(e, 0.6f);
     }},
    // Chips of one ice cube dropping off the wall.
    {"WallExplosionDrop",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 1);
         e.emission.SetBursts({engine::Burst(0, 8)});
         Particles(e, {0.5f, 0.8f}, {80, 220}, {8, 16}, {Rgb(190, 235, 255), Rgb(120, 200, 245)});
         e.main.startRotation = MinMaxCurve(0, 360);
         e.main.gravityModifier = 90;
         Shape(e, ParticleShape::Cone, 20, 35);
         FadeOut(e, 0.6f);
     }},
    // Mint sparkles rising where a new ice cube appears.
    {"WallHeal",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 1.2f);
         e.emission.SetBursts({engine::Burst(0, 10), engine::Burst(0.15f, 6)});
         Particles(e, {0.6f, 0.9f}, {60, 150}, {10, 18}, {Rgb(150, 255, 200), Rgb(120, 230, 255)});
         Shape(e, ParticleShape::Edge, 40);
         FadeOut(e, 0.5f);
     }},
    // Dust puffing out sideways under a landing crate.
    {"LandingDust",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 1.1f);
         e.emission.SetBursts({engine::Burst(0, 16)});
         Particles(e, {0.5f, 0.9f}, {120, 280}, {30, 56}, Rgb(200, 185, 160, 200));
         e.main.startRotation = MinMaxCurve(0, 360);
         Shape(e, ParticleShape::Circle, 50, 180);
         SizeOverLife(e, 1, 1.8f);
         FadeOut(e, 0.3f);
     }},
    // The same for the small crate an enemy drops.
    {"LandingDustSmall",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 1.1f);
         e.emission.SetBursts({engine::Burst(0, 10)});
         Particles(e, {0.5f, 0.9f}, {70, 160}, {18, 32}, Rgb(200, 185, 160, 200));
         e.main.startRotation = MinMaxCurve(0, 360);
         Shape(e, ParticleShape::Circle, 28, 180);
         SizeOverLife(e, 1, 1.8f);
         FadeOut(e, 0.3f);
     }},
    // A puff of smoke; its colour comes from the caller, its opacity from here.
    {"SmallSmoke",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 1);
         e.emission.SetBursts({engine::Burst(0, 10)});
         Particles(e, {0.5f, 0.8f}, {30, 100}, {24, 42}, Rgb(255, 255, 255, 216));
         e.main.startRotation = MinMaxCurve(0, 360);
         Shape(e, ParticleShape::Circle, 20);
         SizeOverLife(e, 1, 1.7f);
         FadeOut(e, 0.3f);
     }},
    // A smaller puff.
    {"TinySmoke",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 0.8f);
         e.emission.SetBursts({engine::Burst(0, 6)});
         Particles(e, {0.35f, 0.6f}, {20, 60}, {12, 22}, Rgb(255, 255, 255, 216));
         e.main.startRotation = MinMaxCurve(0, 360);
         Shape(e, ParticleShape::Circle, 10);
         SizeOverLife(e, 1, 1.7f);
         FadeOut(e, 0.3f);
     }},
    // Violet sparks where an ability replaces a square.
    {"EnemyAbilitySmall",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 0.9f);
         e.emission.SetBursts({engine::Burst(0, 14)});
         Particles(e, {0.35f, 0.6f}, {120, 300}, {10, 18}, {Rgb(190, 90, 255), Rgb(255, 90, 150)});
         Shape(e, ParticleShape::Circle, 20);
         SizeOverLife(e, 1, 0);
     }},
    // A violet and crimson blast as an ability fires.
    {"EnemyAbility",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 1.3f);
         e.emission.SetBursts({engine::Burst(0, 36), engine::Burst(0.15f, 18)});
         Particles(e, {0.5f, 0.9f}, {200, 560}, {14, 28}, {Rgb(170, 60, 255), Rgb(255, 70, 120)});
         e.main.startRotation = MinMaxCurve(0, 360);
         Shape(e, ParticleShape::Circle, 30);
         FadeOut(e, 0.5f);
     }},
    // Yellow and cyan rockets shooting up from a bot whose ability charge lands.
    {"AbilityFireworks",
     [](engine::Object& root) {
         ParticleSystem& e = Emitter(root, 1.5f);
         e.emission.SetBursts({engine::Burst(0, 30), engine::Burst(0.25f, 20)});
         Particles(e, {0.7f, 1.1f}, {380, 700}, {10, 18}, {Rgb(255, 240, 120), Rgb(120, 255, 255)});
         e.main.gravityModifier = 70;
         Shape(e, ParticleShape::Cone, 30, 40);
         FadeOut(e, 0.6f);
     }},
};

}  // namespace

engine::Template ParticleTemplates::Make(int index) {
    if (index < 0 || index >= static_cast<int>(FIELDS.size())) return {};
    const Entry& entry = LOOKS[index];
    return engine::Template(entry.name, entry.build);
}

engine::Template ParticleTemplates::TutorialPath() {
    return engine::Template("TutorialPath", [](engine::Object& root) {
        auto* e = root.AddComponent<ParticleSystem>();
        e->main.loop = false;
        e->main.playOnAwake = false;
        Particles(*e, 1, 0, 40, Color::White());
        e->main.simulationSpace = engine::SimulationSpace::World;
        e->emission.rateOverTime = 60;
        e->shape.enabled = false;
        SizeOverLife(*e, 1, 0);
        root.AddComponent<engine::ParticleRenderer>();
    });
}

namespace {

// A still, hidden emitter on a child of `parent`, drawn above the board.
ParticleSystem& SceneEmitter(engine::Object* parent, const char* name, float duration, bool loop) {
    engine::Object* object = engine::Object::Create(name, parent);
    object->transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    object->transform.SetSizeDelta({10, 10});
    auto* emitter = object->AddComponent<ParticleSystem>();
    emitter->main.duration = duration;
    emitter->main.loop = loop;
    emitter->main.playOnAwake = false;
    emitter->emission.rateOverTime = 0;
    object->AddComponent<engine::ParticleRenderer>()->sortingLayerName = "Flying";
    return *emitter;
}

}  // namespace

ParticleSystem* ParticleTemplates::BossWave(engine::Object* parent) {
    ParticleSystem& e = SceneEmitter(parent, "BossWaveParticles", 1.4f, false);
    e.emission.SetBursts({engine::Burst(0, 60), engine::Burst(0.25f, 40), engine::Burst(0.5f, 24)});
    Particles(e, {0.7f, 1.2f}, {320, 760}, {14, 30}, {Rgb(255, 86, 60), Rgb(255, 214, 92)});
    e.main.startRotation = MinMaxCurve(0, 360);
    e.main.gravityModifier = 30;
    Shape(e, ParticleShape::Circle, 140);
    FadeOut(e, 0.55f);
    SizeOverLife(e, 1, 0.3f);
    e.gameObject()->SetActive(false);
    return &e;
}

ParticleSystem* ParticleTemplates::MistakeTrace(engine::Object* parent) {
    ParticleSystem& e = SceneEmitter(parent, "MistakeTrace", 1, true);
    e.main.simulationSpace = engine::SimulationSpace::World;
    Particles(e, {0.35f, 0.6f}, {0, 40}, {40, 70}, Color::White());
    e.emission.rateOverTime = 90;
    e.emission.rateOverDistance = 0.25f;
    e.emission.SetBursts({engine::Burst(0, 8)});
    Shape(e, ParticleShape::Circle, 10);
    FadeOut(e, 0.4f);
    SizeOverLife(e, 1, 0.2f);
    e.gameObject()->SetActive(false);
    return &e;
}

ParticleSystem* ParticleTemplates::AbilityGlow(engine::Object* parent) {
    ParticleSystem& e = SceneEmitter(parent, "Glow", 1, true);
    Particles(e, {0.5f, 0.9f}, {20, 70}, {8, 16}, {Rgb(255, 226, 90), Color::White()});
    e.emission.rateOverTime = 24;
    Shape(e, ParticleShape::Edge, 90);
    FadeOut(e, 0.3f);
    return &e;
}

ParticleSystem* ParticleTemplates::AbilityBurst(engine::Object* parent) {
    ParticleSystem& e = SceneEmitter(parent, "Burst", 1.2f, false);
    e.emission.SetBursts({engine::Burst(0, 40), engine::Burst(0.12f, 20)});
    Particles(e, {0.5f, 0.9f}, {300, 700}, {12, 24}, {Rgb(255, 214, 92), Rgb(120, 240, 255)});
    e.main.startRotation = MinMaxCurve(0, 360);
    e.main.gravityModifier = 40;
    Shape(e, ParticleShape::Cone, 90, 50);
    FadeOut(e, 0.5f);
    return &e;
}

void ParticleTemplates::AssignTo(SceneTemplates& battle) {
    for (size_t i = 0; i < FIELDS.size(); ++i) battle.*FIELDS[i] = Make(static_cast<int>(i));
    battle.tutorialPathDrawer = TutorialPath();
}

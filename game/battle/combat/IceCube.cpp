/*
 * Animates a single cube between two states, standing in the wall or knocked out and invisible at
 * its place. The alive flag flips as soon as Appear, Explode or JitterAndDrop is called, and the
 * tweens follow later, so the wall can count cubes without waiting for them. Because a cube may be
 * revived or destroyed while its tweens run, the delayed callbacks hold a handle, and those that
 * end a knock-out check alive again. StartGame must run first, since it records the place that
 * ReturnToStart restores.
 */
#include "game/battle/combat/IceCube.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/IceWall.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/sequencing/OptionalManager.h"

using engine::Tweens;

namespace {

constexpr float GROW_DURATION = 0.5f;
constexpr float GROW_OVERSHOOT = 3;
constexpr engine::Color GLINT_COLOR{1, 1, 0.7f, 1};

// Out-back easing with a stronger overshoot than the library's.
float OutBack(float t) {
    // Runs from 0 at t = 0 to 1 at t = 1 and peaks at 1.25 halfway, so a growing cube swells to a
    // scale of 0.1 + 0.9 * 1.25 = 1.225 before it settles.
    const float u = t - 1;
    return 1 + (GROW_OVERSHOOT + 1) * u * u * u + GROW_OVERSHOOT * u * u;
}

// The prefab is passed as a member pointer, so it is read from the battle only once the battle is
// known to exist.
void PlayParticle(const engine::Template GameEngine::*prefab, engine::Vec3 position) {
    GameEngine* battle = OptionalManager<GameEngine>();
    EffectsManager* effects = OptionalManager<EffectsManager>();
    if (battle && effects && !(battle->*prefab).empty()) effects->PlayAtLocation(battle->*prefab, position);
}

}  // namespace

engine::Group* IceCube::group() const {
    return GetComponent<engine::Group>();
}

engine::Vec3 IceCube::restPosition() const {
    // Built from startPos, so shaking or flying off does not shift the result.
    engine::Transform* parent = transform().parent();
    return parent ? parent->TransformPoint(startPos) : startPos;
}

void IceCube::StartGame(int newCol, int newRow, engine::Color color) {
    // The wall must have positioned the cube by now, as this is the place it returns to.
    startPos = transform().localPosition();
    col = newCol;
    row = newRow;
    originalColor = color;
    if (engine::Image* fill = fillImage.Get()) fill->SetColor(color);
    if (engine::Group* g = group()) g->SetAlpha(0);
    // The upper bound is exclusive, which gives smudge1 to smudge5.
    if (engine::Image* smudge = smudgeImage.Get())
        SpriteReferencesManager::SetSprite("smudge" + std::to_string(engine::Random::Range(1, 6)), *smudge);
    alive = false;
}

void IceCube::ReturnToStart() {
    // Running tweens are killed before the values are set, or they would go on moving the cube
    // away from its place.
    Tweens::Kill(transform());
    if (engine::Group* g = group()) Tweens::Kill(g);
    transform().SetLocalPosition(startPos);
    transform().SetLocalScale({1, 1, 1});
    transform().SetLocalEulerAngles({0, 0, 0});
    if (engine::Group* g = group()) g->SetAlpha(0);
}

void IceCube::Appear(float delay, bool propagate) {
    if (alive) return;
    // A cube still on its way out of the wall is put back first.
    ReturnToStart();
    // Set before the delay starts, so a second Appear is ignored and the wall already counts this
    // cube.
    alive = true;
    transform().SetLocalScale({0.1f, 0.1f, 1});
    engine::Handle<IceCube> self = this;
    auto grow = Tweens::Float(0, 1, GROW_DURATION, [self](float t) {
        if (IceCube* cube = self.Get()) {
            const float s = 0.1f + 0.9f * OutBack(t);
            cube->transform().SetLocalScale({s, s, 1});
        }
    });
    // OutBack already shapes the curve, so the tween itself has to stay linear.
    grow->SetEase(engine::Ease::Linear);
    grow->SetTarget(engine::TweenTarget::Of(transform()));
    auto sequence = Tweens::NewSequence();
    sequence->AppendInterval(delay);
    sequence->AppendCallback([self] {
        if (IceCube* cube = self.Get())
            PlayParticle(&GameEngine::wallHealPrefab, cube->transform().position());
    });
    sequence->Append(grow);
    if (engine::Group* g = group()) sequence->Join(engine::UiTweens::GroupFade(*g, 1, GROW_DURATION));

    if (!propagate) return;
    auto next = Tweens::NewSequence();
    // A delay of 0.04 asks for the next cube after 0.02 to 0.04 seconds, well before this one has
    // finished its half second of growth.
    next->AppendInterval(engine::Random::Range(delay * 0.5f, delay));
    next->AppendCallback([self] {
        IceWall* wall = OptionalManager<IceWall>();
        if (self && wall) wall->TryAppearSomething();
    });
}

void IceCube::Explode(const engine::Vec3* sourcePos) {
    alive = false;
    IceWall* wall = OptionalManager<IceWall>();
    engine::Vec3 source = sourcePos ? *sourcePos
                          : wall    ? wall->transform().position()
                                    : transform().position();
    // Only x and z of this offset are used; the rise is random. A cube 3 units right of the source
    // flies 15 units to the right.
    const engine::Vec3 d = transform().position() - source;
    const float up = engine::Random::Range(0.0f, 2.0f);
    engine::Transform& t = transform();
    Tweens::BlendableMoveBy(t, engine::Vec3(d.x, up, d.z) * 5, 0.5f)->SetEase(engine::Ease::InQuad);
    const float turn = d.x > 0 ? -280.0f : 280.0f;
    Tweens::Rotate(t, t.localEulerAngles() + engine::Vec3(0, 0, turn), 0.5f,
                   engine::RotateMode::FastBeyond360)
        ->SetEase(engine::Ease::InQuad);
    Tweens::Scale(t, t.localScale() + engine::Vec3(30, 30, 1), 0.5f)->SetEase(engine::Ease::InQuad);
    engine::Handle<IceCube> self = this;
    // The fade covers 0.4 to 0.5 seconds and so ends together with the flight. A cube revived in
    // the meantime is alive again and must not be reset.
    if (engine::Group* g = group())
        engine::UiTweens::GroupFade(*g, 0, 0.1f)->SetDelay(0.4f)->OnComplete([self] {
            if (IceCube* cube = self.Get(); cube && !cube->alive) cube->ReturnToStart();
        });
}

void IceCube::JitterAndDrop() {
    alive = false;
    engine::Transform& t = transform();
    Tweens::ShakeRotation(t, 0.75f, 180, 20, 90);
    Tweens::ShakePosition(t, 0.75f, 10, 10, 90);
    engine::Handle<IceCube> self = this;
    auto drop = Tweens::NewSequence();
    drop->AppendInterval(0.75f);
    drop->AppendCallback([self] {
        IceCube* cube = self.Get();
        // A cube revived during the shake stays in the wall.
        if (!cube || cube->alive) return;
        PlayParticle(&GameEngine::wallExplosionDropPrefab, cube->transform().position());
        Tweens::BlendableLocalMoveBy(cube->transform(), {0, -500, 0}, 0.5f)->SetEase(engine::Ease::InCubic);
    });
    // The fall lasts from 0.75 to 1.25 seconds, and the fade takes its last tenth.
    if (engine::Group* g = group())
        engine::UiTweens::GroupFade(*g, 0, 0.1f)->SetDelay(1.15f)->OnComplete([self] {
            if (IceCube* cube = self.Get(); cube && !cube->alive) cube->ReturnToStart();
        });
}

void IceCube::Glint(float delay) {
    // A second glint could read the flash colour as the frame's own and leave the outline stuck in
    // it.
    if (glintSequence && glintSequence->IsActive()) return;
    engine::Image* frame = frameImage.Get();
    if (!frame) return;
    const engine::Color before = frame->color();
    auto glint = Tweens::NewSequence();
    glint->AppendInterval(delay);
    glint->Append(engine::UiTweens::Color(*frame, GLINT_COLOR, 0.05f)->SetEase(engine::Ease::Linear));
    glint->Append(engine::UiTweens::Color(*frame, before, 0.05f)->SetEase(engine::Ease::Linear));
    glintSequence = glint;
}

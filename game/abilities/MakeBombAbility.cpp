/*
 * Turns board squares into bombs thrown by an enemy, building on ChangeColorsAbility for the
 * colour change. When the enemy appears, OnEnemySpawned hangs one or two smoke plumes on it.
 * AnimateAndReplace throws a copy of the bomb symbol, then queues the step that changes the square
 * and gives it a badge carrying a countdown and a damage figure. Explode passes the blast on to
 * the square together with that badge. The same smoke template serves the enemy and the badges.
 */
#include "game/abilities/MakeBombAbility.h"

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/abilities/AbilityData.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/GridSquareAttachment.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/content/PrefabReferences.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// A bomb's flight from the enemy's hand, and the height of its arc (two world units of the phone layout).
constexpr float THROW_TIME = AnimationManager::FLYING_ICON_DURATION * 1.25f;
constexpr float THROW_HEIGHT = 200;
// Where the plume sits on a bomb's badge.
constexpr engine::Vec2 BADGE_SMOKE_POSITION{30, 48};
// A bomb laid before a turn goes off at the next turn start; any other, at the third.
constexpr int COUNT_BEFORE_TURN = 1;
constexpr int COUNT_OTHERWISE = 3;

void PlaceSmoke(engine::Object* parent, engine::Vec2 anchored) {
    if (!parent) return;
    // The plume is made as a child of its parent, so the position is relative to it and the smoke
    // moves and disappears with it.
    engine::Object* smoke = engine::Instantiate(MakeBombAbility::BombSmokePrefab(), parent);
    smoke->transform.SetAnchoredPosition(anchored);
}

}  // namespace

engine::Template MakeBombAbility::BombSmokePrefab() {
    std::string name = "EnemyBombSmoke";
    // The content's name replaces the default only when it is filled in; the plume built below is
    // the same under either name.
    if (PrefabReferences::hasInstance() && !PrefabReferences::instance()->enemyBombSmokePrefab.empty())
        name = PrefabReferences::instance()->enemyBombSmokePrefab;
    return engine::Template(name, [](engine::Object& root) {
        root.transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        root.transform.SetSizeDelta({20, 20});
        auto* plume = root.AddComponent<engine::ParticleSystem>();
        plume->main.duration = 1;
        plume->main.loop = true;
        plume->main.playOnAwake = true;
        plume->main.startLifetime = 1.2f;
        plume->main.startSpeed = 40.0f;
        plume->main.startSize = 18.0f;
        plume->main.startColor = engine::Color{0.4f, 0.4f, 0.4f, 0.6f};
        // Six puffs a second living 1.2 seconds keep about seven in the air, each drifting about
        // 48 units at speed 40.
        plume->emission.rateOverTime = 6;
        root.AddComponent<engine::ParticleRenderer>();
    });
}

void MakeBombAbility::BeforeEnemyExecute(const PendingActionPtr& invoker, AbilityTrigger trigger) {
    // The base class does its own preparation before the announcement is made.
    ChangeColorsAbility::BeforeEnemyExecute(invoker, trigger);
    Announce("Bombs Away!");
}

void MakeBombAbility::OnEnemySpawned(const PendingActionPtr& invoker) {
    if (!invoker || !data) return;
    // The shared pointer keeps the ability alive until the queued step runs; the character is
    // looked up only then.
    auto self = std::static_pointer_cast<MakeBombAbility>(shared_from_this());
    invoker->AddAction([self](PendingActionPtr) {
        GameCharacter* character = self->gameCharacter();
        engine::Image* image = character ? character->image.Get() : nullptr;
        // The plume hangs on the character's picture where there is one, so the offsets follow the
        // picture; the character's own object is the fallback.
        engine::Object* body = image ? image->gameObject() : (character ? character->gameObject() : nullptr);
        const AbilityData& record = *self->data;
        PlaceSmoke(body, {record.FloatField("smokeOffsetX"), record.FloatField("smokeOffsetY")});
        // The second plume depends on its x offset alone: with smokeOffsetX2 at 0 there is none,
        // whatever smokeOffsetY2 holds.
        if (record.FloatField("smokeOffsetX2") != 0)
            PlaceSmoke(body, {record.FloatField("smokeOffsetX2"), record.FloatField("smokeOffsetY2")});
    });
}

void MakeBombAbility::AnimateAndReplace(const PendingActionPtr& invoker, ColorEnum newColor,
                                        GridSquare* destSquare) {
    const engine::Vec3 source = SourcePoint(data->FloatField("bombSourceX"), data->FloatField("bombSourceY"));
    engine::Object* bomb = MakeSymbolCopy(newColor, cachedGridSquareSize);
    if (FlyingIconManager* flying = OptionalManager<FlyingIconManager>()) {
        flying->Fly(invoker, bomb, source, destSquare->transform().position(), 0, THROW_TIME, {},
                    engine::Ease::InQuad, false, 0, false, nullptr, true);
        // Up, then down, on top of the straight flight: together an arc.
        engine::SequencePtr arc = engine::Tweens::NewSequence();
        // The two moves must cancel out, +200 and then -200, or the bomb would miss the square.
        // Their shares of 0.3 and 0.7 add up to the full throw time, so the rise is quick and the
        // fall longer.
        arc->Append(engine::Tweens::BlendableMoveBy(bomb->transform, {0, THROW_HEIGHT, 0}, THROW_TIME * 0.3f)
                        ->SetEase(engine::Ease::OutQuad));
        arc->Append(engine::Tweens::BlendableMoveBy(bomb->transform, {0, -THROW_HEIGHT, 0}, THROW_TIME * 0.7f)
                        ->SetEase(engine::Ease::InQuad));
        arc->SetEase(engine::Ease::InQuad);
    } else {
        // With no manager to fly it, the copy would stay on the screen, so it is removed; the
        // square still becomes a bomb below.
        engine::Object::Destroy(bomb);
    }

    const int countsLeft = data->trigger == AbilityTrigger::BEFORE_TURN ? COUNT_BEFORE_TURN : COUNT_OTHERWISE;
    // The damage is read at the throw and stored in the step, so the bomb keeps this figure even
    // if the enemy changes or dies before it lands.
    const int damage = OwnerEnemyDamage();
    invoker->AddAction(
        [target = engine::Handle<GridSquare>(destSquare), newColor, countsLeft, damage](PendingActionPtr) {
            GridSquare* square = target.Get();
            // The square may be gone by the time the bomb lands; then there is neither a change
            // nor a badge.
            if (!square) return;
            ChangeWithParticles(square, newColor);
            if (EffectsManager* effects = OptionalManager<EffectsManager>())
                effects->SmallSmoke(square->transform().position(), ColorEnum::Bomb);
            // The plume is attached to the badge and not to the square, so it goes when the badge
            // does. If no badge comes back, no plume is made.
            if (GridSquareAttachment* badge = AddBadge(square, countsLeft, damage))
                PlaceSmoke(badge->gameObject(), BADGE_SMOKE_POSITION);
        });
}

void MakeBombAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    // The inherited fields come first, followed by the six positions, all floats, that
    // OnEnemySpawned and AnimateAndReplace read by these names.
    ChangeColorsAbility::SetDataFields2(fields);
    for (const char* name :
         {"smokeOffsetX", "smokeOffsetY", "smokeOffsetX2", "smokeOffsetY2", "bombSourceX", "bombSourceY"})
        fields.push_back({"float", name, ""});
}

void MakeBombAbility::Explode(const PendingActionPtr& invoker, GridSquare* gridSquare,
                              GridSquareAttachment* attachment) {
    // The square does the work of the explosion; without a square the call does nothing, and the
    // badge is left alone.
    if (gridSquare) gridSquare->Explode(invoker, attachment);
}

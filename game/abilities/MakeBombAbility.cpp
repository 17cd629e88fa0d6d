#include "game/abilities/MakeBombAbility.h"

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/GridSquareAttachment.h"
#include "game/battle/board/OptionalManager.h"
#include "game/battle/combat/Enemy.h"
#include "game/presentation/EffectsManager.h"
#include "game/sequencing/AnimationManager.h"

void MakeBombAbility::Explode(const PendingActionPtr& invoker, GridSquare* gridSquare,
                              GridSquareAttachment* attachment) {
    if (!gridSquare) return;
    PendingActionPtr steps = invoker ? invoker : AnimationManager::GetNewRootAction();
    engine::Transform& place = gridSquare->transform();
    steps->AddTween(engine::Tweens::ShakePosition(place, 0.5f, 10));
    if (EffectsManager* effects = OptionalManager<EffectsManager>())
        effects->SmallSmoke(place.position(), ColorEnum::Bomb);

    engine::Handle<GridSquare> square(gridSquare);
    engine::Handle<GridSquareAttachment> badge(attachment);
    steps->AddAction([square, badge](PendingActionPtr node) {
        GridSquare* bombSquare = square.Get();
        if (!bombSquare) return;
        GridSquareAttachment* counter = badge.Get();
        const int damage = counter ? counter->damage : 0;
        const engine::Vec3 from =
            counter ? counter->transform().position() : bombSquare->transform().position();

        // The projectile is a bomb symbol at half a square's size; the attack makes one per cube it hits.
        Grid* grid = OptionalManager<Grid>();
        const engine::Template bomb = Enemy::SymbolProjectile(
            ColorEnum::Bomb, grid ? grid->CalculateGridSquareSize() * 0.5f : engine::Vec2{});
        Enemy::DoAttack(node, &bomb, from, damage, ColorEnum::None, nullptr, 0);

        bombSquare->ChangeColor(ColorEnum::None);
        bombSquare->replaceMe = true;
    });
}

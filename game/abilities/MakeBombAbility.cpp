#include "game/abilities/MakeBombAbility.h"

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/GridSquareAttachment.h"
#include "game/battle/board/OptionalManager.h"
#include "game/battle/combat/HeroManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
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

        GameEngine* battle = GameEngine::instance();
        FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
        if (battle && flying) {
            engine::Object* bomb = engine::Instantiate(battle->colorSquarePrefab);
            if (Grid* grid = Grid::instance())
                bomb->transform.SetSize(grid->CalculateGridSquareSize() * 0.5f);
            ColorSquare* visual = bomb->GetComponent<ColorSquare>();
            if (!visual) visual = bomb->AddComponent<ColorSquare>();
            visual->SetColor(ColorEnum::Bomb);
            engine::Object* wall = battle->wallToShake.Get();
            flying->Fly(node, bomb, from, wall ? wall->transform.position() : from, 0,
                        AnimationManager::ATTACK_PROJECTILE_DURATION, {});
        }
        node->AddAction([damage](PendingActionPtr hit) { HeroManager::NonEnemyDamage(hit, damage); });

        bombSquare->ChangeColor(ColorEnum::None);
        bombSquare->replaceMe = true;
    });
}

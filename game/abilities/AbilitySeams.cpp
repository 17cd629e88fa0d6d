#include "game/abilities/AbilitySeams.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/OptionalManager.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/presentation/FlyingIconManager.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

void AbilitySeams::RefreshHero(Hero&) {
    Trace("Hero.RefreshUI");
}

StatusEffect* AbilitySeams::CreateStatusEffect(Ability* ability, const std::string& iconText,
                                               Enemy* targetEnemy) {
    Trace("StatusEffect.CreateStatusEffect " + iconText);
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    engine::Object* object = flying && !flying->statusEffectPrefab.empty()
                                 ? engine::Instantiate(flying->statusEffectPrefab)
                                 : engine::Object::Create("StatusEffect");
    if (!object->GetComponentInChildren<engine::Text>(true)) object->AddComponent<engine::Text>();
    auto* icon = object->GetComponent<StatusEffect>();
    if (!icon) icon = object->AddComponent<StatusEffect>();
    icon->targetEnemy = targetEnemy;
    if (auto* text = object->GetComponentInChildren<engine::Text>(true)) text->SetText(iconText);
    engine::Object* parent = targetEnemy ? targetEnemy->statusEffectsParent.Get() : nullptr;
    if (!parent && ability)
        if (AbilityUser* user = ability->owner.Get()) parent = user->statusEffectsParent();
    if (parent) object->SetParent(parent, false);
    return icon;
}

void AbilitySeams::EnableFreeMovement(int seconds) {
    Trace("GameEngine.EnableFreeMovement " + std::to_string(seconds));
    GameEngine* battle = OptionalManager<GameEngine>();
    if (!battle || battle->freeMovementEnabled) return;
    battle->freeMovementEnabled = true;
    battle->freeMovementTime = static_cast<float>(seconds);
    if (Grid* grid = OptionalManager<Grid>()) grid->ClearHint();
}

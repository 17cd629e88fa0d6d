/*
 * Keeps chosen colours from dropping by registering restrictions with the grid. Execute takes one
 * of two paths: an enemy owner goes straight to DoIt, any other owner first sends a text flying
 * and queues DoIt behind it. DoIt turns each entry of Colors into a status icon and a
 * ColorDropRestriction tied to that icon. Owner, grid and record are looked up when DoIt runs,
 * since the queued path reaches it later.
 */
#include "game/abilities/DropRestrictionAbility.h"

#include <memory>

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/ColorDropRestriction.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

std::vector<ColorEnum> DropRestrictionAbility::Colors() const {
    // "color" counts even when it is None: such a record restricts None as well.
    std::vector<ColorEnum> colors = {data->ColorField("color")};
    // The extra fields are skipped when None, so "color2" may be empty while "color3" is set.
    // Repeated colours are not merged: each entry gets its own icon and restriction.
    for (const char* field : {"color2", "color3"})
        if (data->ColorField(field) != ColorEnum::None) colors.push_back(data->ColorField(field));
    return colors;
}

// Does nothing without an owner, a grid or a record, so a queued call whose owner has gone by then
// registers nothing.
void DropRestrictionAbility::DoIt() {
    AbilityUser* user = owner.Get();
    Grid* grid = OptionalManager<Grid>();
    if (!user || !grid || !data) return;
    Enemy* enemy = user->GetComponent<Enemy>();
    const int turns = data->IntField("turns");
    for (ColorEnum color : Colors()) {
        // For a hero's use the enemy passed here is null, as the owner has no Enemy component.
        StatusEffect* icon = StatusEffect::CreateStatusEffect(
            this, "", "No " + ColorEnumHelper::ColorEnumToIconInText(color), enemy);
        auto restriction = std::make_shared<ColorDropRestriction>();
        // The restriction gets its icon and turn count before the grid learns of it.
        restriction->Init(icon, color, turns);
        grid->RegisterDropRestriction(restriction);
    }
}

void DropRestrictionAbility::Execute(const PendingActionPtr& invoker) {
    AbilityUser* user = owner.Get();
    if (!user || !data) return;
    if (user->GetComponent<Enemy>()) {
        DoIt();
        return;
    }
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    GameEngine* battle = OptionalManager<GameEngine>();
    engine::Object* icons = battle ? battle->statusEffectsParent.Get() : nullptr;
    // The flight is only for show: without a FlyingIconManager the restriction is still queued
    // below, and without the icon row the text ends where it began.
    if (flying) {
        const engine::Vec3 from = user->transform().position();
        flying->Fly(invoker, FlyingIconManager::CreateText(from, "Restrict"), from,
                    icons ? icons->transform.position() : from, 0, AnimationManager::FLYING_ICON_DURATION,
                    {});
    }
    // The shared pointer keeps the ability alive until the queued action has run.
    auto self = std::static_pointer_cast<DropRestrictionAbility>(shared_from_this());
    invoker->AddAction([self](PendingActionPtr) { self->DoIt(); });
}

void DropRestrictionAbility::SetDescription() {
    if (!data) return;
    auto icon = [this](const char* field) {
        return ColorEnumHelper::ColorEnumToIconInText(data->ColorField(field));
    };
    std::string text = "No ";
    if (data->ColorField("color") != ColorEnum::None) text += icon("color");
    for (const char* field : {"color2", "color3"})
        if (data->ColorField(field) != ColorEnum::None) text += ", " + icon(field);
    text += " orbs will drop";
    AbilityUser* user = owner.Get();
    if (!user || !user->GetComponent<Enemy>()) {
        // Only the number 1 takes the singular: 1 gives "for 1 turn", 3 gives "for 3 turns". An
        // enemy's text leaves the length out.
        const int turns = data->IntField("turns");
        text += " for " + std::to_string(turns) + " turn" + (turns == 1 ? "" : "s");
    }
    description = text;
}

void DropRestrictionAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"int", "turns", ""});
    for (const char* name : {"color", "color2", "color3"}) fields.push_back({"color", name, ""});
}

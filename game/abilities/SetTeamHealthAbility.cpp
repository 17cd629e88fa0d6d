/*
 * Drains the wall through RemoveTeamHealthAbility::HitWall, giving it a rule for the damage. A
 * health other than 0 in the record takes precedence, and the percentage then plays no part.
 */
#include "game/abilities/SetTeamHealthAbility.h"

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityText.h"
#include "game/abilities/RemoveTeamHealthAbility.h"

void SetTeamHealthAbility::Execute(const PendingActionPtr& invoker) {
    const int health = data->IntField("health");
    const float percent = data->FloatField("percent");
    // A wall already at the health to leave, or below it, loses nothing: the wall refuses a hit of 0 or
    // less.
    RemoveTeamHealthAbility::HitWall(invoker, *this, "Drain", [health, percent](int current) {
        // current includes bonus health. With a health of 80, a wall at 200 is hit for 120 and a
        // wall at 60 gives -20.
        return health != 0 ? current - health : AbilityText::FloorTimes(static_cast<float>(current), percent);
    });
}

void SetTeamHealthAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"int", "health", ""});
    fields.push_back({"float", "percent", ""});
}

void SetTeamHealthAbility::SetDescription() {
    const int health = data->IntField("health");
    description = health != 0
                      ? "Reduce wall .ih. to " + std::to_string(health)
                      : "Lose " + AbilityText::Percent(data->FloatField("percent")) + " of current wall .ih.";
}

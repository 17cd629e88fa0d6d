/*
 * Puts a shield on the hero team and writes the sentence that describes it. Execute queues a
 * flying "Shield" text first and the step that creates the shield behind it. That step builds a
 * HeroShieldData from the ability's record, gives it a status effect and hands it to the
 * HeroManager. SetDescription reads the same record fields, so a change in what a field means has
 * to be made in both.
 */
#include "game/abilities/HeroShieldAbility.h"

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityText.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/HeroShieldData.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/sequencing/OptionalManager.h"

void HeroShieldAbility::Execute(const PendingActionPtr& invoker) {
    GameEngine* battle = OptionalManager<GameEngine>();
    const engine::Vec3 from = AbilityMarker::OwnerPosition(*this);
    AbilityMarker::FlyText(
        invoker, "Shield", from,
        AbilityMarker::PositionOf(battle ? battle->statusEffectsParent.Get() : nullptr, from));
    // The step runs later, so it holds a shared pointer that keeps the ability and its record
    // alive until then.
    AbilityPtr self = shared_from_this();
    invoker->AddAction([self](PendingActionPtr) {
        HeroManager* team = OptionalManager<HeroManager>();
        // Without a team the step ends before a status effect is created, so no icon is left
        // without a shield.
        if (!team) return;
        const AbilityData& record = *self->data;
        const float threshold = record.FloatField("wallThreshold");
        auto shield = std::make_shared<HeroShieldData>();
        // A passive ability passes -1 in place of a turn count, whatever "turns" says. A negative
        // threshold is raised to 0, while 0.5 goes through unchanged.
        shield->Init(StatusEffect::CreateStatusEffect(self.get(), "", "", nullptr),
                     record.ColorField("color"), record.FloatField("blockPercent"),
                     self->IsPassive() ? -1 : record.IntField("turns"), threshold > 0 ? threshold : 0, false);
        team->GainShield(shield);
    });
}

void HeroShieldAbility::SetDescription() {
    const ColorEnum color = data->ColorField("color");
    const float threshold = data->FloatField("wallThreshold");
    description =
        "Block " + AbilityText::Percent(data->FloatField("blockPercent")) + " of damage " +
        (color != ColorEnum::None ? "from " + ColorEnumHelper::ColorEnumToIconInText(color) + " enemies"
                                  : std::string("from all enemies"));
    if (threshold == 1)
        description += " when wall is full";
    else if (threshold > 0)
        description += " you have " + AbilityText::Percent(threshold) + " of your wall";
    // Only an active ability names its duration: 1 gives " for 1 turn" and 3 gives " for 3 turns".
    if (IsActive()) {
        const int turns = data->IntField("turns");
        description += " for " + std::to_string(turns) + " turn" + (turns != 1 ? "s" : "");
    }
}

// The names and types here must stay in step with the FloatField, IntField and ColorField reads
// above.
void HeroShieldAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"float", "blockPercent", ""});
    fields.push_back({"int", "turns", ""});
    fields.push_back({"color", "color", ""});
    fields.push_back({"float", "wallThreshold", ""});
}

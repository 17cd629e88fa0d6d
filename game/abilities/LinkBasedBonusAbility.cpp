/*
 * Raises the team's line bonus according to the shapes and colours of the links on the grid.
 * GetValidLines does the counting for both CanExecuteNow, which only needs the yes or no, and
 * Execute, which scales the bonus by the count when "forEach" is 1. AddLineBonus then shows the
 * flying figure and queues the change to the grid's baseLineBonus. It is static and takes its
 * bonus and start point as arguments, so it needs no ability object.
 */
#include "game/abilities/LinkBasedBonusAbility.h"

#include "engine/ui/Text.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityText.h"
#include "game/abilities/HeroFilter.h"
#include "game/battle/board/BonusDisplayManager.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/Line.h"
#include "game/battle/combat/HeroManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

bool Qualifies(const Line& line, const std::string& linkType) {
    // Exactly four matches are needed, so a link of five is no "4link". A type that is none of the
    // three qualifies no link.
    if (linkType == "4link") return line.GetMatches() == 4;
    if (linkType == "zigzag") return line.IsZigZag();
    if (linkType == "square") return line.IsSquare();
    return false;
}

}  // namespace

void LinkBasedBonusAbility::AddLineBonus(const PendingActionPtr& invoker, float bonus, engine::Vec3 from) {
    BonusDisplayManager* panel = OptionalManager<BonusDisplayManager>();
    engine::Text* finalBonus = panel ? panel->finalBonus.Get() : nullptr;
    // Without a panel the text ends where it starts, and the bonus is still added by the next
    // step.
    AbilityMarker::FlyText(invoker, AbilityText::Percent(bonus), from,
                           finalBonus ? finalBonus->transform().position() : from);
    invoker->AddAction([bonus](PendingActionPtr node) {
        Grid* grid = OptionalManager<Grid>();
        if (!grid) return;
        // Bonuses add up here: 0.1 followed by 0.2 raises the base by 0.3. The rise must come
        // before the calls below, which show the figure and pass the resulting line bonus to the
        // team.
        grid->baseLineBonus += bonus;
        if (GameEngine* battle = OptionalManager<GameEngine>()) battle->UpdateBonusText();
        // The panel is looked up afresh because this step runs after the flight, when the one
        // found earlier may be gone.
        BonusDisplayManager* shown = OptionalManager<BonusDisplayManager>();
        if (engine::Text* label = shown ? shown->finalBonus.Get() : nullptr)
            EffectsManager::Pop(node, label->gameObject());
        if (HeroManager* team = OptionalManager<HeroManager>())
            team->ApplyInstantLineBonus(grid->GetLineBonus());
    });
}

// The count is complete only with "forEach". Otherwise the walk stops as soon as enough links are
// found: with "count" 2 and four qualifying links, validLines comes back as 2.
bool LinkBasedBonusAbility::GetValidLines(int& validLines) const {
    const bool forEach = data->IntField("forEach") == 1;
    // With "forEach" a single qualifying link is enough and "count" is not read.
    const int needed = forEach ? 1 : data->IntField("count");
    validLines = 0;
    bool enough = false;
    Grid* grid = OptionalManager<Grid>();
    if (!grid) return false;
    const ColorEnum color = data->ColorField("color");
    const std::string linkType = data->StringField("linkType");
    for (const LinePtr& line : grid->lines) {
        if (!line) continue;
        // Without a first colour every link passes, whatever the others say.
        if (color != ColorEnum::None && line->color() != color &&
            line->color() != data->ColorField("color2") && line->color() != data->ColorField("color3"))
            continue;
        if (Qualifies(*line, linkType)) ++validLines;
        if (validLines >= needed) {
            enough = true;
            if (!forEach) return true;
        }
    }
    return enough;
}

bool LinkBasedBonusAbility::CanExecuteNow() {
    int validLines = 0;
    // The data test must stay first, since GetValidLines reads the record without checking it.
    return data && GetValidLines(validLines);
}

void LinkBasedBonusAbility::Execute(const PendingActionPtr& invoker) {
    int validLines = 0;
    GetValidLines(validLines);
    float bonus = data->FloatField("bonus");
    // A bonus of 0.05 with three qualifying links becomes 0.15; without "forEach" it stays 0.05
    // however many there are.
    if (data->IntField("forEach") == 1) bonus *= static_cast<float>(validLines);
    AddLineBonus(invoker, bonus, HeroFilter::BonusSource(*this, teamBonusStatusEffect.Get()));
}

// Each colour is followed by a space so that the link type can be joined on directly; two colours
// read as the first icon, "or", then the second icon.
std::string LinkBasedBonusAbility::ColorString() const {
    std::string text;
    if (ColorEnum color = data->ColorField("color"); color != ColorEnum::None)
        text += ColorEnumHelper::ColorEnumToIconInText(color) + " ";
    for (const char* field : {"color2", "color3"})
        if (ColorEnum color = data->ColorField(field); color != ColorEnum::None)
            text += "or " + ColorEnumHelper::ColorEnumToIconInText(color) + " ";
    return text;
}

std::string LinkBasedBonusAbility::LinkTypeString() const {
    const std::string linkType = data->StringField("linkType");
    if (linkType == "4link") return "4-of-a-Kind";
    if (linkType == "zigzag") return "Zig Zag 4-of-a-Kind";
    if (linkType == "square") return "Square 4-of-a-Kind";
    return "";
}

void LinkBasedBonusAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"float", "bonus", ""});
    fields.push_back({"int", "count", ""});
    fields.push_back({"string", "linkType", ""});
    fields.push_back({"int", "forEach", ""});
    fields.push_back({"color", "color", ""});
    fields.push_back({"color", "color2", ""});
    fields.push_back({"color", "color3", ""});
}

void LinkBasedBonusAbility::SetDescription() {
    const bool forEach = data->IntField("forEach") == 1;
    // For "square" with no colours and "count" 2 the sentence ends " when making 2 Square
    // 4-of-a-Kinds"; with "forEach" it ends " for each Square 4-of-a-Kind".
    description = "+" + AbilityText::Percent(data->FloatField("bonus")) + " team bonus" +
                  (forEach ? " for each" : " when making " + std::to_string(data->IntField("count"))) + " " +
                  ColorString() + LinkTypeString() + (forEach ? "" : "s");
}

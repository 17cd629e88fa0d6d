/*
 * Runs an enemy's shield as a small state machine held in currentStep and regenerating: links move
 * currentStep forward or throw it back to 0, and a value equal to the number of steps means
 * broken. OnAddLine judges a link against the current step and hands a fitting one to
 * OnAddGoodLine, while Break jumps straight to the broken state. Reset, called at a turn's start,
 * brings the shield back. Changes of step go through RefreshStatusEffects, so icons and picture
 * follow the state. The tooltip hangs on the first step's icon, so it can show only after
 * CreateStatusEffects has run.
 */
#include "game/battle/combat/EnemyShieldData.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/Line.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/presentation/AudioManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// Takes a pointer to the clip's field, so the clip is read only once the audio manager is known to
// exist; without one nothing sounds.
void PlaySound(const AudioClipData AudioManager::*clip) {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->*clip);
}

// The team's heroes set to multi-attack this turn.
int MultiAttackHeroes() {
    HeroManager* team = OptionalManager<HeroManager>();
    if (!team) return 0;
    return static_cast<int>(
        std::count_if(team->heroes.begin(), team->heroes.end(),
                      [](const engine::Handle<Hero>& hero) { return hero && hero->aoeBonus; }));
}

float LineBonus() {
    Grid* grid = OptionalManager<Grid>();
    return grid ? grid->GetLineBonus() : 1;
}

}  // namespace

void EnemyShieldData::CreateStatusEffects(CharacterAbility* ability, Enemy* targetEnemy) {
    engine::Object* holder = targetEnemy ? targetEnemy->shieldParent.Get() : nullptr;
    for (EnemyShieldStep& step : steps) {
        StatusEffect* icon = StatusEffect::CreateStatusEffect(ability, "", "", targetEnemy);
        if (icon && holder) icon->gameObject()->SetParent(holder, false);
        step.statusEffect = icon;
    }
    RefreshStatusEffects();
}

void EnemyShieldData::OnAddLine(const Line& line) {
    // A shield with no steps counts as broken (0 >= 0), so this check also keeps the index below
    // inside the list.
    if (broken() || regenerating) return;
    const EnemyShieldStep& step = steps[currentStep];
    const ColorEnum color = line.color();
    if (step.color == ColorEnum::None || step.color == color) {
        bool completed = false;
        switch (step.type) {
            case EnemyShieldStepType::LINE:
                completed = line.IsStraightLine();
                break;
            case EnemyShieldStepType::SQUARE:
                completed = line.IsSquare();
                break;
            case EnemyShieldStepType::BONUS:
                // The step stores the rise above 1: for 0.5 a line bonus of 1.5 passes and 1.25
                // does not. Without a grid the bonus reads 1, a rise of 0.
                completed = LineBonus() - 1 >= step.bonus;
                break;
            case EnemyShieldStepType::ANY:
                completed = true;
                break;
            case EnemyShieldStepType::AOE:
                // The first step needs one multi-attacking hero, the second needs two. With too
                // few, the return keeps the progress instead of reaching the reset below.
                if (MultiAttackHeroes() >= currentStep + 1) OnAddGoodLine();
                return;
        }
        if (completed) {
            OnAddGoodLine();
            return;
        }
    } else if (currentStep == 1 && steps[0].color == color) {
        // A second link of the first step's colour neither helps nor spoils the sequence.
        return;
    }
    // Reached by a link of the wrong colour or the wrong shape. With steps red, blue, green and
    // two of them done, a red link puts currentStep back to 0 and is not counted as a new first
    // step.
    if (!sequenceInProgress) return;
    sequenceInProgress = false;
    currentStep = 0;
    RefreshStatusEffects();
}

void EnemyShieldData::OnAddGoodLine() {
    sequenceInProgress = true;
    // Must come before the broken() test: of two steps, finishing the second makes currentStep 2,
    // and only then is the break sound due.
    ++currentStep;
    if (broken()) PlaySound(&AudioManager::clipBreakShield);
    RefreshStatusEffects();
}

// The regenerating flag makes the delay: after a break by links it is false, so the first call
// only sets it and the second restores the shield.
void EnemyShieldData::Reset() {
    if (!broken()) {
        regenerating = false;
        currentStep = 0;
    } else if (regenerating) {
        regenerating = false;
        currentStep = 0;
        PlaySound(&AudioManager::clipArmShield);
    } else {
        regenerating = true;
    }
    RefreshStatusEffects();
    sequenceInProgress = false;
}

void EnemyShieldData::Break(int turns) {
    if (!broken()) PlaySound(&AudioManager::clipBreakShield);
    currentStep = static_cast<int>(steps.size());
    // With 1 turn the flag is set now and the next Reset restores the shield; with 2 the next
    // Reset sets it and the one after restores.
    regenerating = turns < 2;
    RefreshStatusEffects();
}

void EnemyShieldData::RefreshStatusEffects() {
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) steps[i].RefreshStatusEffect(*this, i);
    if (engine::Object* picture = shieldImage.Get()) picture->SetActive(!broken());
}

std::string EnemyShieldData::BreakInstructions() const {
    if (steps.empty()) return "";
    const EnemyShieldStep& first = steps.front();
    const std::string color =
        first.color == ColorEnum::None ? "" : ".c" + ColorEnumHelper::ColorEnumToChar(first.color) + ". ";
    // The first step alone picks the wording; the ANY text then lists the colours of the whole
    // sequence.
    switch (first.type) {
        case EnemyShieldStepType::LINE:
            return "Make a " + color + " 4-of-a-Kind link in a straight line to break shield";
        case EnemyShieldStepType::SQUARE:
            return "Make " + color + " 4-of-a-Kind link in a square pattern to break shield";
        case EnemyShieldStepType::BONUS:
            return "Get " + Grid::LineBonusToText(first.bonus + 1) + " team bonus to break shield";
        case EnemyShieldStepType::AOE:
            return std::string("Multi-attack ") + (steps.size() >= 2 ? " with 2 different heroes " : "") +
                   "to break shield";
        case EnemyShieldStepType::ANY: {
            std::string sequence;
            for (const EnemyShieldStep& step : steps) {
                if (!sequence.empty()) sequence += " ";
                sequence += ".c" + ColorEnumHelper::ColorEnumToChar(step.color) + ".";
            }
            return "Make links in sequence " + sequence + " to break shield";
        }
    }
    return "";
}

void EnemyShieldData::ShowTooltip() {
    if (steps.empty()) return;
    StatusEffect* icon = steps.front().statusEffect.Get();
    if (!icon) return;
    // The text is built once, at the first showing that finds an icon, so a later change to the
    // steps would not reach the tooltip.
    if (!tooltipInited) {
        icon->UpdateTooltipText(BreakInstructions());
        tooltipInited = true;
    }
    icon->ShowTooltip(true);
}

void EnemyShieldData::CloseTooltip() {
    if (steps.empty()) return;
    if (StatusEffect* icon = steps.front().statusEffect.Get()) icon->CloseTooltip();
}

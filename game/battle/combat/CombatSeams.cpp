#include "game/battle/combat/CombatSeams.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/OptionalManager.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/EnemyShieldData.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/LevelManager.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/menus/MenuSeams.h"
#include "game/presentation/DeltaSlider.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

void CombatSeams::OnLose() {
    GameEngine* battle = OptionalManager<GameEngine>();
    if (battle && battle->gameOver) return;
    Trace("GameEngine.OnLose");
    if (battle) battle->gameOver = true;
    MenuSeams::OnLevelEnded(false);
}

void CombatSeams::OnWin() {
    GameEngine* battle = OptionalManager<GameEngine>();
    if (battle && battle->gameOver) return;
    Trace("GameEngine.OnWin");
    if (battle) battle->gameOver = true;
    MenuSeams::OnLevelEnded(true);
}

void CombatSeams::AnimateWaveText(const PendingActionPtr&) {
    Trace("GameEngine.AnimateWaveText");
}

void CombatSeams::ToggleAllOverlayTips(bool show) {
    Trace(std::string("GameEngine.ToggleAllOverlayTips ") + (show ? "true" : "false"));
    auto toggleRow = [show](engine::Object* row) {
        if (!row) return;
        for (int i = 0; i < row->childCount(); ++i) {
            auto* icon = row->GetChild(i)->GetComponent<StatusEffect>();
            if (!icon) continue;
            if (show)
                icon->ShowTooltip(true);
            else
                icon->CloseTooltip();
        }
    };
    if (GameEngine* battle = OptionalManager<GameEngine>()) toggleRow(battle->statusEffectsParent.Get());
    if (LevelManager* levels = OptionalManager<LevelManager>())
        for (const engine::Handle<Enemy>& handle : levels->GetLiveEnemies())
            if (Enemy* enemy = handle.Get()) {
                toggleRow(enemy->statusEffectsParent.Get());
                if (!enemy->shield) continue;
                if (show)
                    enemy->shield->ShowTooltip();
                else
                    enemy->shield->CloseTooltip();
            }
    if (HeroManager* team = OptionalManager<HeroManager>())
        if (Health* wall = team->GetComponent<Health>()) wall->ShowTooltips(show);
}

void CombatSeams::StartRecordingDelta(DeltaSlider* strip) {
    Trace("DeltaSlider.StartRecordingDelta");
    if (strip) strip->StartRecordingDelta();
}

void CombatSeams::RefreshDelta(DeltaSlider* strip, bool thenApply, float delay) {
    Trace("DeltaSlider.RefreshUI");
    if (strip) strip->RefreshUI(thenApply, delay);
}

void CombatSeams::StopRecordingDelta(DeltaSlider* strip) {
    Trace("DeltaSlider.StopRecordingDelta");
    if (strip) strip->StopRecordingDelta(nullptr);
}

void CombatSeams::MarkDeltaDead(DeltaSlider* strip) {
    Trace("DeltaSlider.dead");
    if (strip) strip->dead = true;
}

const CharacterData* CombatSeams::MenuEntryCharacter(engine::Object*) {
    return nullptr;
}

void CombatSeams::OldCrop(engine::Object*, float, float, float) {
    Trace("OldCrop");
}

#include "game/battle/combat/CombatSeams.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/OptionalManager.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/LevelManager.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/presentation/DeltaSlider.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

void CombatSeams::OnLose() {
    Trace("GameEngine.OnLose");
    if (GameEngine* battle = OptionalManager<GameEngine>()) battle->gameOver = true;
}

void CombatSeams::OnWin() {
    Trace("GameEngine.OnWin");
}

void CombatSeams::AnimateWaveText(const PendingActionPtr&) {
    Trace("GameEngine.AnimateWaveText");
}

void CombatSeams::ToggleAllOverlayTips(bool show) {
    Trace(std::string("GameEngine.ToggleAllOverlayTips ") + (show ? "true" : "false"));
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

void CombatSeams::LabelStatusEffect(StatusEffect* icon, const std::string& text) {
    Trace("StatusEffect.RefreshUI " + text);
    if (!icon) return;
    if (auto* label = icon->gameObject()->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}

const CharacterData* CombatSeams::MenuEntryCharacter(engine::Object*) {
    return nullptr;
}

void CombatSeams::OldCrop(engine::Object*, float, float, float) {
    Trace("OldCrop");
}

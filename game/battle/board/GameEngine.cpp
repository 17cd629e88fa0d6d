#include "game/battle/board/GameEngine.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

void GameEngine::Start() {
    if (engine::Image* bar = timerBarFill.Get()) {
        timerFillStartX = bar->transform().localPosition().x;
        maxTimerBarOffset = bar->transform().rect().width;
    }
}

void GameEngine::ResetPerLevelState() {
    gameOver = false;
    static_cast<GameEngineLevelState&>(*this) = GameEngineLevelState{};
}

void GameEngine::DestroyChildren(engine::Object* parent) {
    if (!parent) return;
    while (parent->childCount() > 0) {
        engine::Object* child = parent->GetChild(0);
        child->Detach();
        engine::Object::Destroy(child);
    }
}

void GameEngine::DrawMistakeLine(Line*, TeachError) {
    showingMistakeLine = true;
}

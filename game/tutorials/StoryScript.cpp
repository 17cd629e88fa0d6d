/*
 * Supplies stories with their authored words and the end actions their steps run. Words and Reply
 * derive the line number from the steps already added, so the order of builder calls in a Setup
 * must match the numbering of the content.
 */
#include "game/tutorials/StoryScript.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/content/GameDataManager.h"
#include "game/menus/FullscreenStoryView.h"
#include "game/menus/MainMenu.h"
#include "game/menus/PickBodyView.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/OptionalManager.h"
#include "game/tutorials/TutorialManager.h"

namespace {

// The authored words of one step of a story, or none (logged).
const StoryLineData* LineOf(const std::string& scriptId, int stepNumber) {
    // The result points into the content's own data, so callers copy from it at once. Missing
    // content, script or step all end in the same log entry.
    const GameDataManager* content = OptionalManager<GameDataManager>();
    if (content) {
        auto script = content->gameData.storyLines.find(scriptId);
        if (script != content->gameData.storyLines.end()) {
            auto line = script->second.find(stepNumber);
            if (line != script->second.end()) return &line->second;
        }
    }
    engine::Log::Error(scriptId + ": no words for step " + std::to_string(stepNumber));
    return nullptr;
}

}  // namespace

StoryScript::StoryScript(const char* scriptId) {
    id = scriptId;
}

std::string StoryScript::Words() const {
    const StoryLineData* line = LineOf(id, static_cast<int>(tutorialSteps.size()) + 1);
    return line ? line->text : std::string();
}

std::string StoryScript::Reply() const {
    const StoryLineData* line = LineOf(id, static_cast<int>(tutorialSteps.size()) + 1);
    return line && line->label ? *line->label : std::string();
}

engine::Object* StoryScript::FlyingLayer() {
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    return flying ? flying->flyingIconsParent.Get() : nullptr;
}

void StoryScript::AddEndStep(void (*endAction)()) {
    AddTutorialStep(std::nullopt, TutorialTrigger::AFTER_PREVIOUS, TutorialTrigger::IMMEDIATELY);
    AddRuntimeActionToLastStep(endAction);
}

void StoryScript::AddBodyPickSwitchToLastStep() {
    // The menu is needed while Setup runs, because its picker template is copied into the step
    // here.
    if (MainMenu* menu = OptionalManager<MainMenu>())
        AddViewSwitchActionToLastStep(menu->pickBodyViewPrefab, nullptr);
    else
        engine::Log::Warning(id + ": no main menu to switch to the body picker");
}

void StoryScript::ClearFlyingLayer() {
    FlyingIconManager::DestroyAll();
}

void StoryScript::LowerNanobot() {
    engine::Object* layer = FlyingLayer();
    // The nanobot must be the layer's first child; only its y changes.
    if (!layer || layer->childCount() == 0) return;
    engine::Transform& nanobot = layer->GetChild(0)->transform;
    engine::Vec3 lowered = nanobot.localPosition();
    lowered.y = LOWERED_NANOBOT_Y;
    engine::Tweens::LocalMove(nanobot, lowered, LOWER_DURATION);
}

void StoryScript::HideFullscreenSpeech() {
    MainMenu* menu = OptionalManager<MainMenu>();
    if (FullscreenStoryView* view = menu ? menu->fullscreenStoryView.Get() : nullptr) view->HideSpeech();
}

void StoryScript::ShowSwipeHint() {
    MainMenu* menu = OptionalManager<MainMenu>();
    PickBodyView* picker = menu ? menu->pickBodyView.Get() : nullptr;
    // The hint belongs to the picker, so nothing happens if another view has become current.
    if (picker && menu->currentView.Get() == picker) picker->ShowSwipeHelper();
}

void StoryScript::RemoveBodyClearedPicture() {
    MainMenu* menu = OptionalManager<MainMenu>();
    if (PickBodyView* picker = menu ? menu->pickBodyView.Get() : nullptr) picker->OnDragBodies();
}

void StoryScript::HandOverAndStop() {
    ClearFlyingLayer();
    TutorialManager* tutorials = OptionalManager<TutorialManager>();
    if (!tutorials) return;
    // Stopping comes first so that the scheduler does not start while this story is still current.
    tutorials->StopTutorial();
    tutorials->CheckAndStartMetagameTutorial();
}

// Playing on from the body map as a player does, through the hit testing: wait for the map to settle
// while hearing out the story the win told, tap the next level's node and the preview's play button, then
// the first team's box.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "game/battle/combat/LevelData.h"
#include "game/menus/LevelEntry.h"
#include "game/menus/LevelPreviewDialog.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MapView.h"
#include "game/menus/OrganEntry.h"
#include "game/menus/PreLevelView.h"
#include "game/menus/SelectTeamView.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/Dialog.h"
#include "game/tutorials/StoryScript.h"
#include "game/tutorials/TutorialManager.h"

namespace map_play {

// The node of a level on the map; none when the map shows no such node.
inline LevelEntry* NodeOf(const MapView& map, const LevelData* level) {
    for (OrganEntry* organ : map.organEntries())
        for (int slot = 0; slot < organ->slotCount(); ++slot)
            if (LevelEntry* entry = organ->EntryAt(slot); entry && entry->levelData == level) return entry;
    return nullptr;
}

inline bool TeamChoiceOpen(const MainMenu& menu) {
    return menu.preLevelView && menu.preLevelView->gameObject()->activeInHierarchy();
}

// A tap in the middle of the first team's box of the open team choice; false when it shows none.
inline bool ChooseFirstTeam(MainMenu& menu, const std::function<void(int)>& frames) {
    const SelectTeamView* teams = menu.preLevelView->GetComponent<SelectTeamView>();
    if (!teams || !teams->allTeamsParent || teams->allTeamsParent->childCount() == 0) return false;
    const engine::Object* team = teams->allTeamsParent->GetChild(0);
    const engine::Vec2 centre = team->transform.rect().center();
    engine::Pointer::Tap(team->transform.TransformPoint({centre.x, centre.y, 0}).xy());
    frames(2);
    return true;
}

// A story told after a win is heard out: each line tapped away (a dialog on its panel, a story view in
// the middle of its screen) until the story ends or hands over to the menu tutorials.
inline void ListenToStory(MainMenu& menu, const std::function<void(int)>& frames) {
    TutorialManager* tutorials = TutorialManager::instance();
    for (int i = 0; tutorials && i < 60 * 120; ++i) {
        const Tutorial* story = tutorials->tutorial;
        if (!dynamic_cast<const StoryScript*>(story)) return;
        const TutorialStep* step = tutorials->currentStep.get();
        if (step && step->doneTrigger == TutorialTrigger::NONE) return;
        const bool tapWaits = !story->tutorialSteps.empty() &&
                              story->tutorialSteps.front()->trigger == TutorialTrigger::TAP_ANYWHERE_TO_CLOSE;
        if (!step && !tapWaits) {
            frames(1);
            continue;
        }
        // A second for the line to come up.
        frames(60);
        const Dialog* dialog = tutorials->currentDialog.Get();
        const engine::Object* target = dialog ? dialog->mainParent.Get() : menu.mainViewsParent.Get();
        if (!target) return;
        const engine::Vec2 centre = target->transform.rect().center();
        engine::Pointer::Tap(target->transform.TransformPoint({centre.x, centre.y, 0}).xy());
        frames(1);
    }
}

// A story is being told (or waits for the map to reach its first line).
inline bool StoryRunning() {
    const TutorialManager* tutorials = TutorialManager::instance();
    return tutorials && dynamic_cast<const StoryScript*>(tutorials->tutorial);
}

// Back on the map after a level, as a player waits for it: its steps play, a story they tell on the way
// is heard out (the organ-clear line holds the map until it is tapped away), until the map stands still
// or `seconds` have passed; false when the map is not the view or still moves.
inline bool SettleMap(MainMenu& menu, const std::function<void(int)>& frames, double seconds = 30) {
    MapView* map = menu.mapView.Get();
    for (int i = 0; map && i < seconds * 60; ++i) {
        if (StoryRunning()) {
            ListenToStory(menu, frames);
            // A story still current has handed over to the menu lessons: the map goes on beside it.
            if (StoryRunning() && !map->currentlyAnimating) break;
        }
        if (!map->currentlyAnimating && !StoryRunning()) break;
        frames(1);
    }
    return map && menu.currentView.Get() == map && !map->currentlyAnimating;
}

// From the map as the current view, up to the team choice of the next level (or of `level`, one the map
// shows): false when a step found nothing to tap. `frames` runs that many frames of the real loop. A level
// that needs no team choice has started.
inline bool OpenTeamChoice(MainMenu& menu, const std::function<void(int)>& frames,
                           const LevelData* level = nullptr) {
    MapView* map = menu.mapView.Get();
    if (!map || menu.currentView.Get() != map) return false;
    // A team choice opened before (by a stray tap) is answered as it stands.
    if (TeamChoiceOpen(menu)) return true;
    // A finger still down from before is lifted first.
    if (engine::Pointer::isPressed()) {
        engine::Pointer::Release();
        frames(1);
    }
    if (!SettleMap(menu, frames)) return false;
    UserDataManager* users = UserDataManager::instance();
    const LevelData* next = level ? level : users ? users->userData->GetNextLevelData(true) : nullptr;
    auto* preview = map->levelPreviewDialog->GetComponent<LevelPreviewDialog>();
    // A preview opened before (by a stray tap) is played as it stands.
    if (!map->levelPreviewDialog->activeInHierarchy()) {
        LevelEntry* node = NodeOf(*map, next);
        if (!node || !node->gameObject()->activeInHierarchy()) return false;
        // The player scrolls the node back to the middle of the screen when a drag took it away.
        if (engine::ScrollView* scroll = map->scrollView()) {
            map->PrepForScrollToLevel();
            scroll->StopMovement();
            scroll->SetVerticalNormalizedPosition(map->ScrollEndFor(node->transform().position()));
        }
        // Down for a frame, then up, as a finger does.
        engine::Pointer::Press(node->transform().position().xy());
        frames(1);
        engine::Pointer::Release();
        frames(2);
    }
    if (!preview || !map->levelPreviewDialog->activeInHierarchy()) return false;
    engine::Pointer::Tap(preview->playButton->transform.position().xy());
    frames(2);
    return true;
}

// From the map as the current view, the next level (or `level`) started with the first team: false when a
// step found nothing to tap.
inline bool PlayNextLevel(MainMenu& menu, const std::function<void(int)>& frames,
                          const LevelData* level = nullptr) {
    return OpenTeamChoice(menu, frames, level) && (!TeamChoiceOpen(menu) || ChooseFirstTeam(menu, frames));
}

}  // namespace map_play

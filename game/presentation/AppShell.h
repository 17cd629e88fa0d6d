// What the dialogs, the intro movie and the battle ask of the menus that hold the game's views, without
// knowing the menus: MainMenu implements it. Reached through Hook<AppShell>(); a scene without the menus
// (a tool, a battle or dialog test) has none, and the caller then does without.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Object;
}

class LevelData;

class AppShell {
public:
    virtual ~AppShell() = default;

    // ---- the views

    // No view shown (the intro movie plays over the empty menus).
    virtual void HideAllViews() = 0;
    // The home view, as the menus' own navigation opens it.
    virtual void HomeView() = 0;
    // The body picker of a new player.
    virtual void PickBodyView() = 0;
    // The settings of the home view shown again, when the home view is the current view.
    virtual void RefreshShownSettings() = 0;
    // Whether the battle's view is the one on screen.
    virtual bool BattleViewShown() const = 0;

    // ---- for the battle

    // The rectangle of the battle's view, when the menus hold one.
    virtual std::optional<engine::Rect> BattleViewArea() const = 0;
    // The level started again from its loss dialog, with the team and difficulty it was played with.
    virtual void StartGame(LevelData* levelData, int teamIndex, int eventLevelDifficulty) = 0;
    // Back to the menus once a level is over or quit.
    virtual void OnQuitGame(bool showEndOfLevel, bool wasAWin) = 0;
    // The map forgets the animations of the last level's end (a new level starts).
    virtual void ForgetLevelEndAnimations() = 0;
    // The map animates these stars, newly fulfilled, and the level's first completion when it comes back.
    virtual void AnimateLevelEnd(const std::vector<int>& freshStars, bool firstCompletion) = 0;
};

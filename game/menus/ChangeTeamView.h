// The team editor: one saved team in its five slots (the leader's first) at the top of a scrolled area,
// and below them every other owned bot, sorted by a chosen stat. The player taps a row to select it, taps
// its "Use" (a bot of the list) or "Move" (a member) button, then taps a team row to put the bot there.
// Each change is saved at once, animated, and followed by the leader sort, which moves the first bot with
// a team bonus into the leader slot. The team's summed stats, its weight against the player's limit and
// its leader bonus show above the list.
//
// Only the rows inside a window around the visible part exist; they come from a pool and go back to it as
// they scroll out (RefreshAllHeroes, RefreshRealEntries, ReleaseAll, OnScroll, GetEntry).
//
// A visit: Load (per-visit flags cleared, team auto-filled, sorted by attack) ... OnClose (the tutorial
// hears of it; the "EditTeam" metric after a completed swap). Within it: idle, selected (focusedEntry),
// waiting (usingEntry, first lifted while animatingStartOfUse), swapping (animatingSwap), idle again.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/menus/StatType.h"

namespace engine {
class Button;
class Image;
class Object;
class ScrollView;
class Text;
}  // namespace engine

class ChangeTeamEntry;
class ObjectPool;
class UserHeroData;

class ChangeTeamView : public engine::Component {
public:
    using HeroPtr = std::shared_ptr<UserHeroData>;

    // Row positions of the list and of the team slots, parallel to sortedAllHeroes and teamHeroes.
    std::vector<float> allHerosHeights;
    std::vector<float> teamHeroesHeights;
    // The leader bonus line; it carries an IconInText.
    engine::Handle<engine::Text> teamBonusText;
    engine::Handle<engine::Text> teamNameText;
    // Hidden in the guided modes.
    engine::Handle<engine::Object> closeButton;
    // The scrolled content (its anchored y grows as the list scrolls up) and the scroll view.
    engine::Handle<engine::Object> scrollContent;
    engine::Handle<engine::ScrollView> scrollParent;
    engine::Handle<engine::Image> sortIcon;
    engine::Handle<engine::Text> sortLabel;
    // Drawn over the selected or waiting row.
    engine::Handle<engine::Image> selectionImage;
    engine::Handle<ObjectPool> entriesPool;
    // The edited team's sums; costText may be absent.
    engine::Handle<engine::Text> costText;
    engine::Handle<engine::Text> healthText;
    engine::Handle<engine::Text> damageText;
    engine::Handle<engine::Text> recoveryText;
    // Shown while a bot waits to be placed.
    engine::Handle<engine::Object> replaceInstructions;
    // The edited team in team order, leader first: only bots the player owns.
    std::vector<HeroPtr> teamHeroes;
    // The weight text's colour within the limit and over it.
    engine::Color normalColor = engine::Color::FromBytes(36, 36, 36, 255);
    engine::Color invalidColor = engine::Color::FromBytes(255, 0, 0, 255);
    // Owned bots outside the edited team, sorted by statType.
    std::vector<HeroPtr> sortedAllHeroes;
    // The scroll listener is not registered yet.
    bool initialLoad = true;
    // The over-weight message was shown during this visit.
    bool shownInvalidTeamMessage = false;
    StatType statType = StatType::DAMAGE;
    int teamIndex = 0;
    // A swap completed during this visit.
    bool madeAnEdit = false;
    bool animatingSwap = false;
    // The bot whose leader bonus the edited team gets, as of the latest leader-bonus refresh.
    HeroPtr leaderHero;
    // Layout of the scrolled area: rows in use stand at x = -objectPoolXOffset in the pool's holder, which
    // sits objectPoolXOffset to the left of the list column, so parked rows are out of sight.
    float objectPoolXOffset = -2000;
    float scrollHeight = 1841.6f;
    float cellHeight = 168;
    float cellSpacing = 30;
    float allHeroesStartY = -1586.4f;
    float leaderY = -159;
    float restOfTeamY = -511;
    engine::Vec3 selectionOffset{0, 19, 0};
    // The rows in use, by bot record.
    std::map<const UserHeroData*, engine::Handle<ChangeTeamEntry>> heroToEntry;
    engine::Handle<ChangeTeamEntry> focusedEntry;
    // The row whose bot waits to be placed.
    engine::Handle<ChangeTeamEntry> usingEntry;
    // Where the waiting row stood before it was lifted (world position).
    std::optional<engine::Vec3> usingEntryStartPos;
    // The lift of the waiting row is still running.
    bool animatingStartOfUse = false;
    // Guided modes of the menu tutorials.
    bool mustSwap = false;
    bool mustUpgrade = false;

    // Width of the scrolled content.
    static constexpr float CONTENT_WIDTH = 1122;
    // The lift, swap and scroll animations' time.
    static constexpr float MOVE_TIME = 0.25f;
    // The sort icon's sprite key and the sort label of a stat.
    static const char* StatSpriteKey(StatType type);
    static const char* StatLabel(StatType type);

    void Load(int teamIndex);
    // ReleaseAll, RefreshAllHeroes, RefreshTeamStats, RefreshTeamBonus.
    void RefreshAll();
    // The editor is left: the tutorial hears of it, and a visit with a completed swap records "EditTeam".
    void OnClose();
    void StartMustSwap();
    void StopMustSwap();
    void StartMustUpgrade();
    void StopMustUpgrade();

    // The screen's controls.
    void HandleClose();
    void HandleHelpClick();
    void ChangeStatToAttack() { ChangeStat(StatType::DAMAGE); }
    void ChangeStatToHealth() { ChangeStat(StatType::HEALTH); }
    void ChangeStatToRecovery() { ChangeStat(StatType::RECOVERY); }
    void ChangeStatToCost() { ChangeStat(StatType::COST); }
    // The next stat: attack, health, repair, weight, attack.
    void ToggleStat();

    // The rows' taps.
    void HandleClick(ChangeTeamEntry* changeTeamEntry);
    void HandleUseClick(ChangeTeamEntry* changeTeamEntry);
    void HandleInfoClick(ChangeTeamEntry* changeTeamEntry);

    void ChangeStat(StatType type);
    void RefreshTeamStats();
    void RefreshTeamBonus();
    void UpdateSelectionImage();
    void Unfocus();
    void Swap(ChangeTeamEntry* box1, ChangeTeamEntry* box2);
    // Whether the edited team's weight is within the player's limit (equal is within).
    bool IsValidTeam() const;
    // The cost sum of the edited team.
    int TeamCost() const;

    // ---- the pooled list
    // Rebuilds both bot lists, their row positions and the rows; callers release all rows first.
    void RefreshAllHeroes();
    void SortAllHeroes();
    void RefreshRealEntries();
    void RefreshRealEntries(const std::vector<float>& heights, const std::vector<HeroPtr>& heroes);
    void ReleaseAll();
    void OnScroll(engine::Vec2 scrollPos);
    // The row showing that bot now, or none.
    ChangeTeamEntry* GetEntry(const UserHeroData* heroData) const;
    // Whether the bot is in the edited team.
    bool InTeam(const UserHeroData* heroData) const;
    // Whether a row at content height h lies inside the window.
    bool InWindow(float h) const;

private:
    engine::Routine AnimateSwap(engine::Handle<ChangeTeamEntry> box1, engine::Handle<ChangeTeamEntry> box2,
                                std::function<void()> onComplete, std::optional<engine::Vec3> dest2Override);
    engine::Routine SortForBonus();
    engine::Routine FinishLift();
    void AfterMove();
    void AfterReplace();
    void SaveTeam(bool saveToServerImmediately);
};

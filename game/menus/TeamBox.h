// One saved team on the team choice: up to five bot cards, the team's summed health, attack and repair,
// its name and its leader bonus; an empty team shows the make-a-team picture instead.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class UserHeroData;

class TeamBox : public engine::Component {
public:
    static constexpr int CARD_COUNT = 5;

    // Holder of the five cards: child i shows the i-th bot of the team.
    engine::Handle<engine::Object> teamHerosParent;
    // The bot card (a TeamBoxEntry).
    engine::Template teamBoxEntryPrefab;
    engine::Handle<engine::Text> healthText;
    engine::Handle<engine::Text> damageText;
    engine::Handle<engine::Text> recoveryText;
    // The leader bonus; it carries an IconInText.
    engine::Handle<engine::Text> teamBonusText;
    // Shown with the bonus.
    engine::Handle<engine::Image> botCrown;
    engine::Handle<engine::Text> teamBonusLabel;
    engine::Handle<engine::Text> teamNameText;
    // Shown for an empty team.
    engine::Handle<engine::Image> addTeamImage;
    // Hidden for an empty team.
    std::vector<engine::Handle<engine::Object>> hideWhenEmpty;
    int teamIndex = 0;
    bool empty = false;
    // The five cards are not made yet.
    bool initialLoad = true;
    // The team's owned bots, in team order, as of the last load.
    std::vector<std::shared_ptr<UserHeroData>> heroes;

    void Load(int teamIndex);
    void RefreshStats();
    // Whether the team's weight is within the player's limit (equal is within).
    bool IsValidTeam() const;
    // The box's tap area: handed to the team choice above, then the tutorial hears of it.
    void HandleClick();
};

// The team choice: the player's three saved teams side by side. In the menus a tap on a team opens the team
// editor on it; inside the pre-level overlay (which carries this view on its object) a tap tests the
// team's weight, may offer the upgrade lesson, and starts the level with that team. An empty team offers
// to make a new one in the editor.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

namespace engine {
class Object;
}

class Dialog;
class TeamBox;

class SelectTeamView : public engine::Component {
public:
    static constexpr int TEAM_COUNT = 3;

    // Holder of the three boxes: child i shows team i.
    engine::Handle<engine::Object> allTeamsParent;
    // A team box (a TeamBox).
    engine::Template teamBoxPrefab;

    // Makes sure there are exactly three boxes and loads each with its team.
    void Load();
    void HandleClick(TeamBox* teamBox);

private:
    Dialog* Raise(Dialog* dialog) const;
};

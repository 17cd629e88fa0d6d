// The end-of-level rewards screen: for now the bot choice it offers, the cards of which sit under
// newAnimalsParent while blockingAction holds the rewards sequence. Until the rewards sequence is built,
// Load and Prefab are the menu stand-ins' (a plain panel whose button goes on to the map, or home after
// an event level).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Object;
}
class LevelData;
class RewardEntry;

class RewardsView : public engine::Component {
public:
    // The level just left.
    LevelData* justFinishedLevelData = nullptr;
    // The area holding the offered bot cards.
    engine::Handle<engine::Object> newAnimalsParent;
    // The card in focus.
    engine::Handle<RewardEntry> currentRewardEntry;
    // Holds the rewards sequence while a bot choice is pending; empty otherwise.
    PendingActionPtr blockingAction;

    // Grants the chosen card's bot (a bot owned already keeps its record), hides the other cards, saves,
    // and lets the rewards sequence go on.
    void HandleNanobotChoiceClick(RewardEntry* chosen);
    void Load();
    static engine::Template Prefab();
};

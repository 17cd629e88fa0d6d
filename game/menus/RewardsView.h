// The end-of-level rewards screen: the experience ring fills, the star goals pop in one by one, eight
// crates fall onto a two-row conveyor that scrolls left without end, and the player opens crates (three,
// or as the level's tutorial sets). Each crate holds one bot, kept as a new bot or turned into spare parts
// of its species and colour. "Done" reveals the boss in an unopened crate when it was not won, flies the
// spare parts into their counter tabs and the new bots to the book, and leaves to the map (home after an
// event level).
//
// What the crates hold is decided, granted and saved once when the screen loads, so that leaving the
// game on this screen loses nothing; the taps only show it. A tutorial's three-bot choice stays a live
// pick, granted and saved when made.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Button;
class Group;
class Image;
class Object;
class Text;
}  // namespace engine

class CharacterData;
class CurrencyDropDown;
class LevelData;
class PlayerXPCircleBar;
class RewardEntry;
class UserHeroData;
class UserLootData;

class RewardsView : public engine::Component {
public:
    // ---- the screen's parts
    engine::Handle<engine::Image> rays;
    engine::Handle<engine::Object> winParticles;
    // The conveyor; its children are the crates.
    engine::Handle<engine::Object> cratesParent;
    // The cards and loot that crates produce.
    engine::Handle<engine::Object> newAnimalsParent;
    // Left, middle and right: where rewards come to rest.
    engine::Handle<engine::Object> holdersParent;
    engine::Handle<engine::Text> bonusDropRateText;
    // Shown during the star phase.
    engine::Handle<engine::Group> toFade1;
    // Shown once the crates have landed; the boss card goes in it.
    engine::Handle<engine::Group> toFade2;
    engine::Template entryPrefab;
    float crateStartX = -685.5f;
    float crateSpacing = 457;
    float crateRow1Y = -130;
    float crateRow2Y = -617;
    float rewardHolderSpacing = 380;
    engine::Handle<engine::Object> bestEntry;
    engine::Handle<PlayerXPCircleBar> xpBar;
    // Its children are the star rows.
    engine::Handle<engine::Object> starsParent;
    engine::Handle<engine::Object> starsDoneButton;
    engine::Handle<engine::Object> doneButton;
    engine::Handle<engine::Object> newBotParticles;

    // ---- the screen's state
    bool clickedOnCrate = false;
    // The card or loot the crate being opened produced.
    engine::Handle<engine::Object> currentRewardEntry;
    // Waits while the player picks one of three bots.
    PendingActionPtr blockingAction;
    // Development aid: leave by starting the next level.
    bool autoPlayNextLevel = false;
    LevelData* justFinishedLevelData = nullptr;
    // The lowest virtual crate index on the conveyor.
    int crateShift = 0;
    int cratesLeftToClick = 0;
    int maxCrates = 3;
    // No boss reveal is needed.
    bool foundBoss = false;
    bool starsDone = false;
    const CharacterData* bossCharacter = nullptr;
    // The crate contents, in the order crates are opened.
    std::vector<std::shared_ptr<UserLootData>> droppedLoot;
    // Each loot object shown and the counter tab it flies into at the end.
    std::vector<std::pair<engine::Handle<engine::Object>, engine::Handle<CurrencyDropDown>>>
        lootToCollectAtEnd;

    // What one crate gives, decided when the screen loads.
    struct CrateOutcome {
        std::shared_ptr<UserLootData> bot;
        // Kept as a new bot; otherwise spare parts.
        bool kept = false;
        std::shared_ptr<UserHeroData> hero;
        std::vector<std::shared_ptr<UserLootData>> parts;
        // What the player held of each stack's kind before it was added.
        std::vector<int> heldBefore;
    };
    std::vector<CrateOutcome> outcomes;

    // ---- the screen
    void Load();
    // Ends the star phase and drops the crates; only the first call after a Load does anything.
    void OnStarsDone();
    void OnDoneClick();
    // The menus' help guide at its first page, unless a crate is being opened.
    void HandleHelpClick();
    // Appends the end of the screen: the boss reveal, the loot flights, the cards to the book, leaving.
    void OnAllCratesDone(PendingActionPtr invoker);
    // "25% Bonus Rare Drop Rate, 100% Bonus Loot!", "50% Bonus Rare Drop Rate!" or "".
    static std::string BonusText(float dropRateMultiplier, float lootMultiplier);

    // ---- awards
    void AnimateBot(PendingActionPtr invoker, const CrateOutcome& outcome, engine::Object* crate);
    void AnimateBotChoice(PendingActionPtr invoker, std::shared_ptr<UserLootData> lootData, int index,
                          engine::Object* crate);
    void AnimateLoot(PendingActionPtr invoker, const CrateOutcome& outcome, int index, engine::Object* crate);
    // The pick of one of three cards: grants that bot and saves.
    void HandleNanobotChoiceClick(RewardEntry* chosen);

    // ---- the conveyor and the crate tap
    engine::Vec3 CrateIndexToPosition(int index) const;
    int CrateIndexToChildIndex(int index) const;
    void ShiftCrates(int crates, int direction);
    // A falling crate image over `target`, which the caller destroys.
    engine::Object* DropCrate(engine::Object* target, float delay);
    void OnCrateClick(engine::Object* crate);
    // The boss crate's virtual index: drawn once from the unopened crates in the window around
    // crateShift, else from all unopened crates; none when every crate is open.
    std::optional<int> ChooseBossCrate() const;

    static engine::Template Prefab();

protected:
    void Start() override;

private:
    static void BuildTemplate(engine::Object& root);
    int crateCount() const;
    bool CrateClosed(int virtualIndex) const;
    // Decides, grants and saves every crate's outcome in opening order.
    void DecideCrates();
    void StartConveyor();
    void CollectCardsToBook();
    engine::TweenPtr conveyorTween;
};

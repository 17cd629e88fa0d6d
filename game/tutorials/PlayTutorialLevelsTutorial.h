// The onboarding. On a fresh game the doctor introduces himself on the body picker, presents the player's
// first nanobot (a card that grows, flies up and opens its page) and sends the player into the first body;
// then, on the map before each of the first three levels, it dims the map and points at the next level
// and at the preview's play button. Built on the map with one level completed it reports the onboarding
// as complete to the publishing service.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/player/MenuLessonIds.h"
#include "game/tutorials/Tutorial.h"

namespace engine {
class Object;
}
class InfoViewPage;
class RewardEntry;
class UserHeroData;

class PlayTutorialLevelsTutorial : public Tutorial {
public:
    static constexpr const char* ID = MenuLessonIds::PLAY_TUTORIAL_LEVELS;
    static constexpr const char* ONBOARDING_COMPLETE_EVENT = "onboarding.complete";
    // Where the dialogs stand above the navigation bar.
    static constexpr float INTRO_DIALOG_Y = 800;
    static constexpr float DIALOG_Y = 500;
    // The gift card: its first rise, the scale it grows to, the point of the rewards view's parent it
    // flies to and the scale it keeps there; its move aside, bob and burst.
    static constexpr float CARD_RISE = 50;
    static constexpr float CARD_START_SCALE = 0.01f;
    static constexpr float CARD_GROWN_SCALE = 2.5f;
    static constexpr engine::Vec3 CARD_DESTINATION{0, 322, 0};
    static constexpr float CARD_PAGE_SCALE = 1.5f;
    static constexpr float CARD_ASIDE_RISE = 400;
    static constexpr float CARD_ASIDE_SCALE = 0.75f;
    static constexpr float CARD_BOB = 50;
    static constexpr float CARD_DROP = 800;
    static constexpr float CARD_GONE_SCALE = 0.1f;
    static constexpr float CARD_MOVE = 0.5f;
    // The new-nanobot page fades in after this delay, this fast.
    static constexpr float PAGE_FADE_DELAY = 0.4f;
    static constexpr float PAGE_FADE = 0.1f;
    // A tap on a body enters it this much later while the card bursts.
    static constexpr float BODY_ENTER_DELAY = 0.75f;
    // The arrow at the body stands this far above the navigation bar.
    static constexpr float BODY_ARROW_Y = 1265;
    // The map's dimmer, the next node's pulse and the arrows' offsets.
    static constexpr float MAP_DIMMER_OPACITY = 0.3f;
    static constexpr float NODE_PULSE = 1.25f;
    static constexpr float NODE_ARROW_Y = 85;
    static constexpr float PLAY_ARROW_Y = -56;
    // The swirl's particles while the map is dimmed.
    static constexpr const char* DIMMED_PARTICLES_LAYER = "DialogParticles";

    PlayTutorialLevelsTutorial() { id = ID; }

    void Setup() override;
    // Lets bodies be tapped again, gives the new-nanobot page back its close button and the dimmer its tap,
    // takes the map's dimmer away and stops the node's pulse, when the onboarding still holds them.
    void CleanUp() override;

    // ---- the per-start values the steps share
    int completedTutorialLevels = 0;
    engine::Handle<RewardEntry> currentRewardEntry;
    engine::Handle<engine::Object> newBotParticles;
    std::shared_ptr<UserHeroData> heroData;
    engine::Vec3 destination{0, 0, 0};
    bool doArrow = false;
    bool doPulse = false;
    engine::Handle<engine::Object> nextLevelEntry;

private:
    void AddBodyPickSteps(const engine::Object* anchor);
    void AddMapSteps(const engine::Object* anchor, const std::optional<std::string>& text);
    void PresentGift();
    void MoveCardAside();
    void SendCardAway();
    void PointAtNextLevel();
    void PointAtPlayButton();
    // The new-nanobot page cannot be closed, or can again.
    void LockNewNanobotPage(bool locked);

    bool blockedBodies_ = false;
    engine::Handle<InfoViewPage> lockedPage_;
    bool vignetteLocked_ = false;
    std::optional<int> mapDimmer_;
    bool pulsingNode_ = false;
};

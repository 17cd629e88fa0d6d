// The home screen's gift box: a countdown to the next free gift once a second, the box bobbing while the
// gift is ready, and the opening: up to three of the player's low-level bots come out as cards and the
// one tapped goes up a level, or, without such bots, a stack of spare parts flies into its counter tab.
//
// An opening, in order:
//   1. the save record moves to the next gift time and is saved, before any animation
//   2. the navigation bar stops taking taps (until a card is chosen or the spare parts have flown)
//   3. the box pops, fades and puffs smoke; 0.1 seconds after the tap the contents come
//   4. the cards fan out side by side, then the screen dims and the title pops; only then do cards
//      take taps
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "game/player/UserData.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Object;
class ParticleSystem;
class Text;
}  // namespace engine
class UserHeroData;

class FreeGiftUI : public engine::Component {
public:
    // Seconds from one gift to the next.
    static constexpr int GIFT_WAIT_SECONDS = UserData::GIFT_WAIT_SECONDS;
    // Bots at this level or below are offered, at most this many candidates, at most three shown.
    static constexpr int MAX_CANDIDATE_LEVEL = 10;
    static constexpr int MAX_CANDIDATES = 6;
    static constexpr int MAX_OFFERED = 3;
    // A bot at this level is not raised.
    static constexpr int MAX_BOT_LEVEL = 50;
    // Cards fan out this far apart beside the box.
    static constexpr float CARD_SPACING = 380;
    static constexpr float BOB_HEIGHT = 20;
    static constexpr float BOB_DURATION = 0.5f;

    // The countdown.
    engine::Handle<engine::Text> giftTimeText;
    // The gift box, with its image.
    engine::Handle<engine::Object> giftBoxImage;
    // Shown while the gift is ready, hidden otherwise.
    std::vector<engine::Handle<engine::Object>> readyGOs;
    // Shown while the gift is not ready.
    std::vector<engine::Handle<engine::Object>> notReadyGOs;
    // The puff when the box opens.
    engine::Handle<engine::ParticleSystem> smoke;
    // One FreeUpgradeEntry card.
    engine::Template choiceCardTemplate;
    engine::RoutineId countdownRoutine{};
    // From the tap on a ready box until the offered cards and their title are up; card taps are ignored.
    bool animating = false;
    // The box's local position at creation, where bobbing always ends.
    engine::Vec3 localGiftBoxStartPos{};
    // The bobbing movement, or none.
    engine::TweenPtr giftBoxAnimationTween;

    // Hides the smoke and updates the box at once.
    void Load();
    void DoUpdateGift();
    // Updates the gift now and then once a second while the box is active.
    engine::Routine UpdateGift();
    // Opens a ready box, or says how long to wait.
    void HandleClick();
    // Brings the card of one offered bot out of the box.
    void AnimateBotChoice(PendingActionPtr node, std::shared_ptr<UserHeroData> bot, int index);
    // Raises the chosen bot one level and closes the offer.
    void HandleNanobotChoiceClick(std::shared_ptr<UserHeroData> bot);
    // Shows the gift box again, fading it in.
    void OnDoneWithGiftBox();
    // The offer is up (or its spare parts are flying).
    bool OfferOpen() const { return offerOpen; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Seconds until the next gift; 0 or less when it is ready.
    static int64_t RemainingSeconds();
    void StopBobbing();
    void OpenContents(PendingActionPtr step, const std::string& preselected);
    // The offer is over: the navigation bar takes taps again (before any overlay the choice opens).
    void EndOffer();
    void CloseOffer();
    // The offer is up (or the spare parts are flying): a card tap or the end of the flight ends it.
    bool offerOpen = false;
    // The dimmer entry of the offer, 0 when none.
    int dimmerId = 0;
};

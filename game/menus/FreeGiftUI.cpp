/*
 * Runs the gift box from countdown to reward. A once-a-second routine compares the record's
 * nextFreeGiftTime with the clock and switches the box between waiting and bobbing. A tap books
 * the next gift first, then queues steps that open the box and bring out either cards or spare
 * parts. Two flags gate the taps: HandleClick raises both, animating falls when the cards may be
 * tapped, and offerOpen falls in EndOffer. Queued steps hold handles instead of pointers and look
 * everything up again when they run, because the screen can close in between.
 */
#include "game/menus/FreeGiftUI.h"

#include <chrono>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/GameEngine.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/FreeUpgradeEntry.h"
#include "game/menus/HomeView.h"
#include "game/menus/MainMenu.h"
#include "game/menus/NavBar.h"
#include "game/player/MetricsManager.h"
#include "game/player/ShopManager.h"
#include "game/player/TimeManager.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserHeroData.h"
#include "game/player/UserLootData.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

using engine::Handle;
using engine::Object;
using engine::Vec3;

namespace {

// Pause before the card of offer index i comes out of the box.
float CardDelay(int index) {
    // In seconds. The three cases cover the indices 0 to 2 that MAX_OFFERED allows; a higher index
    // would share the last delay.
    return index == 0 ? 0.0f : index == 1 ? 0.12f : 0.25f;
}

// Whole seconds since the Unix epoch. Without a TimeManager the device clock stands in, so the
// countdown still has a time to compare with.
int64_t NowUnix() {
    if (TimeManager* time = OptionalManager<TimeManager>()) return time->UnixTimestamp(true);
    return std::chrono::duration_cast<std::chrono::seconds>(TimeManager::DeviceNow().time_since_epoch())
        .count();
}

void PlayUpgradeSound() {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->clipUpgradeNanobot);
}

// The home view above the box in the hierarchy wins; the main menu's is the fallback. The result
// can be null, so callers check it.
HomeView* HomeOf(const FreeGiftUI& gift) {
    if (HomeView* home = gift.gameObject()->GetComponentInParent<HomeView>()) return home;
    MainMenu* menu = OptionalManager<MainMenu>();
    return menu ? menu->homeView.Get() : nullptr;
}

// Does nothing without a menu or bar. HandleClick switches the bar off and EndOffer switches it on
// again, so each way out of an offer has to pass through EndOffer.
void SetNavigationInteractable(bool on) {
    MainMenu* menu = OptionalManager<MainMenu>();
    if (NavBar* bar = menu ? menu->navBar.Get() : nullptr) bar->SetInteractable(on);
}

}  // namespace

// Taken before any bobbing starts: the tween moves the box relative to where it stands, so a later
// reading could catch it in mid-air.
void FreeGiftUI::Awake() {
    if (Object* box = giftBoxImage.Get()) localGiftBoxStartPos = box->transform.localPosition();
}

// Started anew on each enable. The routine updates before its first wait, so a screen that comes
// back does not show an old countdown for a second.
void FreeGiftUI::OnEnable() {
    countdownRoutine = StartRoutine(UpdateGift());
}

void FreeGiftUI::OnDisable() {
    // The engine stops the countdown with the component.
    countdownRoutine = {};
    StopBobbing();
    if (engine::ParticleSystem* puff = smoke.Get()) puff->gameObject()->SetActive(false);
    // The offer goes with the screen (a reset of the record plays the intro over everything, say): its
    // dimmer and cards left behind would hold the player under a dimmer with nothing that closes it.
    // The gift is spent, as when the player leaves the screen during the offer.
    if (offerOpen) CloseOffer();
}

// The common way out for a chosen card and for a screen that closes. EndOffer comes first and
// lowers offerOpen, which makes card and title steps still in the queue return without showing
// anything.
void FreeGiftUI::CloseOffer() {
    EndOffer();
    animating = false;
    if (HomeView* home = HomeOf(*this)) home->ClearChoices();
    if (DialogManager* dialogs = OptionalManager<DialogManager>(); dialogs && dimmerId)
        dialogs->Unblur(dimmerId);
    // Zero means no dimmer is held, so a later close does not release the same entry again. It is
    // also zero if the offer closes before its title step has run.
    dimmerId = 0;
}

engine::Routine FreeGiftUI::UpdateGift() {
    for (;;) {
        DoUpdateGift();
        co_await engine::WaitForSeconds(1);
    }
}

void FreeGiftUI::Load() {
    if (engine::ParticleSystem* puff = smoke.Get()) puff->gameObject()->SetActive(false);
    DoUpdateGift();
}

// The result is negative once the time has passed: a gift due a minute ago gives -60. Without a
// user manager it is 0, which reads as ready, so both callers test for the manager first.
int64_t FreeGiftUI::RemainingSeconds() {
    UserDataManager* users = OptionalManager<UserDataManager>();
    if (!users) return 0;
    const int64_t now = NowUnix();
    const int64_t remaining = int64_t{users->userData->nextFreeGiftTime} - now;
    // A clock set back would make the wait longer than a gift's period: it never lasts longer.
    if (remaining > GIFT_WAIT_SECONDS) {
        engine::Log::Warning("The next free gift lay " + std::to_string(remaining) +
                             " s ahead, more than its period: the clock was set back");
        // For example, a clock set back an hour just after a claim leaves the period plus 3600
        // seconds to wait; the record is moved to now plus one period. Saving it lets the next
        // checks count down from there instead of correcting again.
        users->userData->nextFreeGiftTime = static_cast<int32_t>(now + GIFT_WAIT_SECONDS);
        users->SaveUser(false, false);
        return GIFT_WAIT_SECONDS;
    }
    return remaining;
}

// The bobbing loops without end, so it has to be killed. Resetting the pointer is what lets
// DoUpdateGift start a new tween later.
void FreeGiftUI::StopBobbing() {
    if (!giftBoxAnimationTween) return;
    giftBoxAnimationTween->Kill();
    giftBoxAnimationTween.reset();
    if (Object* box = giftBoxImage.Get()) box->transform.SetLocalPosition(localGiftBoxStartPos);
}

// Can be called at any time and any number of times: it derives the whole display from the record.
// After a claim the next call finds the gift not ready, ends the bobbing and swaps the two object
// lists.
void FreeGiftUI::DoUpdateGift() {
    if (!OptionalManager<UserDataManager>()) return;
    const int64_t remaining = RemainingSeconds();
    const bool ready = remaining <= 0;
    if (!ready) {
        if (engine::Text* countdown = giftTimeText.Get())
            countdown->SetText(TimeManager::SecondsToDisplayString(remaining, false, false));
        StopBobbing();
    } else if (!giftBoxAnimationTween) {
        // Only reached while no tween exists; a second relative tween would add its movement to
        // the first. One loop goes up 20 units in 0.5 seconds and the next comes back down, so a
        // full bob takes a second.
        if (Object* box = giftBoxImage.Get())
            giftBoxAnimationTween =
                engine::Tweens::LocalMove(box->transform, {0, BOB_HEIGHT, 0}, BOB_DURATION)
                    ->SetRelative()
                    ->SetEase(engine::Ease::Linear)
                    ->SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto& shown : readyGOs)
        if (Object* object = shown.Get()) object->SetActive(ready);
    for (auto& shown : notReadyGOs)
        if (Object* object = shown.Get()) object->SetActive(!ready);
}

void FreeGiftUI::HandleClick() {
    UserDataManager* users = OptionalManager<UserDataManager>();
    if (!users) return;
    // The box takes no tap while it opens or its offer is up (a double tap's second tap, or the record's
    // clock set back): nothing opens over the offer.
    if (animating || offerOpen) return;
    // Worked out afresh at the tap, because the display may be up to a second old.
    const int64_t remaining = RemainingSeconds();
    if (remaining > 0) {
        if (DialogManager* dialogs = OptionalManager<DialogManager>())
            dialogs->ShowSmall("<b>Free Gift ready in " +
                                   TimeManager::SecondsToDisplayString(remaining, false, false) + "</b>",
                               std::string("Okay"), "", true, true, nullptr, true);
        return;
    }

    // The record moves on before any animation: leaving the screen now cannot give a second gift.
    UserData& record = *users->userData;
    // Copied before the reset below and captured by value, since the contents step needs it after
    // the record has already let go of it.
    const std::string preselected = record.preselectedFreeUpgradeBot.value_or("");
    record.preselectedFreeUpgradeBot.reset();
    record.nextFreeGiftTime = static_cast<int32_t>(NowUnix() + GIFT_WAIT_SECONDS);
    users->SaveUser(false, false);
    // Comes after the record has changed, so the badges are refreshed against the new gift time.
    if (MainMenu* menu = OptionalManager<MainMenu>(); menu && menu->navBar) menu->navBar->RefreshBadges();
    animating = true;
    offerOpen = true;
    // Until a card is chosen or the spare parts have flown, the player stays on the home screen: the
    // offer's dimmer belongs to it.
    SetNavigationInteractable(false);

    Handle<FreeGiftUI> self(this);
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    root->AddAction([self](PendingActionPtr step) {
        FreeGiftUI* gift = self.Get();
        if (!gift) return;
        if (Object* box = gift->giftBoxImage.Get()) {
            EffectsManager::PopInOut(nullptr, box, true);
            if (auto* image = box->GetComponent<engine::Image>()) {
                // The fade starts from full opacity, whatever alpha an earlier fade left on the
                // image.
                image->SetAlpha(1);
                EffectsManager::FadeOutAndDeactivateGraphic(*image, 0.12f);
            }
        }
        // The empty setter makes this a plain 0.12 second timer, as long as the fade above, so the
        // puff and sound come when the box has faded. The step does not wait for it: its own pause
        // is 0.1 seconds.
        engine::Tweens::Float(0, 1, 0.12f, [](float) {})
            ->SetTarget(engine::TweenTarget::Of(*gift))
            ->OnComplete([self] {
                FreeGiftUI* opened = self.Get();
                if (!opened) return;
                if (engine::ParticleSystem* puff = opened->smoke.Get()) {
                    puff->gameObject()->SetActive(true);
                    puff->Play();
                }
                PlayUpgradeSound();
            });
        step->AddPause(0.1f);
    });
    root->AddAction([self, preselected](PendingActionPtr step) {
        if (FreeGiftUI* gift = self.Get()) gift->OpenContents(step, preselected);
    });
}

void FreeGiftUI::OpenContents(PendingActionPtr step, const std::string& preselected) {
    UserDataManager* users = OptionalManager<UserDataManager>();
    if (!users) return;
    std::vector<std::shared_ptr<UserHeroData>> candidates =
        users->userData->FindLowestLevelNanobots(MAX_CANDIDATES, MAX_CANDIDATE_LEVEL, preselected);
    Handle<FreeGiftUI> self(this);
    Object* box = giftBoxImage.Get();
    // The spare parts fly from here. Without a box the component's own position serves.
    const Vec3 boxPosition = box ? box->transform.position() : transform().position();

    // No bot qualifies, so the gift becomes freeGiftCards spare parts of one random species and
    // colour.
    if (candidates.empty()) {
        auto loot = std::make_shared<UserLootData>();
        loot->type = LootType::CARD;
        loot->species = CharacterData::ORDERED_SPECIES[engine::Random::Range(
            0, static_cast<int>(CharacterData::ORDERED_SPECIES.size()))];
        loot->color = ColorEnumHelper::ALL_COLORS[engine::Random::Range(
            0, static_cast<int>(ColorEnumHelper::ALL_COLORS.size()))];
        loot->quantity = ShopManager::freeGiftCards;
        if (HomeView* home = HomeOf(*this)) {
            home->AnimateLoot(step, boxPosition, *loot, "FreeGift");
        } else {
            engine::Log::Warning(
                "FreeGiftUI: no home screen for the spare-part gift; granted without its show");
            // With no screen to fly the loot across, it goes straight into the record and is
            // saved, so the gift already booked as taken is not lost.
            users->userData->AddLootQuantity(loot->quantity, loot->type, loot->characterID, loot->species,
                                             loot->color, 0, std::string("FreeGift"));
            users->SaveUser(false, false);
        }
        // Added behind the loot's flight, so the navigation bar and the box come back only after
        // it. There is no dimmer or card to clear here, hence EndOffer and not CloseOffer.
        step->AddAction([self](PendingActionPtr) {
            if (FreeGiftUI* gift = self.Get()) {
                gift->EndOffer();
                gift->OnDoneWithGiftBox();
            }
        });
        // Falls at once because no cards will wait for taps. The box itself stays closed to taps,
        // as HandleClick also tests offerOpen, which stays up until the step above runs.
        animating = false;
        return;
    }

    // The first candidate (the preselected or the lowest-level bot) stays first; the rest are drawn.
    std::vector<std::shared_ptr<UserHeroData>> others(candidates.begin() + 1, candidates.end());
    GameEngine::Shuffle(others);
    std::vector<std::shared_ptr<UserHeroData>> offered{candidates.front()};
    // The count includes the bot kept in front. With six candidates, five are shuffled and the
    // first two of them join it; with two candidates, both are shown.
    for (const auto& other : others)
        if (static_cast<int>(offered.size()) < MAX_OFFERED) offered.push_back(other);

    // An empty node that only carries the card steps, so that the title step added after it
    // follows the cards as a group.
    PendingActionPtr fan = step->AddAction([](PendingActionPtr) {}, true);
    for (int i = 0; i < static_cast<int>(offered.size()); ++i) {
        std::shared_ptr<UserHeroData> bot = offered[i];
        fan->AddAction([self, bot, i](PendingActionPtr child) {
            if (FreeGiftUI* gift = self.Get()) gift->AnimateBotChoice(child, bot, i);
        });
    }
    step->AddAction([self](PendingActionPtr titleStep) {
        FreeGiftUI* gift = self.Get();
        // The screen may have closed while the cards were flying. Raising the dimmer then would
        // leave it up after CloseOffer had already run.
        if (!gift || !gift->offerOpen) return;
        if (DialogManager* dialogs = OptionalManager<DialogManager>())
            gift->dimmerId = dialogs->Blur(
                "AboveParticles", [] {}, 1, 0.9f, 0);
        HomeView* home = HomeOf(*gift);
        if (engine::Text* title = home ? home->choicesTitle.Get() : nullptr) {
            title->gameObject()->SetActive(true);
            title->SetText("Free Upgrade!\nChoose a nanobot:");
            EffectsManager::Pop(titleStep, title->gameObject());
        }
        // Comes last: from here a card tap can call CloseOffer, which needs dimmerId to be stored
        // already.
        gift->animating = false;
    });
}

// Queues three things on the node: the card's delay, its flight out of the box, and the fireworks
// where it lands.
void FreeGiftUI::AnimateBotChoice(PendingActionPtr node, std::shared_ptr<UserHeroData> bot, int index) {
    node->AddPause(CardDelay(index));
    HomeView* home = HomeOf(*this);
    Object* choices = home ? home->choicesParent.Get() : nullptr;
    if (choiceCardTemplate.empty() || !choices) {
        engine::Log::Warning("FreeGiftUI: no card template or choices area; the offer shows no card");
        return;
    }
    // Made at once but kept hidden, so it does not show in the choices area before its delay has
    // passed.
    Object* card = engine::Instantiate(choiceCardTemplate, choices, false);
    card->SetActive(false);
    Handle<Object> placed(card);
    Handle<FreeGiftUI> self(this);

    node->AddAction([self, placed, bot, index](PendingActionPtr step) {
        FreeGiftUI* gift = self.Get();
        Object* card = placed.Get();
        HomeView* home = gift ? HomeOf(*gift) : nullptr;
        Object* choices = home ? home->choicesParent.Get() : nullptr;
        // Checked after the delay, when the offer may be over and the card, the home view or this
        // component gone.
        if (!gift || !card || !choices || !gift->offerOpen) return;
        Object* box = gift->giftBoxImage.Get();
        Object* boxParent = box && box->parent() ? box->parent() : gift->gameObject();
        card->SetParent(choices, false);
        card->transform.SetPosition(box ? box->transform.position() : gift->transform().position());
        card->SetActive(true);
        if (auto* entry = card->GetComponent<FreeUpgradeEntry>()) {
            entry->heroData = bot;
            entry->RefreshUI();
        }
        EffectsManager::Pop(nullptr, card);
        // Indices 0, 1 and 2 give x = -380, 0 and 380 in the space of the box's parent, so the
        // spacing follows that parent's scale. The height is then taken from the choices area,
        // which puts the cards in its row.
        Vec3 fanned = boxParent->transform.TransformPoint({index * CARD_SPACING - CARD_SPACING, 0, 0});
        Vec3 target{fanned.x, choices->transform.position().y, fanned.z};
        step->AddTween(engine::Tweens::Move(card->transform, target, 0.5f));
    });
    node->AddAction([placed](PendingActionPtr) {
        Object* card = placed.Get();
        if (!card) return;
        GameEngine* battle = OptionalManager<GameEngine>();
        EffectsManager* effects = OptionalManager<EffectsManager>();
        // The fireworks prefab belongs to the battle engine, so both managers are needed; without
        // them the card lands with the sound alone.
        if (battle && effects)
            effects->PlayAtLocation(battle->lootFireworksPrefab, card->transform.position());
        PlayUpgradeSound();
    });
}

// Ignores taps until the title step has run. Closing the offer before anything else means a second
// tap, on this card or another, finds offerOpen down and cannot raise a second level.
void FreeGiftUI::HandleNanobotChoiceClick(std::shared_ptr<UserHeroData> bot) {
    if (animating || !offerOpen || !bot) return;
    CloseOffer();
    if (bot->level < MAX_BOT_LEVEL) {
        // Raised before the metric and the save, so both carry the new level: a bot at 10 is
        // logged and stored as 11.
        bot->level += 1;
        const CharacterData* character = GameDataManager::GetCharacterDataById(bot->characterID);
        if (MetricsManager* metrics = OptionalManager<MetricsManager>())
            metrics->LogUserMetric("FreeUpgradeNanobot", bot->level, character ? character->GetRarity() : "",
                                   bot->characterID, false);
        if (UserDataManager* users = OptionalManager<UserDataManager>()) users->SaveUser(false, false);
        if (MainMenu* menu = OptionalManager<MainMenu>()) menu->ShowUpgradeView(bot.get());
    }
    // Runs even for a bot already at MAX_BOT_LEVEL, so the box returns whether or not a level was
    // gained.
    OnDoneWithGiftBox();
}

void FreeGiftUI::EndOffer() {
    offerOpen = false;
    SetNavigationInteractable(true);
}

void FreeGiftUI::OnDoneWithGiftBox() {
    Object* box = giftBoxImage.Get();
    if (!box) return;
    // The opening fade deactivated the box, so it has to be active again before it can fade in.
    box->SetActive(true);
    if (auto* image = box->GetComponent<engine::Image>())
        EffectsManager::ActivateAndFadeInGraphic(*image, false);
}

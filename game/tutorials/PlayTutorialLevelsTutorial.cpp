/*
 * Runs the onboarding in one of two forms, chosen in Setup by what the menu shows. On the body
 * picker, a dialog leads to a gift: PresentGift builds a nanobot card and flies it to its page,
 * MoveCardAside parks it while the player picks a body, and SendCardAway drops it and stops the
 * tutorial. On the map, the steps point at the next level and then at its play button. Whatever is
 * blocked, locked, dimmed or set pulsing on the way is recorded in members, so that CleanUp can
 * undo it if the lesson is stopped early.
 */
#include "game/tutorials/PlayTutorialLevelsTutorial.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/services/PublishingService.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/board/GameEngine.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/InfoViewPage.h"
#include "game/menus/LevelEntry.h"
#include "game/menus/LevelPreviewDialog.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MapView.h"
#include "game/menus/NavBar.h"
#include "game/menus/OrganEntry.h"
#include "game/menus/PickBodyView.h"
#include "game/menus/RewardEntry.h"
#include "game/menus/RewardsView.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserHeroData.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"
#include "game/tutorials/TutorialManager.h"

using engine::Ease;
using engine::Tweens;

namespace {

MainMenu* Menu() {
    return OptionalManager<MainMenu>();
}

// Asks the whole hierarchy: a view that is active itself but lies under an inactive parent does
// not count as showing.
bool Showing(const engine::Component* view) {
    return view && view->gameObject()->activeInHierarchy();
}

engine::Object* FlyingLayer() {
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    return flying ? flying->flyingIconsParent.Get() : nullptr;
}

// The node of the first organ's level `slot` (from 0) on the map, or none.
LevelEntry* FirstOrganNode(const ::MapView& map, int slot) {
    // Slots count from 0, so the number of completed levels is also the slot of the next one:
    // after two levels, slot 2 is the third node.
    const std::vector<OrganEntry*> organs = map.organEntries();
    return organs.empty() ? nullptr : organs.front()->EntryAt(slot);
}

engine::Image* CardImage(RewardEntry* card) {
    return card ? card->image.Get() : nullptr;
}

}  // namespace

void PlayTutorialLevelsTutorial::Setup() {
    const UserDataManager* users = OptionalManager<UserDataManager>();
    // Missing user data counts as no completed level.
    completedTutorialLevels =
        users && users->userData ? static_cast<int>(users->userData->levelsCompleted.size()) : 0;
    MainMenu* menu = Menu();
    if (!menu) return;
    const engine::Object* anchor = menu->navBar ? menu->navBar->gameObject() : nullptr;

    // A new player can be on the picker or already on the map. The picker is tested first and
    // returns, so the two sets of steps are never mixed.
    if (completedTutorialLevels == 0 && Showing(menu->pickBodyView.Get())) {
        extraIDForMetrics = "_TapBody";
        AddBodyPickSteps(anchor);
        return;
    }
    // With neither view showing, no step is added at all.
    if (!Showing(menu->mapView.Get())) return;
    std::optional<std::string> text;
    // Set again on each run, because PointAtNextLevel reads them later and an earlier run may have
    // left doPulse on.
    doArrow = true;
    doPulse = false;
    // From three levels on the text stays empty. The steps are still added and point at the next
    // node without a dialog.
    switch (completedTutorialLevels) {
        case 0:
            doPulse = true;
            text = "Oh no, the badbots are in her heart. Let's go!";
            break;
        case 1:
            text = "Keep clearing badbots out of this poor girl's heart!";
            // Sent while the steps are being built, not when one of them shows.
            engine::PublishingService::Current().LogEvent(ONBOARDING_COMPLETE_EVENT);
            break;
        case 2:
            text = "But right now we have to focus on saving this girl";
            break;
        default:
            break;
    }
    // Named by the level to play, not by the count: with one level completed this gives
    // "_TapLevel2".
    extraIDForMetrics = "_TapLevel" + std::to_string(completedTutorialLevels + 1);
    LevelEntry* node = FirstOrganNode(*menu->mapView, completedTutorialLevels);
    nextLevelEntry = node ? node->gameObject() : nullptr;
    AddMapSteps(anchor, text);
}

// ---- the body picker

void PlayTutorialLevelsTutorial::AddBodyPickSteps(const engine::Object* anchor) {
    SetRelativePosition(anchor, 0, INTRO_DIALOG_Y);
    AddStoryDialog("Hey...", "Yes?", true, TutorialTrigger::START_TUTORIAL);
    GetLastStep()->ShowPelloranIcon = true;
    AddStoryDialog("I'm Dr. Brumlin, and I need your help.", std::nullopt, true,
                   TutorialTrigger::AFTER_PREVIOUS);
    AddStoryDialog("Something's wrong with my medical nanobots. They've gone bad.", "No kidding", true,
                   TutorialTrigger::AFTER_PREVIOUS);
    AddStoryDialog("Take this nanobot that I just repaired...", std::nullopt, true,
                   TutorialTrigger::AFTER_PREVIOUS);

    // Has no dialog; it lasts until the first nanobot's page is closed, while PresentGift's
    // animation runs.
    AddTutorialStep(std::nullopt, TutorialTrigger::AFTER_PREVIOUS,
                    TutorialTrigger::AFTER_FIRST_NEW_NANOBOT_CLOSE);
    AddRuntimeActionToLastStep([this] { PresentGift(); });

    SetRelativePosition(anchor, 0, DIALOG_Y);
    AddTutorialStep("...and help me save this girl.", TutorialTrigger::AFTER_PREVIOUS,
                    TutorialTrigger::PICK_BODY);
    SetLastStepAsStory(false, std::nullopt);
    AddRuntimeActionToLastStep([this] { MoveCardAside(); });

    // Waits for no trigger: its action ends the lesson itself by calling StopTutorial.
    AddTutorialStep(std::nullopt, TutorialTrigger::AFTER_PREVIOUS, TutorialTrigger::NONE);
    AddRuntimeActionToLastStep([this] { SendCardAway(); });
}

void PlayTutorialLevelsTutorial::PresentGift() {
    MainMenu* menu = Menu();
    ::PickBodyView* picker = menu ? menu->pickBodyView.Get() : nullptr;
    const UserDataManager* users = OptionalManager<UserDataManager>();
    engine::Object* layer = FlyingLayer();
    if (picker) {
        // Keeps the player from entering a body while the card is being shown. The flag beside it
        // tells CleanUp that the block is this lesson's to lift.
        picker->blockBodyEntering = true;
        blockedBodies_ = true;
    }
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->clipNewNanobot);
    // The block set above outlives this return. MoveCardAside lifts it when it finds no card, and
    // otherwise CleanUp does.
    if (!menu || !layer || !users || !users->userData || users->userData->heroes.empty()) {
        engine::Log::Warning("The onboarding has no first nanobot to present");
        return;
    }
    // The card gets a new object made from the first bot's ID, not the player's own bot.
    heroData = std::make_shared<UserHeroData>(users->userData->heroes.front()->characterID);

    // Only the rewards view's templates are used.
    menu->InstantiateViewIfNecessary(menu->rewardsView, menu->rewardsViewPrefab);
    ::RewardsView* rewards = menu->rewardsView.Get();
    if (!rewards) return;
    rewards->gameObject()->SetActive(false);

    engine::Object* cardObject = engine::Instantiate(rewards->entryPrefab, layer);
    auto* card = cardObject->GetComponent<RewardEntry>();
    // A template without a RewardEntry cannot show a bot, so the copy is destroyed again and not
    // left on the flying layer.
    if (!card) {
        engine::Object::Destroy(cardObject);
        return;
    }
    currentRewardEntry = card;
    card->heroData = heroData;
    card->RefreshUI();
    if (engine::Text* rarity = card->rarityText.Get()) rarity->gameObject()->SetActive(false);
    if (engine::Image* box = card->rarityBox.Get()) box->gameObject()->SetActive(false);
    if (engine::Text* name = card->nameText.Get()) {
        const GameDataManager* content = OptionalManager<GameDataManager>();
        if (const CharacterData* character =
                content ? content->gameData.FindCharacterData(heroData->characterID) : nullptr)
            name->SetText(character->displayName);
        name->gameObject()->SetActive(false);
    }
    // On the flying layer the card draws above the new-nanobot page and under the arrow pointed at it.
    cardObject->transform.SetPosition({0, 0, 0});

    if (engine::Object* particles = rewards->newBotParticles.Get()) {
        // A copy is shown, so the view's own particles stay as they were. It is switched on
        // explicitly, in case the template is inactive.
        engine::Object* shown = engine::Instantiate(*particles, layer);
        shown->transform.SetPosition({0, 0, 0});
        shown->SetActive(true);
        newBotParticles = shown;
    }
    // CARD_DESTINATION is a point in the space of the rewards view's parent and is turned into a
    // world position, as the card lives on another layer. Without a parent it is used as it is.
    const engine::Object* rewardsParent = rewards->gameObject()->parent();
    destination =
        rewardsParent ? rewardsParent->transform.TransformPoint(CARD_DESTINATION) : CARD_DESTINATION;

    // Runs beside the first scaling of the picture below and takes the same CARD_MOVE, so the card
    // has finished rising when the next stage moves it on.
    Tweens::LocalMove(cardObject->transform,
                      cardObject->transform.localPosition() + engine::Vec3{0, CARD_RISE, 0}, CARD_MOVE)
        ->SetEase(Ease::OutQuad);
    engine::Image* image = CardImage(card);
    if (!image) return;
    image->transform().SetLocalScale({CARD_START_SCALE, CARD_START_SCALE, 1});

    // The later stages hold a handle and not the pointer, because the card can be destroyed before
    // they run.
    engine::Handle<RewardEntry> held = card;
    // Three stages in order: the picture grows, the card flies to its place while the page fades
    // in, and last the arrow appears and the page can be closed.
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    root->AddTween(Tweens::Scale(image->transform(), {CARD_GROWN_SCALE, CARD_GROWN_SCALE, 1}, CARD_MOVE)
                       ->SetEase(Ease::OutQuad));
    root->AddAction([this, held](PendingActionPtr node) {
        RewardEntry* flying = held.Get();
        MainMenu* menu = Menu();
        if (!flying || !menu) return;
        // Only the picture's scaling is added to the node. The move lasts just as long, so waiting
        // for the one covers the other.
        Tweens::Move(flying->gameObject()->transform, destination, CARD_MOVE)->SetEase(Ease::InQuad);
        if (engine::Image* picture = CardImage(flying))
            node->AddTween(
                Tweens::Scale(picture->transform(), {CARD_PAGE_SCALE, CARD_PAGE_SCALE, 1}, CARD_MOVE)
                    ->SetEase(Ease::InQuad));
        menu->ShowNewNanobotView(nullptr, heroData.get());
        InfoViewPage* page = menu->newNanobotView.Get();
        if (!page) return;
        // Undone by UnhideForSimple in MoveCardAside, once the page has been closed.
        page->HideForSimple();
        // The page must not be closed while it fades in, or the step would end with the card still
        // in flight. The last stage unlocks it.
        LockNewNanobotPage(true);
        engine::Object* pageObject = page->gameObject();
        auto* group = pageObject->GetComponent<engine::Group>();
        // The fade works on a group's alpha, so a page that has none is given one.
        if (!group) group = pageObject->AddComponent<engine::Group>();
        // Set at once because the fade starts late; otherwise the page would stand fully visible
        // through the delay and then vanish.
        group->SetAlpha(0);
        engine::UiTweens::GroupFade(*group, 1, PAGE_FADE)->SetDelay(PAGE_FADE_DELAY)->SetEase(Ease::InQuad);
        if (DialogManager* dialogs = OptionalManager<DialogManager>()) dialogs->DelayBlurEffect(0, CARD_MOVE);
    });
    root->AddAction([this, held](PendingActionPtr) {
        // The arrow needs the card, but the unlocking after it does not: the page must become
        // closable even if the card is gone.
        if (RewardEntry* shown = held.Get()) PointArrow(shown->gameObject(), 25, true, Tap, true);
        LockNewNanobotPage(false);
    });
}

void PlayTutorialLevelsTutorial::LockNewNanobotPage(bool locked) {
    MainMenu* menu = Menu();
    // Locking takes the menu's current page, while unlocking takes the one remembered, so the same
    // close button that was hidden is shown again.
    InfoViewPage* page = locked ? (menu ? menu->newNanobotView.Get() : nullptr) : lockedPage_.Get();
    if (page)
        if (engine::Button* close = page->closeButton.Get()) close->gameObject()->SetActive(!locked);
    lockedPage_ = locked ? page : nullptr;
    // The dimmer's tap target is made tappable again only if this lesson had locked it, so an
    // unlock without a lock leaves it alone.
    if (locked || vignetteLocked_)
        if (engine::Button* vignette = DimmerTapTarget()) vignette->SetInteractable(!locked);
    vignetteLocked_ = locked;
}

void PlayTutorialLevelsTutorial::MoveCardAside() {
    engine::Log::Debug("STEP TWO");
    MainMenu* menu = Menu();
    if (InfoViewPage* page = menu ? menu->newNanobotView.Get() : nullptr) page->UnhideForSimple();
    ::PickBodyView* picker = menu ? menu->pickBodyView.Get() : nullptr;
    // Set while entering is still blocked, so the delay is in place by the time the block is
    // lifted.
    if (picker) picker->delayBodyEntering = BODY_ENTER_DELAY;
    if (engine::Object* particles = newBotParticles.Get()) engine::Object::Destroy(particles);
    newBotParticles.Reset();
    RewardEntry* card = currentRewardEntry.Get();
    // Without a card there is no animation whose end could lift the block, so it is lifted here.
    if (!card) {
        if (picker) picker->blockBodyEntering = false;
        blockedBodies_ = false;
        return;
    }
    engine::Transform& place = card->gameObject()->transform;
    Tweens::Scale(place, CARD_ASIDE_SCALE, CARD_MOVE);
    engine::Handle<RewardEntry> held = card;
    engine::Handle<::PickBodyView> heldPicker = picker;
    // The rest waits for this move to end: only then does the card bob, can a body be entered and
    // does the arrow appear.
    Tweens::LocalMove(place, place.localPosition() + engine::Vec3{0, CARD_ASIDE_RISE, 0}, CARD_MOVE)
        ->OnComplete([this, held, heldPicker] {
            if (RewardEntry* bobbing = held.Get()) {
                engine::Transform& at = bobbing->gameObject()->transform;
                // Starts from the place just reached and goes back and forth without end, until
                // SendCardAway kills it.
                Tweens::LocalMove(at, at.localPosition() + engine::Vec3{0, CARD_BOB, 0}, 1)
                    ->SetEase(Ease::Linear)
                    ->SetLoops(-1, engine::LoopType::Yoyo);
            }
            // Reached even when the card is gone, so a lost card does not leave the picker
            // blocked.
            if (::PickBodyView* view = heldPicker.Get()) view->blockBodyEntering = false;
            blockedBodies_ = false;
            MainMenu* menu = Menu();
            if (menu && menu->navBar) PointArrow(menu->navBar->gameObject(), BODY_ARROW_Y, true, Tap, true);
        });
}

void PlayTutorialLevelsTutorial::SendCardAway() {
    if (RewardEntry* card = currentRewardEntry.Get()) {
        engine::Transform& place = card->gameObject()->transform;
        // The endless bob moves the same transform and would fight the drop, so it has to end
        // first.
        Tweens::Kill(place);
        Tweens::LocalMove(place, place.localPosition() - engine::Vec3{0, CARD_DROP, 0}, CARD_MOVE)
            ->SetEase(Ease::InCubic);
        engine::Handle<RewardEntry> held = card;
        // The closure holds only the card's handle and nothing of the lesson, so the card can
        // finish falling after the tutorial has stopped.
        Tweens::Scale(place, CARD_GONE_SCALE, CARD_MOVE)->SetEase(Ease::InCubic)->OnComplete([held] {
            RewardEntry* gone = held.Get();
            if (!gone) return;
            // The burst uses a prefab of the battle engine. Without one the card is destroyed with
            // no effect.
            GameEngine* battle = OptionalManager<GameEngine>();
            if (EffectsManager* effects = OptionalManager<EffectsManager>(); effects && battle)
                effects->PlayAtLocation(battle->fourOfAKindParticlePrefab,
                                        gone->gameObject()->transform.position());
            engine::Object::Destroy(gone->gameObject());
        });
    }
    // Lets go of the card at once; from here the tween's own handle looks after destroying it.
    currentRewardEntry.Reset();
    if (TutorialManager* tutorials = OptionalManager<TutorialManager>()) tutorials->StopTutorial();
}

// ---- the map

void PlayTutorialLevelsTutorial::AddMapSteps(const engine::Object* anchor,
                                             const std::optional<std::string>& text) {
    SetRelativePosition(anchor, 0, DIALOG_Y);
    AddTutorialStep(text, TutorialTrigger::START_TUTORIAL, TutorialTrigger::TAP_LEVEL);
    // With no text there is no dialog to set up as a story.
    if (text) SetLastStepAsStory(false, std::nullopt);
    AddRuntimeActionToLastStep([this] { PointAtNextLevel(); });
    AddTutorialStep(std::nullopt, TutorialTrigger::AFTER_PREVIOUS, TutorialTrigger::START_GAME);
    AddRuntimeActionToLastStep([this] { PointAtPlayButton(); });
}

void PlayTutorialLevelsTutorial::PointAtNextLevel() {
    MainMenu* menu = Menu();
    ::MapView* map = menu ? menu->mapView.Get() : nullptr;
    DialogManager* dialogs = OptionalManager<DialogManager>();
    if (!map) return;
    if (dialogs) {
        // The entry is kept for PointAtPlayButton or CleanUp to remove. The loop below includes
        // the next level: with two completed, slots 0, 1 and 2 are lifted.
        mapDimmer_ = dialogs->Blur(DialogManager::DIALOG_LAYER, nullptr, 0, MAP_DIMMER_OPACITY, 0);
        // The completed levels and the next one stand above it.
        for (int slot = 0; slot <= completedTutorialLevels; ++slot)
            if (LevelEntry* node = FirstOrganNode(*map, slot))
                dialogs->RelayerAboveBlur(node->gameObject(), true);
    }
    engine::Object* node = nextLevelEntry.Get();
    if (doArrow && node) PointArrow(node, NODE_ARROW_Y, true, Tap, !doPulse);
    if (doPulse) {
        if (node) {
            // Begins at full size, so that the pulse swings between 1 and NODE_PULSE whatever
            // scale the node had.
            node->transform.SetLocalScale({1, 1, 1});
            Tweens::Scale(node->transform, {NODE_PULSE, NODE_PULSE, 1}, 0.5f)
                ->SetLoops(-1, engine::LoopType::Yoyo);
            pulsingNode_ = true;
        }
        // While the node pulses the swirl is switched off. Otherwise it stays, and its particles
        // move to the layer used under a dimmer.
        map->ToggleSwirly(false);
    } else if (engine::Object* swirl = map->swirly.Get()) {
        if (auto* particles = swirl->GetComponent<engine::ParticleRenderer>())
            particles->sortingLayerName = DIMMED_PARTICLES_LAYER;
    }
    // Read by the preview that the coming tap opens, so it has to be set before the player can
    // tap. CleanUp takes it back.
    map->forceNextPreviewDialogPlay = true;
}

void PlayTutorialLevelsTutorial::PointAtPlayButton() {
    // The map's dimmer goes before the arrow at the play button is placed, and its entry is
    // forgotten so that CleanUp does not remove it twice.
    if (DialogManager* dialogs = OptionalManager<DialogManager>(); dialogs && mapDimmer_)
        dialogs->Unblur(*mapDimmer_);
    mapDimmer_.reset();
    MainMenu* menu = Menu();
    ::MapView* map = menu ? menu->mapView.Get() : nullptr;
    engine::Object* previewObject = map ? map->levelPreviewDialog.Get() : nullptr;
    const auto* preview = previewObject ? previewObject->GetComponent<LevelPreviewDialog>() : nullptr;
    if (preview) PointArrow(preview->playButton.Get(), PLAY_ARROW_Y, false, "", true);
    if (engine::Object* node = nextLevelEntry.Get()) {
        // Killed before the scale is set, since a running pulse would overwrite it in the next
        // frame. A node that never pulsed just gets the scale 1.
        Tweens::Kill(node->transform);
        node->transform.SetLocalScale({1, 1, 1});
    }
    pulsingNode_ = false;
}

void PlayTutorialLevelsTutorial::CleanUp() {
    MainMenu* menu = Menu();
    // Covers a stop before the card has been parked. After that the flag is off and the picker is
    // left alone.
    if (blockedBodies_)
        if (::PickBodyView* picker = menu ? menu->pickBodyView.Get() : nullptr)
            picker->blockBodyEntering = false;
    blockedBodies_ = false;
    // Either one may be held alone, as the lock also works when there is no page, so both are
    // asked.
    if (lockedPage_ || vignetteLocked_) LockNewNanobotPage(false);
    if (DialogManager* dialogs = OptionalManager<DialogManager>(); dialogs && mapDimmer_)
        dialogs->Unblur(*mapDimmer_);
    mapDimmer_.reset();
    // Only a node this lesson still pulses is reset; PointAtPlayButton clears the flag when it has
    // done so itself.
    if (pulsingNode_)
        if (engine::Object* node = nextLevelEntry.Get()) {
            Tweens::Kill(node->transform);
            node->transform.SetLocalScale({1, 1, 1});
        }
    pulsingNode_ = false;
    // The preview the lesson made undismissable is a normal one again.
    if (::MapView* map = menu ? menu->mapView.Get() : nullptr) map->forceNextPreviewDialogPlay = false;
}

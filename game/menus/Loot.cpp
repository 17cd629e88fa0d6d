/*
 * Fills the reward widget from its record and queues the flights at whose end the widget destroys
 * itself. RefreshUI first hides the picture and the label, then shows what the record calls for,
 * and finishes in UpdateSize, which also sizes the spare-part card just found. The two flight
 * methods append steps to a PendingAction, and since objects may be gone by the time a step runs,
 * the steps carry handles and look them up again. Widgets that land on the same tab share its
 * receivedLoot flag: the first to land plays the effects and refreshes the total, the later ones
 * only wait.
 */
#include "game/menus/Loot.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/GameEngine.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/CurrencyDropDown.h"
#include "game/menus/SparePart.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserLootData.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

using engine::Handle;
using engine::Object;

namespace {

// The prefab is read from the battle's GameEngine, so without one, or without the effects manager,
// no fireworks play and the landing goes on.
void PlayFireworksAt(engine::Vec3 position) {
    GameEngine* battle = OptionalManager<GameEngine>();
    EffectsManager* effects = OptionalManager<EffectsManager>();
    if (battle && effects) effects->PlayAtLocation(battle->particleFireworksPrefab, position);
}

// Takes a pointer to a member, so the clip is read only after the live manager has been checked.
void PlaySound(const AudioClipData AudioManager::*clip) {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->*clip);
}

}  // namespace

void Loot::RefreshUI() {
    engine::Image* picture = icon.Get();
    engine::Text* amount = quantity.Get();
    // Both are hidden before the record is looked at, so the early return below leaves nothing of
    // an earlier item on screen.
    if (picture) picture->gameObject()->SetActive(false);
    if (amount) amount->gameObject()->SetActive(false);
    if (!lootData) {
        engine::Log::Warning("Loot.RefreshUI without a loot record: nothing shown");
        return;
    }
    // An ANIMAL record keeps its label hidden. Any other type with quantity 3 shows "+3", or "?"
    // in preview mode.
    if (lootData->type != LootType::ANIMAL && amount) {
        amount->gameObject()->SetActive(true);
        amount->SetText(previewMode ? "?" : "+" + std::to_string(lootData->quantity));
    }
    if (picture && SparePart::ShowLootOn(*picture, *lootData))
        if (auto* card = picture->gameObject()->GetComponentInChildren<SparePart>(true))
            sparePart = card->gameObject();
    // Comes last because it sizes the card through sparePart, which has only just been set.
    UpdateSize();
}

void Loot::UpdateSize() {
    engine::Image* picture = icon.Get();
    if (!picture) return;
    engine::Vec2 size = transform().rect().size();
    picture->transform().SetSize(size);
    if (Object* card = sparePart.Get()) card->transform.SetSize(size);
}

void Loot::HideQuantity() {
    if (engine::Text* amount = quantity.Get()) amount->gameObject()->SetActive(false);
}

void Loot::PlaySparklyTrail() {
    if (engine::ParticleSystem* trail = sparklyTrail.Get()) trail->Play();
}

void Loot::StopSparklyTrail() {
    if (engine::ParticleSystem* trail = sparklyTrail.Get()) trail->Stop();
}

void Loot::FlyToCurrencyDropDownAndDie(PendingActionPtr invoker, CurrencyDropDown* tab, bool changeScale,
                                       float rateOverDistance) {
    // A caller with no sequence of its own may pass null; the steps then go onto a new root
    // action.
    if (!invoker) invoker = AnimationManager::GetNewRootAction();
    Handle<Loot> self(this);
    Handle<CurrencyDropDown> target(tab);

    // If the widget, the tab or the flying-icon manager is missing, this step adds no flight, but
    // the steps queued after it still run and make their own checks.
    invoker->AddAction([self, target, changeScale, rateOverDistance](PendingActionPtr step) {
        Loot* loot = self.Get();
        CurrencyDropDown* tab = target.Get();
        FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
        if (!loot || !tab || !flying) return;
        // Done when the step runs, not when it is queued, so the amount stays readable while
        // earlier steps of the sequence play.
        loot->HideQuantity();
        // The rate is set before Play so that the trail starts with the density asked for.
        if (engine::ParticleSystem* trail = loot->sparklyTrail.Get())
            trail->emission.rateOverDistance = engine::MinMaxCurve(rateOverDistance);
        loot->PlaySparklyTrail();
        tab->Show();
        Object* widget = loot->gameObject();
        flying->Fly(step, widget, widget->transform.position(), tab->restingPosition(), 0,
                    TAB_FLIGHT_DURATION, {}, engine::Ease::InQuad, true, 0, true);
        // The tween is not given the step, so it runs beside the flight. At 0.5 seconds against
        // 0.75, it is over before the widget lands.
        if (changeScale) engine::Tweens::Scale(widget->transform, 0.5f, TAB_SHRINK_DURATION);
    });

    invoker->AddAction([self, target](PendingActionPtr step) {
        Loot* loot = self.Get();
        CurrencyDropDown* tab = target.Get();
        if (!loot || !tab) return;
        // Only the picture goes; the widget itself lives on until the last step destroys it.
        if (engine::Image* picture = loot->icon.Get()) picture->gameObject()->SetActive(false);
        // A later widget on the same tab skips the pop, the sound and the refresh, and waits two
        // pop lengths instead.
        if (tab->receivedLoot) {
            step->AddPause(2 * AnimationManager::POP_DURATION);
            return;
        }
        tab->receivedLoot = true;
        if (engine::Image* tabIcon = tab->icon.Get()) {
            EffectsManager::Pop(step, tabIcon->gameObject());
            PlayFireworksAt(tabIcon->transform().position());
        }
        PlaySound(&AudioManager::clipUpgradeNanobot);
        UserDataManager* users = OptionalManager<UserDataManager>();
        // The total is read afresh from the player's data, not summed here: if the player owns 12
        // after being given 3, the tab shows 12. The award must therefore be in the player's data
        // before the landing.
        if (users && tab->lootData && loot->lootData) {
            const UserLootData& item = *loot->lootData;
            tab->lootData->quantity =
                users->userData->GetLootQuantity(item.type, item.characterID, item.species, item.color);
        }
        tab->RefreshUI();
    });

    // A pause plays from when it is made: this one is made once the landing is over.
    invoker->AddAction([](PendingActionPtr step) { step->AddPause(LANDED_PAUSE); });

    // Widgets sharing a tab each come here, hence the toBeRemoved check. The widget is destroyed
    // even when the tab has already gone.
    invoker->AddAction([self, target](PendingActionPtr) {
        CurrencyDropDown* tab = target.Get();
        if (tab && !tab->toBeRemoved) tab->Remove();
        if (Loot* loot = self.Get()) Object::Destroy(loot->gameObject());
    });
}

void Loot::FlyToCostAndDie(PendingActionPtr invoker, Object* costIcon, float rateOverDistance,
                           bool playSound) {
    if (!invoker) invoker = AnimationManager::GetNewRootAction();
    HideQuantity();
    Handle<Loot> self(this);
    Handle<Object> cost(costIcon);

    invoker->AddAction([self, cost, rateOverDistance](PendingActionPtr step) {
        Loot* loot = self.Get();
        Object* target = cost.Get();
        FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
        if (!loot || !target || !flying) return;
        if (engine::ParticleSystem* trail = loot->sparklyTrail.Get())
            trail->emission.rateOverDistance = engine::MinMaxCurve(rateOverDistance);
        loot->PlaySparklyTrail();
        Object* widget = loot->gameObject();
        flying->Fly(step, widget, widget->transform.position(), target->transform.position(), 0,
                    COST_FLIGHT_DURATION, {}, engine::Ease::InQuad, true, 0, true);
    });

    // Only a missing widget stops this step. With the cost icon gone, the pop and fireworks are
    // skipped, but the picture is still hidden and the widget still destroyed.
    invoker->AddAction([self, cost, playSound](PendingActionPtr step) {
        Loot* loot = self.Get();
        if (!loot) return;
        if (engine::Image* picture = loot->icon.Get()) picture->gameObject()->SetActive(false);
        if (Object* target = cost.Get()) {
            EffectsManager::FastPop(step, target);
            PlayFireworksAt(target->transform.position());
        }
        if (playSound) PlaySound(&AudioManager::clipGetStar);
        Handle<Object> widget(loot->gameObject());
        // The tween changes nothing and serves as a timer. It is not tied to the step, so the
        // sequence need not wait for it, and its callback holds a handle in case the widget goes
        // earlier.
        engine::Tweens::Float(0, 1, LANDED_PAUSE, [](float) {})
            ->SetTarget(engine::TweenTarget::Of(*loot->gameObject()))
            ->OnComplete([widget] {
                if (Object* gone = widget.Get()) Object::Destroy(gone);
            });
    });
}

void Loot::HandleClick() {
    if (DialogManager* dialogs = OptionalManager<DialogManager>()) dialogs->ShowMetaReferenceGuide(0);
}

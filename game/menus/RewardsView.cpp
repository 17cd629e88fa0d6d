/*
 * Runs the screen after a finished level: the stars and the experience gain, then a moving belt of
 * crates to tap open, then the way back to the menus or into the next level. Load clears the last
 * visit, has DecideCrates grant and save the contents, and queues the opening; a tap then reveals
 * what is already owned, except for the three-bot choice, which is granted at the pick. Steps are
 * queued as pending actions that hold handles, since the screen or a card may be gone when they
 * run. clickedOnCrate, cratesLeftToClick and currentRewardEntry carry the state between them.
 */
#include "game/menus/RewardsView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/LessonRules.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/content/LessonGates.h"
#include "game/menus/CurrencyDropDown.h"
#include "game/menus/InfoViewPage.h"
#include "game/menus/Loot.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuLessonHook.h"
#include "game/menus/MenuWidgetTemplates.h"
#include "game/menus/NavBar.h"
#include "game/menus/PlayerXPCircleBar.h"
#include "game/menus/RewardEntry.h"
#include "game/menus/RewardTemplates.h"
#include "game/menus/StarEntry.h"
#include "game/menus/TopBar.h"
#include "game/player/MetricsManager.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserHeroData.h"
#include "game/player/UserLootData.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/SortingLayerNames.h"
#include "game/presentation/TemplateParts.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/Hook.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"

using engine::Object;
using engine::Tweens;
using engine::Vec3;

namespace {

// Null without a user data manager. DecideCrates then grants nothing, and a picked bot is not
// recorded.
UserData* Record() {
    UserDataManager* users = OptionalManager<UserDataManager>();
    return users ? users->userData.get() : nullptr;
}

void Save() {
    if (UserDataManager* users = OptionalManager<UserDataManager>()) users->SaveUser(false, false);
}

void Metric(const std::string& category, int value, const std::string& sc, const std::string& ssc) {
    if (MetricsManager* metrics = OptionalManager<MetricsManager>())
        metrics->LogUserMetric(category, value, sc, ssc, false);
}

// Takes a pointer to member, so a caller can name the clip without first checking that there is an
// audio manager; without one nothing plays.
void Play(AudioClipData AudioManager::*clip) {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->*clip);
}

// A lesson counts here only when it fixes the reward bots, so a result that is not null means
// setRewardAnimals may be dereferenced, as Load does for its size.
const LessonRules* RewardTutorial(const LevelData* level) {
    const LessonRules* tutorial = level ? level->GetTutorial() : nullptr;
    return tutorial && tutorial->setRewardAnimals ? tutorial : nullptr;
}

// The battle's loot widget, or the menus' own when the battle has none.
engine::Template LootPrefab() {
    GameEngine* battle = OptionalManager<GameEngine>();
    return battle && !battle->lootPrefab.empty() ? battle->lootPrefab : RewardTemplates::Loot();
}

// A card coming out of a crate draws above the screen's particles, on a surface of its own that takes its
// own taps; once it rests in its holder it goes back to the screen's order.
void DrawAbove(Object* card, const char* layer, int order) {
    auto* surface = card->AddComponent<engine::Surface>();
    surface->SetOverrideSorting(true);
    surface->SetSortingLayerName(layer);
    surface->SetSortingOrder(order);
    card->AddComponent<engine::Raycaster>();
}

// Undoes DrawAbove in reverse order. It expects both components, so a card must have gone through
// DrawAbove first, as AnimateBot and AnimateBotChoice see to.
void DrawWithTheScreen(Object* card) {
    Object::Destroy(card->GetComponent<engine::Raycaster>());
    Object::Destroy(card->GetComponent<engine::Surface>());
}

// This picture is also the crate's state: enabled means closed, disabled means opened. A tap and
// the boss reveal disable it, CrateClosed reads it and Load enables it again.
engine::Image* CrateImage(Object* crate) {
    return crate ? crate->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

// ---- the screen

void RewardsView::Start() {
    Object* crates = cratesParent.Get();
    if (!crates) return;
    engine::Handle<RewardsView> self(this);
    for (int i = 0; i < crates->childCount(); ++i) {
        engine::Handle<Object> crate(crates->GetChild(i));
        // BuildTemplate gives the crates a button without an action, and the tap is connected
        // here. A crate that is gone by then arrives as null, which OnCrateClick ignores.
        if (auto* button = crate->GetComponent<engine::Button>())
            button->onClick.AddListener([self, crate] {
                if (RewardsView* live = self.Get()) live->OnCrateClick(crate.Get());
            });
    }
}

std::string RewardsView::BonusText(float dropRateMultiplier, float lootMultiplier) {
    // A drop rate of 1 or less gives empty text whatever the loot multiplier is. With only the
    // drop rate raised the sentence ends in "!"; with both raised the loot part follows after a
    // comma.
    if (dropRateMultiplier <= 1) return "";
    std::string text = Grid::LineBonusToText(dropRateMultiplier) + " Bonus Rare Drop Rate";
    return text + (lootMultiplier > 1 ? ", " + Grid::LineBonusToText(lootMultiplier) + " Bonus Loot!" : "!");
}

void RewardsView::Load() {
    // The victory leaves its dimmer to this screen, whose crate drop takes it; until then it dims only what
    // lies behind the screen, which draws over it.
    if (DialogManager* dialogs = OptionalManager<DialogManager>(); dialogs && !dialogs->blurStack.empty()) {
        DialogManager::BlurData& victory = dialogs->blurStack.back();
        victory.layer = SortingLayerNames::BACKGROUND;
        victory.duration = 0;
        victory.Activate();
    }
    // Cards and loot of the last visit are removed from the last child to the first, so a removal
    // cannot move a child that is still to come.
    if (Object* parent = newAnimalsParent.Get())
        for (int i = parent->childCount() - 1; i >= 0; --i) Object::Destroy(parent->GetChild(i));
    crateShift = 0;
    blockingAction = nullptr;
    starsDone = false;
    autoPlayNextLevel = false;
    currentRewardEntry = {};
    Object* crates = cratesParent.Get();
    if (crates) crates->SetActive(true);
    if (Object* particles = newBotParticles.Get()) particles->SetActive(false);
    if (Object* done = doneButton.Get())
        if (auto* label = done->GetComponentInChildren<engine::Text>()) label->SetText("Done");
    if (crates)
        for (int i = 0; i < crates->childCount(); ++i) {
            Object* crate = crates->GetChild(i);
            if (engine::Image* image = CrateImage(crate)) image->SetEnabled(true);
            // Child i stands at belt index i, which fits the crateShift of 0 set above.
            // ShiftCrates relies on this pairing, so the two resets belong together.
            crate->transform.SetAnchoredPosition(CrateIndexToPosition(i).xy());
        }
    // The boss card hangs in the crate phase's group and not under newAnimalsParent, so the
    // clearing above misses it.
    if (Object* boss = bestEntry.Get()) Object::Destroy(boss);
    bestEntry = {};

    clickedOnCrate = false;
    maxCrates = 3;
    foundBoss = false;
    const LessonRules* tutorial = RewardTutorial(justFinishedLevelData);
    if (tutorial) {
        // One crate when the lesson puts its three bots together, otherwise one for each fixed
        // bot: a list of two gives two crates.
        maxCrates =
            tutorial->threeRewardsInOneCrate ? 1 : static_cast<int>(tutorial->setRewardAnimals->size());
        // Counts as found from the start, so a lesson with fixed rewards ends without the boss
        // reveal.
        foundBoss = true;
    }
    // The middle holder is always on, the outer two only for three crates. A single bot comes to
    // rest in the middle.
    if (Object* holders = holdersParent.Get())
        for (int i = 0; i < holders->childCount(); ++i)
            holders->GetChild(i)->SetActive(i == 1 || maxCrates == 3);

    // The two groups are the two phases and take turns: the stars start visible, the crates
    // hidden. OnStarsDone swaps them.
    if (engine::Group* group = toFade1.Get()) {
        group->SetAlpha(1);
        group->gameObject()->SetActive(true);
    }
    if (engine::Group* group = toFade2.Get()) {
        group->SetAlpha(0);
        group->gameObject()->SetActive(false);
    }
    GameEngine* battle = OptionalManager<GameEngine>();
    const float dropRate = battle ? battle->dropRateMultiplier : 1;
    const float lootRate = battle ? battle->lootMultiplier : 1;
    if (engine::Text* bonus = bonusDropRateText.Get()) {
        bonus->gameObject()->SetActive(dropRate > 1 || lootRate > 1);
        bonus->SetText(BonusText(dropRate, lootRate));
    }
    // The running conveyor is stopped before the belt is put back, or it would go on moving it.
    // StartConveyor also needs the belt at x 0, because its loops add up from there.
    if (conveyorTween) conveyorTween->Kill();
    conveyorTween = nullptr;
    if (crates) {
        Tweens::Kill(crates->transform);
        const Vec3 at = crates->transform.localPosition();
        crates->transform.SetLocalPosition({0, at.y, 0});
    }
    if (Object* button = starsDoneButton.Get()) button->SetActive(false);
    if (Object* button = doneButton.Get()) button->SetActive(false);
    PlayerXPCircleBar* ring = xpBar.Get();
    if (ring)
        if (auto* group = ring->GetComponent<engine::Group>()) group->SetAlpha(1);
    lootToCollectAtEnd.clear();

    UserData* user = Record();
    LevelManager* levels = OptionalManager<LevelManager>();
    droppedLoot =
        levels ? LevelManager::EnemiesKilledToDroppedLoot(user, justFinishedLevelData, levels->enemiesKilled)
               : std::vector<std::shared_ptr<UserLootData>>{};
    // The choice takes three bots out of one crate, so maxCrates alone would ask for too few. With
    // two drops an ordinary level goes down from 3 crates to 2, while a choice goes to 0, as it
    // cannot be offered in part. After this, no crate index runs past droppedLoot.
    const int needed = tutorial && tutorial->threeRewardsInOneCrate ? 3 : maxCrates;
    if (static_cast<int>(droppedLoot.size()) < needed) {
        engine::Log::Warning("the level dropped " + std::to_string(droppedLoot.size()) + " bots for " +
                             std::to_string(needed) + " crates; the crates are fewer");
        maxCrates = tutorial && tutorial->threeRewardsInOneCrate ? 0 : static_cast<int>(droppedLoot.size());
    }
    cratesLeftToClick = maxCrates;
    bossCharacter = justFinishedLevelData ? justFinishedLevelData->GetBoss() : nullptr;
    // A boss the player already owns needs no reveal at the end. DecideCrates can still set the
    // flag when one of the crates turns out to hold the boss.
    if (bossCharacter && user && user->HasHero(bossCharacter->name)) foundBoss = true;
    // Must come before DecideCrates, which ties outcome i to droppedLoot[i]. A single crate keeps
    // its order, because entry 0 is taken as the crate's own bot there.
    if (maxCrates != 1) GameEngine::Shuffle(droppedLoot);
    DecideCrates();

    const int gain = user ? user->lastXPGain : 0;
    if (ring) {
        ring->PreAnimateRefresh(gain);
        if (engine::Text* change = ring->changeText.Get()) change->SetText("+" + std::to_string(gain));
        // Nearly zero, so that the first step of the opening can make the ring pop up from
        // nothing.
        ring->transform().SetLocalScale({0.01f, 0.01f, 1});
    }
    if (engine::Image* light = rays.Get()) {
        // The rays turn for 20 seconds, so the turn of an earlier visit may still be running and
        // would fight the reset angle.
        Tweens::Kill(light->transform());
        light->transform().SetLocalEulerAngles({0, 0, 0});
        light->gameObject()->SetActive(false);
    }
    if (Object* particles = winParticles.Get()) particles->SetActive(false);
    if (Object* stars = starsParent.Get())
        for (int i = 0; i < stars->childCount(); ++i) stars->GetChild(i)->SetActive(false);

    // The opening sequence.
    engine::Handle<RewardsView> self(this);
    // The steps below run in order: the ring pops up, the gain is shown, the star rows appear if
    // there are enough goals, and OnStarsDone goes on to the crates. They capture a handle and
    // look the screen up anew, since it may be gone by then.
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    root->AddAction([self](PendingActionPtr step) {
        RewardsView* view = self.Get();
        if (!view) return;
        if (PlayerXPCircleBar* bar = view->xpBar.Get()) {
            // Grows to 2 in half a second and settles at 1.5 in another quarter. Only this
            // sequence is added to the step; the light's fade and slow turn run beside it and hold
            // nothing up.
            engine::SequencePtr pop = Tweens::NewSequence();
            pop->Append(Tweens::Scale(bar->transform(), {2, 2, 1}, 0.5f));
            pop->Append(Tweens::Scale(bar->transform(), {1.5f, 1.5f, 1}, 0.25f));
            pop->SetEase(engine::Ease::OutQuad);
            step->AddTween(pop);
        }
        Play(&AudioManager::clipWallRepair);
        if (engine::Image* light = view->rays.Get()) {
            light->gameObject()->SetActive(true);
            engine::Color c = light->color();
            // Made transparent first, so the rays fade in to 0.25, the strength they have in the
            // template.
            c.a = 0;
            light->SetColor(c);
            engine::UiTweens::Fade(*light, 0.25f, 0.25f);
            Tweens::Rotate(light->transform(), {0, 0, -180}, 20);
        }
        if (Object* particles = view->winParticles.Get()) particles->SetActive(true);
    });
    root->AddAction([self, gain](PendingActionPtr step) {
        if (RewardsView* view = self.Get())
            if (PlayerXPCircleBar* bar = view->xpBar.Get()) bar->AnimateFrom(step, gain, 1.5f);
    });
    if (justFinishedLevelData && justFinishedLevelData->GetLevelNum(0) == 1)
        root->AddAction([](PendingActionPtr step) { step->AddPause(0.5f); });
    const int goals = justFinishedLevelData ? static_cast<int>(justFinishedLevelData->stars.size()) : 0;
    // With fewer than two goals the rows and the "Next" button stay hidden as Load left them, and
    // the sequence goes straight on to its last pause.
    if (goals >= 2) {
        root->AddAction([self](PendingActionPtr step) {
            RewardsView* view = self.Get();
            if (!view || !view->justFinishedLevelData) return;
            if (Object* button = view->starsDoneButton.Get()) button->SetActive(true);
            Object* rows = view->starsParent.Get();
            const std::vector<StarData>& stars = view->justFinishedLevelData->stars;
            std::vector<std::pair<engine::Handle<StarEntry>, bool>> shown;
            // Bounded by both lists: with the template's three rows, a fourth goal would not be
            // shown.
            for (size_t i = 0; rows && i < stars.size() && static_cast<int>(i) < rows->childCount(); ++i) {
                Object* row = rows->GetChild(static_cast<int>(i));
                row->SetActive(true);
                // Active but transparent, so the rows are in place before the Show steps queued
                // below bring them in one after another.
                if (auto* group = row->GetComponent<engine::Group>()) group->SetAlpha(0);
                auto* entry = row->GetComponent<StarEntry>();
                // A row without the component gets no Show step, and the others keep their own
                // goals because i counts rows, not entries.
                if (!entry) continue;
                const bool filled = stars[i].Fulfilled();
                entry->RefreshUI(filled, stars[i].description(), stars[i].ProgressText());
                shown.emplace_back(engine::Handle<StarEntry>(entry), filled);
            }
            // Queued on this step and not on the root, so the rows are done before the closing
            // pause and OnStarsDone. Half a second separates one row from the next.
            for (const auto& [entry, filled] : shown) {
                step->AddAction([entry, filled](PendingActionPtr show) {
                    if (StarEntry* live = entry.Get()) live->Show(show, filled);
                });
                step->AddAction([](PendingActionPtr pause) { pause->AddPause(0.5f); });
            }
        });
        root->AddAction([](PendingActionPtr step) { step->AddPause(0.5f); });
    }
    root->AddAction([](PendingActionPtr step) { step->AddPause(0.5f); });
    root->AddAction([self](PendingActionPtr) {
        // The "Next" button may have called this earlier. The starsDone flag then turns this late
        // call into nothing, so the crates do not fall twice.
        if (RewardsView* view = self.Get()) view->OnStarsDone();
    });
}

void RewardsView::DecideCrates() {
    outcomes.clear();
    UserData* user = Record();
    const LessonRules* tutorial = RewardTutorial(justFinishedLevelData);
    // Without a record the list stays empty, and a tap in an ordinary level opens a crate with
    // nothing in it.
    if (!user) return;
    // A three-bot choice is a live pick, granted when made; but when the crate's own bot is owned already
    // the crate gives its spare parts and offers no choice.
    if (tutorial && tutorial->threeRewardsInOneCrate &&
        (droppedLoot.empty() || !user->HasHero(droppedLoot[0]->characterID.value_or(""))))
        return;
    const int levelNum = justFinishedLevelData ? justFinishedLevelData->GetLevelNum(0) : 0;
    // Outcomes belong to the order of opening, not to places on the belt: the first crate tapped
    // shows outcome 0, whichever crate it is.
    for (int i = 0; i < maxCrates; ++i) {
        CrateOutcome outcome;
        outcome.bot = droppedLoot[i];
        const std::string id = outcome.bot->characterID.value_or("");
        // Logged before the bot is added below, as the new or repeat category would otherwise see
        // it as owned already.
        Metric("CollectNanobot", outcome.bot->level, user->GetMetricsSubcatForNewOrRepeatHero(id), id);
        const float roll = engine::Random::Value();
        // Asked with the record as the earlier crates left it, so two drops of the same bot in one
        // level are judged one after the other.
        outcome.kept = user->KeepsDroppedBot(id, levelNum, roll, tutorial != nullptr);
        if (outcome.kept) {
            if (bossCharacter && id == bossCharacter->name) foundBoss = true;
            // The record and the outcome share this hero object, so the view opened for the new
            // bot shows the player's own entry.
            outcome.hero = std::make_shared<UserHeroData>(id);
            engine::Log::Debug("awarded " + id + " at level 1");
            user->AddHero(outcome.hero);
            const CharacterData* character = GameDataManager::GetCharacterDataById(id);
            Metric("GainNanobot", 1, character ? character->GetRarity() : "", id);
        } else {
            outcome.parts = UserData::HealedAnimalToLootData(user, *outcome.bot);
            for (const auto& stack : outcome.parts) {
                // Read before the stack is added, because the counter tab starts from this number.
                // With 10 donuts held and crates giving 5 and then 3, the tabs start at 10 and at
                // 15.
                outcome.heldBefore.push_back(
                    user->GetLootQuantity(stack->type, stack->characterID, stack->species, stack->color));
                engine::Log::Debug("awarded " +
                                   UserLootData::LootTypeToString(stack->type, stack->color, stack->species) +
                                   " at quantity " + std::to_string(stack->quantity));
                user->AddLootQuantity(stack->quantity, stack->type, stack->characterID, stack->species,
                                      stack->color, -1, std::string("Repair"));
            }
        }
        outcomes.push_back(std::move(outcome));
    }
    // One save after the loop covers all the crates. The contents are then kept even if the player
    // leaves without opening one.
    if (!outcomes.empty()) Save();
}

void RewardsView::OnStarsDone() {
    if (starsDone) return;
    // Set before anything is queued. Both the "Next" button and the end of the opening sequence
    // come here, and the second one must not start the drop again.
    starsDone = true;
    if (Object* button = starsDoneButton.Get()) button->SetActive(false);
    engine::Handle<RewardsView> self(this);
    // Shared by the two later steps: one fills it with the falling pictures, the next destroys
    // them. Neither step depends on the other's locals.
    auto fallen = std::make_shared<std::vector<engine::Handle<Object>>>();
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    root->AddAction([self](PendingActionPtr step) {
        if (RewardsView* view = self.Get())
            if (engine::Group* group = view->toFade1.Get())
                step->AddTween(engine::UiTweens::GroupFade(*group, 0, 0.5f));
    });
    root->AddAction([self, fallen](PendingActionPtr step) {
        RewardsView* view = self.Get();
        if (!view) return;
        if (Object* particles = view->winParticles.Get()) particles->SetActive(false);
        if (engine::Group* group = view->toFade1.Get()) group->gameObject()->SetActive(false);
        if (DialogManager* dialogs = OptionalManager<DialogManager>(); dialogs && !dialogs->blurStack.empty())
            dialogs->Unblur();
        Play(&AudioManager::clipMultiCrateFall);
        if (Object* crates = view->cratesParent.Get())
            for (int i = 0; i < std::min(8, crates->childCount()); ++i)
                if (Object* image = view->DropCrate(crates->GetChild(i), engine::Random::Range(0.0f, 0.5f)))
                    fallen->emplace_back(image);
        // Covers the slowest crate: up to 0.5 s delay, 0.5 s fall and bounces of 0.28 and 0.12 s
        // make 1.4 s. A longer bounce in DropCrate needs a longer pause here, or the pictures
        // vanish in mid-air.
        step->AddPause(1.4f);
    });
    root->AddAction([self, fallen](PendingActionPtr) {
        // Done before the check for the screen. The pictures may hang in the flying icons' layer,
        // outside this screen, and would be left behind if it were gone.
        for (const auto& image : *fallen)
            if (Object* live = image.Get()) Object::Destroy(live);
        RewardsView* view = self.Get();
        if (!view) return;
        if (engine::Group* group = view->toFade2.Get()) {
            group->gameObject()->SetActive(true);
            group->SetAlpha(1);
        }
        view->StartConveyor();
        if (MenuLessonHook* lessons = Hook<MenuLessonHook>()) lessons->MenuSettled();
        // "Done" appears at once only when there is nothing to open; otherwise the last crate
        // brings it.
        if (Object* button = view->doneButton.Get()) button->SetActive(view->cratesLeftToClick <= 0);
        if (DialogManager* dialogs = OptionalManager<DialogManager>())
            dialogs->CheckAndShowRatingsDialog(13, 29);
    });
}

void RewardsView::HandleHelpClick() {
    // No guide while a crate is being opened, since its steps are still moving cards about.
    if (clickedOnCrate) return;
    if (DialogManager* dialogs = OptionalManager<DialogManager>()) dialogs->ShowMetaReferenceGuide(0);
}

void RewardsView::OnDoneClick() {
    // The steps need an action to hang on, and a button press brings none, so a fresh root is
    // made.
    OnAllCratesDone(AnimationManager::GetNewRootAction());
}

std::optional<int> RewardsView::ChooseBossCrate() const {
    const int n = crateCount();
    std::vector<int> window;
    // Looks at the closed crates around the belt's left end, but not below index 2. With 8 crates
    // and a shift of 6 that covers 2 to 10; with a shift of 0 it covers 2 to 4.
    for (int k = std::max(2, crateShift - n / 2); k <= crateShift + n / 2; ++k)
        if (CrateClosed(k)) window.push_back(k);
    // If the crates nearby are open, the whole belt is searched once, which meets each crate
    // exactly one time. No result means that none is closed.
    if (window.empty())
        for (int k = crateShift; k < crateShift + n; ++k)
            if (CrateClosed(k)) window.push_back(k);
    if (window.empty()) return std::nullopt;
    return window[engine::Random::Range(0, static_cast<int>(window.size()))];
}

void RewardsView::OnAllCratesDone(PendingActionPtr invoker) {
    if (Object* button = doneButton.Get()) button->SetActive(false);
    // The conveyor must be dead before the boss reveal, which moves the same belt with a tween of
    // its own.
    if (conveyorTween) conveyorTween->Kill();
    conveyorTween = nullptr;
    engine::Handle<RewardsView> self(this);
    // Reveals where the boss was hiding when no crate gave it away. It needs a boss, a belt and a
    // closed crate; otherwise the sequence goes on without it.
    if (!foundBoss && bossCharacter && cratesParent) {
        if (std::optional<int> chosen = ChooseBossCrate()) {
            // The loop below brings columns round to the left until two full ones stand before the
            // chosen crate, so no gap shows when it is centred. For k = 6 and a shift of 6 the
            // shift goes to 4 and then 2, where 6 - 4 is no longer smaller. It ends because a
            // chosen crate means the belt is not empty.
            const int k = *chosen;
            while (k - 4 < crateShift) ShiftCrates(2, -1);
            Object* crate = cratesParent->GetChild(CrateIndexToChildIndex(k));
            engine::Handle<Object> held(crate);
            invoker->AddAction([self, held](PendingActionPtr step) {
                RewardsView* view = self.Get();
                Object* live = held.Get();
                if (!view || !live || !view->cratesParent) return;
                engine::Transform& belt = view->cratesParent->transform;
                Vec3 target = belt.localPosition();
                // The crate sits inside the belt, so moving the belt to the opposite of the
                // crate's x brings it to the middle: a crate at 500 needs the belt at -500.
                target.x = -live->transform.localPosition().x;
                step->AddTween(Tweens::LocalMove(belt, target, 1));
            });
            invoker->AddAction([self, held](PendingActionPtr step) {
                RewardsView* view = self.Get();
                Object* live = held.Get();
                if (!view || !live) return;
                if (engine::Image* image = CrateImage(live)) image->SetEnabled(false);
                // Kept out of newAnimalsParent on purpose of order: CollectCardsToBook walks that
                // parent, and this card is shown but not won.
                Object* parent = view->toFade2 ? view->toFade2->gameObject() : view->gameObject();
                Object* card = engine::Instantiate(view->entryPrefab, parent, false);
                view->bestEntry = engine::Handle<Object>(card);
                if (auto* entry = card->GetComponent<RewardEntry>()) {
                    entry->lootData = LevelManager::EnemyKilledToDroppedLoot(
                        Record(), view->bossCharacter->name, view->justFinishedLevelData,
                        view->bossCharacter->rarity);
                    entry->RefreshUI();
                    if (engine::Text* name = entry->nameText.Get()) {
                        // Written after the refresh, so nothing the refresh puts there can replace
                        // it.
                        name->SetText("BOSS");
                        name->transform().SetLocalPosition({0, 155, 0});
                    }
                }
                card->transform.SetPosition(live->transform.position());
                NotifyLesson(TutorialTrigger::AFTER_HIDING_BOSS_ANIMATION);
                step->AddPause(1);
            });
        } else {
            engine::Log::Warning("no unopened crate is left for the boss reveal");
        }
    }
    invoker->AddAction(
        [self](PendingActionPtr step) {
            RewardsView* view = self.Get();
            if (!view) return;
            if (MainMenu* menu = OptionalManager<MainMenu>())
                if (TopBar* bar = menu->topBar.Get()) bar->gameObject()->SetActive(false);
            // The loot that was left lying in the holders now flies to the tabs made for it in
            // AnimateLoot. A widget destroyed since then is skipped.
            for (const auto& [object, tab] : view->lootToCollectAtEnd) {
                Object* live = object.Get();
                if (!live) continue;
                // Taps are switched off on the whole widget before it moves, so it cannot be
                // tapped in flight.
                for (auto* graphic : live->GetComponentsInChildren<engine::Graphic>())
                    graphic->SetRaycastTarget(false);
                step->AddAction([object, tab](PendingActionPtr flight) {
                    if (Object* o = object.Get())
                        if (auto* loot = o->GetComponent<Loot>())
                            loot->FlyToCurrencyDropDownAndDie(flight, tab.Get(), false, 5);
                });
            }
        },
        true);
    invoker->AddAction([self](PendingActionPtr) {
        RewardsView* view = self.Get();
        if (!view) return;
        engine::Log::Debug("DONE");
        if (LessonEvents* lessons = Hook<LessonEvents>()) lessons->StopLesson();
        MainMenu* menu = OptionalManager<MainMenu>();
        // Leaves before the cards are collected and before the finished level is cleared. Without
        // a next level, no game is started.
        if (view->autoPlayNextLevel) {
            GameDataManager* content = OptionalManager<GameDataManager>();
            if (menu && content && view->justFinishedLevelData)
                if (LevelData* next = content->gameData.GetLevelDataForLevelIndex(
                        view->justFinishedLevelData->globalLevelIndex() + 1))
                    menu->StartGame(next, 0, 0);
            return;
        }
        // Runs before the menu changes the view, because the cards must leave this screen's parent
        // to stay visible during their flight.
        view->CollectCardsToBook();
        // The field is cleared before the menu opens, so the choice of view below works from this
        // local copy.
        LevelData* finished = view->justFinishedLevelData;
        view->justFinishedLevelData = nullptr;
        if (!menu) return;
        if (finished && finished->isEvent)
            menu->HomeView();
        else
            menu->MapView(nullptr, false, false);
    });
}

void RewardsView::CollectCardsToBook() {
    UserData* user = Record();
    Object* parent = newAnimalsParent.Get();
    MainMenu* menu = OptionalManager<MainMenu>();
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    // The flight is decoration, as the bots are already in the record. If one of these parts is
    // missing, the cards stay where they are.
    if (!user || !parent || !menu || !flying || !menu->navBar) return;
    Object* book = menu->navBar->bookButtonTransform.Get();
    if (!book) return;
    // Collected first and moved afterwards: SetParent takes a card out of this parent, and doing
    // that inside the loop would skip its neighbour.
    std::vector<Object*> cards;
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* entry = parent->GetChild(i)->GetComponent<RewardEntry>();
        // Passes over loot widgets, which have no RewardEntry, and the hidden cards that were not
        // picked in a choice.
        if (entry && entry->gameObject()->activeSelf() && entry->lootData && entry->lootData->characterID &&
            user->HasHero(*entry->lootData->characterID))
            cards.push_back(entry->gameObject());
    }
    engine::Handle<Object> bookHeld(book);
    for (size_t k = 0; k < cards.size(); ++k) {
        Object* card = cards[k];
        // Keeps the world position, so the card does not jump when it changes layers.
        if (Object* layer = flying->flyingIconsParent.Get()) card->SetParent(layer, true);
        // The cards leave a quarter second apart, at 0.25, 0.5 and 0.75. Each has a root action of
        // its own, so the flights overlap instead of waiting for each other.
        const float delay = 0.25f + 0.25f * static_cast<float>(k);
        PendingActionPtr root = AnimationManager::GetNewRootAction();
        flying->Fly(root, card, card->transform.position(), book->transform.position(), delay,
                    AnimationManager::MOVE_DURATION, {}, std::nullopt, false, 0, true);
        Tweens::Scale(card->transform, {0.25f, 0.25f, 1}, AnimationManager::MOVE_DURATION)->SetDelay(delay);
        // Comes after the flight on the same root, so the book pops when this card has arrived.
        root->AddAction([bookHeld](PendingActionPtr step) {
            Object* live = bookHeld.Get();
            if (!live) return;
            EffectsManager::Pop(step, live);
            GameEngine* battle = OptionalManager<GameEngine>();
            if (EffectsManager* effects = OptionalManager<EffectsManager>(); effects && battle)
                effects->PlayAtLocation(battle->particleFireworksPrefab, live->transform.position());
        });
    }
}

// ---- the conveyor

int RewardsView::crateCount() const {
    return cratesParent ? cratesParent->childCount() : 0;
}

bool RewardsView::CrateClosed(int virtualIndex) const {
    // Takes a belt index, which may be negative or beyond the number of crates; the child index is
    // wrapped from it.
    if (!cratesParent || crateCount() == 0) return false;
    engine::Image* image = CrateImage(cratesParent->GetChild(CrateIndexToChildIndex(virtualIndex)));
    return image && image->enabled();
}

Vec3 RewardsView::CrateIndexToPosition(int index) const {
    // Two crates make a column, the even one above: 0 and 1 are column 0, 2 and 3 column 1.
    // Negative numbers need their own formula because C++ division rounds towards zero and would
    // put -1 in column 0 as well; here -1 and -2 share column -1.
    const int column = index >= 0 ? index / 2 : -((1 - index) / 2);
    const bool upper = index >= 0 ? index % 2 == 0 : (-index) % 2 == 1;
    return {crateStartX + static_cast<float>(column) * crateSpacing, upper ? crateRow1Y : crateRow2Y, 0};
}

int RewardsView::CrateIndexToChildIndex(int index) const {
    const int n = crateCount();
    if (n <= 0) return 0;
    // The remainder of a negative number is negative in C++, so n is added and the remainder taken
    // again: with 8 crates, -1 gives 7 and 10 gives 2.
    return ((index % n) + n) % n;
}

void RewardsView::ShiftCrates(int crates, int direction) {
    Object* belt = cratesParent.Get();
    if (!belt || crateCount() == 0 || (direction != -1 && direction != 1)) return;
    // The belt is a ring of n crates that fill the indices from crateShift to crateShift + n - 1.
    // Each pass moves one crate from one end to the other and keeps this true. An opened crate
    // travels along as a gap.
    const int n = crateCount();
    for (int i = 0; i < crates; ++i) {
        if (direction == -1) {
            // Going back, the shift drops first: the crate that now belongs to the new first index
            // is the one at the right end.
            --crateShift;
            belt->GetChild(CrateIndexToChildIndex(crateShift))
                ->transform.SetAnchoredPosition(CrateIndexToPosition(crateShift).xy());
        } else {
            // Going forward, the first crate moves before the shift rises. With 8 crates and a
            // shift of 0, child 0 goes to index 8, which wraps to the same child, so its number
            // stays right.
            belt->GetChild(CrateIndexToChildIndex(crateShift))
                ->transform.SetAnchoredPosition(CrateIndexToPosition(crateShift + n).xy());
            ++crateShift;
        }
    }
}

void RewardsView::StartConveyor() {
    Object* belt = cratesParent.Get();
    if (!belt) return;
    if (conveyorTween) conveyorTween->Kill();
    Vec3 target = belt->transform.localPosition();
    // The loops are incremental, so each second carries the belt one column further left instead
    // of jumping back. This fits only while the belt starts at x 0, where Load puts it.
    target.x = -crateSpacing;
    engine::Handle<RewardsView> self(this);
    conveyorTween = Tweens::LocalMove(belt->transform, target, 1)
                        ->SetEase(engine::Ease::Linear)
                        ->SetLoops(-1, engine::LoopType::Incremental)
                        ->OnStepComplete([self] {
                            // Two crates are one column. Moving them to the right end after each
                            // step replaces the column that the belt has just carried away on the
                            // left.
                            if (RewardsView* view = self.Get()) view->ShiftCrates(2, 1);
                        });
}

Object* RewardsView::DropCrate(Object* target, float delay) {
    if (!target) return nullptr;
    const Vec3 at = target->transform.position();
    Object* image = FlyingIconManager::CreateImage(at, "crate", SpriteSize::UI_DEFAULT);
    if (!image) return nullptr;
    if (FlyingIconManager* flying = OptionalManager<FlyingIconManager>())
        if (Object* layer = flying->flyingIconsParent.Get()) image->SetParent(layer, false);
    // Moving to the other layer keeps local values, so pivot, size and world position are set
    // again from the real crate. The position comes last, as it depends on the pivot.
    image->transform.SetPivot(target->transform.pivot());
    image->transform.SetSizeDelta(target->transform.size());
    image->transform.SetPosition(at);
    Vec3 raised = image->transform.localPosition();
    // The moves below are relative and add up to -1700, since each bounce goes up and down by the
    // same amount. The picture therefore ends exactly where the crate is.
    raised.y += 1700;
    image->transform.SetLocalPosition(raised);
    engine::Transform& t = image->transform;
    engine::SequencePtr fall = Tweens::NewSequence();
    fall->AppendInterval(delay);
    fall->Append(Tweens::LocalMove(t, {0, -1700, 0}, 0.5f)->SetRelative()->SetEase(engine::Ease::InCubic));
    // The dust goes off at the first touch, before the bounces. The position is captured by value,
    // because the target may be gone by then.
    fall->AppendCallback([at] {
        GameEngine* battle = OptionalManager<GameEngine>();
        if (EffectsManager* effects = OptionalManager<EffectsManager>(); effects && battle)
            effects->PlayAtLocation(battle->landingDustPrefab, at + Vec3{0, -0.8f, 0});
    });
    fall->Append(Tweens::LocalMove(t, {0, 119, 0}, 0.14f)->SetRelative()->SetEase(engine::Ease::OutCubic));
    fall->Append(Tweens::LocalMove(t, {0, -119, 0}, 0.14f)->SetRelative()->SetEase(engine::Ease::InCubic));
    fall->Append(Tweens::LocalMove(t, {0, 68, 0}, 0.06f)->SetRelative()->SetEase(engine::Ease::OutCubic));
    fall->Append(Tweens::LocalMove(t, {0, -68, 0}, 0.06f)->SetRelative()->SetEase(engine::Ease::InCubic));
    fall->SetTarget(engine::TweenTarget::Of(t));
    return image;
}

// ---- the crate tap

void RewardsView::OnCrateClick(Object* crate) {
    // One crate at a time, and no more than the level earned: the belt carries more crates than
    // may be opened. An opened crate coming round again is refused by its disabled picture.
    if (clickedOnCrate || cratesLeftToClick <= 0 || !crate) return;
    engine::Image* crateImage = CrateImage(crate);
    if (!crateImage || !crateImage->enabled()) return;
    // Set here and not in the queued step, so a second tap before that step runs is already
    // refused. The last step below clears it.
    clickedOnCrate = true;
    engine::Handle<RewardsView> self(this);
    engine::Handle<Object> held(crate);
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    root->AddAction([self, held](PendingActionPtr step) {
        RewardsView* view = self.Get();
        Object* live = held.Get();
        if (!view || !live) return;
        NotifyLesson(TutorialTrigger::TAP_CRATE);
        // Paused, not killed, so that it can go on from the same place after this crate.
        if (view->conveyorTween) view->conveyorTween->Pause();
        if (engine::Image* image = CrateImage(live)) image->SetEnabled(false);
        // Counts the crates opened so far: with 3 of 3 left this is 0, with 1 left it is 2.
        const int i = view->maxCrates - view->cratesLeftToClick;
        Play(&AudioManager::clipOpenFullCrate);
        if (EffectsManager* effects = OptionalManager<EffectsManager>())
            effects->OpenCrateExplosion(live->transform.position() - Vec3{0, 0.5f, 0}, engine::Color::White(),
                                        true);
        const LessonRules* tutorial = RewardTutorial(view->justFinishedLevelData);
        // No outcomes in such a lesson means the choice is still open. If DecideCrates found the
        // crate's own bot owned, there is an outcome, and the ordinary path below shows it.
        if (tutorial && tutorial->threeRewardsInOneCrate && view->outcomes.empty()) {
            if (UserData* user = Record()) {
                const std::string id = view->droppedLoot[0]->characterID.value_or("");
                Metric("CollectNanobot", view->droppedLoot[0]->level,
                       user->GetMetricsSubcatForNewOrRepeatHero(id), id);
            }
            for (int j = 0; j < 3; ++j) view->AnimateBotChoice(step, view->droppedLoot[j], j, live);
            return;
        }
        if (i < 0 || i >= static_cast<int>(view->outcomes.size())) return;
        const CrateOutcome& outcome = view->outcomes[i];
        if (outcome.kept)
            view->AnimateBot(step, outcome, live);
        else
            view->AnimateLoot(step, outcome, i, live);
    });
    root->AddAction([self](PendingActionPtr step) {
        RewardsView* view = self.Get();
        if (!view) return;
        if (Object* particles = view->newBotParticles.Get()) particles->SetActive(false);
        // The place is worked out before the count goes down. A lone crate uses place 1, the
        // middle; otherwise the first crate uses 0.
        const int h = view->maxCrates == 1 ? 1 : view->maxCrates - view->cratesLeftToClick;
        // Counted down before the return below, because a crate with spare parts leaves no current
        // card and must still be counted.
        --view->cratesLeftToClick;
        Object* card = view->currentRewardEntry.Get();
        auto* entry = card ? card->GetComponent<RewardEntry>() : nullptr;
        if (!entry) return;
        DrawWithTheScreen(card);
        if (engine::Text* text = entry->rarityText.Get()) text->gameObject()->SetActive(true);
        if (engine::Image* box = entry->rarityBox.Get()) box->gameObject()->SetActive(true);
        if (engine::Text* text = entry->nameText.Get()) text->gameObject()->SetActive(true);
        // The portrait was enlarged for its entrance and goes back to the size of the card while
        // the card travels.
        if (engine::Image* portrait = entry->image.Get())
            Tweens::Scale(portrait->transform(), {1, 1, 1}, 0.5f);
        // Gives minus one spacing, 0 and plus one spacing for places 0, 1 and 2, measured from the
        // middle holder.
        const Vec3 place{view->rewardHolderSpacing * static_cast<float>(h) - view->rewardHolderSpacing, 0, 0};
        step->AddTween(Tweens::LocalMove(card->transform, place, 0.5f)->SetEase(engine::Ease::InQuart));
    });
    root->AddAction([self](PendingActionPtr) {
        RewardsView* view = self.Get();
        if (!view) return;
        if (Object* button = view->doneButton.Get()) button->SetActive(view->cratesLeftToClick <= 0);
        view->clickedOnCrate = false;
        // With crates left the belt moves on. After the last one it stands still, and below the
        // boss lesson's level it is hidden, as no boss will be looked for there.
        if (view->cratesLeftToClick > 0) {
            if (view->conveyorTween) view->conveyorTween->Play();
        } else if (view->justFinishedLevelData && view->justFinishedLevelData->GetInUseLevelNum() <
                                                      LessonGates::NO_HIDING_BOSS_UNTIL_LEVEL) {
            if (Object* belt = view->cratesParent.Get()) belt->SetActive(false);
        }
        if (Object* card = view->currentRewardEntry.Get())
            if (auto* entry = card->GetComponent<RewardEntry>()) {
                NotifyLesson(TutorialTrigger::AFTER_NEW_NANOBOT_CLOSE);
                // The card becomes tappable only at rest. The refresh must follow the flag for the
                // button to take it up.
                entry->canClick = true;
                entry->RefreshUI();
            }
        // Cleared so that the next crate, if it holds parts, does not find this card and move it
        // again.
        view->currentRewardEntry = {};
    });
}

// ---- awards

namespace {

// `count` bursts spread over `seconds` around the portrait of the screen's current card.
void Fireworks(engine::Handle<RewardsView> view, int count, float gap) {
    // Returning early keeps an empty sequence from being started for the rarities without
    // fireworks.
    if (count <= 0) return;
    engine::SequencePtr bursts = Tweens::NewSequence();
    for (int i = 0; i < count; ++i) {
        bursts->AppendCallback([view] {
            // The card is looked up at each burst, so the bursts follow whichever card is current
            // and stop showing once there is none.
            RewardsView* live = view.Get();
            Object* card = live ? live->currentRewardEntry.Get() : nullptr;
            auto* entry = card ? card->GetComponent<RewardEntry>() : nullptr;
            engine::Image* portrait = entry ? entry->image.Get() : nullptr;
            GameEngine* battle = OptionalManager<GameEngine>();
            EffectsManager* effects = OptionalManager<EffectsManager>();
            if (!portrait || !battle || !effects) return;
            // The scatter is worked out in the portrait's parent space, up to 500 units each way,
            // and then turned into a world position for the effect.
            Vec3 local =
                portrait->transform().localPosition() +
                Vec3{engine::Random::Range(-500.0f, 500.0f), engine::Random::Range(-500.0f, 500.0f), 0};
            engine::Transform* parent = portrait->transform().parent();
            effects->PlayAtLocation(battle->particleFireworksPrefab,
                                    parent ? parent->TransformPoint(local) : local);
        });
        bursts->AppendInterval(gap);
    }
}

// The gap is one second divided by this number, so an epic bot gets 20 bursts 0.05 s apart and an
// uncommon one 5 at 0.2 s. The other rarities get none.
int BurstsFor(CharacterRarity rarity) {
    switch (rarity) {
        case CharacterRarity::UNCOMMON:
            return 5;
        case CharacterRarity::RARE:
            return 10;
        case CharacterRarity::EPIC:
            return 20;
        default:
            return 0;
    }
}

}  // namespace

void RewardsView::AnimateBot(PendingActionPtr invoker, const CrateOutcome& outcome, Object* crate) {
    Object* card = engine::Instantiate(entryPrefab, newAnimalsParent.Get(), false);
    // Set before the fireworks start, since they find their portrait through it, and
    // OnCrateClick's next step moves this card to its holder.
    currentRewardEntry = engine::Handle<Object>(card);
    auto* entry = card->GetComponent<RewardEntry>();
    const CharacterData* character =
        GameDataManager::GetCharacterDataById(outcome.bot->characterID.value_or(""));
    if (entry) {
        entry->lootData = outcome.bot;
        entry->heroData = outcome.hero;
        entry->RefreshUI();
        // Rarity and name stay hidden during the entrance; OnCrateClick's second step shows them
        // when the card goes to its holder.
        if (engine::Text* text = entry->rarityText.Get()) text->gameObject()->SetActive(false);
        if (engine::Image* box = entry->rarityBox.Get()) box->gameObject()->SetActive(false);
        if (engine::Text* text = entry->nameText.Get()) {
            text->gameObject()->SetActive(false);
            text->SetText(character ? character->displayName : "");
        }
    }
    card->transform.SetPosition(crate->transform.position());
    DrawAbove(card, "Particles2", 3);
    if (character && entry && entry->rarityText && !entry->rarityText->text().empty()) {
        const int count = BurstsFor(character->rarity);
        // The test for zero avoids a division by zero; Fireworks then returns without doing
        // anything.
        Fireworks(engine::Handle<RewardsView>(this), count, count > 0 ? 1.0f / static_cast<float>(count) : 0);
    }
    if (Object* particles = newBotParticles.Get()) {
        particles->transform.SetPosition(crate->transform.position());
        particles->SetActive(true);
    }
    Object* screenParent = gameObject()->parent();
    // Given in the space of the screen's parent and turned into a world position, because the card
    // itself hangs under a parent with another origin.
    const Vec3 destination =
        screenParent ? screenParent->transform.TransformPoint({0, 322, 0}) : Vec3{0, 322, 0};
    // The lift runs beside the step; the portrait's growth of the same length is what the step
    // waits for.
    Tweens::LocalMove(card->transform, {0, 50, 0}, 0.5f)->SetRelative()->SetEase(engine::Ease::OutQuad);
    if (entry && entry->image) {
        engine::Transform& portrait = entry->image->transform();
        portrait.SetLocalScale({0.01f, 0.01f, 1});
        invoker->AddTween(Tweens::Scale(portrait, {2.5f, 2.5f, 1}, 0.5f)->SetEase(engine::Ease::OutQuad));
    }
    engine::Handle<Object> heldCard(card);
    // The shared pointer is captured and not the outcome, whose list Load may clear; it keeps the
    // hero alive until the view takes the raw pointer.
    std::shared_ptr<UserHeroData> hero = outcome.hero;
    invoker->AddAction([heldCard, destination, hero](PendingActionPtr step) {
        Object* live = heldCard.Get();
        if (!live) return;
        Tweens::Move(live->transform, destination, 0.5f)->SetEase(engine::Ease::InQuad);
        if (auto* entry = live->GetComponent<RewardEntry>(); entry && entry->image)
            step->AddTween(Tweens::Scale(entry->image->transform(), {1.5f, 1.5f, 1}, 0.5f)
                               ->SetEase(engine::Ease::InQuad));
        // Holds the sequence while the new bot's view is open. The view is handed this action, so
        // the card does not go to its holder behind it.
        PendingActionPtr wait = step->AddBlocking();
        if (MainMenu* menu = OptionalManager<MainMenu>()) {
            menu->ShowNewNanobotView(wait, hero.get());
            if (DialogManager* dialogs = OptionalManager<DialogManager>()) dialogs->DelayBlurEffect(0, 0.5f);
            if (InfoViewPage* page = menu->newNanobotView.Get())
                if (auto* group = page->GetComponent<engine::Group>()) {
                    // The page starts transparent and appears from 0.4 to 0.5 s, just as the card
                    // reaches its place after its half second.
                    group->SetAlpha(0);
                    engine::UiTweens::GroupFade(*group, 1, 0.1f)
                        ->SetDelay(0.4f)
                        ->SetEase(engine::Ease::InQuad);
                }
        } else {
            // Without a menu nobody would release the action, and the sequence would stand still
            // for good.
            wait->Unblock();
        }
    });
}

void RewardsView::AnimateBotChoice(PendingActionPtr invoker, std::shared_ptr<UserLootData> lootData,
                                   int index, Object* crate) {
    Object* card = engine::Instantiate(entryPrefab, newAnimalsParent.Get(), false);
    // Called three times in a row, so the third card is the current one until the player picks.
    // The fireworks therefore burst around it.
    currentRewardEntry = engine::Handle<Object>(card);
    auto* entry = card->GetComponent<RewardEntry>();
    if (entry) {
        entry->lootData = lootData;
        entry->RefreshUI();
        const CharacterData* character =
            GameDataManager::GetCharacterDataById(lootData->characterID.value_or(""));
        if (engine::Text* text = entry->nameText.Get())
            text->SetText(character ? character->displayName : "");
    }
    card->transform.SetPosition(crate->transform.position());
    DrawAbove(card, "AboveParticles", 3);
    if (index == 2) Fireworks(engine::Handle<RewardsView>(this), 10, 0.1f);
    Object* screenParent = gameObject()->parent();
    // Places the cards side by side at minus one spacing, 0 and plus one spacing, at the same
    // height as a single new bot.
    const Vec3 local{rewardHolderSpacing * static_cast<float>(index) - rewardHolderSpacing, 322, 0};
    const Vec3 target = screenParent ? screenParent->transform.TransformPoint(local) : local;
    engine::Handle<RewardEntry> heldEntry(entry);
    // A card takes taps only after it has arrived. The handle covers a card destroyed during the
    // flight.
    invoker->AddTween(Tweens::Move(card->transform, target, 0.5f)->OnComplete([heldEntry] {
        if (RewardEntry* live = heldEntry.Get()) {
            live->canClick = true;
            live->RefreshUI();
        }
    }));
    // The rest is done once for the three cards, with the last one: the lesson hears of the choice
    // and the sequence is stopped for it.
    if (index != 2) return;
    NotifyLesson(TutorialTrigger::AFTER_TAP_CRATE_AND_CHOICES_POP_OUT);
    engine::Handle<RewardsView> self(this);
    invoker->AddAction([self](PendingActionPtr step) {
        // From here a pick is accepted. HandleNanobotChoiceClick releases this action, and until
        // then OnCrateClick's next step has to wait.
        if (RewardsView* view = self.Get()) view->blockingAction = step->AddBlocking();
    });
}

void RewardsView::HandleNanobotChoiceClick(RewardEntry* chosen) {
    if (!chosen) return;
    if (Object* cards = newAnimalsParent.Get())
        for (int i = 0; i < cards->childCount(); ++i)
            if (Object* card = cards->GetChild(i); card != chosen->gameObject()) card->SetActive(false);
    // Replaces the third card as the current one, so the next step carries the chosen card to the
    // middle holder.
    currentRewardEntry = engine::Handle<Object>(chosen->gameObject());

    UserData* user = Record();
    const std::string id =
        chosen->lootData && chosen->lootData->characterID ? *chosen->lootData->characterID : "";
    if (user && !id.empty()) {
        if (std::shared_ptr<UserHeroData> owned = user->GetUserHeroData(id)) {
            // A bot owned already stays as it is: the card shows its record and no new bot is counted.
            engine::Log::Debug("already owned " + id + " at level " + std::to_string(owned->level));
            chosen->heroData = owned;
        } else {
            auto hero = std::make_shared<UserHeroData>(id);
            hero->level = 1;
            engine::Log::Debug("awarded " + id + " at level 1");
            user->AddHero(hero);
            const CharacterData* character = GameDataManager::GetCharacterDataById(id);
            Metric("GainNanobot", 1, character ? character->GetRarity() : "", id);
            // Read back from the record, so the card shows the player's own entry for this bot.
            chosen->heroData = user->GetUserHeroData(id);
        }
        // The choice is kept even when the player leaves before the rewards sequence goes on.
        Save();
    } else {
        engine::Log::Warning("RewardsView: the chosen card names no bot; nothing granted");
    }

    // Released even when nothing was granted, or the screen would hang on a card without a bot.
    // Clearing the field marks the choice as over.
    if (blockingAction) blockingAction->Unblock();
    blockingAction = nullptr;
}

void RewardsView::AnimateLoot(PendingActionPtr invoker, const CrateOutcome& outcome, int index,
                              Object* crate) {
    engine::Handle<RewardsView> self(this);
    engine::Handle<Object> heldCrate(crate);
    // Parts and earlier counts are copied into the step, so it does not depend on the outcome
    // list, which Load clears.
    invoker->AddAction(
        [self, heldCrate, parts = outcome.parts, held = outcome.heldBefore, index](PendingActionPtr step) {
            RewardsView* view = self.Get();
            Object* live = heldCrate.Get();
            if (!view || !live) return;
            Object* holders = view->holdersParent.Get();
            // An index without a holder gives null, and the stacks then come to rest at the crate
            // itself.
            Object* holder = holders && index < holders->childCount() ? holders->GetChild(index) : nullptr;
            for (size_t j = 0; j < parts.size(); ++j) {
                const auto& stack = parts[j];
                Object* object = engine::Instantiate(LootPrefab(), view->newAnimalsParent.Get(), false);
                // A loot widget has no RewardEntry, so it is current only for as long as the parts
                // are flying.
                view->currentRewardEntry = engine::Handle<Object>(object);
                object->transform.SetPosition(live->transform.position());
                auto* loot = object->GetComponent<Loot>();
                if (loot) {
                    loot->lootData = stack;
                    loot->previewMode = false;
                    loot->RefreshUI();
                }
                std::shared_ptr<UserLootData> before = stack->Clone();
                // The tab begins with the count held before the grant, so the gain can be seen
                // when the loot lands. The clone keeps the stack's own quantity, which the widget
                // shows, unchanged.
                before->quantity = j < held.size() ? held[j] : 0;
                CurrencyDropDown* tab = CurrencyDropDown::Create(before);
                // The pair is kept until OnAllCratesDone, which sends the widget to its tab. Until
                // then the loot lies in the holder.
                view->lootToCollectAtEnd.emplace_back(engine::Handle<Object>(object),
                                                      engine::Handle<CurrencyDropDown>(tab));
                Vec3 offset{0, 0, 0};
                float factor = 1;
                // Donuts and medicine share the lower part of the holder, left and right at half
                // size; a card stack lies above the middle at full size. A widget of 160 units
                // thus becomes 80.
                switch (stack->type) {
                    case LootType::DONUT:
                        offset = {-80, -77, 0};
                        factor = 0.5f;
                        break;
                    case LootType::MEDICINE:
                        offset = {80, -77, 0};
                        factor = 0.5f;
                        break;
                    case LootType::CARD:
                        offset = {0, 19, 0};
                        break;
                    default:
                        break;
                }
                const Vec3 target =
                    holder ? holder->transform.TransformPoint(offset) : live->transform.position();
                object->transform.SetSizeDelta(object->transform.size() * factor);
                // Must follow the new size, which is what the widget has to adapt to.
                if (loot) loot->UpdateSize();
                const float jf = static_cast<float>(j);
                engine::SequencePtr flight = Tweens::NewSequence();
                // Each stack first jumps out to its own spot: 200 left, straight up or 200 right,
                // with the middle one 50 higher than the others.
                flight->Append(
                    Tweens::LocalMove(object->transform, {200 * jf - 200, j == 1 ? 200.0f : 150.0f, 0}, 0.5f)
                        ->SetRelative()
                        ->SetEase(engine::Ease::OutQuad));
                flight->AppendInterval(0.25f * jf);
                flight->Append(Tweens::Move(object->transform, target, 0.3f)->SetEase(engine::Ease::InQuad));
                // The wait grows by 0.25 s per stack, so the flights take 0.8, 1.05 and 1.3 s. The
                // third ends last, and waiting for it covers the two before it.
                if (j == 2) step->AddTween(flight);
            }
        });
    invoker->AddAction([self](PendingActionPtr) {
        NotifyLesson(TutorialTrigger::AFTER_LOOT_ANIMATE);
        // Without a current card, OnCrateClick's next step counts the crate and skips the move to
        // a holder.
        if (RewardsView* view = self.Get()) view->currentRewardEntry = {};
    });
}

// ---- the screen's template

engine::Template RewardsView::Prefab() {
    return engine::Template("RewardsView", [](Object& root) { BuildTemplate(root); });
}

namespace {

using Parts = TemplateParts;
constexpr engine::Color GOLD = engine::Color::FromBytes(255, 214, 90);

engine::Object* LabelledButton(engine::Object* parent, const char* name, engine::Vec2 position,
                               const char* label, std::function<void()> onClick) {
    // Anchor and pivot are both at the bottom centre, so the position is the gap between the
    // button and the lower edge of its parent.
    Object* button = Parts::Place(parent, name, {0.5f, 0}, {0.5f, 0}, position, {520, 160});
    Parts::Picture(button, "button");
    Parts::PressButton(button)->onClick.AddListener(std::move(onClick));
    Parts::Words(Parts::Fill(button, "Label"), 64, engine::Alignment::MiddleCenter, engine::Color::White(),
                 engine::FontStyle::Bold)
        ->SetText(label);
    return button;
}

}  // namespace

void RewardsView::BuildTemplate(Object& root) {
    // Hidden until the main menu shows it.
    root.SetActive(false);
    root.transform.SetAnchors({0, 0}, {1, 1});
    root.transform.SetSizeDelta({0, 0});
    Parts::Picture(&root, "menuBackground");
    auto* view = root.AddComponent<RewardsView>();
    engine::Handle<RewardsView> self(view);
    // Turns a member function into a callback that looks the screen up through its handle, so a
    // button pressed after the screen is gone does nothing.
    auto call = [self](void (RewardsView::*what)()) {
        return [self, what] {
            if (RewardsView* live = self.Get()) (live->*what)();
        };
    };

    // The star phase: the rays and the ring at the top, the star rows below.
    Object* fade1 = Parts::Fill(&root, "ToFade1");
    // Everything in this group fades and disappears together when the stars are done, so a part
    // that must outlast them belongs elsewhere.
    view->toFade1 = engine::Handle<engine::Group>(fade1->AddComponent<engine::Group>());
    Object* rays = Parts::Place(fade1, "Rays", {0.5f, 1}, {0.5f, 0.5f}, {0, -520}, {900, 900});
    view->rays = Parts::Picture(rays, "softDot", engine::Color(1, 0.9f, 0.5f, 0.25f));
    view->rays->SetRaycastTarget(false);
    view->winParticles = Parts::Place(fade1, "WinParticles", {0.5f, 1}, {0.5f, 0.5f}, {0, -520}, {10, 10});
    Object* ring = engine::Instantiate(RewardTemplates::XPRing(), fade1, false);
    ring->name = "XPBar";
    // The ring's template gives only its own size, so its place and the larger size for this
    // screen are set here. Its parts are stretched and follow.
    ring->transform.SetAnchors({0.5f, 1}, {0.5f, 1});
    ring->transform.SetAnchoredPosition({0, -520});
    ring->transform.SetSizeDelta({220, 220});
    // Load sets the ring's opacity through this group and skips that when it is missing.
    ring->AddComponent<engine::Group>();
    auto* bar = ring->GetComponent<PlayerXPCircleBar>();
    view->xpBar = engine::Handle<PlayerXPCircleBar>(bar);
    // The star rows are written in ink: they sit on a light card.
    Object* card = Parts::Place(fade1, "StarsCard", {0.5f, 0.5f}, {0.5f, 1}, {0, 190}, {980, 780});
    Parts::Picture(card, "dialogFrame")->SetRaycastTarget(false);
    Object* stars = Parts::Place(fade1, "Stars", {0.5f, 0.5f}, {0.5f, 1}, {0, 150}, {900, 700});
    view->starsParent = engine::Handle<Object>(stars);
    // Three rows 230 apart, with their tops at 0, -230 and -460. The number of rows is also the
    // most goals the screen can show.
    for (int i = 0; i < 3; ++i) {
        Object* row =
            engine::Instantiate(MenuWidgetTemplates::StarRow(StarEntry::END_LEVEL_SUFFIX), stars, false);
        row->transform.SetAnchors({0.5f, 1}, {0.5f, 1});
        row->transform.SetPivot({0.5f, 1});
        row->transform.SetAnchoredPosition({0, -230.0f * static_cast<float>(i)});
    }
    view->starsDoneButton = engine::Handle<Object>(
        LabelledButton(fade1, "StarsDoneButton", {0, 200}, "Next", call(&RewardsView::OnStarsDone)));

    // The crate phase: the belt across the middle, the holders below it, "Done" at the bottom.
    Object* fade2 = Parts::Fill(&root, "ToFade2");
    view->toFade2 = engine::Handle<engine::Group>(fade2->AddComponent<engine::Group>());
    Object* heading = Parts::Place(fade2, "Title", {0.5f, 1}, {0.5f, 1}, {0, -230}, {1000, 120});
    Parts::Words(heading, 72, engine::Alignment::MiddleCenter, engine::Color::White(),
                 engine::FontStyle::Bold)
        ->SetText("Open the crates!");
    view->bonusDropRateText = Parts::Label(fade2, "Bonus", {0.5f, 1}, {0, -340}, {1000, 70}, 40,
                                           engine::Alignment::MiddleCenter, GOLD, engine::FontStyle::Bold);
    // The belt sits in the crate phase's group, so that the crates show only once the falling ones landed.
    Object* belt = Parts::Place(fade2, "Crates", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 560}, {0, 0});
    view->cratesParent = engine::Handle<Object>(belt);
    // Eight crates make four columns of two. The positions come from the same function the
    // conveyor uses, so the belt starts in step with it; OnStarsDone also drops at most eight.
    for (int i = 0; i < 8; ++i) {
        Object* crate = Parts::Place(belt, ("Crate" + std::to_string(i)).c_str(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                     view->CrateIndexToPosition(i).xy(), {380, 380});
        Parts::Picture(crate, "crate");
        Parts::PressButton(crate);
    }
    Object* holders = Parts::Place(fade2, "Holders", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -520}, {1200, 400});
    view->holdersParent = engine::Handle<Object>(holders);
    // Holders at -380, 0 and 380. The cards find their places through rewardHolderSpacing, so the
    // two distances must agree for a card to rest inside its holder.
    for (int i = 0; i < 3; ++i) {
        Object* holder = Parts::Place(holders, ("Holder" + std::to_string(i)).c_str(), {0.5f, 0.5f},
                                      {0.5f, 0.5f}, {380.0f * static_cast<float>(i) - 380, 0}, {320, 400});
        Parts::Picture(holder, "panel", engine::Color(1, 1, 1, 0.35f))->SetRaycastTarget(false);
    }
    view->doneButton = engine::Handle<Object>(
        LabelledButton(fade2, "DoneButton", {0, 120}, "Done", call(&RewardsView::OnDoneClick)));

    Object* help = Parts::Place(&root, "HelpButton", {1, 1}, {0.5f, 0.5f}, {-110, -230}, {130, 130});
    Parts::Picture(help, "helpButton");
    Parts::PressButton(help)->onClick.AddListener(call(&RewardsView::HandleHelpClick));
    Object* particles =
        Parts::Place(&root, "NewBotParticles", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 500});
    Parts::Picture(particles, "softDot", engine::Color(1, 1, 0.7f, 0.5f))->SetRaycastTarget(false);
    view->newBotParticles = engine::Handle<Object>(particles);
    // Has the same centre as the holders, so a card at local 0 lies on the middle one. It hangs on
    // the root and not in a phase group, so switching the phases leaves the cards alone.
    Object* animals = Parts::Place(&root, "NewAnimals", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -520}, {0, 0});
    view->newAnimalsParent = engine::Handle<Object>(animals);
    // Used for won bots, for the three choices and for the boss card. Without it those steps would
    // have nothing to create.
    view->entryPrefab = RewardTemplates::RewardCard();
}

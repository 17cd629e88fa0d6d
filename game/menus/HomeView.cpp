/*
 * Runs the home tab: it swaps the main area with the settings and carries out the loot fly-in.
 * AnimateLoot grants and saves the loot straight away, then queues steps on the caller's action
 * that only show it, ending in HandleLootClick, which tidies up. The choices area is shared with
 * the gift's offer, so both Load and HandleLootClick ask whether the offer is open before they
 * empty it. Parts are reached through handles that are checked at each use, since they may be
 * unset or already destroyed.
 */
#include "game/menus/HomeView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/battle/board/GameEngine.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/AchievementsView.h"
#include "game/menus/CurrencyDropDown.h"
#include "game/menus/EventBox.h"
#include "game/menus/FreeGiftUI.h"
#include "game/menus/Loot.h"
#include "game/menus/MainMenu.h"
#include "game/menus/SettingsView.h"
#include "game/player/MetricsManager.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserLootData.h"
#include "game/presentation/DialogManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void HomeView::Start() {
    // The main area's top edge clears a notch.
    engine::Object* main = mainViewParent.Get();
    if (!main) return;
    MainMenu* menu = OptionalManager<MainMenu>();
    const float top = menu && menu->IsIPhoneX() ? -NOTCH_HEIGHT : 0;
    main->transform.SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the size delta is added to the parent's height, and moving the centre
    // by half of it keeps the bottom edge still. With a notch, -100 and -50 turn a height of 2048
    // into 1948, all of it taken from the top, given a centred pivot.
    main->transform.SetSizeDelta({0, top});
    main->transform.SetAnchoredPosition({0, top / 2});
}

void HomeView::Load() {
    SetShown(mainViewParent, true);
    if (SettingsView* settings = settingsView.Get()) settings->gameObject()->SetActive(false);
    if (FreeGiftUI* gift = freeGiftUI.Get()) gift->Load();
    if (AchievementsView* preview = achievementsPreview.Get()) preview->Load();
    // The gift's offer keeps its cards: its dimmer stays until one is chosen (the screen loads again
    // when the full achievements list closes, say).
    const FreeGiftUI* gift = freeGiftUI.Get();
    if (!gift || !gift->OfferOpen()) ClearChoices();
}

void HomeView::ShowSettings() {
    SettingsView* settings = settingsView.Get();
    // Leaves before the main area is hidden, so a home view without settings does not end up
    // blank.
    if (!settings) return;
    SetShown(mainViewParent, false);
    settings->gameObject()->SetActive(true);
    settings->Load();
}

void HomeView::CloseSettings() {
    SetShown(mainViewParent, true);
    if (SettingsView* settings = settingsView.Get()) settings->gameObject()->SetActive(false);
}

void HomeView::ClearChoices() {
    if (engine::Text* title = choicesTitle.Get()) title->gameObject()->SetActive(false);
    GameEngine::DestroyChildren(choicesParent.Get());
}

// Tells three cases apart: loot that stacks is added as it is, a bot not yet owned joins the owned
// bots, and a bot already owned turns into spare parts. The result says what was really given,
// which the caller must show in place of what it asked for. The input is never changed.
std::shared_ptr<UserLootData> HomeView::GrantLoot(const UserLootData& lootData,
                                                  const std::string& metricsSubCat) {
    auto granted = lootData.Clone();
    UserDataManager* users = UserDataManager::instance();
    if (!users) return granted;
    UserData& record = *users->userData;
    if (lootData.type != LootType::ANIMAL) {
        record.AddLootQuantity(lootData.quantity, lootData.type, lootData.characterID, lootData.species,
                               lootData.color, 0, metricsSubCat);
        return granted;
    }
    // A bot is never a stack of its own: it joins the owned bots, or comes as its spare parts.
    const std::string id = lootData.characterID.value_or("");
    GameDataManager* content = GameDataManager::instance();
    const CharacterData* character = content ? content->gameData.FindCharacterData(id) : nullptr;
    if (!character) {
        engine::Log::Warning("A reward names the bot \"" + id + "\", which the content does not have");
        // Null tells AnimateLoot that nothing was granted, so it neither saves nor queues any
        // step.
        return nullptr;
    }
    if (!record.HasHero(id)) {
        record.AddHero(std::make_shared<UserHeroData>(id));
        engine::Log::Debug("awarded " + id + " at level 1");
        if (MetricsManager* metrics = OptionalManager<MetricsManager>())
            metrics->LogUserMetric(MetricsManager::USER_EVENT_GainNanobot, 1, character->GetRarity(), id,
                                   false);
        return granted;
    }
    auto parts = std::make_shared<UserLootData>();
    parts->type = LootType::CARD;
    parts->species = character->species;
    parts->color = character->color;
    // If a bot is worth 20 spare parts, a stack of 3 gives 60. A quantity of zero or less counts
    // as one bot and gives 20.
    parts->quantity = lootData.cardReward() * std::max(1, lootData.quantity);
    // No character id is passed: these parts are recorded by species and colour, which are taken
    // from the content's entry for the bot and not from the loot.
    record.AddLootQuantity(parts->quantity, LootType::CARD, std::nullopt, parts->species, parts->color, 0,
                           metricsSubCat);
    return parts;
}

// Does its work in two stages. The grant, the save and the making of the widgets happen during the
// call; the four actions appended to `invoker` run when its queue reaches them.
void HomeView::AnimateLoot(const PendingActionPtr& invoker, engine::Vec3 startPos,
                           const UserLootData& lootData, const std::string& metricsSubCat) {
    UserDataManager* users = UserDataManager::instance();
    if (!users) return;
    // The counter tab counts up from what the player holds before the grant.
    std::shared_ptr<UserLootData> shown = lootData.Clone();
    std::shared_ptr<UserLootData> before;
    // Must be read before GrantLoot, which adds the bot and would make every bot look owned
    // already.
    const bool newBot = lootData.type == LootType::ANIMAL && lootData.characterID &&
                        !users->userData->HasHero(*lootData.characterID);
    // The grant and the save come first, so that nothing the animation meets (a pause, a quit, another
    // view) can lose the loot.
    std::shared_ptr<UserLootData> granted = GrantLoot(lootData, metricsSubCat);
    if (!granted) return;
    users->SaveUser(true, false);
    if (!newBot) {
        before = granted->Clone();
        // The record already includes the grant, so the old amount is found by taking it off
        // again: 120 held after a grant of 20 starts the tab at 100. Working from `granted` makes
        // a bot that became spare parts count, and show, as those parts.
        before->quantity = users->userData->GetLootQuantity(granted->type, granted->characterID,
                                                            granted->species, granted->color) -
                           granted->quantity;
        shown = granted;
    }
    // A new bot has no counter to fly to, and `before` is still null for it. It gets its own view
    // at the end instead.
    CurrencyDropDown* dropDown = newBot ? nullptr : CurrencyDropDown::Create(before);

    GameEngine* battle = OptionalManager<GameEngine>();
    engine::Object* loot =
        battle && !battle->lootPrefab.empty() ? engine::Instantiate(battle->lootPrefab) : nullptr;
    if (loot && !loot->GetComponent<Loot>()) {
        engine::Log::Warning("The loot template makes no loot widget; the fly-in shows nothing");
        engine::Object::Destroy(loot);
        loot = nullptr;
    }
    // Kept hidden because the invoker may have other steps to run before it reaches the fly-in.
    if (loot) loot->SetActive(false);
    engine::Handle<Loot> widget(loot ? loot->GetComponent<Loot>() : nullptr);
    engine::Handle<CurrencyDropDown> tab(dropDown);
    // The steps run later, when the screen or the widgets may be gone. They therefore hold
    // handles, while the shared pointer to the shown loot keeps that record alive.
    engine::Handle<HomeView> self(this);

    invoker->AddAction([self, widget, shown, startPos](PendingActionPtr step) {
        HomeView* home = self.Get();
        if (!home) return;
        if (DialogManager* dialogs = OptionalManager<DialogManager>())
            home->_lootDimmer = dialogs->Blur(DIM_LAYER, nullptr, DIM_SORTING_ORDER, DIM_OPACITY, 0);
        engine::Object* area = home->choicesParent.Get();
        Loot* item = widget.Get();
        engine::Log::Debug(std::string("awarded ") + LootTypeName(shown->type) + " at quantity " +
                           std::to_string(shown->quantity));
        // Without a widget or an area the step ends with the dimmer already up; the later steps
        // still run, and the last one takes it down.
        if (!item || !area) return;
        engine::Object* loot = item->gameObject();
        loot->SetParent(area, false);
        loot->SetActive(true);
        // Set after the parenting: SetParent with false keeps the local values, so a world
        // position given earlier would shift with the new parent.
        loot->transform.SetPosition(startPos);
        item->lootData = shown;
        item->previewMode = false;
        item->RefreshUI();
        for (engine::Graphic* graphic : loot->GetComponentsInChildren<engine::Graphic>(true))
            graphic->SetRaycastTarget(false);
        // Takes the middle of the rectangle and not the area's own position, which is its pivot.
        // For an 1100 by 360 area with its pivot in the lower left corner, the local point is
        // (550, 180).
        const engine::Vec3 centre = area->transform.TransformPoint(
            {area->transform.rect().center().x, area->transform.rect().center().y, 0});
        step->AddTween(engine::Tweens::Move(loot->transform, {centre.x, centre.y, 0}, LOOT_MOVE_DURATION)
                           ->SetEase(engine::Ease::InQuad));
        // Not added to the step: it runs beside the move for the same 0.5 s, so the step waits for
        // the move alone.
        engine::Tweens::Scale(loot->transform, {LOOT_SCALE, LOOT_SCALE, LOOT_SCALE}, LOOT_MOVE_DURATION);
    });
    // Appended when reached, so that the hold follows the move.
    invoker->AddAction([](PendingActionPtr step) { step->AddPause(LOOT_HOLD); });
    invoker->AddAction([widget, tab, newBot, lootData](PendingActionPtr step) {
        // A new bot's widget is removed and its own view opens instead. Reading the character id
        // here needs no check, because `newBot` is true only when the loot has one.
        if (newBot) {
            if (Loot* item = widget.Get()) engine::Object::Destroy(item->gameObject());
            UserDataManager* users = UserDataManager::instance();
            MainMenu* menu = OptionalManager<MainMenu>();
            if (users && menu)
                menu->ShowNewNanobotView(step->AddBlocking(),
                                         users->userData->GetUserHeroData(*lootData.characterID).get());
            return;
        }
        if (Loot* item = widget.Get()) item->FlyToCurrencyDropDownAndDie(step, tab.Get(), true, 1);
    });
    // A step of its own, so that the area is not emptied under a widget still in flight.
    invoker->AddAction([self](PendingActionPtr) {
        if (HomeView* home = self.Get()) home->HandleLootClick();
    });
}

void HomeView::HandleLootClick() {
    // The gift's offer shares the choices area: a fly-in that ends while it is open leaves its cards.
    const FreeGiftUI* gift = freeGiftUI.Get();
    if (!gift || !gift->OfferOpen()) ClearChoices();
    if (DialogManager* dialogs = OptionalManager<DialogManager>()) {
        // Names the fly-in's own entry when there is one, so that a dimmer put up by something
        // else is left alone. Zero stands for no entry, and the field goes back to it below so
        // that a removed entry is not named again.
        if (_lootDimmer)
            dialogs->Unblur(_lootDimmer);
        else
            dialogs->Unblur();
    }
    _lootDimmer = 0;
}

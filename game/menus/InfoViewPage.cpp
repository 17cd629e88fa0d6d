/*
 * Shows one bot as a plain page, an upgrade overlay or a new-nanobot overlay, depending on its
 * mode flags. Load is the entry point and fills the widgets the page has, skipping absent ones.
 * HandleUpgradeClick starts an upgrade: SpendAndFly spends and saves at once, a spare part flies
 * to the cost, then AfterSpendFlight reloads this page or swaps to the upgrade overlay. The level
 * has already risen by then, so upgrade mode works back from it to show the old stats and the
 * gains.
 */
#include "game/menus/InfoViewPage.h"

#include <string>

#include "engine/animator/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/content/LessonGates.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/InfoView.h"
#include "game/menus/Loot.h"
#include "game/menus/MainMenu.h"
#include "game/menus/PagedList.h"
#include "game/menus/SparePart.h"
#include "game/player/LootType.h"
#include "game/player/MetricsManager.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserHeroData.h"
#include "game/player/UserLootData.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/IconInText.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"
#include "game/tutorials/TutorialTrigger.h"

namespace {

UserData* Record() {
    UserDataManager* users = OptionalManager<UserDataManager>();
    return users ? users->userData.get() : nullptr;
}

void Save() {
    if (UserDataManager* users = OptionalManager<UserDataManager>()) users->SaveUser(false, false);
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* shown = text.Get()) shown->SetText(value);
}

void Show(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T>
void Show(const engine::Handle<T>& part, bool shown) {
    if (T* live = part.Get()) live->gameObject()->SetActive(shown);
}

// The bot's template; a bot the content lacks is said in an error line and its page stays as it was.
const CharacterData* Character(const UserHeroData& bot) {
    const GameDataManager* content = OptionalManager<GameDataManager>();
    const CharacterData* found = content ? content->gameData.FindCharacterData(bot.characterID) : nullptr;
    if (!found) engine::Log::Error("Couldn't find " + bot.characterID + " in dictionary!");
    return found;
}

// Parts are counted by species and color, so two bots that share both also share one balance.
int PartsHeld(const UserData& record, const CharacterData& character) {
    return record.GetLootQuantity(LootType::CARD, std::nullopt, character.species, character.color);
}

}  // namespace

std::string InfoViewPage::NeedMorePartsText(const CharacterData& character) {
    return "You need more " + ColorEnumHelper::ColorEnumToDisplayName(character.color) + " " +
           character.GetSpeciesString() + " spare parts";
}

void InfoViewPage::Awake() {
    // The authored show animations call back by name.
    if (auto* animator = GetComponent<engine::Animator>()) {
        animator->AddEventHandler(
            "FinishUpgradeAnimation", [this] { FinishUpgradeAnimation(); }, this);
        animator->AddEventHandler(
            "PlayNewBotSound", [this] { PlayNewBotSound(); }, this);
    }
}

// Plays at each enabling, but only if the controller has the state, so pages with other
// controllers can use this class.
void InfoViewPage::OnEnable() {
    auto* animator = GetComponent<engine::Animator>();
    if (animator && animator->controller() && animator->controller()->FindState("Appear"))
        animator->Play("Appear");
}

// Can run again on a live page, as AfterSpendFlight does with reloadUpgrade set. The raw bot
// pointer is kept, so the bot has to outlive the page's use of it. A null or unknown bot ends the
// call early and leaves the widgets as they were, although heroData and blockingAction are already
// replaced.
void InfoViewPage::Load(PendingActionPtr blocking, UserHeroData* userHeroData, bool reloadUpgrade) {
    animatingCurrencySpend = false;
    heroData = userHeroData;
    blockingAction = std::move(blocking);
    if (!heroData) {
        engine::Log::Error("A bot page was opened without a bot");
        return;
    }
    engine::Log::Debug(heroData->characterID);
    const CharacterData* character = Character(*heroData);
    if (!character) return;
    const int level = heroData->level;

    // The template and the level are in place before the abilities are made from them.
    if (auto* gameCharacter = GetComponent<GameCharacter>()) {
        gameCharacter->characterData = character;
        gameCharacter->level = static_cast<float>(level);
        gameCharacter->RefreshUI();
    }
    if (auto* abilities = GetComponent<AbilityUser>()) abilities->StartGame();

    SetText(nameText, character->displayName);
    if (levelText) {
        SetText(levelText, std::to_string(level));
        if (engine::Image* badge = levelBG.Get())
            SpriteReferencesManager::SetSprite("levelNumber_" + CharacterData::RarityToKey(character->rarity),
                                               *badge);
    }
    const UserData* record = Record();
    if (cardsText) {
        // The cost is that of the next level: a bot at level 4 shows cardsToLevel(5).
        SetText(cardsText, std::to_string(heroData->cardsToLevel(level + 1)));
        if (SparePart* icon = cards.Get()) icon->RefreshUI(character->color, character->species);
        if (SparePart* icon = cardsBalance.Get()) icon->RefreshUI(character->color, character->species);
        SetText(cardsBalanceText, std::to_string(record ? PartsHeld(*record, *character) : 0));
    }
    if (engine::Object* button = upgradeButton.Get()) {
        const MainMenu* menu = OptionalManager<MainMenu>();
        const bool rewardsShown =
            menu && menu->rewardsView && menu->rewardsView->gameObject()->activeInHierarchy();
        // A bot exactly at LAST_UPGRADEABLE_LEVEL still gets the button, one above it doesn't. An
        // open rewards view hides it at any level.
        button->SetActive(level <= LAST_UPGRADEABLE_LEVEL && !rewardsShown);
        // In the overlay the button's parent has a condition of its own, so a button set active
        // above can still be invisible. No record counts as too few completed levels.
        if (upgradeMode)
            Show(button->parent(), record && static_cast<int>(record->levelsCompleted.size()) >=
                                                 LessonGates::NO_UPGRADE_AGAIN_BUTTON_UNTIL_AFTER_LEVEL);
    }

    // The upgrade is already applied here, so a bot now at level 5 shows its level 4 stats with
    // the gain from 4 to 5 beside them.
    if (upgradeMode) {
        if (auto* animator = GetComponent<engine::Animator>())
            animator->SetTrigger(reloadUpgrade ? "showFast" : "show");
        animatingUpgrade = true;
        ShowStats(*character, level - 1);
        ShowUpgradeGains(*character, level);
        if (auto* gameCharacter = GetComponent<GameCharacter>())
            if (engine::Image* portrait = gameCharacter->image.Get()) {
                engine::Transform& placed = portrait->transform();
                const engine::Vec3 at = placed.localPosition();
                placed.SetLocalPosition(
                    {at.x, CharacterData::RarityToInfoPagePosition(character->rarity), at.z});
            }
    } else {
        ShowDescription(*character);
        ShowStats(*character, level);
        UpdateAbilityText();
        // A page loaded while another one is current must not start the lesson, hence the pager
        // check. The record is tested before CanLevelUp dereferences it.
        if (!newNanobotMode && record && heroData->CanLevelUp(*record, true) && OnPagersCurrentPage())
            NotifyLesson(TutorialTrigger::TAP_UPGRADEABLE_ANIMAL);
    }

    BindCloseButton();
    if (engine::Object* help = helpButton.Get())
        if (record && !record->HasFlag(FLAG_HELP_BUTTON)) EffectsManager::Pulse(help, HELP_PULSE_SCALE);
}

// Both stat methods ask this first, so a bot without template data leaves their texts unchanged.
bool InfoViewPage::HasStats(const CharacterData& character) {
    if (character.templateData) return true;
    engine::Log::Warning(character.name + " has no template: its page shows no stats");
    return false;
}

void InfoViewPage::ShowStats(const CharacterData& character, int level) {
    if (!HasStats(character)) return;
    const auto at = static_cast<float>(level);
    SetText(healthText, std::to_string(character.GetHealth(at)));
    SetText(damageText, std::to_string(character.GetDamage(at)));
    SetText(recoveryText, std::to_string(character.GetRecovery(at)));
}

// Expects the level after the upgrade and compares it with the one below. With health 100 at level
// 4 and 112 at level 5, passing 5 gives "+12".
void InfoViewPage::ShowUpgradeGains(const CharacterData& character, int level) {
    if (!HasStats(character)) return;
    const auto now = static_cast<float>(level);
    const auto before = static_cast<float>(level - 1);
    SetText(healthAddText, "+" + std::to_string(character.GetHealth(now) - character.GetHealth(before)));
    SetText(damageAddText, "+" + std::to_string(character.GetDamage(now) - character.GetDamage(before)));
    SetText(recoveryAddText,
            "+" + std::to_string(character.GetRecovery(now) - character.GetRecovery(before)));
}

void InfoViewPage::ShowDescription(const CharacterData& character) {
    if (speciesText) SetText(speciesText, character.GetSpeciesString());
    SetText(rarityText, character.GetRarity());
    if (costText) SetText(costText, std::to_string(character.cost));
    if (SparePart* icon = sparePartsImage.Get()) icon->RefreshUI(character.color, character.species);
    if (engine::Image* box = rarityBox.Get()) box->SetColor(ColorEnumHelper::RarityToColor(character.rarity));
}

// The descriptions come from the AbilityUser, so Load calls StartGame on it before this. When the
// bot lacks an active or a passive ability, that ability's header and text are both hidden.
void InfoViewPage::UpdateAbilityText() {
    engine::Log::Debug("update ability text");
    const CharacterData* character = heroData ? Character(*heroData) : nullptr;
    if (!character) return;
    const auto* abilities = GetComponent<AbilityUser>();
    const auto describe = [this](const engine::Handle<engine::Text>& header,
                                 const engine::Handle<engine::Text>& text, bool has,
                                 const std::string& description) {
        Show(header, has);
        Show(text, has);
        if (engine::Text* shown = text.Get()) {
            // The text goes in before Init, so the icons are set up for the new description.
            shown->SetText(description);
            if (auto* icons = shown->GetComponent<IconInText>()) icons->Init(newNanobotMode);
        }
    };
    describe(abilityHeader, abilityText, character->HasActiveAbility(),
             abilities ? abilities->GetActiveDescription() : "");
    describe(bonusHeader, bonusText, character->HasPassiveAbility(),
             abilities ? abilities->GetPassiveDescription() : "");
}

// Compares parents: InfoView::CreatePage puts its page directly under the pager's page object, so
// a page with another parent gives false. So does a missing menu, info view or pager.
bool InfoViewPage::OnPagersCurrentPage() const {
    const MainMenu* menu = OptionalManager<MainMenu>();
    const InfoView* info = menu ? menu->infoView.Get() : nullptr;
    const PagedList* pager = info ? info->pagedList.Get() : nullptr;
    return pager && pager->currentPage.Get() == gameObject()->parent();
}

void InfoViewPage::BindCloseButton() {
    engine::Button* button = closeButton.Get();
    // Load calls this on each full run; without closeBound_ a reloaded page would gain a second
    // listener and one click would close twice.
    if (!button || closeBound_) return;
    closeBound_ = true;
    engine::Handle<InfoViewPage> self(this);
    // The mode is read at the click, not at binding, so flags set later still count. The handle
    // turns a click after the page's end into nothing.
    button->onClick.AddListener([self] {
        InfoViewPage* page = self.Get();
        MainMenu* menu = OptionalManager<MainMenu>();
        if (!page || !menu) return;
        if (page->upgradeMode)
            menu->HideUpgradeView();
        else if (page->newNanobotMode)
            menu->HideNewNanobotView();
        else
            menu->HideInfoView();
    });
}

// A bot that can level up is paid for at once, one with enough parts that still can't is left
// alone, and too few parts open a dialog. Clicks during the spending flight are ignored.
void InfoViewPage::HandleUpgradeClick() {
    if (animatingCurrencySpend || !heroData) return;
    UserData* record = Record();
    const CharacterData* character = Character(*heroData);
    if (!record || !character) return;
    if (heroData->CanLevelUp(*record, true)) {
        SpendAndFly(*record, *character);
        return;
    }
    if (heroData->HasEnoughCards(*record)) return;  // at the level cap
    DialogManager* dialogs = OptionalManager<DialogManager>();
    if (!dialogs) return;
    engine::Object* icon = SparePart::Create(character->color, character->species);
    Dialog* dialog = dialogs->ShowSmallWithObject(
        NeedMorePartsText(*character), std::vector<std::string>{"Okay"}, icon, true, true, {}, true);
    if (icon) icon->transform.SetSizeDelta({NEED_PARTS_ICON_SIZE, NEED_PARTS_ICON_SIZE});
    if (engine::Text* content = dialog ? dialog->contentText.Get() : nullptr) {
        engine::Transform& placed = content->transform();
        placed.SetAnchoredPosition({placed.anchoredPosition().x, NEED_PARTS_TEXT_Y});
    }
}

// Spending and saving come before the animation, so leaving the page mid-flight doesn't undo the
// upgrade. The metric and the balance text follow the spending and report its result: 30 parts
// held at a cost of 20 leave 10 in the text.
void InfoViewPage::SpendAndFly(UserData& record, const CharacterData& character) {
    heroData->SpendLootAndLevelUp(record);
    if (MetricsManager* metrics = OptionalManager<MetricsManager>())
        metrics->LogUserMetric("UpgradeNanobot", heroData->level, character.GetRarity(), character.name,
                               false);
    Save();
    if (engine::Text* balance = cardsBalanceText.Get()) {
        balance->SetText(std::to_string(PartsHeld(record, character)));
        EffectsManager::Pop(nullptr, balance->gameObject());
    }
    Loot* part = CreateFlyingPart(character);
    // HandleUpgradeClick returns while this is true, so a quick second click doesn't buy another
    // level mid-flight.
    animatingCurrencySpend = true;
    PendingActionPtr tree = AnimationManager::GetNewRootAction();
    if (part) part->FlyToCostAndDie(tree, cards ? cards->gameObject() : nullptr, SPEND_TRAIL_RATE, false);
    engine::Handle<InfoViewPage> self(this);
    // Added even when no part could be made, so the upgrade view still follows without a flight.
    tree->AddAction([self](const PendingActionPtr&) {
        if (InfoViewPage* page = self.Get()) page->AfterSpendFlight();
    });
}

// Null when the loot template, the flying icon manager or the balance icon is absent; SpendAndFly
// accepts that.
Loot* InfoViewPage::CreateFlyingPart(const CharacterData& character) const {
    GameEngine* battle = OptionalManager<GameEngine>();
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    SparePart* balanceIcon = cardsBalance.Get();
    engine::Object* from = balanceIcon ? balanceIcon->gameObject() : nullptr;
    if (!battle || battle->lootPrefab.empty() || !flying || !from) return nullptr;
    engine::Object* widget = engine::Instantiate(battle->lootPrefab, flying->flyingIconsParent.Get());
    Loot* part = widget ? widget->GetComponent<Loot>() : nullptr;
    if (!part) return nullptr;
    // The part takes the balance icon's size and position, so it appears to lift off from there.
    // UpdateSize comes after the size change, and RefreshUI after lootData is set, so that both
    // see the new values.
    widget->transform.SetSizeDelta(from->transform.size());
    part->UpdateSize();
    widget->transform.SetPosition(from->transform.position());
    auto loot = std::make_shared<UserLootData>();
    loot->type = LootType::CARD;
    loot->color = character.color;
    loot->species = character.species;
    part->lootData = std::move(loot);
    part->RefreshUI();
    return part;
}

// An upgrade overlay replays itself for the new level, while a plain page closes the pager and
// opens the overlay for the same bot. The lesson is notified after that, so it finds the new view
// already requested.
void InfoViewPage::AfterSpendFlight() {
    UserHeroData* bot = heroData;
    if (upgradeMode) {
        Load(nullptr, bot, true);
    } else if (MainMenu* menu = OptionalManager<MainMenu>()) {
        menu->HideInfoView();
        menu->ShowUpgradeView(bot);
    }
    NotifyLesson(TutorialTrigger::UPGRADE);
    animatingCurrencySpend = false;
}

// The guide opens at each click that finds a dialog manager, but the pulse is stopped and the flag
// saved only while the flag is unset.
void InfoViewPage::HandleHelpClick() {
    if (DialogManager* dialogs = OptionalManager<DialogManager>()) dialogs->ShowMetaReferenceGuide(0);
    UserData* record = Record();
    engine::Object* help = helpButton.Get();
    if (!help || !record || record->HasFlag(FLAG_HELP_BUTTON)) return;
    EffectsManager::StopPulse(help);
    record->AddFlag(FLAG_HELP_BUTTON);
    Save();
}

void InfoViewPage::PlayNewBotSound() {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->clipNewNanobot);
}

// Passing false activates the listed parts again, even one that was inactive before the hiding.
void InfoViewPage::SetSimpleHidden(bool hidden) {
    for (const engine::Handle<engine::Object>& part : hideForSimple) Show(part.Get(), !hidden);
}

// Overwrites the ability text with a row of icon codes to try out IconInText; the real description
// returns when UpdateAbilityText next runs.
void InfoViewPage::TestIcons() {
    engine::Text* text = abilityText.Get();
    if (!text) return;
    text->SetText(".cp. .ch. .dbg. .im. .ie. .id. .ih. .ir. .ic.");
    if (auto* icons = text->GetComponent<IconInText>()) icons->Init(true);
}

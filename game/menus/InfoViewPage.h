// One owned bot on a page: name, level on its rarity badge, rarity, species, weight, health, damage and
// repair, the descriptions of its ability and leader bonus, the spare parts its next level costs beside
// the player's balance, and the upgrade button. The same page serves three overlays, told apart by the
// two mode flags their templates set: the info pager (neither), the upgrade overlay and the new-nanobot
// overlay.
//
// An upgrade tap, in this order: the parts are spent and the level raised, "UpgradeNanobot" is recorded,
// the record is saved, the balance pops, a spare part flies from the balance to the cost; then the info
// pager gives way to the upgrade overlay (or the upgrade overlay replays itself), and UPGRADE is reported.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class CharacterData;
class Loot;
class SparePart;
class UserData;
class UserHeroData;

class InfoViewPage : public engine::Component {
public:
    // The level cap's button: shown from level 1 to this level.
    static constexpr int LAST_UPGRADEABLE_LEVEL = 49;
    // The help button pulses to this scale until the player first uses it.
    static constexpr float HELP_PULSE_SCALE = 1.25f;
    // The not-enough-parts dialog: its icon's size and where its text moves to.
    static constexpr float NEED_PARTS_ICON_SIZE = 200;
    static constexpr float NEED_PARTS_TEXT_Y = -206;
    // Trail particles per unit travelled by the flying spare part.
    static constexpr float SPEND_TRAIL_RATE = 5;
    static constexpr const char* FLAG_HELP_BUTTON = "Tutorial_InfoViewHelpButton";

    // Set by the upgrade overlay's template, and by the new-nanobot overlay's.
    bool upgradeMode = false;
    bool newNanobotMode = false;
    // Fields marked optional may be missing from a template; the page then skips them.
    engine::Handle<engine::Text> levelText;  // optional
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> healthText, damageText, recoveryText;
    // Upgrade mode: the gain of the level just reached.
    engine::Handle<engine::Text> healthAddText, damageAddText, recoveryAddText;
    engine::Handle<engine::Text> speciesText;   // optional
    engine::Handle<SparePart> sparePartsImage;  // optional, beside the species
    engine::Handle<engine::Text> rarityText;
    engine::Handle<engine::Image> rarityBox;
    engine::Handle<engine::Text> costText;  // optional: the team weight
    // Optional: the parts the next level needs; the spare-part row is drawn only with it.
    engine::Handle<engine::Text> cardsText;
    // The icon beside the need, where the spending flight ends.
    engine::Handle<SparePart> cards;
    // The rarity badge behind the level.
    engine::Handle<engine::Image> levelBG;
    engine::Handle<engine::Object> helpButton;  // optional
    // The player's count of the bot's part, and its icon, where the spending flight starts.
    engine::Handle<engine::Text> cardsBalanceText;
    engine::Handle<SparePart> cardsBalance;
    // Optional; in the upgrade overlay its parent is the upgrade-again row.
    engine::Handle<engine::Object> upgradeButton;
    engine::Handle<engine::Button> closeButton;
    // The descriptions of the active abilities and of the leader bonus, and their headings.
    engine::Handle<engine::Text> abilityText, bonusText;
    engine::Handle<engine::Text> abilityHeader, bonusHeader;
    // Hidden in the onboarding tutorial's simple look.
    std::vector<engine::Handle<engine::Object>> hideForSimple;
    // The bot shown.
    UserHeroData* heroData = nullptr;
    // New-nanobot overlay: the caller's step, let go by the main menu when the overlay closes.
    PendingActionPtr blockingAction;
    // The spending flight runs: taps on the upgrade button are ignored, the upgrade overlay stays.
    bool animatingCurrencySpend = false;
    // Upgrade overlay: its show animation runs and the overlay stays.
    bool animatingUpgrade = false;

    // Shows the bot; reloadUpgrade: the upgrade overlay replaying itself after an upgrade inside it.
    void Load(PendingActionPtr blocking, UserHeroData* userHeroData, bool reloadUpgrade);
    void UpdateAbilityText();
    void HandleUpgradeClick();
    void HandleHelpClick();
    // Called by the upgrade overlay's show animation at its end.
    void FinishUpgradeAnimation() { animatingUpgrade = false; }
    // Called by the new-nanobot overlay's animation.
    void PlayNewBotSound();
    void OnHide() {}
    void HideForSimple() { SetSimpleHidden(true); }
    void UnhideForSimple() { SetSimpleHidden(false); }
    // A development aid: every inline icon in the ability text.
    void TestIcons();

    // "You need more red Sentinel spare parts".
    static std::string NeedMorePartsText(const CharacterData& character);

protected:
    void Awake() override;
    // An overlay with an appearing animation plays it each time it is shown.
    void OnEnable() override;

private:
    void SetSimpleHidden(bool hidden);
    // Stats come from the bot's template; a bot of the content without one gets a warning and none.
    static bool HasStats(const CharacterData& character);
    void ShowStats(const CharacterData& character, int level);
    void ShowUpgradeGains(const CharacterData& character, int level);
    void ShowDescription(const CharacterData& character);
    void BindCloseButton();
    void SpendAndFly(UserData& record, const CharacterData& character);
    // The spare part that flies from the balance to the cost: a loot widget on the flying layer, or none
    // when the battle holds no loot template.
    Loot* CreateFlyingPart(const CharacterData& character) const;
    void AfterSpendFlight();
    bool OnPagersCurrentPage() const;

    bool closeBound_ = false;
};

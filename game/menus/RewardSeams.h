// The calls the loot widget, the free gift, the experience ring, the reward cards and the story views
// make into menu parts that are not built yet: the main menu with its home screen, navigation bar and
// level-up, upgrade and info views, the bot-card base and the counter tabs. Each stand-in writes one
// debug line "[seam] <operation>" and does the least that keeps its caller working; when the part is
// built, its stand-in goes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine
class CharacterData;
class FreeGiftUI;
class RewardsView;
class UserHeroData;
class UserLootData;

class RewardSeams {
public:
    // HeroEntry: the base of every bot card. RefreshUI looks the character record of heroData up into
    // characterData (when heroData names one) and puts its portrait on `portrait`.
    class HeroEntry : public engine::Component {
    public:
        std::shared_ptr<UserHeroData> heroData;
        CharacterData* characterData = nullptr;
        engine::Handle<engine::Image> portrait;
        virtual void RefreshUI();
    };

    // CurrencyDropDown: the counter tab of one loot kind below the top bar. For now Show only shows the
    // tab where it stands, and Remove, once, marks it and destroys it 0.3 seconds later.
    class CurrencyDropDown : public engine::Component {
    public:
        std::shared_ptr<UserLootData> lootData;
        engine::Handle<engine::Image> icon;
        engine::Handle<engine::Text> amountText;
        // Set by the first loot item that lands on the tab.
        bool receivedLoot = false;
        // Set once its removal began.
        bool toBeRemoved = false;
        void RefreshUI();
        void Show();
        void Remove();
        // Where a flying loot item lands: the icon's world position.
        engine::Vec3 restingPosition() const;
        // A new tab of the loot's kind under `parent`.
        static CurrencyDropDown* Create(engine::Object* parent, std::shared_ptr<UserLootData> loot);
    };

    // HomeView: the home screen's gift box, the area its offered cards go to with their title, and its
    // loot animation. `current` stands for MainMenu.homeView.
    class HomeView : public engine::Component {
    public:
        static inline engine::Handle<HomeView> current;
        engine::Handle<FreeGiftUI> freeGiftUI;
        engine::Handle<engine::Object> choicesParent;
        engine::Handle<engine::Text> choicesTitle;
        // Where the counter tabs of AnimateLoot drop in (the top bar's place).
        engine::Handle<engine::Object> currencyParent;
        void Load();
        // Hides the title and destroys every offered card.
        void ClearChoices();
        // Grants the loot under the metrics sub-category and saves at once, so that a pause or a quit
        // during the animation loses nothing; then appends the show: the widget at the start position
        // over the dimmed screen moves to the choices area and grows, after 0.5 seconds flies into a new
        // counter tab, and the choices are cleared and the dimmer removed.
        void AnimateLoot(PendingActionPtr node, engine::Vec3 startPosition,
                         std::shared_ptr<UserLootData> loot, const std::string& subcategory);
    };

    // MainMenu.rewardsView: the rewards screen, none until it is shown.
    static inline engine::Handle<RewardsView> rewardsView;

    // MainMenu.ShowLevelUpView(blocking, level): for now the view is not drawn; `blocking` stays blocked
    // until HideLevelUpView, which stands for the view's close button.
    static void ShowLevelUpView(PendingActionPtr blocking, int level);
    static void HideLevelUpView();
    // The open level-up view's node, and the levels shown so far.
    static inline PendingActionPtr levelUpBlocking;
    static inline std::vector<int> levelUpLevels;
    // MainMenu.ShowUpgradeView(bot).
    static void ShowUpgradeView(const std::shared_ptr<UserHeroData>& hero);
    // MainMenu.ShowInfoView(bots, start index, no callbacks, no fade).
    static void ShowInfoView(const std::vector<std::shared_ptr<UserHeroData>>& heroes, int startIndex);
    // NavBar.RefreshBadges.
    static void RefreshNavBadges();
    // NavBar.SetInteractable: whether the navigation bar takes taps.
    static void SetNavigationInteractable(bool on);
    static inline bool navigationInteractable = true;
};

// The menu parts the loot widget, the free gift and the reward cards use that are not built yet: the
// bot-card base and the counter tabs. Each stand-in writes one debug line "[seam] <operation>" where it
// acts and does the least that keeps its caller working; when the part is built, its stand-in goes.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine
class CharacterData;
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
};

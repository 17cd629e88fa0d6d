/*
 * Builds the reward pieces as templates: each function wraps a lambda that fills an empty root
 * object with pictures, labels, a component and its tap handler. The component's handles are set
 * while the parts are made, so its later refreshes find them. The two bot cards share CardBase and
 * differ in the strip at the bottom, and FreeGift carries the FreeUpgradeCard template for its
 * choices. AssignTo hands the loot widget to a battle that has none.
 */
#include "game/menus/RewardTemplates.h"

#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/GameEngine.h"
#include "game/menus/FreeGiftUI.h"
#include "game/menus/FreeUpgradeEntry.h"
#include "game/menus/Loot.h"
#include "game/menus/PlayerXPCircleBar.h"
#include "game/menus/RewardEntry.h"
#include "game/presentation/ParticleTemplates.h"
#include "game/presentation/TemplateParts.h"

using engine::Alignment;
using engine::Color;
using engine::FontStyle;
using engine::Handle;
using engine::Object;
using Parts = TemplateParts;

namespace {

constexpr Color CREAM = Color::FromBytes(250, 244, 228);
constexpr Color GOLD = Color::FromBytes(246, 192, 58);

// An instance of one of the game's particle templates under `parent`, not playing.
engine::ParticleSystem* Particles(Object* parent, engine::Template GameEngine::*field) {
    // Turns the member pointer into its index in FIELDS, because Make builds by index. A field
    // that is not in the list ends in null, so the handle it is assigned to stays empty.
    for (size_t i = 0; i < ParticleTemplates::FIELDS.size(); ++i)
        if (ParticleTemplates::FIELDS[i] == field) {
            Object* effect = engine::Instantiate(ParticleTemplates::Make(static_cast<int>(i)), parent, false);
            // The effect may be built without a particle system in it; then there is nothing to
            // stop and the caller gets null.
            auto* system = effect->GetComponentInChildren<engine::ParticleSystem>(true);
            if (system) system->Stop();
            return system;
        }
    return nullptr;
}

engine::Text* Label(Object* parent, const char* name, engine::Vec2 anchor, engine::Vec2 position,
                    engine::Vec2 size, int fontSize, Color color = CREAM) {
    // The pivot is the centre, so the position gives the middle of the label measured from the
    // anchor, not its edge.
    Object* object = Parts::Place(parent, name, anchor, {0.5f, 0.5f}, position, size);
    return Parts::Words(object, fontSize, Alignment::MiddleCenter, color, FontStyle::Bold);
}

// The parts every bot card shares: the card, the portrait and the name.
template <class Card>
Card* CardBase(Object& root) {
    root.transform.SetSizeDelta({300, 400});
    Parts::Picture(&root, "rewardCard");
    auto* card = root.AddComponent<Card>();
    Object* portrait = Parts::Place(&root, "Portrait", {0.5f, 1}, {0.5f, 1}, {0, -26}, {248, 248});
    // No sprite yet: the picture depends on the bot and is put in when the card is refreshed.
    card->image = Parts::Picture(portrait, nullptr);
    // The portrait lets taps through to the root, where the callers attach the card's handler.
    card->image->SetRaycastTarget(false);
    card->nameText = Label(&root, "Name", {0.5f, 0}, {0, 100}, {280, 60}, 34, TemplateParts::INK);
    return card;
}

}  // namespace

engine::Template RewardTemplates::Loot() {
    return engine::Template("Loot", [](Object& root) {
        root.transform.SetSizeDelta({160, 160});
        // The leading :: is needed, since inside this class plain Loot names the template function
        // and not the widget.
        auto* loot = root.AddComponent<::Loot>();
        Object* icon = Parts::Fill(&root, "Icon");
        loot->icon = Parts::Picture(icon, "donut");
        loot->icon->SetRaycastTarget(false);
        // Centred 30 below the bottom edge and 70 high, the count reaches from 65 below the widget
        // to 5 above its edge.
        loot->quantity = Label(&root, "Quantity", {0.5f, 0}, {0, -30}, {260, 70}, 52);
        loot->sparklyTrail = Particles(&root, &GameEngine::particleTrailPrefab);
        Parts::OnTap(&root, loot, &::Loot::HandleClick);
        // The icon takes no taps, so this fully transparent picture gives the root an area of its
        // own that can be hit.
        root.AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0));
    });
}

engine::Template RewardTemplates::FreeUpgradeCard() {
    return engine::Template("FreeUpgradeEntry", [](Object& root) {
        auto* card = CardBase<FreeUpgradeEntry>(root);
        Object* badge = Parts::Place(&root, "LevelBG", {0.5f, 0}, {0.5f, 0.5f}, {0, 44}, {84, 84});
        card->levelBG = Parts::Picture(badge, "smNumber_common");
        card->levelBG->SetRaycastTarget(false);
        // The number fills the badge instead of having a place of its own, so it follows the badge
        // when that is moved or resized.
        card->levelText = Parts::Words(Parts::Fill(badge, "Level"), 42, Alignment::MiddleCenter,
                                       Color::White(), FontStyle::Bold);
        Parts::OnTap(&root, card, &FreeUpgradeEntry::HandleClick);
    });
}

engine::Template RewardTemplates::RewardCard() {
    return engine::Template("RewardEntry", [](Object& root) {
        auto* card = CardBase<RewardEntry>(root);
        Object* box = Parts::Place(&root, "RarityBox", {0.5f, 0}, {0.5f, 0.5f}, {0, 44}, {220, 56});
        // A plain white picture, so a colour set on it later shows unchanged.
        card->rarityBox = Parts::Picture(box, "white");
        card->rarityBox->SetRaycastTarget(false);
        card->rarityText = Parts::Words(Parts::Fill(box, "Rarity"), 34, Alignment::MiddleCenter,
                                        Color::White(), FontStyle::Bold);
        Parts::OnTap(&root, card, &RewardEntry::HandleClick);
    });
}

engine::Template RewardTemplates::XPRing() {
    return engine::Template("PlayerXPCircleBar", [](Object& root) {
        root.transform.SetSizeDelta({200, 200});
        auto* ring = root.AddComponent<PlayerXPCircleBar>();
        Parts::Picture(Parts::Fill(&root, "Track"), "xpRingTrack")->SetRaycastTarget(false);
        engine::Image* fill = Parts::Picture(Parts::Fill(&root, "Fill"), "xpRing");
        // Filled and radial, so the share of experience can be shown as an arc by changing the
        // fill amount alone.
        fill->SetType(engine::Image::Type::Filled);
        fill->SetFillMethod(engine::Image::FillMethod::Radial360);
        // From the top, clockwise.
        fill->SetFillOrigin(2);
        fill->SetRaycastTarget(false);
        ring->fillImage = fill;
        ring->levelText =
            Parts::Words(Parts::Fill(&root, "Level"), 80, Alignment::MiddleCenter, CREAM, FontStyle::Bold);
        // Sits outside the ring, below its bottom edge, so it does not cover the level in the
        // middle.
        ring->changeText = Label(&root, "Change", {0.5f, 0}, {0, -40}, {240, 60}, 44, GOLD);
    });
}

engine::Template RewardTemplates::FreeGift() {
    return engine::Template("FreeGiftUI", [](Object& root) {
        root.transform.SetSizeDelta({360, 420});
        auto* gift = root.AddComponent<FreeGiftUI>();
        // The gift carries its card template with it, so whoever creates the gift need not supply
        // one.
        gift->choiceCardTemplate = FreeUpgradeCard();
        Object* box = Parts::Place(&root, "GiftBox", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {280, 280});
        Parts::Picture(box, "giftBox");
        gift->giftBoxImage = box;
        // The tap area is the box alone, while the handler belongs to the component on the root.
        Parts::OnTap(box, gift, &FreeGiftUI::HandleClick);
        Object* ready = Parts::Place(&root, "Ready", {0.5f, 0}, {0.5f, 0.5f}, {0, 40}, {340, 70});
        Parts::Words(ready, 48, Alignment::MiddleCenter, GOLD, FontStyle::Bold)->SetText("Free Gift!");
        gift->readyGOs.push_back(ready);
        // Takes the same rectangle as the ready label, so the two lists must not be shown together
        // or the texts overlap.
        Object* waiting = Parts::Place(&root, "NotReady", {0.5f, 0}, {0.5f, 0.5f}, {0, 40}, {340, 70});
        Parts::Picture(waiting, "white", Color(0, 0, 0, 0.45f))->SetRaycastTarget(false);
        gift->giftTimeText = Parts::Words(Parts::Fill(waiting, "Countdown"), 44, Alignment::MiddleCenter,
                                          CREAM, FontStyle::Bold);
        gift->notReadyGOs.push_back(waiting);
        gift->smoke = Particles(&root, &GameEngine::smallSmokeParticlePrefab);
    });
}

void RewardTemplates::AssignTo(GameEngine& battle) {
    // A template the battle already has is kept, which makes a repeated call harmless.
    if (battle.lootPrefab.empty()) battle.lootPrefab = Loot();
}

/*
 * Fills one pooled row of the team editor from the bot it holds and passes its taps on. The row
 * keeps no link to the editor but looks it up among its parents each time, and asks it who is in
 * the team and who leads. RefreshUI draws everything from the row's current fields, so the editor
 * sets the bot and the focused flag first and refreshes afterwards.
 */
#include "game/menus/ChangeTeamEntry.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/combat/HeroCropHelper.h"
#include "game/content/CharacterData.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/ChangeTeamView.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserHeroData.h"
#include "game/sequencing/OptionalManager.h"

namespace {

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* live = text.Get()) live->SetText(value);
}

template <class T>
void Show(const engine::Handle<T>& part, bool shown) {
    if (T* live = part.Get()) live->gameObject()->SetActive(shown);
}

// For an Object handle this plain overload wins over the template, which goes through a
// component's gameObject().
void Show(const engine::Handle<engine::Object>& part, bool shown) {
    if (engine::Object* live = part.Get()) live->SetActive(shown);
}

}  // namespace

// Null when the row hangs under no editor; the row then draws as a non-member and its taps do
// nothing.
ChangeTeamView* ChangeTeamEntry::Editor() const {
    return gameObject()->GetComponentInParent<ChangeTeamView>();
}

void ChangeTeamEntry::RefreshUI() {
    HeroEntry::RefreshUI();
    ChangeTeamView* editor = Editor();
    const bool member = editor && heroData && editor->InTeam(heroData.get());
    // leaderHero may still be the previous leader here, because the editor lays out rows before it
    // works out the bonus. ChangeTeamView::RefreshTeamBonus corrects the crowns afterwards.
    Show(crown, editor && heroData && heroData == editor->leaderHero);
    for (const auto& object : hideForButtons) Show(object, !focused);
    for (const auto& object : buttons) Show(object, focused);
    for (const auto& line : keylines)
        if (engine::Image* stroke = line.Get())
            stroke->SetColor(member ? engine::Color::White() : darkKeylineColor);
    SetText(useButtonText, member ? "Move" : "Use");
    // Without a bot or its record, the selection, crown and keylines are already up to date, but
    // the texts and pictures below stay as they were.
    if (!heroData || !characterData) return;

    const auto level = static_cast<float>(heroData->level);
    SetText(attack, std::to_string(characterData->GetDamage(level)));
    SetText(health, std::to_string(characterData->GetHealth(level)));
    SetText(recovery, std::to_string(characterData->GetRecovery(level)));
    SetText(weight, std::to_string(characterData->cost));
    SetText(description, characterData->description);
    SetText(levelText, std::to_string(heroData->level));
    if (engine::Image* badge = levelBG.Get())
        SpriteReferencesManager::SetSprite("smNumber_" + CharacterData::RarityToKey(characterData->rarity),
                                           *badge);
    const UserDataManager* users = OptionalManager<UserDataManager>();
    // Stays hidden when there is no save record to check against.
    Show(upgradeableIcon, users && users->userData && heroData->CanLevelUp(*users->userData, true));
    if (engine::Image* frame = frameImage.Get())
        SpriteReferencesManager::SetSprite(ColorEnumHelper::ColorEnumToString(characterData->color) + "Frame",
                                           *frame);
    // The record's own crop numbers are applied first; a HeroCropHelper on the row, if present,
    // runs after them.
    OldCrop(characterData->teamCropXOffset, characterData->teamCropYOffset, characterData->teamCropScale);
    if (auto* crop = GetComponent<HeroCropHelper>()) crop->LoadChangeTeam();
}

void ChangeTeamEntry::OldCrop(float xOffset, float yOffset, float scale) {
    engine::Image* portrait = image.Get();
    if (!portrait) return;
    // Both sides use the same factor, so the portrait stays square: a scale of 1.5 gives 630 by
    // 630.
    portrait->transform().SetAnchoredPosition({xOffset, yOffset});
    portrait->transform().SetSizeDelta({PORTRAIT_SIZE * scale, PORTRAIT_SIZE * scale});
}

void ChangeTeamEntry::HandleClick() {
    if (ChangeTeamView* editor = Editor()) editor->HandleClick(this);
}

void ChangeTeamEntry::HandleUseClick() {
    if (ChangeTeamView* editor = Editor()) editor->HandleUseClick(this);
}

void ChangeTeamEntry::HandleInfoClick() {
    if (ChangeTeamView* editor = Editor()) editor->HandleInfoClick(this);
}

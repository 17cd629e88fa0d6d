/*
 * Fills one team box from the player's record. Load makes the cards on its first run, collects the
 * team's bots in heroes, sets up the cards and the empty look, and ends with RefreshStats.
 * RefreshStats and IsValidTeam both work from heroes, so a change in the team's line-up reaches
 * them only through another Load.
 */
#include "game/menus/TeamBox.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/SelectTeamView.h"
#include "game/menus/TeamBoxEntry.h"
#include "game/menus/TeamSums.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserHeroData.h"
#include "game/player/UserTeamData.h"
#include "game/presentation/IconInText.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"
#include "game/tutorials/TutorialTrigger.h"

namespace {

// Null without a manager or without user data, so callers have one pointer to check. The manager
// keeps ownership.
const UserData* Record() {
    const UserDataManager* users = OptionalManager<UserDataManager>();
    return users ? users->userData.get() : nullptr;
}

template <class T>
void Show(const engine::Handle<T>& part, bool shown) {
    if (T* live = part.Get()) live->gameObject()->SetActive(shown);
}

// For a Handle<Object> this overload wins over the template, which would go through gameObject().
void Show(const engine::Handle<engine::Object>& part, bool shown) {
    if (engine::Object* live = part.Get()) live->SetActive(shown);
}

}  // namespace

void TeamBox::Load(int index) {
    teamIndex = index;
    engine::Object* holder = teamHerosParent.Get();
    // The flag is cleared only once a holder exists, so a Load without one leaves the cards to a
    // later call.
    if (initialLoad && holder) {
        for (int i = 0; i < CARD_COUNT; ++i) engine::Instantiate(teamBoxEntryPrefab, holder, false);
        initialLoad = false;
    }
    heroes.clear();
    // An index out of range leaves heroes empty and gives the empty look. Null bots are skipped
    // and later ones move up: A, null, C fills cards 0 and 1.
    if (const UserData* record = Record();
        record && teamIndex >= 0 && teamIndex < static_cast<int>(record->teams.size()))
        for (const auto& hero : record->teams[teamIndex]->GetHeroes(*record))
            if (hero) heroes.push_back(hero);
    const int shown = static_cast<int>(heroes.size());
    if (holder)
        for (int i = 0; i < holder->childCount(); ++i) {
            engine::Object* card = holder->GetChild(i);
            card->SetActive(i < shown);
            if (i >= shown) continue;
            if (auto* entry = card->GetComponent<TeamBoxEntry>()) {
                entry->heroData = heroes[i];
                entry->RefreshUI();
            }
        }
    empty = heroes.empty();
    Show(addTeamImage, empty);
    for (const auto& object : hideWhenEmpty) Show(object, !empty);
    if (engine::Text* name = teamNameText.Get()) name->SetText("Team " + std::to_string(teamIndex + 1));
    RefreshStats();
}

void TeamBox::RefreshStats() {
    const TeamSums sums = TeamSums::Of(heroes);
    if (engine::Text* text = healthText.Get()) text->SetText(std::to_string(sums.health));
    if (engine::Text* text = damageText.Get()) text->SetText(std::to_string(sums.damage));
    if (engine::Text* text = recoveryText.Get()) text->SetText(std::to_string(sums.recovery));
    const std::string bonus = sums.bonusHero ? TeamSums::DescribeBonus(*this, *sums.bonusHero) : "";
    Show(botCrown, sums.bonusHero != nullptr);
    Show(teamBonusLabel, sums.bonusHero != nullptr);
    if (engine::Text* text = teamBonusText.Get()) {
        // The words go in before Init, so that the icons are worked out for the new text.
        text->SetText(bonus);
        if (auto* icons = text->GetComponent<IconInText>()) icons->Init(true);
    }
}

bool TeamBox::IsValidTeam() const {
    const UserData* record = Record();
    // Without a record no team is valid; an empty team costs 0.
    return record && TeamSums::Of(heroes).cost <= record->maxCost();
}

void TeamBox::HandleClick() {
    if (SelectTeamView* teams = gameObject()->GetComponentInParent<SelectTeamView>())
        teams->HandleClick(this);
    NotifyLesson(TutorialTrigger::TAP_TEAM);
}

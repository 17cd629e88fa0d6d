#include "game/menus/TeamBox.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/OptionalManager.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/SelectTeamView.h"
#include "game/menus/TeamBoxEntry.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserHeroData.h"
#include "game/player/UserTeamData.h"
#include "game/presentation/IconInText.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialTrigger.h"

namespace {

const UserData* Record() {
    const UserDataManager* users = OptionalManager<UserDataManager>();
    return users ? users->userData.get() : nullptr;
}

template <class T>
void Show(const engine::Handle<T>& part, bool shown) {
    if (T* live = part.Get()) live->gameObject()->SetActive(shown);
}

void Show(const engine::Handle<engine::Object>& part, bool shown) {
    if (engine::Object* live = part.Get()) live->SetActive(shown);
}

}  // namespace

void TeamBox::Load(int index) {
    teamIndex = index;
    engine::Object* holder = teamHerosParent.Get();
    if (initialLoad && holder) {
        for (int i = 0; i < CARD_COUNT; ++i) engine::Instantiate(teamBoxEntryPrefab, holder, false);
        initialLoad = false;
    }
    heroes.clear();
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
    int health = 0, damage = 0, recovery = 0;
    for (const auto& hero : heroes) {
        const CharacterData* character = GameDataManager::GetCharacterDataById(hero->characterID);
        if (!character) continue;
        const auto level = static_cast<float>(hero->level);
        health += character->GetHealth(level);
        damage += character->GetDamage(level);
        recovery += character->GetRecovery(level);
    }
    if (engine::Text* text = healthText.Get()) text->SetText(std::to_string(health));
    if (engine::Text* text = damageText.Get()) text->SetText(std::to_string(damage));
    if (engine::Text* text = recoveryText.Get()) text->SetText(std::to_string(recovery));

    std::string bonus;
    Show(botCrown, false);
    Show(teamBonusLabel, false);
    for (const auto& hero : heroes) {
        const CharacterData* character = GameDataManager::GetCharacterDataById(hero->characterID);
        if (!character || !character->HasPassiveAbility()) continue;
        if (auto* gameCharacter = GetComponent<GameCharacter>()) {
            gameCharacter->characterData = character;
            gameCharacter->level = static_cast<float>(hero->level);
            gameCharacter->RefreshUI();
        }
        if (auto* abilities = GetComponent<AbilityUser>()) {
            abilities->StartGame();
            bonus = abilities->GetPassiveDescription();
        }
        Show(botCrown, true);
        Show(teamBonusLabel, true);
        break;
    }
    if (engine::Text* text = teamBonusText.Get()) {
        text->SetText(bonus);
        if (auto* icons = text->GetComponent<IconInText>()) icons->Init(true);
    }
}

bool TeamBox::IsValidTeam() const {
    const UserData* record = Record();
    if (!record) return false;
    int cost = 0;
    for (const auto& hero : heroes)
        if (const CharacterData* character = GameDataManager::GetCharacterDataById(hero->characterID))
            cost += character->cost;
    return cost <= record->maxCost();
}

void TeamBox::HandleClick() {
    if (SelectTeamView* teams = gameObject()->GetComponentInParent<SelectTeamView>())
        teams->HandleClick(this);
    if (TutorialManager* tutorials = OptionalManager<TutorialManager>())
        tutorials->TriggerTutorialStep(TutorialTrigger::TAP_TEAM);
}

/*
 * Runs the team editor: a scrolled list with the team on top and the other owned bots below,
 * sorted by a chosen stat. The save record is the source: an edit changes teamHeroes, SaveTeam
 * writes it back, and RefreshAll reads both lists again and lays out pooled rows for the visible
 * bots. A tap selects a row, Use lifts it, and the next tap picks the row it trades places with.
 * Swap then animates the two and its completion callback rebuilds the list. The flags for a lift,
 * a swap and the guided modes decide which taps and layout passes are let through, so the order in
 * which they change matters.
 */
#include "game/menus/ChangeTeamView.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/BookView.h"
#include "game/menus/ChangeTeamEntry.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuLessonHook.h"
#include "game/menus/NavBar.h"
#include "game/menus/TeamSums.h"
#include "game/player/MetricsManager.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserHeroData.h"
#include "game/player/UserTeamData.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/IconInText.h"
#include "game/presentation/ObjectPool.h"
#include "game/presentation/ObjectPoolEntry.h"
#include "game/sequencing/Hook.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"
#include "game/tutorials/TutorialTrigger.h"

namespace {

// The pointer is borrowed from the manager, and null when there is no manager or no loaded record;
// callers check it each time.
UserData* Record() {
    UserDataManager* users = OptionalManager<UserDataManager>();
    return users ? users->userData.get() : nullptr;
}

void Save(bool saveToServerImmediately) {
    if (UserDataManager* users = OptionalManager<UserDataManager>())
        users->SaveUser(saveToServerImmediately, false);
}

template <class T>
void Show(const engine::Handle<T>& part, bool shown) {
    if (T* live = part.Get()) live->gameObject()->SetActive(shown);
}

void Show(const engine::Handle<engine::Object>& part, bool shown) {
    if (engine::Object* live = part.Get()) live->SetActive(shown);
}

void SetNavInteractable(bool on) {
    if (MainMenu* menu = OptionalManager<MainMenu>())
        if (NavBar* bar = menu->navBar.Get()) bar->SetInteractable(on);
}

// Weight is fixed per bot, while the other three stats depend on its level. The final return
// covers a value outside the enumeration.
int StatOf(StatType type, const UserHeroData& hero, const CharacterData& character) {
    const auto level = static_cast<float>(hero.level);
    switch (type) {
        case StatType::DAMAGE:
            return character.GetDamage(level);
        case StatType::HEALTH:
            return character.GetHealth(level);
        case StatType::RECOVERY:
            return character.GetRecovery(level);
        case StatType::COST:
            return character.cost;
    }
    return 0;
}

// A float as text in general number format with up to seven significant digits: 6/7 gives "0.8571429".
std::string GeneralNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

}  // namespace

const char* ChangeTeamView::StatSpriteKey(StatType type) {
    switch (type) {
        case StatType::DAMAGE:
            return "damage";
        case StatType::HEALTH:
            return "health";
        case StatType::RECOVERY:
            return "recovery";
        case StatType::COST:
            return "cost";
    }
    return "damage";
}

// The wording shown differs from the enumerators: RECOVERY reads "Repair" and COST reads "Weight".
const char* ChangeTeamView::StatLabel(StatType type) {
    switch (type) {
        case StatType::DAMAGE:
            return "Attack";
        case StatType::HEALTH:
            return "Health";
        case StatType::RECOVERY:
            return "Repair";
        case StatType::COST:
            return "Weight";
    }
    return "Attack";
}

// ---- opening and leaving

void ChangeTeamView::Load(int index) {
    // Ends a guided swap left from an earlier opening, which also unlocks the navigation bar, the
    // scrolling and the close button.
    StopMustSwap();
    // InWindow needs the window's real height, so it is read before ChangeStat lays out rows
    // below.
    if (engine::ScrollView* scroll = scrollParent.Get()) scrollHeight = scroll->transform().rect().height;
    madeAnEdit = false;
    teamIndex = index;
    shownInvalidTeamMessage = false;
    // Both row handles are dropped before any layout, because RefreshRealEntries treats a live
    // usingEntry as a use in progress.
    focusedEntry = nullptr;
    usingEntry = nullptr;
    animatingStartOfUse = false;
    // The index counts from 0, the title from 1: index 0 shows "Team 1".
    if (engine::Text* name = teamNameText.Get()) name->SetText("Team " + std::to_string(teamIndex + 1));
    UpdateSelectionImage();
    // The view is loaded many times but must listen only once, or each scroll would run the layout
    // several times over.
    if (initialLoad) {
        if (engine::ScrollView* scroll = scrollParent.Get()) {
            engine::Handle<ChangeTeamView> self(this);
            scroll->onValueChanged.AddListener([self](engine::Vec2 position) {
                if (ChangeTeamView* view = self.Get()) view->OnScroll(position);
            });
        }
        initialLoad = false;
    }

    // A team short of five gets the first owned bots it lacks, in the save record's order.
    if (UserData* record = Record();
        record && teamIndex >= 0 && teamIndex < static_cast<int>(record->teams.size())) {
        // A reference into the save record, so assigning to it below changes the team itself.
        std::vector<std::string>& ids = record->teams[teamIndex]->characterIDs;
        // Only owned bots count: a damaged save may name bots the player no longer has.
        std::vector<std::string> owned;
        for (const std::string& id : ids)
            if (record->HasHero(id) && std::find(owned.begin(), owned.end(), id) == owned.end())
                owned.push_back(id);
        // Heroes may include null entries, so a larger size doesn't prove that a bot can be added;
        // the appended flag decides whether anything is written. Take ids a, x, a, b with x not
        // owned: owned becomes a, b, and up to three more bots follow.
        if (owned.size() <= 4 && owned.size() < record->heroes.size()) {
            bool appended = false;
            for (const auto& hero : record->heroes) {
                if (owned.size() >= 5) break;
                if (!hero || std::find(owned.begin(), owned.end(), hero->characterID) != owned.end())
                    continue;
                owned.push_back(hero->characterID);
                appended = true;
            }
            if (appended) {
                // Replaces the whole list, so repeated and unowned ids disappear along with the
                // refill. When nothing was added, the record stays untouched.
                ids = owned;
                Save(true);
            }
        }
    } else {
        // Loading carries on after the warning: RefreshAllHeroes checks the index again and leaves
        // both lists empty.
        engine::Log::Warning("The team editor was opened on team " + std::to_string(teamIndex) +
                             ", which the save record does not hold");
    }

    // Must come first, because it fills teamHeroes, from which the bonus and the sums are worked
    // out. It also returns the sort to attack at each opening.
    ChangeStat(StatType::DAMAGE);
    RefreshTeamBonus();
    RefreshTeamStats();
}

void ChangeTeamView::RefreshAll() {
    // Rows that are already laid out are neither moved nor refreshed by a layout pass, so they all
    // go back first. Stats and bonus follow the list because they read the new teamHeroes.
    ReleaseAll();
    RefreshAllHeroes();
    RefreshTeamStats();
    RefreshTeamBonus();
}

void ChangeTeamView::OnClose() {
    // The lesson hears of every close, while the metric below is logged only after an edit.
    NotifyLesson(TutorialTrigger::CLOSE_TEAM);
    if (!madeAnEdit) return;
    const UserData* record = Record();
    MetricsManager* metrics = OptionalManager<MetricsManager>();
    if (!record || !metrics) return;
    metrics->LogUserMetric("EditTeam", teamIndex, GeneralNumber(record->GetTeamCostRatio(teamIndex)),
                           std::to_string(record->GetTeamNumColors(teamIndex)), false);
}

void ChangeTeamView::HandleClose() {
    if (MainMenu* menu = OptionalManager<MainMenu>()) menu->SelectTeamView();
}

void ChangeTeamView::HandleHelpClick() {
    if (DialogManager* dialogs = OptionalManager<DialogManager>()) dialogs->ShowMetaReferenceGuide(0);
}

// ---- stats

void ChangeTeamView::ChangeStat(StatType type) {
    // Set before the rebuild, since SortAllHeroes reads it.
    statType = type;
    if (engine::Image* icon = sortIcon.Get()) SpriteReferencesManager::SetSprite(StatSpriteKey(type), *icon);
    if (engine::Text* label = sortLabel.Get()) label->SetText(StatLabel(type));
    ReleaseAll();
    RefreshAllHeroes();
    // Sent once the new rows are in place, so a lesson that reacts finds the finished list.
    NotifyLesson(TutorialTrigger::TAP_STAT);
    if (MenuLessonHook* lessons = Hook<MenuLessonHook>()) lessons->MenuSettled();
}

void ChangeTeamView::ToggleStat() {
    switch (statType) {
        case StatType::DAMAGE:
            return ChangeStat(StatType::HEALTH);
        case StatType::HEALTH:
            return ChangeStat(StatType::RECOVERY);
        case StatType::RECOVERY:
            return ChangeStat(StatType::COST);
        case StatType::COST:
            return ChangeStat(StatType::DAMAGE);
    }
}

int ChangeTeamView::TeamCost() const {
    // Adds up teamHeroes, the list on screen, so it is current only after RefreshAllHeroes or an
    // edit of that list.
    return TeamSums::Of(teamHeroes).cost;
}

void ChangeTeamView::RefreshTeamStats() {
    const TeamSums sums = TeamSums::Of(teamHeroes);
    if (engine::Text* text = healthText.Get()) text->SetText(std::to_string(sums.health));
    if (engine::Text* text = damageText.Get()) text->SetText(std::to_string(sums.damage));
    if (engine::Text* text = recoveryText.Get()) text->SetText(std::to_string(sums.recovery));
    if (engine::Text* text = costText.Get()) {
        const UserData* record = Record();
        // Without a record the limit of a level 1 player is shown.
        const int limit = record ? record->maxCost() : UserData::MaxCostAtLevel(1);
        text->SetText(std::to_string(sums.cost) + " / " + std::to_string(limit));
        // A weight equal to the limit is still allowed, as in IsValidTeam: 50 / 50 keeps the
        // normal colour and 51 / 50 takes the invalid one.
        text->SetColor(limit < sums.cost ? invalidColor : normalColor);
    }
}

bool ChangeTeamView::IsValidTeam() const {
    const UserData* record = Record();
    return record && TeamCost() <= record->maxCost();
}

void ChangeTeamView::RefreshTeamBonus() {
    leaderHero = TeamSums::Of(teamHeroes).bonusHero;
    std::string bonus = "No Leader Bonus";
    if (leaderHero) {
        engine::Log::Debug("leader set");
        // A leader whose bonus has no description keeps the crown, but the text stays "No Leader
        // Bonus".
        if (const std::string described = TeamSums::DescribeBonus(*this, *leaderHero); !described.empty())
            bonus = "Leader Bonus: " + described;
    }
    if (engine::Text* text = teamBonusText.Get()) {
        text->SetText(bonus);
        // Runs after SetText so that it works on the new wording.
        if (auto* icons = text->GetComponent<IconInText>()) icons->Init(true);
    }
    // The leader's row wears the crown.
    for (const auto& [hero, entry] : heroToEntry)
        if (ChangeTeamEntry* row = entry.Get()) Show(row->crown, leaderHero && hero == leaderHero.get());
}

// ---- selection, use and swap

void ChangeTeamView::HandleClick(ChangeTeamEntry* changeTeamEntry) {
    if (!changeTeamEntry) return;
    // In a guided swap the lifted row can't be tapped to call the swap off; another row must be
    // chosen.
    if (mustSwap && changeTeamEntry == usingEntry.Get()) return;
    // In the guided upgrade, only a bot that can level up reacts to taps.
    if (mustUpgrade) {
        const UserData* record = Record();
        if (!record || !changeTeamEntry->heroData || !changeTeamEntry->heroData->CanLevelUp(*record, true))
            return;
    }
    // A row is already lifted, so this tap names its partner. usingEntry is cleared before Swap,
    // so that the rebuild afterwards treats no row as lifted.
    if (ChangeTeamEntry* waiting = usingEntry.Get()) {
        if (mustSwap) StopMustSwap();
        usingEntry = nullptr;
        UpdateSelectionImage();
        Swap(waiting, changeTeamEntry);
        return;
    }
    // Once a row is selected in the guided upgrade, further taps are ignored, so it can't be
    // deselected either.
    if (mustUpgrade)
        for (const auto& [hero, entry] : heroToEntry)
            if (entry && entry->focused) return;
    // Read before Unfocus, which clears the flag. A second tap on the selected row therefore only
    // deselects it.
    const bool wasFocused = changeTeamEntry->focused;
    Unfocus();
    if (wasFocused) return;
    changeTeamEntry->focused = true;
    changeTeamEntry->RefreshUI();
    focusedEntry = changeTeamEntry;
    UpdateSelectionImage();
    NotifyLesson(TutorialTrigger::TAP_ANIMAL);
}

void ChangeTeamView::Unfocus() {
    ChangeTeamEntry* focused = focusedEntry.Get();
    if (!focused) return;
    focused->focused = false;
    focused->RefreshUI();
    // Cleared before the highlight is updated, so the highlight moves to a lifted row or hides.
    focusedEntry = nullptr;
    UpdateSelectionImage();
}

void ChangeTeamView::UpdateSelectionImage() {
    engine::Image* highlight = selectionImage.Get();
    if (!highlight) return;
    // The selected row has priority over the lifted one; with neither, the highlight is hidden.
    ChangeTeamEntry* target = focusedEntry.Get() ? focusedEntry.Get() : usingEntry.Get();
    if (!target) {
        highlight->gameObject()->SetActive(false);
        return;
    }
    highlight->gameObject()->SetActive(true);
    engine::Transform& place = highlight->transform();
    // The world position is copied first, which works whatever parent the highlight has; the
    // offset is then added in its local units.
    place.SetPosition(target->transform().position());
    place.SetLocalPosition(place.localPosition() + selectionOffset);
}

void ChangeTeamView::HandleUseClick(ChangeTeamEntry* changeTeamEntry) {
    if (mustUpgrade || !changeTeamEntry) return;
    usingEntry = changeTeamEntry;
    UpdateSelectionImage();
    // Taken before the row starts to move. In a swap of two members the partner travels to this
    // spot rather than to where the lifted row now waits.
    usingEntryStartPos = changeTeamEntry->transform().position();
    // While this is set, layout passes keep the lifted row; without it, the first pass would
    // cancel the use. It has to be on before RefreshRealEntries runs below.
    animatingStartOfUse = true;
    changeTeamEntry->focused = false;
    changeTeamEntry->RefreshUI();

    Show(replaceInstructions, true);
    engine::TweenPtr scroll;
    if (engine::ScrollView* view = scrollParent.Get()) {
        engine::Handle<engine::ScrollView> held(view);
        // The list scrolls to normalised position 1 while the row moves to allHeroesStartY, the
        // place of the first bot outside the team. The highlight heads for the same height plus
        // its offset, over the same time.
        scroll = engine::Tweens::Float(view->verticalNormalizedPosition(), 1, MOVE_TIME, [held](float y) {
            if (engine::ScrollView* live = held.Get()) live->SetVerticalNormalizedPosition(y);
        });
    }
    if (engine::Image* highlight = selectionImage.Get()) {
        engine::Transform& place = highlight->transform();
        engine::Tweens::AnchorPos(place, {place.anchoredPosition().x, allHeroesStartY + selectionOffset.y},
                                  MOVE_TIME);
    }
    engine::Transform& row = changeTeamEntry->transform();
    engine::Handle<ChangeTeamView> self(this);
    engine::Tweens::AnchorPos(row, {row.anchoredPosition().x, allHeroesStartY}, MOVE_TIME)
        ->OnComplete([self, scroll] {
            // Brings the scroll to its end before FinishLift lowers the flag. A scroll event
            // arriving later would make RefreshRealEntries drop the lifted row.
            if (scroll) scroll->Complete();
            if (ChangeTeamView* view = self.Get()) view->StartRoutine(view->FinishLift());
        });
    // With usingEntry set, this gives back the rows of the other bots outside the team, leaving
    // the visible team rows as partners.
    RefreshRealEntries();
}

engine::Routine ChangeTeamView::FinishLift() {
    co_await engine::WaitForSeconds(0.1f);
    // From here on, a scroll abandons the use: the next layout pass releases all rows and clears
    // usingEntry.
    animatingStartOfUse = false;
    NotifyLesson(TutorialTrigger::TAP_USE_ANIMAL);
}

// Compares bot objects, not ids, against the list on screen. Null is never in the team.
bool ChangeTeamView::InTeam(const UserHeroData* heroData) const {
    return heroData && std::any_of(teamHeroes.begin(), teamHeroes.end(),
                                   [heroData](const HeroPtr& hero) { return hero.get() == heroData; });
}

void ChangeTeamView::SaveTeam(bool saveToServerImmediately) {
    // The record must be updated before the next RefreshAll, which reads teamHeroes back from it
    // and would otherwise undo the edit.
    if (UserData* record = Record()) record->SetTeamHeroes(teamIndex, teamHeroes);
    Save(saveToServerImmediately);
}

void ChangeTeamView::Swap(ChangeTeamEntry* box1, ChangeTeamEntry* box2) {
    engine::Log::Debug("swap");
    if (animatingSwap || !box1 || !box2) return;
    const UserHeroData* hero1 = box1->heroData.get();
    const UserHeroData* hero2 = box2->heroData.get();
    const bool in1 = InTeam(hero1);
    const bool in2 = InTeam(hero2);
    // Two bots outside the team have no places to trade, so the list is just laid out again, which
    // puts the lifted row back.
    if (!in1 && !in2) {
        ReleaseAll();
        RefreshAll();
        return;
    }
    // Gives the list's size for a bot that isn't in it, so it is called only for bots InTeam has
    // confirmed.
    const auto indexOf = [this](const UserHeroData* hero) {
        return static_cast<std::size_t>(std::find_if(teamHeroes.begin(), teamHeroes.end(),
                                                     [hero](const HeroPtr& h) { return h.get() == hero; }) -
                                        teamHeroes.begin());
    };
    engine::Handle<ChangeTeamView> self(this);
    if (in1 && in2) {
        // The new order is saved before the animation starts, so the edit doesn't depend on the
        // animation finishing.
        std::swap(teamHeroes[indexOf(hero1)], teamHeroes[indexOf(hero2)]);
        SaveTeam(false);
        StartRoutine(AnimateSwap(
            box1, box2,
            [self] {
                if (ChangeTeamView* view = self.Get()) view->AfterMove();
            },
            usingEntryStartPos));
        return;
    }
    // A replacement: the newcomer takes the leaving member's place.
    ChangeTeamEntry* member = in1 ? box1 : box2;
    ChangeTeamEntry* newcomer = in1 ? box2 : box1;
    const std::size_t at = indexOf(member->heroData.get());
    // The slot number is kept and the team's size doesn't change: replacing the bot in slot 0 puts
    // the newcomer in slot 0.
    teamHeroes[at] = newcomer->heroData;
    SaveTeam(false);
    StartRoutine(AnimateSwap(
        box1, box2,
        [self] {
            if (ChangeTeamView* view = self.Get()) view->AfterReplace();
        },
        std::nullopt));
}

engine::Routine ChangeTeamView::AnimateSwap(engine::Handle<ChangeTeamEntry> box1,
                                            engine::Handle<ChangeTeamEntry> box2,
                                            std::function<void()> onComplete,
                                            std::optional<engine::Vec3> dest2Override) {
    // Blocks further swaps and layout passes until the move ends, so no row is given back while it
    // travels.
    animatingSwap = true;
    co_await engine::NextFrame();
    ChangeTeamEntry* first = box1.Get();
    ChangeTeamEntry* second = box2.Get();
    // A row can disappear during the one-frame wait. The flag is still lowered and the callback
    // still runs, so the list is rebuilt without the animation.
    if (!first || !second) {
        animatingSwap = false;
        if (onComplete) onComplete();
        co_return;
    }
    engine::Vec3 p1 = first->transform().position();
    const engine::Vec3 p2 = second->transform().position();
    // After a lift the first row no longer stands in its own place, so the second is sent to the
    // saved start position. In a swap begun by SortForBonus that position is empty, and the first
    // row's current one is used.
    if (dest2Override) p1 = *dest2Override;
    engine::Tweens::Move(first->transform(), p2, MOVE_TIME)->SetEase(engine::Ease::Linear);
    engine::Handle<ChangeTeamView> self(this);
    engine::Tweens::Move(second->transform(), p1, MOVE_TIME)
        ->SetEase(engine::Ease::Linear)
        ->OnComplete([self, onComplete] {
            // Lowered before onComplete, whose rebuild ends in RefreshRealEntries; that returns at
            // once while the flag is set.
            if (ChangeTeamView* view = self.Get()) view->animatingSwap = false;
            if (onComplete) onComplete();
        });
}

void ChangeTeamView::AfterMove() {
    ReleaseAll();
    RefreshAll();
    // If the bonus bot isn't in slot 0, this starts another swap, which ends here again. The chain
    // stops once slot 0 holds the bonus bot.
    StartRoutine(SortForBonus());
    madeAnEdit = true;
}

void ChangeTeamView::AfterReplace() {
    AfterMove();
    // Checked after AfterMove has read the team again. The message appears at most once per
    // opening, and the overweight team stays saved.
    if (!IsValidTeam() && !shownInvalidTeamMessage) {
        shownInvalidTeamMessage = true;
        if (DialogManager* dialogs = OptionalManager<DialogManager>())
            dialogs->ShowSmall("<b>Team weight .ic. too high!</b>\nLevel up to increase your allowed weight.",
                               "Okay", "", true, true, nullptr, false);
    }
    NotifyLesson(TutorialTrigger::SWAP_ANIMAL);
}

engine::Routine ChangeTeamView::SortForBonus() {
    co_await engine::NextFrame();
    const HeroPtr bonusHero = TeamSums::Of(teamHeroes).bonusHero;
    if (!bonusHero || teamHeroes.empty() || teamHeroes[0] == bonusHero) co_return;
    // Rows exist only for bots near the window, so if either of the two has none, the order stays
    // as it is.
    ChangeTeamEntry* bonusRow = GetEntry(bonusHero.get());
    ChangeTeamEntry* leaderRow = GetEntry(teamHeroes[0].get());
    if (bonusRow && leaderRow) Swap(bonusRow, leaderRow);
}

void ChangeTeamView::HandleInfoClick(ChangeTeamEntry* changeTeamEntry) {
    if (mustSwap || !changeTeamEntry || !changeTeamEntry->heroData) return;
    const UserHeroData* hero = changeTeamEntry->heroData.get();
    // A member pages through the team, any other bot through the rest of the list in its current
    // sort order.
    const std::vector<HeroPtr>& pages = InTeam(hero) ? teamHeroes : sortedAllHeroes;
    std::vector<UserHeroDataInfoViewContainer*> datas;
    int start = 0;
    for (const HeroPtr& page : pages) {
        // The size before the push is the page's own index: for the third bot, start becomes 2.
        if (page.get() == hero) start = static_cast<int>(datas.size());
        datas.push_back(page.get());
    }
    if (MainMenu* menu = OptionalManager<MainMenu>()) menu->ShowInfoView(datas, start, {}, {}, 0, 0);
    NotifyLesson(TutorialTrigger::TAP_INFO);
}

// ---- guided modes

void ChangeTeamView::StartMustSwap() {
    SetNavInteractable(false);
    mustSwap = true;
    // Dragging the list would drop the lifted row, so scrolling is locked for the length of the
    // guided swap.
    if (engine::ScrollView* scroll = scrollParent.Get()) scroll->vertical = false;
    Show(closeButton, false);
}

void ChangeTeamView::StopMustSwap() {
    // Restores everything without checking mustSwap, so Load can call it when no guided swap is
    // running.
    SetNavInteractable(true);
    mustSwap = false;
    if (engine::ScrollView* scroll = scrollParent.Get()) scroll->vertical = true;
    Show(closeButton, true);
}

void ChangeTeamView::StartMustUpgrade() {
    SetNavInteractable(false);
    mustUpgrade = true;
    Show(closeButton, false);
    // Walks the pool's entries rather than heroToEntry, so the pulse isn't limited to rows laid
    // out now. Each icon grows to 1.3 in half a second and shrinks back, endlessly.
    if (ObjectPool* pool = entriesPool.Get())
        for (const auto& pooled : pool->entries)
            if (ObjectPoolEntry* entry = pooled.Get())
                if (auto* row = entry->GetComponent<ChangeTeamEntry>())
                    if (engine::Image* icon = row->upgradeableIcon.Get())
                        engine::Tweens::Scale(icon->transform(), engine::Vec3{1.3f, 1.3f, 1}, 0.5f)
                            ->SetLoops(-1, engine::LoopType::Yoyo);
}

void ChangeTeamView::StopMustUpgrade() {
    SetNavInteractable(true);
    mustUpgrade = false;
    Show(closeButton, true);
    if (ObjectPool* pool = entriesPool.Get())
        for (const auto& pooled : pool->entries)
            if (ObjectPoolEntry* entry = pooled.Get())
                if (auto* row = entry->GetComponent<ChangeTeamEntry>())
                    if (engine::Image* icon = row->upgradeableIcon.Get()) {
                        // Killing the tween leaves the icon at whatever size it had reached, so
                        // the scale is set back to 1.
                        engine::Tweens::Kill(icon->transform());
                        icon->transform().SetLocalScale({1, 1, 1});
                    }
}

// ---- the pooled list

void ChangeTeamView::RefreshAllHeroes() {
    teamHeroes.clear();
    sortedAllHeroes.clear();
    if (const UserData* record = Record();
        record && teamIndex >= 0 && teamIndex < static_cast<int>(record->teams.size())) {
        // Shared by both loops, so a bot appears once: members are taken first and are then left
        // out of the list below.
        std::set<const UserHeroData*> seen;
        for (const HeroPtr& hero : record->teams[teamIndex]->GetHeroes(*record))
            if (hero && seen.insert(hero.get()).second) teamHeroes.push_back(hero);
        for (const HeroPtr& hero : record->heroes)
            if (hero && seen.insert(hero.get()).second) sortedAllHeroes.push_back(hero);
    }
    SortAllHeroes();

    // The distance from one row's top to the next. Positions below the top are negative, so
    // subtracting allHeroesStartY adds the space above the list: with a start of -1000, a pitch of
    // 200 and 10 bots, the content is 3000 high.
    const float pitch = cellHeight + cellSpacing;
    if (engine::Object* content = scrollContent.Get())
        content->transform.SetSizeDelta(
            {CONTENT_WIDTH, pitch * static_cast<float>(sortedAllHeroes.size()) - allHeroesStartY});
    teamHeroesHeights.clear();
    // Slot 0 has a place of its own. Slot 1 sits at restOfTeamY and each later one a pitch lower;
    // the test for 0 also keeps the unsigned i - 1 from wrapping.
    for (std::size_t i = 0; i < teamHeroes.size(); ++i)
        teamHeroesHeights.push_back(i == 0 ? leaderY : restOfTeamY - static_cast<float>(i - 1) * pitch);
    allHerosHeights.clear();
    for (std::size_t d = 0; d < sortedAllHeroes.size(); ++d)
        allHerosHeights.push_back(allHeroesStartY - static_cast<float>(d) * pitch);
    RefreshRealEntries();
}

void ChangeTeamView::SortAllHeroes() {
    struct Keyed {
        int stat;
        std::string name;
        HeroPtr hero;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(sortedAllHeroes.size());
    for (const HeroPtr& hero : sortedAllHeroes) {
        // A bot unknown to the content counts as stat 0 and is sorted by its id.
        const CharacterData* character = GameDataManager::GetCharacterDataById(hero->characterID);
        keyed.push_back({character ? StatOf(statType, *hero, *character) : 0,
                         character ? character->name : hero->characterID, hero});
    }
    // The higher stat first; on equal stats the greater name first.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.stat != b.stat) return a.stat > b.stat;
        return BookView::NameBefore(b.name, a.name);
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) sortedAllHeroes[i] = keyed[i].hero;
}

// h is a row's top edge in content coordinates. A row stays until it is a full cell above the
// window: with a cell height of 200 and an offset of 500, a top at -400 gives 100 and is kept,
// while one at -250 gives 250 and is not.
bool ChangeTeamView::InWindow(float h) const {
    const engine::Object* content = scrollContent.Get();
    const float y = (content ? content->transform.anchoredPosition().y : 0) + h;
    return y <= cellHeight && y >= -scrollHeight;
}

void ChangeTeamView::RefreshRealEntries() {
    // Skipped during a swap; the swap's callback rebuilds the list afterwards.
    if (animatingSwap) return;
    RefreshRealEntries(teamHeroesHeights, teamHeroes);
    RefreshRealEntries(allHerosHeights, sortedAllHeroes);
}

// Brings the rows of one list in line with the window: it requests those that came into view and
// gives back those that left. The two vectors run in parallel, one height per bot.
void ChangeTeamView::RefreshRealEntries(const std::vector<float>& heights,
                                        const std::vector<HeroPtr>& heroes) {
    // A layout pass after the lift has finished means the list has moved on, so the use is
    // abandoned and all rows are laid out afresh.
    if (usingEntry && !animatingStartOfUse) {
        ReleaseAll();
        usingEntry = nullptr;
        UpdateSelectionImage();
    }
    // Tells the lists apart by address, so callers must pass the member vectors themselves, not
    // copies.
    const bool teamList = &heroes == &teamHeroes;
    ChangeTeamEntry* waitingRow = usingEntry.Get();
    const UserHeroData* waiting = waitingRow ? waitingRow->heroData.get() : nullptr;
    const std::size_t count = std::min(heights.size(), heroes.size());
    for (std::size_t i = 0; i < count; ++i) {
        const HeroPtr& hero = heroes[i];
        const bool isWaiting = waiting && hero.get() == waiting;
        // Without a lifted row, the window alone decides. With one, the team keeps its visible
        // rows and the lifted bot, and the other list keeps nothing but the lifted bot.
        const bool keep =
            !waitingRow ? InWindow(heights[i]) : (teamList ? (InWindow(heights[i]) || isWaiting) : isWaiting);
        auto mapped = heroToEntry.find(hero.get());
        // A mapped row that no longer exists is forgotten, so that a new one can be requested
        // below.
        if (mapped != heroToEntry.end() && !mapped->second) {
            heroToEntry.erase(mapped);
            mapped = heroToEntry.end();
        }
        if (keep) {
            if (mapped != heroToEntry.end()) continue;
            ObjectPool* pool = entriesPool.Get();
            ObjectPoolEntry* pooled = pool ? pool->Request() : nullptr;
            auto* row = pooled ? pooled->GetComponent<ChangeTeamEntry>() : nullptr;
            if (!row) continue;
            heroToEntry[hero.get()] = row;
            // The x cancels the pool's own offset, as in the book. A lifted bot's row isn't put at
            // its list position.
            if (!isWaiting) row->transform().SetAnchoredPosition({-objectPoolXOffset, heights[i]});
            // The row may have shown another bot before, so bot and flag are set ahead of the
            // refresh that draws them.
            row->heroData = hero;
            row->focused = false;
            row->RefreshUI();
        } else if (mapped != heroToEntry.end()) {
            if (ObjectPoolEntry* pooled = mapped->second->GetComponent<ObjectPoolEntry>()) pooled->Release();
            heroToEntry.erase(mapped);
        }
    }
}

void ChangeTeamView::ReleaseAll() {
    // Also hides the replace instructions and forgets the lift's start position, but leaves
    // usingEntry alone; clearing that is up to the caller.
    Show(replaceInstructions, false);
    for (const auto& [hero, entry] : heroToEntry)
        if (ChangeTeamEntry* row = entry.Get()) {
            // A row given back is selected no more.
            if (row == focusedEntry.Get()) {
                row->focused = false;
                focusedEntry = nullptr;
            }
            if (auto* pooled = row->GetComponent<ObjectPoolEntry>()) pooled->Release();
        }
    heroToEntry = {};
    usingEntryStartPos.reset();
    UpdateSelectionImage();
}

void ChangeTeamView::OnScroll(engine::Vec2) {
    // A scroll deselects the row first, so its buttons don't stay open. The position argument
    // isn't needed, because InWindow reads the content's offset.
    Unfocus();
    RefreshRealEntries();
}

ChangeTeamEntry* ChangeTeamView::GetEntry(const UserHeroData* heroData) const {
    // Uses find, so asking about a bot without a row adds nothing to the map; the answer is then
    // null.
    const auto found = heroToEntry.find(heroData);
    return found == heroToEntry.end() ? nullptr : found->second.Get();
}

/*
 * Fills a holder with three team boxes and turns a tap on one of them into the next step. Load
 * pairs box i with team i, and HandleClick works from the tapped box's own index. The tap is
 * decided in a fixed order, each case returning before the next: an empty team, then the menus'
 * team screen, then the pre-level overlay. Questions are answered later in callbacks, which look
 * the managers up again instead of keeping pointers to them.
 */
#include "game/menus/SelectTeamView.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuLessonHook.h"
#include "game/menus/PreLevelView.h"
#include "game/menus/TeamBox.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/DialogManager.h"
#include "game/sequencing/Hook.h"
#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"
#include "game/tutorials/TutorialTrigger.h"

void SelectTeamView::Load() {
    if (engine::Object* holder = allTeamsParent.Get()) {
        // Each surplus box leaves its holder at once, so a reload in the same frame counts three.
        while (holder->childCount() > TEAM_COUNT) {
            engine::Object* old = holder->GetChild(0);
            old->Detach();
            engine::Object::Destroy(old);
        }
        while (holder->childCount() < TEAM_COUNT) engine::Instantiate(teamBoxPrefab, holder, false);
        const UserDataManager* users = OptionalManager<UserDataManager>();
        // With no manager or no record the count is 0, so every box is hidden.
        const int teams = users && users->userData ? static_cast<int>(users->userData->teams.size()) : 0;
        for (int i = 0; i < TEAM_COUNT; ++i) {
            engine::Object* box = holder->GetChild(i);
            // With two saved teams, boxes 0 and 1 are shown and loaded; box 2 is hidden and not
            // loaded, so a reload must come through here to refresh it.
            box->SetActive(i < teams);
            if (i >= teams) continue;
            if (auto* teamBox = box->GetComponent<TeamBox>()) teamBox->Load(i);
        }
    }
    NotifyLesson(TutorialTrigger::NAV_TEAMS);
}

// Inside the pre-level overlay, which draws on the dialogs' layer, a message goes above the overlay.
Dialog* SelectTeamView::Raise(Dialog* dialog) const {
    // A null dialog passes straight through, so the caller must test the result before using it.
    if (dialog && GetComponent<PreLevelView>()) dialog->MoveToTop();
    return dialog;
}

void SelectTeamView::HandleClick(TeamBox* teamBox) {
    if (!teamBox) return;
    MainMenu* menu = OptionalManager<MainMenu>();
    DialogManager* dialogs = OptionalManager<DialogManager>();
    const int teamIndex = teamBox->teamIndex;
    if (teamBox->empty) {
        if (!dialogs) return;
        Dialog* offer = Raise(dialogs->ShowSmall(
            "<b>Create a new team?</b>", {"Cancel", "Create"}, "", false, false,
            [teamIndex](Dialog* dialog) {
                // Button 1 is "Create"; any other answer leaves the menus as they are. Only the
                // index is captured, so the answer needs neither this view nor the box to be
                // alive.
                if (!dialog || dialog->buttonClicked != 1) return;
                MainMenu* menu = OptionalManager<MainMenu>();
                if (!menu) return;
                menu->HidePreLevelView();
                menu->ChangeTeamView(teamIndex);
            },
            false));
        // Nothing is dimmed, yet the boxes under the question wait for its answer: a tap beside it
        // answers as Cancel does.
        if (offer) offer->EnableFullscreenClose();
        return;
    }
    // The weight is not tested on this path, so a team that is too heavy can still be opened and
    // edited.
    if (menu && menu->currentView.Get() == this) {
        menu->ChangeTeamView(teamIndex);
        return;
    }
    PreLevelView* preLevel = GetComponent<PreLevelView>();
    if (!preLevel) return;
    if (!teamBox->IsValidTeam()) {
        if (dialogs)
            Raise(dialogs->ShowSmall(
                "<b>Team weight .ic. too high!</b>\nChoose another team or edit this team.", "Okay", "", true,
                true, nullptr, false));
        return;
    }
    MenuLessonHook* lessons = Hook<MenuLessonHook>();
    if (dialogs && lessons && lessons->ShouldOfferUpgradeLesson(teamIndex)) {
        // The overlay may be gone before the player answers, hence a handle and not the raw
        // pointer.
        engine::Handle<PreLevelView> held(preLevel);
        Raise(dialogs->ShowSmall(
            "One of these nanobots can be <b>UPGRADED</b>. Learn how?", {"Later", "Yes"}, "", false, true,
            [held, teamIndex](Dialog* dialog) {
                if (!dialog) return;
                if (dialog->buttonClicked == 1) {
                    if (DialogManager* dialogs = OptionalManager<DialogManager>()) dialogs->Unblur();
                    if (MainMenu* menu = OptionalManager<MainMenu>()) menu->ChangeTeamView(teamIndex);
                    if (MenuLessonHook* lessons = Hook<MenuLessonHook>()) lessons->StartUpgradeLesson();
                    return;
                }
                // "Later" is tested as 0 explicitly, so an answer that is neither button starts no
                // level.
                if (dialog->buttonClicked == 0)
                    if (PreLevelView* view = held.Get()) view->HandlePlayClick(teamIndex);
            },
            false));
        return;
    }
    preLevel->HandlePlayClick(teamIndex);
}

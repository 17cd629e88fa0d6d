/*
 * Builds a three-step menu lesson and gives back what it takes hold of in the menu. Setup queues
 * the steps; their runtime actions look the menu objects up afresh and point an arrow at the next
 * thing to tap. The row found by the first step is kept in a handle for the second, while the
 * third ends the editor's upgrade mode and locks the information page. Two flags and two handles
 * record what is held, and CleanUp reads them to release just that.
 */
#include "game/tutorials/UpgradeTutorial.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Surface.h"
#include "game/menus/ChangeTeamEntry.h"
#include "game/menus/ChangeTeamView.h"
#include "game/menus/InfoTemplates.h"
#include "game/menus/InfoView.h"
#include "game/menus/InfoViewPage.h"
#include "game/menus/MainMenu.h"
#include "game/menus/NavBar.h"
#include "game/menus/PagedList.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/SwipeListener.h"
#include "game/sequencing/OptionalManager.h"
#include "game/tutorials/TutorialManager.h"

namespace {

::ChangeTeamView* Editor() {
    MainMenu* menu = OptionalManager<MainMenu>();
    return menu ? menu->changeTeamView.Get() : nullptr;
}

}  // namespace

void UpgradeTutorial::Setup() {
    MainMenu* menu = OptionalManager<MainMenu>();
    engine::Object* anchor = menu && menu->navBar ? menu->navBar->gameObject() : nullptr;
    // The two editor steps are added under this height; a second call below sets the page's height
    // before the third step is added.
    SetRelativePosition(anchor, 0, EDITOR_DIALOG_Y);

    AddTutorialStep("Find a nanobot with an upgrade badge .iu. and TAP it", TutorialTrigger::START_TUTORIAL,
                    TutorialTrigger::TAP_ANIMAL);
    SetLastStepAsStory(false, std::nullopt);
    KeepLastStepClearOfTheMenu();
    AddRuntimeActionToLastStep([this] {
        // The flag is raised only if an editor was there to enter the mode, so CleanUp has nothing
        // to stop otherwise.
        if (::ChangeTeamView* editor = Editor()) {
            editor->StartMustUpgrade();
            editorInUpgradeMode_ = true;
        }
        PulseCurrentDialogIcons();
        PointAtUpgradeable();
    });

    AddTutorialStep("Tap <b>INFO</b>", TutorialTrigger::AFTER_PREVIOUS, TutorialTrigger::TAP_INFO);
    SetLastStepAsStory(false, std::nullopt);
    KeepLastStepClearOfTheMenu();
    AddRuntimeActionToLastStep([this] { PointAtInfo(); });

    SetRelativePosition(anchor, 0, PAGE_DIALOG_Y);
    AddTutorialStep("Tap <b>UPGRADE</b> to improve this nanobot!", TutorialTrigger::AFTER_PREVIOUS,
                    TutorialTrigger::UPGRADE);
    SetLastStepAsStory(false, std::nullopt);
    AddRuntimeActionToLastStep([this] {
        if (::ChangeTeamView* editor = Editor()) editor->StopMustUpgrade();
        // Cleared even when the editor is gone, so CleanUp does not stop the mode a second time.
        editorInUpgradeMode_ = false;
        // The page draws on its own surface above the dialogs' layer: the instruction draws over it.
        TutorialManager* tutorials = OptionalManager<TutorialManager>();
        if (Dialog* dialog = tutorials ? tutorials->currentDialog.Get() : nullptr) {
            auto* surface = dialog->GetComponent<engine::Surface>();
            // A surface already on the dialog is reused; one is added only when there is none.
            if (!surface) surface = dialog->gameObject()->AddComponent<engine::Surface>();
            surface->SetOverrideSorting(true);
            surface->SetSortingLayerName(InfoTemplates::OVERLAY_SORTING_LAYER);
            surface->SetSortingOrder(InfoTemplates::OVERLAY_SORTING_ORDER + 1);
        }
        LockPage();
    });

    // Stopping gives the page back what step 3 took.
    AddSaveStep(id, nullptr, false);
}

void UpgradeTutorial::PointAtUpgradeable() {
    ::ChangeTeamView* editor = Editor();
    if (!editor) return;
    // The topmost row on the screen wearing the badge.
    ChangeTeamEntry* found = nullptr;
    // Below any row that passes the screen test, so the first fitting row is always taken. After
    // that the higher y wins: of rows at 300 and 700, the one at 700 is kept whichever comes first
    // in the map.
    float top = -1e9f;
    for (const auto& [hero, entry] : editor->heroToEntry) {
        ChangeTeamEntry* row = entry.Get();
        const engine::Image* badge = row ? row->upgradeableIcon.Get() : nullptr;
        if (!badge || !badge->isActiveAndEnabled() || !row->frameImage) continue;
        const engine::Rect box = ScreenBox(row->frameImage->gameObject());
        // The whole frame must be on the screen: on one 1000 high, a frame at 950 with height 100
        // reaches 1050 and is passed over. A frame without height is passed over too.
        if (box.height <= 0 || box.y < 0 || box.y + box.height > engine::Screen::Current().size().y ||
            box.y <= top)
            continue;
        found = row;
        top = box.y;
    }
    // Stored even when null, so a row from an earlier search is not kept.
    upgradeable_ = found;
    if (found) PointArrow(found->frameImage->gameObject(), ROW_ARROW_Y, false, Tap, false);
}

void UpgradeTutorial::PointAtInfo() {
    ChangeTeamEntry* row = upgradeable_.Get();
    ::ChangeTeamView* editor = Editor();
    // The row the player tapped, which need not be the one pointed at.
    if (editor)
        for (const auto& [hero, entry] : editor->heroToEntry)
            if (entry && entry->focused) row = entry.Get();
    // The information button is the second in the row's list, hence the size check before the
    // index.
    engine::Object* info = row && row->buttons.size() > 1 ? row->buttons[1].Get() : nullptr;
    if (!info) return;
    // Half the button's height is added to the gap: a button 80 high gives -(57 + 40) = -97.
    PointArrow(info, -(INFO_ARROW_GAP + info->transform.sizeDelta().y / 2), false, "", false);
}

void UpgradeTutorial::LockPage() {
    MainMenu* menu = OptionalManager<MainMenu>();
    const InfoView* info = menu ? menu->infoView.Get() : nullptr;
    PagedList* pages = info ? info->pagedList.Get() : nullptr;
    engine::Object* shown = pages ? pages->currentPage.Get() : nullptr;
    InfoViewPage* page = shown ? shown->GetComponentInChildren<InfoViewPage>(true) : nullptr;
    // Nothing has been locked at this point, so leaving here gives CleanUp no page controls to
    // restore.
    if (!page) {
        engine::Log::Warning("The upgrade lesson finds no bot page to point at");
        return;
    }
    if (engine::Button* close = page->closeButton.Get()) {
        close->gameObject()->SetActive(false);
        lockedCloseButton_ = close;
    }
    if (engine::Button* vignette = DimmerTapTarget()) {
        vignette->SetInteractable(false);
        // A flag is enough here, as CleanUp asks DimmerTapTarget for the button again.
        vignetteLocked_ = true;
    }
    if (auto* swipe = pages->GetComponent<SwipeListener>()) {
        swipe->locked = true;
        lockedSwipe_ = swipe;
    }
    PointArrow(page->upgradeButton.Get(), UPGRADE_ARROW_Y, true, "", true);
}

// May run after any step, or twice: each hold is released only if recorded, and its record is then
// cleared.
void UpgradeTutorial::CleanUp() {
    // The editor's own mustUpgrade is tested as well, so a mode that has already ended is not
    // stopped again.
    if (editorInUpgradeMode_)
        if (::ChangeTeamView* editor = Editor(); editor && editor->mustUpgrade) editor->StopMustUpgrade();
    editorInUpgradeMode_ = false;
    if (engine::Button* close = lockedCloseButton_.Get()) close->gameObject()->SetActive(true);
    lockedCloseButton_.Reset();
    if (vignetteLocked_)
        if (engine::Button* vignette = DimmerTapTarget()) vignette->SetInteractable(true);
    vignetteLocked_ = false;
    if (SwipeListener* swipe = lockedSwipe_.Get()) swipe->locked = false;
    lockedSwipe_.Reset();
}

/*
 * Turns the pages of a help guide and returns the dimmer entry it holds. Swipes and arrows lead to
 * ChangePage, which picks the target page and hands it to Show. The current page is stored nowhere
 * except in which child is active.
 */
#include "game/presentation/ReferenceGuide.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/SwipeListener.h"

void ReferenceGuide::Start() {
    if (auto* swipes = gameObject()->GetComponentInChildren<SwipeListener>(true)) {
        engine::Handle<ReferenceGuide> self(this);
        swipes->SwipeLeftEvent.AddListener([self] {
            if (ReferenceGuide* guide = self.Get()) guide->SwipeLeft();
        });
        swipes->SwipeRightEvent.AddListener([self] {
            if (ReferenceGuide* guide = self.Get()) guide->SwipeRight();
        });
    }
}

int ReferenceGuide::PageCount() const {
    engine::Object* pages = pagesParent.Get();
    return pages ? pages->childCount() : 0;
}

void ReferenceGuide::Show(int page) {
    engine::Object* pages = pagesParent.Get();
    const int count = PageCount();
    // A page outside the guide changes nothing, so the page shown stays.
    if (!pages || page < 0 || page >= count) return;
    for (int i = 0; i < count; ++i) pages->GetChild(i)->SetActive(i == page);
    // With five pages, page 0 hides the left arrow and page 4 the right one.
    if (engine::Object* left = leftArrow.Get()) left->SetActive(page > 0);
    if (engine::Object* right = rightArrow.Get()) right->SetActive(page < count - 1);
    if (engine::Text* text = pageText.Get())
        text->SetText(std::to_string(page + 1) + "/" + std::to_string(count));
}

void ReferenceGuide::ChangePage(int delta) {
    engine::Object* pages = pagesParent.Get();
    if (!pages) return;
    for (int i = 0; i < pages->childCount(); ++i) {
        if (!pages->GetChild(i)->activeSelf()) continue;
        const int target = i + delta;
        if (target >= 0 && target < pages->childCount()) Show(target);
        // Stops at the first active page; going on after Show would find the new page active and
        // turn again.
        return;
    }
}

void ReferenceGuide::Close() {
    if (DialogManager* dialogs = DialogManager::instance()) dialogs->HideReferenceGuide();
}

void ReferenceGuide::HoldDimmerEntry(DialogManager* dialogs, int entryId) {
    _dimmerOwner = dialogs;
    _dimmerEntry = entryId;
}

bool ReferenceGuide::ReleaseDimmerEntry() {
    // Id 0 means that no entry is held, so the call from OnDestroy does nothing after an earlier
    // release.
    if (_dimmerEntry == 0) return false;
    if (DialogManager* dialogs = _dimmerOwner.Get()) dialogs->Unblur(_dimmerEntry);
    _dimmerEntry = 0;
    return true;
}

/*
 * Keeps the row's children in step with the page count of the list and turns a press into a page
 * change. A dot carries no page number: its place in the row plus startingPageIndex gives the
 * page.
 */
#include "game/menus/PageButtons.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menus/PagedList.h"

using engine::Object;

void PageButtons::RefreshUI() {
    PagedList* list = pagedList.Get();
    if (!list) return;
    Object* row = gameObject();
    int wanted = numButtonsOverride > 0 ? numButtonsOverride : list->numPages();
    // A single dot would offer no choice, so the row stays empty.
    if (wanted == 1) wanted = 0;
    while (row->childCount() > wanted) {
        Object* dot = row->GetChild(0);
        // Detaching first lowers childCount right away, which the loop condition depends on.
        dot->Detach();
        Object::Destroy(dot);
    }
    while (row->childCount() < wanted) {
        Object* dot = engine::Instantiate(buttonPrefab, row, false);
        engine::Handle<PageButtons> self = this;
        engine::Handle<Object> pressed = dot;
        if (auto* button = dot->GetComponentInChildren<engine::Button>(true))
            button->onClick.AddListener([self, pressed] {
                if (self && pressed) self->HandleButtonClick(pressed.Get());
            });
    }
    // With startingPageIndex 3, page 4 lights dot 1; a result outside the row lights none.
    const int lit = list->currentPageIndex - startingPageIndex;
    for (int i = 0; i < row->childCount(); ++i)
        if (auto* image = row->GetChild(i)->GetComponentInChildren<engine::Image>(true))
            image->SetSprite(i == lit ? buttonOnImage : buttonOffImage);
}

void PageButtons::HandleButtonClick(Object* dot) {
    if (PagedList* list = pagedList.Get(); list && dot)
        list->GotoPage(dot->GetSiblingIndex() + startingPageIndex, false);
}

// The help guide: a paged reference panel, turned by swiping or with its arrows, in a battle and a meta
// edition. Its pages are the children of pagesParent; exactly one is shown. A meta guide holds the
// dimmer entry pushed for it, and gives it back when it closes or is destroyed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
class Text;
}  // namespace engine
class DialogManager;

class ReferenceGuide : public engine::Component {
public:
    // "3/5": the page shown and the page count.
    engine::Handle<engine::Text> pageText;
    // Shown when there is a previous page, and a next one.
    engine::Handle<engine::Object> leftArrow;
    engine::Handle<engine::Object> rightArrow;
    engine::Handle<engine::Object> pagesParent;

    // Shows one page; every caller passes a page inside the guide.
    void Show(int page);
    // The next page.
    void SwipeLeft() { ChangePage(1); }
    // The previous page.
    void SwipeRight() { ChangePage(-1); }
    // Moves by delta pages from the page shown, when that page exists; no wrap-around.
    void ChangePage(int delta);
    // The guide's close control.
    void Close();

    // The dimmer entry that belongs to this guide.
    void HoldDimmerEntry(DialogManager* dialogs, int entryId);
    // Gives the entry back now; whether the guide held one.
    bool ReleaseDimmerEntry();

protected:
    void Start() override;
    void OnDestroy() override { ReleaseDimmerEntry(); }

private:
    int PageCount() const;

    engine::Handle<DialogManager> _dimmerOwner;
    int _dimmerEntry = 0;
};

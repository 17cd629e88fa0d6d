// The body picker: the reached bodies of the campaign, one card per page of a paged list; a tap on a
// card opens that body's map. After a body's first completion it opens with the body-cleared
// celebration, and the body's closing story can add the saved-patient message with a swipe hint.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

namespace engine {
class Object;
}
class BodyData;
class Dialog;
class PagedList;
class PickBodyEntry;

class PickBodyView : public engine::Component {
public:
    // The swipe hint's arrow swings between these local x positions, each way in ARROW_SWING seconds.
    static constexpr float ARROW_FROM_X = 193;
    static constexpr float ARROW_TO_X = 243;
    static constexpr float ARROW_SWING = 0.5f;
    // From the body-cleared picture to MAP_LOAD_DONE.
    static constexpr float CELEBRATION_PAUSE = 1.5f;
    // The saved-patient message sits this many world units of the phone layout below the swipe hint.
    static constexpr float MESSAGE_DROP = 5.5f;
    // One world unit of the phone layout, in design units.
    static constexpr float WORLD_UNIT = 100;

    // One card, carrying a PickBodyEntry.
    engine::Template bodyEntryPrefab;
    // The swipe hint, holding the arrow.
    engine::Handle<engine::Object> swipeHelper;
    engine::Handle<engine::Object> rightArrow;
    // The body-cleared celebration picture.
    engine::Template bodyClearedPrefab;
    engine::Handle<PagedList> pagedList;
    // The listed bodies in campaign order: a prefix of the campaign's bodies, rebuilt by Load.
    std::vector<BodyData*> datas;
    // Set by the map when a body was finished for the first time; consumed by Load.
    bool justFinishedBody = false;
    // Above 0: the next accepted tap opens the map after this many seconds. Reset by Load.
    float delayBodyEntering = 0;
    // While set, card taps are ignored.
    bool blockBodyEntering = false;
    // The saved-patient message while it is open.
    engine::Handle<Dialog> swipeDialog;
    // The body-cleared picture while it is shown, on the flying layer.
    engine::Handle<engine::Object> victoryImage;

    // Lists the reached bodies and shows the page of bodyIndex (an index into the campaign's bodies).
    void Load(int bodyIndex);
    // A card was tapped.
    void HandleClick(BodyData* bodyData);
    // The saved-patient message with the swipe hint.
    void ShowSwipeHelper();
    // Removes the body-cleared picture, when it is shown, and lets the card show its own.
    void OnDragBodies();
    // Hides the swipe hint and closes the saved-patient message with it.
    void HideArrows();
    void DoJustFinishedBodyAnimation(int bodyIndex);
    void DoEnterBody(BodyData* bodyData);
    // The card on the visible page, or none.
    PickBodyEntry* CurrentEntry() const;

protected:
    void OnDisable() override;
};

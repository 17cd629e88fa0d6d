// The row of page dots under a paged list: one dot per page (or a fixed number), the current page's dot
// lit; pressing a dot goes to its page.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Object;
}
class PagedList;

class PageButtons : public engine::Component {
public:
    // The list the dots show.
    engine::Handle<PagedList> pagedList;
    // One dot: a button with an image.
    engine::Template buttonPrefab;
    // The current page's dot and every other dot.
    engine::SpritePtr buttonOnImage, buttonOffImage;
    // A fixed number of dots when above 0.
    int numButtonsOverride = 0;
    // The page the first dot stands for.
    int startingPageIndex = 0;

    // Makes or removes dots until there are as many as wanted (none for a single page) and lights the
    // current page's.
    void RefreshUI();
    // Goes to the page the dot stands for.
    void HandleButtonClick(engine::Object* dot);
};

// What a swipe listener drives in a paged list of the menus: the paged list implements these.
#pragma once

#include "engine/core/Component.h"

class PagedListControls : public engine::Component {
public:
    // A next page exists.
    virtual bool CanSwipeLeft() const = 0;
    // A previous page exists.
    virtual bool CanSwipeRight() const = 0;
    // Places the pages `offset` units along x from their rest.
    virtual void Drag(float offset) = 0;
    // Animates to the next (left) or previous (right) page when there is one and tells whether it did;
    // otherwise drags back to offset 0.
    virtual bool SwipeLeft() = 0;
    virtual bool SwipeRight() = 0;
};

// One card of the body picker: the patient's name, picture and stars, and the cleared picture once
// every level of the body is completed. A tap on it opens the body's map.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine
class BodyData;

class PickBodyEntry : public engine::Component {
public:
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> starsText;
    // The body's picture.
    engine::Handle<engine::Image> image;
    // The body of this card.
    BodyData* bodyData = nullptr;
    // The card's own cleared picture.
    engine::Handle<engine::Object> victoryImage;

    // Name, picture, "earned/total" stars (fulfilled goals of completed levels only) and the cleared
    // picture, shown exactly when every level of the body is completed.
    void RefreshUI();
    // The card's button: the picker above it takes the tap.
    void HandleClick();
};

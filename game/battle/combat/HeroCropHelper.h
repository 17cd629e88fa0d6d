// Copies of a bot's portrait crop values kept on its object (the battle hero, and the bot cards of the
// team editor and the collection book), so that the crop can be applied again from a control.
#pragma once

#include "engine/core/Component.h"

class HeroCropHelper : public engine::Component {
public:
    // The battle portrait's crop.
    float cropHeight = 0.5f;
    float cropXOffset = 0;
    float cropYOffset = -100;
    float cropScale = 2;
    // The team and book card's crop.
    float teamCropXOffset = 0;
    float teamCropYOffset = -100;
    float teamCropScale = 2;

    // Takes the battle crop from the hero's character record.
    void StartGame();
    // On a team-editor or book card, takes the card's record's crop into the team fields; nothing on
    // any other object.
    void LoadChangeTeam();
    // Applies the stored values again: the hero's portrait crop, or a card's own crop.
    void Crop();
};

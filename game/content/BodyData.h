// One patient of the campaign.
#pragma once

#include <string>
#include <vector>

class OrganData;

class BodyData {
public:
    // Organs a body is expected to have.
    static constexpr int ORGANS_PER_BODY = 3;
    // Levels an organ is expected to have.
    static constexpr int LEVELS_PER_ORGAN = 5;

    // The patient's name, shown by the body picker.
    std::string displayName;
    // Sprite key of the patient's picture in the body picker.
    std::string bodyImage;
    // The body's organs, in play order.
    std::vector<OrganData*> organs;
};

// A stat template shared by many characters.
#pragma once

#include <string>

class CharacterTemplateData {
public:
    // The template's asset name.
    std::string name;
    // Health per unit of power.
    float healthFactor = 0;
    // Damage per unit of power.
    float damageFactor = 0;
    // Wall repair per unit of power.
    float recoveryFactor = 0;
    // Enemy templates: turns between attacks; above 0.
    int cooldown = 0;

    float totalFactor() const { return healthFactor + damageFactor + recoveryFactor; }
};

// The upgrade overlay: one bot page in upgrade mode, beside this component on the overlay's root.
#pragma once

#include "engine/core/Component.h"

class UserHeroData;

class UpgradeView : public engine::Component {
public:
    void Load(UserHeroData* heroData);
    // Called by the overlay's show animations.
    void PlaySound();

protected:
    void Awake() override;
};

// What the battle reads of one ability of a bot: its charge, its status text and where its icons go,
// and its team-bonus icon. Ability (game/abilities) derives from it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"

namespace engine {
class Object;
}

class StatusEffect;

class CharacterAbility {
public:
    virtual ~CharacterAbility() = default;

    // The leader's lasting "Bonus" icon for this passive ability; none otherwise.
    engine::Handle<StatusEffect> teamBonusStatusEffect;

    // Remaining charge in charge points; 0 means ready.
    virtual int chargeNeeded() const = 0;
    // The tooltip of the ability's status icons.
    virtual std::string statusEffectDescription() const = 0;
    // Whether the leader gets a "Bonus" icon for this passive ability.
    virtual bool AddPassiveStatusIcon() const = 0;
    // Where the owner's status icons go; none once the owner is gone.
    virtual engine::Object* statusEffectsParent() const = 0;
    // This instance as the shared owners of it hold it, for a reader that must not keep it alive.
    virtual std::weak_ptr<CharacterAbility> weakSelf() = 0;
};

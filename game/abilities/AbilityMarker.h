// The marker of a hero ability's effect: a flying text that goes from the owner to the target before the
// effect lands there.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Object;
}

class Ability;
class Enemy;
class Hero;
class StatusEffect;

class AbilityMarker {
public:
    // Starts the flight of a new text from `from` to `to` at once and appends the wait for it to node;
    // the text goes when it lands. Several markers launched in one step therefore fly together.
    static void FlyText(const PendingActionPtr& node, const std::string& text, engine::Vec3 from,
                        engine::Vec3 to);
    // For each enemy in order, a marker from `from` to the enemy, all flying together, then the effect on
    // that enemy once its marker has landed; the effects run one after another, each with its own node.
    // An enemy gone by then is passed over.
    static void FlyToEach(const PendingActionPtr& invoker, const std::string& text, engine::Vec3 from,
                          const std::vector<Enemy*>& enemies,
                          const std::function<void(Enemy&, const PendingActionPtr&)>& effect);
    // For each hero, a child step of the side-by-side node: a marker from `from` flies to the place
    // `destination` gives for the hero, then `effect` acts on the hero. All heroes are served together; a
    // hero gone by then is passed over.
    static void FlyToHeroes(const PendingActionPtr& node, const std::string& text, engine::Vec3 from,
                            const std::vector<Hero*>& heroes, std::function<engine::Vec3(Hero&)> destination,
                            std::function<void(Hero&)> effect);
    // A use from the popup of an ability that lasts some turns: "Bonus" flies from the owner to the team's
    // status row on node, then a step makes the ability's "Bonus" icon and hands it to `landed` with the
    // step's node.
    static void FlyToBonusIcon(const PendingActionPtr& node, const std::shared_ptr<Ability>& ability,
                               std::function<void(StatusEffect*, const PendingActionPtr&)> landed);
    // Destroys the icon's object, if any, and forgets it.
    static void DestroyIcon(engine::Handle<StatusEffect>& icon);
    // Where the ability's owner stands; the origin once the owner is gone.
    static engine::Vec3 OwnerPosition(const Ability& ability);
    // Where the object stands; `fallback` when there is none.
    static engine::Vec3 PositionOf(const engine::Object* object, engine::Vec3 fallback);
};

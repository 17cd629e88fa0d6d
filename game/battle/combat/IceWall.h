// The wall the player's bots defend, drawn as 17 columns of 3 ice cubes whose live count follows the
// wall's health: damage knocks cubes out (mostly from the centre outwards), repair brings them back from
// the rim of the hole inwards, and while the wall is frozen every cube turns pale blue.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/battle/combat/IceWallHitSpot.h"
#include "game/sequencing/PendingAction.h"
#include "game/sequencing/Singleton.h"

namespace engine {
class Object;
}

class IceCube;

class IceWall : public Singleton<IceWall> {
public:
    static constexpr const char* SINGLETON_NAME = "IceWall";

    static constexpr int cols = 17;
    static constexpr int rows = 3;
    static constexpr int maxCubes = cols * rows;
    // Column 9, top row: the cube from which hits and repairs are measured.
    static constexpr int CENTRAL_CUBE_INDEX = 29;
    // A distance that never counts as near or far.
    static constexpr float FAR_AWAY = 9999;
    static constexpr engine::Color FROZEN_COLOR = engine::Color::FromBytes(174, 197, 255, 255);

    // The cube: an IceCube with a group transparency.
    engine::Template cubeTemplate;
    // Column by column, bottom row first: the cube of column c and row r has index 3c + r.
    std::vector<engine::Handle<IceCube>> cubes;
    // Neighbour distance: the width of the cube template.
    float threshold = 0;
    // Where the last hit on the wall that was not deflected landed (world position).
    engine::Vec3 lastHitSpot;
    // The wall's decoration, shown on levels that have a wall.
    std::vector<engine::Handle<engine::Object>> wallImages;

    // Level start: stops the glints, destroys the cubes and shows the decoration unless there is no wall.
    void PreStartGame();
    // Builds the cubes and grows them into a full wall from the left.
    void StartGame();
    // Where an attack that leaves `newHealthLeftFactor` of the wall hits: one spot per cube lost, picked
    // at random with chance randomFactor and otherwise nearest the centre; a single spot without a cube
    // when the wall loses none; none at all when no cube stands.
    std::vector<IceWallHitSpot> GetHitSpots(float newHealthLeftFactor, float randomFactor);
    // Blows the spot's cube away from the source; nothing for a spot without a cube.
    void Explode(const IceWallHitSpot& hitSpot, const engine::Vec3* sourcePos = nullptr);
    void JitterAndDrop(const IceWallHitSpot& hitSpot);
    // Brings cubes back until the wall shows `healthLeftFactor` of itself, farthest from the centre first.
    void Heal(const PendingActionPtr& invoker, float healthLeftFactor);
    void ColorFrozen();
    void ColorNormal();

    // ---- selections
    std::vector<IceCube*> GetAliveCubes() const;
    // The cubes closer than threshold to `cube`'s place, the cube itself included.
    std::vector<IceCube*> GetNeighbors(const IceCube* cube, bool liveOnly) const;
    // A uniform pick among the cubes not excluded; none when there is none.
    IceCube* GetRandom(const std::vector<IceCube*>& exclude, bool liveOnly) const;
    // The live cube nearest the central cube.
    IceCube* GetCentral(const std::vector<IceCube*>& exclude) const;
    // The live cube nearest `position`; the first in list order wins a tie.
    IceCube* GetClosest(engine::Vec3 position, const std::vector<IceCube*>& exclude) const;
    IceCube* GetFarthest(engine::Vec3 position, const std::vector<IceCube*>& exclude, bool deadOnly) const;
    // The dead cube farthest from the central cube.
    IceCube* GetCubesToHealOnEdge(const std::vector<IceCube*>& exclude) const;
    // Grows a dead neighbour of the first live cube that has one.
    bool TryAppearSomething();
    // Grows the leftmost dead neighbour of `cube` (ties in random order).
    bool TryAppearNeighbor(IceCube* cube);

    // The cube's number in its column order, or -1.
    static int CubeIndex(int col, int row) {
        return col >= 0 && col < cols && row >= 0 && row < rows ? rows * col + row : -1;
    }
    // A cube's place in the wall for a cube template `width` units wide: neighbouring columns overlap and
    // odd columns sit half a cube higher.
    static engine::Vec3 CubePosition(int col, int row, float width);
    // The cube colour's gradient, 0 on the left to 1 on the right.
    static engine::Color CubeGradient(float t);

    // One glint over the wall, then the next one 4 to 10 seconds later.
    void Glint();

private:
    engine::Vec3 centralPosition() const;
    engine::Routine GlintRoutine();
};

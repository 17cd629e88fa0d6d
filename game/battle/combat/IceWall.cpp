/*
 * Builds the wall as a honeycomb of cubes and keeps the number standing in step with the wall's
 * share of health. A hit is handled in two stages: GetHitSpots chooses the cubes without changing
 * them, and Explode or JitterAndDrop later knocks out each chosen spot. Heal goes the other way
 * and revives cubes from the rim inwards. PreStartGame has to clear the old wall before StartGame
 * fills the list again, and the opening growth then spreads from cube to cube through
 * TryAppearSomething. Glints run beside all this on routines that restart themselves.
 */
#include "game/battle/combat/IceWall.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/IceCube.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

constexpr int GLINT_ROUTINES = 3;
constexpr float CHAIN_GLINT_CHANCE = 0.75f;
// Counts the starting cube too.
constexpr int CHAIN_GLINT_LENGTH = 15;

bool Contains(const std::vector<IceCube*>& list, const IceCube* cube) {
    return std::find(list.begin(), list.end(), cube) != list.end();
}

float Distance(engine::Vec3 a, engine::Vec3 b) {
    return (a - b).Length();
}

// A share of the wall: 0..1, with anything unreadable as 0.
float ClampFactor(float factor) {
    // NaN fails this comparison and becomes 0, which keeps it out of the integer conversion in
    // CubesFor.
    return factor >= 0 ? std::min(factor, 1.0f) : 0;
}

// The cubes the wall should show for a share of its health.
int CubesFor(float factor) {
    // Rounded up, so a sliver of health still shows a cube: if maxCubes were 60, a share of 0.51
    // would give 30.6 and so 31 cubes.
    return static_cast<int>(std::ceil(static_cast<float>(IceWall::maxCubes) * ClampFactor(factor)));
}

}  // namespace

// Odd columns sit half a step higher. For a width of 110 the rows are 100 apart and the columns
// 91, so the cubes above and below are 100 away and the nearest ones in the next column about 104.
// All of these fall under the threshold of one width that GetNeighbors uses, while the next ring
// lies beyond it.
engine::Vec3 IceWall::CubePosition(int col, int row, float width) {
    const float step = width - 10;
    return {(width - 19) * static_cast<float>(col),
            step * static_cast<float>(row) + step * 0.5f * static_cast<float>(col % 2), 1};
}

engine::Color IceWall::CubeGradient(float t) {
    t = engine::Clamp01(t);
    engine::Color color =
        engine::Lerp(engine::Color::FromBytes(253, 251, 199), engine::Color::FromBytes(252, 238, 145), t);
    // Alpha 0.9 at both ends and 0.5 in the middle.
    color.a = t < 0.5f ? engine::Lerp(0.9f, 0.5f, t / 0.5f) : engine::Lerp(0.5f, 0.9f, (t - 0.5f) / 0.5f);
    return color;
}

void IceWall::PreStartGame() {
    // Glint routines renew themselves, so any left running would add to the ones StartGame
    // launches.
    StopAllRoutines();
    for (auto& cube : cubes)
        if (IceCube* c = cube.Get()) engine::Object::Destroy(c->gameObject());
    // StartGame measures the cube width only while this list is empty.
    cubes = {};
    GameEngine* battle = OptionalManager<GameEngine>();
    const bool hasWall = !(battle && battle->noWall);
    for (auto& image : wallImages)
        if (engine::Object* decoration = image.Get()) decoration->SetActive(hasWall);
}

void IceWall::StartGame() {
    float width = 0;
    // Filled column by column, which puts the cube of column c and row r at index c * rows + r.
    // Lookups by index and the search order of TryAppearSomething depend on this.
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            engine::Object* object = engine::Instantiate(cubeTemplate, gameObject());
            if (cubes.empty()) {
                width = object->transform.rect().width;
                threshold = width;
            }
            // Must come before the cube's own StartGame, which records this position as its
            // resting place.
            object->transform.SetLocalPosition(CubePosition(c, r, width));
            // Column 9 has a base shade of 0.5, which the random part spreads over 0.3 to 0.7.
            const float shade =
                engine::Clamp01(static_cast<float>(c) / 18 + engine::Random::Range(-0.2f, 0.2f));
            engine::Color color = CubeGradient(shade);
            color.a = engine::Clamp01(color.a + engine::Random::Range(-0.1f, 0.1f));
            IceCube* cube = object->GetComponent<IceCube>();
            if (!cube) cube = object->AddComponent<IceCube>();
            cube->StartGame(c, r, color);
            cubes.push_back(cube);
        }
    }
    // The wall grows from column 0, row 1.
    if (IceCube* first = cubes[CubeIndex(0, 1)].Get()) first->Appear(0, true);
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->clipArmShield);
    for (int i = 0; i < GLINT_ROUTINES; ++i) StartRoutine(GlintRoutine());
}

engine::Vec3 IceWall::centralPosition() const {
    // The resting position keeps the centre fixed even while that cube is knocked out or in
    // flight.
    if (static_cast<int>(cubes.size()) > CENTRAL_CUBE_INDEX)
        if (IceCube* central = cubes[CENTRAL_CUBE_INDEX].Get()) return central->restPosition();
    return transform().position();
}

// With 20 cubes live and a target of 15, five spots come back, each with its cube. With a target
// of 20 or more, a single spot without a cube comes back, so the hit still has a place to land. An
// empty result means no cube stands.
std::vector<IceWallHitSpot> IceWall::GetHitSpots(float newHealthLeftFactor, float randomFactor) {
    std::vector<IceWallHitSpot> spots;
    const int live = static_cast<int>(GetAliveCubes().size());
    if (live == 0) return spots;
    // Any health left keeps at least one cube.
    int target = std::max(1, CubesFor(newHealthLeftFactor));
    bool losesCubes = true;
    if (target >= live) {
        // The hit removes no cube: one spot, without a cube, where the next cube would go.
        target = live - 1;
        losesCubes = false;
    }
    std::vector<IceCube*> picked;
    for (int i = 0; i < live - target; ++i) {
        // A randomFactor of 0 always takes the cube nearest the centre, and higher values mix in
        // more random picks. Picked cubes are still alive here, so the list is what prevents
        // choosing one twice.
        IceCube* cube = randomFactor > engine::Random::Value() ? GetRandom(picked, true) : GetCentral(picked);
        if (!cube) continue;
        picked.push_back(cube);
        IceWallHitSpot spot;
        spot.pos = cube->transform().position();
        if (losesCubes) spot.cube = cube;
        spots.push_back(spot);
    }
    return spots;
}

void IceWall::Explode(const IceWallHitSpot& hitSpot, const engine::Vec3* sourcePos) {
    IceCube* cube = hitSpot.cube.Get();
    // Spots of a hit that costs no cube end here, as do those whose cube has been destroyed since.
    if (!cube) return;
    cube->Explode(sourcePos);
    GameEngine* battle = OptionalManager<GameEngine>();
    EffectsManager* effects = OptionalManager<EffectsManager>();
    if (battle && effects && !battle->wallExplosionPrefab.empty())
        effects->PlayAtLocation(battle->wallExplosionPrefab, cube->transform().position());
}

void IceWall::JitterAndDrop(const IceWallHitSpot& hitSpot) {
    if (IceCube* cube = hitSpot.cube.Get()) cube->JitterAndDrop();
}

// Only adds cubes, never removes them. With 30 wanted and 24 live, six cubes grow in with delays
// from 0 to 0.125 seconds.
void IceWall::Heal(const PendingActionPtr&, float healthLeftFactor) {
    const int wanted = CubesFor(healthLeftFactor);
    const int live = static_cast<int>(GetAliveCubes().size());
    engine::Log::Debug(std::to_string(wanted) + " " + std::to_string(live));
    if (live >= wanted) return;
    // The hole closes from its rim inwards.
    std::vector<IceCube*> chosen;
    for (int k = 0; k < wanted - live; ++k) {
        IceCube* cube = GetCubesToHealOnEdge(chosen);
        if (!cube) break;
        chosen.push_back(cube);
        // Propagation stays off, because a chain would go on to fill the wall beyond the wanted
        // count.
        cube->Appear(static_cast<float>(k) * 0.025f, false);
    }
}

void IceWall::ColorFrozen() {
    // Dead cubes are tinted as well, so one that grows back during the freeze matches the rest.
    for (auto& cube : cubes)
        if (IceCube* c = cube.Get())
            if (engine::Image* fill = c->fillImage.Get()) fill->SetColor(FROZEN_COLOR);
}

void IceWall::ColorNormal() {
    for (auto& cube : cubes)
        if (IceCube* c = cube.Get())
            if (engine::Image* fill = c->fillImage.Get()) fill->SetColor(c->originalColor);
}

// Includes cubes whose growth is still waiting or running, since alive is set when they are asked
// to appear.
std::vector<IceCube*> IceWall::GetAliveCubes() const {
    std::vector<IceCube*> live;
    for (auto& cube : cubes)
        if (IceCube* c = cube.Get(); c && c->alive) live.push_back(c);
    return live;
}

std::vector<IceCube*> IceWall::GetNeighbors(const IceCube* cube, bool liveOnly) const {
    std::vector<IceCube*> near;
    if (!cube) return near;
    for (auto& handle : cubes) {
        IceCube* other = handle.Get();
        if (!other || (liveOnly && !other->alive)) continue;
        // Compares resting places, so animations do not matter. The cube itself is at distance 0
        // and is part of the result, so callers have to filter it out.
        if (Distance(other->startPos, cube->startPos) < threshold) near.push_back(other);
    }
    return near;
}

IceCube* IceWall::GetRandom(const std::vector<IceCube*>& exclude, bool liveOnly) const {
    std::vector<IceCube*> candidates;
    for (auto& handle : cubes) {
        IceCube* cube = handle.Get();
        if (cube && (!liveOnly || cube->alive) && !Contains(exclude, cube)) candidates.push_back(cube);
    }
    if (candidates.empty()) return nullptr;
    return candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
}

IceCube* IceWall::GetCentral(const std::vector<IceCube*>& exclude) const {
    return GetClosest(centralPosition(), exclude);
}

IceCube* IceWall::GetClosest(engine::Vec3 position, const std::vector<IceCube*>& exclude) const {
    IceCube* best = nullptr;
    float bestDistance = FAR_AWAY;
    for (auto& handle : cubes) {
        IceCube* cube = handle.Get();
        if (!cube || !cube->alive || Contains(exclude, cube)) continue;
        const float d = Distance(cube->restPosition(), position);
        // On a tie the cube earlier in the list wins.
        if (d < bestDistance) {
            best = cube;
            bestDistance = d;
        }
    }
    return best;
}

IceCube* IceWall::GetFarthest(engine::Vec3 position, const std::vector<IceCube*>& exclude,
                              bool deadOnly) const {
    IceCube* best = nullptr;
    // Starts below zero so that a cube exactly at the position can still be chosen.
    float bestDistance = -1;
    for (auto& handle : cubes) {
        IceCube* cube = handle.Get();
        if (!cube || (deadOnly && cube->alive) || Contains(exclude, cube)) continue;
        const float d = Distance(cube->restPosition(), position);
        if (d < FAR_AWAY && d > bestDistance) {
            best = cube;
            bestDistance = d;
        }
    }
    return best;
}

IceCube* IceWall::GetCubesToHealOnEdge(const std::vector<IceCube*>& exclude) const {
    // Hits tend to open the wall at the centre, so the dead cube farthest from it lies on the edge
    // of the hole.
    return GetFarthest(centralPosition(), exclude, true);
}

bool IceWall::TryAppearSomething() {
    // Iterating over a copy keeps the loop valid should the list change during a call.
    const std::vector<engine::Handle<IceCube>> snapshot = cubes;
    for (auto& handle : snapshot) {
        IceCube* cube = handle.Get();
        if (cube && cube->alive && TryAppearNeighbor(cube)) return true;
    }
    return false;
}

bool IceWall::TryAppearNeighbor(IceCube* cube) {
    // The live cube itself is in this list, and the alive check below skips it.
    std::vector<IceCube*> near = GetNeighbors(cube, false);
    GameEngine::Shuffle(near);
    // Leftmost first; the shuffle orders cubes of one column at random.
    std::stable_sort(near.begin(), near.end(),
                     [](const IceCube* a, const IceCube* b) { return a->startPos.x < b->startPos.x; });
    for (IceCube* other : near) {
        if (other->alive) continue;
        // Passing propagate keeps the growth going: this cube will call TryAppearSomething in its
        // turn.
        other->Appear(engine::Random::Range(0.0f, 0.05f), true);
        return true;
    }
    return false;
}

// Waits once and ends; Glint starts the next round, so each routine stays a single chain.
engine::Routine IceWall::GlintRoutine() {
    co_await engine::WaitForSeconds(engine::Random::Range(4.0f, 10.0f));
    Glint();
}

void IceWall::Glint() {
    // Returning here also skips the restart at the end, so this chain stops when the wall is
    // inactive.
    if (!gameObject()->activeInHierarchy()) return;
    std::vector<IceCube*> live = GetAliveCubes();
    if (!live.empty()) {
        if (engine::Random::Value() < CHAIN_GLINT_CHANCE) {
            // A chain from one cube through its live neighbours.
            IceCube* last = live[engine::Random::Range(0, static_cast<int>(live.size()))];
            last->Glint(2);
            std::vector<IceCube*> glinted{last};
            for (int i = 1; i < CHAIN_GLINT_LENGTH; ++i) {
                std::vector<IceCube*> next;
                for (IceCube* n : GetNeighbors(last, true))
                    if (!Contains(glinted, n)) next.push_back(n);
                // The chain ends early once it is boxed in by cubes that have already glinted.
                if (next.empty()) break;
                last = next[engine::Random::Range(0, static_cast<int>(next.size()))];
                // The steps are 0.06 seconds apart, so the fifteenth cube flashes at 2.84 seconds.
                last->Glint(2 + 0.06f * static_cast<float>(i));
                glinted.push_back(last);
            }
        } else {
            // A sweep across the wall from left to right.
            for (IceCube* cube : live) {
                const float lift = static_cast<float>(cube->row) + 0.5f * static_cast<float>(cube->col % 2);
                // Columns follow each other by 0.05 seconds, and higher cubes flash slightly
                // earlier, which slants the sweep. Column 0, row 0 flashes at 2.1 seconds and
                // column 10, row 2 at 2.56.
                cube->Glint((2.5f - lift) * 0.02f + static_cast<float>(cube->col) * 0.05f + 2.05f);
            }
        }
    }
    // Reached even when no cube stands, so glints resume once the wall has been healed.
    StartRoutine(GlintRoutine());
}

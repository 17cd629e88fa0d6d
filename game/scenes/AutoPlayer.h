// A player for maintainers' runs of the game (the app's --autoplay): whenever the board takes a link, it
// drags the link that powers the team most square by square through the pointer queue, one square every
// other frame, and lets go; otherwise it waits. It follows a lesson's steps as a player does: a dialog that
// waits for a tap is read a moment and tapped away, a step that asks for a tap on a hero, its ability's
// "Use", a badbot, a badbot's status icon or the help button gets it, and the help guide is closed again.
// A hero whose ability is charged is used at the start of a turn. Before drawing, it aims the team at a
// badbot that keeps the wave alive (one that calls for help or repairs its allies) once that badbot has no
// shield up, as a player taps it, and aims elsewhere while the target's shield is up. It plays the battle
// only: the menus wait for a finger.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class BattleScene;
class Enemy;
class GridSquare;

class AutoPlayer : public engine::Component {
public:
    engine::Handle<BattleScene> scene;
    // The links let go of so far.
    int linksDrawn = 0;

    // A link that completes a step of a shielded enemy's shield (four of a kind in a row, a column or a
    // block) when the board shows one; else a link that powers the heroes: of the hint search's links from
    // every square, the one with the most squares of a hero's colour; without any, the board's hint.
    // Empty when the board holds no link.
    static std::vector<GridSquare*> PickLink(const BattleScene& scene);
    // The links drawn in one turn, after which the player waits for the turn's time to run out. Each
    // link adds time to the turn (from level 5 on up to a second): a player drawing a link every half
    // second, as this one does, would otherwise never end a turn.
    static constexpr size_t LINKS_PER_TURN = 10;

    // Whether a finger draws a new link now: the board takes one (the first turn is ready, or a drawing
    // turn has no line yet, the turn runs and the level goes on), the turn has fewer than `linksPerTurn`
    // links (or the game clock stands still) and every shown square has landed on its cell. A square still
    // falling from a refill moves on under the finger aimed at it, which then draws through other squares
    // than the picked ones.
    static bool TakesLinks(const BattleScene& scene, size_t linksPerTurn = LINKS_PER_TURN);
    // The badbot the team should attack first: of the live, unshielded ones, the first that summons
    // others, else the first that repairs its allies, while no badbot taunts; none when there is no such
    // badbot.
    static Enemy* PickTarget(const BattleScene& scene);
    // Frames a tap-to-close dialog stays up before the player taps it away: long enough to be read in a
    // screenshot, short enough for a whole campaign.
    static constexpr int READING_FRAMES = 45;
    // Frames after a tap before the player looks again.
    static constexpr int AFTER_TAP_FRAMES = 10;
    // Heroes' charged abilities are used (a lesson that forbids them turns them off itself).
    bool useAbilities = true;

protected:
    void Update() override;

private:
    // A tap that the lesson's step, the ability popup or the help guide waits for: true when the frame
    // went to it (a tap made, or a dialog being read).
    bool AnswerWhatWaits(const BattleScene& scene);
    // Taps a hero whose ability is charged, at a turn's start; whether it did.
    bool UseChargedAbility(const BattleScene& scene);
    // Taps the badbot PickTarget names when it is not the target yet; without one, while the target's
    // shield is up, the weakest badbot whose shield is down; whether it did.
    bool Aim(const BattleScene& scene);
    void TapAt(engine::Vec2 screen);

    std::vector<engine::Handle<GridSquare>> link_;
    size_t next_ = 0;
    int wait_ = 0;
    // The lesson step seen last and for how many frames.
    const void* step_ = nullptr;
    int stepFrames_ = 0;
    // The turn in which a charged ability was last tried.
    int abilityTurn_ = -1;
    // The turn of the last aiming taps and how many it had.
    int aimTurn_ = -1;
    int aimTaps_ = 0;
    static constexpr int MAX_AIM_TAPS = 3;
};

// The game events that drive tutorial steps. The values are fixed: 8, 21 and 23 are unused.
#pragma once

#include <cstdint>

// The numbers are written out so that adding or moving an entry leaves the others unchanged. The
// step runner compares an event with a step's start or done trigger for equality, so related
// events do not stand in for one another. A step that sets neither starts on AFTER_PREVIOUS and
// waits for NONE.
enum class TutorialTrigger : int32_t {
    // The runner raises this itself once a step has ended. Say step A ends on AFTER_LINK: that
    // event clears A, and the nested AFTER_PREVIOUS starts B if B waits for it. If B waits for
    // READY_TURN instead, the nested event matches nothing and B stays queued until READY_TURN
    // arrives. Being 0, this is also what a value-initialised trigger holds, not NONE.
    AFTER_PREVIOUS = 0,
    AFTER_LINK = 1,
    TAP_TO_CLOSE = 2,
    START_GAME = 3,
    AFTER_TIMER = 4,
    AFTER_BONUS = 5,
    AFTER_HERO_ATTACK = 6,
    READY_TURN = 7,
    AFTER_LINK_ANIMATION = 9,
    START_TUTORIAL = 10,
    PLACE_ANIMAL = 11,
    // Never sent: a step that should not end by itself waits for it.
    NONE = 12,
    TAP_ANIMAL = 13,
    AFTER_SPAWN = 14,
    TAP_LEVEL = 15,
    VIEW_ABILITY = 16,
    USE_ABILITY = 17,
    TAP_ANYWHERE_TO_CLOSE = 18,
    SPEED_UP = 19,
    WIN_LEVEL = 20,
    NAV_TEAMS = 22,
    TAP_TEAM = 24,
    SWAP_ANIMAL = 25,
    MAP_LOAD_DONE = 26,
    CLOSE_TEAM = 27,
    TARGET_ANIMAL = 28,
    BUILD = 29,
    NAV_BOOK = 30,
    TAP_UPGRADEABLE_ANIMAL = 31,
    UPGRADE = 32,
    TAP_STAT = 33,
    PICK_BODY = 34,
    LOAD_MAP_VIEW = 35,
    TAP_STATUS_EFFECT = 36,
    END_LEVEL_VIEW = 37,
    TAP_CRATE = 38,
    VIEW_HELP = 39,
    // Lets a step end in the same call that started it, after its action has run, so a following
    // AFTER_PREVIOUS step starts without waiting for a game event. If the action stopped or
    // replaced the script, the runner skips this end, because the step is no longer the current
    // one.
    IMMEDIATELY = 40,
    AFTER_SPAWN_EFFECTS = 41,
    AFTER_BLUE_LINK = 42,
    AFTER_NEW_NANOBOT_CLOSE = 43,
    AFTER_ABILITY_ANIMATION = 44,
    // Separate from READY_TURN (7): a step waiting for one is neither started nor ended by the
    // other.
    READY_TURN_WITH_ABILITY_CHARGED = 45,
    TAP_USE_ANIMAL = 46,
    AFTER_LOOT_ANIMATE = 47,
    TAP_INFO = 48,
    AFTER_HIDING_BOSS_ANIMATION = 49,
    AFTER_TAP_CRATE_AND_CHOICES_POP_OUT = 50,
    AFTER_TURN_EFFECTS = 51,
    AFTER_FIRST_NEW_NANOBOT_CLOSE = 52,
    // The highest number in use, so a new event can take 54; it also needs a case in
    // TutorialTriggerName.
    AFTER_ORGAN_CLEAR = 53,
};

// The trigger's name, as the debug log writes it.
inline const char* TutorialTriggerName(TutorialTrigger trigger) {
    // There is no default label, which lets a compiler with switch warnings on point out an
    // enumerator that has no case. The names are spelled by hand, so renaming an enumerator means
    // changing its string too. Each result is a string literal: it stays valid for the whole run
    // and the caller must not free it.
    switch (trigger) {
        case TutorialTrigger::AFTER_PREVIOUS:
            return "AFTER_PREVIOUS";
        case TutorialTrigger::AFTER_LINK:
            return "AFTER_LINK";
        case TutorialTrigger::TAP_TO_CLOSE:
            return "TAP_TO_CLOSE";
        case TutorialTrigger::START_GAME:
            return "START_GAME";
        case TutorialTrigger::AFTER_TIMER:
            return "AFTER_TIMER";
        case TutorialTrigger::AFTER_BONUS:
            return "AFTER_BONUS";
        case TutorialTrigger::AFTER_HERO_ATTACK:
            return "AFTER_HERO_ATTACK";
        case TutorialTrigger::READY_TURN:
            return "READY_TURN";
        case TutorialTrigger::AFTER_LINK_ANIMATION:
            return "AFTER_LINK_ANIMATION";
        case TutorialTrigger::START_TUTORIAL:
            return "START_TUTORIAL";
        case TutorialTrigger::PLACE_ANIMAL:
            return "PLACE_ANIMAL";
        case TutorialTrigger::NONE:
            return "NONE";
        case TutorialTrigger::TAP_ANIMAL:
            return "TAP_ANIMAL";
        case TutorialTrigger::AFTER_SPAWN:
            return "AFTER_SPAWN";
        case TutorialTrigger::TAP_LEVEL:
            return "TAP_LEVEL";
        case TutorialTrigger::VIEW_ABILITY:
            return "VIEW_ABILITY";
        case TutorialTrigger::USE_ABILITY:
            return "USE_ABILITY";
        case TutorialTrigger::TAP_ANYWHERE_TO_CLOSE:
            return "TAP_ANYWHERE_TO_CLOSE";
        case TutorialTrigger::SPEED_UP:
            return "SPEED_UP";
        case TutorialTrigger::WIN_LEVEL:
            return "WIN_LEVEL";
        case TutorialTrigger::NAV_TEAMS:
            return "NAV_TEAMS";
        case TutorialTrigger::TAP_TEAM:
            return "TAP_TEAM";
        case TutorialTrigger::SWAP_ANIMAL:
            return "SWAP_ANIMAL";
        case TutorialTrigger::MAP_LOAD_DONE:
            return "MAP_LOAD_DONE";
        case TutorialTrigger::CLOSE_TEAM:
            return "CLOSE_TEAM";
        case TutorialTrigger::TARGET_ANIMAL:
            return "TARGET_ANIMAL";
        case TutorialTrigger::BUILD:
            return "BUILD";
        case TutorialTrigger::NAV_BOOK:
            return "NAV_BOOK";
        case TutorialTrigger::TAP_UPGRADEABLE_ANIMAL:
            return "TAP_UPGRADEABLE_ANIMAL";
        case TutorialTrigger::UPGRADE:
            return "UPGRADE";
        case TutorialTrigger::TAP_STAT:
            return "TAP_STAT";
        case TutorialTrigger::PICK_BODY:
            return "PICK_BODY";
        case TutorialTrigger::LOAD_MAP_VIEW:
            return "LOAD_MAP_VIEW";
        case TutorialTrigger::TAP_STATUS_EFFECT:
            return "TAP_STATUS_EFFECT";
        case TutorialTrigger::END_LEVEL_VIEW:
            return "END_LEVEL_VIEW";
        case TutorialTrigger::TAP_CRATE:
            return "TAP_CRATE";
        case TutorialTrigger::VIEW_HELP:
            return "VIEW_HELP";
        case TutorialTrigger::IMMEDIATELY:
            return "IMMEDIATELY";
        case TutorialTrigger::AFTER_SPAWN_EFFECTS:
            return "AFTER_SPAWN_EFFECTS";
        case TutorialTrigger::AFTER_BLUE_LINK:
            return "AFTER_BLUE_LINK";
        case TutorialTrigger::AFTER_NEW_NANOBOT_CLOSE:
            return "AFTER_NEW_NANOBOT_CLOSE";
        case TutorialTrigger::AFTER_ABILITY_ANIMATION:
            return "AFTER_ABILITY_ANIMATION";
        case TutorialTrigger::READY_TURN_WITH_ABILITY_CHARGED:
            return "READY_TURN_WITH_ABILITY_CHARGED";
        case TutorialTrigger::TAP_USE_ANIMAL:
            return "TAP_USE_ANIMAL";
        case TutorialTrigger::AFTER_LOOT_ANIMATE:
            return "AFTER_LOOT_ANIMATE";
        case TutorialTrigger::TAP_INFO:
            return "TAP_INFO";
        case TutorialTrigger::AFTER_HIDING_BOSS_ANIMATION:
            return "AFTER_HIDING_BOSS_ANIMATION";
        case TutorialTrigger::AFTER_TAP_CRATE_AND_CHOICES_POP_OUT:
            return "AFTER_TAP_CRATE_AND_CHOICES_POP_OUT";
        case TutorialTrigger::AFTER_TURN_EFFECTS:
            return "AFTER_TURN_EFFECTS";
        case TutorialTrigger::AFTER_FIRST_NEW_NANOBOT_CLOSE:
            return "AFTER_FIRST_NEW_NANOBOT_CLOSE";
        case TutorialTrigger::AFTER_ORGAN_CLEAR:
            return "AFTER_ORGAN_CLEAR";
    }
    // Reached by a number without an enumerator. The fixed int32_t base lets the type hold any
    // such value, so a trigger cast from 21 matches no case and gives "UNKNOWN". Without this
    // return, such a value would run off the end of the function, which is undefined behaviour.
    return "UNKNOWN";
}

// What kind of link completes one step of an enemy's shield.
#pragma once

enum class EnemyShieldStepType {
    // A straight line of four matching symbols.
    LINE = 0,
    // Four matching symbols in a two by two square.
    SQUARE = 1,
    // A link after which the line bonus has risen far enough.
    BONUS = 2,
    // Any link.
    ANY = 3,
    // Any link while enough heroes are set to multi-attack.
    AOE = 4,
};

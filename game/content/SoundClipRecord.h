// One authored sound: which of the audio manager's clip fields it fills, the sound's name in the sound
// bank and its volume (0 means full volume).
#pragma once

#include <array>
#include <string>
#include <string_view>

class SoundClipRecord {
public:
    // The clip fields a sound may fill, by their authored names: the audio manager's clips.
    static constexpr std::array<std::string_view, 36> FIELDS = {
        "clipHitEnemy",
        "clipHitWall",
        "clipBonusWord",
        "clipBonusMatch",
        "clipCrateFall",
        "clipActivateAbility",
        "clipMultiCrateFall",
        "clipMultiAttack1",
        "clipMultiAttack2",
        "clipMultiAttackRare",
        "clip2Link",
        "clip4Link",
        "clipArmShield",
        "clipEnemyActivateAbility",
        "clipGetStar",
        "clipOpenFullCrate",
        "clipLevelUp",
        "clipNewNanobot",
        "clipUpgradeNanobot",
        "clipWallRepair",
        "clipButton",
        "clipBadLink",
        "clipBreakShield",
        "clipAbilityCharged",
        "clipWin",
        "clipFanfare",
        "clipGears",
        "clipCrank",
        "clipExplosion",
        "clipWallBounce",
        "clipWarpJump",
        "clipWallDrop",
        "clipBossWave",
        "clipBonus",
        "clipOpenEmptyCrate",
        "clipGetLoot",
    };

    std::string field;
    std::string clip;
    float volume = 0;
};

// The calls the wall, the hit points and the shields make into parts of the game that are not built yet
// (the loss, the enemy's death in the level manager, the delta strips of bars, the battle's tooltip
// toggle, danger marks and the menus' bot cards). Each stands for the operation its comment names,
// writes one debug line "[seam] <operation>" and does the least that keeps its caller working; when the
// operation is built, its seam calls it.
#pragma once

#include <string>

namespace engine {
class Object;
}

class CharacterData;
class DeltaSlider;
class Enemy;

class CombatSeams {
public:
    // GameEngine.OnLose: ends the level as lost; ignored once the game is over. For now only sets
    // gameOver, so a fallen wall loses once.
    static void OnLose();
    // LevelManager.StartDestroyingEnemy(enemy): for now sets destroyed and takes the enemy off the live
    // list, so that nothing targets it or runs its turn again.
    static void StartDestroyingEnemy(Enemy* enemy);
    // LevelManager.FinishDestroyingEnemy(enemy): for now drops it from the level's enemies, tells the
    // board it is gone (colour restrictions and darkness) and destroys its object. No kill is tallied yet.
    static void FinishDestroyingEnemy(Enemy* enemy);
    // LevelManager.RefreshDangerText: the enemies' danger marks follow the wall.
    static void RefreshDangerText();
    // GameEngine.ToggleAllOverlayTips(show): for now does what the battle engine will, so that a tap on a
    // status icon works: shows (refreshed later) or closes the tooltip of every icon in the battle's row
    // and in every live enemy's row, and shows or hides the wall's tooltips.
    static void ToggleAllOverlayTips(bool show);

    // The number of the team's heroes whose Hero.aoeBonus is set for this turn: none, while heroes carry
    // no multi-attack, so no multi-attack shield step is completed yet.
    static int HeroesWithMultiAttack();

    // DeltaSlider.StartRecordingDelta, RefreshUI(thenApply, delay), StopRecordingDelta(invoker) and its
    // dead flag, on a strip of a health bar.
    static void StartRecordingDelta(DeltaSlider* strip);
    static void RefreshDelta(DeltaSlider* strip, bool thenApply, float delay);
    static void StopRecordingDelta(DeltaSlider* strip);
    static void MarkDeltaDead(DeltaSlider* strip);

    // The character record of a team-editor or collection-book card on `object` (ChangeTeamEntry,
    // BookEntry); none, as no such card exists yet.
    static const CharacterData* MenuEntryCharacter(engine::Object* object);
    // ChangeTeamEntry.OldCrop / BookEntry.OldCrop(x offset, y offset, scale) of the card on `object`.
    static void OldCrop(engine::Object* object, float xOffset, float yOffset, float scale);
};

// The calls the battle's combat side makes into parts of the game that are not built yet (the loss, the
// win and the wave banner, the delta strips of bars, the battle's tooltip toggle and the menus'
// bot cards). Each stands for the operation its comment names, writes one
// debug line "[seam] <operation>" and does the least that keeps its caller working; when the operation
// is built, its seam calls it.
#pragma once

#include <string>

#include "game/sequencing/PendingAction.h"

namespace engine {
class Object;
}

class CharacterData;
class DeltaSlider;
class Enemy;

class CombatSeams {
public:
    // GameEngine.OnLose and GameEngine.OnWin: end the level as lost or won; ignored once the game is over.
    // For now each sets gameOver, so a level ends once (a second hit on a fallen wall loses nothing
    // more), and hands the end to the menus' stand-in.
    static void OnLose();
    static void OnWin();
    // GameEngine.AnimateWaveText(node): the wave banner.
    static void AnimateWaveText(const PendingActionPtr& node);
    // GameEngine.ToggleAllOverlayTips(show): for now does what the battle engine will, so that a tap on a
    // status icon works: shows (refreshed later) or closes the tooltip of every icon in the battle's row
    // and in every live enemy's row and of every live enemy's shield, and shows or hides the wall's
    // tooltips.
    static void ToggleAllOverlayTips(bool show);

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

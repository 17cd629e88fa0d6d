// The calls the battle's combat side makes into parts of the game that are not built yet (the menus' bot
// cards). Each stands for the operation its comment names, writes one
// debug line "[seam] <operation>" and does the least that keeps its caller working; when the operation
// is built, its seam calls it.
#pragma once

#include <string>

#include "game/sequencing/PendingAction.h"

namespace engine {
class Object;
}

class CharacterData;
class Enemy;

class CombatSeams {
public:
    // The character record of a team-editor or collection-book card on `object` (ChangeTeamEntry,
    // BookEntry); a book card answers, the team editor's card does not exist yet.
    static const CharacterData* MenuEntryCharacter(engine::Object* object);
    // ChangeTeamEntry.OldCrop / BookEntry.OldCrop(x offset, y offset, scale) of the card on `object`; a
    // book card crops itself.
    static void OldCrop(engine::Object* object, float xOffset, float yOffset, float scale);
};

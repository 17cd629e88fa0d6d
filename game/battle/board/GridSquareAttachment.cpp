/*
 * Writes a badge's remaining count into its label, blanking it at zero.
 */
#include "game/battle/board/GridSquareAttachment.h"

#include <string>

#include "engine/ui/Text.h"

void GridSquareAttachment::RefreshUI() {
    if (engine::Text* label = text.Get()) label->SetText(countsLeft > 0 ? std::to_string(countsLeft) : "");
}

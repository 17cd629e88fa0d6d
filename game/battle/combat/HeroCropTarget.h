// A bot card whose portrait the HeroCropHelper on its object crops again: the team editor's and the
// collection book's cards (ChangeTeamEntry, BookEntry) implement it.
#pragma once

class CharacterData;

class HeroCropTarget {
public:
    virtual ~HeroCropTarget() = default;
    // The record the card shows, whose crop the card takes as its own; none before one is set.
    virtual const CharacterData* CroppedRecord() const = 0;
    // Places the card's portrait at (xOffset, yOffset) at the card's portrait size times the scale.
    virtual void OldCrop(float xOffset, float yOffset, float scale) = 0;
};

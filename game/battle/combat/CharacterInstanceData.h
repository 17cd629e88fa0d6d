// One enemy of an authored wave.
#pragma once

class CharacterData;

class CharacterInstanceData {
public:
    CharacterInstanceData() = default;
    explicit CharacterInstanceData(const CharacterData* cData) : cData(cData) {}

    // The enemy's character record.
    const CharacterData* cData = nullptr;
    // Factor on this enemy's level.
    float difficulty = 1;
    // Factor on this enemy's health.
    float healthDifficulty = 1;

    // The factors, with a stored 0 read as 1.
    float GetDifficulty() const { return difficulty == 0 ? 1 : difficulty; }
    float GetHealthDifficulty() const { return healthDifficulty == 0 ? 1 : healthDifficulty; }
};

// The calls the ability framework makes into parts of the game that are not built yet (the pointer
// states). Each stands for the operation its comment names, writes one debug line
// "[seam] <operation>" and does nothing else; when the operation is built, its seam calls it. The charge
// bar's strips go through the combat seams of the delta strips.
#pragma once

class AbilitySeams {
public:
    // MouseManager.ChangeState(defaultState): input waits while a hero uses its ability.
    static void ChangeInputToDefault();
    // MouseManager.ChangeState(readyState) when the current state is still the default one.
    static void ReturnInputToReady();
};

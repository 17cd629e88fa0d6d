// The calls the ability framework makes into parts of the game that are not built yet (the hero's damage
// label, the pointer states, the charge bar's delta strips). Each stands for the operation its comment
// names, writes one debug line "[seam] <operation>" and does nothing else; when the operation is built,
// its seam calls it.
#pragma once

class Hero;

class AbilitySeams {
public:
    // Hero.RefreshUI: the damage label shows the hero's power.
    static void RefreshHero(Hero& hero);
    // MouseManager.ChangeState(defaultState): input waits while a hero uses its ability.
    static void ChangeInputToDefault();
    // MouseManager.ChangeState(readyState) when the current state is still the default one.
    static void ReturnInputToReady();
    // The charge bar's strips: the gain (or loss) strip shows the change and shrinks after 0.5 s, and the
    // other strip records afresh (DeltaSlider.RefreshUI, StopRecordingDelta, StartRecordingDelta).
    static void ShowChargeDelta(bool gained);
};

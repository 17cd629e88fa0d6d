// Whether a simulator is playing through a record: the economy and progress simulators raise their flag
// while they run, and the record's side effects a person would see (the top bar, the server save, the
// usage events) stay quiet meanwhile.
#pragma once

struct SimulationFlags {
    // The economy simulator is running; nothing is recorded as a usage event meanwhile.
    static inline bool economy = false;
    // The progress simulator is running.
    static inline bool progress = false;

    static bool Any() { return economy || progress; }
};

// Sound drawn by code: tones with a pitch sweep and an envelope, mixed into a clip. Every sound of
// the game is made this way at start-up, so the repository holds no recorded audio.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Tone {
    Wave wave = Wave::Sine;
    // Pitch at the start and at the end; the sweep between them is exponential.
    float startHz = 440;
    float endHz = 440;
    // Where the tone starts in the clip and how long it lasts, in seconds.
    float at = 0;
    float duration = 0.2f;
    // Rise and fall of the loudness, in seconds; the fall ends with the tone.
    float attack = 0.005f;
    float release = 0.1f;
    float gain = 0.5f;
    float vibratoHz = 0;
    // Vibrato depth as a fraction of the pitch.
    float vibratoDepth = 0;
    // Cut-off of a one-pole low-pass over the tone, 0 for none (softens noise and square waves).
    float lowpassHz = 0;
    // Square waves: the part of each period spent high.
    float duty = 0.5f;
};

class Synth {
public:
    static constexpr int kSampleRate = 22050;

    explicit Synth(float seconds);

    Synth& Add(const Tone& tone);
    // A chord: the same tone at several pitches.
    Synth& AddChord(Tone tone, const std::vector<float>& hz);
    // Tones at `hz` one after another, each `step` seconds after the previous.
    Synth& AddRun(Tone tone, const std::vector<float>& hz, float step);
    // Scales the mix so its loudest sample sits at `peak` and wraps it up as a clip.
    AudioClipRef Finish(const std::string& name, float peak = 0.8f) &&;

    // The frequency of a note counted in semitones from A4 (440 Hz).
    static float Note(int semitonesFromA4);

private:
    std::vector<float> mix_;
    uint32_t noise_ = 0x9e3779b9u;
};

}  // namespace engine

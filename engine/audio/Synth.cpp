/*
 * Renders tones into one float buffer whose length is fixed at construction. Add works out pitch,
 * waveform, low-pass and envelope sample by sample and sums the result into mix_; AddChord and
 * AddRun call it once per pitch. The sum may exceed 1 until Finish scales it, and Finish moves the
 * buffer out, so it comes last.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

Synth::Synth(float seconds) : mix_(static_cast<size_t>(std::max(0.0f, seconds) * kSampleRate), 0.0f) {}

float Synth::Note(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f);
}

Synth& Synth::Add(const Tone& tone) {
    const float rate = static_cast<float>(kSampleRate);
    const int first = static_cast<int>(tone.at * rate);
    const int count = static_cast<int>(tone.duration * rate);
    if (count <= 0) return *this;
    const float ratio = tone.endHz / std::max(tone.startHz, 1.0f);
    // Coefficient of a one-pole low-pass; 1 makes filtered equal the raw sample, which is how a
    // lowpassHz of 0 turns the filter off.
    const float lowpass = tone.lowpassHz > 0 ? 1.0f - std::exp(-2.0f * kPi * tone.lowpassHz / rate) : 1.0f;
    double phase = 0;
    float filtered = 0;
    for (int i = 0; i < count; ++i) {
        int at = first + i;
        if (at < 0) continue;
        // A tone running past the buffer is cut off here, so the mix never grows.
        if (at >= static_cast<int>(mix_.size())) break;
        float t = static_cast<float>(i) / rate;
        float progress = static_cast<float>(i) / static_cast<float>(count);
        // A steady pitch needs no power (1 to any power is 1: the same sample either way).
        float hz = ratio == 1.0f ? tone.startHz : tone.startHz * std::pow(ratio, progress);
        if (tone.vibratoHz > 0) hz *= 1.0f + tone.vibratoDepth * std::sin(2.0f * kPi * tone.vibratoHz * t);
        // Accumulating the phase, rather than computing it from t, keeps the wave continuous while
        // sweep and vibrato change hz; taking off the whole part keeps it between 0 and 1.
        phase += hz / rate;
        phase -= std::floor(phase);
        float p = static_cast<float>(phase);
        float s = 0;
        switch (tone.wave) {
            case Wave::Sine:
                s = std::sin(2.0f * kPi * p);
                break;
            case Wave::Square:
                s = p < tone.duty ? 1.0f : -1.0f;
                break;
            case Wave::Triangle:
                // Falls from 1 at p = 0 to -1 at 0.5 and climbs back.
                s = 4.0f * std::fabs(p - 0.5f) - 1.0f;
                break;
            case Wave::Saw:
                s = 2.0f * p - 1.0f;
                break;
            case Wave::Noise:
                // xorshift: sounds are the same on every run and take nothing from the game's random numbers
                noise_ ^= noise_ << 13;
                noise_ ^= noise_ >> 17;
                noise_ ^= noise_ << 5;
                s = static_cast<float>(noise_) / 2147483648.0f - 1.0f;
                break;
        }
        filtered += (s - filtered) * lowpass;
        float remaining = tone.duration - t;
        float envelope = 1.0f;
        if (tone.attack > 0 && t < tone.attack) envelope = t / tone.attack;
        // The lower of the two ramps wins where attack and release overlap in a short tone.
        if (tone.release > 0 && remaining < tone.release)
            envelope = std::min(envelope, remaining / tone.release);
        mix_[static_cast<size_t>(at)] += filtered * envelope * tone.gain;
    }
    return *this;
}

Synth& Synth::AddChord(Tone tone, const std::vector<float>& hz) {
    for (float f : hz) {
        tone.startHz = tone.endHz = f;
        Add(tone);
    }
    return *this;
}

Synth& Synth::AddRun(Tone tone, const std::vector<float>& hz, float step) {
    float start = tone.at;
    for (size_t i = 0; i < hz.size(); ++i) {
        tone.at = start + step * static_cast<float>(i);
        tone.startHz = tone.endHz = hz[i];
        Add(tone);
    }
    return *this;
}

AudioClipRef Synth::Finish(const std::string& name, float peak) && {
    float loudest = 0;
    for (float s : mix_) loudest = std::max(loudest, std::fabs(s));
    // A silent mix stays as it is, since there is no peak to divide by.
    if (loudest > 0) {
        float scale = peak / loudest;
        for (float& s : mix_) s *= scale;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = kSampleRate;
    clip->samples = std::move(mix_);
    return clip;
}

}  // namespace engine

/*
 * Synthesises the named sounds from recipes and keeps each result in the Made() map, so later
 * requests for a name share the same clip. The helpers at the top turn seconds, pitches and gains
 * into Tones, and Music lays them out bar by bar for the tracks. Get renders a missing sound on
 * the spot, while Prepare renders a batch on helper threads and stores it from the calling thread.
 * The times in a recipe have to fit the length given to Synth, because Synth::Add drops samples
 * past the end.
 */
#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "engine/core/Parallel.h"

namespace engine {

namespace {

using Recipe = std::function<AudioClipRef(const std::string&)>;

// Turns a semitone count into Hz, twelve to the octave: A4 is 440, C4 at -9 is about 261.6 and A5
// at 12 is 880.
float N(int semitonesFromA4) {
    return Synth::Note(semitonesFromA4);
}

// Notes of the fourth and fifth octave used below, as semitones from A4.
constexpr int C4 = -9, D4 = -7, E4 = -5, F4 = -4, G4 = -2, A4 = 0, B4 = 2, C5 = 3, D5 = 5, E5 = 7, F5 = 8,
              G5 = 10, A5 = 12, B5 = 14, C6 = 15, E6 = 19, G6 = 22;

// A steady tone whose fade-out takes the last 60% of its length: at 0.1 seconds it starts to fade
// at 0.04. The other tone helpers build on it, so a change here reaches them unless they overwrite
// the field.
Tone Sine(float hz, float at, float duration, float gain = 0.5f) {
    Tone t;
    t.startHz = t.endHz = hz;
    t.at = at;
    t.duration = duration;
    t.gain = gain;
    t.release = duration * 0.6f;
    return t;
}

Tone Sweep(Wave wave, float fromHz, float toHz, float at, float duration, float gain = 0.5f) {
    Tone t = Sine(fromHz, at, duration, gain);
    t.wave = wave;
    t.endHz = toHz;
    return t;
}

Tone Noise(float at, float duration, float lowpassHz, float gain = 0.5f) {
    // The pitch of 1 Hz only fills the field: Synth::Add draws noise samples without reading the
    // phase, and lowpassHz sets how bright the burst sounds.
    Tone t = Sine(1, at, duration, gain);
    t.wave = Wave::Noise;
    t.lowpassHz = lowpassHz;
    t.attack = 0.002f;
    t.release = duration * 0.9f;
    return t;
}

// The 440 Hz holds unless it is replaced: AddRun and AddChord set the pitch of each note, and
// other callers can write startHz and endHz themselves.
Tone Pluck(Wave wave, float at, float duration, float gain = 0.4f) {
    Tone t = Sine(440, at, duration, gain);
    t.wave = wave;
    t.release = duration * 0.8f;
    return t;
}

Tone Thud(float at, float gain = 0.7f) {
    return Sweep(Wave::Sine, 170, 50, at, 0.22f, gain);
}

Tone Laser(float at, float fromHz, float toHz) {
    Tone t = Sweep(Wave::Square, fromHz, toHz, at, 0.17f, 0.3f);
    t.duty = 0.3f;
    t.lowpassHz = 3500;
    return t;
}

std::vector<float> Notes(std::initializer_list<int> semitones) {
    std::vector<float> hz;
    for (int s : semitones) hz.push_back(N(s));
    return hz;
}

// One bar of a chord: a soft pad, a bass line on the beats, an arpeggio on the eighths, a kick and a hat.
void Bar(Synth& s, float at, float beat, int root, const std::vector<int>& chord, bool busy) {
    // AddChord replaces the zero pitch with each chord note. The gain applies to every note, so a
    // three-note pad adds up to at most 0.21.
    Tone pad = Sine(0, at, beat * 4, 0.07f);
    pad.wave = Wave::Triangle;
    pad.attack = beat * 0.8f;
    pad.release = beat * 1.5f;
    pad.vibratoHz = 4;
    pad.vibratoDepth = 0.003f;
    std::vector<float> padHz;
    for (int n : chord) padHz.push_back(N(n));
    s.AddChord(pad, padHz);

    for (int b = 0; b < 4; ++b) {
        Tone bass = Pluck(Wave::Triangle, at + beat * b, beat * 0.9f, 0.22f);
        // The bass sits two octaves under the root and jumps up a fifth on the last beat: root C5
        // (3) gives -21, C3, for three beats and then -14, G3.
        bass.startHz = bass.endHz = N(root - 24 + (b == 3 ? 7 : 0));
        bass.lowpassHz = 900;
        s.Add(bass);
        if (b % 2 == 0) s.Add(Sweep(Wave::Sine, 120, 45, at + beat * b, 0.16f, 0.3f));
        Tone hat = Noise(at + beat * (b + 0.5f), 0.04f, 9000, busy ? 0.05f : 0.03f);
        s.Add(hat);
    }
    const std::vector<int>& tones = chord;
    int steps = busy ? 8 : 4;
    for (int i = 0; i < steps; ++i) {
        // The expression runs left to right in float, so dividing by steps does not truncate. Each
        // note fills 90% of its slot, which leaves a small gap before the next.
        Tone arp = Pluck(Wave::Square, at + beat * 4 * i / steps, beat * 4 / steps * 0.9f, 0.06f);
        arp.duty = 0.25f;
        arp.lowpassHz = 2600;
        // The index wraps round the chord, and the second half of the bar is an octave higher.
        // Eight steps over C5, E5, G5 play C5 E5 G5 C5 E6 G6 C6 E6. The chord must not be empty,
        // as the modulo would divide by zero.
        int n = tones[static_cast<size_t>(i) % tones.size()] + (i >= steps / 2 ? 12 : 0);
        arp.startHz = arp.endHz = N(n);
        s.Add(arp);
    }
}

// Each pair in bars is a bass root and its chord, one per bar of four beats. The melody has two
// entries per bar, so eight bars take sixteen; later entries would start past the buffer and add
// nothing.
AudioClipRef Music(const std::string& name, float bpm,
                   const std::vector<std::pair<int, std::vector<int>>>& bars, bool busy,
                   const std::vector<int>& melody) {
    // Seconds per beat, so bpm must be above zero: 60 / 112 is about 0.536, which makes a bar 2.14
    // seconds and the eight bars of music1 about 17.1.
    float beat = 60.0f / bpm;
    Synth s(beat * 4 * bars.size());
    for (size_t i = 0; i < bars.size(); ++i) {
        Bar(s, beat * 4 * i, beat, bars[i].first, bars[i].second, busy);
    }
    // A bell melody on half notes; -100 is a rest.
    for (size_t i = 0; i < melody.size(); ++i) {
        if (melody[i] == -100) continue;
        Tone bell = Pluck(Wave::Sine, beat * 2 * i, beat * 1.9f, 0.12f);
        bell.startHz = bell.endHz = N(melody[i]);
        bell.vibratoHz = 5;
        bell.vibratoDepth = 0.004f;
        s.Add(bell);
        Tone overtone = bell;
        overtone.startHz = overtone.endHz = N(melody[i] + 12);
        overtone.gain = 0.03f;
        s.Add(overtone);
    }
    // However many layers overlap, the loudest sample ends at 0.6.
    return std::move(s).Finish(name, 0.6f);
}

// Built on the first call and not changed after, so the helper threads in Prepare can read it
// together. The map sorts by name, which fixes the order of EffectNames. Each recipe gets the name
// only to label its clip.
const std::map<std::string, Recipe>& Recipes() {
    static const std::map<std::string, Recipe> recipes = {
        {"clipButton",
         [](const std::string& n) {
             // Add returns a reference to the temporary Synth, which lives to the end of the full
             // expression; std::move lets the rvalue-only Finish take it.
             return std::move(Synth(0.08f)
                                  .Add(Sweep(Wave::Sine, 1300, 900, 0, 0.06f))
                                  .Add(Noise(0, 0.015f, 6000, 0.2f)))
                 .Finish(n, 0.6f);
         }},
        {"clipHitEnemy",
         [](const std::string& n) {
             Tone zap = Sweep(Wave::Square, 700, 140, 0, 0.16f, 0.4f);
             zap.lowpassHz = 3000;
             return std::move(Synth(0.22f).Add(zap).Add(Noise(0, 0.09f, 2500, 0.5f))).Finish(n);
         }},
        {"clipHitWall",
         [](const std::string& n) {
             return std::move(Synth(0.32f).Add(Thud(0, 0.8f)).Add(Noise(0, 0.16f, 700, 0.6f))).Finish(n);
         }},
        {"clipBonusWord",
         [](const std::string& n) {
             Tone t = Pluck(Wave::Triangle, 0, 0.25f);
             // The four notes start 0.07 apart, the last at 0.21, and it rings until 0.46 within
             // the 0.6 second buffer.
             return std::move(Synth(0.6f).AddRun(t, Notes({C5, E5, G5, C6}), 0.07f)).Finish(n);
         }},
        {"clipBonusMatch",
         [](const std::string& n) {
             return std::move(Synth(0.18f).Add(Sine(N(C6), 0, 0.14f)).Add(Sine(N(C6 + 12), 0, 0.1f, 0.15f)))
                 .Finish(n);
         }},
        {"clipCrateFall",
         [](const std::string& n) {
             // The falling sweep lasts exactly 0.3 seconds, so the thud and the noise at 0.3 land
             // as it ends; a change to one of these times needs the others changed too.
             return std::move(Synth(0.58f)
                                  .Add(Sweep(Wave::Sine, 1500, 420, 0, 0.3f, 0.25f))
                                  .Add(Thud(0.3f))
                                  .Add(Noise(0.3f, 0.2f, 900, 0.4f)))
                 .Finish(n);
         }},
        {"clipActivateAbility",
         [](const std::string& n) {
             Tone rise = Sweep(Wave::Saw, 200, 1200, 0, 0.38f, 0.3f);
             rise.lowpassHz = 2400;
             Tone shimmer = Sine(N(E6), 0.25f, 0.3f, 0.15f);
             shimmer.vibratoHz = 18;
             shimmer.vibratoDepth = 0.02f;
             return std::move(Synth(0.6f).Add(rise).Add(shimmer)).Finish(n);
         }},
        {"clipMultiCrateFall",
         [](const std::string& n) {
             Synth s(0.6f);
             for (float at : {0.0f, 0.12f, 0.24f}) s.Add(Thud(at, 0.6f)).Add(Noise(at, 0.15f, 900, 0.35f));
             return std::move(s).Finish(n);
         }},
        {"clipMultiAttack1",
         [](const std::string& n) { return std::move(Synth(0.2f).Add(Laser(0, 900, 300))).Finish(n); }},
        {"clipMultiAttack2",
         [](const std::string& n) {
             return std::move(Synth(0.28f).Add(Laser(0, 1000, 320)).Add(Laser(0.08f, 1150, 360))).Finish(n);
         }},
        {"clipMultiAttackRare",
         [](const std::string& n) {
             Synth s(0.5f);
             s.Add(Laser(0, 1000, 300)).Add(Laser(0.07f, 1200, 380)).Add(Laser(0.14f, 1400, 450));
             s.AddRun(Pluck(Wave::Sine, 0.2f, 0.2f, 0.2f), Notes({E6, G6}), 0.06f);
             return std::move(s).Finish(n);
         }},
        {"clip2Link",
         [](const std::string& n) {
             return std::move(Synth(0.2f).AddRun(Pluck(Wave::Sine, 0, 0.1f), Notes({E5, G5}), 0.06f))
                 .Finish(n);
         }},
        {"clip4Link",
         [](const std::string& n) {
             return std::move(Synth(0.34f).AddRun(Pluck(Wave::Sine, 0, 0.1f), Notes({C5, E5, G5, C6}), 0.06f))
                 .Finish(n);
         }},
        {"clipArmShield",
         [](const std::string& n) {
             Tone charge = Sweep(Wave::Square, 300, 620, 0, 0.3f, 0.3f);
             charge.duty = 0.25f;
             charge.lowpassHz = 1800;
             Tone ring = Sine(N(A5), 0.2f, 0.35f, 0.2f);
             ring.wave = Wave::Triangle;
             ring.vibratoHz = 9;
             ring.vibratoDepth = 0.01f;
             return std::move(Synth(0.58f).Add(charge).Add(ring)).Finish(n);
         }},
        {"clipEnemyActivateAbility",
         [](const std::string& n) {
             Tone fall = Sweep(Wave::Saw, 800, 200, 0, 0.4f, 0.3f);
             fall.lowpassHz = 1500;
             return std::move(Synth(0.55f).Add(fall).AddRun(Pluck(Wave::Triangle, 0.05f, 0.18f, 0.25f),
                                                            Notes({A4, F4, D4}), 0.1f))
                 .Finish(n);
         }},
        {"clipGetStar",
         [](const std::string& n) {
             return std::move(
                        Synth(0.45f).AddRun(Pluck(Wave::Sine, 0, 0.2f, 0.3f), Notes({G5, C6, E6, G6}), 0.05f))
                 .Finish(n);
         }},
        {"clipOpenFullCrate",
         [](const std::string& n) {
             Tone chord = Pluck(Wave::Triangle, 0.06f, 0.6f, 0.2f);
             return std::move(
                        Synth(0.7f).Add(Noise(0, 0.1f, 3000, 0.5f)).AddChord(chord, Notes({C6, E6, G6})))
                 .Finish(n);
         }},
        {"clipLevelUp",
         [](const std::string& n) {
             // Struck at 0.45 while the run's last note, started at 0.36, still sounds until 0.51.
             // It ends at 1.15, so the 1.2 second buffer holds it whole.
             Tone chord = Pluck(Wave::Triangle, 0.45f, 0.7f, 0.2f);
             return std::move(
                        Synth(1.2f)
                            .AddRun(Pluck(Wave::Triangle, 0, 0.15f, 0.3f), Notes({C5, E5, G5, C6, E6}), 0.09f)
                            .AddChord(chord, Notes({C5, E5, G5, C6})))
                 .Finish(n);
         }},
        {"clipNewNanobot",
         [](const std::string& n) {
             Tone t = Pluck(Wave::Square, 0, 0.14f, 0.2f);
             t.duty = 0.25f;
             t.lowpassHz = 3000;
             t.vibratoHz = 14;
             t.vibratoDepth = 0.015f;
             return std::move(Synth(0.7f).AddRun(t, Notes({C5, G5, E5, C6, G5, C6 + 4}), 0.08f)).Finish(n);
         }},
        {"clipUpgradeNanobot",
         [](const std::string& n) {
             return std::move(Synth(0.6f)
                                  .Add(Sweep(Wave::Sine, 400, 1600, 0, 0.25f, 0.3f))
                                  .Add(Pluck(Wave::Sine, 0.24f, 0.3f, 0.4f)))
                 .Finish(n);
         }},
        {"clipWallRepair",
         [](const std::string& n) {
             Tone t = Pluck(Wave::Triangle, 0, 0.25f, 0.3f);
             t.vibratoHz = 6;
             t.vibratoDepth = 0.01f;
             return std::move(Synth(0.5f).AddRun(t, Notes({C5, E5, G5}), 0.07f)).Finish(n);
         }},
        {"clipBadLink",
         [](const std::string& n) {
             Tone buzz = Sweep(Wave::Square, 180, 150, 0, 0.11f, 0.4f);
             buzz.lowpassHz = 1200;
             // The shorter release replaces Sine's 0.066 seconds and gives the buzz a hard end at
             // 0.11, so the copy at 0.14 is heard as a separate second pulse.
             buzz.release = 0.02f;
             Tone second = buzz;
             second.at = 0.14f;
             return std::move(Synth(0.28f).Add(buzz).Add(second)).Finish(n);
         }},
        {"clipBreakShield",
         [](const std::string& n) {
             return std::move(Synth(0.45f)
                                  .Add(Noise(0, 0.4f, 6000, 0.5f))
                                  .Add(Sweep(Wave::Triangle, 1200, 300, 0, 0.3f, 0.3f)))
                 .Finish(n);
         }},
        {"clipAbilityCharged",
         [](const std::string& n) {
             return std::move(Synth(0.4f).AddRun(Pluck(Wave::Sine, 0, 0.22f), Notes({G5, C6}), 0.1f))
                 .Finish(n);
         }},
        {"clipWin",
         [](const std::string& n) {
             Tone chord = Pluck(Wave::Triangle, 0.36f, 0.9f, 0.2f);
             return std::move(Synth(1.3f)
                                  .AddRun(Pluck(Wave::Triangle, 0, 0.12f, 0.3f), Notes({C5, E5, G5}), 0.12f)
                                  .AddChord(chord, Notes({C5, E5, G5, C6})))
                 .Finish(n);
         }},
        {"clipFanfare",
         [](const std::string& n) {
             Tone brass = Pluck(Wave::Saw, 0, 0.22f, 0.25f);
             brass.lowpassHz = 1800;
             brass.attack = 0.02f;
             // A copy of the run's tone, so it inherits the low-pass, the attack and the 0.176
             // second release; only start and length change. The run's last note ends at 0.76,
             // just after the hold begins at 0.75.
             Tone hold = brass;
             hold.at = 0.75f;
             hold.duration = 0.9f;
             return std::move(Synth(1.7f)
                                  .AddRun(brass, Notes({G4, C5, E5, G5}), 0.18f)
                                  .AddChord(hold, Notes({C5, E5, G5, C6})))
                 .Finish(n);
         }},
        {"clipGears",
         [](const std::string& n) {
             Synth s(0.7f);
             for (int i = 0; i < 10; ++i) {
                 s.Add(Noise(0.06f * i, 0.02f, 4000, 0.5f));
                 Tone tick = Pluck(Wave::Square, 0.06f * i, 0.03f, 0.15f);
                 tick.startHz = tick.endHz = i % 2 ? 220 : 180;
                 s.Add(tick);
             }
             return std::move(s).Finish(n);
         }},
        {"clipCrank",
         [](const std::string& n) {
             Synth s(0.9f);
             for (int i = 0; i < 4; ++i)
                 s.Add(Noise(0.2f * i, 0.06f, 1800, 0.6f))
                     .Add(Sweep(Wave::Square, 140, 90, 0.2f * i, 0.08f, 0.2f));
             return std::move(s).Finish(n);
         }},
        {"clipExplosion",
         [](const std::string& n) {
             Tone rumble = Noise(0, 0.9f, 900, 0.7f);
             rumble.release = 0.8f;
             return std::move(Synth(1.0f).Add(rumble).Add(Sweep(Wave::Sine, 90, 30, 0, 0.6f, 0.7f)))
                 .Finish(n, 0.9f);
         }},
        {"clipWallBounce",
         [](const std::string& n) {
             Tone boing = Sweep(Wave::Sine, 220, 440, 0, 0.28f, 0.5f);
             boing.vibratoHz = 14;
             boing.vibratoDepth = 0.08f;
             return std::move(Synth(0.32f).Add(boing)).Finish(n);
         }},
        {"clipWarpJump",
         [](const std::string& n) {
             Tone rise = Sweep(Wave::Saw, 100, 2000, 0, 0.45f, 0.25f);
             rise.lowpassHz = 3000;
             rise.attack = 0.15f;
             Tone air = Noise(0, 0.5f, 2500, 0.3f);
             air.attack = 0.2f;
             return std::move(Synth(0.55f).Add(rise).Add(air)).Finish(n);
         }},
        {"clipWallDrop",
         [](const std::string& n) {
             return std::move(Synth(0.6f)
                                  .Add(Noise(0, 0.5f, 500, 0.7f))
                                  .Add(Sweep(Wave::Sine, 120, 50, 0, 0.4f, 0.5f)))
                 .Finish(n);
         }},
        {"clipBossWave",
         [](const std::string& n) {
             Tone horn = Pluck(Wave::Saw, 0, 1.3f, 0.2f);
             horn.lowpassHz = 800;
             horn.attack = 0.15f;
             horn.release = 0.6f;
             horn.vibratoHz = 5;
             horn.vibratoDepth = 0.01f;
             // The notes come to -24, -21 and -17, an A minor chord from A2 at 110 Hz up to E3.
             return std::move(Synth(1.4f)
                                  .AddChord(horn, Notes({A4 - 24, C4 - 12, E4 - 12}))
                                  .Add(Sweep(Wave::Sine, 70, 40, 0, 0.8f, 0.5f)))
                 .Finish(n);
         }},
        {"clipBonus",
         [](const std::string& n) {
             return std::move(Synth(0.45f).AddRun(Pluck(Wave::Triangle, 0, 0.2f), Notes({E5, A5, E6}), 0.06f))
                 .Finish(n);
         }},
        {"clipOpenEmptyCrate",
         [](const std::string& n) {
             return std::move(Synth(0.6f)
                                  .Add(Thud(0, 0.5f))
                                  .AddRun(Pluck(Wave::Triangle, 0.12f, 0.2f, 0.3f), Notes({E4, C4}), 0.16f))
                 .Finish(n);
         }},
        {"clipGetLoot",
         [](const std::string& n) {
             Tone coin = Pluck(Wave::Square, 0, 0.08f, 0.25f);
             coin.lowpassHz = 5000;
             coin.release = 0.02f;
             coin.startHz = coin.endHz = N(B5);
             // Begins at 0.08, the moment the first note ends, so the pair joins without a gap.
             // The copy keeps the wave and the low-pass but gets its own release for a longer
             // fade.
             Tone high = coin;
             high.at = 0.08f;
             high.duration = 0.3f;
             high.release = 0.25f;
             high.startHz = high.endHz = N(E6);
             return std::move(Synth(0.42f).Add(coin).Add(high)).Finish(n);
         }},
        {"music1",
         [](const std::string& n) {
             // The fourth chord note in the last bar changes its arpeggio: the eight steps play
             // all four notes once and then once more an octave up.
             std::vector<std::pair<int, std::vector<int>>> bars = {
                 {C5, {C5, E5, G5}}, {A4, {A4, C5, E5}}, {F4, {F4, A4, C5}}, {G4, {G4, B4, D5}},
                 {C5, {C5, E5, G5}}, {A4, {A4, C5, E5}}, {F4, {F4, A4, C5}}, {G4, {G4, B4, D5, F5}}};
             return Music(n, 112, bars, true,
                          {G5, E5, C6, A5, A5, F5, G5, D5, G5, E5, C6, A5, F5, A5, B5, -100});
         }},
        {"music2",
         [](const std::string& n) {
             // G4 + 1 is G sharp, which makes the closing E chord major and leads towards the A
             // minor that opens the track.
             std::vector<std::pair<int, std::vector<int>>> bars = {
                 {A4, {A4, C5, E5}}, {F4, {F4, A4, C5}}, {C5, {C5, E5, G5}}, {G4, {G4, B4, D5}},
                 {A4, {A4, C5, E5}}, {F4, {F4, A4, C5}}, {D4, {D4, F4, A4}}, {E4, {E4, G4 + 1, B4}}};
             return Music(n, 96, bars, true,
                          {E5, -100, C5, D5, E5, G5, D5, -100, E5, C5, A4, C5, D5, F5, E5, -100});
         }},
        {"musicIntro",
         [](const std::string& n) {
             std::vector<std::pair<int, std::vector<int>>> bars = {
                 {C5, {C5, E5, G5}}, {F4, {F4, A4, C5}}, {A4, {A4, C5, E5}}, {G4, {G4, B4, D5}}};
             return Music(n, 84, bars, false, {E5, G5, A5, G5, E5, D5, C5, -100});
         }},
    };
    return recipes;
}

// The map has no lock, so Get and Prepare must be called from one thread at a time. Entries are
// not removed, so a finished clip stays in memory until the program exits.
std::map<std::string, AudioClipRef>& Made() {
    static std::map<std::string, AudioClipRef> made;
    return made;
}

}  // namespace

AudioClipRef SoundBank::Get(const std::string& name) {
    auto& made = Made();
    if (auto it = made.find(name); it != made.end()) return it->second;
    const auto& recipes = Recipes();
    auto recipe = recipes.find(name);
    AudioClipRef clip;
    if (recipe != recipes.end()) {
        clip = recipe->second(name);
    } else {
        Log::Warning("No sound named " + name + "; a beep stands in");
        clip = std::move(Synth(0.12f).Add(Sine(N(A5), 0, 0.1f))).Finish(name, 0.5f);
    }
    // The beep is stored under the unknown name too, so the warning is logged once per name and
    // later calls return the same beep.
    made[name] = clip;
    return clip;
}

void SoundBank::Prepare(const std::vector<std::string>& names) {
    // Has drops unknown names, so at() below cannot throw; the find drops repeats, so no sound is
    // rendered twice in one batch.
    std::vector<std::string> missing;
    for (const std::string& name : names)
        if (Has(name) && !Made().count(name) &&
            std::find(missing.begin(), missing.end(), name) == missing.end())
            missing.push_back(name);
    // Only the synthesis runs on the helpers; the sounds are kept from this thread.
    std::vector<AudioClipRef> made(missing.size());
    // Each call writes only its own slot of a vector sized beforehand, so the threads need no
    // lock. The loop below reads the slots, which relies on ParallelFor returning only once every
    // call is done.
    ParallelFor(static_cast<int>(missing.size()), [&](int i) {
        const std::string& name = missing[static_cast<size_t>(i)];
        made[static_cast<size_t>(i)] = Recipes().at(name)(name);
    });
    for (size_t i = 0; i < missing.size(); ++i) Made()[missing[i]] = made[i];
}

// Looks for a recipe, not a made clip: the answer is false for an unknown name even after Get has
// stored a beep for it.
bool SoundBank::Has(const std::string& name) {
    return Recipes().count(name) > 0;
}

const std::vector<std::string>& SoundBank::EffectNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        // rfind with position 0 tests the prefix only. The names come out in the map's order,
        // clip2Link and clip4Link first, and a new recipe whose name starts with clip is included
        // by itself.
        for (const auto& [name, recipe] : Recipes())
            if (name.rfind("clip", 0) == 0) all.push_back(name);
        return all;
    }();
    return names;
}

const std::vector<std::string>& SoundBank::MusicNames() {
    // Listed by hand to keep the playlist order, so a new track needs an entry here as well as a
    // recipe.
    static const std::vector<std::string> names = {"music1", "music2", "musicIntro"};
    return names;
}

}  // namespace engine

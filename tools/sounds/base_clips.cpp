// The generator's own clips: short bright tones, chimes and a soft music
// loop, several of which the game's paths share.
#include <utility>
#include <vector>

#include "catalog.h"
#include "synth.h"

using namespace synth;

namespace {

// A clear two-note chime that announces a drawn ball.
Buffer BallCall() {
  Buffer b = Silence(0.6);
  Add(b, Tone{.freq = Midi(84), .start = 0.0, .dur = 0.35, .amp = 0.6, .wave = Wave::Bell, .decay = 0.25});
  Add(b, Tone{.freq = Midi(91), .start = 0.12, .dur = 0.48, .amp = 0.6, .wave = Wave::Bell, .decay = 0.3});
  Normalize(b, 0.8);
  return b;
}

// A round pop: a sine that drops in pitch fast, with a soft click on top.
Buffer Daub() {
  Buffer b = Silence(0.14);
  Add(b, Tone{.freq = 980, .freqEnd = 260, .dur = 0.13, .amp = 0.9, .attack = 0.002, .decay = 0.045});
  Add(b, Noise{.dur = 0.015, .amp = 0.25, .decay = 0.004, .cutoff = 6000, .seed = 7});
  Normalize(b, 0.85);
  return b;
}

// A rising brass arpeggio and a held major chord.
Buffer Bingo() {
  Buffer b = Silence(1.5);
  const int run[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i)
    Add(b, Tone{.freq = Midi(run[i]), .start = i * 0.11, .dur = 0.16, .amp = 0.35, .wave = Wave::Bright,
                .attack = 0.01, .decay = 0.3});
  for (int n : {72, 76, 79, 84})
    Add(b, Tone{.freq = Midi(n), .start = 0.46, .dur = 1.0, .amp = 0.22, .wave = Wave::Bright, .attack = 0.02,
                .decay = 0.7, .release = 0.25, .vibrato = 0.08});
  Add(b, Tone{.freq = Midi(96), .start = 0.46, .dur = 0.9, .amp = 0.25, .wave = Wave::Bell, .decay = 0.4});
  Normalize(b, 0.85);
  return b;
}

// Two metallic strikes, high and higher.
Buffer Coin() {
  Buffer b = Silence(0.45);
  Add(b, Tone{.freq = Midi(83), .dur = 0.12, .amp = 0.5, .wave = Wave::Bell, .attack = 0.001, .decay = 0.08});
  Add(b, Tone{.freq = Midi(88), .start = 0.07, .dur = 0.38, .amp = 0.6, .wave = Wave::Bell, .attack = 0.001,
              .decay = 0.2});
  Normalize(b, 0.8);
  return b;
}

Buffer Click() {
  Buffer b = Silence(0.05);
  Add(b, Tone{.freq = 2200, .freqEnd = 1400, .dur = 0.04, .amp = 0.6, .attack = 0.001, .decay = 0.01});
  Add(b, Noise{.dur = 0.01, .amp = 0.3, .decay = 0.003, .cutoff = 8000, .seed = 3});
  Normalize(b, 0.7);
  return b;
}

// A soft upward swoosh with a small chime at the top.
Buffer WindowShow() {
  Buffer b = Silence(0.35);
  Add(b, Tone{.freq = 320, .freqEnd = 900, .dur = 0.22, .amp = 0.5, .wave = Wave::Soft, .attack = 0.05,
              .release = 0.08});
  Add(b, Noise{.dur = 0.2, .amp = 0.12, .attack = 0.08, .decay = 0.1, .cutoff = 2500, .seed = 11});
  Add(b, Tone{.freq = Midi(88), .start = 0.16, .dur = 0.19, .amp = 0.25, .wave = Wave::Bell, .decay = 0.1});
  Normalize(b, 0.7);
  return b;
}

// The ratchet of spinning reels: even ticks that loop cleanly.
Buffer SlotSpin() {
  Buffer b = Silence(1.0);
  for (int i = 0; i < 20; ++i) {
    Add(b, Tone{.freq = 1500, .freqEnd = 900, .start = i * 0.05, .dur = 0.025, .amp = 0.4, .attack = 0.001,
                .decay = 0.008}, true);
    Add(b, Noise{.start = i * 0.05, .dur = 0.02, .amp = 0.2, .decay = 0.005, .cutoff = 5000,
                 .seed = static_cast<unsigned>(i + 1)}, true);
  }
  Normalize(b, 0.6);
  return b;
}

// A reel coming to rest: a low thunk and a ding.
Buffer SlotStop() {
  Buffer b = Silence(0.3);
  Add(b, Tone{.freq = 180, .freqEnd = 90, .dur = 0.16, .amp = 0.8, .attack = 0.001, .decay = 0.05});
  Add(b, Noise{.dur = 0.03, .amp = 0.3, .decay = 0.01, .cutoff = 3000, .seed = 5});
  Add(b, Tone{.freq = Midi(86), .start = 0.02, .dur = 0.26, .amp = 0.3, .wave = Wave::Bell, .decay = 0.12});
  Normalize(b, 0.8);
  return b;
}

// A quick happy tune for a win.
Buffer Win() {
  Buffer b = Silence(1.1);
  const std::pair<int, double> notes[] = {{79, 0.0}, {84, 0.1}, {88, 0.2}, {91, 0.3}, {88, 0.42}, {91, 0.52}};
  for (auto [n, t] : notes)
    Add(b, Tone{.freq = Midi(n), .start = t, .dur = 0.2, .amp = 0.35, .wave = Wave::Square, .attack = 0.004,
                .decay = 0.12});
  Add(b, Tone{.freq = Midi(96), .start = 0.62, .dur = 0.48, .amp = 0.4, .wave = Wave::Bell, .decay = 0.25});
  Add(b, Tone{.freq = Midi(91), .start = 0.62, .dur = 0.48, .amp = 0.3, .wave = Wave::Bell, .decay = 0.25});
  Normalize(b, 0.8);
  return b;
}

// The logo sting of the loading screen: a sparkle and a bright chord.
Buffer LoadingLogo() {
  Buffer b = Silence(1.3);
  for (int i = 0; i < 6; ++i)
    Add(b, Tone{.freq = Midi(84 + i * 2), .start = i * 0.04, .dur = 0.25, .amp = 0.2, .wave = Wave::Bell,
                .decay = 0.12});
  for (int n : {67, 72, 76, 79})
    Add(b, Tone{.freq = Midi(n), .start = 0.26, .dur = 1.0, .amp = 0.22, .wave = Wave::Pluck, .attack = 0.005,
                .decay = 0.5, .release = 0.2});
  Normalize(b, 0.8);
  return b;
}

// Eight seconds at 120 beats a minute: C, Am, F, G under a gentle plucked
// arpeggio. Tails wrap round, so the loop has no seam.
Buffer MusicLoop() {
  Buffer b = Silence(8.0);
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  for (int bar = 0; bar < 4; ++bar) {
    const double t0 = bar * 2.0;
    for (int n : chords[bar])
      Add(b, Tone{.freq = Midi(n), .start = t0, .dur = 2.2, .amp = 0.12, .wave = Wave::Soft, .attack = 0.35,
                  .release = 0.5, .vibrato = 0.04}, true);
    for (int beat : {0, 2})
      Add(b, Tone{.freq = Midi(chords[bar][0] - 12), .start = t0 + beat * 0.5, .dur = 0.9, .amp = 0.3,
                  .wave = Wave::Soft, .attack = 0.01, .decay = 0.35, .release = 0.1}, true);
    const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int i = 0; i < 8; ++i)
      Add(b, Tone{.freq = Midi(chords[bar][pattern[i]] + 12), .start = t0 + i * 0.25, .dur = 0.45, .amp = 0.14,
                  .wave = Wave::Pluck, .attack = 0.003, .decay = 0.18, .release = 0.05}, true);
  }
  Normalize(b, 0.55);
  return b;
}

}  // namespace

namespace sounds {

std::vector<Clip> BaseClips() {
  return {
      {"ball_call", BallCall},  {"daub", Daub},           {"bingo", Bingo},
      {"coin", Coin},           {"click", Click},         {"window", WindowShow},
      {"slot_spin", SlotSpin}, {"slot_stop", SlotStop}, {"win", Win},
      {"music_loop", MusicLoop, true}, {"loading_logo", LoadingLogo},
  };
}

}  // namespace sounds

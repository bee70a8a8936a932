// The prize activity's sounds, under the names its UI package gives them.
#include <vector>

#include "catalog.h"
#include "synth.h"

using namespace synth;

namespace {

// A soap bubble popping: a soft rising blip, a dry burst and a few
// droplets falling away.
Buffer BubblePop() {
  Buffer b = Silence(0.5);
  Add(b, Tone{.freq = 500, .freqEnd = 1300, .dur = 0.07, .amp = 0.45, .wave = Wave::Sine, .attack = 0.002,
              .decay = 0.04});
  Add(b, Noise{.start = 0.06, .dur = 0.05, .amp = 0.5, .decay = 0.012, .cutoff = 6500, .seed = 31});
  const int drops[] = {96, 91, 88};
  for (int i = 0; i < 3; ++i)
    Add(b, Tone{.freq = Midi(drops[i]), .start = 0.1 + i * 0.07, .dur = 0.12, .amp = 0.25, .wave = Wave::Bell,
                .decay = 0.05});
  Normalize(b, 0.75);
  return b;
}

// A shimmering major chord that opens up: chips won.
Buffer ChipWindow() {
  Buffer b = Silence(1.0);
  Add(b, Noise{.dur = 0.25, .amp = 0.15, .attack = 0.15, .decay = 0.08, .cutoff = 8000, .seed = 37});
  const int notes[] = {76, 80, 83, 88};
  for (int i = 0; i < 4; ++i)
    Add(b, Tone{.freq = Midi(notes[i]), .start = 0.12 + i * 0.06, .dur = 0.7, .amp = 0.3, .wave = Wave::Bell,
                .decay = 0.3, .vibrato = 0.05});
  Normalize(b, 0.75);
  return b;
}

// A quick climbing arpeggio with a sparkle on top: the chips fly in.
Buffer PrizeWin() {
  Buffer b = Silence(0.8);
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i)
    Add(b, Tone{.freq = Midi(notes[i]), .start = i * 0.07, .dur = 0.25, .amp = 0.4, .wave = Wave::Pluck,
                .decay = 0.12});
  Add(b, Tone{.freq = Midi(96), .start = 0.3, .dur = 0.45, .amp = 0.3, .wave = Wave::Bell, .decay = 0.2});
  Normalize(b, 0.75);
  return b;
}

// One short wooden tick: a step of the spin's highlight.
Buffer SpinTick() {
  Buffer b = Silence(0.09);
  Add(b, Tone{.freq = 1800, .freqEnd = 1100, .dur = 0.03, .amp = 0.5, .wave = Wave::Soft, .attack = 0.001,
              .decay = 0.01});
  Add(b, Noise{.dur = 0.015, .amp = 0.25, .decay = 0.004, .cutoff = 5000, .seed = 41});
  Normalize(b, 0.6);
  return b;
}

}  // namespace

namespace sounds {

std::vector<Clip> PrizeClips() {
  return {
      {"RealReward/气泡破碎_1", BubblePop},
      {"RealReward/碎片弹窗_1", ChipWindow},
      {"RealReward/普通中奖_1", PrizeWin},
      {"RealReward/转动声音_1", SpinTick},
  };
}

}  // namespace sounds

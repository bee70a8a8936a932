// The game's own paths. Sounds that fit one of the generator's clips reuse
// it; the rest are made here in the same bright, short style.
#include <string>
#include <utility>
#include <vector>

#include "catalog.h"
#include "synth.h"

using namespace synth;

namespace {

// A soft two-note blip for notices.
Buffer Toast() {
  Buffer b = Silence(0.3);
  Add(b, Tone{.freq = Midi(81), .dur = 0.12, .amp = 0.5, .wave = Wave::Soft, .attack = 0.004, .decay = 0.06});
  Add(b, Tone{.freq = Midi(88), .start = 0.09, .dur = 0.2, .amp = 0.5, .wave = Wave::Bell, .decay = 0.08});
  Normalize(b, 0.7);
  return b;
}

// Glitter rising over the logo sting.
Buffer Sparkle() {
  Buffer b = Silence(0.9);
  for (int i = 0; i < 8; ++i)
    Add(b, Tone{.freq = Midi(91 + (i % 4) * 3), .start = 0.05 + i * 0.07, .dur = 0.2, .amp = 0.25,
                .wave = Wave::Bell, .decay = 0.07});
  Normalize(b, 0.6);
  return b;
}

// A whoosh up into a major chord: off to the round.
Buffer EnterGame() {
  Buffer b = Silence(0.9);
  Add(b, Noise{.dur = 0.35, .amp = 0.3, .attack = 0.2, .decay = 0.1, .cutoff = 3000, .seed = 21});
  Add(b, Tone{.freq = 220, .freqEnd = 880, .dur = 0.35, .amp = 0.3, .wave = Wave::Soft, .attack = 0.1});
  for (int n : {72, 76, 79})
    Add(b, Tone{.freq = Midi(n), .start = 0.32, .dur = 0.55, .amp = 0.25, .wave = Wave::Pluck, .decay = 0.3});
  Normalize(b, 0.75);
  return b;
}

// Two short beeps and a long high one.
Buffer ReadyGo() {
  Buffer b = Silence(1.3);
  Add(b, Tone{.freq = Midi(72), .dur = 0.16, .amp = 0.5, .wave = Wave::Square, .attack = 0.003, .decay = 0.1});
  Add(b, Tone{.freq = Midi(72), .start = 0.4, .dur = 0.16, .amp = 0.5, .wave = Wave::Square, .attack = 0.003,
              .decay = 0.1});
  Add(b, Tone{.freq = Midi(84), .start = 0.8, .dur = 0.45, .amp = 0.5, .wave = Wave::Square, .attack = 0.003,
              .decay = 0.25});
  Add(b, Tone{.freq = Midi(91), .start = 0.8, .dur = 0.45, .amp = 0.3, .wave = Wave::Bell, .decay = 0.25});
  Normalize(b, 0.75);
  return b;
}

// The call of ball n: a chime in its column's key, one pip per tens digit
// and a higher closing note, so calls of one column still differ.
Buffer Ball(int n) {
  const int column = (n - 1) / 15;        // B I N G O
  const int root = 76 + column * 2;
  const int step = (n - 1) % 15;
  Buffer b = Silence(0.75);
  Add(b, Tone{.freq = Midi(root), .dur = 0.3, .amp = 0.55, .wave = Wave::Bell, .decay = 0.2});
  const int pips = 1 + step / 5;          // 1 to 3
  for (int i = 0; i < pips; ++i)
    Add(b, Tone{.freq = Midi(root + 7), .start = 0.14 + i * 0.09, .dur = 0.08, .amp = 0.3, .wave = Wave::Soft,
                .attack = 0.002, .decay = 0.04});
  Add(b, Tone{.freq = Midi(root + 12 + step % 5), .start = 0.2 + pips * 0.09, .dur = 0.35, .amp = 0.5,
              .wave = Wave::Bell, .decay = 0.18});
  Normalize(b, 0.8);
  return b;
}

// A hopeful rising pair: another chance.
Buffer Chance() {
  Buffer b = Silence(0.7);
  Add(b, Tone{.freq = Midi(79), .dur = 0.2, .amp = 0.4, .wave = Wave::Pluck, .decay = 0.12});
  Add(b, Tone{.freq = Midi(86), .start = 0.16, .dur = 0.5, .amp = 0.45, .wave = Wave::Pluck, .decay = 0.25,
              .vibrato = 0.1});
  Normalize(b, 0.75);
  return b;
}

// A register ching for dollars.
Buffer Cash() {
  Buffer b = Silence(0.6);
  Add(b, Noise{.dur = 0.04, .amp = 0.4, .decay = 0.015, .cutoff = 7000, .seed = 9});
  Add(b, Tone{.freq = Midi(93), .start = 0.03, .dur = 0.5, .amp = 0.5, .wave = Wave::Bell, .decay = 0.22});
  Add(b, Tone{.freq = Midi(100), .start = 0.05, .dur = 0.45, .amp = 0.3, .wave = Wave::Bell, .decay = 0.18});
  Normalize(b, 0.75);
  return b;
}

// A sweep up (a power-up arrives) or down (the bar resets).
Buffer Sweep(bool up) {
  Buffer b = Silence(0.5);
  Add(b, Tone{.freq = up ? 400.0 : 1400.0, .freqEnd = up ? 1400.0 : 380.0, .dur = 0.32, .amp = 0.4,
              .wave = Wave::Soft, .attack = 0.02, .release = 0.08, .vibrato = 0.3});
  if (up) Add(b, Tone{.freq = Midi(96), .start = 0.28, .dur = 0.2, .amp = 0.25, .wave = Wave::Bell, .decay = 0.08});
  Normalize(b, 0.65);
  return b;
}

// Three chimes climbing: everything pays three times.
Buffer Triple() {
  Buffer b = Silence(0.9);
  for (int i = 0; i < 3; ++i)
    Add(b, Tone{.freq = Midi(79 + i * 5), .start = i * 0.14, .dur = 0.4, .amp = 0.4, .wave = Wave::Bell,
                .decay = 0.2});
  Add(b, Tone{.freq = Midi(91), .start = 0.42, .dur = 0.45, .amp = 0.3, .wave = Wave::Bright, .decay = 0.25});
  Normalize(b, 0.8);
  return b;
}

// A shower of coin strikes.
Buffer CoinShower() {
  Buffer b = Silence(0.9);
  const int notes[] = {88, 91, 86, 93, 89, 95};
  for (int i = 0; i < 6; ++i)
    Add(b, Tone{.freq = Midi(notes[i]), .start = i * 0.08, .dur = 0.3, .amp = 0.35, .wave = Wave::Bell,
                .attack = 0.001, .decay = 0.12});
  Normalize(b, 0.75);
  return b;
}

// A magic swell that lands on a bright ding: the next balls are sure.
Buffer MustHit() {
  Buffer b = Silence(0.9);
  Add(b, Tone{.freq = Midi(67), .freqEnd = Midi(79), .dur = 0.4, .amp = 0.35, .wave = Wave::Soft, .attack = 0.15,
              .vibrato = 0.2});
  Add(b, Tone{.freq = Midi(91), .start = 0.38, .dur = 0.5, .amp = 0.45, .wave = Wave::Bell, .decay = 0.25});
  Add(b, Tone{.freq = Midi(86), .start = 0.38, .dur = 0.5, .amp = 0.3, .wave = Wave::Bell, .decay = 0.25});
  Normalize(b, 0.8);
  return b;
}

// A card swish and a ding.
Buffer CardAdd() {
  Buffer b = Silence(0.55);
  Add(b, Noise{.dur = 0.12, .amp = 0.35, .attack = 0.03, .decay = 0.05, .cutoff = 5000, .seed = 13});
  Add(b, Tone{.freq = Midi(88), .start = 0.1, .dur = 0.4, .amp = 0.45, .wave = Wave::Bell, .decay = 0.18});
  Normalize(b, 0.75);
  return b;
}

// A piece clicking into place.
Buffer Piece() {
  Buffer b = Silence(0.45);
  Add(b, Tone{.freq = 900, .freqEnd = 500, .dur = 0.05, .amp = 0.6, .attack = 0.001, .decay = 0.015});
  Add(b, Noise{.dur = 0.02, .amp = 0.3, .decay = 0.006, .cutoff = 6000, .seed = 17});
  Add(b, Tone{.freq = Midi(84), .start = 0.06, .dur = 0.35, .amp = 0.4, .wave = Wave::Pluck, .decay = 0.15});
  Normalize(b, 0.75);
  return b;
}

// A gentle falling tune that settles on the tonic: the round is over.
Buffer GameOver() {
  Buffer b = Silence(1.4);
  const std::pair<int, double> notes[] = {{84, 0.0}, {79, 0.18}, {76, 0.36}, {72, 0.54}};
  for (auto [n, t] : notes)
    Add(b, Tone{.freq = Midi(n), .start = t, .dur = 0.3, .amp = 0.35, .wave = Wave::Pluck, .decay = 0.2});
  for (int n : {60, 64, 67, 72})
    Add(b, Tone{.freq = Midi(n), .start = 0.72, .dur = 0.65, .amp = 0.2, .wave = Wave::Soft, .attack = 0.02,
                .decay = 0.4, .release = 0.2});
  Normalize(b, 0.75);
  return b;
}

}  // namespace

namespace sounds {

std::vector<Clip> GameClips() {
  std::vector<Clip> clips = {
      {"Common/Toast", Toast},
      {"Loading/s1", Sparkle},
      {"Game/EnterGamePage", EnterGame},
      {"Game/ReadyGO1", ReadyGo},
      {"Game/Reward/Dollar", Cash},
      {"Game/Slot/SlotAgain", Chance},
      {"Game/Item/ItemShow", [] { return Sweep(true); }},
      {"Game/Item/ItemDismiss", [] { return Sweep(false); }},
      {"Game/Item/TriggerTripleItem", Triple},
      {"Game/Item/TriggerCoinItem", CoinShower},
      {"Game/Item/TriggerMustHitItem", MustHit},
      {"Game/BingoCardAdd", CardAdd},
      {"Game/IphonePieceAdd", Piece},
      {"Game/GameOver", GameOver},
  };
  for (int n = 1; n <= 75; ++n) clips.push_back({"Game/BingoBall/" + std::to_string(n), [n] { return Ball(n); }});
  return clips;
}

std::vector<Alias> GameAliases() {
  return {
      {"Common/WindowShow", "window"},
      // The logo sting is also every bingo's sound.
      {"Loading/Bingo", "bingo"},
      {"Game/MainBGM", "music_loop"},
      {"Game/SquClick", "daub"},
      {"Game/Reward/RandomWindowShow", "win"},
      {"Game/Reward/RandomWindowShowSpin", "window"},
      {"Game/Reward/RandomWindowStartSpin", "slot_spin"},
      {"Game/Reward/RandomWindowStopSpin", "slot_stop"},
      {"Game/Reward/Coin_EnterShow", "coin"},
      {"Game/Reward/GameOverWindowShow", "win"},
      {"Game/Reward/GameOverItemOnceShow", "coin"},
      {"Game/Slot/SlotShow", "window"},
      {"Game/Slot/SlotSpin", "slot_spin"},
      {"Game/Slot/SlotStopOnce", "slot_stop"},
  };
}

}  // namespace sounds

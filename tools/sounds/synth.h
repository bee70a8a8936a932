#pragma once
// A tiny additive synthesiser for the game's sound clips: tones made of a
// few partials under an envelope and filtered noise, as 44.1 kHz mono floats.
#include <vector>

namespace synth {

constexpr int kRate = 44100;
using Buffer = std::vector<float>;

enum class Wave {
  Sine,    // pure
  Soft,    // a few odd partials, like a triangle: flutes, pads
  Bright,  // all partials falling off as 1/k, like a saw: brass
  Square,  // odd partials as 1/k: chiptune leads
  Bell,    // inharmonic partials that die out faster the higher they are
  Pluck,   // harmonic partials whose upper ones decay fast
};

struct Tone {
  double freq = 440;       // Hz at the start
  double freqEnd = 0;      // Hz at the end (exponential glide); 0: no glide
  double start = 0;        // seconds into the buffer
  double dur = 0.2;        // seconds
  double amp = 0.5;
  Wave wave = Wave::Sine;
  double attack = 0.005;   // seconds of linear rise
  double decay = 0;        // time constant of the exponential fall; 0: none
  double release = 0.01;   // seconds of linear fade at the end
  double vibrato = 0;      // depth in semitones (5.5 Hz)
};

struct Noise {
  double start = 0, dur = 0.05, amp = 0.3;
  double attack = 0.001, decay = 0.02;
  double cutoff = 4000;    // Hz of a one-pole low-pass
  unsigned seed = 1;
};

double Midi(int note);  // frequency of a MIDI note number (69 = A4)
Buffer Silence(double seconds);
// Adds into buf; with wrap the tail that runs past the end continues at the
// start, which makes a seamless loop.
void Add(Buffer& buf, const Tone& t, bool wrap = false);
void Add(Buffer& buf, const Noise& n, bool wrap = false);
// Scales the loudest sample to peak (no effect on silence).
void Normalize(Buffer& buf, double peak);

}  // namespace synth

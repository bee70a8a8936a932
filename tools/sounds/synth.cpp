/*
 * Renders tones and noise by summing samples into a caller-owned float buffer, which Silence sizes
 * and the Add overloads never grow. Each Add computes its envelope from the time since the sound
 * began and passes every sample to Put, which decides whether it lands, wraps or is dropped. Sums
 * are not clipped, so Normalize belongs after the last Add.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace synth {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Partial {
  double ratio, amp, decayScale;  // decayScale > 1: dies out sooner
};

std::vector<Partial> PartialsOf(Wave w) {
  switch (w) {
    case Wave::Sine: return {{1, 1, 1}};
    case Wave::Soft: return {{1, 1, 1}, {3, 1.0 / 9, 1}, {5, 1.0 / 25, 1}};
    case Wave::Bright: {
      std::vector<Partial> p;
      for (int k = 1; k <= 10; ++k) p.push_back({double(k), 1.0 / k, 1});
      return p;
    }
    case Wave::Square: {
      std::vector<Partial> p;
      for (int k = 1; k <= 11; k += 2) p.push_back({double(k), 1.0 / k, 1});
      return p;
    }
    case Wave::Bell:
      return {{1, 1, 1}, {2.0, 0.55, 1.4}, {2.76, 0.4, 2.0}, {5.4, 0.22, 3.2}, {8.93, 0.12, 4.5}};
    case Wave::Pluck: {
      std::vector<Partial> p;
      // The fundamental gets amplitude 1 but decayScale 1.8, so even it fades faster than the
      // tone's decay; k = 2 gets 0.4 and 2.6.
      for (int k = 1; k <= 8; ++k) p.push_back({double(k), 1.0 / (k * k * 0.5 + 0.5), 1.0 + k * 0.8});
      return p;
    }
  }
  return {{1, 1, 1}};
}

void Put(Buffer& buf, long idx, float v, bool wrap) {
  const long n = static_cast<long>(buf.size());
  if (n == 0) return;
  if (idx >= n) {
    if (!wrap) return;
    // Modulo rather than one subtraction, so a tail longer than the whole buffer keeps going
    // round: with n = 100, index 250 lands on 50.
    idx %= n;
  }
  if (idx >= 0) buf[static_cast<size_t>(idx)] += v;
}

}  // namespace

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Buffer Silence(double seconds) {
  return Buffer(static_cast<size_t>(std::max(0.0, seconds) * kRate), 0.0f);
}

void Add(Buffer& buf, const Tone& t, bool wrap) {
  const auto partials = PartialsOf(t.wave);
  const long first = std::lround(t.start * kRate);
  const long count = std::lround(t.dur * kRate);
  const double endFreq = t.freqEnd > 0 ? t.freqEnd : t.freq;
  std::vector<double> phase(partials.size(), 0.0);
  for (long i = 0; i < count; ++i) {
    const double s = double(i) / kRate;
    const double k = t.dur > 0 ? s / t.dur : 0;
    // Equal times give equal pitch ratios: 440 to 880 Hz passes about 622 Hz halfway. Without a
    // glide the ratio is 1.
    double f = t.freq * std::pow(endFreq / t.freq, k);
    if (t.vibrato > 0) f *= std::pow(2.0, t.vibrato / 12.0 * std::sin(2 * kPi * 5.5 * s));
    double env = t.attack > 0 ? std::min(1.0, s / t.attack) : 1.0;
    const double left = t.dur - s;
    if (t.release > 0 && left < t.release) env *= std::max(0.0, left / t.release);
    double v = 0;
    for (size_t p = 0; p < partials.size(); ++p) {
      const double pf = f * partials[p].ratio;
      if (pf > 12000) continue;  // keeps chimes sweet, not shrill
      // Phase is accumulated because f can change every sample; computing it as f times s would
      // bend the pitch during glides and vibrato.
      phase[p] += 2 * kPi * pf / kRate;
      double pe = partials[p].amp;
      if (t.decay > 0) pe *= std::exp(-s * partials[p].decayScale / t.decay);
      v += pe * std::sin(phase[p]);
    }
    Put(buf, first + i, static_cast<float>(t.amp * env * v), wrap);
  }
}

void Add(Buffer& buf, const Noise& n, bool wrap) {
  const long first = std::lround(n.start * kRate);
  const long count = std::lround(n.dur * kRate);
  uint32_t state = n.seed * 2654435761u + 1;
  const double a = 1.0 - std::exp(-2 * kPi * n.cutoff / kRate);
  double low = 0;
  for (long i = 0; i < count; ++i) {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits map to -1 up to just under 1; an LCG's low bits are less random.
    const double white = (state >> 8) / double(1u << 24) * 2.0 - 1.0;
    low += a * (white - low);
    const double s = double(i) / kRate;
    double env = n.attack > 0 ? std::min(1.0, s / n.attack) : 1.0;
    if (n.decay > 0) env *= std::exp(-s / n.decay);
    const double left = n.dur - s;
    // A fixed 5 ms fade avoids a click when decay has not reached silence.
    if (left < 0.005) env *= std::max(0.0, left / 0.005);
    Put(buf, first + i, static_cast<float>(n.amp * env * low), wrap);
  }
}

void Normalize(Buffer& buf, double peak) {
  float top = 0;
  for (float v : buf) top = std::max(top, std::abs(v));
  if (top <= 0) return;
  const float g = static_cast<float>(peak / top);
  for (float& v : buf) v *= g;
}

}  // namespace synth

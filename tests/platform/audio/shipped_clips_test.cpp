// What ships against what the generator meant: every clip decodes through
// the game's own load path at its exact length and loudness, names that
// share a sound play the one file, and the loops join without a seam, in
// the decoded clip and in what the mixer plays.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "audio_fixture.h"
#include "catalog.h"
#include "platform/audio/audio.h"
#include "platform/resources/resources.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kRate = 44100;

struct Level {
  double peak = 0, rms = 0;
};

Level LevelOf(const std::vector<float>& s, size_t from = 0, size_t count = SIZE_MAX) {
  Level l;
  const size_t end = std::min(s.size(), count == SIZE_MAX ? s.size() : from + count);
  double sum = 0;
  for (size_t i = from; i < end; ++i) {
    l.peak = std::max(l.peak, double(std::abs(s[i])));
    sum += double(s[i]) * s[i];
  }
  if (end > from) l.rms = std::sqrt(sum / double(end - from));
  return l;
}

// Root mean square of the difference, as a share of the meant signal's.
double RelativeError(const std::vector<float>& got, const std::vector<float>& meant) {
  double err = 0, ref = 0;
  for (size_t i = 0; i < std::min(got.size(), meant.size()); ++i) {
    err += double(got[i] - meant[i]) * (got[i] - meant[i]);
    ref += double(meant[i]) * meant[i];
  }
  return ref > 0 ? std::sqrt(err / ref) : 1.0;
}

std::vector<int16_t> Samples(const Mix_Chunk& chunk) {
  std::vector<int16_t> s(chunk.alen / sizeof(int16_t));
  std::memcpy(s.data(), chunk.abuf, s.size() * sizeof(int16_t));
  return s;
}

// The clip as the mixer holds it (16-bit stereo), folded back to mono.
std::vector<float> Decoded(const audio::Clip& clip) {
  const Mix_Chunk* chunk = clip.Chunk();
  if (!chunk) return {};
  const auto s = Samples(*chunk);
  std::vector<float> mono(s.size() / 2);
  for (size_t i = 0; i < mono.size(); ++i) mono[i] = (s[2 * i] + s[2 * i + 1]) / (2.0f * 32767.0f);
  return mono;
}

class ShippedClipsTest : public audiotest::AudioTest {
 protected:
  static fs::path AudioDir() { return audio::GeneratedAssetsDir() / "Audio"; }
};

TEST_F(ShippedClipsTest, EveryClipDecodesAtItsLengthAndLoudness) {
  OpenDummy();
  const auto& catalog = sounds::TheCatalog();
  ASSERT_GE(catalog.clips.size(), 75u + 11u);
  for (const auto& c : catalog.clips) {
    SCOPED_TRACE(c.name);
    const synth::Buffer meant = c.make();
    auto clip = audio::LoadClip("Audio/" + c.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(resources::Find("Audio/" + c.name), AudioDir() / (c.name + ".ogg"));
    const std::vector<float> got = Decoded(*clip);
    // Sample-exact, so a loop's period and every clip's timing hold.
    ASSERT_EQ(got.size(), meant.size());
    EXPECT_NEAR(clip->length(), double(meant.size()) / kRate, 1e-9);
    const Level want = LevelOf(meant), have = LevelOf(got);
    ASSERT_GT(want.rms, 0.01);
    // Lossy coding moves single peaks a little; the loudness stays.
    EXPECT_NEAR(have.peak / want.peak, 1.0, 0.08);
    EXPECT_NEAR(have.rms / want.rms, 1.0, 0.03);
    // The same sound, not only as loud: the coding error stays small.
    EXPECT_LT(RelativeError(got, meant), 0.12);
  }
}

TEST_F(ShippedClipsTest, EachSoundShipsOnceAndSharedNamesPlayIt) {
  OpenDummy();
  const auto& catalog = sounds::TheCatalog();
  std::set<fs::path> files;
  std::map<std::string, fs::path> byBytes;
  for (const auto& entry : fs::recursive_directory_iterator(AudioDir())) {
    if (!entry.is_regular_file()) continue;
    if (entry.path().filename() == sounds::kAliasFile) continue;
    EXPECT_EQ(entry.path().extension(), ".ogg") << entry.path();
    files.insert(entry.path());
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto [it, fresh] = byBytes.emplace(bytes, entry.path());
    EXPECT_TRUE(fresh) << entry.path() << " has the same bytes as " << it->second;
  }
  EXPECT_EQ(files.size(), catalog.clips.size());

  ASSERT_FALSE(catalog.aliases.empty());
  for (const auto& a : catalog.aliases) {
    SCOPED_TRACE(a.name);
    EXPECT_EQ(resources::Find("Audio/" + a.name), AudioDir() / (a.clip + ".ogg"));
    auto shared = audio::LoadClip("Audio/" + a.name);
    auto own = audio::LoadClip("Audio/" + a.clip);
    ASSERT_TRUE(shared && own);
    EXPECT_EQ(shared->path(), "Audio/" + a.name);  // the clip keeps the name it was asked by
    EXPECT_EQ(Samples(*shared->Chunk()), Samples(*own->Chunk()));
  }
}

TEST_F(ShippedClipsTest, EveryBallCallAndTheClickDecode) {
  OpenDummy();
  std::vector<std::string> names = {"Audio/click"};
  for (int n = 1; n <= 75; ++n) names.push_back("Audio/Game/BingoBall/" + std::to_string(n));
  std::set<std::vector<int16_t>> distinct;
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    auto clip = audio::LoadClip(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 0.03);
    const auto samples = Samples(*clip->Chunk());
    EXPECT_GT(LevelOf(Decoded(*clip)).peak, 0.5);
    distinct.insert(samples);
  }
  EXPECT_EQ(distinct.size(), names.size());  // no two calls sound alike
}

// The seam of a loop: the sample after the last is the first again.
struct Seam {
  double step;       // |first - last|
  double windowErr;  // coding error over 10 ms either side of the seam
  double headRms, tailRms;
};

Seam SeamOf(const std::vector<float>& s, const std::vector<float>& meant) {
  constexpr size_t kWindow = kRate / 100;
  Seam seam{};
  seam.step = std::abs(s.front() - s.back());
  std::vector<float> got(s.end() - kWindow, s.end()), want(meant.end() - kWindow, meant.end());
  got.insert(got.end(), s.begin(), s.begin() + kWindow);
  want.insert(want.end(), meant.begin(), meant.begin() + kWindow);
  seam.windowErr = RelativeError(got, want);
  seam.headRms = LevelOf(s, 0, kWindow).rms;
  seam.tailRms = LevelOf(s, s.size() - kWindow, kWindow).rms;
  return seam;
}

TEST_F(ShippedClipsTest, LoopsJoinTheirStartWithoutAJumpOrAGap) {
  OpenDummy();
  int loops = 0;
  for (const auto& c : sounds::TheCatalog().clips) {
    if (!c.loops) continue;
    ++loops;
    SCOPED_TRACE(c.name);
    const synth::Buffer meant = c.make();
    auto clip = audio::LoadClip("Audio/" + c.name);
    ASSERT_NE(clip, nullptr);
    const std::vector<float> got = Decoded(*clip);
    ASSERT_EQ(got.size(), meant.size());
    const Seam want = SeamOf(meant, meant), have = SeamOf(got, meant);
    // The meant loop is continuous; the shipped one must stay so.
    double largestStep = 0;
    for (size_t i = 1; i < meant.size(); ++i) largestStep = std::max(largestStep, double(std::abs(meant[i] - meant[i - 1])));
    ASSERT_LE(want.step, largestStep);
    EXPECT_LE(have.step, want.step + 0.01);
    EXPECT_LT(have.windowErr, 0.08);
    // No silence at either side of the seam.
    ASSERT_GT(want.headRms, 0.01);
    ASSERT_GT(want.tailRms, 0.01);
    EXPECT_NEAR(have.headRms / want.headRms, 1.0, 0.05);
    EXPECT_NEAR(have.tailRms / want.tailRms, 1.0, 0.05);
  }
  EXPECT_GE(loops, 1);
}

TEST_F(ShippedClipsTest, TheMixerRestartsTheMusicWithNoGap) {
  OpenDisk();
  auto music = audio::LoadClip("Audio/Game/MainBGM");
  ASSERT_NE(music, nullptr);
  const std::vector<int16_t> clip = Samples(*music->Chunk());
  const size_t frames = clip.size() / 2;
  // The device has written silence so far (decoding the clip takes a while).
  std::error_code ec;
  const uintmax_t before = fs::file_size(DiskFile(), ec);
  audio::Music::Play(music, 1.0f);  // full volume: the mixer copies the samples as they are
  // The disk driver runs about 23 times faster than real time; let it write
  // a loop and a half (and a margin for its buffers).
  const uintmax_t want = before + (frames + frames / 2) * 4 + (1u << 16);
  const auto end = std::chrono::steady_clock::now() + 60s;
  while (fs::file_size(DiskFile(), ec) < want && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(5ms);
  const std::vector<int16_t> out = Written();
  ASSERT_GE(out.size() * 2, want - (1u << 16)) << "the device wrote too little in time";

  // Where the music starts: the device wrote silence until then, and the
  // loop's first samples are not silent (its tails wrap round).
  constexpr std::ptrdiff_t kHead = 64;
  ASSERT_TRUE(std::any_of(clip.begin(), clip.begin() + kHead, [](int16_t v) { return v != 0; }));
  const auto found = std::search(out.begin(), out.end(), clip.begin(), clip.begin() + kHead);
  ASSERT_NE(found, out.end()) << "the music's first samples never reached the device";
  const size_t start = size_t(found - out.begin());
  ASSERT_LE(start + clip.size() + clip.size() / 4, out.size()) << "the music started late: " << start;
  // One pass, then the first quarter again right after the last sample.
  EXPECT_TRUE(std::equal(clip.begin(), clip.end(), out.begin() + static_cast<std::ptrdiff_t>(start)));
  EXPECT_TRUE(std::equal(clip.begin(), clip.begin() + static_cast<std::ptrdiff_t>(clip.size() / 4),
                         out.begin() + static_cast<std::ptrdiff_t>(start + clip.size())));
}

}  // namespace

// Clips decoded ahead: the samples a clip plays are the ones the mixer's
// own loader gives, whether decoded ahead on the worker or on first play;
// a preloaded clip is not decoded again, names sharing a file share its
// samples, and the cache keeps to its budget.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio_fixture.h"
#include "catalog.h"
#include "platform/audio/audio.h"
#include "platform/resources/resources.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const Mix_Chunk& c) { return std::vector<uint8_t>(c.abuf, c.abuf + c.alen); }

// What SDL_mixer's own loader makes of the file.
std::vector<uint8_t> MixerDecode(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
  if (!chunk) return {};
  std::vector<uint8_t> out = Bytes(*chunk);
  Mix_FreeChunk(chunk);
  return out;
}

// The resource path of a generated file ("Audio/Game/BingoBall/7").
std::string ResourceOf(const fs::path& file) {
  fs::path rel = fs::relative(file, audio::GeneratedAssetsDir());
  rel.replace_extension();
  return rel.generic_string();
}

std::vector<fs::path> ShippedFiles() {
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(audio::GeneratedAssetsDir() / "Audio"))
    if (e.is_regular_file() && e.path().extension() == ".ogg") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The written samples from the first sound on (the play starts at a buffer
// boundary after some silence).
std::vector<int16_t> FromFirstSound(std::vector<int16_t> s) {
  auto first = std::find_if(s.begin(), s.end(), [](int16_t v) { return v != 0; });
  s.erase(s.begin(), first);
  while (!s.empty() && s.back() == 0) s.pop_back();
  return s;
}

class ClipCacheTest : public audiotest::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    audio::ClipCache::Clear();
    budget_ = audio::ClipCache::Budget();
  }
  void TearDown() override {
    audio::ClipCache::SetBudget(budget_);
    audio::ClipCache::Clear();
    AudioTest::TearDown();
  }
  size_t budget_ = 0;
};

TEST_F(ClipCacheTest, EveryShippedClipPlaysTheSamplesTheMixersLoaderGives) {
  OpenDummy();
  const auto files = ShippedFiles();
  ASSERT_GE(files.size(), 86u);
  for (const fs::path& f : files) {
    SCOPED_TRACE(f.string());
    auto clip = audio::LoadClip(ResourceOf(f));
    ASSERT_NE(clip, nullptr);
    const std::vector<uint8_t> mixer = MixerDecode(f);
    ASSERT_FALSE(mixer.empty());
    EXPECT_EQ(Bytes(*clip->Chunk()), mixer);
  }
  EXPECT_EQ(audio::ClipCache::Stats().decodedOnDemand, files.size());
}

TEST_F(ClipCacheTest, APreloadedClipIsNotDecodedAgainAndSoundsTheSame) {
  const auto files = ShippedFiles();
  // Before the device opens: the files' own samples, whatever it will be.
  audio::ClipCache::PreloadFolder(audio::GeneratedAssetsDir() / "Audio");
  audio::ClipCache::WaitIdle();
  auto figures = audio::ClipCache::Stats();
  EXPECT_EQ(figures.decodedAhead, files.size());
  EXPECT_EQ(figures.clips, files.size());
  EXPECT_EQ(figures.decodedOnDemand, 0u);
  // Asking again queues nothing new.
  audio::ClipCache::PreloadFolder(audio::GeneratedAssetsDir() / "Audio");
  audio::ClipCache::WaitIdle();
  EXPECT_EQ(audio::ClipCache::Stats().decodedAhead, files.size());

  OpenDisk();
  const fs::path ball = audio::GeneratedAssetsDir() / "Audio" / "Game" / "BingoBall" / "7.ogg";
  ASSERT_TRUE(fs::exists(ball));
  auto ahead = audio::LoadClip(ResourceOf(ball));
  ASSERT_NE(ahead, nullptr);
  EXPECT_EQ(audio::ClipCache::Stats().decodedOnDemand, 0u);
  EXPECT_EQ(audio::ClipCache::Stats().clips, files.size() - 1);  // taken out
  EXPECT_EQ(Bytes(*ahead->Chunk()), MixerDecode(ball));
  // A name that shares another's file shares its decoded samples too.
  const auto& alias = sounds::TheCatalog().aliases.front();
  auto shared = audio::LoadClip("Audio/" + alias.name);
  auto own = audio::LoadClip("Audio/" + alias.clip);
  ASSERT_TRUE(shared && own);
  EXPECT_EQ(shared->Chunk()->abuf, own->Chunk()->abuf);
  EXPECT_EQ(audio::ClipCache::Stats().decodedOnDemand, 0u);
  shared.reset();
  own.reset();
  ASSERT_TRUE(audio::Effects::Play(ahead, 1.0f));
  ASSERT_TRUE(audiotest::WaitFor([] { return audio::Effects::Playing() == 0; }));
  const std::vector<int16_t> playedAhead = FromFirstSound(Written());
  ahead.reset();

  // The same clip decoded on its first play, into a fresh output.
  audio::ClipCache::Clear();
  fs::remove(DiskFile());
  OpenDisk();
  auto fresh = audio::LoadClip(ResourceOf(ball));
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(audio::ClipCache::Stats().decodedOnDemand, 1u);
  ASSERT_TRUE(audio::Effects::Play(fresh, 1.0f));
  ASSERT_TRUE(audiotest::WaitFor([] { return audio::Effects::Playing() == 0; }));
  const std::vector<int16_t> playedFresh = FromFirstSound(Written());
  ASSERT_GT(playedFresh.size(), 44100u / 5);
  EXPECT_EQ(playedAhead, playedFresh);
}

TEST_F(ClipCacheTest, TheCacheKeepsToItsBudgetAndLetsGoOfWhatIsTaken) {
  OpenDummy();
  const auto files = ShippedFiles();
  audio::ClipCache::PreloadFolder(audio::GeneratedAssetsDir() / "Audio");
  audio::ClipCache::WaitIdle();
  const auto all = audio::ClipCache::Stats();
  ASSERT_EQ(all.clips, files.size());
  EXPECT_LE(all.bytes, audio::ClipCache::Budget());
  const size_t perClip = all.bytes / all.clips;

  // A smaller budget drops the oldest at once; decoding ahead again stops
  // once the budget is used.
  audio::ClipCache::SetBudget(perClip * 5);
  auto figures = audio::ClipCache::Stats();
  EXPECT_LE(figures.bytes, perClip * 5);
  EXPECT_LT(figures.clips, files.size());
  audio::ClipCache::Clear();
  audio::ClipCache::SetBudget(perClip * 5);
  audio::ClipCache::PreloadFolder(audio::GeneratedAssetsDir() / "Audio");
  audio::ClipCache::WaitIdle();
  figures = audio::ClipCache::Stats();
  EXPECT_LT(figures.decodedAhead, files.size());
  EXPECT_GE(figures.decodedAhead, 1u);
  // At most one clip past the budget: the one that reached it.
  EXPECT_LE(figures.bytes, perClip * 5 + all.bytes / 4);

  // A clip taken from the cache leaves it; two clips of one file share the
  // samples while either lives; once both are gone, a new load decodes.
  audio::ClipCache::Clear();
  audio::ClipCache::SetBudget(budget_);
  audio::ClipCache::PreloadFolder(audio::GeneratedAssetsDir() / "Audio");
  audio::ClipCache::WaitIdle();
  const std::string name = ResourceOf(files.front());
  auto first = audio::LoadClip(name);
  auto second = audio::LoadClip(name);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->Chunk()->abuf, second->Chunk()->abuf);
  EXPECT_EQ(audio::ClipCache::Stats().clips, files.size() - 1);
  EXPECT_EQ(audio::ClipCache::Stats().decodedOnDemand, 0u);
  first.reset();
  EXPECT_TRUE(audio::Effects::Play(second, 1.0f));
  audio::Close();  // the effects let go of it
  second.reset();
  OpenDummy();
  auto again = audio::LoadClip(name);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(audio::ClipCache::Stats().decodedOnDemand, 1u);
  EXPECT_EQ(Bytes(*again->Chunk()), MixerDecode(files.front()));
}

}  // namespace

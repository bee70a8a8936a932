/*
 * Gives each audio test its own temporary folder, resource roots and a closed device, then opens a
 * driver chosen through SDL's environment variables. A test opens a device, plays, waits with
 * WaitFor and reads the samples back; reading closes the device, so playing more needs another
 * open.
 */
#include "audio_fixture.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/audio/audio.h"
#include "platform/engine/log.h"
#include "platform/resources/resources.h"

namespace audiotest {

namespace fs = std::filesystem;

// The condition is tested before the clock, so one that already holds passes even with a zero
// limit.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

void AudioTest::SetUp() {
  dir_ = fs::temp_directory_path() / ("bingo-audio-" + std::to_string(::getpid()) + "-" +
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  resources::ClearRoots();
  resources::AddRoot(audio::GeneratedAssetsDir());
  resources::AddRoot(dir_);
  audio::Close();
}

void AudioTest::TearDown() {
  audio::Music::Stop();
  audio::Close();
  ::unsetenv("SDL_AUDIODRIVER");
  resources::ClearRoots();
  engine::Log::Capture(false);
  fs::remove_all(dir_);
}

void AudioTest::Open(const char* driver) {
  SDL_setenv("SDL_AUDIODRIVER", driver, 1);
  SDL_setenv("SDL_DISKAUDIOFILE", DiskFile().c_str(), 1);
  SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
  ASSERT_TRUE(audio::Open());
  // audio::Open can succeed by falling back to the dummy driver, so the name is checked too.
  ASSERT_EQ(audio::DriverName(), driver);
  // The device format the tests read samples in.
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  ASSERT_EQ(freq, 44100);
  ASSERT_EQ(format, AUDIO_S16SYS);
  ASSERT_EQ(channels, 2);
}

void AudioTest::OpenDisk() { Open("disk"); }
void AudioTest::OpenDummy() { Open("dummy"); }

std::vector<int16_t> AudioTest::Written() {
  // Closing ends the driver's writing, so the file is complete when it is read.
  audio::Close();
  std::ifstream in(DiskFile(), std::ios::binary);
  std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An odd trailing byte is dropped: 5 bytes give 2 samples.
  std::vector<int16_t> samples(raw.size() / sizeof(int16_t));
  std::memcpy(samples.data(), raw.data(), samples.size() * sizeof(int16_t));
  return samples;
}

int AudioTest::LoudestWritten() {
  int loudest = 0;
  // Widened before abs, since the magnitude of -32768 does not fit in int16_t.
  for (int16_t s : Written()) loudest = std::max(loudest, std::abs(int(s)));
  return loudest;
}

}  // namespace audiotest

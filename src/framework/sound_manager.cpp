/*
 * Plays one background music and overlapping effects from a clip cache keyed by path. Requests by
 * name go through LoadAudioClip, which fills the cache on a miss, and then to the music or effects
 * player. The last requested music name stays remembered after a stop or a failed load, so
 * playback can be switched on again later.
 */
#include "framework/sound_manager.h"

#include "platform/audio/effects.h"
#include "platform/audio/music.h"
#include "platform/engine/log.h"
#include "platform/engine/routine.h"

namespace Tavel {

audio::ClipPtr SoundManager::LoadAudioClip(const std::string& path) {
  if (auto it = sounds.find(path); it != sounds.end()) return it->second;
  audio::ClipPtr clip = audio::LoadClip(path);
  if (!clip) {
    engine::Log::Error("没有找到该音频资源，名称： " + path);
    return nullptr;  // not cached: the next request tries again
  }
  sounds.emplace(path, clip);
  return clip;
}

audio::ClipPtr SoundManager::GetAudioClip(const std::string& key) const {
  auto it = sounds.find(key);
  return it == sounds.end() ? nullptr : it->second;
}

void SoundManager::AddAudioClip(const std::string& key, audio::ClipPtr clip) {
  if (!clip) return;
  sounds.emplace(key, std::move(clip));  // a present key is kept
}

void SoundManager::PlayBackgroundSound(const std::string& name, float volume) {
  _curBackgroundSound = name;
  audio::ClipPtr current = audio::Music::current();
  audio::ClipPtr wanted = GetAudioClip(name);
  // Also true when the name is not cached yet, since wanted is then null; the loaded clip is
  // therefore compared with current once more below.
  if (!current || current != wanted) {
    audio::ClipPtr clip = LoadAudioClip(name);
    if (!clip) return;
    if (clip != current) {
      audio::Music::Play(clip, volume);
      return;
    }
  }
  // From here current is non-null and is the requested clip, so it can be restarted as it is.
  if (!audio::Music::IsPlaying()) {
    audio::Music::Play(current, volume);
  } else if (audio::Music::volume() != volume) {
    audio::Music::SetVolume(volume);  // goes on where it is
  }
}

void SoundManager::StopBackgroundSound() { audio::Music::Stop(); }

void SoundManager::PauseBackgroundSound() { StopBackgroundSound(); }

void SoundManager::SetCanPlayBackgroundSound(bool canPlay) {
  if (!canPlay) {
    StopBackgroundSound();
    return;
  }
  // Resumes at full volume, whatever volume was last asked for.
  if (!_curBackgroundSound.empty()) PlayBackgroundSound(_curBackgroundSound, 1.0f);
}

void SoundManager::PlayBackgroundSoundForce(const std::string& name) {
  _curBackgroundSound.clear();
  PlayBackgroundSound(name, 1.0f);
}

bool SoundManager::IsPlayingBackgroundSound() const { return audio::Music::IsPlaying(); }

void SoundManager::Play(const std::string& name, float volume) {
  if (audio::ClipPtr clip = LoadAudioClip(name)) audio::Effects::Play(clip, volume);
}

void SoundManager::Play(const audio::ClipPtr& clip, float /*x*/, float /*y*/, float /*z*/, float volume) {
  if (clip) audio::Effects::Play(clip, volume);
}

void SoundManager::Play(std::vector<std::string> names, float volume) {
  if (names.empty()) return;
  StartCoroutine(PlayChain(std::move(names), volume));
}

// Owns its list by value, because the coroutine goes on after the starting call has returned.
engine::Routine SoundManager::PlayChain(std::vector<std::string> names, float volume) {
  while (!names.empty()) {
    audio::ClipPtr clip = LoadAudioClip(names.front());
    names.erase(names.begin());
    if (!clip) co_return;
    audio::Effects::Play(clip, volume);
    volume = 1.0f;
    // For two clips at volume 0.5, the first 2 s long, the second starts about 2 s later at volume
    // 1.
    co_await engine::WaitForSeconds(clip->length());
  }
}

}  // namespace Tavel

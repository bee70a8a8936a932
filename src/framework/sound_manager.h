#pragma once
// The game's one looping music and its one-shot effects, a behaviour on
// "TavelFramework" so the music goes on across scene changes. Clips are
// loaded from the resources by path and cached for the run.
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/singleton.h"
#include "platform/audio/clip.h"

namespace Tavel {

class SoundManager : public BehaviourSingletonAutoInstance<SoundManager> {
 public:
  // The cached clip of the path, else loaded and cached; null (logged, not
  // cached) when the path has no clip.
  audio::ClipPtr LoadAudioClip(const std::string& path);
  audio::ClipPtr GetAudioClip(const std::string& key) const;
  void AddAudioClip(const std::string& key, audio::ClipPtr clip);

  // Asking again for the music that plays only changes its volume.
  void PlayBackgroundSound(const std::string& name, float volume);
  // The next play starts the music from its beginning.
  void StopBackgroundSound();
  void PauseBackgroundSound();
  void SetCanPlayBackgroundSound(bool canPlay);
  void PlayBackgroundSoundForce(const std::string& name);
  bool IsPlayingBackgroundSound() const;

  // Plays the clip of the path once, overlapping other effects.
  void Play(const std::string& name, float volume);
  // Plays a clip once (the position is ignored: sounds are not placed).
  void Play(const audio::ClipPtr& clip, float x, float y, float z, float volume);
  // Plays the first clip of the list at volume, then after its length the
  // next ones at volume 1; a missing clip ends the chain.
  void Play(std::vector<std::string> names, float volume);

  const std::string& curBackgroundSound() const { return _curBackgroundSound; }

 private:
  engine::Routine PlayChain(std::vector<std::string> names, float volume);

  std::unordered_map<std::string, audio::ClipPtr> sounds;
  std::string _curBackgroundSound;  // empty: none asked for
};

}  // namespace Tavel

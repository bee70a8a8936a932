#pragma once
// A movie clip: frames (icons with colours) shown one after another at a
// fixed interval, looping unless told to play once.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/object.h"

namespace gui {

struct MovieFrame {
  std::string icon;
  ColorValue color{"#FFFFFF"};
  float scale = 1;  // drawn scaled around the centre
  float alpha = 1;
};

class MovieClip : public Object {
 public:
  MovieClip();
  ObjectKind kind() const override { return ObjectKind::MovieClip; }

  const std::vector<MovieFrame>& frames() const { return frames_; }
  void SetFrames(std::vector<MovieFrame> f);
  float interval() const { return interval_; }  // seconds per frame
  void SetInterval(float s) { interval_ = s > 0 ? s : 0.1f; }
  int frame() const { return frame_; }
  void SetFrame(int f);
  bool playing() const { return playing_; }
  void SetPlaying(bool p);
  // Plays frames start..end (end -1: the last) times times (0: for ever),
  // then stops at endAt (-1: end) and calls onEnd.
  void SetPlaySettings(int start = 0, int end = -1, int times = 0, int endAt = -1,
                       std::function<void()> onEnd = {});
  void PlayOnce(std::function<void()> onEnd = {}) { SetPlaySettings(0, -1, 1, -1, std::move(onEnd)); }

  void Advance(double dt);  // called by the toolkit each frame while on stage

 private:
  std::vector<MovieFrame> frames_;
  float interval_ = 0.1f;
  int frame_ = 0;
  bool playing_ = true;
  int start_ = 0, end_ = -1, times_ = 0, endAt_ = -1, played_ = 0;
  double acc_ = 0;
  std::function<void()> onEnd_;
};

}  // namespace gui

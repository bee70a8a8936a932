#include "platform/ui/movie_clip.h"

#include <algorithm>

namespace gui {

void MovieClip::SetFrames(std::vector<MovieFrame> f) {
  frames_ = std::move(f);
  frame_ = std::clamp(frame_, 0, std::max(0, static_cast<int>(frames_.size()) - 1));
}

void MovieClip::SetFrame(int f) {
  frame_ = frames_.empty() ? 0 : std::clamp(f, 0, static_cast<int>(frames_.size()) - 1);
}

void MovieClip::SetPlaySettings(int start, int end, int times, int endAt, std::function<void()> onEnd) {
  start_ = std::max(0, start);
  end_ = end;
  times_ = times;
  endAt_ = endAt;
  played_ = 0;
  acc_ = 0;
  onEnd_ = std::move(onEnd);
  playing_ = true;
  SetFrame(start_);
}

void MovieClip::Advance(double dt) {
  if (!playing_ || frames_.empty()) return;
  int last = end_ < 0 ? static_cast<int>(frames_.size()) - 1 : std::min(end_, static_cast<int>(frames_.size()) - 1);
  acc_ += dt;
  while (acc_ >= interval_ && playing_) {
    acc_ -= interval_;
    if (frame_ < last) {
      ++frame_;
      continue;
    }
    ++played_;
    if (times_ > 0 && played_ >= times_) {
      playing_ = false;
      SetFrame(endAt_ < 0 ? last : endAt_);
      auto cb = std::move(onEnd_);
      onEnd_ = nullptr;
      if (cb) cb();
      return;
    }
    SetFrame(start_);
  }
}

}  // namespace gui

/*
 * Adds up elapsed time and steps one frame per interval, handling loops, the play limit and the
 * end callback. SetPlaySettings sets up a run and Advance carries it out, while SetPlaying keeps
 * the per-frame work count in step with the playing flag.
 */
#include "platform/ui/movie_clip.h"

#include <algorithm>

#include "platform/ui/internal.h"

namespace gui {

// Only a playing clip is advanced by the frame walk.
MovieClip::MovieClip() { ObjectAccess::SetSelfWork(this, playing_); }

void MovieClip::SetPlaying(bool p) {
  playing_ = p;
  ObjectAccess::SetSelfWork(this, p);
}

void MovieClip::SetFrames(std::vector<MovieFrame> f) {
  frames_ = std::move(f);
  Changed();
  frame_ = std::clamp(frame_, 0, std::max(0, static_cast<int>(frames_.size()) - 1));
}

void MovieClip::SetFrame(int f) {
  const int next = frames_.empty() ? 0 : std::clamp(f, 0, static_cast<int>(frames_.size()) - 1);
  if (next == frame_) return;
  frame_ = next;
  Changed();
}

void MovieClip::SetPlaySettings(int start, int end, int times, int endAt, std::function<void()> onEnd) {
  start_ = std::max(0, start);
  end_ = end;
  times_ = times;
  endAt_ = endAt;
  played_ = 0;
  acc_ = 0;
  onEnd_ = std::move(onEnd);
  SetPlaying(true);
  SetFrame(start_);
}

void MovieClip::Advance(double dt) {
  if (!playing_ || frames_.empty()) return;
  int last = end_ < 0 ? static_cast<int>(frames_.size()) - 1 : std::min(end_, static_cast<int>(frames_.size()) - 1);
  acc_ += dt;
  // One long dt can take several steps: at interval 0.1, a dt of 0.25 moves two frames and leaves
  // about 0.05 for the next call.
  while (acc_ >= interval_ && playing_) {
    acc_ -= interval_;
    if (frame_ < last) {
      SetFrame(frame_ + 1);
      continue;
    }
    ++played_;
    if (times_ > 0 && played_ >= times_) {
      SetPlaying(false);
      SetFrame(endAt_ < 0 ? last : endAt_);
      // Emptied before the call, so a callback that starts a new run keeps the onEnd it sets.
      auto cb = std::move(onEnd_);
      onEnd_ = nullptr;
      if (cb) cb();
      return;
    }
    SetFrame(start_);
  }
}

}  // namespace gui

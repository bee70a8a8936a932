#pragma once
// A monkey in the manner of Android's UI exerciser: random taps on whatever
// is shown, through the same pointer input a mouse feeds (queued, then
// dispatched in the next frame's UI stage). Most taps go to an object that
// takes taps and is not covered now (cells, the power-up bar, any window's
// buttons, the flip, guides), some to a random point of the screen, some
// twice in a row; now and then the app goes to the background and comes
// back. Its own seeded generator decides, so a seed replays the same run.
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "platform/ui/types.h"

namespace gui {
class Object;
}

namespace monkey {

class Monkey {
 public:
  explicit Monkey(uint64_t seed);

  // One random action now. Returns false when it was a background pause,
  // after which the caller runs the frames it wants and calls Resume().
  bool Act();
  void Resume();
  bool paused() const { return paused_; }
  // A tap on this object now (at a random point of it that it takes).
  bool TapObject(gui::Object* obj);
  // Named buttons never tapped: a path ends in one of these after a window
  // name, e.g. "LeaveTipsWindow/left_button".
  void Forbid(std::string windowName, std::string buttonName);

  // The shown objects that would take a tap at their centre now.
  std::vector<gui::Object*> Targets() const;
  // The last actions, oldest first, for failure messages.
  std::string History() const;
  int taps() const { return taps_; }
  int pauses() const { return pauses_; }
  std::mt19937_64& random() { return rng_; }

 private:
  void Tap(gui::Vec2 p, const std::string& what);
  bool Forbidden(const gui::Object* obj) const;
  void Note(std::string line);

  std::mt19937_64 rng_;
  std::vector<std::pair<std::string, std::string>> forbidden_;
  std::deque<std::string> history_;
  bool paused_ = false;
  int taps_ = 0;
  int pauses_ = 0;
};

}  // namespace monkey

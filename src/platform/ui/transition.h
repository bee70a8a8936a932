#pragma once
// A named animation of a component's children (or of the component itself):
// items change position, size, scale, alpha, rotation, colour or visibility
// over time with eases; labels mark times that can carry hooks. Advanced each
// frame by the toolkit; a disposed owner stops it silently.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ease.h"
#include "platform/ui/types.h"

namespace gui {

class Component;
class Object;

enum class TransitionProp { XY, X, Y, Size, Scale, Alpha, Rotation, Color, Visible, Label };

struct TransitionItem {
  std::string target;           // child name; empty: the owner itself
  TransitionProp prop = TransitionProp::XY;
  float time = 0;               // start, seconds
  float duration = 0;           // 0: set at once at `time`
  bool hasFrom = false;         // without `from`, the value when the play starts
  float from[2] = {0, 0};       // two numbers (xy, size, scale) or one
  float to[2] = {0, 0};
  ColorValue fromColor, toColor;
  bool visible = true;          // Visible items
  Ease ease = Ease::OutQuad;
  std::string label;            // Label items
};

class Transition {
 public:
  Transition(Component* owner, std::string name, std::vector<TransitionItem> items);
  ~Transition();

  const std::string& name() const { return name_; }
  Component* owner() const { return owner_; }
  float totalDuration() const { return total_; }

  // Plays times times (-1: for ever) after delay seconds; onComplete runs
  // once all plays have ended (not on Stop unless asked). Playing again
  // restarts.
  void Play(std::function<void()> onComplete = {}, int times = 1, float delay = 0);
  // Plays from the end to the start.
  void PlayReverse(std::function<void()> onComplete = {}, int times = 1, float delay = 0);
  // setToComplete: jump to the end values; processCallback: run onComplete.
  void Stop(bool setToComplete = true, bool processCallback = false);
  bool playing() const { return playing_; }
  bool reversed() const { return reversed_; }

  // A hook runs when the play passes the label's time (either direction).
  void SetHook(const std::string& label, std::function<void()> fn);
  void ClearHooks();

  // Per-transition speed; ignoring the engine's time scale makes it run on
  // unscaled time.
  void SetTimeScale(float s) { timeScale_ = s; }
  void SetIgnoreEngineTimeScale(bool on) { ignoreEngineTimeScale_ = on; }

  // Autoplay from the package: starts when the owner comes on stage.
  void SetAutoPlay(bool on, int times = -1, float delay = 0);
  bool autoPlay() const { return autoPlay_; }

  const std::vector<TransitionItem>& items() const { return items_; }

 private:
  friend class TransitionRunner;
  struct Hook { std::string label; std::function<void()> fn; };
  void Start(bool reverse, std::function<void()> onComplete, int times, float delay);
  void Advance(double dt);          // called by the runner
  void ApplyAt(double t);           // sets every item's value at time t
  void FireLabels(double from, double to);
  void CaptureStarts();
  Object* TargetOf(const TransitionItem& item) const;

  Component* owner_;
  std::string name_;
  std::vector<TransitionItem> items_;
  std::vector<std::array<float, 2>> startValues_;  // per item, captured
  std::vector<Rgba> startColors_;
  std::vector<Hook> hooks_;
  float total_ = 0;
  bool playing_ = false, reversed_ = false;
  int timesLeft_ = 0;
  double delayLeft_ = 0, elapsed_ = 0;
  float timeScale_ = 1;
  bool ignoreEngineTimeScale_ = false;
  bool captured_ = false;
  bool autoPlay_ = false;
  int autoPlayTimes_ = -1;
  float autoPlayDelay_ = 0;
  std::function<void()> onComplete_;
  std::shared_ptr<int> alive_;
};

}  // namespace gui

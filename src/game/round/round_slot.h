#pragma once
// The slot machine as the round page drives it. The machine itself (its
// reels, reward draw and claim flow) lives with the rewards, which build on
// the game, so the page makes it through the game's import table
// (CreateRoundSlot); where the rewards did not fill that in (a test world
// without them), a stand-in closes the machine again after a short pause
// with "resume", so a round never waits on a machine that is not there.
#include <functional>
#include <memory>

#include "platform/ui/component.h"

namespace Data {
class GameRewardMgr;
}
namespace UI::Main {
class HeaderNavBar;
}

namespace UI::Game {

// The page's method that slides the machine out; isResume false leaves the
// draw held (a dollar power-up won on the machine resumes it).
using HideSlot = std::function<void(bool isResume)>;

class RoundSlot {
 public:
  virtual ~RoundSlot() = default;
  // The machine's component, asked for once; the page keeps it and moves
  // it in and out of its slot holder.
  virtual gui::Owned<gui::Component> CreateView() = 0;
  // The machine has slid in: spin (isOuter: opened by a bingo).
  virtual void StartSpin(int ballCount, int ballMax, bool isOuter) = 0;
  // Each frame while the round page is shown.
  virtual void Update(float deltaTime) { (void)deltaTime; }
};

struct RoundSlotContext {
  HideSlot hideSlot;
  int cardCount = 0;
  Data::GameRewardMgr* gameRewardMgr = nullptr;
  UI::Main::HeaderNavBar* navBar = nullptr;
};

namespace RoundSlots {
// The installed machine, or the stand-in when it makes none.
std::unique_ptr<RoundSlot> Create(const RoundSlotContext& context);
}  // namespace RoundSlots

// Until the machine exists: an empty view, and "hide with resume" a moment
// after each spin starts.
class StandInSlot : public RoundSlot {
 public:
  static constexpr float kCloseDelay = 0.5f;

  explicit StandInSlot(RoundSlotContext context) : _context(std::move(context)) {}
  ~StandInSlot() override;
  gui::Owned<gui::Component> CreateView() override;
  void StartSpin(int ballCount, int ballMax, bool isOuter) override;

  int spinCount() const { return _spins; }

 private:
  RoundSlotContext _context;
  int _spins = 0;
};

}  // namespace UI::Game

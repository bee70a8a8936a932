#include "sdk/imp/main_thread_release.h"

#include <memory>
#include <utility>

#include "framework/loom.h"

namespace Sdk::imp {

void ReleaseOnMainThread(Action action) {
  if (!action) return;
  // Moved to the heap, so no copy of the game's closure is made here.
  auto held = std::make_shared<Action>(std::move(action));
  Tavel::Loom::QueueOnMainThread([held] { *held = nullptr; });
}

}  // namespace Sdk::imp

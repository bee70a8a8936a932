#include "game/task/task_progress.h"

#include "data/records/data_mgr.h"
#include "platform/ui/object.h"
#include "sdk/debug_utils.h"

namespace UI::Task {

namespace {

// The last round counted. Held weakly: it keeps only the identity, which
// no later round can share.
std::weak_ptr<void>& LastCounted() {
  static std::weak_ptr<void> last;
  return last;
}

bool SameOwner(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

bool TaskProgress::CountFinishedRound(const gui::Object* roundPage) {
  if (!roundPage) {
    Sdk::DebugUtils::LogError("TaskProgress: no round page, the round is not counted");
    return false;
  }
  return CountFinishedRound(roundPage->lifetime());
}

bool TaskProgress::CountFinishedRound(const std::weak_ptr<void>& round) {
  // An empty handle names no round: it could never be told apart from the next.
  const std::weak_ptr<void> empty;
  if (SameOwner(round, empty)) {
    Sdk::DebugUtils::LogError("TaskProgress: a round without identity is not counted");
    return false;
  }
  if (SameOwner(round, LastCounted())) {
    Sdk::DebugUtils::Log("TaskProgress: this round was counted already");
    return false;
  }
  Data::DataMgr& data = Data::DataMgr::Instance();
  if (!data.TaskData) {
    Sdk::DebugUtils::LogError("TaskProgress: no task record, the round is not counted");
    return false;
  }
  LastCounted() = round;
  data.UpdateTask();
  return true;
}

}  // namespace UI::Task

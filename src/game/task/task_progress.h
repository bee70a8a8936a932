#pragma once
// The daily tasks' count of finished rounds, for the round's end: a round
// counts once, whichever of "again" and "leave" is pressed and however
// often. A round is named by its round page (its lifetime handle), so a
// later round is never mistaken for the last one even when it reuses the
// same memory.
#include <memory>

namespace gui {
class Object;
}

namespace UI::Task {

class TaskProgress {
 public:
  // Counts the finished round for the daily tasks (and saves the tasks)
  // the first time it is asked for this round; true when it counted.
  static bool CountFinishedRound(const gui::Object* roundPage);
  static bool CountFinishedRound(const std::weak_ptr<void>& round);
};

}  // namespace UI::Task

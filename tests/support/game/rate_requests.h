#pragma once
// Records the rating prompt's requests (the game's ShowRate import) while
// alive; the default answers again afterwards.
#include <string>

#include "game/game_imports.h"

namespace testsupport {

class RateRequests {
 public:
  RateRequests() {
    UI::Game::Imports().ShowRate.Install([this](const std::string& where) {
      ++count_;
      lastWhere_ = where;
    });
  }
  ~RateRequests() { UI::Game::Imports().ShowRate.Uninstall(); }
  RateRequests(const RateRequests&) = delete;
  RateRequests& operator=(const RateRequests&) = delete;

  // Requests seen, and where the last one came from ("" none).
  int count() const { return count_; }
  const std::string& lastWhere() const { return lastWhere_; }

 private:
  int count_ = 0;
  std::string lastWhere_;
};

}  // namespace testsupport

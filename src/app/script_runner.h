#pragma once
// Drives a run from a plain-text script (docs/scripting.md): a test tool,
// reachable from the binary with --script and used in-process by tests.
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

namespace app {

class ScriptRunner {
 public:
  explicit ScriptRunner(std::ostream& out);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  bool Load(const std::filesystem::path& file);  // false: one error line
  void LoadText(const std::string& text);
  // Runs commands until one needs frames to pass (wait) or the script
  // ends. Call once before every frame; returns false when the script is
  // finished (or "quit" ran).
  bool Pump();
  // True when any command failed; the binary then exits non-zero.
  bool failed() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace app

/*
 * Collects the hook calls of many behaviours in one ordered journal, so that order can be checked
 * across objects. Each Recorder adds entries of the form tag:hook, and EntriesOf filters them by
 * tag. The journal is one static for the whole process, so entries stay until a caller clears it.
 */
#pragma once
// A behaviour that writes every hook it receives to a shared journal.
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace enginetest {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

class Recorder : public engine::Behaviour {
 public:
  explicit Recorder(std::string tag, int order = 0) : tag_(std::move(tag)), order_(order) {}
  int ExecutionOrder() const override { return order_; }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { Journal().push_back(tag_ + ":" + hook); }
  std::string tag_;
  int order_;
};

// The journal entries of one tag, tag prefix dropped.
inline std::vector<std::string> EntriesOf(const std::string& tag) {
  std::vector<std::string> out;
  // The colon is part of the match, so tag "a" takes "a:Start" but not "ab:Start".
  for (const auto& e : Journal())
    if (e.rfind(tag + ":", 0) == 0) out.push_back(e.substr(tag.size() + 1));
  return out;
}

}  // namespace enginetest

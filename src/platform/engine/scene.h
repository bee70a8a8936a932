#pragma once
// Scenes registered by name; a scene is code that builds its objects.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  float progress() const { return progress_; }
  bool isDone() const { return done_; }

 protected:
  friend class EngineCore;
  float progress_ = 0.0f;
  bool done_ = false;
};

namespace SceneManager {

void Register(const std::string& name, std::function<void()> build);
bool IsRegistered(const std::string& name);
// Loads over a few frames; on activation every object of the old scene is
// destroyed except those marked to survive, then the scene's builder runs.
// Progress rises at the end of each frame and the switch happens at the end
// of the second one (progress 1, isDone). A later request replaces a
// pending one; both operations finish with it. An unknown name logs an
// error and returns nullptr.
std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
// The same; additive keeps the objects of the active scene (which stays the
// active one) and adds the new scene's objects beside them.
std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, bool additive);
// Switches at the end of the current frame.
void LoadScene(const std::string& name);
const std::string& ActiveSceneName();

}  // namespace SceneManager
}  // namespace engine

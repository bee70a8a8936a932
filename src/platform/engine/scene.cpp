// Scenes by name and their asynchronous loading.
#include "platform/engine/scene.h"

#include <algorithm>

#include "platform/engine/engine_core.h"
#include "platform/engine/log.h"

namespace engine {

namespace {
// An asynchronous load takes this many frames before it activates.
constexpr int kLoadFrames = 2;

std::shared_ptr<AsyncOperation> Request(const std::string& name, int frames, bool additive = false) {
  auto& s = EngineCore::S();
  if (!s.scenes.count(name)) {
    Log::Error("engine: no scene named '{}' is registered", name);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // A newer request replaces a pending one; the older operations finish
  // with it.
  if (!s.pendingLoad) s.pendingLoad = std::make_unique<EngineCore::PendingLoad>();
  s.pendingLoad->name = name;
  s.pendingLoad->framesLeft = frames;
  s.pendingLoad->additive = additive;
  s.pendingLoad->ops.push_back(op);
  return op;
}
}  // namespace

void EngineCore::AdvanceSceneLoad() {
  auto& s = S();
  if (!s.pendingLoad) return;
  PendingLoad& p = *s.pendingLoad;
  if (--p.framesLeft > 0) {
    for (auto& op : p.ops) op->progress_ = std::min(0.9f, op->progress_ + 0.9f / kLoadFrames);
    return;
  }
  // The builder may itself ask for another scene: take this one out first.
  std::unique_ptr<PendingLoad> load = std::move(s.pendingLoad);
  if (!load->additive) {
    DestroySceneRoots(true);
    s.activeScene = load->name;
  }
  auto it = s.scenes.find(load->name);
  if (it != s.scenes.end() && it->second) {
    std::function<void()> build = it->second;
    Call("scene builder", build);
  }
  for (auto& op : load->ops) {
    op->progress_ = 1.0f;
    op->done_ = true;
  }
  if (load->additive)
    Log::Info("engine: scene '{}' added", load->name);
  else
    Log::Info("engine: scene '{}' active", load->name);
}

namespace SceneManager {

void Register(const std::string& name, std::function<void()> build) {
  EngineCore::S().scenes[name] = std::move(build);
}

bool IsRegistered(const std::string& name) { return EngineCore::S().scenes.count(name) != 0; }

std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name) { return Request(name, kLoadFrames); }

std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, bool additive) {
  return Request(name, kLoadFrames, additive);
}

void LoadScene(const std::string& name) { Request(name, 0); }

const std::string& ActiveSceneName() { return EngineCore::S().activeScene; }

}  // namespace SceneManager
}  // namespace engine

#pragma once
// Engine internals shared by the engine's own sources; game code uses the
// public headers only.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"

namespace engine {

class EngineCore {
 public:
  struct RoutineEntry {
    uint64_t id = 0;
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    int64_t startFrame = 0;
    bool running = false;  // inside resume() right now
    bool dead = false;     // stopped while running; frame goes when it suspends
  };

  struct StageHook {
    uint64_t id;
    Stage stage;
    std::function<void()> fn;
    bool persistent;
  };

  struct PendingLoad {
    std::string name;
    std::vector<std::shared_ptr<AsyncOperation>> ops;
    int framesLeft = 0;
    bool additive = false;  // keep the current scene's objects
  };

  struct State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // At process exit: routines first, then the objects, while the lists
    // they unlink from still exist.
    ~State();

    // Time.
    double deltaTime = 0, unscaledDeltaTime = 0, time = 0, unscaledTime = 0;
    float timeScale = 1.0f;
    int64_t frameCount = 0;
    int targetFrameRate = 60;

    // Application.
    bool playing = true;
    bool paused = false;
    bool quitRequested = false;
    bool shutDown = false;
    RuntimePlatform platform = RuntimePlatform::Desktop;
    int screenWidth = 720, screenHeight = 1280;
    bool safeAreaSet = false;
    Rect safeArea;
    int sleepTimeout = -2;

    // Scene graph: roots of the active scene and surviving ones.
    std::vector<std::unique_ptr<GameObject>> roots;
    // Every attached behaviour, in update order (order, then creation).
    std::vector<Behaviour*> behaviours;
    bool behavioursSorted = true;
    uint64_t nextSerial = 1;
    bool anyDestroyed = false;

    // Routines in start order.
    std::vector<std::unique_ptr<RoutineEntry>> routines;
    std::unordered_map<uint64_t, RoutineEntry*> routineById;
    uint64_t nextRoutineId = 1;

    // Stage hooks.
    std::vector<StageHook> hooks;
    uint64_t nextHookId = 1;

    // Scenes.
    std::unordered_map<std::string, std::function<void()>> scenes;
    std::string activeScene;
    std::unique_ptr<PendingLoad> pendingLoad;
  };

  static State& S();

  // Objects.
  static void AttachBehaviour(GameObject* obj, std::unique_ptr<Behaviour> b);
  static void DestroyObject(GameObject* obj);
  static void DestroyBehaviour(Behaviour* b);
  static void SetActive(GameObject* obj, bool on);
  static void SetParent(GameObject* obj, GameObject* newParent);
  static void UnregisterBehaviour(Behaviour* b);
  // Calls OnEnable (and Awake first when due) on behaviours that became
  // active in the hierarchy, OnDisable on those that stopped being.
  static void RefreshActivation(GameObject* obj);
  // Frees every object and behaviour marked destroyed, after their
  // OnDisable and OnDestroy.
  static void SweepDestroyed();
  // Destroys every root object except the surviving ones, hooks included,
  // and frees them.
  static void DestroySceneRoots(bool keepSurvivors);
  static std::vector<Behaviour*> SortedBehaviours();
  // Start for behaviours due, then Update, in execution order.
  static void RunBehaviourStage();

  // Routines.
  static RoutineHandle StartRoutine(Behaviour* owner, Routine routine);
  static void StopRoutine(uint64_t id);
  static void StopRoutinesOf(const Behaviour* owner);
  static void RunRoutineStage();
  static void DestroyAllRoutines();
  static bool RoutineRunning(uint64_t id);

  // Scenes.
  static void AdvanceSceneLoad();

  // Calls a hook, logging what it throws instead of ending the frame.
  template <typename F>
  static void Call(const char* what, F&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      LogHookFailure(what, e.what());
    } catch (...) {
      LogHookFailure(what, "unknown exception");
    }
  }
  static void LogHookFailure(const char* what, const char* why);

  // Brings one behaviour's Awake/OnEnable/OnDisable up to date with its
  // object's state.
  static void RefreshBehaviour(Behaviour* b);
  // Awoken, enabled, active in the hierarchy and not destroyed.
  static bool IsLive(const Behaviour* b);
  static bool IsAwoken(const Behaviour* b);
};

}  // namespace engine

#pragma once
// The loading scene's behaviour: registers the first UI packages, starts the
// SDK, counts the launch, runs the progress bar, handles the privacy
// consent, shows the splash advertisement to returning players and then
// loads the main scene.
#include <cstdint>
#include <memory>
#include <string>

#include "game/loading/loading_scene_util.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/component.h"
#include "platform/ui/progress_bar.h"

namespace UI::Loading {
class PrivacyLayout;
}

class GameStart : public engine::Behaviour {
 public:
  static constexpr const char* TAG = "LoadingScene: ";
  // The loading scene's panel: package "loading", this component.
  static constexpr const char* kPackage = "loading";
  static constexpr const char* kPanel = "loadingPage";
  static constexpr const char* kMainScene = "Main";

  GameStart();

  // Builds the loading scene: this behaviour and the scene's UI panel.
  static void BuildScene();

  void Awake() override;
  void Start() override;
  void Update() override;

  void DoLoad();
  void UpdateProgress(float pro);
  void OnOverTime();
  void LoadComplete();
  void ShowPrivacyNoticeWindow();
  void DefaultCheck();
  engine::Routine SwitchScene(std::string sceneName);

  // State, for the scene's tests and tools.
  bool begin() const { return _begin; }
  bool isCompleted() const { return _isCompleted; }
  float totalSecond() const { return _totalSecond; }
  float progressValue() const { return _progressValue; }
  bool loadStarted() const { return _loadStarted; }
  gui::Component* mainView() const { return _mainView.get(); }
  Util::LoadingSceneUtil* loadingSceneUtil() const { return _loadingSceneUtil.get(); }

 private:
  void OnConsentChanged(bool ticked);
  void OnNoticeClick(int type);
  bool Ticked() const;
  bool SdkReady();

  gui::Ref<gui::Component> _mainView;
  gui::Ref<gui::ProgressBar> _progressBar;
  gui::Ref<UI::Loading::PrivacyLayout> _privacyLayout;
  std::unique_ptr<Util::LoadingSceneUtil> _loadingSceneUtil;
  const int MAX_SECOND;
  const int MIN_SECOND;
  bool _begin = false;
  float _totalSecond = 0;
  bool _isCompleted = false;
  float _progressValue = 0;
  float _currentSecond = 0;
  // The start goes on to the main scene once, however consent is given.
  bool _loadStarted = false;
  bool _sdkReady = false;
  int64_t _sdkAskedFrame = -1;
};

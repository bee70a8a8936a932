/*
 * Runs the loading scene from package setup to the switch to the main scene. Awake registers the
 * UI classes, starts the SDK and reads the stored start-up values; Start finds the panel, counts
 * the launch and calls DoLoad, which picks the time limit and sets Update running the bar. A full
 * bar or the end of the time sets _isCompleted; then a tick leads to LoadComplete, while a missing
 * tick opens the privacy notice. Consent given after that, from the box or the notice, reaches
 * LoadComplete as well, and _loadStarted lets it through once.
 */
#include "game/loading/game_start.h"

#include <fmt/format.h>

#include "data/records/data_mgr.h"
#include "framework/loom.h"
#include "game/base/base_dialog_btn1.h"
#include "game/base/base_dialog_ui.h"
#include "game/base/base_dialog_ui2.h"
#include "game/loading/check_box.h"
#include "game/loading/privacy_layout.h"
#include "game/loading/privacy_tips_window.h"
#include "game/main/scene_panel.h"
#include "game/util/sound_util.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/ui/config.h"
#include "platform/ui/package.h"
#include "platform/ui/window.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"
#include "sdk/sdk_statics_bean.h"

namespace {
void Log(const std::string& text) { Sdk::DebugUtils::Log(std::string(GameStart::TAG) + text); }
}  // namespace

// Time limits in seconds: 15 for a first launch, 3 for later ones. DoLoad copies one of them to
// _totalSecond.
GameStart::GameStart() : MAX_SECOND(15), MIN_SECOND(3) {}

void GameStart::BuildScene() {
  engine::GameObject* scene = engine::GameObject::Create("GameStart");
  scene->AddComponent<GameStart>();
  // After GameStart, whose Awake binds the package's classes.
  scene->AddComponent<UI::Main::ScenePanel>(kPackage, kPanel);
}

void GameStart::Awake() {
  engine::Time::SetTargetFrameRate(60);
  gui::Config::SetEnhancedOutline(true);

  gui::Package::AddPackage("loading");
  gui::Package::Bind<UI::Loading::PrivacyLayout>("ui://loading/privacyLayout");
  gui::Package::Bind<UI::Loading::CheckBox>("ui://loading/checkBox");

  gui::Package::AddPackage("base");
  gui::Package::AddPackage("slot");
  gui::Package::Bind<UI::Base::BaseDialogUi>("ui://base/baseDialog1");
  gui::Package::Bind<UI::Base::BaseDialogUi2>("ui://base/baseDialog2");
  gui::Package::Bind<UI::Base::BaseDialogBtn1>("ui://base/baseDialogBtn1");

  // Made here, on the main thread, before any SDK callback can queue work.
  Tavel::Loom::Current();
  Sdk::SdkMgr::Instance().OnGameInit();

  // Start and everything after it use this object without a null check, so it has to exist by the
  // end of Awake.
  _loadingSceneUtil = std::make_unique<Util::LoadingSceneUtil>();
}

void GameStart::Start() {
  auto* panel = gameObject()->GetComponent<UI::Main::ScenePanel>();
  // Without the panel or one of its named children the handles stay empty, which is why the bar
  // and the consent row are tested with get() before each use.
  if (gui::Component* view = panel ? panel->ui() : nullptr) {
    _mainView = view->handleAs<gui::Component>();
    if (auto* bar = view->GetChildAs<gui::ProgressBar>("progress_bar")) _progressBar = bar->handleAs<gui::ProgressBar>();
    if (auto* layout = view->GetChildAs<UI::Loading::PrivacyLayout>("privacy_layout")) {
      _privacyLayout = layout->handleAs<UI::Loading::PrivacyLayout>();
      layout->OnCheckStatusChange = [this](bool ticked) { OnConsentChanged(ticked); };
    }
  } else {
    engine::Log::Error("GameStart: the loading panel is missing; starting without it");
  }

  // Has to come before the first IsNew(): a first launch raises the stored 0 to 1, and IsNew() is
  // true only for 1. Asked earlier, it would see 0 and treat a new player as a returning one.
  _loadingSceneUtil->IncreaseCount();
  if (!_loadingSceneUtil->IsNew()) {
    Log("开屏请求");
    Sdk::SdkMgr::Instance().LoadAd(Sdk::SdkConst::AD_OPEN_POSITION);
  }
  Data::DataMgr::Instance().LoadConfigData();
  Util::SoundUtil::LoadingLogoSound();
  DoLoad();
  Sdk::SdkMgr::Instance().LoadRewardAd(Sdk::SdkConst::AD_REWARD_POSITION);
  Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::S_LOAD);
}

void GameStart::DoLoad() {
  if (_loadingSceneUtil->IsNew()) {
    Sdk::DebugUtils::Log("是新人");
    DefaultCheck();
    _totalSecond = static_cast<float>(MAX_SECOND);
  } else {
    Sdk::DebugUtils::Log("不是新人");
    _totalSecond = static_cast<float>(MIN_SECOND);
    if (_loadingSceneUtil->HasCheck()) {
      if (auto* layout = _privacyLayout.get()) layout->ShowAlreadyCheck();
    } else {
      // Unticked last time: ticked again, and stored as agreed.
      DefaultCheck();
      if (auto* layout = _privacyLayout.get()) layout->ShowCheckBox();
    }
  }
  _begin = true;
  Log(fmt::format("_totalSecond--->{}", _totalSecond));
}

void GameStart::Update() {
  if (!_begin) return;
  // The limit does not look at SdkReady(), so a first launch whose SDK never gets ready still goes
  // on after 15 seconds.
  if (_currentSecond >= _totalSecond) {
    _begin = false;
    OnOverTime();
    return;
  }
  const float dt = engine::Time::deltaTime();
  _currentSecond += dt;
  // The bar's share for this frame. On a first launch 3 s of waiting gives 3 / 15 = 0.2; if the
  // SDK is ready then, step becomes dt and the other 0.8 takes 0.8 s.
  float step = dt / _totalSecond;
  // Once the SDK is ready on a first launch, the bar fills within a second.
  if (_loadingSceneUtil->IsNew() && SdkReady()) step = dt;
  _progressValue += step;
  UpdateProgress(_progressValue);
}

// Only the local pro is held back; _progressValue keeps growing in Update, so the bar goes on from
// the true value once the SDK is ready.
void GameStart::UpdateProgress(float pro) {
  bool reached = false;
  if (_loadingSceneUtil->IsNew() && !SdkReady()) {
    // Waits at 99 until the SDK is ready or the time runs out.
    if (pro > 0.99f) pro = 0.99f;
  } else if (pro >= 1.0f) {
    _isCompleted = true;
    // Stops Update, so OnOverTime does not end the same start a second time.
    _begin = false;
    pro = 1.0f;
    reached = true;
  }
  if (auto* bar = _progressBar.get()) bar->SetValue(static_cast<int>(pro * 100));
  if (!reached) return;
  if (Ticked()) LoadComplete();
  else ShowPrivacyNoticeWindow();
}

void GameStart::OnOverTime() {
  _isCompleted = true;
  if (auto* bar = _progressBar.get()) bar->SetValue(100);
  if (Ticked()) LoadComplete();
  else ShowPrivacyNoticeWindow();
}

bool GameStart::SdkReady() {
  // Once ready, ready for the rest of the start; until then asked once a
  // frame, not at every look.
  if (_sdkReady) return true;
  const int64_t frame = engine::Time::frameCount();
  // Update and UpdateProgress can both ask within one frame; the second gets the stored answer.
  if (frame != _sdkAskedFrame) {
    _sdkAskedFrame = frame;
    _sdkReady = Sdk::SdkMgr::Instance().IsLoadingReady();
  }
  return _sdkReady;
}

bool GameStart::Ticked() const {
  // Without the consent row (a broken package) the stored answer decides.
  if (auto* layout = _privacyLayout.get()) return layout->IsCheck();
  return _loadingSceneUtil->HasCheck();
}

void GameStart::OnConsentChanged(bool ticked) {
  if (!ticked) {
    _loadingSceneUtil->SetUnCheckPrivacy();
    return;
  }
  _loadingSceneUtil->SetCheckPrivacy();
  // A tick while the bar still runs is only stored, and Ticked() is read at the end. Once the bar
  // is done Update no longer runs, so the tick itself has to go on.
  if (_isCompleted) LoadComplete();
}

void GameStart::ShowPrivacyNoticeWindow() {
  auto* window = gui::MakeWindow<UI::Loading::PrivacyTipsWindow>();
  // The notice may outlive this behaviour (the app quits, the scene goes):
  // its answer then reaches nobody.
  engine::Ref<GameStart> self = handleAs<GameStart>();
  window->OnBtnClick = [self](int type) {
    if (GameStart* start = self.get()) start->OnNoticeClick(type);
  };
  window->WrapperShow();
}

void GameStart::OnNoticeClick(int type) {
  if (type == UI::Loading::PrivacyTipsWindow::REFUSE) {
    Log("consent refused, quitting");
    engine::Application::Quit();
    return;
  }
  if (type == UI::Loading::PrivacyTipsWindow::AGREE) {
    DefaultCheck();
    if (_isCompleted) LoadComplete();
  }
}

// Sets the visible box and the stored value together. Without the consent row only the stored
// value changes, and that is the one Ticked() then reads.
void GameStart::DefaultCheck() {
  if (auto* layout = _privacyLayout.get()) layout->SetCheck();
  _loadingSceneUtil->SetCheckPrivacy();
}

void GameStart::LoadComplete() {
  // Consent can arrive from the box and from the notice; the start goes on
  // once only.
  if (_loadStarted) return;
  _loadStarted = true;
  Log("LoadComplete");
  // The same test as for the request in Start: a first launch neither loads nor shows this
  // advertisement.
  if (!_loadingSceneUtil->IsNew()) {
    Sdk::SdkStaticsBean bean = Sdk::SdkStaticsBean::Builder().SetEbk1(Sdk::SdkConst::STATICS_FULL_OPEN).Build();
    Sdk::SdkMgr::Instance().ShowAd(Sdk::SdkConst::AD_OPEN_POSITION, &bean, nullptr);
    Log(fmt::format("展示开屏广告 {}", Sdk::SdkConst::AD_OPEN_POSITION));
  }
  StartCoroutine(SwitchScene(kMainScene));
}

// The name is taken by value so that the coroutine owns it across its suspensions; a reference
// could outlive the caller's temporary string.
engine::Routine GameStart::SwitchScene(std::string sceneName) {
  std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(sceneName);
  if (!op) co_return;  // an unknown scene: the engine logged it
  while (!op->isDone()) co_await engine::NextFrame();
  if (Sdk::SdkMgr::Instance().HadInitNtpTime()) Log("GameStar:   loading加载完成，拿到服务器时间");
}

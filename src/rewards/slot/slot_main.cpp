/*
 * Draws a reward, hands it to a motion model and mirrors that model onto three reel views. The
 * model exists only if OnConstructed found all three reels; without it, spins and updates do
 * nothing. StartSpin fixes the result before anything moves, and Update advances the model before
 * refreshing the views. The model reports back through OnReelStop and OnModelFinish, and the
 * latter shows the outcome and then raises OnSlotFinish.
 */
#include "rewards/slot/slot_main.h"

#include <string>

#include "data/records/data_mgr.h"
#include "game/base/base_window.h"
#include "game/settings/gam_instructions_window.h"
#include "game/util/common_util.h"
#include "game/util/sound_util.h"
#include "game/util/vibrate_util.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/window.h"
#include "rewards/logic/slot_constant.h"
#include "rewards/logic/slot_machine_model.h"
#include "rewards/logic/slot_reward_generator.h"
#include "rewards/slot/slot_claim_kind.h"
#include "rewards/slot/slot_col.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_mgr.h"

namespace UI::Slot {

SlotMain::SlotMain() = default;
SlotMain::~SlotMain() = default;

void SlotMain::OnConstructed() {
  auto* content = GetChildAs<gui::Component>("content");
  if (!content) return;
  const int notch = Sdk::SdkMgr::Instance().GetNotchScreen();
  // The notch is added to the y the package gave: a content at 20 with a notch of 80 ends up at
  // 100.
  if (notch > 0) content->SetY(content->y() + static_cast<float>(notch));

  if (auto* ins = content->GetChildAs<gui::Button>("InsBtn")) {
    ins->onClick().Add(
        [] { UI::Game::Window::GamInstructionsWindow::Open(UI::Game::Window::RuleIndex::GAME_SLOT); }, this);
  }
  _col1 = content->GetChildAs<SlotCol>("slot_container/col1");
  _col2 = content->GetChildAs<SlotCol>("slot_container/col2");
  _col3 = content->GetChildAs<SlotCol>("slot_container/col3");
  _result = content->FindController("result");
  _winTransition = content->FindTransition("win");
  // Returning before the model is made keeps a rule the rest relies on: a non-null _model means
  // that all three reels exist. Update and OnModelFinish call col(i) without a null check because
  // of it.
  if (!_col1 || !_col2 || !_col3) {
    engine::Log::Error("{}slotMain lacks its reels; the machine cannot spin", Constant::Slot::TAG);
    return;
  }
  _col1->SetIndex(0);
  _col2->SetIndex(1);
  _col3->SetIndex(2);

  // Only the first reel's item size goes to the model, so the three reels must share one symbol
  // size.
  _model = std::make_unique<SlotMachineModel>(_col1->ItemSize);
  _model->OnReelStop = [this](int reel) { OnReelStop(reel); };
  _model->OnSlotFinish = [this](const SlotFinalShowMeta& final) { OnModelFinish(final); };
  // Each view is attached to a reel inside the model, so the views depend on _model staying in
  // place.
  for (int i = 0; i < SlotMachineModel::ReelCount; ++i) col(i)->Attach(&_model->Reel(i));
}

void SlotMain::OnDispose() {
  // The model's callbacks point here; nothing may call them any more.
  if (_model) {
    _model->OnReelStop = nullptr;
    _model->OnSlotFinish = nullptr;
  }
  OnSlotFinish = nullptr;
  gui::Component::OnDispose();
}

SlotCol* SlotMain::col(int index) const {
  switch (index) {
    case 0: return _col1;
    case 1: return _col2;
    case 2: return _col3;
    default: return nullptr;
  }
}

bool SlotMain::IsSpinning() const { return _model && _model->IsSpinning(); }

void SlotMain::StartSpin(int cardCount, int ballCount, int ballMax, const Data::GameRewardMgr* gameRewardMgr,
                         bool isOuter) {
  if (!_model) {
    engine::Log::Error("{}the machine was not built; no spin", Constant::Slot::TAG);
    return;
  }
  if (_model->IsSpinning()) {
    engine::Log::Warning("{}a spin is under way; the new one is refused", Constant::Slot::TAG);
    return;
  }
  // The generator draws from the parameters set here, so this call has to come before GetTarget.
  SlotRewardGenerator::SetParams(cardCount, ballCount, ballMax, gameRewardMgr);
  _final = SlotRewardGenerator::GetTarget();
  // A forced test result applies to one draw only.
  SlotRewardGenerator::_testSlotType = 0;

  Data::DataMgr& data = Data::DataMgr::Instance();
  // A record that is not loaded is reported as "0". SlotRewardHelper::StartSpin raises slotTime
  // before it calls this method, so the first spin from a count of 0 is reported as 1.
  const std::string slotTime = data.Bingo ? std::to_string(data.Bingo->slotTime) : "0";
  const Sdk::StringPairs expands{
      {"g_level_start", data.Game ? std::to_string(data.Game->totalStartTime) : "0"},
      {"reward", Util::CommonUtil::GetSlotRewardStr(_final.meta)}};
  Sdk::SdkMgr::Instance().Statics512("get_slot", slotTime, isOuter ? "bingo" : "again", &expands);
  Sdk::DebugUtils::Log("{}转出的老虎机奖励{}={}={}", Constant::Slot::TAG, _final.t1, _final.t2, _final.t3);

  // OnModelFinish plays the win animation without an end, so the next spin has to stop it.
  if (_winTransition) _winTransition->Stop(true, false);
  ShowResult("spin");
  _model->StartSpin(_final);
  // The model may have replaced a result it cannot show.
  _final = _model->final();
}

void SlotMain::Update(float deltaTime) {
  if (!_model) return;
  _model->Update(deltaTime);
  // The views follow the model's update so that they show this frame's positions and not the last
  // frame's.
  for (int i = 0; i < SlotMachineModel::ReelCount; ++i) col(i)->SyncView();
}

void SlotMain::OnReelStop(int reel) {
  Util::SoundUtil::SlotStopOnce();
  // The stop sound plays for each reel, the vibration only for the last one, index 2 of 0 to 2.
  if (reel == SlotMachineModel::ReelCount - 1) Util::VibrateUtil::VibrateLight();
}

void SlotMain::OnModelFinish(const SlotFinalShowMeta& final) {
  // The reels rest on their targets: show them exactly there.
  for (int i = 0; i < SlotMachineModel::ReelCount; ++i) col(i)->SyncView();
  // The helper routes the result with the same HasClaim test, so the "win" page appears exactly
  // for results that lead to a claim.
  const bool win = HasClaim(final.meta.type);
  ShowResult(win ? "win" : "lose");
  if (win && _winTransition) _winTransition->Play({}, -1);  // until the next spin
  // Raised last, once the page and animation are set, because the listener may add the claim
  // overlay to this component or open another window.
  if (OnSlotFinish) OnSlotFinish(final);
}

void SlotMain::ShowResult(const char* page) {
  if (_result && _result->HasPage(page)) _result->SetSelectedPage(page);
}

}  // namespace UI::Slot

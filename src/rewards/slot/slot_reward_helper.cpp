/*
 * Turns each finished spin into its follow-up: a claim overlay, the offer of one more spin, or the
 * closing of the machine. BindFinishCallback must run before the first spin, since results come
 * back through SlotMain's OnSlotFinish. StartSpin keeps the ball counts and the spin's origin,
 * which decide what an empty result leads to and let the extra spin reuse the same numbers.
 * Callbacks that use this object are wrapped by Guard, so a late one does nothing after the helper
 * is destroyed.
 */
#include "rewards/slot/slot_reward_helper.h"

#include "data/records/data_mgr.h"
#include "data/records/saturating.h"
#include "framework/timer_manager.h"
#include "game/util/common_util.h"
#include "game/util/sound_util.h"
#include "game/util/vibrate_util.h"
#include "platform/engine/log.h"
#include "platform/ui/package.h"
#include "platform/ui/window.h"
#include "rewards/logic/slot_constant.h"
#include "rewards/random/random_window_wrapper.h"
#include "rewards/slot/one_more_spin_window.h"
#include "rewards/slot/slot_claim_kind.h"
#include "rewards/slot/slot_main.h"
#include "sdk/sdk_mgr.h"

namespace UI::Slot {

template <typename F>
auto SlotRewardHelper::Guard(F fn) const {
  // The weak pointer watches _alive, whose only owner is the helper. When the helper is destroyed
  // the pointer expires, and the wrapper skips fn before its captured this can be touched. The
  // wrapper returns nothing, so it suits only callbacks without a result.
  return [alive = std::weak_ptr<int>(_alive), fn = std::move(fn)](auto&&... args) {
    if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
  };
}

SlotRewardHelper::SlotRewardHelper(SlotMain* slotMain, HideSlot hideSlot, int cardCount,
                                   const Data::GameRewardMgr* gameRewardMgr, UI::Main::HeaderNavBar* headerNavBar)
    : hideSlot(std::move(hideSlot)),
      _slotMain(slotMain ? slotMain->handleAs<SlotMain>() : gui::Ref<SlotMain>()),
      _cardCount(cardCount),
      _gameRewardMgr(gameRewardMgr),
      _navBar(headerNavBar) {}

SlotRewardHelper::~SlotRewardHelper() {
  // HideLater registers its timers with this as the owner, which lets them be cancelled here.
  // HasInstance is asked first so that a late teardown does not reach for a manager that is
  // absent.
  if (Tavel::TimerManager::HasInstance()) Tavel::TimerManager::Instance()->CancelOwnerTimers(this);
  // The machine and the overlay are held by reference and may outlive the helper, so their
  // callbacks into it are cleared.
  if (SlotMain* slot = _slotMain.get()) slot->OnSlotFinish = nullptr;
  if (auto* overlay = _overlay.get()) overlay->OnWrapperHide = nullptr;
}

void SlotRewardHelper::BindFinishCallback() {
  if (SlotMain* slot = _slotMain.get()) {
    slot->OnSlotFinish = Guard([this](const SlotFinalShowMeta& final) { OnSlotFinish(final); });
  }
}

UI::RandomWin::RandomWindowWrapper* SlotRewardHelper::overlay() const { return _overlay.get(); }

void SlotRewardHelper::StartSpin(int ballCount, int ballMax, bool isOuter) {
  if (SlotMain* running = _slotMain.get(); running && running->IsSpinning()) {
    // The reels already past their catch could not show a new result: the
    // running spin keeps its own, and this one is neither counted nor heard.
    engine::Log::Warning("{}a spin is under way; the new one is refused", Constant::Slot::TAG);
    return;
  }
  // Kept for ShowOneMoreSpin, which starts the extra spin with the same counts.
  _ballCount = ballCount;
  _ballMax = ballMax;
  Util::SoundUtil::SlotSpin();
  _isSpinFromOuter = isOuter;
  // The count stops at the type's maximum instead of overflowing. It is raised before the machine
  // starts because SlotMain::StartSpin reads it for its statistics.
  if (Data::BingoData* bingo = Data::DataMgr::Instance().Bingo)
    bingo->slotTime = Data::SaturatingAdd(bingo->slotTime, 1);
  SlotMain* slot = _slotMain.get();
  if (!slot) {
    engine::Log::Error("{}no machine to spin; the machine is closed", Constant::Slot::TAG);
    // Without a machine no finish callback will come, so the round is resumed from here.
    HideLater(true);
    return;
  }
  slot->StartSpin(_cardCount, ballCount, ballMax, _gameRewardMgr, isOuter);
}

void SlotRewardHelper::OnSlotFinish(const SlotFinalShowMeta& final) {
  const SlotMeta& meta = final.meta;
  if (HasClaim(meta.type)) {
    ShowRandomRewardsWindow(meta);
    return;
  }
  if (meta.type != Constant::RewardType::RewardTypeNone) {
    // 777 and coupons have no claim; they end as an empty result would.
    engine::Log::Warning("{}no claim for {}; ended as an empty result", Constant::Slot::TAG, meta.ToString());
  }
  // At most one extra spin follows an outer one. An empty outer spin opens the offer, accepting it
  // calls StartSpin with isOuter false, and a second empty result then takes the other branch and
  // closes the machine.
  if (_isSpinFromOuter) {
    ShowOneMoreSpin();
  } else if (hideSlot) {
    hideSlot(true);
  }
}

void SlotRewardHelper::ShowRandomRewardsWindow(const SlotMeta& meta) {
  SlotMain* slot = _slotMain.get();
  gui::Owned<UI::RandomWin::RandomWindowWrapper> made =
      gui::Package::CreateObjectAs<UI::RandomWin::RandomWindowWrapper>("random", "randomWindowWrapper");
  if (!slot || !made) {
    engine::Log::Error("{}no claim overlay for {}; the machine is closed", Constant::Slot::TAG, meta.ToString());
    HideLater(true);
    return;
  }
  made->MakeFullScreen();
  made->SetMeta(meta, _navBar);
  // When the overlay hides, it is disposed, the reference is cleared so that overlay() returns
  // null, and the machine closes after the delay. The wrapper's isResume is passed on unchanged to
  // hideSlot.
  made->OnWrapperHide = Guard([this](bool isResume) {
    if (auto* overlay = _overlay.get()) overlay->Dispose();
    _overlay = {};
    HideLater(isResume);
  });
  // Ownership moves to the machine here; the helper keeps only a reference.
  auto* overlay = slot->AddChild(std::move(made));
  _overlay = overlay->handleAs<UI::RandomWin::RandomWindowWrapper>();
  if (IsMultiplierKind(meta.type)) {
    Util::SoundUtil::RandomWindowShow();
  } else {
    Util::SoundUtil::WindowShow();
  }
  Util::VibrateUtil::VibrateLight();
}

void SlotRewardHelper::HideLater(bool isResume) {
  // hideSlot is tested when the timer fires, not when it is started, because it is a public member
  // that can change during the 0.5 s.
  Tavel::TimerManager::Once(kHideDelay, Guard([this, isResume] {
    if (hideSlot) hideSlot(isResume);
  }), false, this).Start();
}

void SlotRewardHelper::ShowOneMoreSpin() {
  auto* window = gui::MakeWindow<OneMoreSpinWindow>(_navBar);
  window->OnAgain = Guard([this] {
    Util::VibrateUtil::VibrateLight();
    StartSpin(_ballCount, _ballMax, false);
  });
  window->OnClose = Guard([this] {
    if (hideSlot) hideSlot(true);
  });
  window->Sound = [] { Util::SoundUtil::SlotAgain(); };
  window->WrapperShow();
  Util::VibrateUtil::VibrateHeavy();
  const Sdk::StringPairs expands{{"reward", "none"}};
  Sdk::SdkMgr::Instance().Statics512("get_slot_reward", "", "", &expands);
}

}  // namespace UI::Slot

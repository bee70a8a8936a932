/*
 * Hosts the two claim panels, pays what they report and closes the overlay. SetMeta gives the
 * reward to both panels and shows one; the panel's claim comes back through a handler, is paid at
 * once, at the end of a fade or in a fly-in's callback, and Hide then tells the owner. _claimed
 * admits one claim per overlay. A payment that waits on a fade sits in _pending, where either the
 * fade or OnDispose takes it, whichever comes first. Callbacks that may outlive the overlay hold
 * plain values or check its lifetime.
 */
#include "rewards/random/random_window_wrapper.h"

#include <string>

#include "data/records/data_mgr.h"
#include "data/records/game_reward_mgr.h"
#include "data/records/payout.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "framework/timer_manager.h"
#include "framework/tween/tween_creator.h"
#include "game/logic/game_items_generator.h"
#include "game/logic/guide_stage.h"
#include "game/util/common_util.h"
#include "game/util/fly_manager.h"
#include "game/util/sound_util.h"
#include "platform/engine/log.h"
#include "platform/ui/controller.h"
#include "platform/ui/graph.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "rewards/coupon/coupon_generator.h"
#include "rewards/iphone/iphone_fun_util.h"
#include "rewards/random/random_rewards_window.h"
#include "rewards/slot/slot_claim_kind.h"
#include "rewards/slot/slot_reward_window.h"
#include "sdk/debug_utils.h"
#include "sdk/sdk_mgr.h"

namespace UI::RandomWin {

namespace {

using Constant::RewardType;
using UI::Slot::SlotMeta;

// The payments themselves need nothing of the overlay: a claim that has
// begun pays even if the overlay goes first.
void PayGold(const SlotMeta& meta, int mul) {
  const int64_t n = Data::GoldPayout(meta.value, mul);
  if (Data::RewardData* reward = Data::DataMgr::Instance().Reward) {
    reward->AddGold(Data::RewardFrom::SlotMachine, n);
  } else {
    engine::Log::Error("RandomWindowWrapper: no reward record, {} coins not paid", n);
  }
  Data::GameRewardMgr::AddReward(RewardType::RewardTypeGold, n);
}

void PayDollar(const SlotMeta& meta, int mul) {
  const int64_t n = Data::DollarPayout(meta.value, mul);
  if (Data::RewardData* reward = Data::DataMgr::Instance().Reward) {
    reward->AddDollar(Data::RewardFrom::SlotMachine, n);
  } else {
    engine::Log::Error("RandomWindowWrapper: no reward record, {} dollar units not paid", n);
  }
  Data::GameRewardMgr::AddReward(RewardType::RewardTypeCash, n);
}

// The number of cards is the multiplier itself, so x3 adds three cards and a normal claim adds
// one.
void PayBingoCard(int mul) {
  Util::SoundUtil::BingoCardAdd();
  if (Data::BingoData* bingo = Data::DataMgr::Instance().Bingo) {
    bingo->AddBingoCard(mul);
  } else {
    engine::Log::Error("RandomWindowWrapper: no bingo record, {} cards not added", mul);
  }
  Data::GameRewardMgr::AddReward(RewardType::RewardTypeBingoCard, mul);
}

// A task reward's shown value was paid, and stored with the task, when the
// task was claimed: its claim here pays what a multiplier adds, stored at
// once, and returns the whole amount the fly-in shows.
int64_t PayTaskMultiplier(const SlotMeta& meta, int mul) {
  // Pays the difference of two payouts: where x3 comes to 600 coins and x1 to 200, 400 are
  // credited and 600 returned. The caller passes only cash or gold, so whatever is not cash is
  // treated as gold.
  const bool dollars = meta.type == RewardType::RewardTypeCash;
  const int64_t whole = dollars ? Data::DollarPayout(meta.value, mul) : Data::GoldPayout(meta.value, mul);
  const int64_t paid = dollars ? Data::DollarPayout(meta.value, 1) : Data::GoldPayout(meta.value, 1);
  // Without a gain, as with x1, nothing is credited or saved, and the fly-in still gets its
  // amount.
  if (whole == paid) return whole;
  Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  if (!reward) {
    engine::Log::Error("RandomWindowWrapper: no reward record, the task's multiplier is not paid");
    return whole;
  }
  if (dollars) {
    // The credit itself does not announce anything; MulClaim calls Announce when the fly-in ends.
    reward->CreditDollar(whole - paid);
  } else {
    reward->CreditGold(whole - paid);
  }
  reward->Save();
  return whole;
}

}  // namespace

RandomWindowWrapper::RandomWindowWrapper() = default;
RandomWindowWrapper::~RandomWindowWrapper() = default;

void RandomWindowWrapper::OnConstructed() {
  _bg = GetChildAs<gui::Graph>("bg");
  _randomWindow = GetChildAs<RandomRewardsWindow>("random");
  _singleWindow = GetChildAs<UI::Slot::SlotRewardWindow>("single");
  _show = GetController("show");

  const Data::GameData* game = Data::DataMgr::Instance().Game;
  // The same test as the panel's first free claim, with a missing game record counted as the
  // first. That round offers no coupons.
  const bool firstTutorialClaim = UI::Game::BingoGuideMgr::GetGuideStage() == UI::Game::GuideStage::GuideStageOne &&
                                  (!game || game->slotPlayedCount == 1);
  _showCountValue = firstTutorialClaim ? 0 : Coupon::CouponGenerator::GetFinalCouponAddCount();

  if (_randomWindow) {
    // The handlers have to be in place before SetMeta, since the multiplier panel can raise
    // OnDollarBlast while it sets itself up. They hold a bare this, as the panels are children of
    // this overlay.
    _randomWindow->OnDollarBlast = [this] { OnDollarBlast(); };
    _randomWindow->OnClaim = [this](const SlotMeta& meta) { OnClaim(meta); };
    _randomWindow->OnMulClaim = [this](const SlotMeta& meta, int mul) { OnMulClaim(meta, mul); };
  }
  if (_singleWindow) _singleWindow->OnSlotRewardClaim = [this](const SlotMeta& meta) { OnSlotRewardClaim(meta); };
}

void RandomWindowWrapper::OnDispose() {
  // The panels go with this overlay: a multiplied claim still spinning or
  // counting up is claimed now, then whatever waits on a fade is paid.
  _disposing = true;
  // This comes before Settle because it can start a new claim. With _disposing set, such a
  // bingo-card claim skips its fade and pays inside the call; Settle then finds the record done
  // and does nothing.
  if (_randomWindow) _randomWindow->SettleClaim();
  Settle();
  // Reaches the timers created with this overlay as owner, those of the dollar blast. The timers
  // of ShowSingleReward and of the power-ups have no owner and run on.
  if (Tavel::TimerManager::HasInstance()) Tavel::TimerManager::Instance()->CancelOwnerTimers(this);
  OnWrapperHide = nullptr;
  gui::Component::OnDispose();
}

// The record is shared, so a fade callback can still look at it after the overlay has gone. It
// replaces any earlier one, which _claimed keeps from happening to a claim still waiting.
std::shared_ptr<RandomWindowWrapper::PendingClaim> RandomWindowWrapper::BeginPending(std::function<void()> settle) {
  _pending = std::make_shared<PendingClaim>();
  _pending->settle = std::move(settle);
  return _pending;
}

// Decides who carries out a waiting claim: the first caller gets true and must pay, later ones get
// false. Clearing settle also lets go of what it captured.
bool RandomWindowWrapper::Take(PendingClaim& pending) {
  if (pending.done) return false;
  pending.done = true;
  pending.settle = nullptr;
  return true;
}

void RandomWindowWrapper::Settle() {
  if (!_pending) return;
  // Copied first, because Take empties the stored function.
  std::function<void()> settle = _pending->settle;
  if (Take(*_pending) && settle) settle();
}

// Wraps a function so that it runs only while this overlay lives, which is what allows fn to hold
// a bare this. The check is made at the call, not when the wrapper is created.
std::function<void()> RandomWindowWrapper::Guard(std::function<void()> fn) const {
  std::weak_ptr<void> alive = lifetime();
  return [alive = std::move(alive), fn = std::move(fn)] {
    if (!alive.expired() && fn) fn();
  };
}

void RandomWindowWrapper::SetMeta(const SlotMeta& meta, UI::Main::HeaderNavBar* navBar) {
  gui::Root* root = gui::Root::Instance();
  const UI::Main::Vector3 screenCentre{root->width() / 2, root->height() / 2, 0};
  // Both panels are set up whichever will be shown. The coupon state goes in before the reward,
  // the order the multiplier panel expects.
  if (_randomWindow) {
    _randomWindow->SetCouponState(_showCountValue, navBar, screenCentre);
    _randomWindow->SetMeta(meta);
  }
  if (_singleWindow) _singleWindow->SetMeta(meta);
  _navBar = navBar;
  // A task reward goes to the multiplier panel whatever its type; otherwise the type decides. Only
  // the panel that is shown gets OnShown.
  if (meta.IsFromTask() || UI::Slot::IsMultiplierKind(meta.type)) {
    if (_show) _show->SetSelectedIndex(0);
    if (_randomWindow) _randomWindow->OnShown();
  } else {
    if (_show) _show->SetSelectedIndex(1);
    if (_singleWindow) _singleWindow->OnShown();
  }
}

void RandomWindowWrapper::Hide(bool isResume) {
  // Marked before the handler is called, so a further Hide from inside it, or from a late
  // callback, reports nothing.
  if (_hidden) return;
  _hidden = true;
  if (OnWrapperHide) {
    // The handler may remove this overlay; keep it alive through the call.
    OnWrapperHideFn fn = OnWrapperHide;
    // Runs the local copy, since a disposal during the call clears OnWrapperHide and would destroy
    // the function being executed.
    fn(isResume);
  }
}

void RandomWindowWrapper::OnClaim(const SlotMeta& meta) {
  StaticsClaimSlotReward(meta);
  NoramlClaim(meta);
}

void RandomWindowWrapper::OnMulClaim(const SlotMeta& meta, int mulValue) {
  StaticsClaimSlotReward(meta);
  MulClaim(meta, mulValue);
}

// A normal claim is a multiplied one with factor 1 and so passes the same guard and payment code.
void RandomWindowWrapper::NoramlClaim(const SlotMeta& meta) { MulClaim(meta, 1); }

void RandomWindowWrapper::MulClaim(const SlotMeta& meta, int mulValue) {
  // One claim per overlay, whatever reaches here twice.
  if (_claimed) {
    engine::Log::Warning("RandomWindowWrapper: a second claim of {} refused", meta.ToString());
    return;
  }
  // The fly-in or reward view may end after the overlay has gone; the payment then still happens
  // and only the hiding is left out.
  std::function<void()> hide = Guard([this] { Hide(true); });
  switch (meta.type) {
    case RewardType::RewardTypeBingoCard: {
      _claimed = true;
      // Two ways to the same payment: settle pays without a view, for a disposal during the fade,
      // and pay adds the reward view and then hides. Take in each path lets only one of them add
      // the cards.
      auto pending = BeginPending([mulValue] { PayBingoCard(mulValue); });
      auto pay = [pending, mulValue, hide] {
        if (!Take(*pending)) return;
        PayBingoCard(mulValue);
        ShowSingleReward(0, hide);
      };
      // An overlay that is going starts no fade and pays through Settle. If no tween could be
      // made, the claim goes on at once instead of waiting for a completion that will not come.
      auto fade = _disposing ? nullptr
                             : Util::TweenCreator::CreateAlphaTween(_randomWindow, 0, kFadeSeconds, tween::Ease::OutQuad);
      if (fade) {
        fade->OnComplete(pay);
      } else if (_disposing) {
        Settle();
      } else {
        pay();
      }
      break;
    }
    case RewardType::RewardTypeCash:
    case RewardType::RewardTypeGold: {
      _claimed = true;
      const RewardType type = meta.type;
      // Task rewards part here because their plain value is already paid; the path below would pay
      // it again.
      if (meta.IsFromTask()) {
        // Paid now; the fly-in shows it and the top bar counts it as it lands.
        const int64_t whole = PayTaskMultiplier(meta, mulValue);
        // The money is already stored, so this callback only announces and records it. It captures
        // values and the guarded hide, not the overlay itself.
        Util::FlyManager::ShowFlyReward([type, whole, hide] {
          Data::RewardData::Announce(type);
          Data::GameRewardMgr::AddReward(type, whole);
          hide();
        }, type, _navBar, GetCenterPos());
        break;
      }
      // Here the payment itself is made in the callback. It works on copies of the reward and
      // multiplier, so it does not need the overlay to be alive.
      Util::FlyManager::ShowFlyReward([meta, mulValue, hide] {
        if (meta.type == RewardType::RewardTypeCash) {
          PayDollar(meta, mulValue);
        } else {
          PayGold(meta, mulValue);
        }
        hide();
      }, type, _navBar, GetCenterPos());
      break;
    }
    default:
      // _claimed stays false on this path: nothing was paid, and a later claim is not refused.
      engine::Log::Warning("RandomWindowWrapper: no multiplied claim for {}", meta.ToString());
      break;
  }
}

void RandomWindowWrapper::AddGold(const SlotMeta& meta, int mul) { PayGold(meta, mul); }
void RandomWindowWrapper::AddDollar(const SlotMeta& meta, int mul) { PayDollar(meta, mul); }
void RandomWindowWrapper::AddBingoCard(int mul) { PayBingoCard(mul); }

void RandomWindowWrapper::AddCoupon(int couponAddValue) {
  if (Data::RewardData* reward = Data::DataMgr::Instance().Reward) {
    reward->AddCoupon(Data::RewardFrom::SlotMachine, couponAddValue);
  } else {
    engine::Log::Error("RandomWindowWrapper: no reward record, {} coupons not added", couponAddValue);
  }
  Data::GameRewardMgr::AddReward(RewardType::RewardTypeCoupon, couponAddValue);
  Sdk::DebugUtils::Log("RandomWindowWrapper AddCoupon: {} couponCount: {}", couponAddValue,
                       Data::DataMgr::Instance().Reward ? Data::DataMgr::Instance().Reward->couponCount : 0);
}

// Shows the effect 1 s after the request and removes it 3 s later, about 4 s in all. Both timers
// are owned and guarded, so neither acts on an overlay that has gone.
void RandomWindowWrapper::OnDollarBlast() {
  auto timer = Tavel::TimerManager::Once(1.0f, Guard([this] {
    gui::Owned<gui::Object> blast = gui::Package::CreateObject("random", "dollarBlast");
    if (!blast) return;
    // A handle instead of a pointer, because the effect may be disposed before its timer fires;
    // get() then gives null.
    gui::Ref<gui::Object> shown = AddChild(std::move(blast))->handle();
    Tavel::TimerManager::Once(3.0f, Guard([shown] {
      if (gui::Object* b = shown.get()) b->Dispose();
    }), false, this).Start();
  }), false, this);
  timer.Start();
}

void RandomWindowWrapper::OnSlotRewardClaim(const SlotMeta& meta) {
  // Refused before the statistics call, so a repeated claim is not reported a second time.
  if (_claimed) {
    engine::Log::Warning("RandomWindowWrapper: a second claim of {} refused", meta.ToString());
    return;
  }
  StaticsClaimSlotReward(meta);
  std::function<void()> hide = Guard([this] { Hide(true); });
  switch (meta.type) {
    case RewardType::RewardTypeAmazon:
      // Granted before any view or delay, so this kind needs no pending record: a disposal during
      // the reward view cannot lose the point.
      _claimed = true;
      // One point per win, whatever the row's count says.
      if (Data::RewardData* reward = Data::DataMgr::Instance().Reward) reward->AddAmazonCard(1);
      Data::GameRewardMgr::AddReward(RewardType::RewardTypeAmazon, 1);
      ShowSingleReward(1, hide);
      break;
    case RewardType::RewardTypeIPhone: {
      _claimed = true;
      // Read once, so that the settle and the animated path grant the same kind even if the state
      // changes during the fade.
      const bool big = UI::Iphone::IphoneFunUtil::IsOpenIphoneFun();
      // Without a container the pieces are granted at once, with no views.
      auto pending = BeginPending([big, meta] {
        if (big) {
          UI::Iphone::IphoneFunUtil::SwitchBig(nullptr, nullptr);
        } else {
          UI::Iphone::IphoneFunUtil::Normal(nullptr, meta, nullptr);
        }
      });
      // Does the same lifetime check as Guard, which cannot be used here because the function
      // takes the isResume argument.
      UI::Iphone::OnWrapperHide onHide = [alive = std::weak_ptr<void>(lifetime()), this](bool isResume) {
        if (!alive.expired()) Hide(isResume);
      };
      auto claim = [this, pending, big, meta, onHide] {
        // Also protects the bare this used below: disposal settles the record first, so after it
        // Take fails and the overlay is not touched.
        if (!Take(*pending)) return;
        if (big) {
          UI::Iphone::IphoneFunUtil::SwitchBig(this, onHide);
        } else {
          UI::Iphone::IphoneFunUtil::Normal(this, meta, onHide);
        }
      };
      auto fade = Util::TweenCreator::CreateAlphaTween(_singleWindow, 0, kFadeSeconds, tween::Ease::OutQuad);
      if (fade) {
        fade->OnComplete(claim);
      } else {
        claim();
      }
      break;
    }
    case RewardType::RewardTypeDB:
    case RewardType::RewardTypeDS: {
      _claimed = true;
      const bool big = meta.type == RewardType::RewardTypeDB;
      // The power-up belongs to the round that holds the machine: it outlives
      // this overlay, which goes now, but not the round, or it would land in
      // whatever round came next.
      const gui::Component* holder = parent();
      // Taken before Hide, whose handler may remove the overlay from its parent. The weak pointer
      // watches the round without keeping it alive.
      const std::weak_ptr<void> round = holder ? holder->lifetime() : std::weak_ptr<void>();
      const bool hasRound = holder != nullptr;
      auto roundGone = [round, hasRound, big] {
        // An overlay that had no parent has no round to lose, so its power-up is never held back.
        if (!hasRound || !round.expired()) return false;
        engine::Log::Warning("RandomWindowWrapper: the round went before its {} power-up", big ? "DB" : "DS");
        return true;
      };
      // The machine closes now without resuming; the power-up resumes the
      // round when it ends.
      Hide(false);
      // From here on nothing uses the overlay: the callbacks capture only big and roundGone, and
      // the timer has no owner whose disposal would cancel it.
      Tavel::TimerManager::Once(kPowerUpDelay, [big, roundGone] {
        if (roundGone()) return;
        ShowSingleReward(big ? 3 : 2, [big, roundGone] {
          // Asked a second time because the round can also end while the reward view is showing.
          if (roundGone()) return;
          const int id = big ? UI::Game::GameItemsGenerator::AddMoreCashItemId : UI::Game::GameItemsGenerator::AddCashItemId;
          Tavel::EventManager::TriggerEvent(Constant::Event::OnGameItemTrigger,
                                            UI::Game::GameItemsGenerator::CreateCardGameItem(id, true));
        });
      }).Start();
      break;
    }
    default:
      engine::Log::Warning("RandomWindowWrapper: no single claim for {}", meta.ToString());
      break;
  }
}

// Shows the picture for one reward and calls back after a fixed time. The claims here pass 0 for
// bingo cards, 1 for Amazon, 2 for DS and 3 for DB. The callback runs even if the view could not
// be made, so a missing view never holds up the rest of a claim.
void RandomWindowWrapper::ShowSingleReward(int img, std::function<void()> callback) {
  // The claim's own overlay, shipped with the claim panels (the round's
  // "game" package has a "singleReward" of its own for the extra balls).
  gui::Ref<gui::Object> shown;
  if (gui::Owned<gui::Object> made = gui::Package::CreateObject("random", "singleReward")) {
    made->MakeFullScreen();
    if (gui::Component* com = made->asComponent()) {
      if (gui::Controller* c = com->GetController("img")) c->SetSelectedIndex(img);
    }
    // Placed on the root's top layer, not in this overlay, so it stays visible when the overlay is
    // closed or fading.
    shown = gui::Root::Instance()->topLayer()->AddChild(std::move(made))->handle();
  } else {
    engine::Log::Warning("RandomWindowWrapper: no singleReward to show reward {}", img);
  }
  Tavel::TimerManager::Once(kSingleRewardSeconds, [shown, callback = std::move(callback)] {
    // The view may have been disposed by then; the handle gives null and only the callback is left
    // to run.
    if (gui::Object* obj = shown.get()) obj->Dispose();
    if (callback) callback();
  }).Start();
}

// The point where fly-ins start, in root coordinates: the icon's centre on the single panel's
// page, otherwise the centre of the multiplier panel's top part. Without a panel to ask it is 0,
// 0.
UI::Main::Vector3 RandomWindowWrapper::GetCenterPos() const {
  gui::Vec2 p{};
  if (_show && _show->selectedIndex() == 1 && _singleWindow) {
    p = _singleWindow->IconCenter();
    p = _singleWindow->LocalToRoot(p);
  } else if (_randomWindow) {
    const UI::Main::Vector3 top = _randomWindow->GetTopCenter();
    p = _randomWindow->LocalToRoot({top.x, top.y});
  }
  return {p.x, p.y, 0};
}

void RandomWindowWrapper::StaticsClaimSlotReward(const SlotMeta& meta) {
  // Task rewards use the same overlay but are not won on the slot machine, so they stay out of
  // this count.
  if (meta.IsFromTask()) return;
  const Sdk::StringPairs expands{{"reward", Util::CommonUtil::GetSlotRewardStr(meta)}};
  Sdk::SdkMgr::Instance().Statics512("get_slot_reward", "", "", &expands);
}

}  // namespace UI::RandomWin

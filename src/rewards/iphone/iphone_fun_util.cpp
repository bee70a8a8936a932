/*
 * Plays the two phone-piece claims as chains of timers over views added to the caller's container.
 * Normal records its piece at kPieceAt, then has the view look the piece up and the image fly to
 * it; SwitchBig hands the drawing, granting and landing to PuzzleFly and cleans up afterwards.
 * Timer callbacks hold handles to the views instead of raw pointers, because the overlay can be
 * torn down between two steps, and look them up again before use. The bookkeeping doesn't depend
 * on those lookups, so a claim still counts when its views are gone.
 */
#include "rewards/iphone/iphone_fun_util.h"

#include <memory>

#include "data/records/data_mgr.h"
#include "data/records/game_reward_mgr.h"
#include "framework/timer_manager.h"
#include "framework/tween/tween_creator.h"
#include "game/util/sound_util.h"
#include "game/util/vibrate_util.h"
#include "platform/engine/log.h"
#include "platform/tween/factory.h"
#include "platform/ui/controller.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "rewards/iphone/logic/iphone_puzzle_generator.h"
#include "rewards/iphone/logic/puzzle_grant.h"
#include "rewards/iphone/puzzle_claim_window.h"
#include "rewards/iphone/puzzle_claim_window_big.h"
#include "rewards/iphone/puzzle_fly.h"
#include "rewards/iphone/puzzle_mask.h"
#include "rewards/logic/slot_reward_generator.h"

namespace UI::Iphone {

namespace {

using Constant::RewardType;

// Pages of the "img" controller on game/singleReward: one for the single piece, one for the
// three-piece claim.
constexpr int kOnePiecePage = 5;
constexpr int kThreePiecesPage = 6;
constexpr float kPieceFlySeconds = 0.8f;

// The "game" reward overlay full screen on the given page, above the view.
gui::Component* AddSingleReward(gui::Component* container, int page) {
  auto made = gui::Package::CreateObjectAs<gui::Component>("game", "singleReward");
  if (!made) {
    engine::Log::Warning("IphoneFunUtil: no game/singleReward");
    return nullptr;
  }
  made->MakeFullScreen();
  made->SetTouchable(false);
  if (gui::Controller* img = made->GetController("img")) img->SetSelectedIndex(page);
  return container->AddChild(std::move(made));
}

template <typename View>
View* AddView(gui::Component* container, const char* item) {
  auto made = gui::Package::CreateObjectAs<View>("iphone", item);
  if (!made) {
    engine::Log::Error("IphoneFunUtil: no iphone/{}", item);
    return nullptr;
  }
  made->MakeFullScreen();
  made->SetVisible(true);
  return container->AddChild(std::move(made));
}

// Either object may already have gone with its container; its handle then yields null and is
// skipped.
void DisposeViews(const gui::Ref<gui::Object>& single, const gui::Ref<gui::Object>& view) {
  if (gui::Object* s = single.get()) s->Dispose();
  if (gui::Object* v = view.get()) v->Dispose();
}

// Marks the piece owned but leaves the round's tally to Normal's finish; PuzzleGrant::Grant does
// both, so using it here as well would count the piece twice.
void AddPiece(int num) {
  if (Data::IphonePuzzleData* data = PuzzleMask::Record("IphoneFunUtil")) data->AddPuzzle(num);
}

// The piece image to its target, fading and shrinking.
void FlyPiece(gui::Object* piece, const PuzzleClaimWindow& view) {
  if (!piece) return;
  using Util::TweenCreator::CreateAlphaTween;
  using Util::TweenCreator::CreatePositionTween;
  using Util::TweenCreator::CreateScaleTween;
  auto seq = tween::NewSequence();
  // Without a target the piece stays where it is and just fades and shrinks.
  if (view.hasTarget() && piece->parent()) {
    // The image's centre lands on the piece's centre.
    const gui::Vec2 local = piece->parent()->RootToLocal({view.targetPos.x, view.targetPos.y});
    // The tween moves the top-left corner, so half the size comes off: a 100 x 80 image bound for
    // (300, 200) goes to (250, 160).
    seq->Append(CreatePositionTween(piece, {local.x - piece->width() / 2, local.y - piece->height() / 2},
                                    kPieceFlySeconds, tween::Ease::OutQuart));
  }
  seq->Join(CreateAlphaTween(piece, 0, kPieceFlySeconds, tween::Ease::OutQuart))
      .Join(CreateScaleTween(piece, {0.5f, 0.5f}, kPieceFlySeconds, tween::Ease::OutQuart));
}

}  // namespace

bool IphoneFunUtil::IsOpenIphoneFun() { return UI::Slot::SlotRewardGenerator::IsBigPhoneSwitchOn(); }

void IphoneFunUtil::Normal(gui::Component* container, const UI::Slot::SlotMeta& slotMeta,
                           OnWrapperHide onWrapperHide) {
  const int num = slotMeta.num;
  if (!container) {
    PuzzleGrant::Grant({num});
    return;
  }
  PuzzleClaimWindow* view = AddView<PuzzleClaimWindow>(container, "puzzleClaimWindow");
  if (!view) {
    // Nothing to show it on: the piece is still the player's.
    PuzzleGrant::Grant({num});
    if (onWrapperHide) onWrapperHide(true);
    return;
  }
  gui::Component* single = AddSingleReward(container, kOnePiecePage);
  gui::Object* piece = single ? single->FindChild("n6") : nullptr;

  const gui::Ref<gui::Object> viewRef = view->handle();
  const gui::Ref<gui::Object> singleRef = single ? single->handle() : gui::Ref<gui::Object>();
  const gui::Ref<gui::Object> pieceRef = piece ? piece->handle() : gui::Ref<gui::Object>();
  const gui::Ref<PuzzleClaimWindow> claimRef = view->handleAs<PuzzleClaimWindow>();
  // The view's own timer ends the claim; whatever it finds still there goes.
  auto finish = [viewRef, singleRef, onWrapperHide] {
    DisposeViews(singleRef, viewRef);
    if (onWrapperHide) onWrapperHide(true);
    // The tally goes up here, once, whichever timer runs finish: the view's own or the substitute
    // started when the view has gone.
    Data::GameRewardMgr::AddReward(RewardType::RewardTypeIPhone, 1);
  };
  // The view's timer has been running since the view was built, so this one has to fire before
  // kDismissSeconds: at 1.0 s of 2.0 s it leaves 1.0 s for the 0.8 s flight.
  Tavel::TimerManager::Once(kPieceAt, [num, claimRef, pieceRef, finish] {
    Util::SoundUtil::IphonePieceAdd();
    // Recorded before setNum, which reads the side's count from the record and sets a target only
    // for an owned piece; FlyPiece in turn needs the position setNum found.
    AddPiece(num);
    if (PuzzleClaimWindow* claim = claimRef.get()) {
      claim->setNum(num);
      FlyPiece(pieceRef.get(), *claim);
      claim->SetOnDismiss(finish);
    } else {
      // The view went early: its timer still calls what it was given.
      Tavel::TimerManager::Once(PuzzleClaimWindow::kDismissSeconds - kPieceAt, finish).Start();
    }
    Util::VibrateUtil::VibrateLight();
  }).Start();
}

void IphoneFunUtil::SwitchBig(gui::Component* container, OnWrapperHide onWrapperHide) {
  if (!container) {
    PuzzleGrant::Grant(IphonePuzzleGenerator::Create());
    return;
  }
  PuzzleClaimWindowBig* view = AddView<PuzzleClaimWindowBig>(container, "puzzleClaimWindowBig");
  // Unlike in Normal, a missing view doesn't cut the claim short: the phones still burst, fade out
  // and grant their pieces.
  if (view) view->SetMask();
  gui::Component* single = AddSingleReward(container, kThreePiecesPage);
  // Burst origin on the UI root: the screen centre, unless the overlay has a "mobile_holder" to
  // take the centre from.
  gui::Vec2 center{gui::Root::Instance()->width() / 2, gui::Root::Instance()->height() / 2};
  if (gui::Object* holder = single ? single->FindChild("mobile_holder") : nullptr) {
    center = PuzzleMask::RootCenter(holder);
  }
  const gui::Ref<gui::Object> viewRef = view ? view->handle() : gui::Ref<gui::Object>();
  const gui::Ref<PuzzleClaimWindowBig> bigRef = view ? view->handleAs<PuzzleClaimWindowBig>() : gui::Ref<PuzzleClaimWindowBig>();
  const gui::Ref<gui::Object> singleRef = single ? single->handle() : gui::Ref<gui::Object>();
  Tavel::TimerManager::Once(kPieceAt, [center, bigRef, viewRef, singleRef, onWrapperHide] {
    PuzzleFly::FlyIphone3Puzzles({center.x, center.y, 0}, bigRef.get(), [viewRef, singleRef, onWrapperHide] {
      // PuzzleFly has granted the pieces and raised the tally by now, so nothing is counted here.
      DisposeViews(singleRef, viewRef);
      if (onWrapperHide) onWrapperHide(true);
    });
  }).Start();
}

}  // namespace UI::Iphone

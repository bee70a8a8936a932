// The main prize window's chip fly animation: the strip with the prize
// slides in and counts up, ten chips fly from the centre into it, and a
// float word shows what was won.
#include <string>

#include "framework/fui/fgui_ext.h"
#include "platform/tween/factory.h"
#include "platform/tween/sequence.h"
#include "platform/ui/loader.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "platform/ui/tweens.h"
#include "prize/data/prize_info_bean.h"
#include "prize/data/prize_reward_bean.h"
#include "prize/real_mgr.h"
#include "prize/real_util.h"
#include "prize/ui/prize_view_util.h"
#include "prize/ui/real_main_dialog.h"

namespace Real::ui {

using Tavel::FGUIExt;
using tween::Ease;

namespace {

constexpr const char* kWinSound = "普通中奖_1";
// Chips leave 0.01 s apart: the first at 1.0 s and the tenth at 1.09 s.
constexpr int kChipCount = 10;

// The prize's pictures on a "PrizeIcon" held by the loader at path.
void ShowPrizePictures(const gui::Object* parent, const std::string& loaderPath, const data::PrizeInfoBean& info) {
  // The loader holds its own component with the two pictures; if either the loader or that
  // component is missing, nothing is set.
  auto* loader = FGUIExt::GetComponet<gui::Loader>(parent, loaderPath);
  gui::Component* pictures = loader ? loader->component() : nullptr;
  if (!pictures) return;
  SetURLAt(pictures, "icon", info.iconUrl);
  SetURLAt(pictures, "iconChip", info.chipIconUrl);
}

}  // namespace

// Starts several independent animations for one win and returns at once. They share a clock: the
// chips land at 1.0 s, just when the count changes, and the strip stays until 1.5 s, after the
// bounce has ended at 1.4 s. A change to one duration has to be matched in the others.
void RealMainDialog::ShowRewardFlyAnimation(const data::PrizeRewardBean& rewardBean) {
  const data::PrizeInfoBean* info = _manager->GetPrizeInfoById(rewardBean.prizeId);
  gui::Component* content = contentPane();
  gui::Component* strip = FGUIExt::GetChild(content, "rewardNode");
  gui::Component* target = FGUIExt::GetChild(content, "targetNode");
  // An unknown prize or a missing node skips the whole effect, sound included, before anything has
  // been created.
  if (!info || !strip || !target) return;
  RealUtil::PlayFGuiSound(RealMgr::UiPackageName, kWinSound);

  ShowPrizePictures(strip, "iconNode/loader", *info);
  ShowFlyText(target, rewardBean.rewardCount);

  // The strip slides in from the left, waits and slides back.
  const float away = -50 - strip->width();
  // A second win may come while the strip is still moving. The old slide is stopped and the strip
  // put back outside, so two sequences don't pull at the same x. A strip 400 wide starts at -450,
  // which leaves 50 units between it and the edge.
  gui::tweens::Kill(strip);
  strip->SetXY(away, target->y());
  auto slide = tween::NewSequence();
  slide->Append(gui::tweens::MoveX(strip, 0, 0.5f)->SetEase(Ease::OutQuart))
      .AppendInterval(1.0f)
      .Append(gui::tweens::MoveX(strip, away, 0.5f)->SetEase(Ease::OutQuart));
  // Unscaled time keeps the animation going when the time scale is changed. The target is what
  // Kill looks for, here and in OnHide.
  slide->SetUnscaled(true).SetTarget(strip);

  // The count shows what was held before, then the new count with a bounce.
  if (gui::Object* title = strip->FindChild("title")) {
    gui::tweens::Kill(title);
    // The killed sequence may have stopped in mid-bounce, so the scale goes back to 1 first.
    title->SetScale(1);
    // The win must already be in curCount when this runs: with 12 held and 2 won, the title shows
    // 10 and changes to 12 a second later.
    title->SetText(RealUtil::FormatCount(info->curCount - rewardBean.rewardCount));
    // Copied now, so the callback shows this win's total and doesn't touch the bean later.
    const std::string now = info->curCountStr;
    // The callback holds a handle and not the raw pointer, so a title that has gone by then is
    // skipped.
    gui::Ref<gui::Object> titleRef = title->handle();
    auto count = tween::NewSequence();
    count->AppendInterval(1.0f)
        .AppendCallback([titleRef, now] {
          if (gui::Object* t = titleRef.get()) t->SetText(now);
        })
        .Append(gui::tweens::Scale(title, 1.5f, 0.2f)->SetEase(Ease::OutBounce))
        .Append(gui::tweens::Scale(title, 1.0f, 0.2f));
    count->SetUnscaled(true).SetTarget(title);
  }

  // Ten chips from the centre of the screen into the strip's picture.
  gui::Root* root = gui::Root::Instance();
  // The landing point is taken from the fixed target node, because the strip itself is still
  // outside the screen at this moment. Without an "iconNode" the target's own origin is used.
  gui::Object* iconNode = target->FindChild("iconNode");
  const gui::Vec2 to = iconNode ? iconNode->LocalToRoot({iconNode->width() / 2, iconNode->height() / 2})
                                : target->LocalToRoot({0, 0});
  for (int k = 0; k < kChipCount; ++k) {
    auto made = gui::Package::CreateObjectAs<gui::Component>(RealMgr::UiPackageName, "PrizeChip");
    // One failed chip ends the loop, as the next would come from the same package item.
    if (!made) break;
    gui::Component* chip = static_cast<gui::Component*>(root->AddChild(std::move(made)));
    ShowPrizePictures(chip, "loader", *info);
    // The pivot also serves as the anchor, so the position below and the flight's end refer to the
    // chip's centre, and scaling leaves it in place.
    chip->SetPivot(0.5f, 0.5f, true);
    chip->SetXY(root->width() / 2, root->height() / 2);
    chip->SetScale(3);
    gui::tweens::Move(chip, to, 1.0f)->SetEase(Ease::OutQuart).SetUnscaled(true);
    gui::tweens::Scale(chip, 1.0f, 1.0f)->SetEase(Ease::OutQuart).SetUnscaled(true);
    gui::Ref<gui::Object> chipRef = chip->handle();
    const float leave = 1.0f + 0.01f * static_cast<float>(k);
    // The chip grows again as it leaves. The fade below takes 0.2 s and this 0.3 s, so the chip is
    // already invisible when it is disposed of, the last one at 1.39 s.
    gui::tweens::Scale(chip, 3.0f, 0.3f)
        ->SetDelay(leave)
        .SetUnscaled(true)
        .OnComplete([chipRef] {
          if (gui::Object* c = chipRef.get()) c->Dispose();
        });
    gui::tweens::Fade(chip, 0.0f, 0.2f)->SetDelay(leave).SetUnscaled(true);
  }
}

// The word is a child of the root, placed once from the node's position, and disposes of itself at
// the end of its rise.
void RealMainDialog::ShowFlyText(gui::Component* node, float rewardCount) {
  auto made = gui::Package::CreateObjectAs<gui::Component>(RealMgr::UiPackageName, "FloatWord");
  if (!made || !node) return;
  gui::Root* root = gui::Root::Instance();
  gui::Component* word = static_cast<gui::Component*>(root->AddChild(std::move(made)));
  SetTextAt(word, "title", "+" + RealUtil::FormatCount(rewardCount));
  const gui::Vec2 origin = node->LocalToRoot({0, 0});
  // With the node at y 300 the word starts at 480, rises to 430, rests, and goes on to 380, which
  // it reaches after 0.9 s.
  const float y0 = origin.y + 180;
  word->SetXY(origin.x - 30, y0);
  gui::Ref<gui::Object> wordRef = word->handle();
  auto rise = tween::NewSequence();
  rise->Append(gui::tweens::MoveY(word, y0 - 50, 0.5f))
      .AppendInterval(0.2f)
      .Append(gui::tweens::MoveY(word, y0 - 100, 0.2f))
      .AppendCallback([wordRef] {
        if (gui::Object* w = wordRef.get()) w->Dispose();
      });
  rise->SetEase(Ease::InSine).SetUnscaled(true).SetTarget(word);
  auto fade = tween::NewSequence();
  // Starts with the second rise at 0.7 s and ends at 0.85 s, shortly before the word is disposed
  // of.
  fade->AppendInterval(0.7f).Append(gui::tweens::Fade(word, 0.0f, 0.15f));
  fade->SetUnscaled(true).SetTarget(word);
}

}  // namespace Real::ui

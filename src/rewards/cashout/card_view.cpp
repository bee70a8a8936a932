/*
 * Fills the widgets that cash-out cards have in common and works out the dollar amounts they show.
 * Both bar setters go through Bar, which also picks the page, and the two dollar helpers read the
 * loaded reward record, taking zero dollars when there is none. A card that lacks one of the named
 * children just goes without that part.
 */
#include "rewards/cashout/card_view.h"

#include "data/records/data_mgr.h"
#include "framework/utils/utils.h"
#include "platform/ui/component.h"
#include "platform/ui/controller.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/text_field.h"
#include "rewards/cashout/logic/withdraw_constant.h"

namespace UI::Cashout::CardView {

namespace {
gui::ProgressBar* Bar(gui::Component* card, double max, double value, int page) {
  auto* bar = card ? card->GetChildAs<gui::ProgressBar>("bar") : nullptr;
  if (!bar) return nullptr;
  bar->SetMax(max);
  bar->SetValue(value);
  if (gui::Controller* c1 = bar->GetController("c1")) c1->SetSelectedIndex(page);
  return bar;
}
}  // namespace

void SetBar(gui::Component* card, double max, double value) { Bar(card, max, value, 0); }

void SetDollarBar(gui::Component* card, double max, double value, const std::string& dollarTitle) {
  // Bar returns null for a null card or a card without a bar, and then the title is skipped too.
  if (gui::ProgressBar* bar = Bar(card, max, value, 1)) {
    if (auto* t = bar->GetChildAs<gui::TextField>("dollar_title")) t->SetText(dollarTitle);
  }
}

std::string DollarTitle(float dollarsNeeded) {
  const Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  const std::string held = reward ? reward->GetDollarStr() : Other::Utils::DollarValueToStr(0.0f);
  return held + "/" + Other::Utils::DollarValueToStr(dollarsNeeded);
}

double HeldDollars() {
  const Data::RewardData* reward = Data::DataMgr::Instance().Reward;
  if (!reward) return 0;
  // Both sides become float before the division, so the fraction is kept whatever the field types
  // are.
  return static_cast<double>(static_cast<float>(reward->dollar) / static_cast<float>(Constant::Withdraw::DollarUnit));
}

void SetCouponCounter(gui::Component* coupon, int value, int max) {
  if (!coupon) return;
  if (auto* progress = coupon->GetChildAs<gui::TextField>("progress")) {
    progress->SetVar("value", std::to_string(value)).SetVar("max", std::to_string(max));
    progress->FlushVars();
  }
  // Holding exactly max is enough: 3 of 3 selects page 1, 2 of 3 page 0.
  if (gui::Controller* color = coupon->GetController("color")) color->SetSelectedIndex(value >= max ? 1 : 0);
}

}  // namespace UI::Cashout::CardView

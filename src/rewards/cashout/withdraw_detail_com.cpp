/*
 * Lists the stored withdraws as they are when the component is constructed. RowsOf copies the
 * entries to show into _data, and the list calls RenderListItem to fill a row from that copy by
 * index. Leaving goes through the back button, the "out" transition if there is one, and then
 * OnWithdrawDetailHide, where the owner removes the component.
 */
#include "rewards/cashout/withdraw_detail_com.h"

#include "data/records/data_mgr.h"
#include "platform/ui/button.h"
#include "platform/ui/controller.h"
#include "platform/ui/list.h"
#include "platform/ui/transition.h"
#include "rewards/cashout/withdraw_detail_item.h"
#include "rewards/coupon/quick_queue_util.h"
#include "sdk/sdk_mgr.h"

namespace UI::Cashout {

using Data::WithdrawDetail;

std::vector<WithdrawDetail> WithdrawDetailCom::RowsOf(const std::vector<WithdrawDetail>& stored, bool queueOpen) {
  std::vector<WithdrawDetail> rows;
  rows.reserve(stored.size());
  // Starting at true means nothing is left out while the queue is open. With it closed, small,
  // coin, small becomes coin, small: only the first small entry goes.
  bool skipped = queueOpen;
  for (const WithdrawDetail& d : stored) {
    if (!skipped && d.type == WithdrawDetail::WITHDRAW_SMALL) {
      skipped = true;
      continue;
    }
    rows.push_back(d);
  }
  return rows;
}

void WithdrawDetailCom::OnConstructed() {
  const Data::WithdrawData* stored = Data::DataMgr::Instance().WithdrawData;
  _controller = GetController("recordStatus");
  _backBtn = GetChildAs<gui::Button>("back");
  if (_backBtn) {
    _backBtn->onClick().Add([this] {
      // Further clicks during the transition are ignored; otherwise it would restart and the owner
      // could be told twice.
      if (_leaving) return;
      _leaving = true;
      auto done = [this] {
        if (OnWithdrawDetailHide) OnWithdrawDetailHide();
      };
      if (gui::Transition* out = GetTransition("out")) {
        out->Play(done);
      } else {
        done();
      }
    });
    if (const int notch = Sdk::SdkMgr::Instance().GetNotchScreen(); notch > 0) {
      _backBtn->SetXY(_backBtn->x(), _backBtn->y() + static_cast<float>(notch));
    }
  }
  // The back button is wired above this return, so the empty page can be left as well.
  if (!stored || !stored->datas || stored->datas->empty()) {
    if (_controller) _controller->SetSelectedIndex(1);
    return;
  }
  if (_controller) _controller->SetSelectedIndex(0);
  _data = RowsOf(*stored->datas, Coupon::QuickQueueUtil::Instance().isQueueOpen);
  _list = GetChildAs<gui::List>("container/list");
  if (!_list) return;
  _list->SetVirtual();
  _list->SetItemRenderer([this](int index, gui::Object* item) { RenderListItem(index, item); });
  // Set last, so the renderer and _data are ready when the list first asks for rows.
  _list->SetNumItems(static_cast<int>(_data.size()));
}

void WithdrawDetailCom::RenderListItem(int index, gui::Object* item) {
  auto* row = dynamic_cast<WithdrawDetailItem*>(item);
  if (!row || index < 0 || index >= static_cast<int>(_data.size())) return;
  // The name follows the index, so a reused row is renamed for the entry it now shows.
  row->SetName("row" + std::to_string(index));
  row->InitView(_data[static_cast<size_t>(index)]);
}

}  // namespace UI::Cashout

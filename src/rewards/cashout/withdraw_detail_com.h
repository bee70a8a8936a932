#pragma once
// The withdraw record list ("ui://withdraw/withdrawDetailCom"), oldest
// first, as a virtual list: while the small-withdraw queue is closed the
// first small withdraw is left out of the rows (it stays stored).
#include <functional>
#include <vector>

#include "data/records/withdraw_data.h"
#include "platform/ui/component.h"

namespace gui {
class Button;
class Controller;
class List;
}

namespace UI::Cashout {

class WithdrawDetailCom : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://withdraw/withdrawDetailCom";

  std::function<void()> OnWithdrawDetailHide;

  void RenderListItem(int index, gui::Object* item);
  // The entries shown as rows.
  const std::vector<Data::WithdrawDetail>& data() const { return _data; }
  gui::List* list() const { return _list; }

  // The rows of a stored list.
  static std::vector<Data::WithdrawDetail> RowsOf(const std::vector<Data::WithdrawDetail>& stored, bool queueOpen);

 protected:
  void OnConstructed() override;

 private:
  gui::List* _list = nullptr;
  gui::Controller* _controller = nullptr;
  std::vector<Data::WithdrawDetail> _data;
  gui::Button* _backBtn = nullptr;
  bool _leaving = false;
};

}  // namespace UI::Cashout

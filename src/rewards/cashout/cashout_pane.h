#pragma once
// The content of a cash-out window from the package "withdraw", holding a
// reference on the package for the window's life.
namespace gui {
class Window;
}

namespace UI::Cashout {

class CashoutPane {
 public:
  CashoutPane() = default;
  CashoutPane(const CashoutPane&) = delete;
  CashoutPane& operator=(const CashoutPane&) = delete;
  ~CashoutPane() { Release(); }

  // Sets window's content to the package item; fullScreen: sized to the
  // screen and following it. False (logged) when the item is missing.
  bool Load(gui::Window* window, const char* item, bool fullScreen);
  // Drops the package reference (the window's disposal).
  void Release();

 private:
  bool _added = false;
};

}  // namespace UI::Cashout

#pragma once
// STAND-INS for the pop-up windows the main scene and its top bar open,
// until their screens are built: the settings (UI::Game::Window::
// SettingsWindow) and the cash-out screen (UI::Cashout::WithdrawWindow).
// The daily tasks' window is built (game/task/task_window.h, included here
// for the main scene). Each is made and shown the
// way the real one will be (gui::MakeWindow<T>(...)->WrapperShow()); here
// WrapperShow logs and drops the window. Replace each with the real window;
// keep the names and constructors.
#include <string>

#include "game/task/task_window.h"
#include "platform/ui/window.h"

namespace UI::Main {
class HeaderNavBar;
}

namespace UI::Stubs {

class StubWindow : public gui::Window {
 public:
  explicit StubWindow(std::string name) : name_(std::move(name)) {}
  // Logs "<name> stand-in: not built yet" and disposes the window.
  virtual void WrapperShow();
  // Windows asked for in this run, of any stand-in class.
  static int showCount();

 private:
  std::string name_;
};

}  // namespace UI::Stubs

namespace UI::Game::Window {

class SettingsWindow : public UI::Stubs::StubWindow {
 public:
  SettingsWindow() : StubWindow("SettingsWindow") {}
};

}  // namespace UI::Game::Window

namespace UI::Cashout {

class WithdrawWindow : public UI::Stubs::StubWindow {
 public:
  WithdrawWindow() : StubWindow("WithdrawWindow") {}
};

}  // namespace UI::Cashout

#pragma once
// The result of a dialog: which button closed or answered it.
#include <functional>

namespace UI::Base {

// type: 0 close, 1 main or left button, 2 right button.
using OnDialogClick = std::function<void(int type)>;

}  // namespace UI::Base

#pragma once
// Pointer input in logical screen coordinates (720x1280 portrait). The
// window driver and the script runner feed it; a press and release on the
// same object make a click. Points outside the screen are ignored.
//
// Events are queued and dispatched in the UI stage of the next frame (or at
// once by Flush, which the test driver uses).
#include <string>

namespace gui {
class TextInput;
}

namespace gui::Input {
void PointerDown(float x, float y);
void PointerMove(float x, float y);
void PointerUp(float x, float y);

// Keyboard for the focused text input: UTF-8 text, Backspace, Enter.
void TextEntered(const std::string& utf8);
void Backspace();
void Submit();
TextInput* focusedInput();
void SetFocus(TextInput* input);  // null: none

// Dispatches what is queued now.
void Flush();
// Forgets queued events, the press in progress and the focus.
void Clear();
}  // namespace gui::Input

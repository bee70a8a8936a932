/*
 * Expands text templates, measures the result and fits fields to it. TextField keeps the text as
 * set in raw_ and the expanded form in shown_; SetText and FlushVars rebuild the second from the
 * first and vars_, then lay out again. TextInput sends its edits through its own SetText, so the
 * length cap, the single-line rule and onChanged apply to typing and deleting alike.
 */
#include "platform/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/input.h"
#include "platform/ui/internal.h"

namespace gui {
namespace {
TextMeasurer& Measurer() {
  static TextMeasurer m;
  return m;
}

// Bytes in the UTF-8 sequence that starts with c (1 for stray bytes).
int SeqLen(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}

// Takes the widest line and the line count. "Hi" at size 30, not bold, is 2 * 30 * 0.56 = 33.6, so
// 34 wide and, from 37.5, 38 high.
Size Estimate(const std::string& text, float fontSize, bool bold) {
  float lineW = 0, maxW = 0;
  int lines = 1;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // A sequence cut off at the end of the text must not carry i past it.
    int n = std::min<int>(SeqLen(c), static_cast<int>(text.size() - i));
    if (c == '\n') {
      maxW = std::max(maxW, lineW);
      lineW = 0;
      ++lines;
    } else {
      // Wide scripts are about one em; Latin about 0.55 em (bold a little more).
      lineW += fontSize * (n >= 3 ? 1.0f : (bold ? 0.62f : 0.56f));
    }
    i += n;
  }
  maxW = std::max(maxW, lineW);
  return {std::ceil(maxW), std::ceil(lines * fontSize * 1.25f)};
}
}  // namespace

void SetTextMeasurer(TextMeasurer measurer) { Measurer() = std::move(measurer); }

Size MeasureText(const std::string& text, float fontSize, bool bold) {
  if (Measurer()) return Measurer()(text, fontSize, bold);
  return Estimate(text, fontSize, bold);
}

int Utf8Length(const std::string& s) {
  int n = 0;
  for (size_t i = 0; i < s.size(); ++n) i += SeqLen(static_cast<unsigned char>(s[i]));
  return n;
}

std::string Utf8Prefix(const std::string& s, int codePoints) {
  size_t i = 0;
  for (int n = 0; n < codePoints && i < s.size(); ++n) i += SeqLen(static_cast<unsigned char>(s[i]));
  // A truncated last sequence can push i beyond the end, hence the clamp.
  return s.substr(0, std::min(i, s.size()));
}

void TextField::SetText(const std::string& t) {
  raw_ = t;
  std::string shown = Expand();
  if (shown != shown_) {
    shown_ = std::move(shown);
    Changed();  // the same text again draws nothing new
  }
  Relayout();
  OnTextChanged();
}

// Stores the value without redrawing, so several variables can be set before one FlushVars.
TextField& TextField::SetVar(const std::string& name, const std::string& value) {
  vars_[name] = value;
  return *this;
}

void TextField::FlushVars() {
  std::string shown = Expand();
  if (shown != shown_) {
    shown_ = std::move(shown);
    Changed();
  }
  Relayout();
  OnTextChanged();
}

void TextField::ClearVars() {
  vars_.clear();
  FlushVars();
}

std::string TextField::Expand() const {
  // "{name=default}" or "{name}"; anything else between braces stays as is.
  std::string out;
  out.reserve(raw_.size());
  size_t i = 0;
  while (i < raw_.size()) {
    size_t open = raw_.find('{', i);
    if (open == std::string::npos) break;
    size_t close = raw_.find('}', open + 1);
    // An unclosed brace ends the scan, and the rest of the text is copied unchanged after the
    // loop.
    if (close == std::string::npos) break;
    std::string inner = raw_.substr(open + 1, close - open - 1);
    size_t eq = inner.find('=');
    // For "{time=00:00}" the name is "time" and the default "00:00"; without "=" the whole inner
    // text is the name.
    std::string name = inner.substr(0, eq);
    bool valid = !name.empty() && name.find_first_of("{ \t\n") == std::string::npos;
    out.append(raw_, i, open - i);
    if (!valid) {
      out.append(raw_, open, close - open + 1);
    } else {
      auto it = vars_.find(name);
      // Values go straight to the output and are not scanned again, so braces inside a value show
      // as they are.
      if (it != vars_.end()) out += it->second;
      else if (eq != std::string::npos) out += inner.substr(eq + 1);
    }
    i = close + 1;
  }
  out.append(raw_, std::min(i, raw_.size()), std::string::npos);
  return out;
}

void TextField::SetFontSize(float s) {
  fontSize_ = s;
  Changed();
  Relayout();
}

void TextField::SetBold(bool b) {
  bold_ = b;
  Changed();
  Relayout();
}

void TextField::SetAutoSize(AutoSize a) {
  autoSize_ = a;
  Changed();
  Relayout();
}

Size TextField::textSize() const { return MeasureText(shown_, fontSize_, bold_); }

void TextField::Relayout() {
  // Stops re-entry should SetSize below lead back here through a size-change handler.
  if (relayout_) return;
  relayout_ = true;
  if (autoSize_ == AutoSize::Both) {
    Size s = textSize();
    SetSize(s.width, std::max(s.height, fontSize_ * 1.25f));
  } else if (autoSize_ == AutoSize::Height && width() > 0) {
    Size s = textSize();
    // A single line measuring 250 in a field 100 wide needs 3 lines; at size 30 that is 112.5, so
    // 113 high.
    float lines = std::max(1.0f, std::ceil(s.width / width()));
    SetSize(width(), std::ceil(lines * fontSize_ * 1.25f));
  }
  relayout_ = false;
}

void TextField::OnSizeChanged() {}

TextInput::TextInput() { SetSingleLine(true); }

void TextInput::SetText(const std::string& t) {
  std::string cut = maxLength_ > 0 && Utf8Length(t) > maxLength_ ? Utf8Prefix(t, maxLength_) : t;
  // Single line: line breaks become spaces.
  std::replace(cut.begin(), cut.end(), '\n', ' ');
  std::replace(cut.begin(), cut.end(), '\r', ' ');
  // Compared after the cut and before the base class overwrites the raw text, so typing at the cap
  // raises no event.
  bool changed = cut != rawText();
  TextField::SetText(cut);
  if (changed) {
    EventContext ctx;
    ctx.sender = ctx.initiator = this;
    onChanged_.Call(ctx);
  }
}

void TextInput::SetMaxLength(int n) {
  maxLength_ = std::max(0, n);
  // Setting the same text again is enough to trim it, as SetText applies the new cap.
  if (maxLength_ > 0 && Utf8Length(rawText()) > maxLength_) SetText(rawText());
}

bool TextInput::focused() const { return Input::focusedInput() == this; }

void TextInput::TypeText(const std::string& utf8) {
  if (!editable_) return;
  SetText(rawText() + utf8);
}

void TextInput::Backspace() {
  if (!editable_ || rawText().empty()) return;
  // Removes a whole code point: "aé" is three bytes but two characters, so "a" remains.
  SetText(Utf8Prefix(rawText(), Utf8Length(rawText()) - 1));
}

void TextInput::Submit() {
  EventContext ctx;
  ctx.sender = ctx.initiator = this;
  onSubmit_.Call(ctx);
}

}  // namespace gui

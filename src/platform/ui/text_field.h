#pragma once
// Text fields and their templates, and the text measurer.
//
// Templates: a text such as "Time {time=00:00}" shows "Time 00:00" until
// SetVar("time", "01:30") followed by FlushVars() shows "Time 01:30". A
// variable without a default is written "{name}" and shows empty until set.
#include <functional>
#include <map>
#include <string>

#include "platform/ui/object.h"

namespace gui {

// Measures a text of one or more lines ("\n"). The renderer installs the real
// one (SDL_ttf); until then a rough estimate is used.
using TextMeasurer = std::function<Size(const std::string& text, float fontSize, bool bold)>;
void SetTextMeasurer(TextMeasurer measurer);  // empty: back to the estimate
Size MeasureText(const std::string& text, float fontSize, bool bold);

class TextField : public Object {
 public:
  ObjectKind kind() const override { return ObjectKind::Text; }

  // The text as shown (templates applied).
  std::string text() const override { return shown_; }
  void SetText(const std::string& t) override;
  void AppendText(const std::string& t) { SetText(raw_ + t); }
  // The text as set, templates unexpanded.
  const std::string& rawText() const { return raw_; }

  // Template variables: set, then apply with FlushVars.
  TextField& SetVar(const std::string& name, const std::string& value);
  void FlushVars();
  void ClearVars();
  const std::map<std::string, std::string>& vars() const { return vars_; }

  float fontSize() const { return fontSize_; }
  void SetFontSize(float s);
  bool bold() const { return bold_; }
  void SetBold(bool b);
  // Font resource name ("Font/daojishi"); empty: the theme's default.
  const std::string& font() const { return font_; }
  void SetFont(const std::string& f) { font_ = f; Changed(); }
  const ColorValue& color() const { return color_; }
  void SetColor(ColorValue c) { color_ = std::move(c); Changed(); }
  AlignH align() const { return align_; }
  void SetAlign(AlignH a) { align_ = a; Changed(); }
  AlignV verticalAlign() const { return valign_; }
  void SetVerticalAlign(AlignV a) { valign_ = a; Changed(); }
  // Outline (stroke) around the glyphs; width 0 for none.
  float outlineWidth() const { return outlineWidth_; }
  const ColorValue& outlineColor() const { return outlineColor_; }
  void SetOutline(float width, ColorValue c) { outlineWidth_ = width; outlineColor_ = std::move(c); Changed(); }
  AutoSize autoSize() const { return autoSize_; }
  void SetAutoSize(AutoSize a);
  bool singleLine() const { return singleLine_; }
  void SetSingleLine(bool s) { singleLine_ = s; Changed(); }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) { lineSpacing_ = s; Changed(); }
  // Size of the shown text (measured).
  Size textSize() const;

 protected:
  void OnSizeChanged() override;
  virtual void OnTextChanged() {}
  void Relayout();

 private:
  std::string Expand() const;

  std::string raw_, shown_;
  std::map<std::string, std::string> vars_;
  float fontSize_ = 30;
  bool bold_ = false;
  std::string font_;
  ColorValue color_{"#2D2150"};
  AlignH align_ = AlignH::Left;
  AlignV valign_ = AlignV::Top;
  float outlineWidth_ = 0;
  ColorValue outlineColor_;
  AutoSize autoSize_ = AutoSize::None;
  bool singleLine_ = false;
  float lineSpacing_ = 0;
  bool relayout_ = false;
};

// A single-line text input: UTF-8, an optional cap on its length in
// characters, a prompt shown while empty. A click focuses it; keys arrive
// through gui::Input; Enter submits.
class TextInput : public TextField {
 public:
  TextInput();
  ObjectKind kind() const override { return ObjectKind::TextInput; }

  // Sets the text, cut to the cap; calls onChanged when it changed.
  void SetText(const std::string& t) override;
  int maxLength() const { return maxLength_; }  // characters; 0: no cap
  void SetMaxLength(int n);
  const std::string& promptText() const { return prompt_; }
  void SetPromptText(const std::string& p) { prompt_ = p; Changed(); }
  bool editable() const { return editable_; }
  void SetEditable(bool e) { editable_ = e; }
  bool focused() const;

  // Typing: appends (cut to the cap), deletes the last character, submits.
  void TypeText(const std::string& utf8);
  void Backspace();
  void Submit();

  EventListeners& onChanged() { return onChanged_; }
  EventListeners& onSubmit() { return onSubmit_; }

 private:
  int maxLength_ = 0;
  std::string prompt_;
  bool editable_ = true;
  EventListeners onChanged_, onSubmit_;
};

// UTF-8 helpers (code points; invalid bytes count as one each).
int Utf8Length(const std::string& s);
std::string Utf8Prefix(const std::string& s, int codePoints);

}  // namespace gui

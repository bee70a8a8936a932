// Texts: templates, append, auto size with the measurer, input caps in
// characters, typing and submit.
#include "gui_fixture.h"

namespace guitest {
namespace {

// Checks how text fields fill in templates and size themselves, and how inputs cap, edit and
// submit what is typed. Most tests build a field on the spot and call it directly. The last one
// needs a form on stage, because keys reach an input through the focus that a tap gives it.
class TextTest : public GuiFixture {};

TEST_F(TextTest, TemplatesShowDefaultsUntilVariablesAreApplied) {
  auto t = gui::MakeObject<gui::TextField>();
  t->SetText("Ends in {time=00:00}, {who} {not a var} {=x}");
  // The time falls back to its default; who has none and leaves nothing, hence the two spaces.
  // Braces without a valid name stay as written.
  EXPECT_EQ(t->text(), "Ends in 00:00,  {not a var} {=x}");
  t->SetVar("time", "01:30").SetVar("who", "you");
  EXPECT_EQ(t->text(), "Ends in 00:00,  {not a var} {=x}");  // not yet applied
  t->FlushVars();
  EXPECT_EQ(t->text(), "Ends in 01:30, you {not a var} {=x}");
  EXPECT_EQ(t->rawText(), "Ends in {time=00:00}, {who} {not a var} {=x}");
  // A new text keeps the variables.
  t->SetText("{time}");
  // The kept variable fills the new text at once, with no FlushVars.
  EXPECT_EQ(t->text(), "01:30");
  t->ClearVars();
  EXPECT_EQ(t->text(), "");
}

TEST_F(TextTest, UnclosedBraceStaysAsText) {
  auto t = gui::MakeObject<gui::TextField>();
  t->SetText("a {b=1");
  EXPECT_EQ(t->text(), "a {b=1");
}

TEST_F(TextTest, AppendAndAutoSizeUseTheMeasurer) {
  // Width is bytes times font size, doubled for bold, so the expected widths are exact: 5 * 10 =
  // 50, then 100.
  gui::SetTextMeasurer([](const std::string& s, float size, bool bold) {
    return gui::Size{static_cast<float>(s.size()) * size * (bold ? 2 : 1), size};
  });
  auto t = gui::MakeObject<gui::TextField>();
  t->SetFontSize(10);
  t->SetAutoSize(gui::AutoSize::Both);
  t->SetText("abc");
  t->AppendText("de");
  EXPECT_EQ(t->text(), "abcde");
  EXPECT_FLOAT_EQ(t->width(), 50);
  t->SetBold(true);
  EXPECT_FLOAT_EQ(t->width(), 100);
  t->SetAutoSize(gui::AutoSize::None);
  t->SetText("x");
  // Without auto size the old width stays; the bold "x" would measure 20.
  EXPECT_FLOAT_EQ(t->width(), 100);
  // The measurer is shared by all texts, so it is cleared here; an empty one brings back the
  // built-in estimate.
  gui::SetTextMeasurer({});
  // The estimate grows with the text.
  EXPECT_GT(gui::MeasureText("wide text", 30, false).width, gui::MeasureText("w", 30, false).width);
}

TEST_F(TextTest, InputCapsInCharactersNotBytes) {
  auto in = gui::MakeObject<gui::TextInput>();
  in->SetMaxLength(4);
  int changes = 0;
  in->onChanged().Add([&] { ++changes; });
  in->SetText("héllo wörld");
  // Four characters but five bytes, as é takes two; a cap in bytes would stop one letter sooner.
  EXPECT_EQ(in->text(), "héll");
  EXPECT_EQ(gui::Utf8Length(in->text()), 4);
  EXPECT_EQ(changes, 1);
  in->TypeText("z");  // full
  EXPECT_EQ(in->text(), "héll");
  EXPECT_EQ(changes, 1);
  in->Backspace();
  in->Backspace();
  in->Backspace();
  // Each Backspace takes a whole character. Three single bytes would leave half of the é behind.
  EXPECT_EQ(in->text(), "h");
  in->TypeText("日本");
  EXPECT_EQ(in->text(), "h日本");
  in->SetText("a\nb");
  EXPECT_EQ(in->text(), "a b");
}

TEST_F(TextTest, KeysGoToTheFocusedInputAndEnterSubmits) {
  Load(R"({ "name": "tx", "id": "tx", "items": [
    { "id": "f0", "name": "form", "type": "component", "width": 400, "height": 200,
      "children": [ { "type": "input", "name": "input", "width": 400, "height": 60, "maxLength": 40,
                      "prompt": "e-mail" } ] } ] })");
  auto* form = Show("tx", "form");
  auto* in = form->GetChild("input")->asTextInput();
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(in->promptText(), "e-mail");
  std::string submitted;
  in->onSubmit().Add([&] { submitted = in->text(); });
  gui::Input::TextEntered("lost");  // nothing focused yet
  gui::Input::Flush();
  EXPECT_EQ(in->text(), "");
  Tap(100, 30);
  EXPECT_TRUE(in->focused());
  gui::Input::TextEntered("me@example.com");
  gui::Input::Submit();
  clock.Step();
  // Text and submit were queued together and handled in order, so the handler sees the full text.
  EXPECT_EQ(submitted, "me@example.com");
  Tap(100, 150);  // elsewhere: focus goes
  EXPECT_FALSE(in->focused());
}

}  // namespace
}  // namespace guitest

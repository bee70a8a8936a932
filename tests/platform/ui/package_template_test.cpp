// Items are compiled from their JSON once and built from that compiled
// form afterwards: every item of every shipped package builds the same
// tree the first time, the second time and after its package was read
// again, on every page of every controller.
#include <functional>
#include <sstream>

#include "gui_fixture.h"

#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/controller.h"
#include "platform/ui/graph.h"
#include "platform/ui/image.h"
#include "platform/ui/list.h"
#include "platform/ui/loader.h"
#include "platform/ui/movie_clip.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/text_field.h"
#include "platform/ui/transition.h"

namespace guitest {
namespace {

// Turns built object trees into text and compares the texts, so that a difference between two
// builds of an item shows up as a string mismatch. Describe writes one tree, DescribeOnEveryPage
// repeats it while it switches controllers, and Built creates an item, describes it and lets it
// go. The shipped packages are compared between a first build, a second build and a build after
// reloading. A smaller package checks by value that repeated builds keep their texts, colours,
// page settings and transitions.
const char* const kShipped[] = {"loading", "base", "slot", "game", "main", "task", "iphone",
                                "setting", "withdraw", "random", "Coupon"};

// Everything the builder sets, one object a line.
void Describe(const gui::Object& o, int depth, std::ostringstream& out) {
  // The as...() casts are called on a non-const pointer. The object is read and not changed.
  auto* m = const_cast<gui::Object*>(&o);
  out << std::string(depth * 2, ' ') << static_cast<int>(o.kind()) << " '" << o.name() << "' " << o.resourceURL()
      << " xy " << o.x() << "," << o.y() << " size " << o.width() << "x" << o.height() << " pivot " << o.pivotX()
      << "," << o.pivotY() << (o.pivotAsAnchor() ? "a" : "") << " scale " << o.scaleX() << "," << o.scaleY()
      << " rot " << o.rotation() << " alpha " << o.alpha() << " flags " << o.visible() << o.IsShown()
      << o.touchable() << o.enabled() << o.grayed() << " order " << o.sortingOrder() << " text '" << o.text()
      << "' icon '" << o.icon() << "'";
  // Each cast gives null when the object is of another kind. The checks are separate ifs and not
  // an else chain, so one object can write several sections.
  if (auto* g = m->asGraph())
    out << " graph " << static_cast<int>(g->shape()) << " " << g->fillColor().source() << " r" << g->cornerRadius()
        << " s" << g->strokeWidth() << g->strokeColor().source();
  if (auto* im = m->asImage())
    out << " image " << im->iconName() << " " << im->color().source() << " " << im->accentColor().source()
        << im->flipX();
  if (auto* t = m->asTextField()) {
    out << " textfield " << t->rawText() << " " << t->fontSize() << t->bold() << " " << t->font() << " "
        << t->color().source() << " " << static_cast<int>(t->align()) << static_cast<int>(t->verticalAlign())
        << static_cast<int>(t->autoSize()) << " o" << t->outlineWidth() << t->outlineColor().source() << " "
        << t->singleLine() << t->lineSpacing();
    // Nested in the text field branch, because an input is a text field with extra settings.
    if (auto* in = t->asTextInput()) out << " input " << in->maxLength() << in->promptText() << in->editable();
  }
  if (auto* mc = m->asMovieClip()) {
    out << " clip " << mc->frames().size() << " " << mc->interval() << mc->playing();
    // Every frame is written, so two clips with the same number of frames still differ if an icon,
    // colour, scale or alpha does.
    for (const auto& f : mc->frames()) out << " [" << f.icon << f.color.source() << f.scale << f.alpha << "]";
  }
  if (auto* l = m->asLoader())
    out << " loader " << l->url() << " " << static_cast<int>(l->fill()) << static_cast<int>(l->align())
        << static_cast<int>(l->verticalAlign()) << l->autoSize() << " " << l->color().source();
  if (auto* b = m->asButton())
    out << " button " << static_cast<int>(b->mode()) << b->selected() << " " << b->sound() << b->soundEnabled()
        << b->downScale();
  if (auto* p = m->asProgressBar()) out << " bar " << p->min() << "/" << p->value() << "/" << p->max();
  if (auto* l = m->asList())
    out << " list " << static_cast<int>(l->layout()) << " " << l->lineGap() << "," << l->columnGap() << " "
        << l->lineItemCount() << static_cast<int>(l->overflow()) << " " << l->defaultItem() << " " << l->numItems();
  if (auto* c = m->asComponent()) {
    for (int i = 0; i < c->numControllers(); ++i) {
      const gui::Controller* ctrl = c->GetControllerAt(i);
      // The selected page is part of the text, so a build that starts on another page is noticed
      // even if nothing visible changes.
      out << " ctrl " << ctrl->name() << "=" << ctrl->selectedIndex() << "/" << ctrl->pageCount();
    }
    for (int i = 0; i < c->numTransitions(); ++i) {
      gui::Transition* t = c->GetTransitionAt(i);
      out << " tr " << t->name() << ":" << t->items().size() << ":" << t->totalDuration() << t->playing();
    }
    out << "\n";
    // Children are written in child order, so a changed drawing order counts as a difference too.
    for (int i = 0; i < c->numChildren(); ++i) Describe(*c->GetChildAt(i), depth + 1, out);
    // A component has ended its own line before its children, and the newline below is for the
    // other kinds.
    return;
  }
  out << "\n";
}

// The tree, then each component again with each of its controllers on each
// page: what the per-page settings (gears) move, show and colour shows too.
std::string DescribeOnEveryPage(gui::Object& root) {
  std::ostringstream out;
  Describe(root, 0, out);
  // A std::function is used because the lambda calls itself through the captured name.
  std::function<void(gui::Object&)> flip = [&](gui::Object& o) {
    gui::Component* c = o.asComponent();
    if (!c) return;
    for (int i = 0; i < c->numControllers(); ++i) {
      gui::Controller* ctrl = c->GetControllerAt(i);
      // Remembered so that the next controller, and the children visited later, start from the
      // state the item was built in.
      const int was = ctrl->selectedIndex();
      for (int p = 0; p < ctrl->pageCount(); ++p) {
        ctrl->SetSelectedIndex(p);
        out << "-- " << o.name() << "." << ctrl->name() << " page " << p << "\n";
        Describe(o, 0, out);  // a page's settings reach its owner's children only
      }
      ctrl->SetSelectedIndex(was);
    }
    // The children come after this component's controllers are back on their pages, so nested
    // controllers are described under the parent's starting pages.
    for (int i = 0; i < c->numChildren(); ++i) flip(*c->GetChildAt(i));
  };
  flip(root);
  return out.str();
}

class PackageTemplateTest : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    // The root has to be known before the packages are added, as AddPackage is given a bare name
    // to look up. A package that fails to load stops the test before its body and is named in the
    // message.
    resources::AddRoot(BINGO_SOURCE_DIR "/assets");
    for (const char* p : kShipped) ASSERT_TRUE(gui::Package::AddPackage(p)) << p;
  }
  // The tree is owned here and disposed on return, so the next call really builds a new one. The
  // text "(null)" cannot be mistaken for a tree, since a description starts with the object's kind
  // as a number.
  static std::string Built(const std::string& pkg, const std::string& item) {
    gui::Owned<gui::Object> obj = gui::Package::CreateObject(pkg, item);
    if (!obj) return "(null)";
    return DescribeOnEveryPage(*obj);
  }
};

TEST_F(PackageTemplateTest, EveryShippedItemBuildsTheSameTreeAgainAndAfterARead) {
  int items = 0;
  for (const char* p : kShipped) {
    for (const std::string& item : gui::Package::ItemNames(p)) {
      // Adds the package and item to failures in this scope, which would otherwise show two long
      // texts without saying what was built.
      SCOPED_TRACE(std::string(p) + "/" + item);
      const std::string first = Built(p, item);
      // Needed before the comparison: two failed builds would both give "(null)" and count as
      // equal.
      ASSERT_NE(first, "(null)");
      EXPECT_EQ(Built(p, item), first);
      ++items;
    }
    // Read again from its file: compiled anew, the same trees.
    auto text = resources::LoadText(std::string("ui/") + p);
    ASSERT_TRUE(text);
    // These texts must be collected before the package is added again, while the earlier compiled
    // form is still in use.
    std::vector<std::string> before;
    for (const std::string& item : gui::Package::ItemNames(p)) before.push_back(Built(p, item));
    ASSERT_TRUE(gui::Package::AddPackageFromText(*text, p));
    size_t i = 0;
    // Texts are matched by position, so this relies on ItemNames giving the same items in the same
    // order after the reload.
    for (const std::string& item : gui::Package::ItemNames(p)) EXPECT_EQ(Built(p, item), before[i++]) << p << "/" << item;
  }
  // Keeps the test from passing on empty packages, where the loops above would compare nothing.
  EXPECT_GT(items, 100);
}

// Building must not use up the compiled form: values that are moved into an
// object (texts, colours, transition items, per-page settings) are still
// there for the next build.
TEST_F(PackageTemplateTest, TextsColoursTransitionsAndPageSettingsSurviveABuild) {
  // The controller starts on page b, so a new label has to show the page's values and not those
  // written on the child itself.
  Load(R"({ "name": "t", "items": [
    { "name": "card", "type": "component", "width": 200, "height": 100,
      "controllers": [ { "name": "c", "pages": ["a", "b"], "selected": "b" } ],
      "children": [
        { "type": "text", "name": "label", "text": "Hello", "color": "#FF0000", "fontSize": 22,
          "gears": { "c": { "show": ["b"], "pages": { "b": { "text": "Page B", "x": 30, "color": "#00FF00" } } } } },
        { "type": "graph", "name": "box", "fill": "#123456", "width": 10, "height": 10 } ],
      "transitions": [ { "name": "pop", "items": [ { "target": "box", "type": "alpha", "from": 0, "to": 1, "duration": 0.5 } ] } ] } ] })");
  // A value moved out of the compiled form by one build would be missing in the next, so a single
  // round could not show the loss.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    gui::Owned<gui::Object> obj = gui::Package::CreateObject("t", "card");
    ASSERT_TRUE(obj);
    gui::Component* card = obj->asComponent();
    auto* label = card->GetChild("label")->asTextField();
    EXPECT_EQ(label->text(), "Page B");
    EXPECT_EQ(label->x(), 30);
    EXPECT_EQ(label->color().source(), "#00FF00");
    // Page a has no settings for the label, so its own text and colour must come back. "show"
    // lists just b, so the label is hidden as well.
    card->GetController("c")->SetSelectedPage("a");
    EXPECT_EQ(label->text(), "Hello");
    EXPECT_EQ(label->color().source(), "#FF0000");
    EXPECT_FALSE(label->IsShown());
    EXPECT_EQ(card->GetChild("box")->asGraph()->fillColor().source(), "#123456");
    gui::Transition* pop = card->GetTransition("pop");
    ASSERT_TRUE(pop);
    ASSERT_EQ(pop->items().size(), 1u);
    EXPECT_EQ(pop->items()[0].target, "box");
    // One item of 0.5 seconds makes up the whole length, so a lost or doubled item would change
    // it.
    EXPECT_FLOAT_EQ(pop->totalDuration(), 0.5f);
  }
}

}  // namespace
}  // namespace guitest

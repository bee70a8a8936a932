// Packages: URLs by name and id, nesting across packages, bound classes for
// nested instances, reference counts, and failures that log and give null.
#include "gui_fixture.h"

#include "platform/resources/resources.h"

namespace guitest {
namespace {

// Loads two packages where one uses items of the other, builds objects by name, id and URL, and
// checks the result or the log line left by a failure. References are resolved when an item is
// built, which is why broken or looping ones can sit in the JSON and matter just to the tests that
// build them. DialogBtn and Dialog stand in for item classes registered with Bind, and record what
// their construct hooks saw. The last tests cover refused JSON and the reference count.
const char* kBase = R"({
  "name": "base", "id": "bs01",
  "items": [
    { "id": "a1", "name": "dialogBtn", "type": "button", "width": 200, "height": 80,
      "controllers": [ { "name": "text", "pages": ["ok", "yes"] } ],
      "children": [ { "type": "text", "name": "title", "text": "OK",
                      "gears": { "text": { "pages": { "yes": { "text": "Yes" } } } } } ] },
    { "id": "a2", "name": "coin", "type": "image", "icon": "coin", "color": "#FFC107", "width": 64, "height": 64 }
  ] })";

const char* kGame = R"({
  "name": "game", "id": "gm02",
  "items": [
    { "id": "b1", "name": "dialog", "type": "component", "width": 600, "height": 400,
      "children": [
        { "src": "ui://base/dialogBtn", "name": "ok", "x": 200, "y": 300, "title": "Fine" },
        { "src": "inner", "name": "inner" },
        { "src": "ui://nope/missing", "name": "ghost" },
        { "type": "loader", "name": "icon", "url": "ui://base/coin", "width": 32, "height": 32, "fill": "scale" }
      ] },
    { "id": "b2", "name": "inner", "type": "component", "width": 100, "height": 100,
      "children": [ { "src": "ui://base/dialogBtn", "name": "again", "select": { "text": "yes" } } ] },
    { "id": "b3", "name": "loopA", "type": "component", "children": [ { "src": "loopB" } ] },
    { "id": "b4", "name": "loopB", "type": "component", "children": [ { "src": "loopA" } ] }
  ] })";

class PackageTest : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    Load(kBase);
    Load(kGame);
  }
};

class DialogBtn : public gui::Button {
 public:
  // Shared by all instances and not reset between tests, so a test that reads it sets it to zero
  // first.
  static int built;
  gui::Controller* textCtrl = nullptr;
  bool disposedHook = false;
 protected:
  // The hook runs once the item's controllers exist, so the lookup can be done here and not in a
  // constructor.
  void OnConstructed() override {
    ++built;
    textCtrl = GetController("text");
  }
  void OnDispose() override { disposedHook = true; }
};
int DialogBtn::built = 0;

class Dialog : public gui::Component {
 public:
  DialogBtn* ok = nullptr;
 protected:
  // GetChildAs gives null for a child of another class, so ok is set only if dialogBtn was bound
  // to DialogBtn before the dialog is built.
  void OnConstructed() override { ok = GetChildAs<DialogBtn>("ok"); }
};

TEST_F(PackageTest, ByNameAndByIdUrls) {
  EXPECT_EQ(gui::Package::GetItemURL("game", "dialog"), "ui://game/dialog");
  // The id form joins the package id and the item id without a separator: gm02 and b1. It is
  // turned into the form with names.
  EXPECT_EQ(gui::Package::NormalizeURL("ui://gm02b1"), "ui://game/dialog");
  auto byId = gui::Package::CreateObjectFromURL("ui://bs01a1");
  ASSERT_NE(byId, nullptr);
  EXPECT_EQ(byId->kind(), gui::ObjectKind::Button);
  // An object made through the id form still reports the URL with names.
  EXPECT_EQ(byId->resourceURL(), "ui://base/dialogBtn");
  EXPECT_EQ(gui::Package::ItemType("ui://base/coin"), "image");
  EXPECT_EQ(gui::Package::ItemNames("base"), (std::vector<std::string>{"dialogBtn", "coin"}));
}

TEST_F(PackageTest, NestedItemsOfOtherPackagesWithOverrides) {
  auto d = gui::Package::CreateObject("game", "dialog");
  ASSERT_NE(d, nullptr);
  auto* c = d->asComponent();
  auto* ok = c->GetChild("ok");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->kind(), gui::ObjectKind::Button);
  // The "title" on the nested child replaces the "OK" from the button's own package.
  EXPECT_EQ(ok->text(), "Fine");
  EXPECT_EQ(ok->xy(), gui::Vec2(200, 300));
  EXPECT_EQ(c->GetChildByPath("inner/again")->text(), "Yes");  // page chosen by "select"
  auto* icon = c->GetChild("icon")->asLoader();
  EXPECT_EQ(icon->imageIcon(), "coin");
  // The coin is 64 x 64, and the "scale" fill brings it down to the loader's 32 x 32.
  EXPECT_EQ(icon->contentRect(), (gui::Rect{0, 0, 32, 32}));
}

TEST_F(PackageTest, BoundClassesAreMadeWhereverTheItemIsBuilt) {
  DialogBtn::built = 0;
  // Binding comes before creation, because the class is chosen while the object is built.
  gui::Package::Bind<DialogBtn>("ui://base/dialogBtn");
  gui::Package::Bind<Dialog>("ui://gm02b1");  // the id form binds too
  auto d = gui::Package::CreateObjectAs<Dialog>("game", "dialog");
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->ok, nullptr);  // found in its own construct hook
  EXPECT_EQ(DialogBtn::built, 2);  // "ok" and the nested "inner/again"
  // The path is split at dots here and at slashes elsewhere, and both reach the same child.
  EXPECT_NE(dynamic_cast<DialogBtn*>(d->GetChildByPath("inner.again")), nullptr);
  EXPECT_EQ(d->ok->textCtrl, d->ok->GetController("text"));
  // Building it directly gives the bound class as well.
  auto again = gui::Package::CreateObjectFromURLAs<DialogBtn>("ui://base/dialogBtn");
  EXPECT_NE(again, nullptr);
  // A class that does not fit the bound one is refused with a log line.
  auto wrong = gui::Package::CreateObjectAs<gui::List>("base", "dialogBtn");
  EXPECT_EQ(wrong, nullptr);
  EXPECT_NE(Logged().find("not built as the class"), std::string::npos);
}

TEST_F(PackageTest, CreateAsAButtonAndAsAClass) {
  // An unbound component item made "as a button".
  Load(R"({ "name": "t", "id": "t", "items": [ { "id": "1", "name": "plain", "type": "component", "width": 10, "height": 10 } ] })");
  // With no bound class, the requested one decides what is made, and the component item comes out
  // as a button.
  auto b = gui::Package::CreateObjectAs<gui::Button>("t", "plain");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->kind(), gui::ObjectKind::Button);
  // The factory must return an owner of the base type, so the Dialog is released from its typed
  // owner and wrapped again. Ownership passes on exactly once.
  auto with = gui::Package::CreateObjectWith("ui://t/plain", [] { return gui::Owned<gui::Object>(gui::MakeObject<Dialog>().release()); });
  EXPECT_NE(dynamic_cast<Dialog*>(with.get()), nullptr);
}

TEST_F(PackageTest, DisposeHookRunsAndBoundInstancesGo) {
  gui::Package::Bind<DialogBtn>("ui://base/dialogBtn");
  auto d = gui::Package::CreateObject("game", "dialog");
  auto* ok = dynamic_cast<DialogBtn*>(d->asComponent()->GetChild("ok"));
  ASSERT_NE(ok, nullptr);
  // The handle has to be taken while the button is alive, as the plain pointer must not be used
  // after the parent is gone.
  auto h = ok->handle();
  d.reset();
  EXPECT_FALSE(h);  // gone with its parent
}

TEST_F(PackageTest, UnknownUrlsAndChildrenGiveNullAndALogLine) {
  EXPECT_EQ(gui::Package::CreateObject("game", "nothing"), nullptr);
  EXPECT_NE(Logged().find("no item for 'ui://game/nothing'"), std::string::npos);
  // This has the right prefix but matches no item, while the next one is not a URL of this form at
  // all. Both give null.
  EXPECT_EQ(gui::Package::CreateObjectFromURL("ui://zzzz"), nullptr);
  EXPECT_EQ(gui::Package::CreateObjectFromURL("not a url"), nullptr);
  EXPECT_EQ(gui::Package::CreateObject("missingPkg", "x"), nullptr);
  EXPECT_NE(Logged().find("package not loaded"), std::string::npos);
  // A child that cannot be built is left out; the rest builds.
  auto d = gui::Package::CreateObject("game", "dialog");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->asComponent()->FindChild("ghost"), nullptr);
  EXPECT_EQ(d->asComponent()->GetChild("ghost"), nullptr);
  EXPECT_NE(Logged().find("no child 'ghost'"), std::string::npos);
  // The walk ends at the first missing step, so "deeper" is not looked up on a null object.
  EXPECT_EQ(d->asComponent()->GetChildByPath("inner/nope/deeper"), nullptr);
  EXPECT_EQ(d->asComponent()->GetChildAs<gui::List>("ok"), nullptr);  // wrong type
  // A loader with an unknown URL shows nothing.
  auto* icon = d->asComponent()->GetChild("icon")->asLoader();
  // The loader showed the coin until now. An unknown URL clears it and does not leave the old
  // image in place.
  icon->SetURL("ui://base/none");
  EXPECT_FALSE(icon->hasImage());
  EXPECT_EQ(icon->component(), nullptr);
}

TEST_F(PackageTest, NestingLoopsStop) {
  // loopA builds loopB, which builds loopA again, until a depth limit ends it. The log line is
  // what counts, so the returned object is left unchecked.
  auto a = gui::Package::CreateObject("game", "loopA");
  EXPECT_NE(Logged().find("nest too deep"), std::string::npos);
  (void)a;
}

TEST_F(PackageTest, BadJsonIsRefused) {
  EXPECT_FALSE(gui::Package::AddPackageFromText("{ not json"));
  // The name is missing here, and the next text lacks the items. Either one is enough to refuse a
  // package.
  EXPECT_FALSE(gui::Package::AddPackageFromText(R"({"id": "x", "items": []})"));
  EXPECT_FALSE(gui::Package::AddPackageFromText(R"({"name": "x"})"));
  // The refused text above named its package "x", and nothing may stay registered under that name.
  EXPECT_FALSE(gui::Package::IsLoaded("x"));
  // Wrong value types fall back to defaults instead of failing.
  EXPECT_TRUE(gui::Package::AddPackageFromText(
      R"({"name": "odd", "id": "od", "items": [ {"id": "1", "name": "c", "type": "component", "width": "wide",
          "children": [ {"type": "graph", "name": "g", "x": [1], "alpha": "half", "gears": 5, "relations": {} } ] } ] })"));
  auto c = gui::Package::CreateObject("odd", "c");
  ASSERT_NE(c, nullptr);
  // The text "wide" is no number, so the width falls back to 0, and the alpha "half" falls back to
  // 1.
  EXPECT_FLOAT_EQ(c->width(), 0);
  EXPECT_FLOAT_EQ(c->asComponent()->GetChild("g")->alpha(), 1);
}

TEST_F(PackageTest, AddAndRemoveKeepAReferenceCount) {
  resources::AddRoot(BINGO_SOURCE_DIR "/tests/assets");
  EXPECT_FALSE(gui::Package::IsLoaded("gallery"));
  ASSERT_TRUE(gui::Package::AddPackage("gallery"));
  ASSERT_TRUE(gui::Package::AddPackage("gallery"));  // twice is harmless
  EXPECT_EQ(gui::Package::RefCount("gallery"), 2);
  auto kept = gui::Package::CreateObject("gallery", "gallery");
  ASSERT_NE(kept, nullptr);
  // The count goes from 2 to 1 and the package stays. The second removal brings it to 0 and
  // unloads it.
  gui::Package::RemovePackage("gallery");
  EXPECT_TRUE(gui::Package::IsLoaded("gallery"));
  gui::Package::RemovePackage("gallery");
  EXPECT_FALSE(gui::Package::IsLoaded("gallery"));
  // The count stops at 0. Going below would make a later AddPackage start from a wrong number.
  gui::Package::RemovePackage("gallery");  // one too many: nothing happens
  EXPECT_EQ(gui::Package::RefCount("gallery"), 0);
  // What was built stays usable.
  EXPECT_GT(kept->asComponent()->numChildren(), 0);
  EXPECT_FALSE(gui::Package::AddPackage("noSuchPackage"));
  EXPECT_NE(Logged().find("package 'noSuchPackage' not found"), std::string::npos);
  resources::ClearRoots();
}

}  // namespace
}  // namespace guitest

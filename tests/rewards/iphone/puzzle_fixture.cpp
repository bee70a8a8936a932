/*
 * Sets up and tears down the world the phone puzzle tests run in, and gives them helpers to change
 * and read it. Own writes pieces into the puzzle record and OwnedSet reads them back through
 * Owned, while Mask and LooksOwned look at the displayed tiles, so a test can compare record with
 * screen. The helpers work on shared singletons, so they need SetUp to have run first.
 */
#include "rewards/iphone/puzzle_fixture.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/render/frame.h"
#include "platform/resources/resources.h"
#include "platform/ui/gui.h"
#include "rewards/iphone/iphone_install.h"
#include "rewards/iphone/phone_puzzle_window.h"
#include "sdk/proxy/sdk_default_proxy.h"

namespace puzzletest {

void PuzzleTest::SetUp() {
  slotui::SlotTest::SetUp();
  UI::Iphone::Install();
}

void PuzzleTest::TearDown() {
  // OpenInstruction is static and would outlive the test, so a handler set by one test is dropped
  // before the next.
  UI::Iphone::PhonePuzzleWindow::OpenInstruction = nullptr;
  slotui::SlotTest::TearDown();
}

void PuzzleTest::Own(const std::set<int>& pieces) {
  for (int n : pieces) ASSERT_TRUE(Puzzle().AddPuzzle(n)) << n;
}

bool PuzzleTest::Owned(int n) {
  // Pieces 1 to 15 are on the front and 16 to 30 on the back; 16 gives (16 - 1) % 15 = slot 0. n
  // must lie in 1..30.
  const auto& side = n <= 15 ? Puzzle().frontPuzzle : Puzzle().backPuzzle;
  return (*side)[static_cast<size_t>((n - 1) % 15)] != 0;
}

std::set<int> PuzzleTest::OwnedSet() {
  std::set<int> s;
  for (int n = 1; n <= 30; ++n)
    if (Owned(n)) s.insert(n);
  return s;
}

gui::Component* PuzzleTest::Mask(gui::Component* view, const char* side) {
  if (!view) return nullptr;
  return view->FindChildByPath(std::string(side) + "/mask") ? view->FindChildByPath(std::string(side) + "/mask")->asComponent()
                                                             : nullptr;
}

bool PuzzleTest::LooksOwned(gui::Component* mask, int index) {
  gui::Object* tile = mask ? mask->FindChildByPath("n" + std::to_string(index) + "/tile") : nullptr;
  EXPECT_NE(tile, nullptr) << "piece " << index;
  // A tile still fading in counts as not owned.
  return tile && tile->alpha() > 0.99f;
}

gui::Component* PuzzleTest::MakeContainer() {
  auto layer = gui::MakeObject<gui::Component>();
  layer->SetName("claimLayer");
  layer->MakeFullScreen();
  // The root takes ownership, so the returned pointer only borrows the layer.
  return gui::Root::Instance()->AddChild(std::move(layer));
}

std::filesystem::path PuzzleTest::ShotFile(const std::string& name) {
  return std::filesystem::path(BINGO_BINARY_DIR) / "test-shots" / "iphone" / (name + ".png");
}

void PuzzleTest::Shot(const std::string& name) {
  const auto file = ShotFile(name);
  std::filesystem::create_directories(file.parent_path());
  EXPECT_TRUE(render::SaveScreenshot(file)) << file;
}

void PuzzleTest::SetBigPhone(bool on) {
  Sdk::proxy::SdkDefaultProxy::SetAbContent("fun_bingo", on ? R"({"big_phone_switch":1})" : R"({"big_phone_switch":0})");
}

void PuzzleTest::EnsureToastItem() {
  const auto names = gui::Package::ItemNames("base");
  if (std::find(names.begin(), names.end(), "alertCom") != names.end()) return;
  // A plain toast with the seven pages, in place of the shipped one.
  auto base = nlohmann::json::parse(resources::LoadText("ui/base").value_or("{}"));
  base["items"].push_back(nlohmann::json::parse(R"({
    "id": "t9", "name": "alertCom", "type": "component", "width": 600, "height": 120,
    "controllers": [{"name": "alertStatus", "pages": ["0","1","2","3","4","5","6"], "selected": 0}],
    "children": [{"type": "text", "name": "msg", "width": 600, "height": 120, "text": "toast"}]})"));
  while (gui::Package::IsLoaded("base")) gui::Package::RemovePackage("base");
  ASSERT_TRUE(gui::Package::AddPackageFromText(base.dump(), "base"));
}

}  // namespace puzzletest

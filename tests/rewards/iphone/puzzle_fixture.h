#pragma once
// The phone puzzle's world: the slot machine's (records in a temporary
// store, the virtual clock, the shipped packages) with the puzzle's views
// bound, plus helpers to own pieces and read the piece looks.
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "data/records/data_mgr.h"
#include "platform/ui/component.h"
#include "rewards/slot/slot_fixture.h"

namespace puzzletest {

class PuzzleTest : public slotui::SlotTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static Data::IphonePuzzleData& Puzzle() { return *Data::DataMgr::Instance().IphonePuzzleData; }
  static void Own(const std::set<int>& pieces);
  static bool Owned(int n);
  static std::set<int> OwnedSet();
  // A piece shows owned when its coloured tile is shown.
  static bool LooksOwned(gui::Component* mask, int index);
  static gui::Component* Mask(gui::Component* view, const char* side);
  // A full-screen layer on the root standing for the claim overlay.
  gui::Component* MakeContainer();
  // Saves the screen under the build folder's test-shots/iphone.
  static void Shot(const std::string& name);
  static std::filesystem::path ShotFile(const std::string& name);
  // The big-phone switch as the A/B content gives it.
  static void SetBigPhone(bool on);
  // "base"/"alertCom" for the toasts, when the shipped package has none yet.
  static void EnsureToastItem();
};

}  // namespace puzzletest

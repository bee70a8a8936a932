/*
 * Explains a power-up before its first use and holds the power-up back until the player answers.
 * ExplainThenRun is the way in: it checks the power-up's flag in the bingo record and either runs
 * the action at once or shows a window that carries it. OnInit picks text, page and flag from one
 * table, sets the flag and passes the frame's first answer on to OnDialogClick, which runs the
 * action.
 */
#include "game/dialogs/get_items_window.h"

#include "data/records/data_mgr.h"
#include "game/base/base_dialog_ui.h"
#include "game/base/dialog_text_constant.h"
#include "game/logic/game_items_generator.h"
#include "platform/engine/log.h"
#include "platform/ui/controller.h"
#include "platform/ui/package.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Game::Window {

using UI::Base::DialogTextConstant;

namespace {
constexpr const char* kPackage = "game";

struct Explanation {
  int id;
  int title;
  int page;
  // A pointer to member, so the same table entry serves to read the flag in NeedsExplaining and to
  // set it in OnInit.
  bool Data::BingoData::*flag;
  const char* statistic;
};

// A power-up whose id is not listed here counts as needing no explanation and runs at once. page
// is the index set on the pane's "type" controller.
constexpr Explanation kExplanations[] = {
    {GameItemsGenerator::TripleItemId, DialogTextConstant::TOP_TRIPLE_SQU,
     0, &Data::BingoData::isUseTripleItems, "triple"},
    {GameItemsGenerator::AddGoldItemId, DialogTextConstant::TOP_COIN_SQU,
     1, &Data::BingoData::isUseAddGoldItems, "coin"},
    {GameItemsGenerator::MustHitItemId, DialogTextConstant::TOP_BINGO_BALL,
     2, &Data::BingoData::isUseMustHitItems, "ball"},
    {GameItemsGenerator::AnyDaubItemId, DialogTextConstant::TOP_ANY_DAUB,
     3, &Data::BingoData::isUseAnyDaubItems, "anydaub"},
};

// The result points into the constant table, so it stays valid for good; null means an unlisted
// id.
const Explanation* Find(int id) {
  for (const Explanation& e : kExplanations)
    if (e.id == id) return &e;
  return nullptr;
}
}  // namespace

bool GetItemsWindow::IsExplained(int gameItemId) { return Find(gameItemId) != nullptr; }

bool GetItemsWindow::NeedsExplaining(int gameItemId) {
  const Explanation* e = Find(gameItemId);
  const Data::BingoData* bingo = Data::DataMgr::Instance().Bingo;
  // Without a bingo record the answer is false, so the power-up runs unexplained instead of
  // waiting.
  return e && bingo && !(bingo->*(e->flag));
}

void GetItemsWindow::ExplainThenRun(int gameItemId, std::function<void()> run) {
  if (!NeedsExplaining(gameItemId)) {
    if (run) run();
    return;
  }
  auto* window = gui::MakeWindow<GetItemsWindow>(gameItemId);
  // The callback keeps a handle, not the raw pointer, and checks it before hiding; run follows
  // whether or not the window is still there.
  gui::Ref<GetItemsWindow> ref = window->handleAs<GetItemsWindow>();
  window->OnDialogClick = [ref, run = std::move(run)](int) {
    if (GetItemsWindow* shown = ref.get()) shown->Hide();
    if (run) run();
  };
  window->WrapperShow();
}

void GetItemsWindow::OnInit() {
  gui::Owned<gui::Component> pane = gui::Package::CreateObjectAs<gui::Component>(kPackage, "getItemsWindow");
  if (!pane) {
    engine::Log::Error("GetItemsWindow: no {}/getItemsWindow", kPackage);
    return;
  }
  SetContentPane(std::move(pane));
  Center();
  SetModal(true);
  gui::Component* content = contentPane();
  auto* frame = content->GetChildAs<UI::Base::BaseDialogUi>("base_dialog");
  if (const Explanation* e = Find(_gameItemId)) {
    if (frame) frame->SetTitle(e->title);
    if (gui::Controller* type = content->FindController("type")) type->SetSelectedIndex(e->page);
    // Set on building, not on the answer: the same power-up firing again while this window is open
    // finds the flag set and runs at once.
    if (Data::BingoData* bingo = Data::DataMgr::Instance().Bingo) bingo->*(e->flag) = true;
    Sdk::SdkMgr::Instance().Statics512(Sdk::SdkConst::S_GUIDE, "g_6", e->statistic);
  }
  if (!frame) return;
  frame->SetButtonText(DialogTextConstant::BTN_FREE);
  frame->HideCloseBtn();
  // The frame goes with the window, so `this` outlives the call. One answer
  // per window: a second tap while it fades out runs nothing twice.
  frame->OnDialogClick = [this](int type) {
    if (_answered) return;
    _answered = true;
    if (OnDialogClick) OnDialogClick(type);
  };
}

}  // namespace UI::Game::Window

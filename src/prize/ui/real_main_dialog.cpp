/*
 * Builds the prize page and keeps it in step with the activity manager. OnInit finds the body
 * inside the loaded content, then fills the list, creates the bubble and spin parts, wires the
 * buttons and registers listeners; the later steps use nodes found by the earlier ones. After
 * that, manager events drive the page: a tick rewrites the time left, a new activity closes the
 * window, and a reward event starts the fly animation with the bean it carries. OnHide undoes the
 * pause and the registrations.
 */
#include "prize/ui/real_main_dialog.h"

#include <string>

#include "data/settings/cash_prize_tables.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "framework/fui/fgui_ext.h"
#include "framework/fui/fui_package.h"
#include "game/settings/gam_instructions_window.h"
#include "platform/engine/log.h"
#include "platform/ui/tweens.h"
#include "prize/ui/prize_view_util.h"
#include "platform/ui/list.h"
#include "platform/ui/loader.h"
#include "platform/ui/package.h"
#include "prize/data/prize_reward_bean.h"
#include "prize/real_mgr.h"
#include "prize/real_sdk_helper.h"
#include "prize/real_statis_helper.h"
#include "prize/ui/bubble_component.h"
#include "prize/ui/prize_item_node.h"
#include "prize/ui/real_dialog_fty.h"
#include "prize/ui/spin_component.h"
#include "sdk/sdk_mgr.h"

namespace Real::ui {

using Tavel::FGUIExt;
using UI::Game::Window::RuleIndex;

// Constructor and destructor are defined here, not in the header, because the unique_ptr members
// need the complete BubbleComponent and SpinComponent types, which the header only declares.
RealMainDialog::RealMainDialog() = default;
RealMainDialog::~RealMainDialog() = default;

void RealMainDialog::OnInit() {
  Tavel::FWindow::OnInit();
  _manager = &RealMgr::Instance();
  gui::Component* content = contentPane();
  if (gui::Component* topBg = FGUIExt::GetChild(content, "topBg"))
    topBg->SetY(topBg->y() + static_cast<float>(Sdk::SdkMgr::Instance().GetNotchScreen()));

  // The scrolling body: the list takes the window's size in the loaded
  // content's own units.
  if (auto* loader = FGUIExt::GetComponet<gui::Loader>(content, "mainLoader")) {
    if (gui::Component* loaded = loader->component()) {
      if (auto* list = FGUIExt::GetComponet<gui::List>(loaded, "containerList")) {
        // A scale of zero or less falls back to 1, which keeps the division below defined. With a
        // scale of 1.5, a window height of 1920 becomes 1280 in the content's units.
        const float scaleX = loader->contentScale().x > 0 ? loader->contentScale().x : 1.0f;
        list->SetSize(width(), height() / scaleX);
        // The list's first child is the page body; the sections below are looked up in it and not
        // in the window's content.
        _node = list->numChildren() > 0 ? dynamic_cast<gui::Component*>(list->GetChildAt(0)) : nullptr;
      }
    }
  }
  if (!_node) {
    engine::Log::Error("RealMainDialog: the prize page has no body");
    return;
  }
  prizeGroup = FGUIExt::GetChild(_node, "prizeGroup");
  runTimeNode = FGUIExt::GetChild(_node, "runTimeNode");
  btnTitle = FGUIExt::GetChild(_node, "m_btnTitle");

  InitPrizeList();
  if (gui::Component* bubbles = FGUIExt::GetChild(_node, "bubbleGroup"))
    _bubbleComponent = std::make_unique<BubbleComponent>(bubbles);
  // The mask comes from the window's content and not from the scrolling body. The spin part
  // switches its touch on while a run is going.
  if (gui::Component* spin = FGUIExt::GetChild(_node, "spinGroup"))
    _spinComponent = std::make_unique<SpinComponent>(spin, FGUIExt::GetComponet<gui::Button>(content, "maskBtn"));
  InitTouchEvents();
  InitListener();
  // Fills the time at once, or the text would wait for the first second tick.
  UpdateRunTimeText();

  RealSdkHelper::LoadRewardAd();
  RealStatisHelper::OnRealRewardMainDialogShow(UserData<int>(1));
  if (!Tavel::FUIPackage::HasPackage(RealMgr::UiPackageName2))
    Tavel::FUIPackage::AddPackage(RealMgr::UiPackageName2, true);
  Tavel::EventManager::TriggerEvent(Constant::Event::PauseGame);
}

void RealMainDialog::InitPrizeList() {
  // The class must be bound to the item's URL before the first row is created, since
  // CreateObjectAs below asks for a PrizeItemNode.
  gui::Package::Bind<PrizeItemNode>(RealMgr::UI_PATH + "PrizeItem");
  auto* list = prizeGroup ? FGUIExt::GetComponet<gui::List>(prizeGroup, "list") : nullptr;
  if (!list) return;
  const int count = AppSettings::RewardSettings::GetInstance().Count();
  // Prize ids start at 1, so a count of 3 gives rows "prize1" to "prize3". A row that can't be
  // created is skipped and the others still appear.
  for (int id = 1; id <= count; ++id) {
    auto row = gui::Package::CreateObjectAs<PrizeItemNode>(RealMgr::UiPackageName, "PrizeItem");
    if (!row) continue;
    // The list takes ownership of the row; the pointer is valid for the cast because the row was
    // created as a PrizeItemNode.
    PrizeItemNode* node = static_cast<PrizeItemNode*>(list->AddChild(std::move(row)));
    node->SetName("prize" + std::to_string(id));
    node->InitData(id);
  }
}

void RealMainDialog::InitTouchEvents() {
  gui::Component* content = contentPane();
  FGUIExt::AddButtonListener(content, "m_btnBack", [this] { Close(); });
  FGUIExt::AddButtonListener(content, "m_btnRule", [] { RealDialogFty::OpenRuleDialog(1); });
  if (btnTitle) FGUIExt::AddButtonListener(btnTitle, [] { RealDialogFty::OpenRuleDialog(2); });
  // The help window is the game's; each section opens its own part of it.
  const std::pair<const char*, RuleIndex> help[] = {
      {"prizeGroup/BtnIns", RuleIndex::REAL_LUCKY},
      {"bubbleGroup/BtnIns", RuleIndex::REAL_BUBBLE},
      {"spinGroup/BtnIns", RuleIndex::REAL_SPIN},
  };
  for (const auto& [path, index] : help) {
    // A plain copy for the lambda to capture: structured bindings can't be captured before C++20,
    // and the array is gone when the button is pressed.
    const RuleIndex section = index;
    FGUIExt::AddButtonListener(_node, path, [section] { UI::Game::Window::GamInstructionsWindow::Open(section); });
  }
}

void RealMainDialog::InitListener() {
  _listening = true;
  // The three listeners are registered under this window's pointer, so one RemoveListener(this)
  // drops them together.
  _manager->AddListener(this, RealEventType::OnNewActivityComing, [this] { Close(); });
  _manager->AddListener(this, RealEventType::OnSecondTick, [this] { UpdateRunTimeText(); });
  _manager->AddListener(this, RealEventType::RewardFlyAnimation, [this](const std::vector<std::any>& args) {
    if (args.empty()) return;
    // The pointer form of any_cast gives null instead of throwing when the argument is of another
    // type, so such an event is ignored.
    if (const auto* bean = std::any_cast<Real::data::PrizeRewardBean>(&args[0])) ShowRewardFlyAnimation(*bean);
  });
}

void RealMainDialog::UpdateRunTimeText() {
  if (runTimeNode) SetTextAt(runTimeNode, "title", _manager->GetActivityRunTimeStr());
}

void RealMainDialog::OnHide() {
  Tavel::FWindow::OnHide();
  Tavel::EventManager::TriggerEvent(Constant::Event::ResumeGame);
  RemoveAllListeners();
  // The strip and its count are the window's; the flying chips and words
  // live on the root and finish by themselves.
  if (gui::Component* strip = FGUIExt::GetChild(contentPane(), "rewardNode")) {
    // Kill finds a sequence by the target set on it in ShowRewardFlyAnimation. The slide is tied
    // to the strip and the count to the title, hence the two calls.
    gui::tweens::Kill(strip);
    if (gui::Object* title = strip->FindChild("title")) gui::tweens::Kill(title);
  }
}

void RealMainDialog::RemoveAllListeners() {
  // Makes a repeated call do nothing, and also covers a window whose OnInit returned before
  // InitListener.
  if (!_listening || !_manager) return;
  _listening = false;
  _manager->RemoveListener(this);
  if (auto* list = prizeGroup ? prizeGroup->FindChild("list") : nullptr) {
    // Rows are removed under their own pointers, as RemoveListener(this) above names only the
    // window.
    if (auto* rows = dynamic_cast<gui::Component*>(list))
      for (int i = 0; i < rows->numChildren(); ++i) _manager->RemoveListener(rows->GetChildAt(i));
  }
  // The parts are told to stop here but stay allocated until the window is destroyed, so late
  // callbacks can still be turned away by them.
  if (_bubbleComponent) _bubbleComponent->OnDispose();
  if (_spinComponent) _spinComponent->OnDispose();
}

}  // namespace Real::ui

/*
 * Puts the cells held by the grid logic on the screen and turns taps and events into calls on that
 * logic. Binding fills a list of cell and button pairs that the later lookups go through, so a
 * bind has to come before taps or power-ups have any effect. A tap runs through the logic's check,
 * the daub, the cover event, the payment and the line search, in that order. A found line raises
 * OnBingoTrigger first and OnBingo once its banner has played. A listener may dispose the grid,
 * which is why IsDisposed is asked after events.
 */
#include "game/round/card_grid.h"

#include <string>

#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "framework/utils/utils.h"
#include "game/logic/ball_generator.h"
#include "game/logic/game_item.h"
#include "game/util/sound_util.h"
#include "game/util/vibrate_util.h"
#include "platform/engine/log.h"
#include "platform/ui/controller.h"
#include "platform/ui/loader.h"
#include "platform/ui/package.h"
#include "platform/ui/transition.h"

namespace UI::Game {

namespace Event = Constant::Event;
using Constant::RewardType;
using Tavel::CallBackFunc;
using Tavel::EventManager;

namespace {

constexpr const char* kPackage = "game";
// Pages of a cell button's "state" controller; ShowBingo sets the third on the cells of a line.
constexpr int kStatePlain = 0;
constexpr int kStateDaubed = 1;
constexpr int kStateBingo = 2;
// The bingo mark of a cell: plain, dollar or coin line.
constexpr int kBingoMarkPlain = 0;
constexpr int kBingoMarkCash = 1;
constexpr int kBingoMarkGold = 2;
constexpr float kGameItemShowDelay = 0.2f;
constexpr float kBingoEffectDelay = 0.01f;

void SelectPage(gui::Component* holder, const char* controller, int page) {
  if (!holder) return;
  if (gui::Controller* c = holder->GetController(controller)) c->SetSelectedIndex(page);
}

// Callers rely on done also running when there is nothing to play: with no holder or no transition
// it runs at once, before Play returns and without the delay. A missing animation therefore does
// not hold up the round.
void Play(gui::Component* holder, const char* transition, std::function<void()> done = {}, float delay = 0) {
  if (!holder) {
    if (done) done();
    return;
  }
  if (gui::Transition* t = holder->GetTransition(transition))
    t->Play(std::move(done), 1, delay);
  else if (done)
    done();
}

}  // namespace

void CardGrid::OnConstructed() {
  for (int c = 0; c < kColumnCount; ++c) {
    _columnComArray[c] = GetChildAs<gui::Component>("col_" + std::to_string(c + 1));
    gui::Component* column = _columnComArray[c];
    if (!column) continue;
    // A button's place among its column's children is its row: BindViews later reads child row -
    // 1, so the child order has to match the rows.
    for (int r = 0; r < column->numChildren(); ++r) {
      gui::Button* button = column->GetChildAt(r)->asButton();
      if (!button) continue;
      // Cell buttons are silent: the daub has its own sound.
      button->SetSoundEnabled(false);
      // The cell is looked up at click time from the button's data, so binding again needs no new
      // handler.
      button->onClick().Add([this, button] { OnCellClick(button); }, this);
    }
  }
  EventManager::AddListener(Event::OnNewBallDrop, CallBackFunc(this, &CardGrid::OnNewBallDrop));
  EventManager::AddListener(Event::OnGameItemCome, CallBackFunc(this, &CardGrid::OnGameItemCome));
  EventManager::AddListener(Event::OnGameReadyGoFinish, CallBackFunc(this, &CardGrid::OnGameReadyGoFinish));
}

void CardGrid::OnDispose() {
  EventManager::RemoveListenersOf(this);
  gui::Component::OnDispose();
}

const GridCells& CardGrid::BindCardItem(CardIndex cardIndex, int cardCount) {
  _logic.BindCardItem(cardIndex, cardCount);
  BindViews();
  return _logic.cells();
}

const GridCells& CardGrid::BindCells(CardIndex cardIndex, const std::vector<CardItemMeta>& metas) {
  _logic.BindCells(cardIndex, metas);
  BindViews();
  return _logic.cells();
}

void CardGrid::BindViews() {
  // Old pairs go first: OnCellClick and CellButton treat a cell outside _views as not theirs.
  _views.clear();
  _rewardComList.clear();
  // Back grids wear another colour, so a flipped card reads at a glance.
  const bool back = _logic.cardIndex() == CardIndex::CardThree || _logic.cardIndex() == CardIndex::CardFour;
  SelectPage(this, "side", back ? 1 : 0);
  const GridCells& cells = _logic.cells();
  for (ItemData* cell : cells) {
    const int column = cell->column(), row = cell->row();
    // Columns and rows count from 1, the arrays from 0: column 3, row 2 is the second child of
    // _columnComArray[2].
    gui::Component* columnCom = column >= 1 && column <= kColumnCount ? _columnComArray[column - 1] : nullptr;
    gui::Object* obj = columnCom ? columnCom->GetChildAt(row - 1) : nullptr;
    gui::Button* button = obj ? obj->asButton() : nullptr;
    if (!button) {
      engine::Log::Error("CardGrid: no cell button for column {} row {}", column, row);
      continue;
    }
    button->SetText(std::to_string(cell->meta().number));
    SelectPage(button, "kind", cell->meta().IsCenter() ? 1 : 0);
    SelectPage(button, "state", cell->isCover ? kStateDaubed : kStatePlain);
    // Reward icon, shown when the ready animation ends.
    const RewardType type = cell->meta().rewardMeta.type;
    if (gui::Component* reward = RewardComponent(button)) {
      // Cells without a reward stay at alpha 0 too; a power-up may later set an icon there and
      // play "come2".
      reward->SetAlpha(0);
      gui::Loader* icon = reward->GetChildAs<gui::Loader>("icon");
      if (type == RewardType::RewardTypeGold || type == RewardType::RewardTypeCash) {
        if (icon) icon->SetURL(type == RewardType::RewardTypeGold ? "ui://game/rewardGold" : "ui://game/rewardUSD");
        _rewardComList.push_back(reward->handleAs<gui::Component>());
      } else if (icon) {
        icon->SetURL("");
      }
    }
    // The cell's box in the card: grid, column and cell positions.
    cell->SetRect({x() + columnCom->x() + button->x(), y() + columnCom->y() + button->y(), button->width(),
                   button->height()});
    // OnCellClick finds the cell through this, stored as a plain ItemData* because its any_cast
    // asks for exactly that type. With a grid at x 10, a column at 50 and a button at 4, the
    // rectangle above starts at 64.
    button->SetData(cell);
    _views.push_back({cell, button});
  }
}

gui::Component* CardGrid::RewardComponent(gui::Button* button) const {
  if (!button) return nullptr;
  gui::Object* reward = button->FindChildByPath("items_holder/reward");
  return reward ? reward->asComponent() : nullptr;
}

const CardGrid::CellView* CardGrid::ViewOf(const ItemData* cell) const {
  for (const CellView& v : _views)
    if (v.cell == cell) return &v;
  return nullptr;
}

gui::Button* CardGrid::CellButton(const ItemData* cell) const {
  const CellView* v = ViewOf(cell);
  return v ? v->button : nullptr;
}

gui::Button* CardGrid::ButtonWithNumber(int number) const {
  for (const CellView& v : _views)
    if (v.cell->meta().number == number) return v.button;
  return nullptr;
}

void CardGrid::OnNewBallDrop(const std::any& obj) {
  if (const BallDrop* drop = Tavel::EventArg<BallDrop>(obj)) _logic.OnNewBallDrop(*drop);
}

void CardGrid::OnGameReadyGoFinish(const std::any&) {
  if (_rewardComList.empty()) return;
  Util::SoundUtil::GridEnterShow();
  // The list holds Refs, because a component may have gone since the bind, and Play ignores a null
  // one. It is emptied afterwards, so a second event does not play the icons again.
  for (const gui::Ref<gui::Component>& ref : _rewardComList) Play(ref.get(), "come");
  _rewardComList.clear();
}

void CardGrid::ShowDaubed(gui::Button* button) const {
  SelectPage(button, "state", kStateDaubed);
  if (gui::Object* select = button->FindChild("select")) Play(select->asComponent(), "come");
}

void CardGrid::OnCellClick(gui::Button* button) {
  ItemData* const* data = std::any_cast<ItemData*>(&button->data());
  ItemData* cell = data ? *data : nullptr;
  // Refuses a cell left over from an earlier bind, whose pair is no longer in _views.
  if (!cell || !ViewOf(cell)) return;
  if (_logic.CheckDaub(cell) != CardGridLogic::DaubRefusal::None) return;
  Util::SoundUtil::SquClick();
  Util::VibrateUtil::VibrateLight();
  // The daub is recorded before the cover event goes out, so its listeners find this cell already
  // counted in the logic.
  _logic.Daub(cell);
  ShowDaubed(button);
  EventManager::TriggerEvent(Event::OnCardItemCoverSuc);
  // A listener may have ended the round and disposed this grid.
  if (IsDisposed()) return;
  if (std::optional<CardGridLogic::Payment> payment = CardGridLogic::GetCellPayment(*cell)) {
    CardGridLogic::Pay(*payment);
    ShowPayment(button, *payment);
  }
  if (!IsDisposed()) CheckBingo();
}

void CardGrid::ShowPayment(gui::Button* button, const CardGridLogic::Payment& payment) {
  gui::Owned<gui::Component> label = gui::Package::CreateObjectAs<gui::Component>(kPackage, "bottomRewardGet");
  if (!label) return;
  const bool gold = payment.type == RewardType::RewardTypeGold;
  const std::string amount = gold ? Other::Utils::GoldValueTo3SplitStr(payment.value)
                                  : Other::Utils::DollarValueToStr(payment.value);
  if (gui::Object* text = label->FindChildByPath("body/label")) text->SetText("+" + amount);
  SelectPage(label.get(), "type", gold ? 0 : 1);
  // The rising body shows the coin or the dollar.
  if (gui::Object* body = label->FindChild("body")) SelectPage(body->asComponent(), "type", gold ? 0 : 1);
  label->SetTouchable(false);
  // Centred on the button and half above its top edge: on a button 100 wide, a label 140 wide and
  // 40 high goes to (-20, -20).
  label->SetXY((button->width() - label->width()) / 2, -label->height() / 2);
  gui::Component* shown = button->AddChild(std::move(label));
  // Over the neighbouring columns while it rises.
  gui::Component* column = button->parent();
  if (column) column->SetSortingOrder(1);
  gui::Ref<gui::Component> labelRef = shown->handleAs<gui::Component>();
  gui::Ref<gui::Component> columnRef = column ? column->handleAs<gui::Component>() : gui::Ref<gui::Component>();
  // The callback holds Refs and not the grid, since the button or the column may be gone by the
  // time the rise ends. Order 0 puts the column back level with its neighbours.
  Play(shown, "come", [labelRef, columnRef] {
    if (gui::Component* l = labelRef.get()) l->Dispose();
    if (gui::Component* c = columnRef.get()) c->SetSortingOrder(0);
  });
}

bool CardGrid::CheckBingo() {
  std::optional<BingoPatterns::BingoResult> line = _logic.FindNewBingo();
  if (!line) return false;
  // Goes out before the award is worked out: the cards lock daubing on it, so no further tap lands
  // while this line is shown.
  EventManager::TriggerEvent(Event::OnBingoTrigger);
  // The line still counts as found when a listener disposed the grid, but nothing is accepted,
  // paid or shown.
  if (IsDisposed()) return true;
  CardGridLogic::BingoAward award = _logic.AcceptBingo(*line);
  if (award.prize) CardGridLogic::Pay(*award.prize);
  ShowBingo(award);
  return true;
}

void CardGrid::ShowBingo(const CardGridLogic::BingoAward& award) {
  int mark = kBingoMarkPlain;
  if (award.type == BingoType::CashBingo) mark = kBingoMarkCash;
  if (award.type == BingoType::GoldBingo) mark = kBingoMarkGold;
  for (const ItemData* cell : award.line.bingoArray) {
    gui::Button* button = CellButton(cell);
    if (!button) continue;
    if (gui::Object* inner = button->FindChildByPath("bingo/bingo")) SelectPage(inner->asComponent(), "type", mark);
    SelectPage(button, "state", kStateBingo);
    if (gui::Object* outer = button->FindChild("bingo")) Play(outer->asComponent(), "come");
  }

  if (gui::Component* old = _topLayer.get()) old->Dispose();
  gui::Owned<gui::Component> layer = gui::Package::CreateObjectAs<gui::Component>(kPackage, "gridTopLayer");
  gui::Component* shown = nullptr;
  if (layer) {
    layer->SetName("gridTopLayer");
    layer->SetXY(0, 0);
    layer->SetSize(width(), height());
    layer->SetTouchable(false);
    shown = AddChild(std::move(layer));
    shown->AddRelation(this, gui::RelationType::Size);
    _topLayer = shown->handleAs<gui::Component>();
  }
  Util::SoundUtil::Bingo(award.bingoCount);
  Util::VibrateUtil::VibrateHeavy();

  const int count = award.bingoCount;
  // A Ref, as the grid may be disposed while the banner plays; then neither OnBingoShown nor
  // OnBingo follows.
  gui::Ref<CardGrid> self = handleAs<CardGrid>();
  auto done = [self, count] {
    CardGrid* grid = self.get();
    if (!grid) return;
    if (count < MaxBingoCount) {
      if (gui::Component* l = grid->_topLayer.get()) l->Dispose();
      grid->_topLayer = {};
    }
    // The logic hears of the end before OnBingo goes out, so listeners of OnBingo find it up to
    // date.
    grid->_logic.OnBingoShown();
    EventManager::TriggerEvent(Event::OnBingo);
  };
  gui::Object* effect = shown ? shown->FindChild("effect") : nullptr;
  // Without a layer or an effect done runs at once, so the round still gets its OnBingo. The last
  // allowed bingo plays "come", and its banner stays; earlier ones play "come_out".
  Play(effect ? effect->asComponent() : nullptr, count >= MaxBingoCount ? "come" : "come_out", done,
       kBingoEffectDelay);
}

void CardGrid::OnGameItemCome(const std::any& obj) {
  const GameItemMeta* meta = Tavel::EventArg<GameItemMeta>(obj);
  if (!meta || !_logic.isBindData() || !meta->isCardItems) return;
  for (const CellView& v : _views) {
    const CardGridLogic::GameItemDisplay display = _logic.BindGameItems(v.cell);
    if (display.show == CardGridLogic::GameItemShow::None) continue;
    gui::Component* reward = RewardComponent(v.button);
    if (display.show == CardGridLogic::GameItemShow::AnyDaub) {
      ShowDaubed(v.button);
    } else if (reward && !display.icon.empty()) {
      if (gui::Loader* icon = reward->GetChildAs<gui::Loader>("icon")) icon->SetURL(display.icon);
    }
    if (!reward) continue;
    if (gui::Object* n5 = reward->FindChild("n5")) Play(n5->asComponent(), "come", {}, kGameItemShowDelay);
    Play(reward, "come2", {}, kGameItemShowDelay);
    if (display.playOut) Play(reward, "out", {}, kGameItemShowDelay);
  }
  // Raised once per bound grid, so a round of four grids sends it four times for one power-up;
  // listeners have to allow for that.
  EventManager::TriggerEvent(Event::OnGameItemEnd, *meta);
}

}  // namespace UI::Game

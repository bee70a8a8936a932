// The round page's power-ups: the trigger, what each does to the grids,
// the icons flying from the bar, and the end once every grid showed it.
#include <memory>

#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "framework/utils/utils.h"
#include "game/dialogs/get_items_window.h"
#include "game/logic/game_item_effects.h"
#include "game/logic/guide_stage.h"
#include "game/logic/reward_generator.h"
#include "game/round/bingo_card.h"
#include "game/round/card_grid.h"
#include "game/round/game_items.h"
#include "game/round/game_page.h"
#include "game/util/sound_util.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/package.h"
#include "platform/ui/tweens.h"
#include "sdk/debug_utils.h"

namespace UI::Game {

namespace Event = Constant::Event;
using G = GameItemsGenerator;
using Tavel::EventManager;

namespace {
constexpr const char* kPackage = "game";
constexpr float kMustHitEndAlpha = 0.8f;

// The icon of a power-up: the slot package's dollar icons when it ships
// them, else the game's own.
std::string RewardIcon(int id) {
  if (id == G::AddGoldItemId) return "ui://game/rewardGold";
  const std::string slotIcon = id == G::AddMoreCashItemId ? "ui://slot/dollarK_big" : "ui://slot/dollarK_small";
  if (!gui::Package::ItemType(slotIcon).empty()) return slotIcon;
  return "ui://game/rewardUSD";
}
}  // namespace

// Chooses what a power-up hands out, in this order: nothing near the end of the draw, the fixed
// tutorial item, then the generator's pick from the grids and the draw's progress.
std::optional<GameItemMeta> GamePage::GetGameItem() {
  // With _ballMax 30 this first holds at _ballCount 29. The extra balls reset both counters, so
  // after a claim of 5 it holds from 4.
  if (_ballCount >= _ballMax - 1) {
    Sdk::DebugUtils::Log("BingoInner: 用户涂抹最后一个球时，不填充道具");
    return std::nullopt;
  }
  if (BingoGuideMgr::GetGuideStage() == GuideStage::GuideStageTwo) {
    Sdk::DebugUtils::Log("BingoInner: 从引导中获取道具");
    return BingoGuideMgr::GetStageOneGameItemMeta();
  }
  return _gameItemsGenerator.GetGameItem(PoolGrids(), _ballCount, _ballMax);
}

void GamePage::OnGameItemTrigger(const std::any& obj) {
  const GameItemMeta* found = Tavel::EventArg<GameItemMeta>(obj);
  if (!found || _isGameOver || _exited) return;
  // ItemWon sets the draw's hold in both cases. On false the item has been queued behind the
  // running one, so runningItem has a value for the log line.
  if (!_holds.ItemWon(*found)) {
    Sdk::DebugUtils::Log("BingoInner: 道具{}等待道具{}结束", found->id, _holds.runningItem()->id);
    return;
  }
  RunItem(*found);
}

void GamePage::RunItem(const GameItemMeta& meta) {
  switch (meta.id) {
    case G::TripleItemId: Util::SoundUtil::TriggerTripleItem(); break;
    case G::AddGoldItemId: Util::SoundUtil::TriggerCoinItem(); break;
    case G::MustHitItemId: Util::SoundUtil::TriggerMustHitItem(); break;
    case G::AddCashItemId:
    case G::AddMoreCashItemId: Util::SoundUtil::TriggerDollarItem(); break;
    default: break;
  }
  // A power-up's first use is explained before it runs.
  gui::Ref<GamePage> self = handleAs<GamePage>();
  // The marking waits until the explanation is done, and by then the page may be gone or left,
  // hence the check inside the callback.
  Window::GetItemsWindow::ExplainThenRun(meta.id, [self, meta] {
    if (GamePage* page = self.get(); page && !page->_exited) page->TriggerItems(meta);
  });
}

void GamePage::RunWaitingItem() {
  if (_isGameOver || _exited) return;
  // TakeWaitingItem has already made the item the running one and set its hold, so it goes to
  // RunItem directly. Passing it through ItemWon would queue it behind itself.
  if (const std::optional<GameItemMeta> next = _holds.TakeWaitingItem()) RunItem(*next);
}

void GamePage::TriggerItems(const GameItemMeta& meta) {
  // Counted when the power-up takes effect, not when it is won; the total goes into the round's
  // statistics.
  _totalItemTriggerCount += 1;
  switch (meta.id) {
    case G::TripleItemId: TriggerTriple(meta); break;
    case G::AddGoldItemId:
    case G::AddCashItemId:
    case G::AddMoreCashItemId: TriggerReward(meta); break;
    case G::AnyDaubItemId: TriggerAnyDaub(meta); break;
    case G::MustHitItemId: TriggerMustHit(meta); break;
    default:
      engine::Log::Warning("GamePage: unknown power-up {}", meta.id);
      // An unknown id is still announced as arrived, the same event the other power-ups raise
      // after their flight.
      EventManager::TriggerEvent(Event::OnGameItemCome, meta);
      break;
  }
}

// Marks cells on both sides of every card, but only cells on the side now showing become flight
// targets; the hidden side is marked without an icon. The marks are made before the icons fly, and
// OnGameItemCome follows the last landing.
void GamePage::TriggerTriple(const GameItemMeta& meta) {
  engine::Rng random(Other::Utils::GetRandomSeed());
  std::vector<ItemTarget> targets;
  for (BingoCard* card : _cardList) {
    for (CardGrid* grid : {card->frontGrid(), card->backGrid()}) {
      if (!grid || !grid->isBindData()) continue;
      GridCells marked = GameItemEffects::MarkTripleCells(grid->cells(), random);
      if (grid == card->GetShowCard())
        for (ItemData* cell : marked) targets.emplace_back(card, cell);
    }
  }
  ItemTriggerFly(meta, "ui://game/item_tripple", targets);
}

void GamePage::TriggerReward(const GameItemMeta& meta) {
  // One reward is drawn per trigger and shared by all the grids it marks.
  const std::optional<RewardMeta> reward =
      meta.id == G::AddGoldItemId ? RewardGenerator::GetGoldRewardMeta() : RewardGenerator::GetCashRewardMeta();
  std::vector<ItemTarget> targets;
  // Without a reward the target list stays empty, and ItemTriggerFly then raises the arrival event
  // at once.
  if (!reward) {
    engine::Log::Warning("GamePage: no reward tier for power-up {}; no cell changes", meta.id);
  } else {
    engine::Rng random(Other::Utils::GetRandomSeed());
    for (BingoCard* card : _cardList) {
      // A card that can take no more bingos is left out on both of its sides.
      if (card->CheckFullBingo()) {
        Sdk::DebugUtils::Log("已达最大bingo次数");
        continue;
      }
      for (CardGrid* grid : {card->frontGrid(), card->backGrid()}) {
        if (!grid || !grid->isBindData()) continue;
        GridCells marked = GameItemEffects::MarkRewardCells(grid->cells(), meta.id, *reward, random);
        if (grid == card->GetShowCard())
          for (ItemData* cell : marked) targets.emplace_back(card, cell);
      }
    }
  }
  ItemTriggerFly(meta, RewardIcon(meta.id), targets);
}

// Splits a number of daubs over the cards, moves shares away from cards already at their bingo
// limit, and marks cells only on each card's showing side, unlike the triple and reward power-ups.
void GamePage::TriggerAnyDaub(const GameItemMeta& meta) {
  engine::Rng random(Other::Utils::GetRandomSeed());
  std::vector<int> shares = GameItemEffects::GetAnyDaubCount(_cardCount, GameItemEffects::ReadAnyDaubCounts(), random);
  std::vector<bool> full;
  // One entry per card in _cardList order, so that full[i], shares[i] and _cardList[i] refer to
  // the same card.
  for (const BingoCard* card : _cardList) full.push_back(card->CheckFullBingo());
  for (size_t i = 0; i < full.size(); ++i)
    if (full[i]) Sdk::DebugUtils::Log("任意涂抹：卡={} 已达最大bingo次数", i + 1);
  shares = GameItemEffects::MoveSharesOffFullCards(shares, full);
  std::vector<ItemTarget> targets;
  for (size_t i = 0; i < _cardList.size() && i < shares.size(); ++i) {
    Sdk::DebugUtils::Log("任意涂抹：daubCount={}", shares[i]);
    if (shares[i] <= 0) continue;
    CardGrid* shown = _cardList[i]->GetShowCard();
    if (!shown || !shown->isBindData()) continue;
    GridCells marked = GameItemEffects::MarkAnyDaubCells(shown->cells(), shares[i], random);
    std::string numbers;
    for (ItemData* cell : marked) {
      numbers += std::to_string(cell->meta().number) + " ";
      targets.emplace_back(_cardList[i], cell);
    }
    Sdk::DebugUtils::Log("任意涂抹：第{}卡涂抹的数字：{}", i + 1, numbers);
  }
  ItemTriggerFly(meta, "ui://game/item_anydaub", targets);
}

// A bar 96 high gives an icon of 72, the same as the fallback without a bar.
float GamePage::ItemIconSize() const {
  // Three quarters of the bar's height: the bar is a wide strip here.
  return _gameItems ? 0.75f * _gameItems->height() : 72.0f;
}

// Returns the icon's top-left corner in page coordinates. Without a bar it starts at the bottom
// centre: a page 720 wide and a size of 72 give x = 360 - 36 = 324.
gui::Vec2 GamePage::ItemIconStart(float size) const {
  if (!_gameItems) return {width() / 2 - size / 2, height() - size};
  // The bar's round icon at its left end.
  const gui::Vec2 icon = _gameItems->TransformPoint({_gameItems->height() / 2 + 2, _gameItems->height() / 2}, this);
  return {icon.x - size / 2, icon.y - size / 2};
}

// Sends one icon to each target and raises OnGameItemCome once, after the last has landed. Icons
// that land early stay on their cells until then.
void GamePage::ItemTriggerFly(const GameItemMeta& meta, const std::string& iconURL,
                              const std::vector<ItemTarget>& targets) {
  // With no icons nothing would ever call arrived, so the event has to be raised here.
  if (targets.empty()) {
    EventManager::TriggerEvent(Event::OnGameItemCome, meta);
    return;
  }
  const float size = ItemIconSize();
  const gui::Vec2 start = ItemIconStart(size);
  // This flight's own icons: another power-up's may be in the air too.
  struct Flight {
    size_t remaining = 0;
    std::vector<gui::Ref<gui::Object>> icons;
  };
  // Shared because each tween keeps its own copy of arrived, and all copies must count down the
  // same number.
  auto flight = std::make_shared<Flight>();
  // Set to the full count before the loop, since arrived can run inside it when an icon is
  // missing. Three targets go 3, 2, 1, 0, and only the step to 0 passes the check.
  flight->remaining = targets.size();
  gui::Ref<GamePage> self = handleAs<GamePage>();
  auto arrived = [self, meta, flight] {
    if (--flight->remaining > 0) return;
    for (const gui::Ref<gui::Object>& icon : flight->icons)
      if (gui::Object* obj = icon.get()) obj->Dispose();
    // The icons are cleared away before the page check, so they go even if the round was left
    // during the flight.
    flight->icons.clear();
    GamePage* page = self.get();
    if (!page || page->_exited) return;
    EventManager::TriggerEvent(Event::OnGameItemCome, meta);
  };
  for (const ItemTarget& target : targets) {
    gui::Owned<gui::Object> icon = gui::Package::CreateObjectFromURL(iconURL);
    if (!icon) icon = gui::Package::CreateObjectFromURL("ui://game/rewardGold");
    if (!icon) {
      // A target without an icon counts as landed; otherwise the count would never reach 0 and the
      // event would not come.
      arrived();
      continue;
    }
    icon->SetSize(size, size);
    icon->SetXY(start);
    icon->SetTouchable(false);
    gui::Object* shown = AddChild(std::move(icon));
    _flyingIcons.push_back(shown->handle());
    flight->icons.push_back(shown->handle());
    const gui::Rect& rect = target.second->rect();
    // The cell's centre in page coordinates; half the icon's size is taken off below because Move
    // sets the top-left corner. A centre at x 130 with size 72 gives 94.
    const gui::Vec2 centre =
        target.first->TransformPoint({rect.x + rect.width / 2, rect.y + rect.height / 2}, this);
    gui::tweens::Move(shown, {centre.x - size / 2, centre.y - size / 2}, kItemFlySeconds)
        ->SetEase(tween::Ease::OutQuad)
        .OnComplete(arrived);
  }
}

// Marks no cells here: a single icon flies to the ball container and its landing raises the event.
// Without an icon or a container the event comes at once.
void GamePage::TriggerMustHit(const GameItemMeta& meta) {
  gui::Owned<gui::Object> icon = gui::Package::CreateObject(kPackage, "item_musthit");
  if (!icon || !_ballContainer) {
    EventManager::TriggerEvent(Event::OnGameItemCome, meta);
    return;
  }
  const float size = ItemIconSize();
  icon->SetSize(size, size);
  icon->SetXY(ItemIconStart(size));
  icon->SetTouchable(false);
  gui::Object* shown = AddChild(std::move(icon));
  _flyingIcons.push_back(shown->handle());
  const gui::Vec2 end{_ballContainer->x(), _ballContainer->y() + _ballContainer->height() / 2};
  gui::Ref<GamePage> self = handleAs<GamePage>();
  gui::Ref<gui::Object> iconRef = shown->handle();
  // Runs beside the move for the same time. Only the move has a completion handler, so the event
  // is raised once.
  gui::tweens::Fade(shown, kMustHitEndAlpha, kItemFlySeconds)->SetEase(tween::Ease::OutQuad);
  gui::tweens::Move(shown, end, kItemFlySeconds)
      ->SetEase(tween::Ease::OutQuad)
      .OnComplete([self, iconRef, meta] {
        if (gui::Object* obj = iconRef.get()) obj->Dispose();
        GamePage* page = self.get();
        if (!page || page->_exited) return;
        EventManager::TriggerEvent(Event::OnGameItemCome, meta);
      });
}

// Card power-ups are reported once per card, and only the last report goes on; with four cards the
// first three return early. Other power-ups go on at their first report.
void GamePage::OnGameItemEnd(const std::any& obj) {
  const GameItemMeta* found = Tavel::EventArg<GameItemMeta>(obj);
  if (!found) return;
  const GameItemMeta meta = *found;
  if (meta.isCardItems) {
    _onReceiveItemEndCount += 1;
    if (_onReceiveItemEndCount < _cardCount) return;
    Sdk::DebugUtils::Log("BingoInner: 道具使用完后，因为道具影响到卡面数字权重，需重新初始化球池");
    // The power-up changed the weights of the numbers on the cards, so the pool is rebuilt before
    // its hold is released and the next ball is drawn.
    _ballGenerator.InitBallPool(PoolGrids());
    _onReceiveItemEndCount = 0;
  }
  // Must come before RunWaitingItem, because TakeWaitingItem gives nothing while an item still
  // counts as running.
  _holds.ItemEnded();
  // This power-up daubs cells itself and can complete a line, so the cards are checked for a bingo
  // here.
  if (meta.isCardItems && meta.id == G::AnyDaubItemId && !_holds.isBingoShowing()) {
    for (BingoCard* card : _cardList) {
      // The bingo's own hold takes over from the power-up's.
      if (card->CheckBingo()) return;
    }
  }
  // The order of the test matters: SlotItemEnded lowers the owed count, so it may run only for
  // slot items. Owed 1 becomes 0 and the round resumes if no bingo shows; owed 0 becomes -1, and
  // the machine's own SlotClosed then answers true.
  if (meta.isFromSlot && _holds.SlotItemEnded()) {
    OnSlotFinish(true);
    return;
  }
  RunWaitingItem();
}

}  // namespace UI::Game

// The round page's tutorial screens: the first round's hint at the cell of
// the first ball (the draw waits for the first daub), the second round's
// guide at the power-up bar, the first four-card round's guide at the flip
// button and the first slot machine's guide.
#include "data/records/data_mgr.h"
#include "framework/timer_manager.h"
#include "game/guide/guide_layer.h"
#include "game/logic/guide_stage.h"
#include "game/round/bingo_card.h"
#include "game/round/game_items.h"
#include "game/round/game_page.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/package.h"
#include "platform/ui/root.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace UI::Game {

using Guide::GuideLayer;
using Sdk::SdkConst;
using Tavel::TimerManager;

namespace {
constexpr const char* kPackage = "game";
constexpr float kOneStageHintDelay = 1.2f;
constexpr double kTwoStageProgress = 80;

// The cell of a number among a card's front cells, in the card's
// coordinates; empty when the card does not hold it.
gui::Rect FrontCellRect(const BingoCard* card, int number) {
  if (!card) return {};
  const auto it = card->metasDict().find(BingoCard::Front);
  if (it == card->metasDict().end()) return {};
  for (const ItemData* cell : it->second)
    if (cell && cell->meta().number == number) return cell->rect();
  return {};
}

// A guide over one part of the page; a tap anywhere ends it and the ready
// animation follows.
void ShowTapGuide(GamePage* page, gui::Component* topLayer, const char* item, gui::Object* target,
                  std::function<void()> onTap) {
  gui::Owned<GuideLayer> layer = GuideLayer::Create(item, topLayer);
  gui::Owned<gui::Button> button = gui::Package::CreateObjectAs<gui::Button>(kPackage, "transparentBtn");
  if (!layer || !button || !topLayer) {
    engine::Log::Error("GamePage: the guide {} cannot show; the round goes on", item);
    if (onTap) onTap();
    return;
  }
  GuideLayer* shown = topLayer->AddChild(std::move(layer));
  shown->SetXY(0, 0);
  shown->PointAtRoot(Guide::RootRectOf(target));
  gui::Root* root = gui::Root::Instance();
  button->SetName("transparentBtn");
  button->SetSize(root->width(), root->height());
  button->AddRelation(root, gui::RelationType::Size);
  gui::Button* tap = root->AddChild(std::move(button));
  tap->SetXY(0, 0);
  // The button goes with the layer, and the layer with the page.
  shown->Attach(tap);
  gui::Ref<GuideLayer> layerRef = shown->handleAs<GuideLayer>();
  gui::Ref<GamePage> self = page->handleAs<GamePage>();
  tap->onClick().Add(
      [layerRef, self, onTap = std::move(onTap)] {
        if (GuideLayer* guide = layerRef.get()) guide->Dispose();
        if (self && onTap) onTap();
      },
      shown);
}
}  // namespace

void GamePage::ShowOneStageGuide() {
  GenerateBallInternal();
  const int number = _lastBallMeta ? _lastBallMeta->number : 0;
  BingoCard* card = _cardList.empty() ? nullptr : _cardList.front();
  const gui::Rect cell = FrontCellRect(card, number);
  // The cell's box on the screen (the card list may be scaled to fit).
  gui::Rect rootRect;
  if (card) {
    const gui::Vec2 a = card->LocalToRoot({cell.x, cell.y});
    const gui::Vec2 b = card->LocalToRoot({cell.x + cell.width, cell.y + cell.height});
    rootRect = {a.x, a.y, b.x - a.x, b.y - a.y};
  }
  _oneStageDelayTimer.Dispose();
  _oneStageDelayTimer = TimerManager::Once(
      kOneStageHintDelay,
      [this, rootRect] {
        _oneStageDelayTimer = {};
        if (_exited || !_topLayer || _guideLayer) return;
        gui::Owned<GuideLayer> layer = GuideLayer::Create("oneStageGuide", _topLayer);
        if (!layer) return;
        GuideLayer* shown = _topLayer->AddChild(std::move(layer));
        shown->SetXY(0, 0);
        shown->PointAtRoot(rootRect);
        _guideLayer = shown->handleAs<gui::Component>();
        Sdk::SdkMgr::Instance().Statics512(SdkConst::S_GUIDE, "g_1");
      },
      false, this);
  _oneStageDelayTimer.Start();
}

void GamePage::OnCardItemCoverSuc(const std::any&) {
  if (BingoGuideMgr::GetGuideStage() != GuideStage::GuideStageOne || _exited) return;
  _oneStageDelayTimer.Dispose();
  if (gui::Component* layer = _guideLayer.get()) layer->Dispose();
  _guideLayer = {};
  if (_isGameStar) return;
  TimerManager::Once(
      static_cast<float>(GetBallTimeInterval()), [this] { StartGame(); }, false, this)
      .Start();
}

void GamePage::ShowTwoStageGuide() {
  if (_exited) return;
  if (_gameItems) _gameItems->SetProgress(kTwoStageProgress);
  ShowTapGuide(this, _topLayer, "twoStageGuide", _gameItems, [this] { ShowReadyGo(); });
  Sdk::SdkMgr::Instance().Statics512(SdkConst::S_GUIDE, "g_4");
}

void GamePage::ShowFourCardGuide() {
  if (_exited) return;
  ShowTapGuide(this, _topLayer, "threeStageGuide", _switchCom, [this] { ShowReadyGo(); });
  if (Data::BingoData* bingo = Data::DataMgr::Instance().Bingo) bingo->isFirstFourCardMode = false;
  Sdk::SdkMgr::Instance().Statics512(SdkConst::S_GUIDE, "g_7");
}

void GamePage::ShowSlotGuideLayer(std::function<void()> callback) {
  // The guide shows once per player.
  if (Data::GameData* game = Data::DataMgr::Instance().Game) game->isShowSlotGuide = true;
  Sdk::SdkMgr::Instance().Statics512(SdkConst::S_GUIDE, "g_2");
  gui::Owned<GuideLayer> layer = GuideLayer::Create("slotGuideLayer", _topLayer);
  if (!layer || !_topLayer) {
    if (callback) callback();
    return;
  }
  GuideLayer* shown = _topLayer->AddChild(std::move(layer));
  shown->SetXY(0, 0);
  gui::Ref<GuideLayer> layerRef = shown->handleAs<GuideLayer>();
  shown->onClick().Add(
      [layerRef, callback = std::move(callback)] {
        GuideLayer* guide = layerRef.get();
        if (!guide) return;
        guide->Dispose();
        if (callback) callback();
      },
      shown);
}

}  // namespace UI::Game

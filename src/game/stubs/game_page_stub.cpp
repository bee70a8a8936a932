/*
 * Runs a placeholder round screen whose controls can only end the round, plus a text with the
 * number of cards in play. OnConstructed wires the controls, InitWithCard later supplies the
 * behaviour and the card count, and every way out goes through ExitGame, which reports to
 * OnGameOverAction. The layout is a JSON package embedded below and registered by
 * EnsureRoundPackage; the child names in it must match the ones the page looks up.
 */
#include "game/stubs/game_page_stub.h"

#include <string>

#include "game/main/header_nav_bar.h"
#include "platform/ui/button.h"
#include "platform/ui/package.h"
#include "platform/ui/text_field.h"
#include "sdk/debug_utils.h"

namespace UI::Game {

void GamePage::OnConstructed() {
  // Silent lookups: the stand-in may be built from the round's own package.
  if (auto* nav = dynamic_cast<UI::Main::HeaderNavBar*>(FindChild("nav_bar"))) {
    _headerNav = nav;
    // The bar leaves exactly as the leave button does: type 0, no cards carried over.
    nav->SetGameMode([this] { ExitGame(0, 0, false); });
  }
  // The lambda reads _cardCount when the button is pressed, not when it is wired, so it sees the
  // value InitWithCard stores afterwards. With 3 cards in play a press becomes ExitGame(1, 3,
  // false).
  if (gui::Object* again = FindChild("again_btn"))
    again->onClick().Add([this] { ExitGame(1, _cardCount, false); });
  if (gui::Object* leave = FindChild("leave_btn")) leave->onClick().Add([this] { ExitGame(0, 0, false); });
}

// The behaviour is kept as a plain pointer and not owned. A null one is accepted: ExitGame then
// has no coroutines to stop.
void GamePage::InitWithCard(engine::Behaviour* behaviour, int count) {
  _behaviour = behaviour;
  _cardCount = count;
  // The text sits inside the panel, not directly under the page, hence the lookup by path. A count
  // of 1 gives "1 card in play"; other counts take the plural, so 0 gives "0 cards in play".
  if (auto* text = dynamic_cast<gui::TextField*>(FindChildByPath("panel/cards_txt")))
    text->SetText(std::to_string(count) + (count == 1 ? " card in play" : " cards in play"));
  Sdk::DebugUtils::Log("GamePage stand-in: round of {} cards (the round is not built yet)", count);
}

void GamePage::Update() { ++updates_; }

// Coroutines are stopped before the callback runs, so any that the callback starts on the same
// behaviour are left running. Without OnGameOverAction nobody is told that the round ended.
void GamePage::ExitGame(int type, int cardCount, bool isFullAdShow) {
  if (_behaviour) _behaviour->StopAllCoroutines();
  if (OnGameOverAction) OnGameOverAction(type, cardCount, isFullAdShow);
}

}  // namespace UI::Game

namespace UI::Stubs {

namespace {
// The placeholder round screen, in the house style.
constexpr const char* kRoundPackage = R"json({
  "name": "game", "id": "gmstub",
  "items": [
    { "id": "i0", "name": "rewardUSD", "type": "image", "icon": "dollar",
      "color": "dollar", "accent": "dollarRing", "width": 64, "height": 64 },
    { "id": "b0", "name": "bigButton", "type": "button", "width": 440, "height": 112,
      "children": [
        { "type": "graph", "name": "face", "width": 440, "height": 112, "shape": "roundRect",
          "radius": 56, "fill": "primary" },
        { "type": "text", "name": "title", "width": 440, "height": 104, "text": "PLAY AGAIN",
          "fontSize": 36, "bold": true, "color": "lightText", "align": "center",
          "valign": "middle", "outline": "primaryEdge", "outlineWidth": 2 } ] },
    { "id": "b1", "name": "homeButton", "type": "button", "width": 440, "height": 112,
      "children": [
        { "type": "graph", "name": "face", "width": 440, "height": 112, "shape": "roundRect",
          "radius": 56, "fill": "secondary" },
        { "type": "text", "name": "title", "width": 440, "height": 104, "text": "HOME",
          "fontSize": 36, "bold": true, "color": "lightText", "align": "center",
          "valign": "middle", "outline": "secondaryEdge", "outlineWidth": 2 } ] },
    { "id": "c0", "name": "game", "type": "component", "width": 720, "height": 1280,
      "children": [
        { "src": "ui://main/navBar", "name": "nav_bar", "x": 0, "y": 0 },
        { "type": "component", "name": "panel", "x": 60, "y": 330, "width": 600, "height": 420,
          "children": [
            { "type": "graph", "name": "bg", "width": 600, "height": 420, "shape": "roundRect",
              "radius": 24, "fill": "panel" },
            { "type": "graph", "name": "banner", "width": 600, "height": 100, "shape": "roundRect",
              "radius": 24, "fill": "banner" },
            { "type": "graph", "name": "bannerFoot", "y": 60, "width": 600, "height": 40,
              "shape": "rect", "fill": "banner" },
            { "type": "text", "name": "title", "width": 600, "height": 100, "text": "BINGO ROUND",
              "fontSize": 48, "bold": true, "color": "lightText", "align": "center",
              "valign": "middle", "outline": "outline", "outlineWidth": 2 },
            { "type": "text", "name": "cards_txt", "x": 30, "y": 140, "width": 540, "height": 60,
              "text": "1 card in play", "fontSize": 36, "bold": true, "color": "darkText",
              "align": "center", "valign": "middle" },
            { "type": "text", "name": "info", "x": 40, "y": 220, "width": 520, "height": 160,
              "text": "The full bingo round arrives with the next update.", "fontSize": 30,
              "color": "mutedText", "align": "center", "valign": "middle" } ] },
        { "src": "bigButton", "name": "again_btn", "x": 140, "y": 830 },
        { "src": "homeButton", "name": "leave_btn", "x": 140, "y": 970 } ] }
  ]
})json";
}  // namespace

// Has to run before a page is created from the "game" package. A package already loaded under that
// name takes precedence. The JSON gives its own name as "game" too, so once it is registered a
// further call returns at the first check.
void EnsureRoundPackage() {
  if (gui::Package::IsLoaded("game")) return;
  Sdk::DebugUtils::Log("GamePage stand-in: no game package shipped, using the placeholder round screen");
  gui::Package::AddPackageFromText(kRoundPackage, "game (placeholder)");
}

}  // namespace UI::Stubs

#pragma once
// The game's own drawings among the theme's icons: the bingo card with its
// daubs ("card"). Once at start-up, before the first frame.
namespace app {

void RegisterBingoIcons();

}  // namespace app

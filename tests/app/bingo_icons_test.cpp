// The app's start-up adds the game's card drawing to the renderer's icons,
// under each spelling the packages use.
#include <gtest/gtest.h>

#include "app/bingo_icons.h"
#include "platform/render/icons.h"

TEST(BingoIcons, TheCardIsKnownOnceRegistered) {
  app::RegisterBingoIcons();
  for (const char* name : {"card", "bingocard", "bingo_card", "bingoCard"})
    EXPECT_TRUE(render::IsKnownIcon(name)) << name;
  app::RegisterBingoIcons();  // again, as after a reset: still one card
  EXPECT_TRUE(render::IsKnownIcon("card"));
}

// Long e-mail addresses on the real screens: the dialog's field follows the
// end of what is typed, and a record row cuts a long address with an
// ellipsis at the size of a short one, inside the row.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/time.h"
#include "platform/ui/object.h"
#include "platform/ui/test_driver.h"
#include "rewards/cashout/cashout_ui_fixture.h"
#include "support/root_box.h"
#include "support/shot_image.h"

namespace cashoutui {
namespace {

using Data::WithdrawDetail;
using testsupport::Image;
using testsupport::Pixel;

// A box of a shot's pixels.
struct PixelBox {
  int left, top, right, bottom;
};

// The pixels the object at path covers.
PixelBox PixelsAt(const std::string& path) {
  const testsupport::Box b = testsupport::RootBoxAt(path);
  return {static_cast<int>(b.left), static_cast<int>(b.top), static_cast<int>(b.right), static_cast<int>(b.bottom)};
}

// The dark text's extent inside a box of a shot.
PixelBox InkIn(const Image& img, const PixelBox& in) {
  PixelBox ink{-1, -1, -1, -1};
  for (int y = in.top; y < in.bottom; ++y)
    for (int x = in.left; x < in.right; ++x) {
      const Pixel p = img.At(x, y);
      if (p.r + p.g + p.b > 300) continue;
      if (ink.left < 0 || x < ink.left) ink.left = x;
      if (x > ink.right) ink.right = x;
      if (ink.top < 0 || y < ink.top) ink.top = y;
      if (y > ink.bottom) ink.bottom = y;
    }
  return ink;
}

int Changed(const Image& a, const Image& b, const PixelBox& in) {
  int n = 0;
  for (int y = in.top; y < in.bottom; ++y)
    for (int x = in.left; x < in.right; ++x) {
      const Pixel p = a.At(x, y), q = b.At(x, y);
      n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30;
    }
  return n;
}

class LongAddressTest : public CashoutUiTest {
 protected:
  // Frames until the caret's blink is in the given half of its second.
  void RunToCaret(bool on) {
    for (int i = 0; i < 120; ++i) {
      const float phase = std::fmod(engine::Time::unscaledTime(), 1.0f);
      if (on ? (phase > 0.1f && phase < 0.4f) : (phase > 0.6f && phase < 0.9f)) return;
      Run(1.0 / 60);
    }
  }
};

TEST_F(LongAddressTest, TheFieldFollowsTheEndOfWhatIsTyped) {
  SetSwitches({false, false});
  Reward().gold = 2000000;
  OpenScreen();
  ASSERT_TRUE(Click("withdraw/list/coin"));
  Run(0.4);
  ASSERT_TRUE(WindowShown("InputEmailWindow"));
  const std::string input = "InputEmailWindow/input_clip/input";
  const std::string start = "a.rather.long.name.of.a.keen.player";
  ASSERT_TRUE(gui::TestDriver::Type(input, start + "@mail.com"));
  RunToCaret(true);
  const Image on(Shot("email_typing_caret_on"));
  RunToCaret(false);
  const Image off(Shot("email_typing_caret_off"));
  ASSERT_TRUE(gui::TestDriver::Type(input, start + "@mail.org"));
  RunToCaret(false);
  const Image other(Shot("email_typing_other_end"));
  ASSERT_TRUE(on.ok() && off.ok() && other.ok());

  const PixelBox field = PixelsAt("InputEmailWindow/input_clip");
  const PixelBox end{field.right - 40, field.top, field.right, field.bottom};
  EXPECT_GT(Changed(on, off, end), 20) << "the caret blinks at the field's end";
  EXPECT_GT(Changed(off, other, field), 50) << "the last characters typed are in view";
  const PixelBox ink = InkIn(off, field);
  EXPECT_GT(ink.right, field.right - 20) << "the text runs up to the field's end";
}

TEST_F(LongAddressTest, ARecordRowCutsALongAddressAtTheBodySize) {
  auto& datas = Data::DataMgr::Instance().WithdrawData->datas.emplace();
  datas.push_back({WithdrawDetail::WITHDRAW_COIN, "player@mail.com", "2024-02-02 10:10"});
  datas.push_back({WithdrawDetail::WITHDRAW_CASH, "player.with.a.very.long.address.indeed.yes@my-mail-host.com",
                   "2024-02-02 10:11"});
  SetSwitches({false, false});
  OpenScreen();
  ASSERT_TRUE(Click("withdraw/record_btn"));
  Run(0.5);
  const Image shot(Shot("record_list_long_address"));
  ASSERT_TRUE(shot.ok());
  const std::string rows = "withdraw/withdrawDetailCom/container/list/";
  EXPECT_EQ(Text(rows + "row1/email"), datas[1].email) << "the address itself is kept whole";

  const PixelBox row0 = PixelsAt(rows + "row0"), row1 = PixelsAt(rows + "row1");
  const PixelBox email0 = PixelsAt(rows + "row0/email"), email1 = PixelsAt(rows + "row1/email");
  // Up to the row's edge (its rounded corners are above the address).
  const PixelBox shortInk = InkIn(shot, {email0.left, email0.top, row0.right - 4, email0.bottom});
  const PixelBox longInk = InkIn(shot, {email1.left, email1.top, row1.right - 4, email1.bottom});
  ASSERT_GE(shortInk.left, 0);
  ASSERT_GE(longInk.left, 0);
  EXPECT_LE(longInk.right, email1.right) << "nothing past the address's box";
  EXPECT_GT(longInk.right, email1.right - 40) << "the box is used to its end";
  // The "p", "l" and "@" of both reach as high and as low: one font size.
  EXPECT_NEAR(longInk.bottom - longInk.top, shortInk.bottom - shortInk.top, 2);
  EXPECT_GE(shortInk.bottom - shortInk.top, 26) << "the body size, not a shrunk one";
}

}  // namespace
}  // namespace cashoutui

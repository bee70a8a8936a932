#include "data/records/card_supply.h"

#include <limits>

#include "sdk/debug_utils.h"
#include "sdk/sdk_const.h"
#include "sdk/sdk_mgr.h"

namespace Data {

CardSupplySettings CardSupplySettings::Read() {
  CardSupplySettings s;
  Sdk::AbReader ab = Sdk::SdkMgr::Instance().ReadAb(Sdk::SdkConst::FUN_BINGO);
  if (ab.IsEmpty()) return s;
  s.startCount = ab.Get<int>("card_start_num", kStartCount);
  const int regainMinutes = ab.Get<int>("card_regain_num", kPeriodSeconds / 60);
  s.maxCount = ab.Get<int>("card_max_num", kMaxCount);
  s.addCount = ab.Get<int>("card_add_num", kAddCount);

  if (s.startCount < 0) {
    Sdk::DebugUtils::Log("HomePage: card_start_num {} is negative, using {}", s.startCount, kStartCount);
    s.startCount = kStartCount;
  }
  // A period of zero would hand out a card every second; a huge one would
  // overflow the countdown.
  constexpr int kMaxMinutes = std::numeric_limits<int>::max() / 60;
  if (regainMinutes < 1 || regainMinutes > kMaxMinutes) {
    Sdk::DebugUtils::Log("HomePage: card_regain_num {} is out of range, using {}", regainMinutes,
                         kPeriodSeconds / 60);
    s.periodSeconds = kPeriodSeconds;
  } else {
    s.periodSeconds = regainMinutes * 60;
  }
  if (s.maxCount < kMinMaxCount) {
    Sdk::DebugUtils::Log("HomePage: card_max_num {} is below {}, using {}", s.maxCount, kMinMaxCount,
                         kMinMaxCount);
    s.maxCount = kMinMaxCount;
  }
  if (s.addCount < 1) {
    Sdk::DebugUtils::Log("HomePage: card_add_num {} grants nothing, using {}", s.addCount, kAddCount);
    s.addCount = kAddCount;
  }
  return s;
}

int CardSupply::DueCards(int64_t now, int64_t cdTime, int64_t periodMs) {
  if (cdTime == 0 || now < cdTime || periodMs <= 0) return 0;
  // A countdown due before 1970 (only a damaged record holds one) is far
  // enough back for the difference to leave 64 bits.
  int64_t elapsed = 0;
  if (__builtin_sub_overflow(now, cdTime, &elapsed)) return std::numeric_limits<int>::max();
  const int64_t periods = elapsed / periodMs;
  // Callers cap the result at the stock maximum; keep it inside int.
  if (periods >= std::numeric_limits<int>::max() - 1) return std::numeric_limits<int>::max();
  return static_cast<int>(1 + periods);
}

}  // namespace Data

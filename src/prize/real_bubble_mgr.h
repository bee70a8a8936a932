#pragma once
// The six prize bubbles' prizes, kept in the record: bubbles 1 to 4 offer
// prizes 1 to 4 while the player holds at most 3 of their chips, the rest
// are random; a paid bubble is refilled at once.
#include <memory>
#include <string>

#include "prize/data/prize_reward_bean.h"
#include "prize/data/reward_save_data.h"
#include "prize/real_module_mgr.h"

namespace Real {

namespace data {
class PrizeInfoBean;
}

class RealBubbleMgr : public RealModuleMgr {
 public:
  static constexpr int BubbleCount = 6;

  struct BubbleInfoBean {
    int prizeId = -1;  // a fixed prize only
    bool isRandomChip = false;
    std::string typePageName;  // "random" or "fixed"
    const data::PrizeInfoBean* prizeInfo = nullptr;  // a fixed prize only
  };

  data::PrizeData ResetBubblePrize(int bubbleIndex);
  data::PrizeData GetBubbleData(int bubbleIndex);
  BubbleInfoBean GetBubbleShowInfo(int bubbleIndex);
  // Pays the bubble (a random one is drawn now) and refills it.
  data::PrizeRewardBean RewardBubble(int bubbleIndex);
};

}  // namespace Real

#pragma once
// One chip win: the chip reward window's data and the payload of
// RewardFlyAnimation.
namespace Real::data {

struct PrizeRewardBean {
  int prizeId = 0;
  float rewardCount = 0;

  PrizeRewardBean() = default;
  PrizeRewardBean(int id, float count) : prizeId(id), rewardCount(count) {}
};

}  // namespace Real::data

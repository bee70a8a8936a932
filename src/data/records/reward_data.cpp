#include "data/records/reward_data.h"

#include "data/records/saturating.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "framework/utils/utils.h"

namespace Data {

using Constant::RewardType;
using Tavel::EventManager;

RewardValueResult RewardData::AddGold(RewardFrom, int64_t value) {
  int64_t before = gold;
  gold = SaturatingAdd(gold, value);
  EventManager::TriggerEvent(Constant::Event::OnGoldChanged);
  return RewardValueResult(before, gold, RewardType::RewardTypeGold);
}

RewardValueResult RewardData::CostGold(RewardFrom, int64_t value) {
  int64_t before = gold;
  if (gold < value) {
    RewardValueResult refused(before, SaturatingSub(before, value), RewardType::RewardTypeGold);
    refused.isOk = false;
    return refused;
  }
  gold = SaturatingSub(gold, value);
  EventManager::TriggerEvent(Constant::Event::OnGoldChanged);
  return RewardValueResult(before, gold, RewardType::RewardTypeGold);
}

RewardValueResult RewardData::AddDollar(RewardFrom, int64_t value) {
  int64_t before = dollar;
  dollar = SaturatingAdd(dollar, value);
  EventManager::TriggerEvent(Constant::Event::OnDollarChanged);
  return RewardValueResult(before, dollar, RewardType::RewardTypeCash);
}

RewardValueResult RewardData::CostDollar(RewardFrom, int64_t value) {
  int64_t before = dollar;
  if (dollar < value) {
    RewardValueResult refused(before, SaturatingSub(before, value), RewardType::RewardTypeCash);
    refused.isOk = false;
    return refused;
  }
  dollar = SaturatingSub(dollar, value);
  EventManager::TriggerEvent(Constant::Event::OnDollarChanged);
  return RewardValueResult(before, dollar, RewardType::RewardTypeCash);
}

RewardValueResult RewardData::AddCoupon(RewardFrom, int32_t value) {
  int32_t before = couponCount;
  couponCount = SaturatingAdd(couponCount, value);
  couponCalCount = SaturatingAdd(couponCalCount, value);
  Save();
  return RewardValueResult(before, couponCount, RewardType::RewardTypeCoupon);
}

RewardValueResult RewardData::CostCoupon(RewardFrom, int32_t value) {
  int64_t before = couponCount;
  bool taken = couponCount >= value;
  if (taken) couponCount = SaturatingSub(couponCount, value);
  Save();
  RewardValueResult result(before, before - value, RewardType::RewardTypeCoupon);
  result.isOk = taken;
  return result;
}

void RewardData::AddAmazonCard(int32_t card) {
  amazonCard = SaturatingAdd(amazonCard, card);
  EventManager::TriggerEvent(Constant::Event::OnAmazonCardChanged);
}

std::string RewardData::GetGoldStr() const { return Other::Utils::GoldValueTo3SplitStr(gold); }

std::string RewardData::GetDollarStr() const { return Other::Utils::DollarValueToStr(dollar); }

std::string RewardData::GetAmazonCardStr() const { return std::to_string(amazonCard); }

}  // namespace Data

/*
 * Changes the player's coin, dollar, coupon and gift-card balances and, except for gift cards,
 * returns the balance before and after. Coin and dollar operations pass their member by reference
 * to shared helpers. The Add and Cost methods for them raise the change event at once, while the
 * Credit methods stay silent until Announce is called. Coupons have no event; their Add and Cost
 * methods save the record instead.
 */
#include "data/records/reward_data.h"

#include "data/records/saturating.h"
#include "framework/constant_event.h"
#include "framework/event_manager.h"
#include "framework/utils/utils.h"

namespace Data {

using Constant::RewardType;
using Tavel::EventManager;

namespace {
// The coin and dollar balances change alike: adding saturates, a cost above
// the balance is refused and changes nothing; each change raises its event.
RewardValueResult CreditTo(int64_t& balance, int64_t value, RewardType type) {
  // Raises no event itself, because CreditGold and CreditDollar call it directly; AddTo is the
  // variant that does.
  const int64_t before = balance;
  balance = SaturatingAdd(balance, value);
  // The end value is the stored balance, so at the limit it shows what was really added: 5 below
  // the maximum, adding 10 reports a rise of 5.
  return RewardValueResult(before, balance, type);
}

RewardValueResult AddTo(int64_t& balance, int64_t value, const char* event, RewardType type) {
  const RewardValueResult result = CreditTo(balance, value, type);
  // Raised after the balance is written, so a listener that reads it finds the new amount.
  EventManager::TriggerEvent(event);
  return result;
}

RewardValueResult CostFrom(int64_t& balance, int64_t value, const char* event, RewardType type) {
  const int64_t before = balance;
  if (balance < value) {
    // With 30 held and a cost of 50 this reports 30 and -20, while the balance stays 30. The
    // constructor sets isOk to true, so it has to be cleared by hand.
    RewardValueResult refused(before, SaturatingSub(before, value), type);
    refused.isOk = false;
    return refused;
  }
  balance = SaturatingSub(balance, value);
  EventManager::TriggerEvent(event);
  return RewardValueResult(before, balance, type);
}
}  // namespace

RewardValueResult RewardData::AddGold(RewardFrom, int64_t value) {
  return AddTo(gold, value, Constant::Event::OnGoldChanged, RewardType::RewardTypeGold);
}

RewardValueResult RewardData::CostGold(RewardFrom, int64_t value) {
  return CostFrom(gold, value, Constant::Event::OnGoldChanged, RewardType::RewardTypeGold);
}

RewardValueResult RewardData::AddDollar(RewardFrom, int64_t value) {
  return AddTo(dollar, value, Constant::Event::OnDollarChanged, RewardType::RewardTypeCash);
}

RewardValueResult RewardData::CostDollar(RewardFrom, int64_t value) {
  return CostFrom(dollar, value, Constant::Event::OnDollarChanged, RewardType::RewardTypeCash);
}

RewardValueResult RewardData::AddCoupon(RewardFrom, int32_t value) {
  const RewardValueResult result = CreditCoupon(value);
  // Saved once both coupon counters have changed, so the stored record holds them in step.
  Save();
  return result;
}

RewardValueResult RewardData::CreditGold(int64_t value) { return CreditTo(gold, value, RewardType::RewardTypeGold); }

RewardValueResult RewardData::CreditDollar(int64_t value) {
  return CreditTo(dollar, value, RewardType::RewardTypeCash);
}

RewardValueResult RewardData::CreditCoupon(int32_t value) {
  int32_t before = couponCount;
  couponCount = SaturatingAdd(couponCount, value);
  // Each counter stops at its own limit; CostCoupon lowers couponCount alone.
  couponCalCount = SaturatingAdd(couponCalCount, value);
  return RewardValueResult(before, couponCount, RewardType::RewardTypeCoupon);
}

void RewardData::Announce(RewardType type) {
  if (type == RewardType::RewardTypeGold) EventManager::TriggerEvent(Constant::Event::OnGoldChanged);
  if (type == RewardType::RewardTypeCash) EventManager::TriggerEvent(Constant::Event::OnDollarChanged);
}

RewardValueResult RewardData::CostCoupon(RewardFrom, int32_t value) {
  // Held as 64-bit so that the subtraction for the result cannot overflow 32 bits. With 2 coupons
  // and a cost of 5 the result is 2 and -3, not ok, and couponCount stays 2.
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

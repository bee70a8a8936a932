#pragma once
// The player's withdraw requests.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/save_game.h"

namespace Data {

class WithdrawDetail {
 public:
  static constexpr int32_t WITHDRAW_COIN = 1;
  static constexpr int32_t WITHDRAW_CASH = 2;
  static constexpr int32_t WITHDRAW_777 = 3;
  static constexpr int32_t WITHDRAW_IPHONE = 4;
  static constexpr int32_t WITHDRAW_AMZ = 5;
  static constexpr int32_t WITHDRAW_LIMIT = 6;  // the time-limited coupon withdraw
  static constexpr int32_t WITHDRAW_SMALL = 7;

  WithdrawDetail() = default;
  WithdrawDetail(int32_t kind, std::string mail, std::string when)
      : type(kind), email(std::move(mail)), date(std::move(when)) {}

  int32_t type = 0;
  std::string email;
  std::string date;

  TAVEL_FIELDS(type, email, date)
};

class WithdrawData : public Tavel::SaveGame<WithdrawData> {
 public:
  TAVEL_SAVE_GAME(WithdrawData)

  // Null until the first load makes it an empty list.
  std::optional<std::vector<WithdrawDetail>> datas;

  // Members outside what the game can mean back to their defaults, each
  // with a warning (record_ranges.cpp); run by Load().
  void CheckRanges();

  TAVEL_FIELDS(datas)
};

}  // namespace Data

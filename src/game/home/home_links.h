#pragma once
// What the home page and its card windows call in modules that build on
// the game (the phone puzzle, the help pages, coupons and the withdraw
// queue). Those modules install their parts at start-up; until one does,
// its default here stands in: a log line, no coupons, no reminder.
#include <functional>
#include <string>

namespace UI::Home {

struct HomeLinks {
  // The phone-puzzle window (the home page's "iphone_btn").
  static inline std::function<void()> OpenPhonePuzzle;
  // The help pages, scrolled to the general rules (the home page's "help_btn").
  static inline std::function<void()> OpenGameHelp;
  // Coupons granted with the next reward (0 = none).
  static inline std::function<int()> CouponAddCount;
  // Pays withdraw coupons granted with a reward.
  static inline std::function<void(int couponAddValue)> AddCoupon;
  // The cash-out reminder's once-a-second check: calls show or hide.
  using JumpAlertCheck = std::function<void(bool isJumpReady, const std::string& tag, std::function<void()> show,
                                            std::function<void()> hide)>;
  static inline JumpAlertCheck OnJumpAlertCheck;

  // The defaults' answers, for the home page.
  static void ShowPhonePuzzle();
  static void ShowGameHelp();
  static int GetCouponAddCount();
  static void PayCoupon(int couponAddValue);
  static void CheckJumpAlert(bool isJumpReady, const std::string& tag, std::function<void()> show,
                             std::function<void()> hide);
  // Tests: every part back to its default.
  static void Reset();
};

}  // namespace UI::Home

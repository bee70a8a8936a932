/*
 * Holds the fixed numbers and texts that callers hand to the SDK layer, all as compile-time
 * members of one struct, so no object is needed. The members are implicitly inline, which lets
 * many source files include the header without a separate definition. The texts are plain char
 * pointers: compare them by content, for example through std::string, because == would compare
 * addresses.
 */
#pragma once
// The shared vocabulary of the SDK layer: advertisement positions and tags,
// interval keys, A/B groups, statistics events and number texts.

namespace Sdk {

struct SdkConst {
  // Advertisement positions.
  static constexpr int AD_REWARD_POSITION = 1001;
  // Positions travel as plain int and SdkMgr forwards them unchecked, so the compiler does not
  // catch one mixed up with another.
  static constexpr int AD_FULL_POSITION = 1002;
  static constexpr int AD_OPEN_POSITION = 1003;

  // Preference keys of the full-screen advertisement counters.
  static constexpr const char* SlotIntervalsKey = "slot_intervals_key";
  // SdkCountIntervalFilter stores its count under the key it is given. The two texts must stay
  // different or both would share one count, and a changed text starts again from 0.
  static constexpr const char* TaskIntervalsKey = "task_intervals_key";

  // Advertisement tags.
  static constexpr const char* STATICS_REWARD_ADD_CARD = "ji_card";
  static constexpr const char* STATICS_REWARD_ADD_BALL = "ji_call";
  static constexpr const char* STATICS_REWARD_TASK_TRIPE = "ji_task";
  static constexpr const char* STATICS_REWARD_SLOT_AGAIN = "ji_slot_again";
  static constexpr const char* STATICS_REWARD_SLOT_TRIPLE = "ji_slot_triple";
  // From here the tags begin with fl_, while the reward tags above begin with ji_.
  static constexpr const char* STATICS_FULL_SUMMARY = "fl_summary";
  static constexpr const char* STATICS_FULL_SLOT_CLAIM = "fl_slot_claim";
  static constexpr const char* STATICS_FULL_TASK_TRIPLE = "fl_task";
  static constexpr const char* STATICS_FULL_OPEN = "fl_open";

  // A/B groups.
  static constexpr const char* FUN_BINGO = "fun_bingo";
  // SdkMgr matches group names by exact text in its listener registry, so registration and
  // delivery must use the same constant.
  static constexpr const char* FUN_EID = "fun_eid";
  static constexpr const char* FUN_RATE_SWITCH = "fun_rate_switch";
  static constexpr const char* AUDIT_MODE = "audit_mode";

  // Statistics events.
  static constexpr const char* G_LEVEL_UP = "g_level_up";
  static constexpr const char* S_LOAD = "s_load";
  static constexpr const char* S_INDEX = "s_index";
  static constexpr const char* C_INDEX = "c_index";
  static constexpr const char* S_GUIDE = "s_guide";
  static constexpr const char* S_READY = "s_ready";
  static constexpr const char* C_FLIP = "c_flip";
  static constexpr const char* C_OVER = "c_over";
  static constexpr const char* S_OVER = "s_over";
  static constexpr const char* C_BYN_AGAIN = "c_byn_again";
  static constexpr const char* C_BYN_HOME = "c_byn_home";
  static constexpr const char* CARD_STATUS = "card_status";
  static constexpr const char* GAME_SUMMARY = "game_summary";
  static constexpr const char* GET_SLOT = "get_slot";
  static constexpr const char* GET_SLOT_REWARD = "get_slot_reward";
  static constexpr const char* S_BUYCARD = "s_buycard";
  static constexpr const char* C_BUYCARD = "c_buycard";
  static constexpr const char* S_DAILY_TASK = "s_daily_task";
  static constexpr const char* DONE_DAILY_TASK = "done_daily_task";
  static constexpr const char* S_REDEEM = "s_redeem";
  static constexpr const char* C_REDEEM = "c_redeem";
  static constexpr const char* C_IPHONE_REDEEM = "c_iphone_redeem";
  static constexpr const char* S_ENTER_MAIL = "s_enter_mail";
  static constexpr const char* S_REDEEM_SUS = "s_redeem_sus";
  static constexpr const char* S_INSTRUCTIONS = "s_instructions";
  static constexpr const char* S_REDEEM_RECORD = "s_redeem_record";
  static constexpr const char* RATE_SHOW = "rate_show";
  static constexpr const char* RATE_RATE = "rate_rate";
  static constexpr const char* RATE_CLOSE = "rate_close";
  static constexpr const char* RATE_CONTACT = "rate_contact";
  static constexpr const char* RATE_GO = "rate_go";

  // Number texts used as statistics values.
  static constexpr const char* ZERO = "0";
  // SdkMgr::Statics512 turns an int into the same text, so passing 1 or ONE sends "1". Statics513
  // has no int overload and needs the text.
  static constexpr const char* ONE = "1";
  static constexpr const char* TWO = "2";
  static constexpr const char* THREE = "3";
  static constexpr const char* FOUR = "4";
  static constexpr const char* FIVE = "5";
  static constexpr const char* SIX = "6";
  static constexpr const char* SEVEN = "7";
  static constexpr const char* EIGHT = "8";
  static constexpr const char* NINE = "9";
  static constexpr const char* TEN = "10";
};

}  // namespace Sdk

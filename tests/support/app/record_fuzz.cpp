/*
 * Builds damaged player records and plays the game on them. HostileRecords starts from plausible
 * records, lets Mutate change them member by member and turns each into text with Dump; RunGame
 * stores the texts as preferences, starts a GameRun on that folder and walks through its screens.
 * Choices decides what is changed and where taps land, from a generator or from supplied bytes.
 * The draws come from one sequence, so adding or moving one changes what the later ones decide.
 */
#include "support/app/record_fuzz.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/main/game_script.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/input.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/window.h"
#include "support/app/game_run.h"
#include "support/temp_data_dir.h"
#include "support/virtual_clock.h"

namespace testsupport::recordfuzz {

namespace {

using Json = nlohmann::ordered_json;

// A leaf whose text is written as it stands (numbers JSON cannot hold as
// values: beyond 64 bits, or written with more digits than a double has).
constexpr char kRaw = '\x01';
// The marker travels at the front of an ordinary JSON string: Raw("1e30") holds the marker and
// 1e30, and Dump writes 1e30 without quotes. The library's own dump would quote it, so a value
// that may hold a raw leaf has to go through Dump.
Json Raw(std::string_view text) { return Json(std::string(1, kRaw) + std::string(text)); }

std::string Dump(const Json& j) {
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    if (!s.empty() && s[0] == kRaw) return s.substr(1);
    // Bytes that are not valid UTF-8 are replaced here; the library's default handler would throw.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  if (j.is_array()) {
    std::string out = "[";
    for (size_t i = 0; i < j.size(); ++i) out += (i ? "," : "") + Dump(j[i]);
    return out + "]";
  }
  if (j.is_object()) {
    std::string out = "{";
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
      // Keys are quoted and never taken as raw, so a member "1" holding Raw("-7") comes out as
      // "1":-7.
      out += (first ? "" : ",") + Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ":" +
             Dump(it.value());
      first = false;
    }
    return out + "}";
  }
  return j.dump();
}

constexpr int64_t kStartMs = VirtualClock::kDefaultStartMs;
constexpr int64_t kStartS = kStartMs / 1000;
constexpr int64_t kHourMs = 3600000;

// Records of a player in the middle of play, every member present.
std::vector<std::pair<std::string, Json>> Plausible() {
  // Task 3 differs from the others: showValue 4000, canMul false and rewardType 2, where tasks 0
  // to 2 have canMul true and rewardType 1.
  const auto task = [](int i, int max, int status) {
    return Json{{"index", i},
                {"ctlStatus", i},
                {"max", max},
                {"currentProgress", 2},
                {"taskStatus", status},
                {"taskVisData", {{"showValue", 1000 * (i + 1)}, {"canMul", i != 3}, {"rewardType", i == 3 ? 2 : 1}}}};
  };
  const auto slot = [](int prize, const char* type, bool claimed) {
    Json s{{"prizeId", prize}, {"isClaimed", claimed}};
    // A null pointer is turned into a JSON null by hand, because a string cannot be built from it.
    s["type"] = type ? Json(type) : Json(nullptr);
    return s;
  };
  Json puzzle = Json::array();
  // Cells 0, 3, 6, 9 and 12 are set, five of the fifteen.
  for (int i = 0; i < 15; ++i) puzzle.push_back(i % 3 == 0 ? 1 : 0);
  return {
      {"GameConfigData",
       {{"isClickSoundSwitch", true}, {"isClickVibrateSwitch", false}, {"isOpenSound", true}, {"isOpenVibrate", true}}},
      {"GameData",
       {{"totalPlayTime", 12},
        {"totalStartTime", 13},
        {"lastSaveTime", kStartMs - kHourMs},
        {"totalCostBingoCard", 40},
        {"guideStage", 3},
        {"isUsedGameItems", true},
        {"slotPlayedCount", 4},
        {"isAddedBall", false},
        {"isShowSlotGuide", true},
        {"lastSelectCardCount", 2},
        {"isGetLuckyAB", true},
        {"withdrawLimit", 2},
        {"dollarExpect", 0.3},
        {"coinExpect", 1234.5},
        {"isCouponInit", true},
        {"couponActDay", 1},
        {"couponStartTimestamp", kStartMs - 24 * kHourMs},
        {"couponEndTimestamp", kStartMs + 48 * kHourMs},
        {"smallWithdrawTimestamp", kStartMs - 2 * kHourMs},
        {"queueRank0", 9321},
        {"queueNumCache", 8000},
        {"isNewUser", false}}},
      {"BingoData",
       {{"bingoCard", 5},
        {"bingoCardCdTime", kStartMs + 300000},
        {"freeAddBingoCardCount", 7},
        {"isUseTripleItems", true},
        {"isUseAddGoldItems", true},
        {"isUseMustHitItems", true},
        {"isUseAnyDaubItems", true},
        {"allCardCdTime", kStartMs + kHourMs},
        {"isFirstFourCardMode", false},
        {"addBallCount", 2},
        {"slotTime", 9},
        {"cardResetDay", "2024-03-01"}}},
      {"RewardData",
       {{"gold", 900000}, {"dollar", 1234567}, {"amazonCard", 17}, {"couponCount", 5}, {"couponCalCount", 25}}},
      {"TaskData",
       {{"taskTime", "2024-03-01"},
        {"playRoundCount", 2},
        {"taskList", Json::array({task(0, 1, 2), task(1, 3, 0), task(2, 5, 0), task(3, 15, 0)})}}},
      {"WithdrawData", {{"datas", Json::array({{{"type", 7}, {"email", "a@b.com"}, {"date", "2024-02-28 10:00"}}})}}},
      {"RateData", {{"lastShowTime", kStartMs - 2 * kHourMs}, {"showCount", 1}, {"hasRate", false}}},
      {"IphonePuzzleData", {{"frontPuzzle", puzzle}, {"backPuzzle", puzzle}}},
      {"RewardSaveData",
       {{"fun_switch", 1},
        {"saveCondition", 1},
        {"roundCount", 1},
        {"isInActivity", true},
        {"startTime", kStartS - 43200},
        {"endTime", kStartS - 43200 + 999 * 86400},
        {"specialPrizeId", 3},
        {"rewardDatas", {{"1", 3.5}, {"3", 12.25}, {"11", 19.99}}},
        {"bubbleDatas",
         {{"1", slot(1, nullptr, false)},
          {"2", slot(2, nullptr, false)},
          {"3", slot(-1, nullptr, false)},
          {"4", slot(4, nullptr, false)},
          {"5", slot(-1, nullptr, false)},
          {"6", slot(-1, nullptr, false)}}},
        {"spinList", Json::array({slot(11, "dice", false), slot(-1, "random", true), slot(-1, "random", false),
                                  slot(2, "high_value", false), slot(5, "low_value", false),
                                  slot(7, "low_value", false)})},
        {"spinRoundCount", 2},
        {"isSpinNewDay", false},
        {"allowClickRefresh", true},
        {"hasObtainedSpinReward", false},
        {"spinRefreshTime", kStartS - 10},
        {"luckyPackageCd", 5},
        {"luckyPackageRewardCount", 1},
        {"LastRecordTimeStamp", kStartMs - 60000}}},
  };
}

// Whole numbers no member should hold, and those at the edges of what
// members may hold: within 32 bits, and beyond.
const std::vector<std::string_view>& NarrowTexts() {
  static const std::vector<std::string_view> texts = {
      "0",    "-1",   "1",    "2",    "3",          "4",           "6",         "11",        "15",
      "16",   "20",   "21",   "30",   "99",         "180",         "181",       "9000",      "9999",
      "-7",   "-100", "2147483647", "-2147483648", "1709294400", "86313600", "253402300"};
  return texts;
}
const std::vector<std::string_view>& WideTexts() {
  static const std::vector<std::string_view> texts = {
      "4294967296",      "9007199254740993", "9223372036854775807", "-9223372036854775808", "253402300799999",
      "253402300800000", "253402300799",     "1709294400000",       "9300000000000000",     "-9300000000000000",
      "92000000000000000", "-2147483649"};
  return texts;
}

// Fractions and numbers beyond what a float or a 64-bit integer holds.
const std::vector<std::string_view>& OtherNumberTexts() {
  // Kept as text so that the spelling survives: 5.0 is whole in value but is written as a
  // fraction, and 9223372036854775808 is one more than a signed 64-bit integer holds.
  static const std::vector<std::string_view> texts = {
      "9223372036854775808", "-9223372036854775809", "18446744073709551616", "1e15", "9.2e15", "9.3e15", "9.2e16",
      "1e19", "1e30", "-1e30", "1e38", "3.4028235e38", "3.5e38", "1e308", "-1e308", "0.5", "-3.7", "5.0", "-0.0",
      "1e-300", "19.99", "100000.0", "100000.01"};
  return texts;
}

// Anything but a number.
const std::vector<std::string_view>& WrongTypeTexts() {
  // Each entry is JSON source: "\"12\"" gives a quoted string, not the number 12.
  static const std::vector<std::string_view> texts = {
      "null", "true", "false", "\"\"", "\"NaN\"", "\"Infinity\"", "\"-1\"", "\"12\"", "\"2024-03-01\"",
      "\"9999-12-31\"", "\"dice\"", "[]", "[1,2,3]", "[null]", "{}", "{\"a\":1}", "{\"1\":{}}"};
  return texts;
}

// The list must not be empty: Below(0) returns 0, which would index past its end.
Json Pick(Choices& c, const std::vector<std::string_view>& texts) {
  return Raw(texts[c.Below(static_cast<uint32_t>(texts.size()))]);
}

// A whole number that no member may hold, or one at an edge; mostly one
// that a 32-bit member still reads.
Json HostileWhole(Choices& c) {
  // Of eight rolls, two give any 32-bit integer, one any 64-bit integer, one a number from -20 to
  // 20, and four an entry of NarrowTexts.
  switch (c.Below(8)) {
    case 0:
    case 1: return Raw(std::to_string(static_cast<int32_t>(c.Bits64())));
    case 2: return Raw(std::to_string(static_cast<int64_t>(c.Bits64())));
    case 3: return Raw(std::to_string(static_cast<int64_t>(c.Below(41)) - 20));
    default: return Pick(c, NarrowTexts());
  }
}

// Any number: whole, fractional, huge.
Json HostileNumber(Choices& c) {
  switch (c.Below(4)) {
    case 0: {
      // Any finite double, by its bits.
      const uint64_t bits = c.Bits64();
      double d = 0;
      static_assert(sizeof d == sizeof bits);
      // Copying the bytes is the defined way to read an integer's bits as a double; a pointer cast
      // would break the aliasing rules.
      std::memcpy(&d, &bits, sizeof d);
      // JSON has no infinity or NaN, so these become null. A float member can therefore lose its
      // number even under Harm::Numbers.
      return std::isfinite(d) ? Json(d) : Json(nullptr);
    }
    case 1: return Pick(c, OtherNumberTexts());
    default: return HostileWhole(c);
  }
}

Json Hostile(Choices& c) {
  if (c.OneIn(3)) return Pick(c, WrongTypeTexts());
  return HostileNumber(c);
}

// The members stored as 64-bit integers (the rest are 32-bit or floats).
bool IsWide(std::string_view key) {
  // The match is by member name alone, whichever record it sits in. A 64-bit member left off this
  // list would be handled as a 32-bit one and miss the extremes of HostileWideWhole.
  static const std::vector<std::string_view> wide = {
      "totalPlayTime", "totalStartTime", "lastSaveTime", "totalCostBingoCard", "couponStartTimestamp",
      "couponEndTimestamp", "smallWithdrawTimestamp", "bingoCardCdTime", "freeAddBingoCardCount", "allCardCdTime",
      "addBallCount", "gold", "dollar", "lastShowTime", "startTime", "endTime", "spinRefreshTime", "luckyPackageCd",
      "LastRecordTimeStamp"};
  for (std::string_view w : wide)
    if (w == key) return true;
  return false;
}

// A 64-bit member's value: mostly the extremes that overflow arithmetic.
Json HostileWideWhole(Choices& c) {
  // The smallest value, -9223372036854775808, has no positive counterpart in 64 bits, so even
  // negating it overflows.
  static const std::vector<std::string_view> extremes = {"-9223372036854775808", "9223372036854775807",
                                                         "-9223372036854775807", "9300000000000000",
                                                         "253402300800000", "-1"};
  if (c.OneIn(2)) return Pick(c, extremes);
  return HostileWhole(c);
}

const std::vector<std::string_view> kHostileKeys = {"0", "-1", "7", "12", "99", "2147483648", "abc", "", "1.5"};

// How hard a record is hit: its numbers only, each by one of its own kind
// (the record still reads, so its range checks get it); now and then a
// value of any kind; or anything anywhere (the record is mostly refused
// and kept aside).
enum class Harm { Numbers, Some, Any };

Json HostileLeaf(const Json& leaf, std::string_view key, Choices& c, Harm harm) {
  if (harm == Harm::Any || (harm == Harm::Some && c.OneIn(8))) return Hostile(c);
  // Floats are tested first because is_number() is true for them too, and they would otherwise get
  // whole numbers only.
  if (leaf.is_number_float()) return HostileNumber(c);
  if (!leaf.is_number()) return leaf;  // texts and switches stay
  if (IsWide(key)) return HostileWideWhole(c);
  // A 32-bit member: now and then a value it cannot hold (the record is
  // then refused whole).
  return c.OneIn(10) ? Pick(c, WideTexts()) : HostileWhole(c);
}

// Rebuilds objects, edits arrays in place and passes some of the leaves to HostileLeaf. An object
// stays an object at every level, even under Harm::Any, while arrays and leaves may become
// something else. Array elements are visited under the array's own key, so a number in frontPuzzle
// is judged by that name.
void Mutate(Json& j, Choices& c, Harm harm, int depth, std::string_view key = {}) {
  if (j.is_object()) {
    // The members are copied out first and j is replaced at the end, so leaving out or renaming
    // one cannot disturb the walk over j.
    std::vector<std::pair<std::string, Json>> members;
    for (auto it = j.begin(); it != j.end(); ++it) members.emplace_back(it.key(), it.value());
    Json out = Json::object();
    for (auto& [key, value] : members) {
      if (c.OneIn(40)) continue;  // a member left out
      std::string name = key;
      if (harm != Harm::Numbers && c.OneIn(30))
        name = std::string(kHostileKeys[c.Below(static_cast<uint32_t>(kHostileKeys.size()))]);
      // The value is changed under its old key, so IsWide still knows a member that has just been
      // renamed.
      Mutate(value, c, harm, depth + 1, key);
      // When two members end up with the same name, the later value replaces the earlier one.
      out[name] = std::move(value);
    }
    // Map keys (prize ids, bubble slots) of any number.
    if (harm != Harm::Any && !out.empty() && out.begin().key().find_first_not_of("0123456789") == std::string::npos &&
        c.OneIn(3)) {
      // Dump strips the marker and leaves the bare number as the key. In rewardDatas, with keys 1,
      // 3 and 11, a draw of -7 adds a member "-7" holding the first prize's value; a key already
      // present is overwritten.
      out[Dump(HostileWhole(c))] = out.begin().value();
    }
    j = std::move(out);
    return;
  }
  if (j.is_array()) {
    if (harm == Harm::Any && c.OneIn(12)) {
      j = Hostile(c);
      return;
    }
    // The copy goes to the end, where the next line may drop it again. Copying comes before the
    // elements are mutated, so the copy and its source can end up different.
    if (!j.empty() && c.OneIn(6)) j.push_back(j[c.Below(static_cast<uint32_t>(j.size()))]);
    if (!j.empty() && c.OneIn(8)) j.erase(j.size() - 1);
    for (auto& e : j) Mutate(e, c, harm, depth + 1, key);
    return;
  }
  if (c.OneIn(harm == Harm::Numbers ? 3 : 5)) j = HostileLeaf(j, key, c, harm);
}

bool Shown(const std::string& path) {
  // A path that finds nothing counts as not shown.
  gui::Object* obj = gui::TestDriver::Find(path);
  return obj && obj->IsShownInHierarchy();
}

// Hides every shown window, topmost first (a window that stays is left).
void CloseWindows(GameRun& run) {
  // The limit of eight ends the loop even when a window refuses to hide and stays on top.
  for (int i = 0; i < 8; ++i) {
    gui::Window* top = gui::Root::Instance()->TopWindow();
    if (!top) return;
    top->Hide();
    run.Advance(0.4);
  }
}

// A tap at a random point of the screen (720 x 1280).
void TapSomewhere(Choices& c) {
  // The two draws are separate statements because the order in which call arguments are evaluated
  // is not fixed; drawn inside the call, x and y could swap between compilers.
  const auto x = static_cast<float>(c.Below(720));
  const auto y = static_cast<float>(c.Below(1280));
  gui::Input::PointerDown(x, y);
  gui::Input::PointerUp(x, y);
}

UI::Main::GameScript* Script() { return GameRun::script(); }

}  // namespace

// Returns a number from 0 to n - 1; for n of 0 or 1 it returns 0 and uses up nothing. Without a
// generator it reads up to four bytes, highest first: bytes 1 and 2 at the end of the data make
// 258, which for n = 100 gives 58. Once the bytes are used up it returns 0, so a short input still
// runs to the end.
uint32_t Choices::Below(uint32_t n) {
  if (n <= 1) return 0;
  if (seeded_) return static_cast<uint32_t>(rng_() % n);
  uint32_t v = 0;
  for (int i = 0; i < 4 && at_ < size_; ++i) v = (v << 8) | data_[at_++];
  return v % n;
}

// Joins up to eight bytes, highest first. With fewer left the value is built from those alone, and
// with none it is 0.
uint64_t Choices::Bits64() {
  if (seeded_) return rng_();
  uint64_t v = 0;
  for (int i = 0; i < 8 && at_ < size_; ++i) v = (v << 8) | data_[at_++];
  return v;
}

std::map<std::string, std::string> HostileRecords(Choices& c) {
  std::map<std::string, std::string> out;
  for (auto& [name, record] : Plausible()) {
    if (c.OneIn(12)) continue;  // not stored
    // Rolls 0 to 3 harm numbers only, 4 is Harm::Some and 5 is Harm::Any, so two records in three
    // are meant to remain readable.
    const uint32_t roll = c.Below(6);
    Mutate(record, c, roll < 4 ? Harm::Numbers : roll < 5 ? Harm::Some : Harm::Any, 0);
    std::string text = Dump(record);
    // Below stays under the text's length, so a cut loses at least one character and may leave
    // nothing.
    if (c.OneIn(20)) text = text.substr(0, c.Below(static_cast<uint32_t>(text.size())));  // cut short
    out["PlayerPrefs_Persist_Data_" + name] = std::move(text);
  }
  return out;
}

// Plays one session on the records and notes which screens were reached. The cash-out, prize, task
// and round steps each depend on their own button, so one that cannot be clicked does not keep the
// next from being tried. If the preferences cannot be opened, the report comes back with its
// defaults.
RunReport RunGame(const std::map<std::string, std::string>& records, Choices& c) {
  RunReport report;
  TempDataDir dir;
  if (!prefs::PlayerPrefs::Open(dir / "prefs.sqlite")) return report;
  for (const auto& [key, text] : records) prefs::PlayerPrefs::SetString(key, text);
  // The records are written and the store closed before the run starts, because GameRun sets up
  // its world on this same file.
  prefs::PlayerPrefs::Close();
  // The seed is drawn ahead of any tap. Since dir is declared before run, the folder outlives the
  // game that uses it.
  GameRun run(c.Bits64(), 0.1, dir.path(), /*captureLog=*/true);
  report.home = run.RunToHome(30);
  if (report.home) {
    run.Advance(3);  // the prize activity's first ticks, the card countdown
    CloseWindows(run);

    if (gui::TestDriver::Click("cash_icon")) {
      run.Advance(1);
      report.cashout = Shown("withdraw");
      for (const char* card : {"withdraw/list/cash", "withdraw/list/coin", "withdraw/record_btn"}) {
        // A card that cannot be clicked costs no extra second, but the possible tap and the half
        // second after it still happen.
        if (gui::TestDriver::Click(card)) run.Advance(1);
        if (c.OneIn(2)) TapSomewhere(c);
        run.Advance(0.5);
      }
      CloseWindows(run);
    }

    if (Shown("main/home/btnRealReward") && gui::TestDriver::Click("main/home/btnRealReward")) {
      run.Advance(1.5);
      // The main window, or the foreshow of one not yet started.
      report.prize = Shown("MainDialog") || Shown("ForeshowDialog");
      for (int i = 0; i < 4; ++i) {
        TapSomewhere(c);
        run.Advance(0.5);
      }
      CloseWindows(run);
    }

    if (gui::TestDriver::Click("main/home/task_btn")) {
      for (int i = 0; i < 3; ++i) {
        run.Advance(0.5);
        TapSomewhere(c);
      }
      CloseWindows(run);
    }

    if (gui::TestDriver::Click("main/home/play_btn")) {
      run.Advance(2);
      // Forty steps of 0.5 s give the round up to 20 s of game time. Script() is asked for anew at
      // each use, since the main scene may go away between steps and the loop then ends.
      for (int i = 0; i < 40 && Script(); ++i) {
        if (Script()->page() == UI::Main::GameScript::kGamePage) report.round = true;
        if (c.OneIn(3)) TapSomewhere(c);
        run.Advance(0.5);
      }
      // Back to the home page (the rating prompt is asked there).
      CloseWindows(run);
      if (gui::TestDriver::Click("game/nav_bar/close_icon")) {
        run.Advance(0.5);
        // The result is ignored: when no leave prompt came up, there is nothing to confirm.
        gui::TestDriver::Click("LeaveTipsWindow/base_dialog2/left_button");
      }
      run.Advance(3);
      CloseWindows(run);
    }

    engine::Application::NotifyPause(true);  // every record is saved
    run.Advance(0.3);
    engine::Application::NotifyPause(false);
    run.Advance(1);
  }
  // Read while run is still alive, because its destructor tears the game down and ends the
  // capture. This also happens when the home page was never reached, so the log can tell why.
  report.log = GameRun::log();
  return report;
}

}  // namespace testsupport::recordfuzz

// A/B content is outside input: any bytes must read without a crash, a hang
// or a sanitizer report, and the typed getters must stay consistent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/engine/log.h"
#include "sdk/ab_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    engine::Log::SetStderrEnabled(false);
    return true;
  }();
  (void)quiet;

  std::string_view content(reinterpret_cast<const char*>(data), size);
  Sdk::AbReader reader(content, "fuzz");
  if (reader.IsEmpty() != content.empty()) std::abort();
  if (!reader.IsObject() && !reader.MemberNames().empty()) std::abort();

  for (const std::string& member : reader.MemberNames()) {
    bool has = reader.HasMember(member);
    auto i = reader.GetInt(member);
    auto l = reader.GetLong(member);
    auto f = reader.GetFloat(member);
    auto d = reader.GetDouble(member);
    auto b = reader.GetBool(member);
    auto s = reader.GetString(member);
    // Nothing reads from a member that does not count as present.
    if (!has && (i || l || f || d || b || s)) std::abort();
    // An int is a long of the same value.
    if (i && (!l || *l != *i)) std::abort();
    (void)reader.Get<int>(member, -1);
    (void)reader.Get<std::string>(member, "");
  }
  // Members looked up by names the content may or may not hold.
  for (const char* member : {"", "audit_mode_switch", "lucky_gift_open", "a"}) {
    (void)reader.Get<int>(member, -1);
    (void)reader.Get<double>(member, 0.0);
    (void)reader.Get<bool>(member, false);
  }
  return 0;
}

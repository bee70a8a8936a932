#include "platform/engine/local_zone.h"

#include <date/tz.h>

#include <cctype>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <limits>

#include "platform/engine/log.h"

static_assert(USE_OS_TZDB && !HAS_REMOTE_API, "zones come from the system's database, never from a download");

namespace engine {

namespace {

// Where Debian's tzdata keeps the compiled zones; the date library, built
// for the system's database (USE_OS_TZDB), reads the same folder and never
// downloads anything.
constexpr const char* kZoneInfoDir = "/usr/share/zoneinfo";
constexpr int64_t kDay = 86400;
// Offsets in the database stay within a day of UTC (local mean times
// included), so a wall time's instants lie within two days of it.
constexpr int64_t kSearch = 2 * kDay;
// 10000-01-01 UTC: the database's last interval runs to the end of its
// calendar, far beyond this.
constexpr int64_t kOpenEnded = 253402300800LL;

// The POSIX rule a compiled zone file (version 2 or later) ends with.
std::optional<PosixTzRule> FileRule(const std::string& name) {
  std::ifstream in(std::string(kZoneInfoDir) + "/" + name, std::ios::binary);
  if (!in) return std::nullopt;
  std::string data;
  data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (data.size() < 8 || data.compare(0, 4, "TZif") != 0 || data[4] < '2' || data.back() != '\n') return std::nullopt;
  const size_t open = data.rfind('\n', data.size() - 2);
  if (open == std::string::npos) return std::nullopt;
  const std::string rule = data.substr(open + 1, data.size() - open - 2);
  if (rule.empty()) return std::nullopt;
  auto parsed = PosixTzRule::Parse(rule);
  if (!parsed) Log::Warning("engine: the rule \"{}\" of zone '{}' is not understood; its table alone is used", rule, name);
  return parsed;
}

}  // namespace

bool PlausibleZoneName(const std::string& name) {
  if (name.empty() || name.size() > 64 || name.front() == '/' || name.find("..") != std::string::npos) return false;
  for (char ch : name)
    if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '/' || ch == '_' || ch == '-' || ch == '+'))
      return false;
  return true;
}

std::optional<LocalZone> LocalZone::Find(const std::string& name) {
  if (!PlausibleZoneName(name)) return std::nullopt;
  LocalZone z;
  try {
    z.zone_ = date::locate_zone(name);
  } catch (const std::exception&) {
    return std::nullopt;  // not in the database, or no database at all
  }
  z.tail_ = FileRule(name);
  return z;
}

LocalZone LocalZone::Utc() { return LocalZone(); }

LocalZone LocalZone::System() {
  if (const char* tz = std::getenv("TZ")) {
    std::string text = tz;
    if (!text.empty() && text.front() == ':') text.erase(0, 1);
    if (text.empty()) return Utc();
    const std::string dir = std::string(kZoneInfoDir) + "/";
    if (text.rfind(dir, 0) == 0) text.erase(0, dir.size());
    if (auto zone = Find(text)) return *zone;
    if (auto rule = PosixTzRule::Parse(text)) {
      LocalZone z;
      z.tail_ = rule;
      return z;
    }
    Log::Warning("engine: TZ \"{}\" is neither a zone of the database nor a rule; using the system's zone", text);
  }
  try {
    const date::time_zone* current = date::current_zone();
    LocalZone z;
    z.zone_ = current;
    const std::string name(current->name());
    if (PlausibleZoneName(name)) z.tail_ = FileRule(name);
    return z;
  } catch (const std::exception& e) {
    Log::Warning("engine: no system time zone ({}); using UTC", e.what());
  }
  return Utc();
}

ZoneInterval LocalZone::At(int64_t utcSeconds) const {
  if (!zone_) {
    if (tail_) return tail_->At(utcSeconds);
    return ZoneInterval{std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), 0};
  }
  date::sys_info info;
  try {
    info = zone_->get_info(date::sys_seconds(std::chrono::seconds(utcSeconds)));
  } catch (const std::exception& e) {
    Log::Error("engine: time zone lookup failed ({}); UTC used", e.what());
    return ZoneInterval{std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), 0};
  }
  ZoneInterval r{info.begin.time_since_epoch().count(), info.end.time_since_epoch().count(),
                 static_cast<int32_t>(info.offset.count())};
  // From the start of the database's last interval on, the zone's rule
  // says what the clocks do.
  if (tail_ && r.end >= kOpenEnded) {
    ZoneInterval t = tail_->At(utcSeconds);
    if (t.begin < r.begin) t.begin = r.begin;
    return t;
  }
  return r;
}

int64_t LocalZone::ToUtc(int64_t localSeconds) const {
  // Walk the intervals around the wall time in order; the first that holds
  // it gives the earliest instant.
  ZoneInterval previous{};
  bool hasPrevious = false;
  ZoneInterval i = At(localSeconds - kSearch);
  for (int step = 0; step < 16; ++step) {
    const int64_t candidate = localSeconds - i.offset;
    if (candidate >= i.begin && candidate < i.end) return candidate;
    // Skipped: the wall time lies in the gap the clocks jumped over.
    if (hasPrevious && localSeconds >= i.begin + previous.offset && localSeconds < i.begin + i.offset) return i.begin;
    if (i.end > localSeconds + kSearch) break;
    previous = i;
    hasPrevious = true;
    i = At(i.end);
  }
  return localSeconds - At(localSeconds).offset;
}

}  // namespace engine

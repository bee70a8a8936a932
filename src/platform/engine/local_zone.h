#pragma once
// One time zone of the system's tz database (tzdata), read through the
// date library (Howard Hinnant's, the source of C++20's chrono zones) and
// carried past the database's last listed transition by the zone file's
// own POSIX rule. Every answer depends only on the zone and the instant
// (the C library's mktime also depends on its previous call).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/posix_tz_rule.h"

namespace date {
class time_zone;
}

namespace engine {

class LocalZone {
 public:
  // The zone of an IANA name ("Europe/Berlin", "UTC"); nothing when the
  // name is not one or the database does not have it.
  static std::optional<LocalZone> Find(const std::string& name);
  // The system's zone: TZ (a zone name or a POSIX rule), else the system
  // setting (/etc/localtime), else UTC.
  static LocalZone System();
  static LocalZone Utc();

  // The interval of one offset holding utcSeconds (years 1 to 9999).
  ZoneInterval At(int64_t utcSeconds) const;
  // Local seconds (the wall time counted as if it were UTC) to UTC seconds:
  // a wall time that happens twice gives its earlier instant, one that is
  // skipped gives the first instant after the gap.
  int64_t ToUtc(int64_t localSeconds) const;

 private:
  LocalZone() = default;

  const date::time_zone* zone_ = nullptr;
  std::optional<PosixTzRule> tail_;  // after the database's last transition; alone: a TZ rule
};

// Whether a text can be an IANA zone name (letters, digits, "/_-+", no
// "..", not absolute): names never reach anything but the database.
bool PlausibleZoneName(const std::string& name);

}  // namespace engine

/*
 * Turns the command line into an Options value and keeps one such value for the whole process.
 * ParseOptions walks the arguments once, left to right, writing each accepted value straight into
 * the caller's Options and stopping at the first error or help request. The parsed result becomes
 * visible through CurrentOptions only after SetCurrentOptions has stored it.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {

namespace {
Options& Current() {
  static Options o;
  return o;
}

bool ParseInt(const std::string& s, int64_t& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  // The whole text must be used up, so "12x" is refused, as are an empty text and a number out of
  // range.
  return ec == std::errc() && p == end && !s.empty();
}

bool ParseUint(const std::string& s, uint64_t& out) {
  const char* end = s.data() + s.size();
  // An unsigned from_chars takes no minus sign, so "-1" fails here and --seed goes on to ParseInt.
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && !s.empty();
}

bool ParseSeconds(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // strtod also reads "inf" and "nan" and turns "1e999" into infinity; isfinite refuses all three.
  return end == s.c_str() + s.size() && std::isfinite(out) && out >= 0;
}
}  // namespace

std::string Usage() {
  return "usage: bingo [--headless] [--virtual-time] [--data-dir DIR] [--assets DIR] [--seed N] "
         "[--frames N] [--seconds N] [--script FILE] [--ab GROUP=JSON]... [--ab-file FILE] [--java-sdk CLASSPATH] "
         "[--stats-file FILE]";
}

// On an error or help, out keeps whatever the earlier arguments set.
ParseResult ParseOptions(const std::vector<std::string>& args, Options& out) {
  auto fail = [](std::string msg) { return ParseResult{ParseStatus::Error, std::move(msg)}; };
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> inlineValue;
    if (arg.rfind("--", 0) == 0) {
      // Split at the first equals sign only: "--ab=G=1" gives "--ab" and the value "G=1".
      size_t eq = arg.find('=');
      if (eq != std::string::npos) {
        inlineValue = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
      }
    }
    auto flag = [&]() -> bool { return !inlineValue; };
    // Without an inline value this takes the next argument, even one starting with dashes, and
    // moves i past it. An inline value may be empty, as in "--script=", hence the callers' own
    // empty checks.
    auto value = [&](std::string& v) -> bool {
      if (inlineValue) {
        v = *inlineValue;
        return true;
      }
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      return {ParseStatus::Help, {}};
    } else if (arg == "--headless") {
      if (!flag()) return fail("--headless takes no value");
      out.headless = true;
    } else if (arg == "--virtual-time") {
      if (!flag()) return fail("--virtual-time takes no value");
      out.virtualTime = true;
    } else if (arg == "--data-dir") {
      if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
      out.dataDir = v;
    } else if (arg == "--assets") {
      if (!value(v) || v.empty()) return fail("--assets needs a folder");
      out.assetsDir = v;
    } else if (arg == "--seed") {
      uint64_t n;
      int64_t sn;
      if (!value(v)) return fail("--seed needs a number");
      if (ParseUint(v, n))
        out.seed = n;
      else if (ParseInt(v, sn))
        out.seed = static_cast<uint64_t>(sn);
      else
        return fail("--seed needs a whole number, not '" + v + "'");
    } else if (arg == "--frames") {
      int64_t n;
      if (!value(v) || !ParseInt(v, n) || n < 0) return fail("--frames needs a whole number of frames");
      out.frames = n;
    } else if (arg == "--seconds") {
      double s;
      if (!value(v) || !ParseSeconds(v, s)) return fail("--seconds needs a number of seconds");
      out.seconds = s;
    } else if (arg == "--script") {
      if (!value(v) || v.empty()) return fail("--script needs a file");
      out.script = v;
    } else if (arg == "--ab") {
      if (!value(v)) return fail("--ab needs GROUP=JSON");
      size_t eq = v.find('=');
      if (eq == std::string::npos || eq == 0) return fail("--ab needs GROUP=JSON, not '" + v + "'");
      // Repeats add up in order, whereas a repeated single-value option keeps its last value. The
      // JSON part may be empty, the group may not.
      out.ab.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    } else if (arg == "--ab-file") {
      if (!value(v) || v.empty()) return fail("--ab-file needs a file");
      out.abFile = v;
    } else if (arg == "--java-sdk") {
      if (!value(v) || v.empty()) return fail("--java-sdk needs a class path");
      out.javaSdk = v;
    } else if (arg == "--stats-file") {
      if (!value(v) || v.empty()) return fail("--stats-file needs a file");
      out.statsFile = v;
    } else {
      return fail("unknown option '" + args[i] + "'");
    }
  }
  return {};
}

// The reference stays valid, but a later SetCurrentOptions changes what it shows.
const Options& CurrentOptions() { return Current(); }

void SetCurrentOptions(Options options) { Current() = std::move(options); }

}  // namespace app

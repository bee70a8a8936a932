#include "framework/json_fields.h"

#include <charconv>
#include <cstdlib>

namespace Tavel {
namespace detail {

double FloatForJson(float v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return static_cast<double>(v);
  *end = '\0';
  return std::strtod(buf, nullptr);
}

bool Fail(JsonError& err, const std::string& what) {
  err.path.clear();
  err.what = what;
  return false;
}

std::string Describe(const Json& j) {
  std::string text = j.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return std::string(j.type_name()) + " " + text;
}

}  // namespace detail

bool JsonCodec<std::string>::Read(const Json& j, std::string& v, JsonError& err) {
  if (j.is_string()) {
    v = j.get<std::string>();
    return true;
  }
  if (j.is_null()) {
    v.clear();
    return true;
  }
  if (j.is_number() || j.is_boolean()) {
    v = j.dump();
    return true;
  }
  return detail::Fail(err, "expected a string, found " + detail::Describe(j));
}

}  // namespace Tavel

/*
 * Turns one piece of A/B content into a JSON object held in memory and answers typed questions
 * about its members. The constructor tests size, NUL bytes and nesting before it parses, and a
 * document is kept only if all of that succeeds, so a null _doc is how the getters learn that
 * there is nothing to read. The typed getters look their member up through Member, which folds
 * missing, null and empty text into one null pointer, and then convert the value or give nullopt.
 * Refused content is reported through WarnOnce, whose memory is shared by all readers in the
 * process.
 */
#include "sdk/ab_reader.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

namespace Sdk {

using nlohmann::json;

// Defined here so that the header gets by with a forward declaration and its users do not pull in
// the JSON library.
struct AbReader::Doc {
  json value;
};

namespace {

// Nesting depth of the brackets outside strings; stops counting once over
// the limit. The parser itself does not recurse, but anything that walks the
// tree later might, so deep content is refused up front.
bool DepthWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is skipped unread, so an escaped quote does not end the
      // string, while a quote after an escaped backslash does.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 2, "[[]]" peaks at 2 and passes, while "[[[" is refused at its third
      // bracket.
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

// A short, single-line excerpt for the log.
std::string Excerpt(std::string_view text) {
  constexpr std::size_t kMax = 120;
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < kMax; ++i) {
    // As a signed char, a byte of 0x80 or above would compare below 0x20 and be replaced; the cast
    // keeps UTF-8 text readable.
    unsigned char c = static_cast<unsigned char>(text[i]);
    out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
  }
  if (text.size() > kMax) out += "...";
  return out;
}

// Logs a bad content once per group until the group's content changes, so
// readers that run every frame do not flood the log.
void WarnOnce(std::string_view group, std::string_view content, std::string_view why) {
  static std::mutex mutex;
  // Only the latest hash is kept per group, so contents A, A, B, A give three lines. Readers made
  // without a group share the entry of the empty name.
  static std::map<std::string, std::size_t, std::less<>> lastBad;
  std::size_t hash = std::hash<std::string_view>{}(content);
  {
    std::lock_guard lock(mutex);
    auto it = lastBad.find(group);
    if (it != lastBad.end() && it->second == hash) return;
    lastBad[std::string(group)] = hash;
  }
  engine::Log::Warning("A/B content of '{}' ignored ({}): {}", group, why, Excerpt(content));
}

std::string_view Trim(std::string_view s) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

template <typename I>
std::optional<I> ParseInteger(std::string_view text) {
  text = Trim(text);
  // from_chars does not take a leading plus sign, so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  I value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12abc" stops at 'a' and gives nullopt, and so does the text
  // "3.0", although the JSON number 3.0 converts in ToInteger.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseDouble(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads texts such as "inf" and "nan", which the last test turns away.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

template <typename I>
std::optional<I> ToInteger(const json& v) {
  using L = std::numeric_limits<I>;
  // is_number_integer is true for unsigned values as well, so they are excluded here; reading one
  // above the int64_t maximum as int64_t would wrap to a negative number.
  if (v.is_number_integer() && !v.is_number_unsigned()) {
    auto n = v.get<int64_t>();
    if (n < static_cast<int64_t>(L::min()) || n > static_cast<int64_t>(L::max())) return std::nullopt;
    return static_cast<I>(n);
  }
  if (v.is_number_unsigned()) {
    auto n = v.get<uint64_t>();
    if (n > static_cast<uint64_t>(L::max())) return std::nullopt;
    return static_cast<I>(n);
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    // Whole values only, strictly inside the range (the bounds of int64 are
    // not exactly representable as doubles).
    if (!std::isfinite(d) || d != std::trunc(d)) return std::nullopt;
    // The negated minimum is a power of two and therefore exact as a double. For int it is
    // 2147483648, so 2147483647.0 passes and 2147483648.0 does not.
    if (d < static_cast<double>(L::min()) || d >= -static_cast<double>(L::min())) return std::nullopt;
    return static_cast<I>(d);
  }
  if (v.is_string()) return ParseInteger<I>(v.get_ref<const std::string&>());
  return std::nullopt;
}

std::optional<double> ToDouble(const json& v) {
  if (v.is_number()) {
    double d = v.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
  }
  if (v.is_string()) return ParseDouble(v.get_ref<const std::string&>());
  return std::nullopt;
}

// Only a is folded, and only its ASCII letters, so b must be given in lower case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

}  // namespace

// Each early return leaves _doc null, which makes the reader usable after any failure. Refused
// content still has _empty false, so callers can tell it from no content.
AbReader::AbReader(std::string_view content, std::string_view group)
    : _empty(content.empty()) {
  if (_empty) return;
  if (content.size() > kMaxBytes) {
    WarnOnce(group, content, "too large");
    return;
  }
  // The parser takes a NUL byte for the end of input and would ignore
  // whatever follows it.
  if (content.find('\0') != std::string_view::npos) {
    WarnOnce(group, content, "not JSON");
    return;
  }
  if (!DepthWithin(content, kMaxDepth)) {
    WarnOnce(group, content, "nested too deep");
    return;
  }
  try {
    json parsed = json::parse(content.begin(), content.end(), nullptr,
                              /*allow_exceptions=*/false);
    // With exceptions off, a syntax error comes back as a discarded value; the catch below is left
    // for other failures, such as running out of memory.
    if (parsed.is_discarded()) {
      WarnOnce(group, content, "not JSON");
      return;
    }
    if (!parsed.is_object()) {
      WarnOnce(group, content, "not a JSON object");
      return;
    }
    _doc = std::make_unique<Doc>(Doc{std::move(parsed)});
  } catch (const std::exception& e) {
    WarnOnce(group, content, e.what());
    _doc.reset();
  }
}

AbReader::~AbReader() = default;
// A moved-from reader has a null _doc and answers as one without members.
AbReader::AbReader(AbReader&&) noexcept = default;
AbReader& AbReader::operator=(AbReader&&) noexcept = default;

bool AbReader::IsObject() const { return _doc != nullptr; }

namespace {

// The pointer refers into the document and lives only as long as it does. A text of blanks counts
// as present, so HasMember can be true where GetInt gives nullopt.
const json* Member(const json* object, std::string_view member) {
  if (!object) return nullptr;
  auto it = object->find(member);
  if (it == object->end()) return nullptr;
  const json& v = *it;
  if (v.is_null()) return nullptr;
  if (v.is_string() && v.get_ref<const std::string&>().empty()) return nullptr;
  return &v;
}

}  // namespace

bool AbReader::HasMember(std::string_view member) const {
  return Member(_doc ? &_doc->value : nullptr, member) != nullptr;
}

std::optional<int> AbReader::GetInt(std::string_view member) const {
  const json* v = Member(_doc ? &_doc->value : nullptr, member);
  return v ? ToInteger<int>(*v) : std::nullopt;
}

std::optional<int64_t> AbReader::GetLong(std::string_view member) const {
  const json* v = Member(_doc ? &_doc->value : nullptr, member);
  return v ? ToInteger<int64_t>(*v) : std::nullopt;
}

std::optional<double> AbReader::GetDouble(std::string_view member) const {
  const json* v = Member(_doc ? &_doc->value : nullptr, member);
  return v ? ToDouble(*v) : std::nullopt;
}

std::optional<float> AbReader::GetFloat(std::string_view member) const {
  auto d = GetDouble(member);
  if (!d) return std::nullopt;
  // Narrowing a double beyond the float range is undefined, so 1e39 gives nullopt; 0.1 is merely
  // rounded to the nearest float.
  if (std::fabs(*d) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(*d);
}

std::optional<bool> AbReader::GetBool(std::string_view member) const {
  const json* v = Member(_doc ? &_doc->value : nullptr, member);
  if (!v) return std::nullopt;
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_string()) {
    std::string_view s = Trim(v->get_ref<const std::string&>());
    if (EqualsIgnoreCase(s, "true")) return true;
    if (EqualsIgnoreCase(s, "false")) return false;
  }
  // Numbers are not taken as booleans: 0 and 1 end up here too.
  return std::nullopt;
}

std::optional<std::string> AbReader::GetString(std::string_view member) const {
  const json* v = Member(_doc ? &_doc->value : nullptr, member);
  if (!v) return std::nullopt;
  if (v->is_string()) return v->get<std::string>();
  try {
    // The number 5 becomes "5" and an object its compact JSON. Without the replace handler,
    // invalid UTF-8 inside would make dump throw.
    return v->dump(-1, ' ', false, json::error_handler_t::replace);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Lists the raw keys, including those whose value is null or "" and which HasMember denies.
std::vector<std::string> AbReader::MemberNames() const {
  std::vector<std::string> names;
  if (!_doc) return names;
  for (auto it = _doc->value.begin(); it != _doc->value.end(); ++it) names.push_back(it.key());
  return names;
}

}  // namespace Sdk

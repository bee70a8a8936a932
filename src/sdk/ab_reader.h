#pragma once
// The one reader of A/B content. Remote A/B content is outside input: it is
// parsed once, never throws, and anything unreadable (not JSON, not an
// object, too deep, too large) reads as "no members", with one engine-log
// warning per bad content of a group. Typed getters give nothing for a
// missing member, a null or empty text, or a value that does not convert.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Sdk {

class AbReader {
 public:
  static constexpr int kMaxDepth = 32;
  static constexpr std::size_t kMaxBytes = 1 << 20;

  // group only names the content in the log line.
  explicit AbReader(std::string_view content, std::string_view group = {});
  ~AbReader();
  AbReader(AbReader&&) noexcept;
  AbReader& operator=(AbReader&&) noexcept;

  // The content was empty (the SDK has none for the group).
  bool IsEmpty() const { return _empty; }
  // The content is a readable JSON object.
  bool IsObject() const;
  // The member is present and its text form is not empty (not null, not "").
  bool HasMember(std::string_view member) const;

  // Integers accept JSON integers, whole floats and decimal texts in range.
  std::optional<int> GetInt(std::string_view member) const;
  std::optional<int64_t> GetLong(std::string_view member) const;
  // Finite numbers and number texts.
  std::optional<float> GetFloat(std::string_view member) const;
  std::optional<double> GetDouble(std::string_view member) const;
  // JSON booleans and the texts "true"/"false" in any case.
  std::optional<bool> GetBool(std::string_view member) const;
  // A text member as it is; any other value as its JSON text.
  std::optional<std::string> GetString(std::string_view member) const;
  // The object's member names in key order (none when not an object).
  std::vector<std::string> MemberNames() const;

  template <typename T>
  T Get(std::string_view member, T defaultValue) const {
    std::optional<T> value;
    if constexpr (std::is_same_v<T, bool>) {
      value = GetBool(member);
    } else if constexpr (std::is_same_v<T, int>) {
      value = GetInt(member);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8) {
      auto v = GetLong(member);
      if (v) value = static_cast<T>(*v);
    } else if constexpr (std::is_same_v<T, float>) {
      value = GetFloat(member);
    } else if constexpr (std::is_same_v<T, double>) {
      value = GetDouble(member);
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = GetString(member);
    } else {
      static_assert(!sizeof(T), "AbReader::Get: unsupported type");
    }
    return value ? *value : defaultValue;
  }

 private:
  struct Doc;
  std::unique_ptr<Doc> _doc;
  bool _empty = true;
};

}  // namespace Sdk

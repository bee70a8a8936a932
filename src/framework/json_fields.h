/*
 * Converts C++ values to a JSON tree and back, with the JsonCodec specialisation for each type
 * chosen at compile time. Container, optional and record codecs call the codec of what they hold,
 * so nesting needs no extra code. A record's macro generates one visiting method, which runs with
 * FieldWriter in one direction and FieldReader in the other. ToJsonText builds the tree and then
 * dumps it; FromJsonText parses the text and then lets the codec fill the value. A failed read
 * sets JsonError at the innermost value, and each level around it puts its own step in front of
 * the path on the way out.
 */
#pragma once
// Records to and from JSON: a class names its members once with
// TAVEL_FIELDS(a, b, c) and gets both directions. Members are written in
// declaration order under their own names, compact. Reading fills only the
// members present (the others keep their constructor values) and ignores
// unknown ones; a member of the wrong type makes the whole read fail.
//
// Supported member types: bool, integers (64-bit exact), float, double,
// std::string, enums (as their number), std::vector, std::map and
// std::unordered_map (string or integer keys, written as JSON object keys),
// std::optional (null when empty), and classes with TAVEL_FIELDS. Other types
// can specialise Tavel::JsonCodec<T>.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tavel {

using Json = nlohmann::ordered_json;

// Why a read failed, with the path of the member ("datas[2].value").
struct JsonError {
  // Empty when the outermost value itself is at fault or the text does not parse. A successful
  // read leaves both strings as they were, so judge a read by its result and not by these.
  std::string path;
  std::string what;
};

// The general template has no body, so a type without a codec stops the build instead of being
// written wrongly. Enable is the slot for the enable_if conditions below; a new conditional
// specialisation must not overlap one of them, or the choice becomes ambiguous.
template <typename T, typename Enable = void>
struct JsonCodec;  // Write(Json&, const T&); bool Read(const Json&, T&, JsonError&)

namespace detail {

// True for a class whose TavelVisitFields can be called from outside. A private one counts as
// absent, so TAVEL_FIELDS belongs in a public section.
template <typename T, typename = void>
struct HasFields : std::false_type {};
// int* merely stands in for a visitor. The method's return type is plainly void, so checking the
// call does not instantiate its body, where an int could not be called.
template <typename T>
struct HasFields<T, std::void_t<decltype(std::declval<T&>().TavelVisitFields(std::declval<int*>()))>>
    : std::true_type {};

// These traits match the standard container templates themselves, with whatever allocator,
// comparator or hash; a class derived from one does not match.
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <typename K, typename V, typename H, typename E, typename A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// A float written with the shortest digits that read back as the same
// float ("0.3", not "0.30000001192092896").
double FloatForJson(float v);
// Whether d converts to a finite float (rounding to nearest): below the
// point halfway between the largest float and the next power of two.
bool RoundsToFiniteFloat(double d);
// The float nearest to d; d must round to a finite float.
float NearestFloat(double d);
// Compact JSON text. Text that is not valid UTF-8 is written with U+FFFD in
// place of each bad sequence; *replaced (when given) tells whether that
// happened.
std::string DumpCompact(const Json& j, bool* replaced);
// Clears the path and returns false, so a codec can end with "return Fail(...)" and the levels
// around it start from an empty path.
bool Fail(JsonError& err, const std::string& what);
// The type name and the JSON text for an error message. A text above 40 bytes is cut to its first
// 37 plus "...", which keeps a large array from flooding the message.
std::string Describe(const Json& j);

// Visits members for writing.
struct FieldWriter {
  // Borrowed, and already an object when the visit starts. The ordered JSON type appends new keys
  // at the end, which is what keeps the members in declaration order.
  Json* out;
  template <typename M>
  void operator()(const char* name, const M& member) {
    Json v;
    // M is deduced without const, so the same codec serves for writing and for reading.
    JsonCodec<M>::Write(v, member);
    (*out)[name] = std::move(v);
  }
};
// Visits members for reading.
struct FieldReader {
  // Must be an object: the record codec checks that before it starts the visit.
  const Json* in;
  JsonError* err;
  // The generated visit is a plain run of calls with no way to leave early. Once this is false the
  // remaining calls do nothing, so err keeps the first failure.
  bool ok = true;
  template <typename M>
  void operator()(const char* name, M& member) {
    if (!ok) return;
    auto it = in->find(name);
    if (it == in->end()) return;
    if (!JsonCodec<M>::Read(*it, member, *err)) {
      // A dot goes between two names but not before an index. With name "datas", an inner path
      // "[2].value" gives "datas[2].value"; with name "user", an inner path "id" gives "user.id";
      // an empty one gives just the name.
      err->path = err->path.empty() ? std::string(name) : std::string(name) + (err->path[0] == '[' ? "" : ".") + err->path;
      ok = false;
    }
  }
};

}  // namespace detail

template <>
struct JsonCodec<bool> {
  static void Write(Json& j, bool v) { j = v; }
  // Takes true and false, and whole numbers with 0 as false and the rest as true. A null, a string
  // or a number with a fraction part such as 1.0 fails.
  static bool Read(const Json& j, bool& v, JsonError& err) {
    if (j.is_boolean()) { v = j.get<bool>(); return true; }
    if (j.is_number_integer()) { v = j.get<int64_t>() != 0; return true; }
    return detail::Fail(err, "expected a bool, found " + detail::Describe(j));
  }
};

// All integer types except bool. A value that does not fit T fails the read; it is never wrapped
// or clamped.
template <typename T>
struct JsonCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Write(Json& j, T v) {
    // Widened to one of the two 64-bit kinds the JSON library stores, so no width loses digits.
    if constexpr (std::is_signed_v<T>) j = static_cast<int64_t>(v);
    else j = static_cast<uint64_t>(v);
  }
  static bool Read(const Json& j, T& v, JsonError& err) {
    // Tested first because is_number_integer is true for unsigned values as well. The parser
    // stores whole numbers without a minus sign as unsigned, and one above 2^63 - 1 would turn
    // negative if fetched as int64_t.
    if (j.is_number_unsigned()) {
      uint64_t u = j.get<uint64_t>();
      // Compared as uint64_t, which holds the maximum of every T here. For uint8_t, 255 reads and
      // 256 fails.
      if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return detail::Fail(err, "number out of range");
      v = static_cast<T>(u);
      return true;
    }
    // Negative numbers from parsed text come here, and so do numbers that code put into the tree
    // as signed integers.
    if (j.is_number_integer()) {
      int64_t s = j.get<int64_t>();
      if constexpr (std::is_unsigned_v<T>) {
        // Must come before the cast below: -1 becomes 18446744073709551615, which is exactly the
        // maximum of uint64_t and would pass that comparison.
        if (s < 0) return detail::Fail(err, "number out of range");
        if (static_cast<uint64_t>(s) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
          return detail::Fail(err, "number out of range");
      } else {
        // For int8_t this lets -128 to 127 through, so -129 fails.
        if (s < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            s > static_cast<int64_t>(std::numeric_limits<T>::max()))
          return detail::Fail(err, "number out of range");
      }
      v = static_cast<T>(s);
      return true;
    }
    if (j.is_number_float()) {
      // A whole number written with a fraction part ("5.0") still reads,
      // but only where a double holds every whole number (below 2^53): the
      // parser gives a double for a text beyond the 64-bit range too, and
      // -9223372036854775809 would round to -2^63 and read.
      double d = j.get<double>();
      constexpr double kExact = 9007199254740992.0;  // 2^53
      // The upper bound is 2^digits, a power of two and so exact as a double, while the maximum of
      // int64_t is not. For int8_t it is 128: 127.0 reads and 128.0 fails. An exponent also makes
      // the parser give a double, so 1e3 reads as 1000 into an int and 5.5 fails at the trunc
      // test.
      if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) >= kExact ||
          d < static_cast<double>(std::numeric_limits<T>::min()) ||
          d >= std::ldexp(1.0, std::numeric_limits<T>::digits))
        return detail::Fail(err, "expected a whole number, found " + detail::Describe(j));
      v = static_cast<T>(d);
      return true;
    }
    // Null, strings and booleans end here. Unlike strings and containers, an integer member does
    // not take null as "empty".
    return detail::Fail(err, "expected a whole number, found " + detail::Describe(j));
  }
};

template <typename T>
struct JsonCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Write(Json& j, T v) {
    if (!std::isfinite(v)) { j = nullptr; return; }  // JSON has no NaN
    // Going through the shortest digits lets the dump print the float's own short form; a direct
    // widening would print the extra digits of the double.
    if constexpr (std::is_same_v<T, float>) j = detail::FloatForJson(v);
    else j = static_cast<double>(v);
  }
  static bool Read(const Json& j, T& v, JsonError& err) {
    // A NaN or infinity was written as null: keep the member's default
    // rather than losing the whole record.
    if (j.is_null()) return true;
    // Whole numbers pass too, so 3 reads as 3.0.
    if (!j.is_number()) return detail::Fail(err, "expected a number, found " + detail::Describe(j));
    const double d = j.get<double>();
    if constexpr (std::is_same_v<T, float>) {
      // Whatever rounds to a finite float reads: the shortest text of the
      // largest float ("3.4028235e+38") lies just above it.
      if (!detail::RoundsToFiniteFloat(d)) return detail::Fail(err, "number out of range: " + detail::Describe(j));
      v = detail::NearestFloat(d);
    } else {
      // For double this refuses just infinity and NaN.
      if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
        return detail::Fail(err, "number out of range: " + detail::Describe(j));
      v = static_cast<T>(d);
    }
    return true;
  }
};

// Enums go through the codec of their underlying type and share its range checks.
template <typename T>
struct JsonCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  using U = std::underlying_type_t<T>;
  static void Write(Json& j, T v) { JsonCodec<U>::Write(j, static_cast<U>(v)); }
  static bool Read(const Json& j, T& v, JsonError& err) {
    U u{};
    if (!JsonCodec<U>::Read(j, u, err)) return false;
    // The number is not compared with the enumerators: whatever fits the underlying type is
    // accepted, so code that switches on v needs to handle values without a name.
    v = static_cast<T>(u);
    return true;
  }
};

// A full specialisation is an ordinary class, so Read can be defined in the .cpp file. It takes
// null as the empty string, and numbers and booleans as their JSON text (12 gives "12").
template <>
struct JsonCodec<std::string> {
  // The bytes go in unchecked; invalid UTF-8 comes to light when the tree is dumped.
  static void Write(Json& j, const std::string& v) { j = v; }
  static bool Read(const Json& j, std::string& v, JsonError& err);
};

// Null stands for "no value", so a contained value that is itself written as null does not
// survive: an optional float holding NaN is read back as empty.
template <typename T>
struct JsonCodec<T, std::enable_if_t<detail::IsOptional<T>::value>> {
  using V = typename T::value_type;
  static void Write(Json& j, const T& v) {
    if (v) JsonCodec<V>::Write(j, *v);
    else j = nullptr;
  }
  static bool Read(const Json& j, T& v, JsonError& err) {
    // A null empties v, whereas a member missing from the record leaves it as it was.
    if (j.is_null()) { v.reset(); return true; }
    // Read into a separate value, so a failure leaves v alone. V must be default constructible.
    V inner{};
    if (!JsonCodec<V>::Read(j, inner, err)) return false;
    v = std::move(inner);
    return true;
  }
};

template <typename T>
struct JsonCodec<T, std::enable_if_t<detail::IsVector<T>::value>> {
  using V = typename T::value_type;
  static void Write(Json& j, const T& v) {
    // Set before the loop so that an empty vector is written as [] and not as null.
    j = Json::array();
    for (const auto& e : v) {
      Json x;
      JsonCodec<V>::Write(x, e);
      j.push_back(std::move(x));
    }
  }
  static bool Read(const Json& j, T& v, JsonError& err) {
    if (j.is_null()) { v.clear(); return true; }
    if (!j.is_array()) return detail::Fail(err, "expected an array, found " + detail::Describe(j));
    // Filled aside and moved into v at the end: a failed read leaves v untouched, and a good one
    // replaces the old elements instead of adding to them.
    T out;
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      // Each element starts fresh, so members absent from it get their constructor values and
      // nothing from the old vector. A null in a vector of float leaves this initial 0.
      V e{};
      if (!JsonCodec<V>::Read(j[i], e, err)) {
        // Index 2 with inner path "value" gives "[2].value"; in a vector of vectors an inner "[1]"
        // gives "[2][1]", without a dot.
        err.path = "[" + std::to_string(i) + "]" + (err.path.empty() || err.path[0] == '[' ? "" : ".") + err.path;
        return false;
      }
      out.push_back(std::move(e));
    }
    v = std::move(out);
    return true;
  }
};

// JSON object keys are strings, so integer and enum keys are turned into decimal text by KeyText
// and back by ParseKey. The two must stay inverse to each other.
template <typename T>
struct JsonCodec<T, std::enable_if_t<detail::IsMap<T>::value>> {
  using K = typename T::key_type;
  using V = typename T::mapped_type;
  static_assert(std::is_same_v<K, std::string> || std::is_integral_v<K> || std::is_enum_v<K>,
                "map keys must be strings, integers or enums");
  static std::string KeyText(const K& k) {
    // Enums are converted to their underlying number first, because std::to_string does not accept
    // a scoped enum.
    if constexpr (std::is_same_v<K, std::string>) return k;
    else if constexpr (std::is_enum_v<K>) return std::to_string(static_cast<std::underlying_type_t<K>>(k));
    else return std::to_string(k);
  }
  // Returns false instead of throwing when the text is not a key of type K; Read then reports the
  // key.
  static bool ParseKey(const std::string& s, K& k) {
    if constexpr (std::is_same_v<K, std::string>) {
      k = s;
      return true;
    } else {
      using N = std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>;
      typename N::type n{};
      auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
      // The whole key must be consumed: "12" reads, while "12x", "+5", " 12" and an empty key
      // fail. A number too large for the type, such as "300" for uint8_t, is reported through ec.
      if (ec != std::errc() || p != s.data() + s.size()) return false;
      k = static_cast<K>(n);
      return true;
    }
  }
  // A std::map gives its keys in the map's order, so integer key 2 comes before 10. An
  // unordered_map gives its iteration order, so equal maps may produce different texts.
  static void Write(Json& j, const T& v) {
    j = Json::object();
    for (const auto& [k, e] : v) {
      Json x;
      JsonCodec<V>::Write(x, e);
      j[KeyText(k)] = std::move(x);
    }
  }
  static bool Read(const Json& j, T& v, JsonError& err) {
    if (j.is_null()) { v.clear(); return true; }
    if (!j.is_object()) return detail::Fail(err, "expected an object, found " + detail::Describe(j));
    T out;
    for (auto it = j.begin(); it != j.end(); ++it) {
      K k{};
      // Fail leaves the path at this map and puts the offending key in the message.
      if (!ParseKey(it.key(), k)) return detail::Fail(err, "bad key \"" + it.key() + "\"");
      V e{};
      if (!JsonCodec<V>::Read(it.value(), e, err)) {
        // Keys are shown in brackets like vector indices: key 7 with inner path "value" gives
        // "[7].value".
        err.path = "[" + it.key() + "]" + (err.path.empty() || err.path[0] == '[' ? "" : ".") + err.path;
        return false;
      }
      // Different texts can parse to the same number, as "1" and "01" do; the later entry then
      // wins.
      out[k] = std::move(e);
    }
    // As for vectors, v changes only after every entry has been read.
    v = std::move(out);
    return true;
  }
};

// Classes that name their members with TAVEL_FIELDS.
template <typename T>
struct JsonCodec<T, std::enable_if_t<detail::HasFields<T>::value>> {
  static void Write(Json& j, const T& v) {
    j = Json::object();
    detail::FieldWriter w{&j};
    // One non-const visiting method serves both directions, hence the cast. FieldWriter takes each
    // member by const reference, so v is not modified.
    const_cast<T&>(v).TavelVisitFields(&w);
  }
  // Fills v in place, unlike the container codecs. If the second member fails, the first already
  // has its new value, so a caller that needs all or nothing should read into a temporary. A null
  // is refused here; a record that may be null needs std::optional.
  static bool Read(const Json& j, T& v, JsonError& err) {
    if (!j.is_object()) return detail::Fail(err, "expected an object, found " + detail::Describe(j));
    detail::FieldReader r{&j, &err};
    v.TavelVisitFields(&r);
    return r.ok;
  }
};

// Writes a value as compact JSON text. Text members that are not valid
// UTF-8 are written with U+FFFD in place of each bad sequence (JSON text is
// UTF-8); *replaced (when given) tells whether that happened.
template <typename T>
std::string ToJsonText(const T& v, bool* replaced = nullptr) {
  Json j;
  JsonCodec<T>::Write(j, v);
  // Encoding is dealt with here, once for the whole tree, because the string codec copies its
  // bytes as they are.
  return detail::DumpCompact(j, replaced);
}
// Reads JSON text into v (members absent from the text keep their values).
// False on text that is not JSON, or not JSON of T; err says why.
template <typename T>
bool FromJsonText(const std::string& text, T& v, JsonError& err) {
  // With exceptions off, a syntax error yields a discarded value, tested on the next line. The
  // text must be a single JSON value; anything but white space after it makes the parse fail.
  Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) return detail::Fail(err, "not valid JSON");
  return JsonCodec<T>::Read(j, v, err);
}

}  // namespace Tavel

// The member's spelling becomes its JSON key, so renaming a member in C++ also renames the key,
// and texts saved under the old name no longer fill it.
#define TAVEL_FIELDS_VISIT_ONE(m) (*visitor)(#m, m);
// Forces one more expansion pass, for preprocessors that hand __VA_ARGS__ on as a single argument;
// the pass splits it at the commas again.
#define TAVEL_FIELDS_EXPAND(...) __VA_ARGS__
// Bottom of a ladder that stands in for a loop, since a macro cannot expand itself recursively.
// Each higher step visits its first argument and hands the rest to the step below: FE_3(a, b, c)
// visits a, then FE_2 visits b and FE_1 visits c.
#define TAVEL_FIELDS_FE_1(m) TAVEL_FIELDS_VISIT_ONE(m)
#define TAVEL_FIELDS_FE_2(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_1(__VA_ARGS__))
#define TAVEL_FIELDS_FE_3(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_2(__VA_ARGS__))
#define TAVEL_FIELDS_FE_4(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_3(__VA_ARGS__))
#define TAVEL_FIELDS_FE_5(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_4(__VA_ARGS__))
#define TAVEL_FIELDS_FE_6(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_5(__VA_ARGS__))
#define TAVEL_FIELDS_FE_7(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_6(__VA_ARGS__))
#define TAVEL_FIELDS_FE_8(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_7(__VA_ARGS__))
#define TAVEL_FIELDS_FE_9(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_8(__VA_ARGS__))
#define TAVEL_FIELDS_FE_10(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_9(__VA_ARGS__))
#define TAVEL_FIELDS_FE_11(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_10(__VA_ARGS__))
#define TAVEL_FIELDS_FE_12(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_11(__VA_ARGS__))
#define TAVEL_FIELDS_FE_13(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_12(__VA_ARGS__))
#define TAVEL_FIELDS_FE_14(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_13(__VA_ARGS__))
#define TAVEL_FIELDS_FE_15(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_14(__VA_ARGS__))
#define TAVEL_FIELDS_FE_16(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_15(__VA_ARGS__))
#define TAVEL_FIELDS_FE_17(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_16(__VA_ARGS__))
#define TAVEL_FIELDS_FE_18(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_17(__VA_ARGS__))
#define TAVEL_FIELDS_FE_19(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_18(__VA_ARGS__))
#define TAVEL_FIELDS_FE_20(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_19(__VA_ARGS__))
#define TAVEL_FIELDS_FE_21(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_20(__VA_ARGS__))
#define TAVEL_FIELDS_FE_22(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_21(__VA_ARGS__))
#define TAVEL_FIELDS_FE_23(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_22(__VA_ARGS__))
#define TAVEL_FIELDS_FE_24(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_23(__VA_ARGS__))
#define TAVEL_FIELDS_FE_25(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_24(__VA_ARGS__))
#define TAVEL_FIELDS_FE_26(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_25(__VA_ARGS__))
#define TAVEL_FIELDS_FE_27(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_26(__VA_ARGS__))
#define TAVEL_FIELDS_FE_28(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_27(__VA_ARGS__))
#define TAVEL_FIELDS_FE_29(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_28(__VA_ARGS__))
#define TAVEL_FIELDS_FE_30(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_29(__VA_ARGS__))
#define TAVEL_FIELDS_FE_31(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_30(__VA_ARGS__))
#define TAVEL_FIELDS_FE_32(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_31(__VA_ARGS__))
#define TAVEL_FIELDS_FE_33(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_32(__VA_ARGS__))
#define TAVEL_FIELDS_FE_34(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_33(__VA_ARGS__))
#define TAVEL_FIELDS_FE_35(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_34(__VA_ARGS__))
#define TAVEL_FIELDS_FE_36(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_35(__VA_ARGS__))
#define TAVEL_FIELDS_FE_37(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_36(__VA_ARGS__))
#define TAVEL_FIELDS_FE_38(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_37(__VA_ARGS__))
#define TAVEL_FIELDS_FE_39(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_38(__VA_ARGS__))
#define TAVEL_FIELDS_FE_40(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_39(__VA_ARGS__))
#define TAVEL_FIELDS_FE_41(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_40(__VA_ARGS__))
#define TAVEL_FIELDS_FE_42(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_41(__VA_ARGS__))
#define TAVEL_FIELDS_FE_43(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_42(__VA_ARGS__))
#define TAVEL_FIELDS_FE_44(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_43(__VA_ARGS__))
#define TAVEL_FIELDS_FE_45(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_44(__VA_ARGS__))
#define TAVEL_FIELDS_FE_46(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_45(__VA_ARGS__))
#define TAVEL_FIELDS_FE_47(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_46(__VA_ARGS__))
#define TAVEL_FIELDS_FE_48(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_47(__VA_ARGS__))
#define TAVEL_FIELDS_FE_49(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_48(__VA_ARGS__))
#define TAVEL_FIELDS_FE_50(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_49(__VA_ARGS__))
#define TAVEL_FIELDS_FE_51(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_50(__VA_ARGS__))
#define TAVEL_FIELDS_FE_52(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_51(__VA_ARGS__))
#define TAVEL_FIELDS_FE_53(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_52(__VA_ARGS__))
#define TAVEL_FIELDS_FE_54(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_53(__VA_ARGS__))
#define TAVEL_FIELDS_FE_55(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_54(__VA_ARGS__))
#define TAVEL_FIELDS_FE_56(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_55(__VA_ARGS__))
#define TAVEL_FIELDS_FE_57(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_56(__VA_ARGS__))
#define TAVEL_FIELDS_FE_58(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_57(__VA_ARGS__))
#define TAVEL_FIELDS_FE_59(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_58(__VA_ARGS__))
#define TAVEL_FIELDS_FE_60(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_59(__VA_ARGS__))
#define TAVEL_FIELDS_FE_61(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_60(__VA_ARGS__))
#define TAVEL_FIELDS_FE_62(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_61(__VA_ARGS__))
#define TAVEL_FIELDS_FE_63(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_62(__VA_ARGS__))
// The top step sets the limit on members. Raising it takes a new step here, a further numbered
// parameter in GET_MACRO and the new step's name at the front of the list in FOR_EACH, all
// together.
#define TAVEL_FIELDS_FE_64(m, ...) TAVEL_FIELDS_VISIT_ONE(m) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_FE_63(__VA_ARGS__))
// Yields its 65th argument, whatever that is; the 64 before it are there to be skipped.
#define TAVEL_FIELDS_GET_MACRO(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, _40, _41, _42, _43, _44, _45, _46, _47, _48, _49, _50, _51, _52, _53, _54, _55, _56, _57, _58, _59, _60, _61, _62, _63, _64, NAME, ...) NAME
// The members push the descending list to the right, so the 65th argument is the step that matches
// their count. With members a, b and c it is the 62nd name in the list, FE_3. The names must
// therefore run from 64 down to 1 without a gap. With 65 members the 65th argument would be a
// member's own name, and the build fails; an empty member list does not compile either.
#define TAVEL_FIELDS_FOR_EACH(...) TAVEL_FIELDS_EXPAND(TAVEL_FIELDS_GET_MACRO(__VA_ARGS__, TAVEL_FIELDS_FE_64, TAVEL_FIELDS_FE_63, TAVEL_FIELDS_FE_62, TAVEL_FIELDS_FE_61, TAVEL_FIELDS_FE_60, TAVEL_FIELDS_FE_59, TAVEL_FIELDS_FE_58, TAVEL_FIELDS_FE_57, TAVEL_FIELDS_FE_56, TAVEL_FIELDS_FE_55, TAVEL_FIELDS_FE_54, TAVEL_FIELDS_FE_53, TAVEL_FIELDS_FE_52, TAVEL_FIELDS_FE_51, TAVEL_FIELDS_FE_50, TAVEL_FIELDS_FE_49, TAVEL_FIELDS_FE_48, TAVEL_FIELDS_FE_47, TAVEL_FIELDS_FE_46, TAVEL_FIELDS_FE_45, TAVEL_FIELDS_FE_44, TAVEL_FIELDS_FE_43, TAVEL_FIELDS_FE_42, TAVEL_FIELDS_FE_41, TAVEL_FIELDS_FE_40, TAVEL_FIELDS_FE_39, TAVEL_FIELDS_FE_38, TAVEL_FIELDS_FE_37, TAVEL_FIELDS_FE_36, TAVEL_FIELDS_FE_35, TAVEL_FIELDS_FE_34, TAVEL_FIELDS_FE_33, TAVEL_FIELDS_FE_32, TAVEL_FIELDS_FE_31, TAVEL_FIELDS_FE_30, TAVEL_FIELDS_FE_29, TAVEL_FIELDS_FE_28, TAVEL_FIELDS_FE_27, TAVEL_FIELDS_FE_26, TAVEL_FIELDS_FE_25, TAVEL_FIELDS_FE_24, TAVEL_FIELDS_FE_23, TAVEL_FIELDS_FE_22, TAVEL_FIELDS_FE_21, TAVEL_FIELDS_FE_20, TAVEL_FIELDS_FE_19, TAVEL_FIELDS_FE_18, TAVEL_FIELDS_FE_17, TAVEL_FIELDS_FE_16, TAVEL_FIELDS_FE_15, TAVEL_FIELDS_FE_14, TAVEL_FIELDS_FE_13, TAVEL_FIELDS_FE_12, TAVEL_FIELDS_FE_11, TAVEL_FIELDS_FE_10, TAVEL_FIELDS_FE_9, TAVEL_FIELDS_FE_8, TAVEL_FIELDS_FE_7, TAVEL_FIELDS_FE_6, TAVEL_FIELDS_FE_5, TAVEL_FIELDS_FE_4, TAVEL_FIELDS_FE_3, TAVEL_FIELDS_FE_2, TAVEL_FIELDS_FE_1)(__VA_ARGS__))

// Inside a class: names the members stored in JSON (up to 64), in the order
// they are written.
#define TAVEL_FIELDS(...)                          \
  template <typename TavelVisitor>                 \
  void TavelVisitFields(TavelVisitor* visitor) {   \
    TAVEL_FIELDS_FOR_EACH(__VA_ARGS__)             \
  }


/*
 * Collects tags through a chained builder and flattens them into one text. Build hands the bean
 * copies of the builder's strings but the same pair list. Both converters write the two fixed tags
 * first and the pairs after them, through the same helpers, so their item format cannot drift
 * apart. Convert2StaticsString needs no bean and takes its values straight from the caller.
 */
#include "sdk/sdk_statics_bean.h"

#include <algorithm>
#include <utility>

#include "platform/engine/log.h"

namespace Sdk {

namespace {

// The closing mark follows the last item too: "a" with "1" and then "b" with "2" give "a,1#b,2#".
void AppendItem(std::string& out, const std::string& key, const std::string& value) {
  out += key;
  out += SdkStaticsBean::SPLIT_KEY;
  out += value;
  out += SdkStaticsBean::SPLIT_ARRAY;
}

void AppendPairs(std::string& out, const StringPairs& pairs) {
  for (const auto& [key, value] : pairs) AppendItem(out, key, value);
}

}  // namespace

// The list is made here because putParam dereferences it without a check.
SdkStaticsBean::Builder::Builder() : _dictionary(std::make_shared<StringPairs>()) {}

SdkStaticsBean::Builder::Builder(std::string prex)
    : _prex(std::move(prex)), _dictionary(std::make_shared<StringPairs>()) {}

SdkStaticsBean::Builder& SdkStaticsBean::Builder::SetEbk1(std::string ebk1) {
  _ebk1 = std::move(ebk1);
  return *this;
}

SdkStaticsBean::Builder& SdkStaticsBean::Builder::SetEbk2(std::string ebk2) {
  _ebk2 = std::move(ebk2);
  return *this;
}

SdkStaticsBean::Builder& SdkStaticsBean::Builder::putParam(const std::string& key,
                                                           const std::string& value) {
  // A vector does not keep keys unique by itself, so each put searches the pairs added so far.
  bool present = std::any_of(_dictionary->begin(), _dictionary->end(),
                             [&](const auto& pair) { return pair.first == key; });
  if (present) {
    engine::Log::Error("SdkStaticsBean: duplicate param key '{}' ignored", key);
    return *this;
  }
  _dictionary->emplace_back(key, value);
  return *this;
}

SdkStaticsBean SdkStaticsBean::Builder::Build() const {
  return SdkStaticsBean(_prex, _ebk1, _ebk2, _dictionary);
}

SdkStaticsBean::SdkStaticsBean(std::string prex, std::string ebk1, std::string ebk2,
                               std::shared_ptr<StringPairs> dictionary)
    : _prex(std::move(prex)),
      _ebk1(std::move(ebk1)),
      _ebk2(std::move(ebk2)),
      _dictionary(std::move(dictionary)) {}

const StringPairs& SdkStaticsBean::GetDictionary() const {
  // Static, because the returned reference must outlive the call even when the bean holds no list.
  static const StringPairs kEmpty;
  return _dictionary ? *_dictionary : kEmpty;
}

std::string SdkStaticsBean::Convert2String() const {
  std::string out;
  // The prefix counts only together with ebk1: "A" and "7" give "ext_key1,A7#", while an empty
  // ebk1 drops the prefix as well.
  if (!_ebk1.empty()) AppendItem(out, EXT_KEY1, _prex + _ebk1);
  if (!_ebk2.empty()) AppendItem(out, EXT_KEY2, _ebk2);
  AppendPairs(out, GetDictionary());
  return out;
}

std::string SdkStaticsBean::Convert2StaticsString(const std::string& ebk1, const std::string& ebk2,
                                                  const StringPairs* dictionary) {
  std::string out;
  if (!ebk1.empty()) AppendItem(out, EB_KEY1, ebk1);
  if (!ebk2.empty()) AppendItem(out, EB_KEY2, ebk2);
  if (dictionary) AppendPairs(out, *dictionary);
  return out;
}

}  // namespace Sdk

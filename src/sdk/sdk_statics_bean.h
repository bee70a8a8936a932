#pragma once
// The tags of one advertisement call, and the flat tag texts handed to the
// Java-side SDK: items of key "," value "#", in order, nothing escaped.
#include <memory>
#include <string>

#include "sdk/sdk_types.h"

namespace Sdk {

class SdkStaticsBean {
 public:
  static constexpr const char* EXT_KEY1 = "ext_key1";
  static constexpr const char* EXT_KEY2 = "ext_key2";
  static constexpr const char* EB_KEY1 = "eb_key1";
  static constexpr const char* EB_KEY2 = "eb_key2";
  static constexpr const char* SPLIT_KEY = ",";
  static constexpr const char* SPLIT_ARRAY = "#";
  static constexpr const char* NATIVE_PREX = "A";
  static constexpr const char* NATICE_DOUBLE_PREX = "B";
  static constexpr const char* FULL_PREX = "f";

  class Builder {
   public:
    Builder();
    explicit Builder(std::string prex);
    Builder& SetEbk1(std::string ebk1);
    Builder& SetEbk2(std::string ebk2);
    // A key already present is refused with an error in the engine log;
    // the first value stays.
    Builder& putParam(const std::string& key, const std::string& value);
    // The bean shares this builder's pair list (later putParam calls show
    // in beans already built).
    SdkStaticsBean Build() const;

   private:
    std::string _ebk1;
    std::string _ebk2;
    std::string _prex;
    std::shared_ptr<StringPairs> _dictionary;
  };

  const std::string& GetPrex() const { return _prex; }
  const std::string& GetEbk1() const { return _ebk1; }
  const std::string& GetEbk2() const { return _ebk2; }
  const StringPairs& GetDictionary() const;

  // The advertisement text: ext_key1,<prex><ebk1># ext_key2,<ebk2># then
  // each pair, every item only when its value is set.
  std::string Convert2String() const;
  // The statistics text: eb_key1,<ebk1># eb_key2,<ebk2># then each pair of
  // the dictionary when there is one.
  static std::string Convert2StaticsString(const std::string& ebk1, const std::string& ebk2,
                                           const StringPairs* dictionary);

 private:
  SdkStaticsBean(std::string prex, std::string ebk1, std::string ebk2,
                 std::shared_ptr<StringPairs> dictionary);

  std::string _prex;
  std::string _ebk1;
  std::string _ebk2;
  std::shared_ptr<StringPairs> _dictionary;
};

}  // namespace Sdk

#pragma once
// Spaces full-screen advertisements: a counter in the preferences lets one
// through only on every so many eligible moments. Callers ask NeedShow once
// per eligible moment, try the advertisement only when it is true, and call
// OnShow only when one was really shown. The counter of a key is shared by
// every caller of that key and survives restarts.
#include <string>

namespace Sdk {

class SdkCountIntervalFilter {
 public:
  static SdkCountIntervalFilter Create(std::string key, int intvevalTime);

  // Counts this moment (stored at once); true when the interval is 0 or
  // less, or the count is above it.
  bool NeedShow();
  // An advertisement was shown: the count starts again.
  void OnShow();

  const std::string& Key() const { return _key; }
  int Interval() const { return _intvevalTime; }

 private:
  SdkCountIntervalFilter(std::string key, int intvevalTime);

  std::string _key;
  int _intvevalTime = 0;
};

}  // namespace Sdk

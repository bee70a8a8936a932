#pragma once
// The game's side of the SDK's A/B callback: a group's content is ready.
#include <string>

namespace Sdk::interf {

class ISdkAbCallback {
 public:
  virtual ~ISdkAbCallback() = default;
  virtual void OnAbSuccess(const std::string& abName, bool isCache) = 0;
};

}  // namespace Sdk::interf

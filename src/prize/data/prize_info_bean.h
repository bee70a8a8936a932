#pragma once
// The windows' view of one prize: texts and pictures from its Reward row,
// and the chips held (refreshed by RealMgr.GetPrizeInfos on every read).
#include <memory>
#include <string>

namespace AppSettings {
struct RewardSetting;
}

namespace Real::data {

class PrizeInfoBean {
 public:
  int id = 0;
  std::string name;  // "\n" in the table becomes a line break
  std::string iconUrl;
  std::string iconUrl2;
  std::string chipIconUrl;
  float curCount = 0;
  std::string curCountStr;  // "0.##"
  int targetCount = 0;
  float curProgress = 0;  // percent, may pass 100
  std::string curProgressStr;  // curCountStr + "/" + targetCount
  int iconCount = 0;

  // The fixed part from a Reward row.
  static std::unique_ptr<PrizeInfoBean> Create(const AppSettings::RewardSetting& row);
  // The chip part from a held count.
  void SetCount(float count);
};

}  // namespace Real::data

/*
 * Fills a prize's display values in two steps: Create copies the fixed texts, pictures and target
 * from the row, and SetCount derives the count texts and percentage from that target, so Create
 * has to come first.
 */
#include "prize/data/prize_info_bean.h"

#include "data/settings/cash_prize_tables.h"
#include "prize/real_mgr.h"
#include "prize/real_util.h"

namespace Real::data {

std::unique_ptr<PrizeInfoBean> PrizeInfoBean::Create(const AppSettings::RewardSetting& row) {
  auto bean = std::make_unique<PrizeInfoBean>();
  bean->id = row.id;
  bean->name = row.name;
  for (size_t at = bean->name.find("\\n"); at != std::string::npos; at = bean->name.find("\\n", at + 1))
    bean->name.replace(at, 2, "\n");
  bean->iconUrl = RealMgr::UI_PATH + row.icon;
  bean->iconUrl2 = RealMgr::UI_PATH2 + row.icon;
  bean->chipIconUrl = RealMgr::UI_PATH + row.chipIcon;
  bean->targetCount = row.needChip;
  bean->iconCount = row.iconCount;
  return bean;
}

void PrizeInfoBean::SetCount(float count) {
  curCount = count;
  curCountStr = RealUtil::FormatCount(count);
  // 3 chips of 20 give 15 percent; a target of 0 gives 0 instead of dividing by zero.
  curProgress = targetCount > 0 ? count * 100.0f / static_cast<float>(targetCount) : 0.0f;
  curProgressStr = curCountStr + "/" + std::to_string(targetCount);
}

}  // namespace Real::data

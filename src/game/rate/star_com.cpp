/*
 * Turns a click on one of five star images into a number from 1 to 5, redraws the row and passes
 * the number to OnStarClick; once the record says the player has rated, clicks change nothing.
 */
#include "game/rate/star_com.h"

#include <array>
#include <string>

#include "data/records/data_mgr.h"
#include "platform/ui/loader.h"
#include "sdk/debug_utils.h"

namespace UI::Rate {

void StarCom::OnConstructed() {
  gui::Loader** loaders[] = {&_loader1, &_loader2, &_loader3, &_loader4, &_loader5};
  for (int k = 1; k <= 5; ++k) {
    gui::Loader* loader = GetChildAs<gui::Loader>("star" + std::to_string(k));
    *loaders[k - 1] = loader;
    if (loader) loader->onClick().Add([this, k] { Star(k); }, this);
  }
}

void StarCom::Star(int num) {
  const Data::RateData* rate = Data::DataMgr::Instance().RateData;
  if (rate && rate->hasRate) {
    Sdk::DebugUtils::Log("已经评过了");
    return;
  }
  if (num >= 1 && num <= 5) {
    const std::array<gui::Loader*, 5> loaders = {_loader1, _loader2, _loader3, _loader4, _loader5};
    for (int k = 1; k <= 5; ++k) {
      // For 3, stars 1 to 3 are lit and 4 and 5 turn gray, so a lower choice also clears a higher
      // one.
      if (loaders[k - 1]) loaders[k - 1]->SetURL(k <= num ? URL_STAR : URL_STAR_GRAY);
    }
  }
  if (OnStarClick) OnStarClick(num);
}

}  // namespace UI::Rate

#pragma once
// The rating prompt's row of five stars ("ui://rate/starCom"): a tap on a
// star lights it and those before it and reports the count.
#include <functional>

#include "platform/ui/component.h"

namespace gui {
class Loader;
}

namespace UI::Rate {

class StarCom : public gui::Component {
 public:
  static constexpr const char* kURL = "ui://rate/starCom";
  // The two star images, by id.
  static constexpr const char* URL_STAR_GRAY = "ui://v56hm41zx3c77";
  static constexpr const char* URL_STAR = "ui://v56hm41zx3c78";

  std::function<void(int num)> OnStarClick;

  // Lights the first num stars (1 to 5) and reports num; any other num is
  // only reported. Nothing once the player has rated.
  void Star(int num);

 protected:
  void OnConstructed() override;

 private:
  gui::Loader* _loader1 = nullptr;
  gui::Loader* _loader2 = nullptr;
  gui::Loader* _loader3 = nullptr;
  gui::Loader* _loader4 = nullptr;
  gui::Loader* _loader5 = nullptr;
};

}  // namespace UI::Rate

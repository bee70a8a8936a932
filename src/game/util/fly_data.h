#pragma once
// The parameters of a burst of flying images (the phone-puzzle fly-in).
#include <utility>
#include <vector>

namespace Util {

class FlyData {
 public:
  FlyData(int flyCount, std::vector<int> angles, float scale, float radius, bool centerSet)
      : flyCount(flyCount), angles(std::move(angles)), scale(scale), radius(radius), centerSet(centerSet) {}

  int flyCount = 0;          // number of flying images
  std::vector<int> angles;   // direction of each image, degrees
  float scale = 1;           // the images' scale
  float radius = 0;          // how far from the centre each image bursts
  bool centerSet = false;    // whether the caller gives the centre
};

}  // namespace Util

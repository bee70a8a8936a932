#pragma once
// What the loads of each bundle hold: for every bundle with loads not yet
// unloaded, its dependencies (as the manifest gave them when it was first
// loaded), how many such loads there are, and for the bundle itself and
// each dependency how many references those loads hold and how many they
// still wait for from a download. A load holds at most one reference on
// each, and one that failed holds none; an unload ends one load and gives
// back what the remaining loads no longer account for (a reference still
// awaited is cancelled first), so a bundle's references always sum what
// its holders took and no unload takes one it did not.
#include <string>
#include <unordered_map>
#include <vector>

namespace Tavel {

class BundleRecords {
 public:
  // A new load of `owner`, which depends on `dependencies`.
  void AddLoad(const std::string& owner, const std::vector<std::string>& dependencies);
  // The load just added holds one reference on `bundle` (the owner or one
  // of its dependencies), or waits for one from its download.
  void Hold(const std::string& owner, const std::string& bundle);
  void Wait(const std::string& owner, const std::string& bundle);
  // The download of `bundle` ended: every load that still waits for it now
  // holds its reference (the number returned), or, when it failed, none.
  int Arrived(const std::string& bundle);
  void Failed(const std::string& bundle);
  // Ends one load of `owner`; *giveBack gets the bundles whose reference it
  // returns, the owner first. False (nothing changes) when it has none.
  bool Release(const std::string& owner, std::vector<std::string>* giveBack);

  // The recorded dependencies of a bundle with loads; null when it has none.
  const std::vector<std::string>* Dependencies(const std::string& owner) const;
  int Loads(const std::string& owner) const;
  // For tests: the references the loads of owner hold on bundle.
  int Held(const std::string& owner, const std::string& bundle) const;

 private:
  struct Share {
    int held = 0;
    int waiting = 0;
  };
  struct Record {
    int loads = 0;
    std::vector<std::string> dependencies;
    std::unordered_map<std::string, Share> shares;
  };
  std::unordered_map<std::string, Record> _records;
};

}  // namespace Tavel

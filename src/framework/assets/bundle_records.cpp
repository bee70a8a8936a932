/*
 * Pure bookkeeping for loads: it changes counts in its own records and leaves the bundles to the
 * caller. A load starts with AddLoad, then each reference is entered by Hold or Wait; Arrived or
 * Failed settles the waits, and Release ends the load. Hold and Wait do nothing for an owner
 * without a record, so AddLoad must come first.
 */
#include "framework/assets/bundle_records.h"

namespace Tavel {

void BundleRecords::AddLoad(const std::string& owner, const std::vector<std::string>& dependencies) {
  Record& r = _records[owner];
  // The list stays fixed while any load remains and is taken anew after the last one has gone.
  if (r.loads == 0) r.dependencies = dependencies;
  ++r.loads;
}

void BundleRecords::Hold(const std::string& owner, const std::string& bundle) {
  if (auto it = _records.find(owner); it != _records.end()) ++it->second.shares[bundle].held;
}

void BundleRecords::Wait(const std::string& owner, const std::string& bundle) {
  if (auto it = _records.find(owner); it != _records.end()) ++it->second.shares[bundle].waiting;
}

int BundleRecords::Arrived(const std::string& bundle) {
  int arrived = 0;
  for (auto& [owner, r] : _records) {
    auto s = r.shares.find(bundle);
    if (s == r.shares.end()) continue;
    arrived += s->second.waiting;
    s->second.held += s->second.waiting;
    s->second.waiting = 0;
  }
  return arrived;
}

void BundleRecords::Failed(const std::string& bundle) {
  // Held references stay; only waits are dropped, so an owner can have fewer shares than loads.
  for (auto& [owner, r] : _records)
    if (auto s = r.shares.find(bundle); s != r.shares.end()) s->second.waiting = 0;
}

bool BundleRecords::Release(const std::string& owner, std::vector<std::string>* giveBack) {
  auto it = _records.find(owner);
  if (it == _records.end()) return false;
  Record& r = it->second;
  --r.loads;
  auto trim = [&](const std::string& bundle) {
    auto s = r.shares.find(bundle);
    if (s == r.shares.end()) return;
    Share& share = s->second;
    // With two loads of which one failed, held is 1; after one release loads is 1 as well, so the
    // reference stays for the load that remains.
    if (share.held + share.waiting <= r.loads) return;
    if (share.waiting > 0) {
      --share.waiting;
    } else {
      --share.held;
      giveBack->push_back(bundle);
    }
  };
  trim(owner);
  for (const std::string& dep : r.dependencies) trim(dep);
  if (r.loads == 0) _records.erase(it);
  return true;
}

// The pointer stays valid until the owner's last load is released.
const std::vector<std::string>* BundleRecords::Dependencies(const std::string& owner) const {
  auto it = _records.find(owner);
  return it == _records.end() ? nullptr : &it->second.dependencies;
}

int BundleRecords::Loads(const std::string& owner) const {
  auto it = _records.find(owner);
  return it == _records.end() ? 0 : it->second.loads;
}

int BundleRecords::Held(const std::string& owner, const std::string& bundle) const {
  auto it = _records.find(owner);
  if (it == _records.end()) return 0;
  auto s = it->second.shares.find(bundle);
  return s == it->second.shares.end() ? 0 : s->second.held;
}

}  // namespace Tavel

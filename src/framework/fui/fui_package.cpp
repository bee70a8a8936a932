/*
 * Counts references per package name in one map shared by all the methods, and passes on to the
 * toolkit the load that makes an entry and the removal that drops it.
 */
#include "framework/fui/fui_package.h"

#include "platform/engine/log.h"
#include "platform/ui/package.h"

namespace Tavel {

std::map<std::string, FUIPackage::PackageInfo>& FUIPackage::m_PackageInfoDic() {
  // Built on the first call, so code that runs during static initialisation can already use it.
  static std::map<std::string, PackageInfo> dic;
  return dic;
}

bool FUIPackage::AddPackage(const std::string& packageName, bool isDestory) {
  auto& dic = m_PackageInfoDic();
  auto it = dic.find(packageName);
  if (it == dic.end()) {
    if (!gui::Package::AddPackage(packageName)) {
      engine::Log::Error("FUIPackage: 无法加载UI包 {}", packageName);
      return false;
    }
    // The flag is stored here and a later AddPackage of the same name does not change it.
    it = dic.emplace(packageName, PackageInfo{std::string(), 0, isDestory}).first;
  }
  it->second.refCount += 1;
  return true;
}

void FUIPackage::RemovePackage(const std::string& packageName) {
  auto& dic = m_PackageInfoDic();
  auto it = dic.find(packageName);
  if (it == dic.end()) return;
  it->second.refCount -= 1;
  // An unmarked entry stays even at 0, so the next AddPackage finds it and skips the load.
  if (it->second.refCount <= 0 && it->second.isDestroy) {
    dic.erase(it);
    gui::Package::RemovePackage(packageName);
  }
}

void FUIPackage::RemoveAllPackage() {
  auto& dic = m_PackageInfoDic();
  for (const auto& [name, info] : dic) gui::Package::RemovePackage(name);
  dic.clear();
}

int FUIPackage::RefCount(const std::string& packageName) {
  auto& dic = m_PackageInfoDic();
  auto it = dic.find(packageName);
  return it == dic.end() ? 0 : it->second.refCount;
}

bool FUIPackage::HasPackage(const std::string& packageName) { return m_PackageInfoDic().count(packageName) != 0; }

}  // namespace Tavel

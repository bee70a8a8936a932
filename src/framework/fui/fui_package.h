#pragma once
// Reference counts of the UI packages the panel dialogs come from, on top of
// the toolkit's own: the first reference adds the package to the toolkit,
// and when the count falls to 0 a package marked isDestroy is removed again.
#include <map>
#include <string>

namespace Tavel {

class FUIPackage {
 public:
  struct PackageInfo {
    std::string packageName;  // left empty
    int refCount = 0;
    bool isDestroy = false;
  };

  // One more reference; the first makes the entry with isDestory and adds
  // the package to the toolkit. False (nothing counted) when the toolkit
  // cannot load it.
  static bool AddPackage(const std::string& packageName, bool isDestory);
  // One reference less; at 0 or below an entry marked isDestroy is
  // forgotten and its package removed from the toolkit.
  static void RemovePackage(const std::string& packageName);
  // Every package removed, every entry forgotten.
  static void RemoveAllPackage();

  // The count of a package, 0 when it has no entry.
  static int RefCount(const std::string& packageName);
  static bool HasPackage(const std::string& packageName);
  // Tests: every entry forgotten, the toolkit left alone (it was reset).
  static void ResetForTests() { m_PackageInfoDic().clear(); }

 private:
  static std::map<std::string, PackageInfo>& m_PackageInfoDic();
};

}  // namespace Tavel

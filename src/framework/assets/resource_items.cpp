/*
 * Reference counting and clearing for a cached asset's record; Reset sets the count directly, so a
 * recycled record starts from 0 without logging.
 */
#include "framework/assets/resource_items.h"

#include "platform/engine/log.h"

namespace Tavel {

void ResourceItem::SetRefCount(int value) {
  if (value < 0) {
    engine::Log::Error("refCount < 0  refCount:" + std::to_string(value) + " , " +
                       (obj ? obj->name() : std::string("obj is null")));
    value = 0;
  }
  m_RefCount = value;
}

void ResourceItem::Reset() {
  assetBundleName.clear();
  assetName.clear();
  obj.reset();
  guid = 0;
  m_RefCount = 0;
}

}  // namespace Tavel

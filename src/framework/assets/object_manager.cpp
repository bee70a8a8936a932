/*
 * Hands out instances of templates and takes them back for reuse. m_ResourceGbjDic owns one entry
 * for each instance, keyed by instance id, and m_ResourceGbjListDic points at those entries that
 * wait, grouped by template name. Requests and releases first call Sweep, which removes entries
 * whose object is gone, so the waiting lists hold no dead instances when they are used.
 */
#include "framework/assets/object_manager.h"

#include "framework/assets/resource_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/object_template.h"

namespace Tavel {

ObjectManager::ObjectManager() = default;

engine::GameObject* ObjectManager::PoolRoot() { return SurvivingRoot(m_PoolRoot, kPoolRootName); }

void ObjectManager::Sweep() {
  for (auto it = m_ResourceGbjDic.begin(); it != m_ResourceGbjDic.end();) {
    if (it->second->obj) {
      ++it;
      continue;
    }
    // Destroyed by someone else, live or waiting: its template reference
    // goes back with it.
    std::unique_ptr<ResourceGbj> owned = std::move(it->second);
    it = m_ResourceGbjDic.erase(it);
    // The raw pointer must leave the waiting list before Drop, which resets the entry, name
    // included, and recycles it.
    if (owned->isAlready) std::erase(m_ResourceGbjListDic[owned->name], owned.get());
    Drop(std::move(owned));
  }
}

engine::GameObject* ObjectManager::GetInstantiateObject(const std::string& name) {
  Sweep();
  // Every waiting instance is alive after the sweep: the last one goes.
  if (auto& waiting = m_ResourceGbjListDic[name]; !waiting.empty()) {
    ResourceGbj* entry = waiting.back();
    waiting.pop_back();
    entry->isAlready = false;
    return entry->obj.get();
  }
  auto tmpl = ResourceManager::Instance()->LoadTemplate(name);
  if (!tmpl) {
    engine::Log::Error("ObjectManager: no template " + name);
    return nullptr;
  }
  engine::GameObject* obj = engine::Templates::Instantiate(tmpl->root);
  std::unique_ptr<ResourceGbj> entry = m_ResourceGbjPool.Get();
  entry->name = name;
  entry->obj = obj->handle();
  entry->instanceId = obj->GetInstanceID();
  entry->isAlready = false;
  m_ResourceGbjDic[entry->instanceId] = std::move(entry);
  return obj;
}

void ObjectManager::ReleaseObject(engine::GameObject* obj, bool isDestroy, bool recycleParent, int maxCacheCount) {
  if (!obj) {
    engine::Log::Error("ObjectManager: ReleaseObject of null");
    return;
  }
  // Looked up before the sweep, which may remove this very entry. An instance made here but
  // destroyed since then returns quietly below, and only a foreign one is logged.
  const bool made = m_ResourceGbjDic.count(obj->GetInstanceID()) != 0;
  Sweep();
  if (!made) {
    engine::Log::Error("ObjectManager: " + obj->name() + " was not made by GetInstantiateObject");
    return;
  }
  // Destroyed already (this frame): the sweep gave its template back.
  auto it = m_ResourceGbjDic.find(obj->GetInstanceID());
  if (obj->IsDestroyed() || it == m_ResourceGbjDic.end()) return;
  ResourceGbj* entry = it->second.get();
  if (entry->isAlready) {
    engine::Log::Error("ObjectManager: " + obj->name() + " was released already");
    return;
  }
  auto& waiting = m_ResourceGbjListDic[entry->name];
  // The limit counts instances already waiting: with a limit of 2 and two waiting, this one is
  // destroyed. A limit of 0 keeps none, any negative one keeps all.
  const bool room = maxCacheCount < 0 || static_cast<int>(waiting.size()) < maxCacheCount;
  if (!isDestroy && room) {
    obj->SetActive(false);
    if (recycleParent) obj->SetParent(PoolRoot());
    entry->isAlready = true;
    waiting.push_back(entry);
    return;
  }
  std::unique_ptr<ResourceGbj> owned = std::move(it->second);
  m_ResourceGbjDic.erase(it);
  engine::GameObject::Destroy(obj);
  Drop(std::move(owned));
}

void ObjectManager::Drop(std::unique_ptr<ResourceGbj> entry) {
  // The name is needed to return the template reference, so this comes before Reset clears it.
  ResourceManager::Instance()->UnloadTemplate(entry->name, true);
  entry->Reset();
  m_ResourceGbjPool.Add(std::move(entry));
}

int ObjectManager::WaitingCount(const std::string& name) const {
  auto it = m_ResourceGbjListDic.find(name);
  return it == m_ResourceGbjListDic.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace Tavel

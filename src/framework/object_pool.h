#pragma once
// Object pools: ObjectPool<T> keeps objects by run-time type, ClassObjectPool<T>
// one stack of T; PoolManager hands out one pool per element type.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/singleton.h"

namespace Tavel {

template <typename T>
class ObjectPool {
 public:
  explicit ObjectPool(int maxCount) : m_MaxCount(maxCount) {}
  // Keeps the item while its type's stack holds fewer than maxCount, else
  // drops it.
  void Add(std::unique_ptr<T> item) {
    if (!item) return;
    auto& stack = m_PoolDic[std::type_index(typeid(*item))];
    if (static_cast<int>(stack.size()) < m_MaxCount) stack.push_back(std::move(item));
  }
  // A kept SubType (the one added last), else a new one.
  template <typename SubType>
  std::unique_ptr<SubType> Get() {
    auto it = m_PoolDic.find(std::type_index(typeid(SubType)));
    if (it != m_PoolDic.end() && !it->second.empty()) {
      std::unique_ptr<T> item = std::move(it->second.back());
      it->second.pop_back();
      return std::unique_ptr<SubType>(static_cast<SubType*>(item.release()));
    }
    return std::make_unique<SubType>();
  }
  template <typename SubType>
  int CountOf() const {
    auto it = m_PoolDic.find(std::type_index(typeid(SubType)));
    return it == m_PoolDic.end() ? 0 : static_cast<int>(it->second.size());
  }
  void Dispose() { m_PoolDic.clear(); }

 private:
  std::unordered_map<std::type_index, std::vector<std::unique_ptr<T>>> m_PoolDic;
  int m_MaxCount;
};

template <typename T>
class ClassObjectPool {
 public:
  // Makes maxCount objects at once.
  explicit ClassObjectPool(int maxCount) : m_MaxCount(maxCount) {
    for (int i = 0; i < maxCount; ++i) m_Stack.push_back(std::make_unique<T>());
  }
  std::unique_ptr<T> Get() {
    if (m_Stack.empty()) return std::make_unique<T>();
    std::unique_ptr<T> t = std::move(m_Stack.back());
    m_Stack.pop_back();
    return t;
  }
  void Add(std::unique_ptr<T> t) {
    if (t && static_cast<int>(m_Stack.size()) < m_MaxCount) m_Stack.push_back(std::move(t));
  }
  int Count() const { return static_cast<int>(m_Stack.size()); }
  void Dispose() { m_Stack.clear(); }

 private:
  std::vector<std::unique_ptr<T>> m_Stack;
  int m_MaxCount;
};

class PoolManager : public Singleton<PoolManager> {
 public:
  // The pool registered for T (a later maxCount is ignored), else a new one.
  // Null when T is registered with a pool of the other kind.
  template <typename T>
  ClassObjectPool<T>* GetClassObjectPool(int maxCount) {
    return GetPool<ClassObjectPool<T>, T>(maxCount);
  }
  template <typename T>
  ObjectPool<T>* GetObjectPool(int maxCount) {
    return GetPool<ObjectPool<T>, T>(maxCount);
  }
  void Dispose() { m_PoolDic.clear(); }

 private:
  struct Holder {
    virtual ~Holder() = default;
  };
  template <typename P>
  struct Held : Holder {
    explicit Held(int maxCount) : pool(maxCount) {}
    P pool;
  };
  template <typename P, typename T>
  P* GetPool(int maxCount) {
    auto key = std::type_index(typeid(T));
    auto it = m_PoolDic.find(key);
    if (it == m_PoolDic.end()) it = m_PoolDic.emplace(key, std::make_unique<Held<P>>(maxCount)).first;
    auto* held = dynamic_cast<Held<P>*>(it->second.get());
    return held ? &held->pool : nullptr;
  }
  std::unordered_map<std::type_index, std::unique_ptr<Holder>> m_PoolDic;
};

}  // namespace Tavel

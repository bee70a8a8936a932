/*
 * Keeps listeners grouped by owner key and, on a push, calls those of the event owner by owner in
 * the order they were added. Owners are held by shared pointers so that a push can walk a snapshot
 * while callbacks add or remove listeners. The removed flag tells a running push that an owner has
 * left the list. An owner tied to a gui::Object also counts as gone once that object's lifetime
 * has expired.
 */
#include "prize/real_event_mgr.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "platform/engine/log.h"
#include "platform/ui/object.h"
#include "prize/real_util.h"

namespace Real {

RealListenerItem::RealListenerItem(RealEventType type, RealCallBack callback)
    : _type(type), _callback(std::move(callback)) {}
RealListenerItem::RealListenerItem(RealEventType type, RealCallBackArgs callback)
    : _type(type), _callbackArgs(std::move(callback)) {}

const char* RealEventName(RealEventType type) {
  switch (type) {
    case RealEventType::OnFuncAbChanged: return "OnFuncAbChanged";
    case RealEventType::OnSecondTick: return "OnSecondTick";
    case RealEventType::OnProgressChanged: return "OnProgressChanged";
    case RealEventType::RefreshSpin: return "RefreshSpin";
    case RealEventType::OnNewActivityComing: return "OnNewActivityComing";
    case RealEventType::RewardFlyAnimation: return "RewardFlyAnimation";
  }
  return "Unknown";
}

RealEventMgr::Owner& RealEventMgr::OwnerOf(const void* objKey) {
  // Has to come before the lookup: a new object can get the address of a destroyed one, and would
  // otherwise take over its listeners.
  DropDisposed();
  for (const auto& o : _eventDict)
    if (o->key == objKey) return *o;
  auto owner = std::make_shared<Owner>();
  owner->key = objKey;
  owner->text = fmt::format("{}", objKey);
  _eventDict.push_back(owner);
  return *owner;
}

RealEventMgr::Owner& RealEventMgr::OwnerOf(const gui::Object* objKey) {
  Owner& owner = OwnerOf(static_cast<const void*>(objKey));
  // Ties the owner to its object once, even if the same address was first registered through the
  // untyped overload. A null key has no lifetime and stays until RemoveListener.
  if (objKey && !owner.tiedToObject) {
    owner.tiedToObject = true;
    owner.alive = objKey->lifetime();
    if (!objKey->name().empty()) owner.text = objKey->name();
  }
  return owner;
}

void RealEventMgr::AddListener(const void* objKey, RealEventType eventKey, RealCallBackArgs callBack) {
  OwnerOf(objKey).items.emplace_back(eventKey, std::move(callBack));
}

void RealEventMgr::AddListener(const void* objKey, RealEventType eventKey, RealCallBack callBack) {
  OwnerOf(objKey).items.emplace_back(eventKey, std::move(callBack));
}

void RealEventMgr::AddListener(const gui::Object* objKey, RealEventType eventKey, RealCallBackArgs callBack) {
  OwnerOf(objKey).items.emplace_back(eventKey, std::move(callBack));
}

void RealEventMgr::AddListener(const gui::Object* objKey, RealEventType eventKey, RealCallBack callBack) {
  OwnerOf(objKey).items.emplace_back(eventKey, std::move(callBack));
}

// Drops all listeners of the key, whatever their event; an unknown key does nothing. The flag is
// set as well as the entry erased, because a push in progress may still hold this owner in its
// snapshot and must stop calling it.
void RealEventMgr::RemoveListener(const void* objKey) {
  auto it = std::find_if(_eventDict.begin(), _eventDict.end(),
                         [objKey](const std::shared_ptr<Owner>& o) { return o->key == objKey; });
  if (it == _eventDict.end()) return;
  (*it)->removed = true;
  RealUtil::Log(Tag, "RemoveListener-->" + (*it)->text);
  _eventDict.erase(it);
}

void RealEventMgr::DropDisposed() {
  for (auto& o : _eventDict)
    if (o->tiedToObject && o->alive.expired()) o->removed = true;
  std::erase_if(_eventDict, [](const std::shared_ptr<Owner>& o) { return o->removed; });
}

void RealEventMgr::PushEvent(RealEventType eventKey, const std::vector<std::any>& args) {
  DropDisposed();
  // The owners and their listener counts as the push begins.
  std::vector<std::pair<std::shared_ptr<Owner>, size_t>> snapshot;
  snapshot.reserve(_eventDict.size());
  // The count is fixed here, so a listener added during the push waits for the next one: if the
  // first of 2 listeners adds a third to its owner, the loop still ends after 2. The shared
  // pointers keep the owners alive even if a callback removes them or pushes another event.
  for (const auto& o : _eventDict) snapshot.emplace_back(o, o->items.size());
  for (auto& [owner, count] : snapshot) {
    for (size_t i = 0; i < count; ++i) {
      // Tested before each listener, since the callback just run may have removed this owner or
      // destroyed its object.
      if (owner->removed || (owner->tiedToObject && owner->alive.expired())) break;
      if (i >= owner->items.size() || owner->items[i]._type != eventKey) continue;
      RealUtil::Log(Tag, std::string("PushEvent-->") + RealEventName(eventKey) + "，obj=" + owner->text);
      // A copy: the callback may add listeners to its own owner.
      const RealListenerItem item = owner->items[i];
      // A throwing callback is reported and passed over, so the remaining listeners still get the
      // event.
      try {
        if (item._callback)
          item._callback();
        else if (item._callbackArgs)
          item._callbackArgs(args);
      } catch (const std::exception& e) {
        std::printf("%s: PushEvent %s failed in a callback of %s: %s\n", Tag, RealEventName(eventKey),
                    owner->text.c_str(), e.what());
        engine::Log::Error("{}: PushEvent {} failed in a callback of {}: {}", Tag, RealEventName(eventKey),
                           owner->text, e.what());
      } catch (...) {
        std::printf("%s: PushEvent %s failed in a callback of %s\n", Tag, RealEventName(eventKey),
                    owner->text.c_str());
        engine::Log::Error("{}: PushEvent {} failed in a callback of {}", Tag, RealEventName(eventKey), owner->text);
      }
    }
  }
  // Callbacks may have destroyed objects during the push; their owners go now instead of waiting
  // for the next call.
  DropDisposed();
}

// Being const, this cannot drop owners whose object is gone, so it skips them and gives 0, the
// same as for an unknown key.
int RealEventMgr::ListenerCount(const void* objKey) const {
  for (const auto& o : _eventDict)
    if (o->key == objKey && !o->removed && !(o->tiedToObject && o->alive.expired()))
      return static_cast<int>(o->items.size());
  return 0;
}

int RealEventMgr::OwnerCount() const {
  int n = 0;
  for (const auto& o : _eventDict)
    if (!o->removed && !(o->tiedToObject && o->alive.expired())) ++n;
  return n;
}

}  // namespace Real

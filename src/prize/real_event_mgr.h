#pragma once
// The prize module's own events, kept apart from the game's event bus.
// Listeners are kept per owner (compared by identity) in registration
// order. A push walks the owners and listeners registered when it began; an
// owner removed meanwhile gets no further call, one added is not called by
// it, and a callback that throws is logged and the walk goes on. An owner
// that is a UI object is also dropped once it is disposed, so no callback
// reaches a disposed window or row.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/real_event_type.h"

namespace gui {
class Object;
}

namespace Real {

using RealCallBackArgs = std::function<void(const std::vector<std::any>& args)>;

class RealListenerItem {
 public:
  RealListenerItem(RealEventType type, RealCallBack callback);
  RealListenerItem(RealEventType type, RealCallBackArgs callback);

  RealEventType _type;
  // One of the two is set.
  RealCallBack _callback;
  RealCallBackArgs _callbackArgs;
};

// The event's name as the log shows it ("OnSecondTick").
const char* RealEventName(RealEventType type);

class RealEventMgr {
 public:
  static constexpr const char* Tag = "RealEventMgr";

  void AddListener(const void* objKey, RealEventType eventKey, RealCallBackArgs callBack);
  void AddListener(const void* objKey, RealEventType eventKey, RealCallBack callBack);
  // The same, tied to the object's life: nothing is called once it is
  // disposed.
  void AddListener(const gui::Object* objKey, RealEventType eventKey, RealCallBackArgs callBack);
  void AddListener(const gui::Object* objKey, RealEventType eventKey, RealCallBack callBack);
  // The owner and all its listeners; an owner not registered is ignored.
  void RemoveListener(const void* objKey);
  void PushEvent(RealEventType eventKey, const std::vector<std::any>& args = {});

  // Listeners held for an owner (0 when unknown); owners registered.
  int ListenerCount(const void* objKey) const;
  int OwnerCount() const;

 private:
  struct Owner {
    const void* key = nullptr;
    std::string text;
    bool tiedToObject = false;
    std::weak_ptr<void> alive;
    bool removed = false;
    std::vector<RealListenerItem> items;
  };
  Owner& OwnerOf(const void* objKey);
  Owner& OwnerOf(const gui::Object* objKey);
  // Forgets owners whose UI object was disposed.
  void DropDisposed();

  std::vector<std::shared_ptr<Owner>> _eventDict;
};

}  // namespace Real

#pragma once
// UI packages: assets/ui/<name>.json (format in docs/ui-packages.md), found
// through resources::LoadText("ui/<name>"). Items are addressed by
// "ui://<package name>/<item name>" or by "ui://" + package id + item id.
//
// Bound classes: Bind("ui://game/card", factory) makes every object built
// from that item (nested instances included) an instance of the class.
// Failures (unknown package, item or URL, bad JSON) log and give null.
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/ui/component.h"
#include "platform/ui/object.h"

namespace gui {

namespace Package {

// Adds a reference; the first loads the package. False (and a log line)
// when it cannot be loaded.
bool AddPackage(const std::string& name);
// Drops a reference; the last unloads it. Objects already built stay.
void RemovePackage(const std::string& name);
void RemoveAllPackages();
bool IsLoaded(const std::string& name);
int RefCount(const std::string& name);
std::vector<std::string> LoadedPackages();
// Loads from a JSON text directly (tests, tools); replaces a loaded package
// of the same name, keeping its count (at least 1).
bool AddPackageFromText(const std::string& json, const std::string& sourceName = "");

// Item URL by names ("ui://pkg/item"); empty when unknown.
std::string GetItemURL(const std::string& package, const std::string& item);
// Normalises either form to "ui://pkg/item"; empty when unknown.
std::string NormalizeURL(const std::string& url);
// "component", "button", "progress", "list", "image", "movieclip", or empty.
std::string ItemType(const std::string& url);
// The natural size of an item; nothing when unknown.
std::optional<Size> ItemSize(const std::string& url);
// Image items: icon, colour, accent colour; false when url is not an image.
bool ImageInfo(const std::string& url, std::string* icon, ColorValue* color, ColorValue* accent);
// Names of a package's items, in file order (empty when not loaded).
std::vector<std::string> ItemNames(const std::string& package);

using Factory = std::function<Owned<Object>()>;
// Binds a URL (either form) to a class; later binds replace earlier ones.
// Binding before the package is added is fine.
void Bind(const std::string& url, Factory factory);
template <typename T>
void Bind(const std::string& url) {
  Bind(url, [] { return Owned<Object>(MakeObject<T>().release()); });
}
void Unbind(const std::string& url);
void ClearBindings();

// Builds an item (as its bound class when bound).
Owned<Object> CreateObject(const std::string& package, const std::string& item);
Owned<Object> CreateObjectFromURL(const std::string& url);
// Builds an item with the given class (instead of a binding), which must fit
// the item's type (a component class for a component, a Button for a button
// ...). Null and a log line otherwise.
Owned<Object> CreateObjectWith(const std::string& url, Factory factory);

// Builds an item as a T: as its bound class (or its own type) when that is
// a T; else, when the item is not bound, as a new T ("as a button"). Null
// with a log line when neither works.
template <typename T>
Owned<T> CreateObjectAs(const std::string& package, const std::string& item);
template <typename T>
Owned<T> CreateObjectFromURLAs(const std::string& url);

// --- implementation of the templates
namespace detail {
bool IsBound(const std::string& url);
void LogCastFailure(const std::string& url, const char* wanted);
}  // namespace detail

template <typename T>
Owned<T> CreateObjectFromURLAs(const std::string& url) {
  Owned<Object> obj = CreateObjectFromURL(url);
  if (obj && !dynamic_cast<T*>(obj.get()) && !detail::IsBound(url)) {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      obj = CreateObjectWith(url, [] { return Owned<Object>(MakeObject<T>().release()); });
    }
  }
  if (!obj) return nullptr;
  if (T* t = dynamic_cast<T*>(obj.get())) {
    obj.release();
    return Owned<T>(t);
  }
  detail::LogCastFailure(url, typeid(T).name());
  return nullptr;
}

template <typename T>
Owned<T> CreateObjectAs(const std::string& package, const std::string& item) {
  return CreateObjectFromURLAs<T>("ui://" + package + "/" + item);
}

}  // namespace Package

}  // namespace gui

#include "platform/javabridge/object.h"

namespace javabridge {

Object::Object(std::shared_ptr<Ref> ref, std::string typeName)
    : ref_(std::move(ref)), typeName_(std::move(typeName)) {}

Object Object::As(std::string typeName) const { return Object(ref_, std::move(typeName)); }

void* Object::Raw() const { return ref_.get(); }

std::string ClassDescriptor(const std::string& dottedName) {
  std::string d = "L" + dottedName + ";";
  for (char& c : d)
    if (c == '.') c = '/';
  return d;
}

std::string Descriptor(const Value& value) {
  switch (value.index()) {
    case 1: return "Z";
    case 2: return "I";
    case 3: return "J";
    case 4: return "D";
    case 5: return "Ljava/lang/String;";
    case 6: return ClassDescriptor(std::get<Object>(value).TypeName());
    default: return "Ljava/lang/Object;";
  }
}

}  // namespace javabridge

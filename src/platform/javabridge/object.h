#pragma once
// Java values as the game side sees them, without JNI types: an Object is a
// shared handle to a Java object (a global reference, freed when the last
// copy goes), and a Value is one boxed argument or result.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace javabridge {

class Object {
 public:
  Object() = default;  // Java null

  bool IsNull() const { return ref_ == nullptr; }
  // The Java type this handle stands for in method signatures (dotted
  // name, "java.lang.Object" unless told otherwise).
  const std::string& TypeName() const { return typeName_; }
  // The same object declared as another type (an interface it implements).
  Object As(std::string typeName) const;

  // Bridge internals: the jobject of the global reference, or null.
  struct Ref;
  Object(std::shared_ptr<Ref> ref, std::string typeName);
  void* Raw() const;

 private:
  std::shared_ptr<Ref> ref_;
  std::string typeName_ = "java.lang.Object";
};

// One argument or result: null, boolean, int, long, double, String, or an
// object. Arguments give the Java parameter types of the call by their
// alternative (an Object by its TypeName).
using Value = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, Object>;

// The Java parameter type of a value as a JNI descriptor ("I",
// "Ljava/lang/String;").
std::string Descriptor(const Value& value);
// A dotted Java class name as a JNI descriptor ("com.sdk.X" -> "Lcom/sdk/X;").
std::string ClassDescriptor(const std::string& dottedName);

}  // namespace javabridge

#pragma once
// A Java VM as a phone's runtime answers: the invocation interface accepts
// only JNI versions 1.1, 1.2, 1.4 and 1.6 and answers JNI_EVERSION to any
// other, like Android's; everything else goes to the real VM underneath.
#include <jni.h>

namespace javabridge::test {

class StrictVm {
 public:
  explicit StrictVm(JavaVM* real);
  StrictVm(const StrictVm&) = delete;
  StrictVm& operator=(const StrictVm&) = delete;

  // What the game is handed: GetEnv and the attach calls check the version.
  JavaVM* vm() { return &vm_; }
  // Calls refused for their version so far.
  int refused() const;

 private:
  JNIInvokeInterface_ table_{};
  JavaVM vm_{};
};

}  // namespace javabridge::test

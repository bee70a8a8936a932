#pragma once
// The one Java VM of the process. On the desktop the bridge starts an
// embedded VM (Start); in an app that Java loaded, the VM is handed in:
// the bridge's JNI_OnLoad (jvm.cpp) calls Adopt when Java loads the native
// library. A process can make one VM only, so the first Start decides.
//
// The thread that starts or adopts the VM looks up the classes the bridge
// and the app need (DeclareAppClasses): on a phone, threads the game
// attaches later find only the system's classes.
//
// Threads: the thread that started the VM is attached for good; a Java
// thread that calls native code brings its own JNIEnv; any other native
// thread that calls Java attaches itself with an AttachedThread for the
// time it needs.
#include <string>
#include <vector>

namespace javabridge {

class Jvm {
 public:
  // Starts the VM with this class path, with -Xrs (the game keeps SIGINT
  // and SIGTERM) and a small heap; extra VM options may follow. Calling it
  // again with the same class path is fine; with another, or after a
  // failed start, it answers false with the reason.
  static bool Start(const std::string& classPath, std::string* error,
                    const std::vector<std::string>& extraOptions = {});
  // Uses a VM made elsewhere (a JavaVM*), on a thread attached to it (the
  // one in JNI_OnLoad). False (logged) for null, or when another VM is in
  // use already; the same VM again is fine.
  static bool Adopt(void* javaVm);
  static bool Running();
  static std::string ClassPath();

  // App classes (dotted names) to look up when the VM is handed over. The
  // first one found that the app's own class loader defined gives that
  // loader, through which every later lookup goes. Declare before the VM
  // is started or adopted (a static initialiser does: they run before
  // JNI_OnLoad).
  static void DeclareAppClasses(const std::vector<std::string>& dottedNames);
};

// Attaches the calling native thread to the VM for its lifetime and
// detaches it at the end (unless it was attached already).
class AttachedThread {
 public:
  explicit AttachedThread(const char* name = "native");
  ~AttachedThread();
  AttachedThread(const AttachedThread&) = delete;
  AttachedThread& operator=(const AttachedThread&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
  bool attachedHere_ = false;
};

}  // namespace javabridge

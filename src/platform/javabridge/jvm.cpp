#include "platform/javabridge/jvm.h"

#include <atomic>
#include <mutex>

#include "platform/engine/log.h"
#include "platform/javabridge/jni_internal.h"
#include "platform/javabridge/known_classes.h"

#if defined(__SANITIZE_ADDRESS__)
// The Java VM is never destroyed (a process can make one only), so what it
// and its native libraries allocate lives to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libjvm.so\nleak:libjava.so\nleak:libzip.so\nleak:libz.so\n";
}
#endif

namespace javabridge {

namespace {

struct VmState {
  std::mutex mu;
  std::atomic<JavaVM*> vm{nullptr};
  std::string classPath;
  std::string failure;  // why the one start failed
  std::vector<std::string> appClasses;
};

VmState& State() {
  static VmState* state = new VmState();  // lives to the end: references die late
  return *state;
}

// On the thread that starts or adopts the VM, before it is published: the
// lookups only this thread can make on a phone.
void HandOver(JNIEnv* env, const std::vector<std::string>& appClasses) {
  detail::LookUpKnownClasses(env, appClasses);
  detail::SetUpNativeHandler(env);
}

}  // namespace

void Jvm::DeclareAppClasses(const std::vector<std::string>& dottedNames) {
  auto& s = State();
  std::lock_guard lock(s.mu);
  if (s.vm.load()) {
    engine::Log::Warning("javabridge: app classes declared after the VM was handed over");
  }
  s.appClasses.insert(s.appClasses.end(), dottedNames.begin(), dottedNames.end());
}

bool Jvm::Start(const std::string& classPath, std::string* error,
                const std::vector<std::string>& extraOptions) {
  auto& s = State();
  std::lock_guard lock(s.mu);
  auto fail = [&](std::string why) {
    if (error) *error = why;
    return false;
  };
  if (s.vm.load()) {
    if (s.classPath == classPath) return true;
    return fail("a Java VM already runs with the class path '" + s.classPath + "'");
  }
  if (!s.failure.empty()) return fail(s.failure);

  std::vector<std::string> texts = {
      "-Djava.class.path=" + classPath,
      "-Xrs",                // SIGINT/SIGTERM stay the game's
      "-Xmx128m",
      "-XX:+UseSerialGC",
      "-XX:TieredStopAtLevel=1",
      "-XX:-UsePerfData",    // no hsperfdata files
  };
  texts.insert(texts.end(), extraOptions.begin(), extraOptions.end());
  std::vector<JavaVMOption> options(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    options[i].optionString = texts[i].data();
    options[i].extraInfo = nullptr;
  }
  JavaVMInitArgs args{};
  args.version = detail::kJniVersion;
  args.nOptions = static_cast<jint>(options.size());
  args.options = options.data();
  args.ignoreUnrecognized = JNI_FALSE;

  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  jint rc = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
  if (rc != JNI_OK || !vm) {
    // A process gets one try: a second JNI_CreateJavaVM fails anyway.
    s.failure = "the Java VM did not start (JNI error " + std::to_string(rc) + ")";
    engine::Log::Error("javabridge: {}", s.failure);
    return fail(s.failure);
  }
  HandOver(env, s.appClasses);
  s.classPath = classPath;
  s.vm.store(vm);
  engine::Log::Info("javabridge: Java VM started, class path '{}'", classPath);
  return true;
}

bool Jvm::Adopt(void* javaVm) {
  auto* vm = static_cast<JavaVM*>(javaVm);
  if (!vm) {
    engine::Log::Error("javabridge: no Java VM to adopt");
    return false;
  }
  auto& s = State();
  std::lock_guard lock(s.mu);
  if (JavaVM* current = s.vm.load()) {
    if (current == vm) return true;
    engine::Log::Error("javabridge: another Java VM is in use already; this one is not adopted");
    return false;
  }
  JNIEnv* env = nullptr;
  bool attachedHere = false;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), detail::kJniVersion) != JNI_OK) {
    JavaVMAttachArgs args{detail::kJniVersion, const_cast<char*>("javabridge-adopt"), nullptr};
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
      engine::Log::Error("javabridge: cannot attach to the Java VM to adopt it");
      return false;
    }
    attachedHere = true;
    // A thread Java does not know finds only the system's classes.
    engine::Log::Warning("javabridge: the Java VM was handed over off Java's thread; app classes may be missing");
  }
  HandOver(env, s.appClasses);
  if (attachedHere) vm->DetachCurrentThread();
  s.vm.store(vm);
  engine::Log::Info("javabridge: Java VM adopted");
  return true;
}

bool Jvm::Running() { return State().vm.load() != nullptr; }

std::string Jvm::ClassPath() {
  auto& s = State();
  std::lock_guard lock(s.mu);
  return s.classPath;
}

AttachedThread::AttachedThread(const char* name) {
  JavaVM* vm = detail::Vm();
  if (!vm) return;
  JNIEnv* env = nullptr;
  jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), detail::kJniVersion);
  if (rc == JNI_OK) {
    ok_ = true;
    return;
  }
  JavaVMAttachArgs args{detail::kJniVersion, const_cast<char*>(name), nullptr};
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) == JNI_OK) {
    ok_ = attachedHere_ = true;
  } else {
    engine::Log::Error("javabridge: cannot attach the thread '{}' to the Java VM", name);
  }
}

AttachedThread::~AttachedThread() {
  if (attachedHere_) detail::Vm()->DetachCurrentThread();
}

namespace detail {

JavaVM* Vm() { return State().vm.load(); }

}  // namespace detail

}  // namespace javabridge

// Java calls this when it loads the game's native library (a phone's
// System.loadLibrary): the VM is handed over on Java's own thread.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  javabridge::Jvm::Adopt(vm);
  return javabridge::detail::kJniVersion;
}

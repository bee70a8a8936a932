#include "strict_vm.h"

#include <atomic>

namespace javabridge::test {

namespace {

// One strict VM per process, as there is one VM.
JavaVM* gReal = nullptr;
std::atomic<int> gRefused{0};

bool PhoneAccepts(jint version) {
  return version == JNI_VERSION_1_1 || version == JNI_VERSION_1_2 || version == JNI_VERSION_1_4 ||
         version == JNI_VERSION_1_6;
}

jint JNICALL DestroyJavaVM(JavaVM*) { return gReal->DestroyJavaVM(); }

jint JNICALL AttachCurrentThread(JavaVM*, void** penv, void* args) {
  auto* a = static_cast<JavaVMAttachArgs*>(args);
  if (a && !PhoneAccepts(a->version)) {
    ++gRefused;
    return JNI_EVERSION;
  }
  return gReal->AttachCurrentThread(penv, args);
}

jint JNICALL AttachCurrentThreadAsDaemon(JavaVM*, void** penv, void* args) {
  auto* a = static_cast<JavaVMAttachArgs*>(args);
  if (a && !PhoneAccepts(a->version)) {
    ++gRefused;
    return JNI_EVERSION;
  }
  return gReal->AttachCurrentThreadAsDaemon(penv, args);
}

jint JNICALL DetachCurrentThread(JavaVM*) { return gReal->DetachCurrentThread(); }

jint JNICALL GetEnv(JavaVM*, void** penv, jint version) {
  if (!PhoneAccepts(version)) {
    ++gRefused;
    *penv = nullptr;
    return JNI_EVERSION;
  }
  return gReal->GetEnv(penv, version);
}

}  // namespace

StrictVm::StrictVm(JavaVM* real) {
  gReal = real;
  table_.DestroyJavaVM = &DestroyJavaVM;
  table_.AttachCurrentThread = &AttachCurrentThread;
  table_.DetachCurrentThread = &DetachCurrentThread;
  table_.GetEnv = &GetEnv;
  table_.AttachCurrentThreadAsDaemon = &AttachCurrentThreadAsDaemon;
  vm_.functions = &table_;
}

int StrictVm::refused() const { return gRefused.load(); }

}  // namespace javabridge::test

// The bridge as a phone runs it. Java made the VM before the game (this
// test makes it itself, without the bridge) and loads the app's classes
// through a class loader of its own: the SDK double is not on the VM's
// class path but in a URLClassLoader. Java code of that loader calls into
// the native library, which takes the VM in JNI_OnLoad; the game then
// calls the SDK from a thread it attached itself, and the SDK's callbacks
// reach the game's main-thread queue. The VM answers only the JNI versions
// a phone's runtime accepts.
#include <jni.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/loom.h"
#include "platform/javabridge/call.h"
#include "platform/javabridge/jvm.h"
#include "sdk/imp/sdk_android_proxy.h"
#include "sdk/sdk_imports.h"
#include "sdk/sdk_mgr.h"
#include "sdk_test_support.h"
#include "strict_vm.h"
#include "support/virtual_clock.h"

namespace {

namespace jb = javabridge;
using javabridge::test::StrictVm;
using Sdk::SdkAndroidProxy;
using Sdk::SdkMgr;

constexpr const char* kDouble = "com.sdk.SdkCenter";

struct Phone {
  std::unique_ptr<StrictVm> strict;
  bool doubleOnClassPath = true;
  jint onLoadAnswer = 0;
  std::string error;  // why the phone could not be made
};

Phone* gPhone = nullptr;

// What Java's System.loadLibrary does once the library is loaded.
jint JNICALL HandOver(JNIEnv*, jclass) { return JNI_OnLoad(gPhone->strict->vm(), nullptr); }

// The test's own JNI: each step checks for an exception before the next.
class Steps {
 public:
  Steps(JNIEnv* env, std::string* error) : env_(env), error_(error) {}
  template <typename T>
  T Check(T value, const char* what) {
    if (!error_->empty()) return value;
    if (env_->ExceptionCheck()) {
      env_->ExceptionDescribe();
      env_->ExceptionClear();
      *error_ = std::string(what) + " threw";
    } else if (!value) {
      *error_ = std::string(what) + " gave nothing";
    }
    return value;
  }
  bool ok() const { return error_->empty(); }

 private:
  JNIEnv* env_;
  std::string* error_;
};

void MakePhone(Phone& p) {
  std::vector<std::string> texts = {"-Djava.class.path=/nonexistent", "-Xrs", "-Xcheck:jni",
                                    "-XX:+UseSerialGC", "-XX:-UsePerfData", "-Xmx128m"};
  std::vector<JavaVMOption> options(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) options[i] = {texts[i].data(), nullptr};
  JavaVMInitArgs args{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
  JavaVM* real = nullptr;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&real, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
    p.error = "the test's Java VM did not start";
    return;
  }
  p.strict = std::make_unique<StrictVm>(real);

  // The system's class loader does not see the SDK.
  jclass onPath = env->FindClass("com/sdk/SdkCenter");
  p.doubleOnClassPath = !env->ExceptionCheck() && onPath;
  env->ExceptionClear();

  // The app's loader: a URLClassLoader over the double's jar.
  Steps s(env, &p.error);
  jstring jarPath = s.Check(env->NewStringUTF(BINGO_SDK_DOUBLE_JAR), "the jar's path");
  jclass fileClass = s.Check(env->FindClass("java/io/File"), "java.io.File");
  if (!s.ok()) return;
  jmethodID fileInit = s.Check(env->GetMethodID(fileClass, "<init>", "(Ljava/lang/String;)V"), "File()");
  jmethodID toUri = s.Check(env->GetMethodID(fileClass, "toURI", "()Ljava/net/URI;"), "File.toURI");
  if (!s.ok()) return;
  jobject file = s.Check(env->NewObject(fileClass, fileInit, jarPath), "new File");
  jobject uri = s.Check(env->CallObjectMethod(file, toUri), "toURI");
  jclass uriClass = s.Check(env->FindClass("java/net/URI"), "java.net.URI");
  if (!s.ok()) return;
  jmethodID toUrl = s.Check(env->GetMethodID(uriClass, "toURL", "()Ljava/net/URL;"), "URI.toURL");
  if (!s.ok()) return;
  jobject url = s.Check(env->CallObjectMethod(uri, toUrl), "toURL");
  jclass urlClass = s.Check(env->FindClass("java/net/URL"), "java.net.URL");
  if (!s.ok()) return;
  jobjectArray urls = s.Check(env->NewObjectArray(1, urlClass, url), "URL[]");
  jclass loaderClass = s.Check(env->FindClass("java/net/URLClassLoader"), "java.net.URLClassLoader");
  if (!s.ok()) return;
  jmethodID loaderInit = s.Check(env->GetMethodID(loaderClass, "<init>", "([Ljava/net/URL;)V"), "URLClassLoader()");
  jmethodID loadClass =
      s.Check(env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;"), "loadClass");
  if (!s.ok()) return;
  jobject loader = s.Check(env->NewObject(loaderClass, loaderInit, urls), "new URLClassLoader");
  jstring handoverName = s.Check(env->NewStringUTF("com.sdk.test.Handover"), "the class name");
  if (!s.ok()) return;
  auto handover = static_cast<jclass>(s.Check(env->CallObjectMethod(loader, loadClass, handoverName), "loading Handover"));
  if (!s.ok()) return;

  // The library's entry, called from Java code of the app's loader.
  const JNINativeMethod native = {const_cast<char*>("handOver"), const_cast<char*>("()I"),
                                  reinterpret_cast<void*>(&HandOver)};
  jint rc = env->RegisterNatives(handover, &native, 1);
  s.Check(rc == JNI_OK, "RegisterNatives");
  jmethodID load = s.Check(env->GetStaticMethodID(handover, "load", "()I"), "Handover.load");
  if (!s.ok()) return;
  p.onLoadAnswer = env->CallStaticIntMethod(handover, load);
  s.Check(true, "Handover.load()");
}

Phone& ThePhone() {
  if (!gPhone) {
    gPhone = new Phone();  // one VM per process, for good
    MakePhone(*gPhone);
  }
  return *gPhone;
}

class PhoneBridgeTest : public Sdk::test::SdkTest {
 protected:
  void SetUp() override {
    Sdk::test::SdkTest::SetUp();
    Phone& p = ThePhone();
    ASSERT_TRUE(p.error.empty()) << p.error;
    refusedBefore_ = p.strict->refused();
  }
  void TearDown() override {
    // No call was refused for its JNI version.
    EXPECT_EQ(ThePhone().strict->refused(), refusedBefore_);
    EXPECT_TRUE(jb::CallStaticVoid(kDouble, "reset"));
    Sdk::test::SdkTest::TearDown();
  }
  // Runs body on a native thread the game attached itself, as a phone's
  // game loop runs on a thread of its own.
  static void OnGameThread(const std::function<void()>& body) {
    std::thread game([&] {
      jb::AttachedThread attached("bingo-game");
      ASSERT_TRUE(attached.ok());
      body();
    });
    game.join();
  }
  static void JoinDoubleThreads() {
    EXPECT_EQ(jb::CallStaticBool(kDouble, "joinThreads"), std::optional<bool>(true));
  }

  int refusedBefore_ = 0;
};

TEST_F(PhoneBridgeTest, JniOnLoadTakesTheVmAndAnswersVersion16) {
  Phone& p = ThePhone();
  EXPECT_FALSE(p.doubleOnClassPath) << "the SDK must come only from the app's loader";
  EXPECT_EQ(p.onLoadAnswer, JNI_VERSION_1_6);
  EXPECT_TRUE(jb::Jvm::Running());
  EXPECT_EQ(jb::Jvm::ClassPath(), "");  // adopted, not started
  // The same VM again changes nothing; the bridge starts no VM of its own.
  EXPECT_EQ(JNI_OnLoad(p.strict->vm(), nullptr), JNI_VERSION_1_6);
  std::string error;
  EXPECT_FALSE(jb::Jvm::Start("/elsewhere", &error));
  EXPECT_NE(error.find("already runs"), std::string::npos) << error;
}

TEST_F(PhoneBridgeTest, TheGameCallsTheSdkFromItsOwnThreadAndGetsItsCallbacks) {
  std::thread::id gameThread;
  OnGameThread([&] {
    gameThread = std::this_thread::get_id();
    testsupport::VirtualClock clock;
    ASSERT_NE(Tavel::Loom::Current(), nullptr);  // the game's main-thread queue is this thread's
    SdkMgr::SetAndroidFactory([] { return SdkAndroidProxy::create(); }, true);
    SdkMgr& sdk = SdkMgr::Instance();
    sdk.OnGameInit();
    ASSERT_NE(dynamic_cast<SdkAndroidProxy*>(sdk.Implementation()), nullptr)
        << "the game fell back to the SDK that grants nothing";
    EXPECT_TRUE(sdk.NeedLog());
    ASSERT_TRUE(jb::CallStaticVoid(kDouble, "set", {std::string("ab.fun_bingo"), std::string("{\"a\":1}")}));
    EXPECT_EQ(sdk.GetAbContent("fun_bingo"), "{\"a\":1}");

    // Callbacks made on this thread, called on Java's, run here.
    int grants = 0;
    std::thread::id grantedOn;
    sdk.Load2ShowRewardAd(1001, nullptr, [&] {
      ++grants;
      grantedOn = std::this_thread::get_id();
    });
    std::vector<bool> ab;
    sdk.AddAbListener("fun_bingo", [&](bool isCache) { ab.push_back(isCache); });
    std::vector<double> shares;
    Sdk::test::SetShareReceiver(
        {[&](int, double value) { shares.push_back(value); }, [&](bool, bool, int, double target) {
           shares.push_back(target);
         }});
    sdk.SetShareListener(nullptr);
    sdk.EnterShare(1);
    JoinDoubleThreads();
    clock.Step();
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(grantedOn, gameThread);
    EXPECT_EQ(ab, (std::vector<bool>{false, false}));
    EXPECT_EQ(shares.size(), 2u);

    // A class no one declared comes through the app's loader as well.
    EXPECT_NE(SdkAndroidProxy::create("com.sdk.test.ObjectInstanceCenter"), nullptr);
    EXPECT_EQ(jb::CallStaticBool(kDouble, "threadAlive", {std::string("bingo-game")}), std::optional<bool>(true));
    Sdk::ResetImports();
  });
  // The game's thread left the VM when it ended.
  EXPECT_EQ(jb::CallStaticBool(kDouble, "threadAlive", {std::string("bingo-game")}), std::optional<bool>(false));
}

}  // namespace

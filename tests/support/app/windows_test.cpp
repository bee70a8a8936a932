/*
 * Puts a counting SDK and the installed modules under the main scene, then answers questions about
 * the windows on stage. The SDK manager makes the LinkSdk itself through a factory, so its counts
 * live in statics that a test can read without holding the instance. SetUp clears them; a test
 * then calls StartWith, which replaces the SDK the base fixture had started, before it looks at
 * windows or pages.
 */
#include "support/app/windows_test.h"

#include <algorithm>

#include "app/modules.h"
#include "data/records/data_mgr.h"
#include "platform/engine/application.h"
#include "platform/ui/component.h"
#include "platform/ui/controller.h"
#include "platform/ui/root.h"
#include "platform/ui/test_driver.h"
#include "platform/ui/window.h"
#include "prize/prize_install.h"
#include "sdk/sdk_mgr.h"
#include "support/screenshot.h"

namespace testsupport {

void LinkSdk::Clear() {
  privacyPages = termsPages = emailPages = storePages = 0;
  statistics.clear();
  logSwitch = true;
}

int LinkSdk::Count(const std::string& statistic) {
  // Matches the whole recorded string: with an empty ebk2 the entry is "rate_show:game:", and
  // "rate_show:game" counts 0.
  return static_cast<int>(std::count(statistics.begin(), statistics.end(), statistic));
}

void WindowsTest::SetUp() {
  MainSceneTest::SetUp();
  LinkSdk::Clear();
}

void WindowsTest::StopEngine() {
  MainSceneTest::StopEngine();
  // Restart comes through here too, so a test that restarts has to call StartWith again to have
  // the modules back.
  Real::ResetForTests();
}

void WindowsTest::StartWith(bool onDevice) {
  // The platform and the factory are set between Reset and OnGameInit, so that the start already
  // finds them.
  Sdk::SdkMgr::Instance().Reset();
  engine::Application::SetPlatform(onDevice ? engine::RuntimePlatform::Android : engine::RuntimePlatform::Desktop);
  Sdk::SdkMgr::SetAndroidFactory([] { return std::make_unique<LinkSdk>(); }, /*offDevice=*/true);
  Sdk::SdkMgr::Instance().OnGameInit();
  app::InstallModules(app::Options{});
  StartMain();
}

bool WindowsTest::WindowShown(const std::string& contentName) {
  gui::Root* root = gui::Root::Instance();
  for (int i = 0; i < root->numChildren(); ++i) {
    auto* window = dynamic_cast<gui::Window*>(root->GetChildAt(i));
    // A closing window can still be showing; touchable() is what tells it from an open one.
    if (window && window->name() == contentName && window->isShowing() && window->touchable()) return true;
  }
  return false;
}

int WindowsTest::Page(const std::string& path, const std::string& controller) {
  // A wrong path, an object that is no component and an unknown controller all end in -1: a null
  // pointer passes through the casts as null.
  gui::Object* obj = gui::TestDriver::Find(path);
  // A window's controllers are its content's.
  if (auto* window = dynamic_cast<gui::Window*>(obj)) obj = window->contentPane();
  auto* component = dynamic_cast<gui::Component*>(obj);
  gui::Controller* c = component ? component->FindController(controller) : nullptr;
  return c ? c->selectedIndex() : -1;
}

void WindowsTest::Shot(const std::string& name) { SaveShot("settings", name); }

}  // namespace testsupport

/*
 * Gives a run its starting state below the game: managers without data, a started SDK, and known
 * answers for audit mode and task rewards. These are process-wide, so what one run sets is seen by
 * the next until something resets it.
 */
#include "support/data/records_world.h"

#include <utility>
#include <vector>

#include "data/data_imports.h"
#include "data/records/data_mgr.h"
#include "data/records/game_date_mgr.h"
#include "framework/event_manager.h"
#include "platform/engine/application.h"
#include "sdk/proxy/sdk_default_proxy.h"

namespace testsupport {

void ResetRecords() {
  Tavel::EventManager::RemoveAllListener();
  Data::DataMgr::ResetInstanceForTests();
  Data::GameDateMgr::ResetInstanceForTests();
}

void StartSdk(Sdk::SdkMgr::Factory phone) {
  Sdk::SdkMgr::Instance().Reset();
  // The default nullptr tests false and takes the desktop branch.
  if (phone) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    Sdk::SdkMgr::SetAndroidFactory(std::move(phone));
  } else {
    engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
  }
  Sdk::SdkMgr::Instance().OnGameInit();
}

void SetAuditMode(bool on) {
  // Kept in a static of the proxy class, not in an SDK instance, so it outlasts SdkMgr's Reset
  // until ClearAbContent.
  Sdk::proxy::SdkDefaultProxy::SetAbContent("audit_mode", on ? R"({"audit_mode_switch":1})"
                                                             : R"({"audit_mode_switch":0})");
}

void UseFixedTaskRewards() {
  // Call it after ResetGameWorld, which puts this import table back to its defaults. The four
  // tasks pay 18000 coins together.
  Data::Imports().CreateTaskRewards.Install([] {
    using Constant::RewardType;
    return std::vector<UI::Task::TaskVisData>{{1000, true, RewardType::RewardTypeGold},
                                              {2000, true, RewardType::RewardTypeGold},
                                              {5000, true, RewardType::RewardTypeGold},
                                              {10000, true, RewardType::RewardTypeGold}};
  });
}

}  // namespace testsupport

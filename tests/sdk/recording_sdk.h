/*
 * Turns calls into text lines such as "LoadAd(1002)" and appends them to a vector owned by the
 * test, so one comparison checks names, arguments and order together. Replies are read from an
 * Answers struct at the time of the call, so a test can change them between calls. The tests hand
 * the recorder over in a unique_ptr and keep the vector and the answers themselves. Both must
 * therefore outlive it.
 */
#pragma once
// An ISdk that records every call with its arguments and answers with
// values set by the test: shows what the facade forwards.
#include <string>
#include <vector>

#include "sdk/interf/isdk.h"
#include "sdk/sdk_statics_bean.h"

namespace Sdk::test {

// Callbacks are only noted as present or not. They are never run or kept, so no reward is granted
// and no listener fires through this class.
class RecordingSdk : public interf::ISdk {
 public:
  // The values go by return type, not by method: `flag` answers the bool calls together, so
  // setting it to false for GetLogSwitch also makes HadCache, IsNetworkOk and the ad calls answer
  // false. A/B content has its own field, apart from the text GetEmail returns.
  struct Answers {
    bool flag = true;
    int number = 7;
    std::string text = "answer";
    int64_t ms = 0;
    std::string abContent;
  };

  // Neither pointer is checked before use, so both must be non-null; the object does not delete
  // them.
  explicit RecordingSdk(std::vector<std::string>* calls, Answers* answers)
      : calls_(calls), answers_(answers) {}

  void LoadAd(int p) override { Rec("LoadAd", p); }
  bool ShowOpenAd(int p, const SdkStaticsBean* b, Action a) override { return Ad("ShowOpenAd", p, b, a); }
  bool ShowAd(int p, const SdkStaticsBean* b, Action a) override { return Ad("ShowAd", p, b, a); }
  bool Load2ShowAd(int p, const SdkStaticsBean* b, Action a) override { return Ad("Load2ShowAd", p, b, a); }
  void LoadRewardAd(int p) override { Rec("LoadRewardAd", p); }
  // Returns nothing in the interface, so the flag that Ad gives back is dropped here.
  void Load2ShowRewardAd(int p, const SdkStaticsBean* b, Action a) override { Ad("Load2ShowRewardAd", p, b, a); }
  bool ShowRewardAd(int p, const SdkStaticsBean* b, Action a) override { return Ad("ShowRewardAd", p, b, a); }
  bool HadCache(int p) override { Rec("HadCache", p); return answers_->flag; }
  // Page reports carry no callback; the nullptr makes the line end in ")" without ",action".
  void AdPageShow(int p, const SdkStaticsBean* b) override { Ad("AdPageShow", p, b, nullptr); }
  void AdPageClick(int p, const SdkStaticsBean* b) override { Ad("AdPageClick", p, b, nullptr); }
  void AddAbListener(const std::string& n, AbAction a) override {
    calls_->push_back("AddAbListener(" + n + (a ? ",action)" : ",none)"));
  }
  void OnGameInit() override { Rec("OnGameInit"); }
  void OnGameEnter() override { Rec("OnGameEnter"); }
  void Jump2PrivacyCenter() override { Rec("Jump2PrivacyCenter"); }
  void Jump2TermsUseCenter() override { Rec("Jump2TermsUseCenter"); }
  void Jump2Email() override { Rec("Jump2Email"); }
  void Jump2EmailForReal() override { Rec("Jump2EmailForReal"); }
  std::string GetEmail() override { Rec("GetEmail"); return answers_->text; }
  void Jump2GpMark() override { Rec("Jump2GpMark"); }
  void Jump2FbPage() override { Rec("Jump2FbPage"); }
  bool IsLoadingReady() override { Rec("IsLoadingReady"); return answers_->flag; }
  int GetNotchScreen() override { Rec("GetNotchScreen"); return answers_->number; }
  int GetAdTimes() override { Rec("GetAdTimes"); return answers_->number; }
  void SetAppCallbak(Action a) override { calls_->push_back(a ? "SetAppCallbak(action)" : "SetAppCallbak(none)"); }
  bool GetLogSwitch() override { Rec("GetLogSwitch"); return answers_->flag; }
  void StartShareScene() override { Rec("StartShareScene"); }
  void CheckShare() override { Rec("CheckShare"); }
  void EnterShare(int from) override { Rec("EnterShare", from); }
  // The bool is recorded as a number: true gives "SetShareAppSwitch(1)".
  void SetShareAppSwitch(bool open) override { Rec("SetShareAppSwitch", open ? 1 : 0); }
  void SetShareListener(Action a) override { calls_->push_back(a ? "SetShareListener(action)" : "SetShareListener(none)"); }
  void PostAbRequest(const std::string& n) override { calls_->push_back("PostAbRequest(" + n + ")"); }
  std::string GetAbContent(const std::string& n) override {
    calls_->push_back("GetAbContent(" + n + ")");
    return answers_->abContent;
  }
  int64_t GetCurrentNtpTime() override { Rec("GetCurrentNtpTime"); return answers_->ms; }
  bool HadInitNtpTime() override { Rec("HadInitNtpTime"); return answers_->flag; }
  bool IsAbTest() override { Rec("IsAbTest"); return answers_->flag; }
  void Statics512(const std::string& e, const std::string& a, const std::string& b,
                  const StringPairs* x) override { Stat("Statics512", e, a, b, x); }
  void Statics513(const std::string& e, const std::string& a, const std::string& b,
                  const StringPairs* x) override { Stat("Statics513", e, a, b, x); }
  bool IsUpdateUser() override { Rec("IsUpdateUser"); return answers_->flag; }
  bool IsNetworkOk() override { Rec("IsNetworkOk"); return answers_->flag; }

 private:
  // Without an argument the bare name is recorded, with no brackets: "OnGameInit".
  void Rec(const char* name) { calls_->push_back(name); }
  void Rec(const char* name, int arg) { calls_->push_back(std::string(name) + "(" + std::to_string(arg) + ")"); }
  // Gives for example "ShowAd(1003,[ext_key1,ji_task#])", with ",action" before the last bracket
  // when a callback came along. A missing bean reads null without square brackets, so it cannot be
  // mistaken for a bean with no content.
  bool Ad(const char* name, int p, const SdkStaticsBean* b, const Action& a) {
    calls_->push_back(std::string(name) + "(" + std::to_string(p) + "," +
                      (b ? "[" + b->Convert2String() + "]" : "null") + (a ? ",action)" : ")"));
    return answers_->flag;
  }
  void Stat(const char* name, const std::string& e, const std::string& a, const std::string& b,
            const StringPairs* x) {
    std::string text = std::string(name) + "(" + e + "|" + a + "|" + b + "|";
    // "absent" marks a null pointer, apart from a list with no pairs. The two texts are passed as
    // empty because `a` and `b` are already written; one pair k, v gives "k,v#".
    text += x ? SdkStaticsBean::Convert2StaticsString("", "", x) : "absent";
    calls_->push_back(text + ")");
  }

  std::vector<std::string>* calls_;
  Answers* answers_;
};

}  // namespace Sdk::test

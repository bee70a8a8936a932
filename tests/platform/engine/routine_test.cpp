// Routines: waits on scaled and unscaled time, conditions, operations and
// other routines; stopping; lifetime bound to the owner.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "support/engine_fixture.h"

namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;

class Host : public Behaviour {};

// Unless a test sets another frame length, a clock step is 1/60 s, so a wait of 1 s ends 60 frames
// after its start. The expected frame numbers rest on that.
class RoutineTest : public testsupport::EngineFixture {
 protected:
  Host* NewHost(const std::string& name = "host") { return GameObject::Create(name)->AddComponent<Host>(); }
};

// Sets *frame to the frame count in which the wait ended.
Routine WaitSeconds(double seconds, int64_t* frame, bool realtime = false) {
  // The coroutine frame keeps copies of the parameters, but frame is a pointer, so the caller's
  // variable must still exist when the wait ends.
  if (realtime)
    co_await engine::WaitForSecondsRealtime(seconds);
  else
    co_await engine::WaitForSeconds(seconds);
  *frame = engine::Time::frameCount();
}

// One step length, with the frame and the game time at which a 4 s wait must end. At 1/20 s a step
// that is frame 80.
struct WaitCase {
  double step;
  int64_t expectedFrame;
  double expectedTime;
};
class FourSecondWait : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(FourSecondWait, ResumesOnTheFirstFrameAtOrAfterFourSeconds) {
  const WaitCase c = GetParam();
  clock.SetFrameSeconds(c.step);
  // Frame counts start at 0, so -1 marks a wait that has not ended.
  int64_t frame = -1;
  double timeAtResume = -1;
  // Run is a static function with pointer parameters because parameters are copied into the
  // coroutine frame. Captures of a lambda would stay in the closure object, which may be gone by
  // the first resume.
  struct Probe {
    static Routine Run(int64_t* f, double* t) {
      co_await engine::WaitForSeconds(4);
      *f = engine::Time::frameCount();
      *t = engine::Time::timeAsDouble();
    }
  };
  NewHost()->StartCoroutine(Probe::Run(&frame, &timeAtResume));
  // Takes expectedFrame - 1 steps, 13 in the 0.3 s case, and stops the test at the first early
  // resume. The step after the loop is the one that must end the wait.
  for (int64_t i = 1; i < c.expectedFrame; ++i) {
    clock.Step();
    ASSERT_EQ(frame, -1) << "resumed early, at frame " << i << " time " << engine::Time::timeAsDouble();
  }
  clock.Step();
  EXPECT_EQ(frame, c.expectedFrame);
  // Neither 1/60 nor 0.3 has an exact double form, so the time is compared with a tolerance while
  // the frame must match exactly.
  EXPECT_NEAR(timeAtResume, c.expectedTime, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Steps, FourSecondWait,
                         ::testing::Values(WaitCase{1.0 / 60.0, 240, 4.0}, WaitCase{1.0 / 20.0, 80, 4.0},
                                           WaitCase{0.3, 14, 4.2}));  // 3.9 s, then 4.2 s

TEST_F(RoutineTest, WaitStartedMidRunCountsFromItsStart) {
  clock.StepFrames(30);  // 0.5 s
  int64_t frame = -1;
  // Started at frame 30, so 59 more frames reach frame 89 and the next one ends the wait. A wait
  // counted from time zero would have ended at frame 60.
  NewHost()->StartCoroutine(WaitSeconds(1.0, &frame));
  clock.StepFrames(59);
  EXPECT_EQ(frame, -1);
  clock.Step();
  EXPECT_EQ(frame, 90);
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroWhileUnscaledGoOn) {
  int64_t scaled = -1, unscaled = -1;
  Host* h = NewHost();
  h->StartCoroutine(WaitSeconds(1.0, &scaled));
  h->StartCoroutine(WaitSeconds(1.0, &unscaled, true));
  // Set before the first step, so no scaled time passes at all and the check for exactly 0.0
  // holds.
  engine::Time::SetTimeScale(0);
  // These are 300 frames. The unscaled wait ends at the 60th of them, while the scaled one has
  // made no progress.
  clock.Advance(5.0);
  EXPECT_EQ(scaled, -1);
  EXPECT_EQ(unscaled, 60);
  EXPECT_EQ(engine::Time::timeAsDouble(), 0.0);
  EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
  EXPECT_GT(engine::Time::unscaledDeltaTime(), 0.0f);
  engine::Time::SetTimeScale(2);
  // 29 frames at double speed give 58/60 s of game time, just short of the second.
  clock.StepFrames(29);
  EXPECT_EQ(scaled, -1);
  clock.Step();  // 30 frames at double speed: 1 s of game time
  EXPECT_EQ(scaled, 300 + 30);
}

TEST_F(RoutineTest, DestroyingTheOwnerMidWaitNeverResumes) {
  // The frame holds an object that tells when it is destroyed.
  struct Flag {
    explicit Flag(bool* f) : freed(f) {}
    bool* freed;
    ~Flag() { *freed = true; }
  };
  struct R {
    static Routine Run(bool* resumed, bool* freed) {
      // A local of a suspended coroutine is destroyed with its frame, even if the body is never
      // resumed. That makes freed a witness for the frame itself.
      auto f = std::make_unique<Flag>(freed);
      co_await engine::WaitForSeconds(1);
      *resumed = true;
    }
  };
  // Owner's object destroyed, owner behaviour destroyed, owner's parent
  // destroyed.
  for (int variant = 0; variant < 3; ++variant) {
    // Each variant starts from an empty engine, so nothing left by the one before can affect it.
    engine::Engine::Reset();
    bool resumed = false, freed = false;
    Host* h = NewHost();
    // Fetched while h is alive, since variant 1 destroys the behaviour.
    GameObject* obj = h->gameObject();
    h->StartCoroutine(R::Run(&resumed, &freed));
    clock.StepFrames(10);
    EXPECT_FALSE(freed) << variant;
    if (variant == 0) GameObject::Destroy(obj);
    if (variant == 1) GameObject::Destroy(h);
    if (variant == 2) {  // the owner's parent goes
      GameObject* parent = GameObject::Create("parent");
      obj->SetParent(parent);
      // Moving the owner under a parent must not end the routine; destroying that parent must.
      EXPECT_FALSE(freed);
      GameObject::Destroy(parent);
    }
    EXPECT_TRUE(freed) << variant;  // the frame went at once
    // Goes well past the 1 s wait, so a routine still scheduled would have shown itself by now.
    clock.Advance(3);
    EXPECT_FALSE(resumed) << variant;
  }
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwnerEndsAtItsNextWait) {
  struct R {
    static Routine Run(Behaviour* self, int* steps) {
      // The first step is counted inside StartCoroutine, the second and third in the next frame.
      // The last increment would make 4 and must not be reached.
      ++*steps;
      co_await engine::NextFrame();
      ++*steps;
      GameObject::Destroy(self->gameObject());
      ++*steps;  // still runs: memory is kept to the end of the frame
      co_await engine::NextFrame();
      ++*steps;
    }
  };
  int steps = 0;
  Host* h = NewHost();
  auto handle = h->StartCoroutine(R::Run(h, &steps));
  clock.StepFrames(4);
  EXPECT_EQ(steps, 3);
  // h is gone by now, but the handle can still be asked and reports the end.
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StopOneAndStopAll) {
  int64_t a = -1, b = -1, c = -1;
  Host* h = NewHost();
  auto ha = h->StartCoroutine(WaitSeconds(1, &a));
  h->StartCoroutine(WaitSeconds(1, &b));
  Host* other = NewHost("other");
  other->StartCoroutine(WaitSeconds(1, &c));
  EXPECT_TRUE(ha.IsRunning());
  other->StopCoroutine(ha);  // not its routine: ignored
  EXPECT_TRUE(ha.IsRunning());
  h->StopCoroutine(ha);
  EXPECT_FALSE(ha.IsRunning());
  // Stops the second routine mid-wait, at frame 10 of 60, whereas the first was stopped before any
  // frame ran.
  clock.StepFrames(10);
  h->StopAllCoroutines();
  clock.Advance(2);
  EXPECT_EQ(a, -1);
  EXPECT_EQ(b, -1);
  // The routine of the other host is untouched by both calls and ends on time.
  EXPECT_EQ(c, 60);
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndNotAgainThatFrame) {
  std::vector<std::string> log;
  struct R {
    static Routine Run(std::vector<std::string>* log) {
      log->push_back("begin@" + std::to_string(engine::Time::frameCount()));
      co_await engine::NextFrame();
      log->push_back("next@" + std::to_string(engine::Time::frameCount()));
      // A wait of zero seconds still gives up the current frame, so the log shows zero@3 and not
      // zero@2.
      co_await engine::WaitForSeconds(0);
      log->push_back("zero@" + std::to_string(engine::Time::frameCount()));
    }
  };
  // Moves to frame 1 first, so the entry begin@1 shows that the body ran inside StartCoroutine and
  // not in a later step.
  clock.Step();
  NewHost()->StartCoroutine(R::Run(&log));
  EXPECT_THAT(log, ::testing::ElementsAre("begin@1"));
  clock.StepFrames(3);
  EXPECT_THAT(log, ::testing::ElementsAre("begin@1", "next@2", "zero@3"));
}

TEST_F(RoutineTest, StartedInUpdateResumesInALaterFrame) {
  struct Starter : Behaviour {
    std::vector<int64_t> resumed;
    bool started = false;
    static Routine Run(std::vector<int64_t>* out) {
      co_await engine::NextFrame();
      out->push_back(engine::Time::frameCount());
    }
    void Update() override {
      if (started) return;
      // Without this flag every Update would start another routine and resumed would gain more
      // entries.
      started = true;
      // The pointer leads into this behaviour, which is also the routine's owner, so the routine
      // ends before its target goes away.
      StartCoroutine(Run(&resumed));
    }
  };
  auto* s = GameObject::Create("s")->AddComponent<Starter>();
  clock.Step();
  // The routine began during the Update of frame 1 and must not be resumed later in that same
  // frame.
  EXPECT_TRUE(s->resumed.empty());
  clock.Step();
  EXPECT_THAT(s->resumed, ::testing::ElementsAre(2));
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
  int checks = 0;
  bool open = false;
  int64_t frame = -1;
  struct R {
    static Routine Run(int* checks, bool* open, int64_t* frame) {
      // Copies the two pointers, not the values, so the test can open the gate from outside and
      // read the count.
      co_await engine::WaitUntil([=] {
        ++*checks;
        return *open;
      });
      *frame = engine::Time::frameCount();
    }
  };
  NewHost()->StartCoroutine(R::Run(&checks, &open, &frame));
  clock.StepFrames(5);
  // Five frames give five checks, so starting the routine does not call the condition. The sixth
  // check finds it open, and later frames add none.
  EXPECT_EQ(checks, 5);
  open = true;
  clock.Step();
  EXPECT_EQ(frame, 6);
  clock.StepFrames(3);
  EXPECT_EQ(checks, 6);
}

TEST_F(RoutineTest, WaitForASceneLoad) {
  engine::SceneManager::Register("Next", [] { GameObject::Create("built"); });
  Host* h = NewHost("keeper");
  // A scene load destroys the objects of the old scene. Without this the owner would go, and its
  // routine with it, before the load could be seen to finish.
  h->gameObject()->DontDestroyOnLoad();
  std::vector<float> progress;
  bool builtSeen = false;
  struct R {
    static Routine Run(std::vector<float>* progress, bool* builtSeen) {
      auto op = engine::SceneManager::LoadSceneAsync("Next");
      // The first pass runs inside StartCoroutine, which is why progress begins at exactly 0. The
      // loop leaves without recording the finished state, so the last value stays below 1.
      while (!op->isDone()) {
        progress->push_back(op->progress());
        co_await engine::NextFrame();
      }
      *builtSeen = GameObject::Find("built") != nullptr;
    }
  };
  h->StartCoroutine(R::Run(&progress, &builtSeen));
  clock.StepFrames(4);
  EXPECT_TRUE(builtSeen);
  ASSERT_GE(progress.size(), 2u);
  EXPECT_EQ(progress.front(), 0.0f);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_LT(progress.back(), 1.0f);
}

TEST_F(RoutineTest, WaitForAnOperation) {
  engine::SceneManager::Register("Next", [] {});
  Host* h = NewHost();
  h->gameObject()->DontDestroyOnLoad();
  int64_t frame = -1;
  struct R {
    static Routine Run(int64_t* frame) {
      co_await engine::WaitFor(engine::SceneManager::LoadSceneAsync("Next"));
      *frame = engine::Time::frameCount();
    }
  };
  h->StartCoroutine(R::Run(&frame));
  clock.StepFrames(2);  // activation at the end of frame 2
  EXPECT_EQ(frame, -1);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Next");
  // The load finishes after the routines of frame 2 have had their turn, so the waiting one goes
  // on in frame 3.
  clock.Step();
  EXPECT_EQ(frame, 3);
}

TEST_F(RoutineTest, WaitForAnotherRoutine) {
  int64_t inner = -1, outer = -1;
  struct R {
    static Routine Outer(Behaviour* self, int64_t* inner, int64_t* outer) {
      // The inner routine starts inside the outer one and belongs to the same host. It ends at
      // frame 30, and the outer one notices a frame later.
      co_await engine::WaitFor(self->StartCoroutine(WaitSeconds(0.5, inner)));
      *outer = engine::Time::frameCount();
      co_await engine::WaitFor(RoutineHandle{});  // an empty handle is over already
      co_await engine::WaitFor(std::shared_ptr<engine::AsyncOperation>());
      *outer += 1000;
    }
  };
  Host* h = NewHost();
  h->StartCoroutine(R::Outer(h, &inner, &outer));
  clock.Advance(1);
  EXPECT_EQ(inner, 30);
  // The 1000 shows that both empty waits let the routine pass, and the remainder keeps the frame
  // in which the first wait ended.
  EXPECT_EQ(outer, 1000 + 31);
}

TEST_F(RoutineTest, WaitForAStoppedRoutineEnds) {
  int64_t a = -1, b = -1;
  Host* h = NewHost();
  auto target = h->StartCoroutine(WaitSeconds(100, &a));
  struct R {
    static Routine Run(RoutineHandle t, int64_t* b) {
      co_await engine::WaitFor(t);
      *b = engine::Time::frameCount();
    }
  };
  h->StartCoroutine(R::Run(target, &b));
  clock.StepFrames(3);
  // Stopping counts as an end for those who wait: the second routine goes on at frame 4, though
  // the 100 s are far from over.
  h->StopCoroutine(target);
  clock.Step();
  EXPECT_EQ(a, -1);
  EXPECT_EQ(b, 4);
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
  struct R {
    static Routine Bad() {
      // Waits first, so that the exception is thrown during a clock step and not inside
      // StartCoroutine.
      co_await engine::NextFrame();
      throw std::runtime_error("routine blew up");
    }
  };
  int64_t good = -1;
  Host* h = NewHost();
  engine::Log::Capture(true);
  auto bad = h->StartCoroutine(R::Bad());
  h->StartCoroutine(WaitSeconds(0.1, &good));
  clock.Advance(0.5);
  EXPECT_THAT(engine::Log::Captured(), ::testing::HasSubstr("routine blew up"));
  engine::Log::Capture(false);
  EXPECT_FALSE(bad.IsRunning());
  // 0.1 s is 6 frames, so the neighbour on the same host ended on time despite the failure.
  EXPECT_EQ(good, 6);
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutinesAndInactiveObjectsStartNone) {
  int64_t a = -1, b = -1;
  Host* h = NewHost();
  auto ha = h->StartCoroutine(WaitSeconds(0.5, &a));
  h->gameObject()->SetActive(false);
  EXPECT_FALSE(ha.IsRunning());
  auto hb = h->StartCoroutine(WaitSeconds(0.5, &b));
  // An inactive object hands back an empty handle, which tests as false.
  EXPECT_FALSE(hb);
  // Activating again does not bring back the ended routine: a second later neither wait has
  // written its frame.
  h->gameObject()->SetActive(true);
  clock.Advance(1);
  EXPECT_EQ(a, -1);
  EXPECT_EQ(b, -1);
  // A disabled behaviour keeps its routines.
  int64_t c = -1;
  h->StartCoroutine(WaitSeconds(0.5, &c));
  h->SetEnabled(false);
  clock.Advance(1);
  // This wait started at frame 60, after the second that passed above, and 30 frames make 90.
  EXPECT_EQ(c, 90);
}

TEST_F(RoutineTest, ResetDestroysPendingRoutines) {
  bool freed = false;
  struct Flag {
    bool* f;
    ~Flag() { *f = true; }
  };
  struct R {
    static Routine Run(bool* f) {
      Flag flag{f};
      co_await engine::WaitForSeconds(10);
    }
  };
  NewHost()->StartCoroutine(R::Run(&freed));
  clock.Step();
  EXPECT_FALSE(freed);
  // The routine is in the middle of its 10 s wait, so the flag can be set only by the destruction
  // of its frame.
  engine::Engine::Reset();
  EXPECT_TRUE(freed);
}

}  // namespace

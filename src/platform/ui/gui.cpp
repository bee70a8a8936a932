#include "platform/ui/gui.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/ui/damage.h"
#include "platform/ui/internal.h"

namespace gui {
namespace {
uint64_t g_uiHook = 0, g_endHook = 0;
int g_lastVisits = 0;

// The caret blinks on the renderer's clock: redraw the focused input when
// its phase turns, and both inputs when the focus moves.
void TrackCaret() {
  static Ref<TextInput> last;
  static bool lastOn = false;
  TextInput* now = Input::focusedInput();
  const bool on = now && std::fmod(engine::Time::unscaledTime(), 1.0f) < 0.5f;
  if (now == last.get() && on == lastOn) return;
  if (TextInput* old = last.get()) damage::Mark(old);
  if (now) damage::Mark(now);
  last = now ? now->handleAs<TextInput>() : Ref<TextInput>();
  lastOn = on;
}

// Raw pointers are safe here: a disposed object's memory is only freed in
// CollectDisposed, at the end of the frame, and onStage() tells a disposed
// or removed one. The walk runs every frame, so it takes no reference
// counts and goes down only into subtrees with work to do.
void CollectUpdates(Object* o, std::vector<Component*>& comps, std::vector<MovieClip*>& clips) {
  if (ObjectAccess::Work(o) == 0) return;
  if (auto* mc = o->asMovieClip()) {
    clips.push_back(mc);
    return;
  }
  auto* c = o->asComponent();
  if (!c) return;
  if (ObjectAccess::SelfWork(o)) comps.push_back(c);
  for (int i = 0; i < c->numChildren(); ++i) CollectUpdates(c->GetChildAt(i), comps, clips);
}
}  // namespace

UiState& State() {
  // Never destroyed: objects held by other statics may be dropped at exit
  // after this would have gone.
  static UiState* s = new UiState();
  return *s;
}

UiState::~UiState() {
  shuttingDown = true;
  windows.clear();
  root.reset();
  graveyard.clear();
}

void UpdateFrame() {
  Root* root = Root::Instance();
  root->SyncScreenSize();
  Input::Flush();
  // Update hooks of everything on stage, windows included, in tree order.
  // Local lists (an update hook may run a nested frame in tests), sized
  // from the last frame so the walk does not reallocate.
  static size_t lastCount = 0;
  std::vector<Component*> comps;
  std::vector<MovieClip*> clips;
  comps.reserve(lastCount);
  CollectUpdates(root, comps, clips);
  lastCount = comps.size();
  g_lastVisits = static_cast<int>(comps.size() + clips.size());
  for (Component* comp : comps)
    if (comp->onStage()) ObjectAccess::Update(comp);
  TransitionRunner::AdvanceAll();
  double dt = engine::Time::deltaTime();
  for (MovieClip* clip : clips)
    if (clip->onStage()) clip->Advance(dt);
  auto scrolling = State().scrolling;
  for (auto& l : scrolling)
    if (List* list = l.get()) ObjectAccess::AdvanceScroll(list, engine::Time::unscaledDeltaTime());
  std::erase_if(State().scrolling, [](const Ref<List>& l) { return !l || !l->scrolling(); });
  TrackCaret();
}

void CollectDisposed() {
  auto& g = State().graveyard;
  // Freeing an object may bury more (lists' pools): loop until empty.
  while (!g.empty()) {
    auto batch = std::move(g);
    g.clear();
    batch.clear();
  }
}

int LiveObjectCount() { return State().liveObjects; }

int LastUpdateVisits() { return g_lastVisits; }

void Install() {
  Uninstall();
  g_uiHook = engine::Engine::AddStageHook(engine::Stage::Ui, [] { UpdateFrame(); });
  // The draw stage is the frame's last: what was disposed this frame goes
  // after everything else of the frame has run.
  g_endHook = engine::Engine::AddStageHook(engine::Stage::Draw, [] { CollectDisposed(); });
}

void Uninstall() {
  if (g_uiHook) engine::Engine::RemoveStageHook(g_uiHook);
  if (g_endHook) engine::Engine::RemoveStageHook(g_endHook);
  g_uiHook = g_endHook = 0;
}

void Reset() {
  Input::Clear();
  auto& s = State();
  // Shown windows are disposed with the root; the others here.
  while (!s.windows.empty()) {
    Window* w = s.windows.back().get();
    w->Dispose();
    if (!s.windows.empty() && s.windows.back().get() == w) s.windows.pop_back();
  }
  if (s.root) {
    Root* r = s.root.get();
    for (int i = r->numChildren() - 1; i >= 0; --i) {
      Object* c = r->GetChildAt(i);
      if (c == r->topLayer() || c == r->popupLayer() || c == r->modalLayer()) continue;
      c->Dispose();
    }
    r->topLayer()->RemoveChildren();
    r->popupLayer()->RemoveChildren();
    CollectDisposed();
    s.root.reset();
  }
  s.playing.clear();
  s.scrolling.clear();
  CollectDisposed();
  Package::RemoveAllPackages();
  Package::ClearBindings();
  Config::ResetDefaults();
  Input::Clear();
}

}  // namespace gui

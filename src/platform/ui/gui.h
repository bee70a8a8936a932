#pragma once
// The UI toolkit: one include for game code, and the frame hook.
#include "platform/ui/button.h"
#include "platform/ui/component.h"
#include "platform/ui/config.h"
#include "platform/ui/controller.h"
#include "platform/ui/graph.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/list.h"
#include "platform/ui/loader.h"
#include "platform/ui/movie_clip.h"
#include "platform/ui/object.h"
#include "platform/ui/package.h"
#include "platform/ui/panel.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/root.h"
#include "platform/ui/swipe.h"
#include "platform/ui/text_field.h"
#include "platform/ui/theme.h"
#include "platform/ui/transition.h"
#include "platform/ui/tweens.h"
#include "platform/ui/window.h"

namespace gui {

// Registers the UI stage with the engine: each frame, the queued input is
// dispatched, then the shown windows' and the on-stage components' update
// hooks run, then transitions, movie clips and list scrolls advance. Also
// frees disposed objects at the end of the frame. Call again after
// engine::Engine::Reset() (calling it twice is harmless).
void Install();
// Removes the hooks.
void Uninstall();
// For tests: disposes every object and window, unloads every package,
// forgets bindings, input and switches. The theme and text measurer stay.
void Reset();

// One UI stage by hand (what the installed hook runs).
void UpdateFrame();
// Frees what was disposed (the installed end-of-frame hook runs it).
void CollectDisposed();
// Objects alive (disposed ones awaiting collection excluded): for leak tests.
int LiveObjectCount();
// Components and clips the last UI stage visited: those with an update hook
// (or not yet known to have none) and playing clips. For tests and benchmarks.
int LastUpdateVisits();

}  // namespace gui

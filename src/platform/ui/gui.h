#pragma once
//------------------------------------------------------------------------------
// gui - the UI toolkit: packages of UI objects, components bound to game
// classes, controllers, transitions, lists, windows and pointer input
//
// This header brings in the whole toolkit for game code, and the frame hook;
// the package format is docs/ui-packages.md.
//
// HEADERS:
//   object.h, component.h   the object tree, its geometry, state and lifetime
//   package.h               packages from assets/ui, URLs, class bindings
//   controller.h            per-page settings of a component's children
//   transition.h, tweens.h  named animations; object tweens on tween
//   button.h ... window.h   the widgets, windows shown modal or not
//   root.h, input.h         the screen with its modal and popup layers; input
//   theme.h, config.h       colours by name; click sound and other switches
//   damage.h                what changed on screen, for the renderer
//   test_driver.h           clicks and lookups by path, for tests and scripts
//   internal.h, package_data.h  internal to the toolkit's sources
//
// DEPENDENCIES:
//   engine          the UI stage of the frame, frame time, screen size, the log
//   tween           object tweens (tweens.h)
//   resources       package files by path
//   nlohmann_json   the package format
//   (no SDL: the renderer draws the tree, measures text through
//   SetTextMeasurer and fills the theme; the game plays the click sound)
//
// NOTES:
//   Main thread only. Install() hooks the UI stage into the engine (after the
//   behaviours' Update, before the tweens); call it again after
//   engine::Engine::Reset(). Objects belong to their parent, a window or an
//   Owned<> pointer; Dispose() takes them out at once and frees them at the
//   end of the frame, so a callback in the same frame never touches freed
//   memory. Input is queued and dispatched at the next UI stage (the test
//   driver dispatches at once). State is process-wide: Reset() gives tests a
//   clean toolkit.
//------------------------------------------------------------------------------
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

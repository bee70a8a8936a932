#pragma once
//------------------------------------------------------------------------------
// tween - value, position, alpha and scale tweens with eases, delays, loops
// and callbacks; sequences; kill by tween, target or owner
//
// This header brings in the whole module; the usage guide is docs/tween.md.
//
// DEPENDENCIES:
//   engine          the tween stage of the frame, frame time, the log
//   (nothing else: the UI toolkit adapts its objects through TweenTarget or
//   plain getters and setters; the tween engine knows no UI)
//
// NOTES:
//   Main thread only. Install() hooks Manager::Update into the engine's tween
//   stage (after the UI stage, before the routines); call it again after
//   engine::Engine::Reset(). Tweens are held through std::shared_ptr and run
//   from the next update without a Play(); a handle to a finished or killed
//   tween stays valid and does nothing. Callbacks are dropped when a tween
//   ends, and a tween given a link or alive check stops by itself once what
//   it animates is gone, so nothing fires into a disposed object.
//------------------------------------------------------------------------------
#include "platform/tween/ease.h"
#include "platform/tween/factory.h"
#include "platform/tween/install.h"
#include "platform/tween/manager.h"
#include "platform/tween/sequence.h"
#include "platform/tween/target.h"
#include "platform/tween/tween_base.h"
#include "platform/tween/tweener.h"
#include "platform/tween/vec2.h"

#pragma once
// The tween engine: value, position, alpha and scale tweens with eases,
// delays, loops and callbacks; sequences; kill by tween, target or owner.
#include "platform/tween/ease.h"
#include "platform/tween/factory.h"
#include "platform/tween/install.h"
#include "platform/tween/manager.h"
#include "platform/tween/sequence.h"
#include "platform/tween/target.h"
#include "platform/tween/tween_base.h"
#include "platform/tween/tweener.h"
#include "platform/tween/vec2.h"

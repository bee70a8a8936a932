#pragma once
// The audio layer: device, clips, music, effects and haptics.
#include "platform/audio/clip.h"
#include "platform/audio/clip_cache.h"
#include "platform/audio/device.h"
#include "platform/audio/effects.h"
#include "platform/audio/haptics.h"
#include "platform/audio/music.h"

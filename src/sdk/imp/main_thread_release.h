#pragma once
// Lets go of a game callback on the main thread: callback objects may die
// on an SDK thread, and what the game captured must not.
#include "sdk/sdk_types.h"

namespace Sdk::imp {

void ReleaseOnMainThread(Action action);

}  // namespace Sdk::imp

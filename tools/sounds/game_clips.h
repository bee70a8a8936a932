#pragma once
// The game's sound tree: one WAV per path the game plays (Audio/Common/...,
// Audio/Loading/..., Audio/Game/...), the ball calls 1 to 75 included.
#include <filesystem>
#include <functional>
#include <string>

#include "synth.h"

// base(name) gives one of the generator's own clips ("daub", "coin", ...),
// which several game sounds share.
bool WriteGameClips(const std::filesystem::path& audioDir,
                    const std::function<synth::Buffer(const std::string&)>& base);

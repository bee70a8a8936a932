#pragma once
// A mono 16-bit PCM WAV tone written to a file: test sounds made on the
// spot, so no audio file is kept in the repository.
#include <filesystem>

namespace testsupport {

void WriteWav(const std::filesystem::path& file, double seconds, double hz);

}  // namespace testsupport

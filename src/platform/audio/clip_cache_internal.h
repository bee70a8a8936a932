#pragma once
// The clip cache as the clips use it.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/decode.h"

namespace audio::detail {

// The cache's key for a file (its absolute path, normalised).
std::string CacheKey(const std::filesystem::path& file);
// The file's samples in format to: shared with a clip of the same file,
// else taken from what was decoded ahead, else decoded now. An empty key
// decodes for this clip alone. Null (with *error) when the data does not
// decode.
std::shared_ptr<const Pcm> DecodedClip(const std::string& key, const uint8_t* data, size_t size, const Format& to,
                                       std::string* error);

}  // namespace audio::detail

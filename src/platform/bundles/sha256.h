#pragma once
// SHA-256 of a byte string, as 64 lower-case hex digits.
#include <cstdint>
#include <span>
#include <string>

namespace bundles {

std::string Sha256Hex(std::span<const uint8_t> bytes);
bool IsSha256Hex(const std::string& text);  // 64 lower-case hex digits

}  // namespace bundles

#pragma once
// SHA-256 of a byte string, as 64 lower-case hex digits: at once, or fed
// piece by piece as the bytes arrive.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace bundles {

std::string Sha256Hex(std::span<const uint8_t> bytes);
bool IsSha256Hex(const std::string& text);  // 64 lower-case hex digits

class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  void Update(std::span<const uint8_t> bytes);
  // The digest of everything fed so far; the hash starts over after it.
  std::string FinishHex();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace bundles

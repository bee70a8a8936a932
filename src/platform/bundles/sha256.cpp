// SHA-256 through OpenSSL's digest interface.
#include "platform/bundles/sha256.h"

#include <openssl/evp.h>

namespace bundles {

namespace {
// Two digits per byte, high half first: 0xA7 becomes "a7", so 32 bytes give 64 digits.
std::string Hex(const unsigned char* md, unsigned int len) {
  static const char* kHex = "0123456789abcdef";
  std::string out;
  out.reserve(len * 2);
  for (unsigned int i = 0; i < len; ++i) {
    out.push_back(kHex[md[i] >> 4]);
    out.push_back(kHex[md[i] & 15]);
  }
  return out;
}
}  // namespace

std::string Sha256Hex(std::span<const uint8_t> bytes) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  // A failed digest gives "", which IsSha256Hex refuses by its length.
  if (EVP_Digest(bytes.data(), bytes.size(), md, &len, EVP_sha256(), nullptr) != 1) return {};
  return Hex(md, len);
}

bool IsSha256Hex(const std::string& text) {
  if (text.size() != 64) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// ok is true only while every step since Start has succeeded; a context that could not be
// allocated keeps it false.
struct Sha256::State {
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  bool ok = false;
  ~State() { EVP_MD_CTX_free(ctx); }
  void Start() { ok = ctx && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1; }
};

Sha256::Sha256() : state_(std::make_unique<State>()) { state_->Start(); }
Sha256::~Sha256() = default;

void Sha256::Update(std::span<const uint8_t> bytes) {
  // After a failed piece the later ones are skipped, and FinishHex returns "" instead of a digest
  // of partial data.
  if (state_->ok && !bytes.empty()) state_->ok = EVP_DigestUpdate(state_->ctx, bytes.data(), bytes.size()) == 1;
}

std::string Sha256::FinishHex() {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  const bool ok = state_->ok && EVP_DigestFinal_ex(state_->ctx, md, &len) == 1;
  // Starting again also resets ok, so one failure does not carry over to the next hash.
  state_->Start();
  return ok ? Hex(md, len) : std::string{};
}

}  // namespace bundles

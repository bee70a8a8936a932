/*
 * Cuts a name at its first dot, and turns a string into its MD5 digest as lowercase hex. For the
 * digest, bytes gather in a 64-byte buffer, and each full buffer is mixed into the four state
 * words. Final() pads through the same path, which changes the state, so one Md5 object serves one
 * digest.
 */
#include "framework/utils/string_util.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace Tavel::StringUtil {

// Everything from the first dot on goes: "a.tar.gz" gives "a", and a name that starts with a dot
// gives an empty string.
std::string WithoutExtension(const std::string& value) {
  size_t dot = value.find('.');
  return dot == std::string::npos ? value : value.substr(0, dot);
}

namespace {

// RFC 1321.
class Md5 {
 public:
  void Update(const unsigned char* data, size_t len) {
    for (size_t i = 0; i < len; ++i) {
      _buffer[_used++] = data[i];
      if (_used == 64) {
        Block(_buffer.data());
        _used = 0;
      }
    }
    _bits += static_cast<uint64_t>(len) * 8;
  }
  std::array<unsigned char, 16> Final() {
    // Taken before padding, because Update() adds the padding to _bits as well.
    uint64_t bits = _bits;
    unsigned char pad = 0x80;
    Update(&pad, 1);
    // Zeros run up to byte 56, leaving 8 for the length. A 3-byte message gets 52 of them; a
    // 60-byte one fills its block and goes on to byte 56 of the next.
    unsigned char zero = 0;
    while (_used != 56) Update(&zero, 1);
    unsigned char len[8];
    for (int i = 0; i < 8; ++i) len[i] = static_cast<unsigned char>(bits >> (8 * i));
    // These 8 bytes fill the buffer, which makes Update() process the last block.
    Update(len, 8);
    std::array<unsigned char, 16> out{};
    for (int i = 0; i < 4; ++i)
      for (int b = 0; b < 4; ++b) out[i * 4 + b] = static_cast<unsigned char>(_h[i] >> (8 * b));
    return out;
  }

 private:
  // The count must stay within 1 to 31, as a shift by 32 is undefined; the table R keeps to that.
  static uint32_t Rotl(uint32_t x, int c) { return (x << c) | (x >> (32 - c)); }
  void Block(const unsigned char* p) {
    static const uint32_t K[64] = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
    static const int R[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                              5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                              4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                              6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    uint32_t m[16];
    // Words are built low byte first whatever the machine's own order: 61 62 63 80 becomes
    // 0x80636261.
    for (int i = 0; i < 16; ++i)
      m[i] = static_cast<uint32_t>(p[i * 4]) | static_cast<uint32_t>(p[i * 4 + 1]) << 8 |
             static_cast<uint32_t>(p[i * 4 + 2]) << 16 | static_cast<uint32_t>(p[i * 4 + 3]) << 24;
    uint32_t a = _h[0], b = _h[1], c = _h[2], d = _h[3];
    for (int i = 0; i < 64; ++i) {
      uint32_t f;
      // The message word to mix in: in order at first, then in steps, so i = 16, 17, 18 pick words
      // 1, 6, 11.
      int g;
      if (i < 16) { f = (b & c) | (~b & d); g = i; }
      else if (i < 32) { f = (d & b) | (~d & c); g = (5 * i + 1) % 16; }
      else if (i < 48) { f = b ^ c ^ d; g = (3 * i + 5) % 16; }
      else { f = c ^ (b | ~d); g = (7 * i) % 16; }
      uint32_t tmp = d;
      d = c;
      c = b;
      b = b + Rotl(a + f + K[i] + m[g], R[i]);
      a = tmp;
    }
    // The block's result is added to the earlier state, so each block depends on all those before
    // it.
    _h[0] += a; _h[1] += b; _h[2] += c; _h[3] += d;
  }

  uint32_t _h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  std::array<unsigned char, 64> _buffer{};
  size_t _used = 0;
  uint64_t _bits = 0;
};

}  // namespace

std::string MD5(const std::string& source) {
  // Empty input gives an empty string, not the 32 digits of a digest.
  if (source.empty()) return source;
  Md5 md5;
  md5.Update(reinterpret_cast<const unsigned char*>(source.data()), source.size());
  auto digest = md5.Final();
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned char b : digest) {
    // High half first, so the byte 0x0f becomes "0f" and keeps its zero.
    out.push_back(hex[b >> 4]);
    out.push_back(hex[b & 15]);
  }
  return out;
}

}  // namespace Tavel::StringUtil

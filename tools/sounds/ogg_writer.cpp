/*
 * Encodes one mono sample buffer to an Ogg Vorbis file. Samples go into libvorbis in chunks, come
 * back as packets, are gathered into Ogg pages and land in a temporary file. Encoder holds the
 * library states for a single stream, so Start must succeed before Encode, and an instance serves
 * one file. WriteOgg runs the two in that order and moves the result to its final name only when
 * every step and the closing of the file succeeded.
 */
#include "ogg_writer.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace synth {
namespace {

// libvorbis wants its states set up and torn down in pairs; this keeps the
// teardown in one place whatever step fails.
class Encoder {
 public:
  explicit Encoder(uint32_t serial) {
    vorbis_info_init(&info_);
    vorbis_comment_init(&comment_);
    // Serials above INT_MAX turn negative here but keep their 32 bits: 2166136261 becomes
    // -2128831035.
    ogg_stream_init(&stream_, static_cast<int>(serial));
  }
  ~Encoder() {
    ogg_stream_clear(&stream_);
    // The block and analysis states exist only once Start has got that far. They go in reverse
    // order of setup, and info_ goes last because dsp_ points to it.
    if (analysing_) {
      vorbis_block_clear(&block_);
      vorbis_dsp_clear(&dsp_);
    }
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  bool Start(float quality, std::ofstream& out) {
    if (vorbis_encode_init_vbr(&info_, 1, kRate, quality) != 0) return false;
    vorbis_comment_add_tag(&comment_, "ENCODER", "bingo sound generator");
    if (vorbis_analysis_init(&dsp_, &info_) != 0) return false;
    vorbis_block_init(&dsp_, &block_);
    analysing_ = true;
    ogg_packet id, comments, codebooks;
    if (vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks) != 0) return false;
    ogg_stream_packetin(&stream_, &id);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // The audio starts on a page of its own, as the format asks.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) Write(page, out);
    return static_cast<bool>(out);
  }

  // Feeds the samples, then the end of the stream; the last page's granule
  // position carries the exact length, so decoders drop the padding.
  bool Encode(const Buffer& buf, std::ofstream& out) {
    constexpr size_t kStep = 4096;
    for (size_t at = 0; at < buf.size(); at += kStep) {
      // The last chunk may be short: 10000 samples go in as 4096, 4096 and 1808.
      const size_t n = std::min(kStep, buf.size() - at);
      float** in = vorbis_analysis_buffer(&dsp_, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i) in[0][i] = std::clamp(buf[at + i], -1.0f, 1.0f);
      vorbis_analysis_wrote(&dsp_, static_cast<int>(n));
      Drain(out);
    }
    // A count of zero tells libvorbis that the input is over, which lets the second Drain fetch
    // the remaining blocks and the packet marked as the last.
    vorbis_analysis_wrote(&dsp_, 0);
    Drain(out);
    return ended_ && static_cast<bool>(out);
  }

 private:
  void Drain(std::ofstream& out) {
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      // No packet is taken here, since the bitrate manager hands them out in the loop below.
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) {
          Write(page, out);
          if (ogg_page_eos(&page)) ended_ = true;
        }
      }
    }
  }
  static void Write(const ogg_page& page, std::ofstream& out) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
  bool analysing_ = false;
  // Set once the page with the end-of-stream mark has been passed to Write; without it Encode
  // reports failure.
  bool ended_ = false;
};

}  // namespace

bool WriteOgg(const std::filesystem::path& file, const Buffer& buf, const OggOptions& options) {
  std::filesystem::path tmp = file;
  tmp += ".part";
  bool ok = false;
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    Encoder enc(options.serial);
    ok = out && !buf.empty() && enc.Start(options.quality, out) && enc.Encode(buf, out);
    // Closed by hand because buffered bytes may fail to reach the disk only now, and the rename
    // must not happen then.
    out.close();
    ok = ok && !out.fail();
  }
  std::error_code ec;
  if (ok) std::filesystem::rename(tmp, file, ec);
  if (!ok || ec) {
    std::filesystem::remove(tmp, ec);
    std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
    return false;
  }
  return true;
}

}  // namespace synth

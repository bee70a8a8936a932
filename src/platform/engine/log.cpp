// The engine log on spdlog: stderr, an optional file, and a capture buffer
// for tests.
#include "platform/engine/log.h"

#include <memory>
#include <mutex>
#include <string>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::Log {

namespace {
// Keeps formatted lines in memory. The base class holds mutex_ while it calls sink_it_, so code
// outside the sink must lock the same mutex, through Mutex(), before touching on or text.
class CaptureSink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  bool on = false;
  std::string text;
  std::mutex& Mutex() { return mutex_; }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    if (!on) return;
    spdlog::memory_buf_t buf;
    formatter_->format(msg, buf);
    text.append(buf.data(), buf.size());
  }
  void flush_() override {}
};

struct LogState {
  std::shared_ptr<spdlog::sinks::dist_sink_mt> dist = std::make_shared<spdlog::sinks::dist_sink_mt>();
  std::shared_ptr<spdlog::sinks::stderr_sink_mt> err = std::make_shared<spdlog::sinks::stderr_sink_mt>();
  std::shared_ptr<CaptureSink> capture = std::make_shared<CaptureSink>();
  std::shared_ptr<spdlog::sinks::sink> file;
  std::shared_ptr<spdlog::logger> logger;
  std::mutex mu;

  LogState() {
    dist->add_sink(err);
    dist->add_sink(capture);
    dist->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    // Must follow the call on dist: setting a pattern there replaces the formatter of every sink
    // already added, so the other order would put timestamps into the captured text.
    capture->set_pattern("[%l] %v");
    logger = std::make_shared<spdlog::logger>("engine", dist);
    logger->set_level(spdlog::level::info);
    logger->flush_on(spdlog::level::info);
  }
};

LogState& L() {
  static LogState* state = new LogState();  // lives to the very end: logging from static destructors is fine
  return *state;
}
}  // namespace

void Info(std::string_view text) { L().logger->info(text); }
void Warning(std::string_view text) { L().logger->warn(text); }
void Error(std::string_view text) { L().logger->error(text); }

// The new sink is built before the old one is removed, so a path that cannot be opened throws
// first and leaves the earlier file in use. mu guards the swap of file; logging itself never takes
// it, so reporting the error under the lock cannot deadlock.
void OpenFile(const std::filesystem::path& file) {
  auto& l = L();
  std::lock_guard lock(l.mu);
  try {
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), false);
    sink->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    if (l.file) l.dist->remove_sink(l.file);
    l.file = sink;
    l.dist->add_sink(sink);
  } catch (const std::exception& e) {
    l.logger->error("engine: cannot open the log file {}: {}", file.string(), e.what());
  }
}

void CloseFile() {
  auto& l = L();
  std::lock_guard lock(l.mu);
  if (l.file) l.dist->remove_sink(l.file);
  l.file.reset();
}

// Changes the level of this one sink, not the logger's, so the file and the capture buffer are
// unaffected.
void SetStderrEnabled(bool on) { L().err->set_level(on ? spdlog::level::trace : spdlog::level::off); }

// Clears the text when switching off as well as on, so Captured() has to be read before
// Capture(false).
void Capture(bool on) {
  auto& c = *L().capture;
  std::lock_guard lock(c.Mutex());
  c.on = on;
  c.text.clear();
}

std::string Captured() {
  auto& c = *L().capture;
  std::lock_guard lock(c.Mutex());
  return c.text;
}

}  // namespace engine::Log

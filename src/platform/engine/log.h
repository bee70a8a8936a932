#pragma once
// The engine log: always on, to stderr and to a log file in the data folder.
#include <filesystem>
#include <string_view>
#include <fmt/format.h>

namespace engine::Log {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

template <typename... A>
void Info(fmt::format_string<A...> f, A&&... a) { Info(std::string_view(fmt::format(f, std::forward<A>(a)...))); }
template <typename... A>
void Warning(fmt::format_string<A...> f, A&&... a) { Warning(std::string_view(fmt::format(f, std::forward<A>(a)...))); }
template <typename... A>
void Error(fmt::format_string<A...> f, A&&... a) { Error(std::string_view(fmt::format(f, std::forward<A>(a)...))); }

// Adds a log file (appended to), replacing an earlier one; stderr stays on.
void OpenFile(const std::filesystem::path& file);
void CloseFile();
// Tests can silence stderr; the file, if any, still receives everything.
void SetStderrEnabled(bool on);

// Lines written since the last Capture(true): lets tests check what was logged.
void Capture(bool on);
std::string Captured();

}  // namespace engine::Log

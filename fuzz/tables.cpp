// Settings-table texts are data we ship, but the loader must still never
// crash, hang or trip a sanitizer on any text: a bad table fails its load
// with an error and keeps no rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/settings/cash_prize_tables.h"
#include "data/settings/game_tables.h"
#include "platform/engine/log.h"

namespace {

template <typename Table>
void Load(const std::string& text) {
  Table::Unload();
  bool ok = true;
  try {
    Table::DoReloadAll(true, &text);
  } catch (const AppSettings::SettingsException&) {
    ok = false;
  }
  auto& table = Table::Object();
  if (!ok) {
    // A failed first load keeps nothing.
    if (table.Count() != 0 || Table::ReloadCount() != 0) std::abort();
    return;
  }
  if (Table::ReloadCount() != 1) std::abort();
  int seen = 0;
  for (const auto& row : Table::GetAll()) {
    // Every row is found again under its own key.
    const auto key = row.*(std::get<0>(Table::RowType::Columns()).member);
    if (Table::Get(key) != &row) std::abort();
    ++seen;
  }
  if (seen != table.Count()) std::abort();
  // A reload of the same text without the duplicate check changes no count.
  try {
    Table::ReloadAllWithString(text);
  } catch (const AppSettings::SettingsException&) {
    std::abort();  // the text loaded once, so it loads again
  }
  if (table.Count() != seen) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    engine::Log::SetStderrEnabled(false);
    return true;
  }();
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  // An int-keyed table with long columns, the float-keyed table and one with
  // text columns.
  Load<AppSettings::RewardConfig1Settings>(text);
  Load<AppSettings::RewardRatioSettings>(text);
  Load<AppSettings::RewardSettings>(text);
  return 0;
}

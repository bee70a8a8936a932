#pragma once
// Turns a table's file name into its text resource ("Setting/<name>") and
// has it parsed.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/settings/tab_file.h"

namespace AppSettings {

class SettingModuleBase {
 public:
  virtual ~SettingModuleBase() = default;
  // The text of the table file, or nothing when it cannot be read.
  virtual std::optional<std::string> LoadSetting(const std::string& path) = 0;

 protected:
  std::map<std::string, std::shared_ptr<TabFile>> _cache;
};

class SettingModule : public SettingModuleBase {
 public:
  // With useCache and a cached entry, that entry; else the file is read and
  // parsed afresh and cached. Throws SettingsException when the resource is
  // missing, TabFileException when the parser refuses it.
  static std::shared_ptr<TabFile> Get(const std::string& path, bool useCache);
  // Drops a parsed file (from the cache too) once its rows are built.
  static void Release(const std::string& path, const std::shared_ptr<TabFile>& file);

  std::optional<std::string> LoadSetting(const std::string& path) override;

 private:
  static SettingModule& Instance();
};

}  // namespace AppSettings

#pragma once
// The assets a bundle holds, made from its entries by their file name:
//   *.prefab               an object template (JSON, template_reader.h)
//   *.unity                a scene: its root object templates
//   *.wav *.ogg *.mp3      a sound (the file's bytes; the audio layer plays them)
//   AssetBundleManifest    the bundle manifest (manifest.h)
//   anything else          text
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/bundles/manifest.h"
#include "platform/engine/object_template.h"

namespace bundles {

class Asset {
 public:
  explicit Asset(std::string name);
  virtual ~Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  // The entry's file name ("mainwindow.prefab").
  const std::string& name() const { return name_; }
  // Unique for the run.
  int64_t GetInstanceID() const { return id_; }

 private:
  std::string name_;
  int64_t id_;
};

class TextAsset : public Asset {
 public:
  TextAsset(std::string name, std::vector<uint8_t> bytes) : Asset(std::move(name)), bytes(std::move(bytes)) {}
  std::string text() const { return std::string(bytes.begin(), bytes.end()); }
  std::vector<uint8_t> bytes;
};

class TemplateAsset : public Asset {
 public:
  TemplateAsset(std::string name, engine::ObjectTemplate root) : Asset(std::move(name)), root(std::move(root)) {}
  engine::ObjectTemplate root;
};

class SceneAsset : public Asset {
 public:
  SceneAsset(std::string name, std::vector<engine::ObjectTemplate> roots)
      : Asset(std::move(name)), roots(std::move(roots)) {}
  std::vector<engine::ObjectTemplate> roots;
};

class SoundAsset : public Asset {
 public:
  SoundAsset(std::string name, std::vector<uint8_t> bytes) : Asset(std::move(name)), bytes(std::move(bytes)) {}
  std::vector<uint8_t> bytes;
};

class ManifestAsset : public Asset {
 public:
  ManifestAsset(std::string name, Manifest manifest) : Asset(std::move(name)), manifest(std::move(manifest)) {}
  Manifest manifest;
};

// Bundle and asset names are matched without regard to ASCII case.
std::string ToLowerAscii(std::string s);

// The asset an entry makes; null with *error set when its content cannot be
// read as its kind.
std::shared_ptr<Asset> MakeAsset(const std::string& fileName, std::vector<uint8_t> bytes, std::string* error);

}  // namespace bundles

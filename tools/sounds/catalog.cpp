#include "catalog.h"

#include <cstdio>
#include <cstdlib>
#include <set>

namespace sounds {
namespace {

Catalog Build() {
  Catalog c;
  c.clips = BaseClips();
  for (auto& clip : GameClips()) c.clips.push_back(std::move(clip));
  for (auto& clip : PrizeClips()) c.clips.push_back(std::move(clip));
  c.aliases = GameAliases();

  // A clash here is a programming error in the tables above: the generator
  // must not write one name twice or an alias that leads nowhere.
  std::set<std::string> names;
  for (const auto& clip : c.clips) {
    if (!names.insert(clip.name).second) {
      std::fprintf(stderr, "sound catalog: %s is made twice\n", clip.name.c_str());
      std::abort();
    }
  }
  for (const auto& alias : c.aliases) {
    if (!names.insert(alias.name).second || !c.Find(alias.clip)) {
      std::fprintf(stderr, "sound catalog: alias %s -> %s is a clash or names no clip\n", alias.name.c_str(),
                   alias.clip.c_str());
      std::abort();
    }
  }
  return c;
}

}  // namespace

const Clip* Catalog::Find(std::string_view name) const {
  for (const auto& clip : clips)
    if (clip.name == name) return &clip;
  return nullptr;
}

const Catalog& TheCatalog() {
  static const Catalog catalog = Build();
  return catalog;
}

}  // namespace sounds

#pragma once
// Every sound the game ships, each made once, and the game's names that
// reuse one of them. Names are resource paths under Audio/ without an
// extension ("daub", "Game/BingoBall/7").
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "synth.h"

namespace sounds {

struct Clip {
  std::string name;
  std::function<synth::Buffer()> make;
  bool loops = false;  // written so that its end runs on into its start
};

// A game name that sounds the same as another clip and ships as that clip.
struct Alias {
  std::string name;
  std::string clip;
};

struct Catalog {
  std::vector<Clip> clips;
  std::vector<Alias> aliases;

  const Clip* Find(std::string_view name) const;
};

// The generator's own clips ("daub", "coin", "music_loop", ...).
std::vector<Clip> BaseClips();
// The game's paths: their own clips (the 75 ball calls among them) and
// the names that reuse a base clip.
std::vector<Clip> GameClips();
std::vector<Alias> GameAliases();
// The prize activity's clips ("RealReward/...").
std::vector<Clip> PrizeClips();

// All of the above. Names are unique and every alias names a clip.
const Catalog& TheCatalog();

// The file that lists the aliases, in the Audio folder: one line per alias,
// its name and its clip separated by a TAB.
constexpr const char* kAliasFile = "aliases.tsv";

}  // namespace sounds

// Packs asset bundles from a folder: bundle-pack SOURCE OUT [PLATFORM].
// Every sub-folder of SOURCE becomes the bundle of its name in OUT, and the
// manifest the bundle named PLATFORM (default "Windows").
#include <cstdio>
#include <string>

#include "platform/bundles/pack.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: %s SOURCE OUT [PLATFORM]\n", argv[0]);
    return 2;
  }
  std::string error;
  if (!bundles::PackFolder(argv[1], argv[2], argc == 4 ? argv[3] : "Windows", &error)) {
    std::fprintf(stderr, "bundle-pack: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

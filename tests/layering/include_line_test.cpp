// Only the platform modules and the app may include SDL, SQLite or JNI
// headers; the rest of src/ reaches them through our own platform headers,
// which keep them out of sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "layering/include_scan.h"
#include "support/temp_data_dir.h"

namespace {

namespace fs = std::filesystem;
using layering::Describe;

std::vector<std::string> Described(const std::vector<layering::Violation>& vs) {
  std::vector<std::string> out;
  // Keeps the order of the scan: files by path, then includes by line.
  for (const auto& v : vs) out.push_back(Describe(v));
  return out;
}

void Write(const fs::path& root, const std::string& rel, const std::string& text) {
  fs::create_directories((root / rel).parent_path());
  std::ofstream(root / rel, std::ios::binary) << text;
}

TEST(IncludeLine, GameCodeReachesNoSdlSqliteOrJniHeader) {
  // A path that does not exist gives an empty scan, not an error, so an empty list of violations
  // proves nothing by itself.
  const layering::ScanResult r = layering::Scan(fs::path(BINGO_SOURCE_DIR) / "src");
  EXPECT_TRUE(r.violations.empty()) << ::testing::PrintToString(Described(r.violations));
  // The scan really read the tree: the platform's own includes are seen.
  EXPECT_GT(r.filesScanned, 100);
  const auto direct = Described(r.allowedDirect);
  // These texts hold line numbers: moving one of these includes within its file means changing the
  // number here.
  for (const std::string want : {"platform/prefs/store.cpp:3 includes <sqlite3.h>",
                                 "platform/render/frame.cpp:3 includes <SDL.h>",
                                 "platform/audio/music.cpp:3 includes <SDL_mixer.h>"})
    EXPECT_NE(std::find(direct.begin(), direct.end(), want), direct.end()) << want;
}

TEST(IncludeLine, PlantedIncludesAreFoundDirectAndThroughOurHeaders) {
  testsupport::TempDataDir tmp;
  const fs::path root = tmp / "src";
  // Ours: a platform header that hides SQLite, and one that leaks it.
  Write(root, "platform/prefs/clean.h", "#pragma once\nstruct sqlite3;\n");
  // As a platform file it may include SQLite itself, and is listed under allowedDirect. Files on
  // other floors that include it are violations.
  Write(root, "platform/prefs/leaky.h", "#pragma once\n#include <string>\n#include <sqlite3.h>\n");
  // The file name begins like a JNI header, but an include that resolves to a file under the root
  // is followed, not matched by name.
  Write(root, "platform/javabridge/jni_env.h", "#pragma once\n#include \"platform/prefs/clean.h\"\n");
  // Reported for itself, and again as a step on the way from game/g.cpp.
  Write(root, "game/round/leaky_user.h", "#pragma once\n#include \"platform/prefs/leaky.h\"\n");
  // Two headers that include each other: the scan ends.
  Write(root, "game/cycle_a.h", "#pragma once\n#include \"cycle_b.h\"\n");
  // The <vector> after the cycle shows that the walk goes on with the rest of the file once it has
  // turned back.
  Write(root, "game/cycle_b.h", "#pragma once\n#include \"cycle_a.h\"\n#include <vector>\n");

  Write(root, "game/a.cpp", "#include <vector>\n#include <SDL.h>\n");
  // Blanks around the #, quotes in place of angle brackets and a trailing comment must not hide an
  // include. No such file lies under the root, so the quoted name is taken as a library header.
  Write(root, "data/b.h", "#pragma once\n  #  include \"SDL_mixer.h\"  // sounds\n");
  Write(root, "sdk/c.cpp", "#include <SDL2/SDL_ttf.h>\n");
  Write(root, "rewards/d.cpp", "#include <sqlite3.h>\n");
  Write(root, "framework/e.cpp", "\n\n#include <jni.h>\n");
  // Covers a second file extension and the include_next form.
  Write(root, "testmode/f.hpp", "#include_next <jni_md.h>\n");
  // Two steps from SQLite: through leaky_user.h, then leaky.h. The violation gives the line in
  // g.cpp and both headers in that order.
  Write(root, "game/g.cpp", "#include \"game/round/leaky_user.h\"\n");
  // The relative spelling comes out as a path from the root in the via part.
  Write(root, "prize/h.cpp", "#include \"../platform/prefs/leaky.h\"\n");
  // Clean: comments, other libraries, our own headers, a cycle, macros.
  Write(root, "game/clean.cpp",
        "// #include <SDL.h>\n#include <string>\n#include <fmt/format.h>\n"
        "#include \"platform/prefs/clean.h\"\n#include \"platform/javabridge/jni_env.h\"\n"
        "#include \"game/cycle_a.h\"\n#include HEADER_BY_MACRO\nint x; // <sqlite3.h>\n");
  // Allowed: the platform modules and the app.
  Write(root, "platform/render/r.cpp", "#include <SDL.h>\n#include <SDL_ttf.h>\n");
  Write(root, "app/window.cpp", "#include <SDL.h>\n");
  // Not source: not scanned.
  Write(root, "game/notes.md", "#include <SDL.h>\n");

  const layering::ScanResult r = layering::Scan(root);
  std::vector<std::string> got = Described(r.violations);
  // The scan goes by path; sorting the texts lets the list below be kept in plain text order.
  std::sort(got.begin(), got.end());
  const std::vector<std::string> want = {
      "data/b.h:2 includes <SDL_mixer.h>",
      "framework/e.cpp:3 includes <jni.h>",
      "game/a.cpp:2 includes <SDL.h>",
      "game/g.cpp:1 includes <sqlite3.h> via game/round/leaky_user.h -> platform/prefs/leaky.h",
      "game/round/leaky_user.h:2 includes <sqlite3.h> via platform/prefs/leaky.h",
      "prize/h.cpp:1 includes <sqlite3.h> via platform/prefs/leaky.h",
      "rewards/d.cpp:1 includes <sqlite3.h>",
      "sdk/c.cpp:1 includes <SDL2/SDL_ttf.h>",
      "testmode/f.hpp:1 includes <jni_md.h>",
  };
  EXPECT_EQ(got, want);
  // Compared without sorting, which also pins the order of the scan: files by path, and r.cpp's
  // two includes by line.
  EXPECT_EQ(Described(r.allowedDirect),
            (std::vector<std::string>{"app/window.cpp:1 includes <SDL.h>", "platform/prefs/leaky.h:3 includes <sqlite3.h>",
                                      "platform/render/r.cpp:1 includes <SDL.h>",
                                      "platform/render/r.cpp:2 includes <SDL_ttf.h>"}));
}

TEST(IncludeLine, PlatformOnlyHeaderNames) {
  struct Case {
    const char* header;
    bool platformOnly;
  };
  // Upper and lower case are treated alike, as sdl2/sdl.h shows. The false rows guard against
  // matching too much: jnius.h, sdlx.h and zipper.h merely begin like forbidden names.
  const Case cases[] = {
      {"SDL.h", true},          {"SDL_mixer.h", true},     {"SDL_ttf.h", true},
      {"SDL2/SDL_image.h", true}, {"sdl2/sdl.h", true},    {"sqlite3.h", true},
      {"sqlite3ext.h", true},   {"jni.h", true},           {"jni_md.h", true},
      {"jvmti.h", true},        {"jawt.h", true},          {"string", false},
      {"fmt/format.h", false},  {"nlohmann/json.hpp", false}, {"re2/re2.h", false},
      {"spdlog/spdlog.h", false}, {"jnius.h", false},      {"sdlx.h", false},
      {"platform/render/frame.h", false}, {"zip.h", true},  {"curl/curl.h", true},
      {"openssl/evp.h", true},  {"platform/bundles/archive.h", false}, {"zipper.h", false},
  };
  for (const Case& c : cases) EXPECT_EQ(layering::IsPlatformOnlyHeader(c.header), c.platformOnly) << c.header;
}

TEST(IncludeLine, ParsesIncludeLines) {
  const auto incs = layering::ParseIncludes(
      "#include <a.h>\r\n  # include \"b/c.h\" // x\n#define include <d.h>\n#includex\n#include\n"
      "#include <unclosed\n#include_next <e.h>\n");
  std::vector<std::string> got;
  for (const auto& i : incs) got.push_back(std::to_string(i.line) + " " + i.header);
  EXPECT_EQ(got, (std::vector<std::string>{"1 a.h", "2 b/c.h", "7 e.h"}));
}

}  // namespace

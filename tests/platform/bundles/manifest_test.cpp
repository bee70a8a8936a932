// The manifest and the template reader refuse what is not of their shape.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>

#include "platform/bundles/manifest.h"
#include "platform/bundles/template_reader.h"

namespace {

// Has the form the manifest demands, 64 lowercase hex digits. No bundle content is compared with
// it in these tests.
const std::string kHash(64, 'a');

TEST(ManifestTest, DependenciesAreFollowedDepthFirstOnceEach) {
  // The graph has a shared dependency (d.ab, through b.ab and c.ab) and a cycle (a.ab to c.ab and
  // back). d.ab has no dependency list, which is allowed.
  const std::string json = R"({"bundles": {
    "a.ab": {"hash": ")" + kHash + R"(", "dependencies": ["b.ab", "c.ab"]},
    "b.ab": {"hash": ")" + kHash + R"(", "dependencies": ["d.ab"]},
    "c.ab": {"hash": ")" + kHash + R"(", "dependencies": ["d.ab", "a.ab"]},
    "d.ab": {"hash": ")" + kHash + R"("}}})";
  std::string error;
  auto m = bundles::Manifest::Parse(json, &error);
  ASSERT_TRUE(m) << error;
  // From a.ab: b.ab, then its d.ab before the sibling c.ab. c.ab adds nothing, because d.ab is
  // already listed and a.ab is the start.
  EXPECT_EQ(m->GetAllDependencies("a.ab"), (std::vector<std::string>{"b.ab", "d.ab", "c.ab"}));
  // From c.ab: d.ab, then a.ab, then a.ab's b.ab. The way back to c.ab is dropped because it is
  // the start.
  EXPECT_EQ(m->GetAllDependencies("c.ab"), (std::vector<std::string>{"d.ab", "a.ab", "b.ab"}));
  EXPECT_EQ(m->GetDirectDependencies("b.ab"), std::vector<std::string>{"d.ab"});
  EXPECT_TRUE(m->GetAllDependencies("zz.ab").empty());
  EXPECT_EQ(m->GetAssetBundleHash("d.ab"), kHash);
  // An unknown name is answered with an empty result, here and for the dependencies above, not
  // with an error.
  EXPECT_EQ(m->GetAssetBundleHash("zz.ab"), "");
  auto back = bundles::Manifest::Parse(m->ToJson(), &error);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetAllAssetBundles(), m->GetAllAssetBundles());
}

// The walk as the rule says it, recursively: depth first in listed order,
// each bundle once, never the start.
std::vector<std::string> ReferenceWalk(const bundles::Manifest& m, const std::string& start) {
  std::vector<std::string> out;
  // Seeding the set with the start keeps it out of the result even when a cycle leads back to it.
  std::set<std::string> seen{start};
  // A std::function, because the lambda has to call itself through the captured variable.
  std::function<void(const std::string&)> visit = [&](const std::string& name) {
    for (const std::string& dep : m.GetDirectDependencies(name)) {
      // insert reports false for a name already seen. Marking the name before going down into it
      // is what ends the recursion on cycles.
      if (!seen.insert(dep).second) continue;
      out.push_back(dep);
      visit(dep);
    }
  };
  visit(start);
  return out;
}

TEST(ManifestTest, WalksOfRandomGraphsMatchTheRuleAndFollowChanges) {
  // A fixed seed gives the same graphs on every run, so a failing round can be repeated.
  std::mt19937 random(27);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    // Gives 2 to 13 bundles. At least two are needed, because the change further down uses the
    // first and the last as different bundles.
    const int count = 2 + static_cast<int>(random() % 12);
    bundles::Manifest m;
    auto name = [](int i) { return "b" + std::to_string(i) + ".ab"; };
    for (int i = 0; i < count; ++i) {
      std::vector<std::string> deps;
      // Each other bundle is a dependency with a chance of about one in three, so cycles and
      // shared dependencies occur. A bundle is never made to depend on itself.
      for (int j = 0; j < count; ++j)
        if (j != i && random() % 3 == 0) deps.push_back(name(j));
      // Dependencies may name bundles that are only added later in this loop, so Add has to accept
      // names it does not know yet.
      ASSERT_TRUE(m.Add(name(i), kHash, deps));
    }
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(m.GetAllDependencies(name(i)), ReferenceWalk(m, name(i)));
      EXPECT_EQ(m.GetAllDependencies(name(i)), ReferenceWalk(m, name(i)));  // the kept walk
    }
    // A changed bundle changes the walks through it.
    ASSERT_TRUE(m.Add(name(0), kHash, {name(count - 1)}));
    // The last bundle loses its dependencies, so the walk from the first, which now lists only the
    // last, has exactly one name whatever the random graph was.
    ASSERT_TRUE(m.Add(name(count - 1), kHash, {}));
    EXPECT_EQ(m.GetAllDependencies(name(0)), std::vector<std::string>{name(count - 1)});
    // Every walk is compared again, since any of those kept from before may have passed through
    // the two changed bundles.
    for (int i = 0; i < count; ++i) EXPECT_EQ(m.GetAllDependencies(name(i)), ReferenceWalk(m, name(i)));
  }
  // A dependency that is not listed (only Add allows one) is named once.
  bundles::Manifest m;
  // x.ab is reached directly and again through b.ab, yet it appears once, at its first place.
  ASSERT_TRUE(m.Add("a.ab", kHash, {"x.ab", "b.ab"}));
  ASSERT_TRUE(m.Add("b.ab", kHash, {"x.ab"}));
  EXPECT_EQ(m.GetAllDependencies("a.ab"), (std::vector<std::string>{"x.ab", "b.ab"}));
}

TEST(ManifestTest, BadManifestsAreRefusedWhole) {
  // Each row pairs a text with a fragment of the expected message, so a refusal for another reason
  // fails the test. The 64 capital letters have the right length and are refused for their case
  // alone.
  const struct {
    std::string json;
    const char* why;
  } cases[] = {
      {"", "not a JSON object"},
      {"[1]", "not a JSON object"},
      {R"({"bundle": {}})", "no \"bundles\""},
      {R"({"bundles": {"a.ab": {}}})", "no SHA-256"},
      {R"({"bundles": {"a.ab": {"hash": "abc"}}})", "no SHA-256"},
      {R"({"bundles": {"a.ab": {"hash": ")" + std::string(64, 'A') + R"("}}})", "no SHA-256"},
      {R"({"bundles": {"../a.ab": {"hash": ")" + kHash + R"("}}})", "unsafe bundle name"},
      {R"({"bundles": {"/a.ab": {"hash": ")" + kHash + R"("}}})", "unsafe bundle name"},
      {R"({"bundles": {"UI.ab": {"hash": ")" + kHash + R"("}}})", "unsafe bundle name"},
      {R"({"bundles": {"a.ab": {"hash": ")" + kHash + R"(", "dependencies": ["b.ab"]}}})", "bad dependency"},
      {R"({"bundles": {"a.ab": {"hash": ")" + kHash + R"(", "dependencies": ["a.ab"]}}})", "bad dependency"},
      {R"({"bundles": {"a.ab": {"hash": ")" + kHash + R"(", "dependencies": "b.ab"}}})", "not a list"},
      {R"({"bundles": {"a.ab": {"hash": ")" + kHash + R"(", "dependencies": [3]}}})", "not a name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    std::string error;
    EXPECT_FALSE(bundles::Manifest::Parse(c.json, &error));
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

TEST(TemplateReaderTest, ReadsNamesFlagsComponentsAndChildren) {
  std::string error;
  auto t = bundles::ReadTemplate(R"({"name": "W", "active": false,
      "components": [{"type": "Canvas", "sortingOrder": 4, "label": "x", "on": true}],
      "children": [{"name": "C"}]})",
                                 &error);
  ASSERT_TRUE(t) << error;
  EXPECT_EQ(t->name, "W");
  EXPECT_FALSE(t->active);
  ASSERT_EQ(t->components.size(), 1u);
  EXPECT_EQ(t->components[0].type, "Canvas");
  // Property values are kept as text whatever their JSON type: the number 4 becomes "4" and true
  // becomes "1".
  EXPECT_EQ(t->components[0].props.at("sortingOrder"), "4");
  EXPECT_EQ(t->components[0].props.at("label"), "x");
  EXPECT_EQ(t->components[0].props.at("on"), "1");
  ASSERT_EQ(t->children.size(), 1u);
  // The child does not mention "active", so this checks that the default is true.
  EXPECT_TRUE(t->children[0].active);
}

TEST(TemplateReaderTest, RefusesWhatIsNotATemplate) {
  std::string deep = "{\"name\": \"n\"}";
  // Wraps the template 70 times, giving 71 nested objects. Each level is valid by itself, so only
  // a limit on depth can refuse it.
  for (int i = 0; i < 70; ++i) deep = "{\"name\": \"n\", \"children\": [" + deep + "]}";
  const std::string cases[] = {
      "{",  "[]", R"({"active": true})", R"({"name": 3})", R"({"name": "a", "active": 1})",
      R"({"name": "a", "components": {}})", R"({"name": "a", "components": [{"x": 1}]})",
      R"({"name": "a", "components": [{"type": "T", "p": [1]}]})", R"({"name": "a", "children": [1]})", deep,
  };
  for (const std::string& json : cases) {
    std::string error;
    // The text is cut to 80 characters to keep the message readable for the deeply nested case.
    EXPECT_FALSE(bundles::ReadTemplate(json, &error)) << json.substr(0, 80);
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  // The singular key must count as missing roots, not as a scene without objects.
  EXPECT_FALSE(bundles::ReadScene(R"({"root": []})", &error));
  EXPECT_TRUE(bundles::ReadScene(R"({"roots": [{"name": "a"}]})", &error));
}

}  // namespace

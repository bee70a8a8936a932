// An import table's entry: the default until a module installs its own,
// back to the default on an empty function or Uninstall, and a table that
// lists its entries in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/import_entry.h"

namespace {

struct Table {
  Tavel::ImportList entries;
  Tavel::ImportEntry<int(int)> Twice{entries, "Twice", [](int n) { return 2 * n; }};
  Tavel::ImportEntry<std::string(const std::string&)> Greet{entries, "Greet",
                                                            [](const std::string& who) { return "hi " + who; }};
};

TEST(ImportEntryTest, TheDefaultAnswersUntilAModuleInstallsItsOwn) {
  Table t;
  EXPECT_EQ(t.Twice(4), 8);
  EXPECT_FALSE(t.Twice.installed());
  t.Twice.Install([](int n) { return 3 * n; });
  EXPECT_TRUE(t.Twice.installed());
  EXPECT_EQ(t.Twice(4), 12);
  t.Twice.Uninstall();
  EXPECT_FALSE(t.Twice.installed());
  EXPECT_EQ(t.Twice(4), 8);
  t.Twice.Install([](int n) { return n + 1; });
  t.Twice.Install(nullptr);
  EXPECT_FALSE(t.Twice.installed()) << "an empty function is no module";
  EXPECT_EQ(t.Twice(4), 8);
}

TEST(ImportEntryTest, TheTableListsItsEntriesInOrder) {
  Table t;
  ASSERT_EQ(t.entries.size(), 2u);
  EXPECT_STREQ(t.entries[0]->name(), "Twice");
  EXPECT_STREQ(t.entries[1]->name(), "Greet");
  t.Greet.Install([](const std::string& who) { return "hello " + who; });
  EXPECT_FALSE(t.entries[0]->installed());
  EXPECT_TRUE(t.entries[1]->installed());
  for (Tavel::ImportEntryBase* e : t.entries) e->Uninstall();
  EXPECT_EQ(t.Greet("you"), "hi you");
}

TEST(ImportEntryTest, AFunctionMayReplaceItselfWhileItRuns) {
  Table t;
  // A capture on the heap: freed with the function if the call ran on the
  // entry's own copy (the sanitizer build would report the read after).
  const std::string suffix(64, '!');
  t.Greet.Install([&t, suffix](const std::string& who) {
    t.Greet.Install([](const std::string& w) { return "next " + w; });
    return who + suffix;
  });
  EXPECT_EQ(t.Greet("a"), "a" + suffix);
  EXPECT_EQ(t.Greet("b"), "next b");
}

}  // namespace

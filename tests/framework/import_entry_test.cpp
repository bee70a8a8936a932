// An import table's entry: the default until a module installs its own,
// back to the default on an empty function or Uninstall; a table that lists
// its entries and groups in order, and a group put back as a whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/import_entry.h"

namespace {

struct Table : Tavel::ImportTable {
  Tavel::ImportGroup maths{*this, "maths"};
  Tavel::ImportEntry<int(int)> Twice{maths, "Twice", [](int n) { return 2 * n; }};
  Tavel::ImportGroup words{*this, "words"};
  Tavel::ImportEntry<std::string(const std::string&)> Greet{words, "Greet",
                                                            [](const std::string& who) { return "hi " + who; }};
  Tavel::ImportEntry<std::string(const std::string&)> Shout{words, "Shout",
                                                            [](const std::string& what) { return what + "!"; }};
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
  ASSERT_EQ(t.entries.size(), 3u);
  EXPECT_STREQ(t.entries[0]->name(), "Twice");
  EXPECT_STREQ(t.entries[1]->name(), "Greet");
  EXPECT_STREQ(t.entries[2]->name(), "Shout");
  t.Greet.Install([](const std::string& who) { return "hello " + who; });
  EXPECT_FALSE(t.entries[0]->installed());
  EXPECT_TRUE(t.entries[1]->installed());
  for (Tavel::ImportEntryBase* e : t.entries) e->Uninstall();
  EXPECT_EQ(t.Greet("you"), "hi you");
}

TEST(ImportEntryTest, EachEntryKnowsItsGroupAndEachGroupItsEntries) {
  Table t;
  ASSERT_EQ(t.groups.size(), 2u);
  EXPECT_EQ(t.groups[0], &t.maths);
  EXPECT_EQ(t.groups[1], &t.words);
  EXPECT_STREQ(t.words.module(), "words");
  EXPECT_EQ(t.maths.entries(), (Tavel::ImportList{&t.Twice}));
  EXPECT_EQ(t.words.entries(), (Tavel::ImportList{&t.Greet, &t.Shout}));
  EXPECT_EQ(&t.Twice.group(), &t.maths);
  EXPECT_EQ(&t.Shout.group(), &t.words);
}

TEST(ImportEntryTest, AGroupGoesBackToItsDefaultsAloneAndWhole) {
  Table t;
  t.Twice.Install([](int n) { return 3 * n; });
  t.Greet.Install([](const std::string& who) { return "hello " + who; });
  t.Shout.Install([](const std::string& what) { return what + "!!!"; });
  t.words.Uninstall();
  EXPECT_FALSE(t.Greet.installed());
  EXPECT_FALSE(t.Shout.installed());
  EXPECT_EQ(t.Shout("hey"), "hey!");
  EXPECT_TRUE(t.Twice.installed()) << "another module's group stays";
  EXPECT_EQ(t.Twice(4), 12);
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

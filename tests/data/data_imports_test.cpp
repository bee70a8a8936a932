// The records' import table in a bare world: nothing installed, each
// default answers as the records did before any module was there.
#include <gtest/gtest.h>

#include "data/data_imports.h"

namespace {

class DataImportsTest : public ::testing::Test {
 protected:
  void SetUp() override { Data::ResetImports(); }
  void TearDown() override { Data::ResetImports(); }
};

TEST_F(DataImportsTest, NothingIsInstalledInABareWorld) {
  const Data::DataImports& imports = Data::Imports();
  ASSERT_EQ(imports.entries.size(), 1u) << "every entry of the table is listed";
  for (const Tavel::ImportEntryBase* entry : imports.entries) EXPECT_FALSE(entry->installed()) << entry->name();
}

TEST_F(DataImportsTest, TheDefaultAnswersNoTaskRewards) {
  EXPECT_TRUE(Data::Imports().CreateTaskRewards().empty());
}

TEST_F(DataImportsTest, ResetBringsTheDefaultsBack) {
  Data::Imports().CreateTaskRewards.Install([] { return std::vector<UI::Task::TaskVisData>(4); });
  EXPECT_EQ(Data::Imports().CreateTaskRewards().size(), 4u);
  Data::ResetImports();
  EXPECT_TRUE(Data::Imports().CreateTaskRewards().empty());
}

}  // namespace

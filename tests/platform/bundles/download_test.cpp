// Downloads from file addresses and a local HTTP server, polled without
// waiting.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/bundles/download.h"
#include "support/http_server.h"
#include "support/temp_data_dir.h"

namespace {

namespace fs = std::filesystem;

// Poll does not block, so the loop sleeps between calls. The deadline turns a download that never
// ends into a failed assertion instead of a hung test run.
bool PollUntilDone(bundles::Download& d) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!d.Poll()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

class DownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 100000 filler bytes and 3 more make the 100003 that the tests expect. The different ending
    // lets a test see from the last byte, 'd', that the tail arrived.
    std::ofstream(dir / "data.bin", std::ios::binary) << std::string(100000, 'x') << "end";
  }
  testsupport::TempDataDir dir;
};

TEST_F(DownloadTest, AFileAddress) {
  auto d = bundles::Download::Start("file://" + (dir / "data.bin").string());
  ASSERT_TRUE(PollUntilDone(*d));
  EXPECT_EQ(d->error(), "");
  ASSERT_EQ(d->data().size(), 100003u);
  EXPECT_EQ(d->data().back(), 'd');

  auto missing = bundles::Download::Start("file://" + (dir / "none.bin").string());
  ASSERT_TRUE(PollUntilDone(*missing));
  EXPECT_NE(missing->error(), "");
  EXPECT_TRUE(missing->data().empty());
}

TEST_F(DownloadTest, ALocalServerWithSuccessAnErrorStatusAndASizeLimit) {
  testsupport::LocalHttpServer server(dir.path());
  ASSERT_TRUE(server.running());
  auto ok = bundles::Download::Start(server.url() + "data.bin");
  // Asked before the first Poll: Start must return with the download still open, not wait for the
  // body.
  EXPECT_FALSE(ok->isDone());
  ASSERT_TRUE(PollUntilDone(*ok));
  EXPECT_EQ(ok->error(), "");
  EXPECT_EQ(ok->data().size(), 100003u);

  // The server does answer here, so the transfer itself works; the HTTP status alone has to become
  // an error.
  auto notFound = bundles::Download::Start(server.url() + "nothing.bin");
  ASSERT_TRUE(PollUntilDone(*notFound));
  EXPECT_NE(notFound->error().find("404"), std::string::npos) << notFound->error();

  bundles::Download::Options small;
  // Far below the 100003 bytes of the body. Going over the limit also has to discard what had
  // already arrived, hence the empty data below.
  small.maxBytes = 1000;
  auto big = bundles::Download::Start(server.url() + "data.bin", small);
  ASSERT_TRUE(PollUntilDone(*big));
  EXPECT_EQ(big->error(), "larger than 1000 bytes");
  EXPECT_TRUE(big->data().empty());
}

TEST_F(DownloadTest, OtherSchemesAndANoServerPortAreErrors) {
  // The last one has no scheme at all. Only the presence of an error is checked, since the wording
  // may differ between the three.
  for (const std::string url : {"ftp://127.0.0.1/x", "gopher://127.0.0.1/x", "not an address"}) {
    auto d = bundles::Download::Start(url);
    ASSERT_TRUE(PollUntilDone(*d)) << url;
    EXPECT_NE(d->error(), "") << url;
  }
  // A port nobody listens on: the server was stopped.
  std::string url;
  {
    // The server lives only in this block, while the address is kept outside it. The port was
    // therefore really in use a moment ago and is closed by the time of the download.
    testsupport::LocalHttpServer server(dir.path());
    ASSERT_TRUE(server.running());
    url = server.url() + "data.bin";
  }
  auto d = bundles::Download::Start(url);
  ASSERT_TRUE(PollUntilDone(*d));
  EXPECT_NE(d->error(), "");
}

TEST_F(DownloadTest, DestroyingARunningDownloadCancelsIt) {
  testsupport::LocalHttpServer server(dir.path());
  ASSERT_TRUE(server.running());
  auto d = bundles::Download::Start(server.url() + "data.bin");
  d->Poll();
  d.reset();  // mid-transfer: the connection is dropped, nothing is left behind
  // A second download of the same file from the same server shows that the cancelled one left both
  // sides usable.
  auto next = bundles::Download::Start(server.url() + "data.bin");
  ASSERT_TRUE(PollUntilDone(*next));
  EXPECT_EQ(next->error(), "");
  EXPECT_EQ(next->data().size(), 100003u);
}

}  // namespace

// The limits of a download against servers that misbehave: the local test
// server stalls, trickles, never ends or redirects where it should not.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/bundles/download.h"
#include "platform/bundles/sha256.h"
#include "support/http_server.h"
#include "support/temp_data_dir.h"

namespace {

using bundles::Download;

// Polls as a frame loop would; gives up after 20 s of real time.
bool PollUntilDone(Download& d) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!d.Poll()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

bool StartsWith(const std::string& s, const std::string& start) { return s.rfind(start, 0) == 0; }

class DownloadLimitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(dir / "data.bin", std::ios::binary) << std::string(5000, 'x');
    server = std::make_unique<testsupport::LocalHttpServer>(dir.path());
    ASSERT_TRUE(server->running());
  }
  testsupport::TempDataDir dir;
  std::unique_ptr<testsupport::LocalHttpServer> server;
};

TEST_F(DownloadLimitsTest, AServerThatStopsSendingFailsAtTheLowSpeedLimit) {
  Download::Options quick;
  quick.lowSpeedSeconds = 1;
  auto d = Download::Start(server->stallUrl("data.bin"), quick);
  ASSERT_TRUE(PollUntilDone(*d));
  EXPECT_TRUE(StartsWith(d->error(), "Timeout was reached")) << d->error();
  EXPECT_NE(d->error().find("too slow"), std::string::npos) << d->error();
  EXPECT_TRUE(d->data().empty());
}

TEST_F(DownloadLimitsTest, ASlowButSteadyServerIsCutAtTheTimeLimit) {
  // One byte every 0.2 s never trips the low-speed limit: the overall limit
  // ends it.
  Download::Options quick;
  quick.timeoutSeconds = 1;
  auto d = Download::Start(server->trickleUrl("data.bin"), quick);
  ASSERT_TRUE(PollUntilDone(*d));
  EXPECT_TRUE(StartsWith(d->error(), "Timeout was reached")) << d->error();
  EXPECT_EQ(d->error().find("too slow"), std::string::npos) << d->error();
}

TEST_F(DownloadLimitsTest, ABodyWithoutALengthIsCutAtTheSizeLimit) {
  Download::Options small;
  small.maxBytes = 200000;
  auto d = Download::Start(server->endlessUrl(), small);
  ASSERT_TRUE(PollUntilDone(*d));
  EXPECT_EQ(d->error(), "larger than 200000 bytes");
  EXPECT_TRUE(d->data().empty());
}

TEST_F(DownloadLimitsTest, RedirectsEndAtTheLimit) {
  auto d = Download::Start(server->loopUrl());
  ASSERT_TRUE(PollUntilDone(*d));
  EXPECT_TRUE(StartsWith(d->error(), "Number of redirects hit maximum amount")) << d->error();

  // A short chain within the limit is followed.
  auto ok = Download::Start(server->redirectUrl(server->url() + "data.bin"));
  ASSERT_TRUE(PollUntilDone(*ok));
  EXPECT_EQ(ok->error(), "");
  EXPECT_EQ(ok->data().size(), 5000u);
}

TEST_F(DownloadLimitsTest, ARedirectLeadsOnlyToTheWeb) {
  const std::string port = std::to_string(server->port());
  for (const std::string& to : {"file://" + (dir / "data.bin").string(), "ftp://127.0.0.1:" + port + "/data.bin",
                               "gopher://127.0.0.1:" + port + "/data.bin"}) {
    SCOPED_TRACE(to);
    auto d = Download::Start(server->redirectUrl(to));
    ASSERT_TRUE(PollUntilDone(*d));
    EXPECT_TRUE(StartsWith(d->error(), "Unsupported protocol")) << d->error();
    EXPECT_TRUE(d->data().empty());
  }
}

TEST_F(DownloadLimitsTest, OtherSchemesAreRefusedBeforeAnythingIsSent) {
  // Each of these would talk to the test server and get a body back.
  const std::string at = "127.0.0.1:" + std::to_string(server->port()) + "/data.bin";
  for (const std::string& url : {"gopher://" + at, "dict://" + at, "telnet://" + at}) {
    SCOPED_TRACE(url);
    Download::Options quick;
    quick.timeoutSeconds = 2;
    auto d = Download::Start(url, quick);
    ASSERT_TRUE(PollUntilDone(*d));
    EXPECT_TRUE(StartsWith(d->error(), "Unsupported protocol")) << d->error();
  }
}

TEST_F(DownloadLimitsTest, TheBodyIsHashedAsItArrivesAndCheckedAfter) {
  auto d = Download::Start(server->url() + "data.bin");
  ASSERT_TRUE(PollUntilDone(*d));
  EXPECT_EQ(d->sha256(), bundles::Sha256Hex(d->data()));

  // The work after the transfer sees the whole body and can fail it.
  size_t seen = 0;
  auto refused = Download::Start(server->url() + "data.bin", {},
                                 [&seen](std::vector<uint8_t>& body, const std::string& sha, const std::atomic<bool>&) {
                                   seen = body.size();
                                   return sha == bundles::Sha256Hex(body) ? std::string("not wanted") : std::string();
                                 });
  ASSERT_TRUE(PollUntilDone(*refused));
  EXPECT_EQ(seen, 5000u);
  EXPECT_EQ(refused->error(), "not wanted");
  EXPECT_TRUE(refused->data().empty());
  EXPECT_EQ(refused->sha256(), "");
}

TEST_F(DownloadLimitsTest, DestroyingAStalledDownloadDoesNotWaitForIt) {
  // No low-speed check: nothing but the destructor ends the thread's sleep.
  Download::Options patient;
  patient.lowSpeedBytesPerSecond = 0;
  auto d = Download::Start(server->stallUrl("data.bin"), patient);
  std::this_thread::sleep_for(std::chrono::milliseconds(600));  // past connecting
  EXPECT_FALSE(d->Poll());
  const auto before = std::chrono::steady_clock::now();
  d.reset();  // its thread is woken, not left to sleep on
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
}

}  // namespace

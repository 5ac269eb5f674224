#include "platform/host/host_network.h"

#include <QtCore/qtestsupport_core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/loopback_http_server.h"

namespace wrenfold::host {
namespace {

using testing::CannedResponse;
using ::testing::IsEmpty;
using testing::LoopbackHttpServer;
using ::testing::Not;
using ::testing::Optional;

constexpr int kLongestWaitMilliseconds = 20000;
constexpr NetworkTimeouts kShortTimeouts{Seconds{0.3}, Seconds{0.3}};

std::string fileText(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return "(unreadable)";
  return file.readAll().toStdString();
}

// The downloads this run left in the temporary directory, which belongs to this test run alone.
QStringList downloadsLeft() {
  return QDir::temp().entryList({QStringLiteral("wrenfold-download-*")}, QDir::Files);
}

class HostNetworkTest : public ::testing::Test {
 protected:
  HttpResponse get(const std::string& url) {
    std::optional<HttpResponse> response;
    network.request(url, [&](HttpResponse answer) { response = std::move(answer); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return response.has_value(); }, kLongestWaitMilliseconds));
    return response.value_or(HttpResponse{-1, {}, "never completed"});
  }

  DownloadResult download(const std::string& url, std::vector<double>* fractions = nullptr) {
    std::optional<DownloadResult> result;
    network.download(
        url,
        [fractions](double fraction) {
          if (fractions) fractions->push_back(fraction);
        },
        [&](DownloadResult done) { result = std::move(done); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, kLongestWaitMilliseconds));
    return result.value_or(DownloadResult{-1, std::nullopt, "never completed"});
  }

  void TearDown() override {
    for (const QString& name : downloadsLeft()) QDir::temp().remove(name);
  }

  LoopbackHttpServer server;
  HostNetwork network{kShortTimeouts};
};

TEST_F(HostNetworkTest, AnyAnswerOfTheServerIsAResponseWithItsStatusAndBody) {
  struct Case {
    int status;
    std::string body;
  };
  for (const Case& answer : {Case{200, "{\"products\":{}}"}, Case{404, "missing"},
                             Case{500, "broken"}, Case{400, "bad"}}) {
    SCOPED_TRACE(answer.status);
    server.respond("/manifest", CannedResponse{answer.status, answer.body});

    const HttpResponse response = get(server.url("/manifest"));
    EXPECT_EQ(response.statusCode, answer.status);
    EXPECT_EQ(response.body, answer.body);
    EXPECT_EQ(response.error, "");
  }
}

TEST_F(HostNetworkTest, FollowsRedirectsToTheFinalAnswer) {
  server.respond(
      "/releases/versions.json",
      CannedResponse{302, "moved", {{"Location", server.url("/api/releases/versions")}}});
  server.respond("/api/releases/versions", CannedResponse{200, "final"});

  const HttpResponse response = get(server.url("/releases/versions.json"));
  EXPECT_EQ(response.statusCode, 200);
  EXPECT_EQ(response.body, "final");
}

TEST_F(HostNetworkTest, ReportsAnErrorWithoutStatusWhenNoAnswerArrives) {
  server.respond("/silent", CannedResponse{.silent = true});
  const std::vector<std::string> urls = {testing::refusingUrl(), server.url("/silent"),
                                         "file:///etc/hostname", "not a url"};
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    const HttpResponse response = get(url);
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_NE(response.error, "");

    const DownloadResult result = download(url);
    EXPECT_EQ(result.statusCode, 0);
    EXPECT_NE(result.error, "");
    EXPECT_EQ(result.filePath, std::nullopt);
  }
  EXPECT_THAT(downloadsLeft(), IsEmpty());
}

// However slowly the bytes come, a transfer ends by its deadline, and a body larger than its
// limit is cut off; neither leaves a file behind.
TEST_F(HostNetworkTest, ATrickleOrAnOversizedBodyIsCutOff) {
  HostNetwork limited{NetworkTimeouts{.request = Seconds{0.3},
                                      .download = Seconds{0.3},
                                      .requestInAll = Seconds{1.0},
                                      .downloadInAll = Seconds{1.0},
                                      .largestResponse = 1000,
                                      .largestDownload = 1000}};
  server.respond("/trickle", CannedResponse{.trickles = true});
  server.respond("/large", CannedResponse{200, std::string(5000, 'x')});
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/trickle", "no complete answer within 1 s"},
      {"/large", "the answer is larger than 1000 bytes"},
  };
  for (const auto& [path, error] : cases) {
    SCOPED_TRACE(path);
    std::optional<HttpResponse> response;
    limited.request(server.url(path), [&](HttpResponse answer) { response = std::move(answer); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return response.has_value(); }, kLongestWaitMilliseconds));
    EXPECT_EQ(response->error, error);
    EXPECT_EQ(response->body, "");

    std::optional<DownloadResult> result;
    limited.download(server.url(path), {}, [&](DownloadResult done) { result = std::move(done); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, kLongestWaitMilliseconds));
    EXPECT_EQ(result->error, error);
    EXPECT_EQ(result->filePath, std::nullopt);
  }
  EXPECT_THAT(downloadsLeft(), IsEmpty());
}

TEST_F(HostNetworkTest, CompletesOnTheMainThreadWhicheverThreadStarted) {
  server.respond("/manifest", CannedResponse{200, "body"});
  bool completedOnMainThread = false;
  bool completed = false;
  std::thread([&] {
    network.request(server.url("/manifest"), [&](HttpResponse) {
      completedOnMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
      completed = true;
    });
  }).join();

  ASSERT_TRUE(QTest::qWaitFor([&] { return completed; }, kLongestWaitMilliseconds));
  EXPECT_TRUE(completedOnMainThread);
}

TEST_F(HostNetworkTest, DownloadSavesTheBodyToAFileOfTheCallerAndReportsProgress) {
  std::string archive(3 * 1024 * 1024, '\0');
  for (std::size_t index = 0; index < archive.size(); ++index) archive[index] = char(index * 7);
  server.respond("/wrenfold.zip", CannedResponse{200, archive});
  server.respond("/api/download",
                 CannedResponse{302, "", {{"Location", server.url("/wrenfold.zip")}}});

  std::vector<double> fractions;
  const DownloadResult result = download(server.url("/api/download"), &fractions);
  EXPECT_EQ(result.statusCode, 200);
  EXPECT_EQ(result.error, "");
  ASSERT_THAT(result.filePath, Optional(Not(IsEmpty())));
  EXPECT_TRUE(fileText(*result.filePath) == archive);
  ASSERT_THAT(fractions, Not(IsEmpty()));
  EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
  EXPECT_DOUBLE_EQ(fractions.back(), 1.0);
}

TEST_F(HostNetworkTest, DownloadOfAnErrorPageKeepsItsStatus) {
  server.respond("/wrenfold.zip", CannedResponse{404, "gone"});

  const DownloadResult result = download(server.url("/wrenfold.zip"));
  EXPECT_EQ(result.statusCode, 404);
  EXPECT_EQ(result.error, "");
  ASSERT_TRUE(result.filePath.has_value());
  EXPECT_EQ(fileText(*result.filePath), "gone");
}

TEST_F(HostNetworkTest, AbandonsTransfersWhenDestroyedWithoutCompletingOrLeavingFiles) {
  server.respond("/silent", CannedResponse{.silent = true});
  bool completed = false;
  {
    HostNetwork leaving{NetworkTimeouts{Seconds{30}, Seconds{30}}};
    leaving.request(server.url("/silent"), [&](HttpResponse) { completed = true; });
    leaving.download(server.url("/silent"), {}, [&](DownloadResult) { completed = true; });
    QTest::qWait(200);
  }
  QTest::qWait(100);
  EXPECT_FALSE(completed);
  EXPECT_THAT(downloadsLeft(), IsEmpty());
}

}  // namespace
}  // namespace wrenfold::host

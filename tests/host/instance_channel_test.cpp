#include "platform/host/instance_channel.h"

#include <QtCore/qtestsupport_core.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/instance_channel_child.h"
#include "support/temp_dir.h"

namespace wrenfold::host {
namespace {

namespace fs = std::filesystem;
using testing::kChildArgument;
using testing::kChildNotification;

constexpr int kLongestWaitMilliseconds = 10000;

// Every socket the channels of this run have left in the runtime directory.
std::vector<fs::path> socketsLeft() {
  std::vector<fs::path> sockets;
  for (const auto& entry :
       fs::recursive_directory_iterator(qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString())) {
    if (entry.is_socket()) sockets.push_back(entry.path());
  }
  return sockets;
}

class InstanceChannelTest : public ::testing::Test {
 protected:
  // Counts what reaches `channel` under `name`.
  std::shared_ptr<int> count(InstanceChannel& channel, const std::string& name) {
    auto received = std::make_shared<int>(0);
    channel.observe(name, [received] { ++*received; });
    return received;
  }

  wrenfold::testing::TempDir dataDirectory;
};

TEST_F(InstanceChannelTest, APostReachesEveryObserverOnTheSameDataDirectoryOnly) {
  wrenfold::testing::TempDir otherDataDirectory;
  InstanceChannel running(dataDirectory.path());
  InstanceChannel alsoRunning(dataDirectory.path());
  InstanceChannel elsewhere(otherDataDirectory.path());
  InstanceChannel starting(dataDirectory.path());
  const auto toRunning = count(running, kChildNotification);
  const auto otherName = count(running, "com.emberline.wrenfold.other");
  const auto toAlsoRunning = count(alsoRunning, kChildNotification);
  const auto toElsewhere = count(elsewhere, kChildNotification);

  starting.post(kChildNotification);
  EXPECT_EQ(*toRunning, 0) << "handlers run from the event loop";

  ASSERT_TRUE(QTest::qWaitFor([&] { return *toRunning == 1 && *toAlsoRunning == 1; },
                              kLongestWaitMilliseconds));
  QTest::qWait(100);
  EXPECT_EQ(*toRunning, 1);
  EXPECT_EQ(*otherName, 0);
  EXPECT_EQ(*toElsewhere, 0);
}

TEST_F(InstanceChannelTest, AnObserverHearsItsOwnPostAndNothingAfterItIsGone) {
  auto channel = std::make_unique<InstanceChannel>(dataDirectory.path());
  const auto received = count(*channel, kChildNotification);
  EXPECT_FALSE(InstanceChannel::othersListen(dataDirectory.path())) << "this process is no other";
  channel->post(kChildNotification);
  channel->post("name\nwith a line break");
  ASSERT_TRUE(QTest::qWaitFor([&] { return *received == 1; }, kLongestWaitMilliseconds));

  channel->post(kChildNotification);
  channel.reset();
  InstanceChannel(dataDirectory.path()).post(kChildNotification);
  QTest::qWait(100);
  EXPECT_EQ(*received, 1);
  EXPECT_TRUE(socketsLeft().empty());
}

class ChildInstance {
 public:
  explicit ChildInstance(const fs::path& dataDirectory) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(
        QCoreApplication::applicationFilePath(),
        {QString::fromUtf8(kChildArgument), QString::fromStdString(dataDirectory.string())});
  }
  ~ChildInstance() {
    process_.kill();
    process_.waitForFinished();
  }

  bool said(const QByteArray& line) {
    return QTest::qWaitFor(
        [&] {
          output_ += process_.readAllStandardOutput();
          return output_.contains(line + '\n');
        },
        kLongestWaitMilliseconds);
  }
  QProcess& process() { return process_; }

 private:
  QProcess process_;
  QByteArray output_;
};

TEST_F(InstanceChannelTest, ASecondProcessReachesTheRunningOne) {
  EXPECT_FALSE(InstanceChannel::othersListen(dataDirectory.path()));
  ChildInstance running(dataDirectory.path());
  ASSERT_TRUE(running.said("listening"));
  EXPECT_TRUE(InstanceChannel::othersListen(dataDirectory.path()));

  InstanceChannel(dataDirectory.path()).post(kChildNotification);
  EXPECT_TRUE(running.said("received"));
  EXPECT_TRUE(running.process().waitForFinished(kLongestWaitMilliseconds));
  EXPECT_EQ(running.process().exitCode(), 0);
}

TEST_F(InstanceChannelTest, SocketsOfKilledInstancesAreClearedAndDoNotStopTheNextOne) {
  {
    ChildInstance killed(dataDirectory.path());
    ASSERT_TRUE(killed.said("listening"));
  }  // killed with SIGKILL: its socket stays behind
  ASSERT_EQ(socketsLeft().size(), 1u);
  EXPECT_FALSE(InstanceChannel::othersListen(dataDirectory.path()));

  InstanceChannel next(dataDirectory.path());
  const auto received = count(next, kChildNotification);
  InstanceChannel(dataDirectory.path()).post(kChildNotification);

  EXPECT_TRUE(QTest::qWaitFor([&] { return *received == 1; }, kLongestWaitMilliseconds));
  EXPECT_EQ(socketsLeft().size(), 1u) << "only the running instance's socket is left";
}

}  // namespace
}  // namespace wrenfold::host

#include <QtCore/qtestsupport_core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/host_background.h"
#include "platform/host/host_main_queue.h"
#include "platform/host/host_time_services.h"

namespace wrenfold::host {
namespace {

using ::testing::ElementsAre;

bool onMainThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

TEST(HostMainQueueTest, RunsPostedWorkOnTheMainThreadInPostingOrder) {
  HostMainQueue queue;
  std::vector<std::string> runs;
  bool allOnMainThread = true;
  auto entry = [&](std::string name) {
    return [&, name] {
      runs.push_back(name);
      allOnMainThread = allOnMainThread && onMainThread();
    };
  };
  queue.post(entry("first"));
  std::thread([&] { queue.post(entry("from a thread")); }).join();
  // Work due now keeps its place among posted work rather than following all of it.
  queue.after(Seconds{0}, entry("due now"));
  queue.post(entry("fourth"));
  EXPECT_TRUE(runs.empty()) << "posting never runs work at once";

  ASSERT_TRUE(QTest::qWaitFor([&] { return runs.size() == 4; }));
  EXPECT_THAT(runs, ElementsAre("first", "from a thread", "due now", "fourth"));
  EXPECT_TRUE(allOnMainThread);
}

TEST(HostMainQueueTest, RunsDelayedWorkByDueTimeNeverEarly) {
  HostMainQueue queue;
  std::vector<std::string> runs;
  const auto start = std::chrono::steady_clock::now();
  std::chrono::steady_clock::duration lateRunAfter{};
  queue.after(Seconds{0.3}, [&] {
    runs.push_back("late");
    lateRunAfter = std::chrono::steady_clock::now() - start;
  });
  std::thread([&] { queue.after(Seconds{0.05}, [&] { runs.push_back("early"); }); }).join();
  queue.after(Seconds{-1}, [&] { runs.push_back("negative delay"); });

  ASSERT_TRUE(QTest::qWaitFor([&] { return runs.size() == 3; }));
  EXPECT_THAT(runs, ElementsAre("negative delay", "early", "late"));
  EXPECT_GE(lateRunAfter, std::chrono::milliseconds(300));
}

TEST(HostMainQueueTest, DropsWorkStillWaitingWhenTheQueueGoes) {
  auto ran = std::make_shared<std::atomic<int>>(0);
  auto queue = std::make_shared<HostMainQueue>();
  queue->post([ran] { ++*ran; });
  queue->after(Seconds{0.01}, [ran] { ++*ran; });
  // The last owner may be work on another thread, as an apply's task holds the platform.
  std::thread([queue = std::move(queue)]() mutable { queue.reset(); }).join();

  QTest::qWait(100);
  EXPECT_EQ(*ran, 0);
}

// Each piece of work waits until all have started: with fewer threads than pieces it would
// wait for ever, so a blocked piece must not keep the others from starting.
TEST(HostBackgroundTest, StartsEveryPieceOfWorkWhileOthersBlock) {
  constexpr int kPieces = 12;
  std::mutex mutex;
  std::condition_variable allStarted;
  int started = 0;
  std::atomic<int> metTheOthers = 0;
  std::atomic<int> offTheMainThread = 0;
  {
    HostBackground background;
    for (int piece = 0; piece < kPieces; ++piece) {
      background.run([&] {
        if (!onMainThread()) ++offTheMainThread;
        std::unique_lock lock(mutex);
        ++started;
        allStarted.notify_all();
        if (allStarted.wait_for(lock, std::chrono::seconds(10),
                                [&] { return started == kPieces; })) {
          ++metTheOthers;
        }
      });
    }
  }  // waits for the work it started

  EXPECT_EQ(metTheOthers, kPieces);
  EXPECT_EQ(offTheMainThread, kPieces);
}

TEST(HostBackgroundTest, LetsWorkThatHoldsTheLastReferenceFinish) {
  auto background = std::make_shared<HostBackground>();
  std::atomic<bool> finished = false;
  background->run([&finished, keep = background]() mutable {
    QThread::msleep(50);
    keep.reset();
    finished = true;
  });
  background.reset();

  ASSERT_TRUE(QTest::qWaitFor([&] { return finished.load(); }));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the pool goes now
}

TEST(HostTimeServicesTest, BackgroundWorkHandsItsResultToTheMainQueue) {
  const TimeServices time = hostTimeServices();
  std::vector<std::string> steps;
  time.background->run([&steps, mainQueue = time.mainQueue, clock = time.clock] {
    const Seconds before = clock->now();
    clock->sleep(Seconds{0.02});
    const bool slept = clock->now() - before >= Seconds{0.02};
    mainQueue->post(
        [&steps, slept] { steps.push_back(slept ? "slept, then posted" : "woke early"); });
  });

  ASSERT_TRUE(QTest::qWaitFor([&] { return !steps.empty(); }));
  EXPECT_THAT(steps, ElementsAre("slept, then posted"));
}

}  // namespace
}  // namespace wrenfold::host

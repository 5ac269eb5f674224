#include "platform/sim/virtual_time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace wrenfold::sim {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;
using ::testing::Pair;

// Records each run as (name, seconds since the clock's start).
class RunLog {
 public:
  explicit RunLog(VirtualTime& time) : time_(time), start_(time.now()) {}

  std::function<void()> entry(std::string name) {
    return [this, name = std::move(name)] { runs.emplace_back(name, elapsed()); };
  }
  double elapsed() { return (time_.now() - start_).count(); }

  std::vector<std::pair<std::string, double>> runs;

 private:
  VirtualTime& time_;
  Seconds start_;
};

TEST(VirtualTimeTest, StartsAtTheFixedEpochUnlessGivenAnother) {
  EXPECT_EQ(VirtualTime().now(), Seconds{1797076800.0});  // 2026-12-12T12:00:00Z
  EXPECT_EQ(VirtualTime(Seconds{5}).now(), Seconds{5});
}

TEST(VirtualTimeTest, RunsWorkByDueTimeThenInQueueOrderAtEachDueTime) {
  VirtualTime time;
  RunLog log(time);
  time.after(Seconds{2}, log.entry("late"));
  time.after(Seconds{1}, log.entry("first at 1"));
  time.post(log.entry("posted"));
  time.run(log.entry("background"));
  time.after(Seconds{1}, log.entry("second at 1"));
  time.after(Seconds{-3}, log.entry("negative delay"));

  time.advance(Seconds{0});
  EXPECT_THAT(log.runs, ElementsAre(Pair("posted", 0.0), Pair("background", 0.0),
                                    Pair("negative delay", 0.0)));
  EXPECT_THAT(time.nextDueIn(), Optional(Seconds{1}));

  log.runs.clear();
  time.advance(Seconds{1.5});
  EXPECT_THAT(log.runs, ElementsAre(Pair("first at 1", 1.0), Pair("second at 1", 1.0)));
  EXPECT_DOUBLE_EQ(log.elapsed(), 1.5);
  EXPECT_EQ(time.pendingCount(), 1u);
  EXPECT_THAT(time.nextDueIn(), Optional(Seconds{0.5}));
}

TEST(VirtualTimeTest, WorkQueuedByWorkRunsWhenDueInsideTheWindow) {
  VirtualTime time;
  RunLog log(time);
  time.post([&] {
    log.entry("outer")();
    time.post(log.entry("posted from outer"));
    time.after(Seconds{0.5}, [&] {
      log.entry("delayed from outer")();
      time.run(log.entry("background from delayed"));
    });
    time.after(Seconds{3}, log.entry("beyond the window"));
  });

  time.advance(Seconds{1});

  EXPECT_THAT(log.runs,
              ElementsAre(Pair("outer", 0.0), Pair("posted from outer", 0.0),
                          Pair("delayed from outer", 0.5), Pair("background from delayed", 0.5)));
  EXPECT_DOUBLE_EQ(log.elapsed(), 1.0);
  EXPECT_THAT(time.nextDueIn(), Optional(Seconds{2}));
}

TEST(VirtualTimeTest, SleepMovesTheClockWithoutRunningWorkAndTimeNeverRunsBackwards) {
  VirtualTime time;
  RunLog log(time);
  time.after(Seconds{1}, log.entry("due at 1"));
  time.sleep(Seconds{2});
  EXPECT_TRUE(log.runs.empty());
  EXPECT_EQ(time.nextDueIn(), Seconds{0});

  // Overdue work runs at the current time, not at its due time in the past.
  time.advance(Seconds{0});
  EXPECT_THAT(log.runs, ElementsAre(Pair("due at 1", 2.0)));

  // Work that sleeps past the window's end delays later work; the clock stays where it woke.
  log.runs.clear();
  time.post([&] { time.sleep(Seconds{5}); });
  time.after(Seconds{1}, log.entry("after the sleeper"));
  time.advance(Seconds{3});
  EXPECT_THAT(log.runs, ElementsAre(Pair("after the sleeper", 7.0)));
  EXPECT_DOUBLE_EQ(log.elapsed(), 7.0);
}

TEST(VirtualTimeTest, RunUntilIdleRunsChainsToTheEndAndGivesUpOnEndlessTimers) {
  VirtualTime time;
  RunLog log(time);
  time.after(Seconds{10}, [&] { time.after(Seconds{5}, log.entry("chained")); });
  EXPECT_TRUE(time.runUntilIdle());
  EXPECT_THAT(log.runs, ElementsAre(Pair("chained", 15.0)));
  EXPECT_EQ(time.pendingCount(), 0u);
  EXPECT_EQ(time.nextDueIn(), std::nullopt);

  std::function<void()> rearm = [&] { time.after(Seconds{60}, rearm); };
  time.post(rearm);
  EXPECT_FALSE(time.runUntilIdle(50));
  EXPECT_EQ(time.pendingCount(), 1u);
}

TEST(VirtualTimeTest, OtherThreadsCanQueueWorkWhileTimeAdvances) {
  VirtualTime time;
  std::atomic<int> ran{0};
  constexpr int kThreads = 4;
  constexpr int kPerThread = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kPerThread; ++i) {
        time.run([&] { time.post([&] { ++ran; }); });
      }
    });
  }
  while (ran < kThreads * kPerThread) {
    time.advance(Seconds{0.01});
  }
  for (auto& thread : threads) {
    thread.join();
  }
  time.runUntilIdle();
  EXPECT_EQ(ran, kThreads * kPerThread);
}

}  // namespace
}  // namespace wrenfold::sim

// The apply's drags on a thread of their own while the main thread rescans, edits and asks for
// another apply: built with ThreadSanitizer, any touch of shared state without a lock fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "store/hidden_rules.h"
#include "store/laptop_store_fixture.h"
#include "store/threads/real_thread_time.h"
#include "store/wrenfold_store.h"

namespace wrenfold {
namespace {

using std::chrono::milliseconds;

// Each drag takes about 30 ms instead of half a second.
constexpr double kSpeedUp = 16.0;
constexpr milliseconds kPatience{20000};

class ApplyThreadsTest : public testing::LaptopStoreFixture {
 protected:
  TimeServices timeServices() override { return {threads_, threads_, threads_}; }

  // Started, with its start-up scans and whatever apply they led to behind it.
  std::shared_ptr<WrenfoldStore> startStoreOnThreads() {
    auto store = WrenfoldStore::create(platform_);
    store->adoptSpacerStatusItem(spacer_);
    threads_->runMainQueueFor(milliseconds(100));
    EXPECT_TRUE(threads_->runMainQueueUntil([&] { return !store->isReordering(); }, kPatience));
    return store;
  }

  static MenuBarItemRecord leftmostMovable(const WrenfoldStore& store) {
    auto found = std::ranges::find_if(store.onBarLeftToRightItems(), [](const auto& item) {
      return !isFixedRightSystemItem(item.fields()) && !item->isBehindNotchOrOffscreen;
    });
    EXPECT_NE(found, store.onBarLeftToRightItems().end());
    return found == store.onBarLeftToRightItems().end() ? MenuBarItemRecord(MenuBarItemFields{})
                                                        : *found;
  }

  std::shared_ptr<testing::RealThreadTime> threads_ =
      std::make_shared<testing::RealThreadTime>(kSpeedUp);
};

TEST_F(ApplyThreadsTest, RescansEditsAndApplyRequestsDuringAnApplyLeaveItToFinishAlone) {
  auto store = startStoreOnThreads();
  ASSERT_FALSE(store->items().empty());
  // The leftmost icon belongs at the right end: the drags have a long way to go.
  store->moveItemToRightmostSlot(leftmostMovable(*store));
  store->applyTargetPresentationToSystemMenuBar(false);
  ASSERT_TRUE(store->isReordering());

  int rounds = 0;
  while (store->isReordering()) {
    store->scanMenuBar(true);
    const MenuBarItemRecord edited = leftmostMovable(*store);
    store->moveItemHorizontally(edited, rounds % 2 == 0, true);
    const std::string before = store->statusMessage();
    store->applyTargetPresentationToSystemMenuBar(false);
    EXPECT_EQ(store->statusMessage(), before) << "a second apply must be dropped";
    ++rounds;
    threads_->runMainQueueFor(milliseconds(5));
  }
  EXPECT_GT(rounds, 0);
  EXPECT_TRUE(store->statusMessage().starts_with("Applied")) << store->statusMessage();
  world([](const sim::World& w) {
    EXPECT_FALSE(w.commandKeyDown);
    EXPECT_FALSE(w.heldItem.has_value());
  });
}

}  // namespace
}  // namespace wrenfold

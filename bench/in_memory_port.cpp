#include "in_memory_port.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "in_memory_services.h"

namespace wrenfold {
namespace {

class RememberedUserInterface final : public UserInterface {
 public:
  RememberedUserInterface(std::shared_ptr<UserInterface> live, std::shared_ptr<Recall> recall)
      : live_(std::move(live)), recall_(std::move(recall)) {}

  AlertResponse runModalAlert(const AlertRequest& request) override {
    return live_->runModalAlert(request);
  }
  std::optional<Screen> mainScreen() override {
    return recall_->answer(screen_, [&] { return live_->mainScreen(); });
  }
  void observeScreenChanges(std::function<void()> handler) override {
    live_->observeScreenChanges(std::move(handler));
  }
  void observeClicksElsewhere(std::function<void(Point)> handler) override {
    live_->observeClicksElsewhere(std::move(handler));
  }

 private:
  std::shared_ptr<UserInterface> live_;
  std::shared_ptr<Recall> recall_;
  std::optional<std::optional<Screen>> screen_;
};

// Time stands still: every scan sees the moment the first one saw.
class RememberedClock final : public Clock {
 public:
  RememberedClock(std::shared_ptr<Clock> live, std::shared_ptr<Recall> recall)
      : live_(std::move(live)), recall_(std::move(recall)) {}

  Seconds now() override {
    return recall_->answer(now_, [&] { return live_->now(); });
  }
  void sleep(Seconds duration) override { live_->sleep(duration); }

 private:
  std::shared_ptr<Clock> live_;
  std::shared_ptr<Recall> recall_;
  std::optional<Seconds> now_;
};

class RememberedDateFormatting final : public DateFormatting {
 public:
  RememberedDateFormatting(std::shared_ptr<DateFormatting> live, std::shared_ptr<Recall> recall)
      : live_(std::move(live)), recall_(std::move(recall)) {}

  std::string format(Seconds sinceEpoch, const std::string& pattern) override {
    return recall_->answer(texts_, std::pair(sinceEpoch.count(), pattern),
                           [&] { return live_->format(sinceEpoch, pattern); });
  }

 private:
  std::shared_ptr<DateFormatting> live_;
  std::shared_ptr<Recall> recall_;
  std::map<std::pair<double, std::string>, std::string> texts_;
};

}  // namespace

InMemoryPort::InMemoryPort(const Platform& live) : platform_(live) {
  platform_.windowList = windowListFromMemory(live.windowList, recall_);
  platform_.windowImages = windowImagesFromMemory(live.windowImages, recall_);
  platform_.accessibility = accessibilityFromMemory(live.accessibility, recall_);
  platform_.workspace = workspaceFromMemory(live.workspace, recall_);
  platform_.files = filesFromMemory(live.files, recall_);
  platform_.userInterface = std::make_shared<RememberedUserInterface>(live.userInterface, recall_);
  platform_.clock = std::make_shared<RememberedClock>(live.clock, recall_);
  platform_.dateFormatting =
      std::make_shared<RememberedDateFormatting>(live.dateFormatting, recall_);
}

}  // namespace wrenfold

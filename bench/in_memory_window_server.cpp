#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "in_memory_services.h"

namespace wrenfold {
namespace {

class RememberedWindowList final : public WindowList {
 public:
  RememberedWindowList(std::shared_ptr<WindowList> live, std::shared_ptr<Recall> recall)
      : live_(std::move(live)), recall_(std::move(recall)) {}

  std::optional<std::vector<WindowInfo>> copyWindowInfo() override {
    return recall_->answer(windows_, [&] { return live_->copyWindowInfo(); });
  }

 private:
  std::shared_ptr<WindowList> live_;
  std::shared_ptr<Recall> recall_;
  std::optional<std::optional<std::vector<WindowInfo>>> windows_;
};

class RememberedWindowImages final : public WindowImages {
 public:
  RememberedWindowImages(std::shared_ptr<WindowImages> live, std::shared_ptr<Recall> recall)
      : live_(std::move(live)), recall_(std::move(recall)) {}

  bool isCaptureAvailable() override {
    return recall_->answer(available_, [&] { return live_->isCaptureAvailable(); });
  }
  std::optional<Image> createWindowImage(std::uint32_t windowNumber) override {
    return recall_->answer(images_, windowNumber,
                           [&] { return live_->createWindowImage(windowNumber); });
  }

 private:
  std::shared_ptr<WindowImages> live_;
  std::shared_ptr<Recall> recall_;
  std::optional<bool> available_;
  std::unordered_map<std::uint32_t, std::optional<Image>> images_;
};

// The attributes of one element; an element is asked for a handful, so they are found by
// comparing names rather than by hashing them.
using ElementAnswers = std::vector<std::pair<std::string, AccessibilityValue>>;

class RememberedAccessibility final : public Accessibility {
 public:
  RememberedAccessibility(std::shared_ptr<Accessibility> live, std::shared_ptr<Recall> recall)
      : live_(std::move(live)), recall_(std::move(recall)) {}

  bool isProcessTrusted() override {
    return recall_->answer(trusted_, [&] { return live_->isProcessTrusted(); });
  }
  bool isProcessTrustedWithPrompt(bool prompt) override {
    return live_->isProcessTrustedWithPrompt(prompt);
  }
  AccessibilityElement createApplicationElement(std::int32_t pid) override {
    return recall_->answer(applications_, pid,
                           [&] { return live_->createApplicationElement(pid); });
  }
  // Answers from memory never wait.
  void setMessagingTimeout(AccessibilityElement, double) override {}
  AccessibilityValue copyAttributeValue(AccessibilityElement element,
                                        const std::string& attribute) override {
    ElementAnswers& answers = attributes_[element.token];
    for (const auto& [name, value] : answers) {
      if (name == attribute) return value;
    }
    recall_->noteLiveQuestion();
    return answers.emplace_back(attribute, live_->copyAttributeValue(element, attribute)).second;
  }
  bool performAction(AccessibilityElement element, const std::string& action) override {
    return live_->performAction(element, action);
  }

 private:
  std::shared_ptr<Accessibility> live_;
  std::shared_ptr<Recall> recall_;
  std::optional<bool> trusted_;
  std::unordered_map<std::int32_t, AccessibilityElement> applications_;
  std::unordered_map<std::uint64_t, ElementAnswers> attributes_;
};

}  // namespace

std::shared_ptr<WindowList> windowListFromMemory(std::shared_ptr<WindowList> live,
                                                 std::shared_ptr<Recall> recall) {
  return std::make_shared<RememberedWindowList>(std::move(live), std::move(recall));
}

std::shared_ptr<WindowImages> windowImagesFromMemory(std::shared_ptr<WindowImages> live,
                                                     std::shared_ptr<Recall> recall) {
  return std::make_shared<RememberedWindowImages>(std::move(live), std::move(recall));
}

std::shared_ptr<Accessibility> accessibilityFromMemory(std::shared_ptr<Accessibility> live,
                                                       std::shared_ptr<Recall> recall) {
  return std::make_shared<RememberedAccessibility>(std::move(live), std::move(recall));
}

}  // namespace wrenfold

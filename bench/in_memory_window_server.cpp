#include <algorithm>
#include <cstdint>
#include <functional>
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

// One attribute of one element, the attribute by the number it got when first asked for.
struct Question {
  std::uint64_t token = 0;
  std::size_t attribute = 0;
  friend bool operator==(const Question&, const Question&) = default;
};

struct QuestionHash {
  std::size_t operator()(const Question& question) const {
    return std::hash<std::uint64_t>{}(question.token * 31 + question.attribute);
  }
};

struct Answered {
  Question question;
  AccessibilityValue answer;
};

class RememberedAccessibility final : public Accessibility {
 public:
  RememberedAccessibility(std::shared_ptr<Accessibility> live, std::shared_ptr<Recall> recall)
      : live_(std::move(live)), recall_(std::move(recall)) {
    recall_->compactions.emplace_back(
        [this] { transcript_ = std::vector<Answered>(transcript_.begin(), transcript_.end()); });
  }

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
    const Question question{element.token, attributeNumber(attribute)};
    // Every scan asks the same questions in the same order, so the one after the last answered
    // is most likely the one asked: a scan walks the transcript front to back.
    if (next_ < transcript_.size() && transcript_[next_].question == question) {
      return transcript_[next_++].answer;
    }
    auto [place, added] = places_.try_emplace(question, transcript_.size());
    if (added) {
      recall_->noteLiveQuestion();
      transcript_.push_back({question, live_->copyAttributeValue(element, attribute)});
    }
    next_ = place->second + 1;
    return transcript_[place->second].answer;
  }
  bool performAction(AccessibilityElement element, const std::string& action) override {
    return live_->performAction(element, action);
  }

 private:
  // The scan asks for a handful of attributes: comparing a name with those is cheaper than
  // hashing it with every question.
  std::size_t attributeNumber(const std::string& attribute) {
    auto known = std::ranges::find(attributeNames_, attribute);
    if (known != attributeNames_.end()) {
      return static_cast<std::size_t>(known - attributeNames_.begin());
    }
    attributeNames_.push_back(attribute);
    return attributeNames_.size() - 1;
  }

  std::shared_ptr<Accessibility> live_;
  std::shared_ptr<Recall> recall_;
  std::optional<bool> trusted_;
  std::unordered_map<std::int32_t, AccessibilityElement> applications_;
  std::vector<std::string> attributeNames_;
  // Every question in the order first asked, and where each stands in it.
  std::vector<Answered> transcript_;
  std::unordered_map<Question, std::size_t, QuestionHash> places_;
  std::size_t next_ = 0;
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

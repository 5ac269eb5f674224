#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace wrenfold {

// What the in-memory services share: whether the answers kept so far are meant to be all there
// is, and how many questions reached the live platform after that.
struct Recall {
  bool sealed = false;
  std::size_t lateQuestions = 0;
  // What each service does when sealed: lays the answers it kept out afresh, one after another in
  // the order they come, as a live platform hands over answers it has just made. Kept as first
  // asked, they lie scattered among everything else a first scan made, and reading them would
  // weigh on the figure.
  std::vector<std::function<void()>> compactions;

  void seal() {
    sealed = true;
    for (const auto& compact : compactions) compact();
  }

  // The answer kept under `key` in `answers`, asking `live` the first time.
  template <typename Answers, typename Key, typename Ask>
  const auto& answer(Answers& answers, const Key& key, Ask&& live) {
    auto found = answers.find(key);
    if (found == answers.end()) {
      noteLiveQuestion();
      found = answers.emplace(key, std::forward<Ask>(live)()).first;
    }
    return found->second;
  }

  // The one answer of a question without arguments.
  template <typename Answer, typename Ask>
  const Answer& answer(std::optional<Answer>& kept, Ask&& live) {
    if (!kept) {
      noteLiveQuestion();
      kept.emplace(std::forward<Ask>(live)());
    }
    return *kept;
  }

  void noteLiveQuestion() {
    if (sealed) ++lateQuestions;
  }
};

}  // namespace wrenfold

#pragma once

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace wrenfold {

// Which observable fields of a subject one operation changed. `Field` is an enum class of the
// fields, in declaration order, ending with `count`.
template <typename Field>
class FieldChanges {
 public:
  void add(Field field) { fields_.set(static_cast<std::size_t>(field)); }
  bool contains(Field field) const { return fields_.test(static_cast<std::size_t>(field)); }
  bool empty() const { return fields_.none(); }

 private:
  std::bitset<static_cast<std::size_t>(Field::count)> fields_;
};

// Whether the operation changed any of the fields an observer shows.
template <typename Field>
bool touchesAny(const FieldChanges<Field>& changes, std::initializer_list<Field> fields) {
  return std::ranges::any_of(fields, [&](Field field) { return changes.contains(field); });
}

// The observers of one subject, on one thread. Each operation of the subject opens a Scope;
// observers hear once, when the outermost scope ends, which fields the operation changed, and
// not at all when it changed none.
template <typename Field>
class ChangeNotifier {
 public:
  using Changes = FieldChanges<Field>;
  using Observer = std::function<void(const Changes&)>;
  using ObserverId = std::uint64_t;

  class Scope {
   public:
    explicit Scope(ChangeNotifier& notifier) : notifier_(notifier) { ++notifier_.scopeDepth_; }
    ~Scope() {
      if (--notifier_.scopeDepth_ == 0) notifier_.notify();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ChangeNotifier& notifier_;
  };

  ObserverId subscribe(Observer observer) {
    const ObserverId id = nextId_++;
    observers_.emplace_back(id, std::move(observer));
    return id;
  }

  void unsubscribe(ObserverId id) {
    std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
  }

  // Sets a field of the subject; the observers hear of it only when its value changed.
  template <typename T>
  void assign(T& field, T value, Field which) {
    if (field == value) return;
    field = std::move(value);
    changed(which);
  }

  // Outside every scope the observers hear of the change at once.
  void changed(Field field) {
    pending_.add(field);
    if (scopeDepth_ == 0) notify();
  }

 private:
  void notify() {
    if (pending_.empty()) return;
    const Changes changes = std::exchange(pending_, {});
    // An observer may unsubscribe (or subscribe) while being told; work on a copy.
    const auto observers = observers_;
    for (const auto& [id, observer] : observers) observer(changes);
  }

  std::vector<std::pair<ObserverId, Observer>> observers_;
  ObserverId nextId_ = 1;
  Changes pending_;
  int scopeDepth_ = 0;
};

// A subscription that ends with its owner, a view, and keeps the subject alive as long.
template <typename Subject>
class Observation {
 public:
  Observation(std::shared_ptr<Subject> subject, typename Subject::Observer observer)
      : subject_(std::move(subject)), id_(subject_->subscribe(std::move(observer))) {}
  ~Observation() { subject_->unsubscribe(id_); }
  Observation(const Observation&) = delete;
  Observation& operator=(const Observation&) = delete;

 private:
  std::shared_ptr<Subject> subject_;
  typename Subject::ObserverId id_;
};

}  // namespace wrenfold

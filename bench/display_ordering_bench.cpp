#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/key_hash.h"
#include "store/display_ordering.h"

namespace {

using wrenfold::MenuBarItemFields;
using wrenfold::MenuBarItemRecord;

constexpr int kItemCount = 1000;

std::vector<MenuBarItemRecord> makeItems() {
  std::vector<MenuBarItemRecord> items;
  for (int index = 0; index < kItemCount; ++index) {
    MenuBarItemFields fields;
    fields.id = "com.example.app" + std::to_string(index) + "::item-0";
    fields.bundleId = "com.example.app" + std::to_string(index);
    fields.x = 400.0 + (index * 7919 % kItemCount);
    fields.width = 24.0;
    items.emplace_back(std::move(fields));
  }
  return items;
}

std::vector<std::string> reversedKeys(const std::vector<MenuBarItemRecord>& items) {
  std::vector<std::string> keys;
  for (auto item = items.rbegin(); item != items.rend(); ++item) keys.push_back((*item)->id);
  return keys;
}

// Where each item of the scan order ends up in display order.
std::vector<std::size_t> displayPlaces(const std::vector<MenuBarItemRecord>& scanned,
                                       const std::vector<MenuBarItemRecord>& sorted) {
  std::vector<std::size_t> places;
  for (const MenuBarItemRecord& item : scanned) {
    places.push_back(static_cast<std::size_t>(std::ranges::find(sorted, item) - sorted.begin()));
  }
  return places;
}

// The store hands its items over to the sort and takes the sorted ones back, so each round
// moves them in, in the order of a fresh scan, rather than copying them.
void orderItemsWithFullUserOrder(benchmark::State& state) {
  auto items = makeItems();
  const auto orderedKeys = reversedKeys(items);
  // The store keeps these from one change of the order to the next.
  const auto orderedKeyHashes = wrenfold::keyHashesOf(orderedKeys);
  const std::vector<std::string> hiddenKeys = {items[3]->id, items[500]->id};
  const auto places =
      displayPlaces(items, wrenfold::orderItemsForDisplay(items, orderedKeys, hiddenKeys).items);
  for (auto _ : state) {
    auto lists =
        wrenfold::orderItemsForDisplay(std::move(items), orderedKeys, orderedKeyHashes, hiddenKeys);
    benchmark::DoNotOptimize(lists);
    // Putting the items back in scan order is the harness's work, not the sort's.
    state.PauseTiming();
    items.reserve(places.size());
    for (std::size_t place : places) items.push_back(std::move(lists.items[place]));
    state.ResumeTiming();
  }
}
BENCHMARK(orderItemsWithFullUserOrder);

struct PlainItem {
  int key;
  double x;
};

// The baseline: a stable sort of as many small structs on a precomputed integer key.
void stableSortOfPlainStructs(benchmark::State& state) {
  std::vector<PlainItem> plain;
  for (int index = 0; index < kItemCount; ++index) plain.push_back({kItemCount - index, 0.0});
  std::vector<PlainItem> copy;
  for (auto _ : state) {
    state.PauseTiming();
    copy = plain;
    state.ResumeTiming();
    std::stable_sort(copy.begin(), copy.end(),
                     [](const PlainItem& a, const PlainItem& b) { return a.key < b.key; });
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(stableSortOfPlainStructs);

}  // namespace

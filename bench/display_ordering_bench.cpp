#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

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

void orderItemsWithFullUserOrder(benchmark::State& state) {
  const auto items = makeItems();
  const auto orderedKeys = reversedKeys(items);
  const std::vector<std::string> hiddenKeys = {items[3]->id, items[500]->id};
  for (auto _ : state) {
    benchmark::DoNotOptimize(wrenfold::orderItemsForDisplay(items, orderedKeys, hiddenKeys));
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
  for (auto _ : state) {
    auto copy = plain;
    std::stable_sort(copy.begin(), copy.end(),
                     [](const PlainItem& a, const PlainItem& b) { return a.key < b.key; });
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(stableSortOfPlainStructs);

}  // namespace

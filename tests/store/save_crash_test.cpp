// The program killed at a random moment while it saves: what it leaves on disk must decode to a
// state it meant to write, never a mix of two nor a cut-off file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "capture/window_identity_cache.h"
#include "model/wrenfold_config.h"
#include "store/laptop_store_fixture.h"
#include "store/preset_views.h"

namespace wrenfold {
namespace {

constexpr int kKills = 200;
constexpr unsigned kSeed = 20261212;

// A configuration large enough that writing it takes many pages, so that a save that is not
// atomic would be caught half-written.
WrenfoldConfig bulkyConfig() {
  WrenfoldConfig config;
  for (int preset = 0; preset < 30; ++preset) {
    MenuBarPreset custom{.id = "custom-" + std::to_string(preset),
                         .name = "Evening set " + std::to_string(preset),
                         .category = "Custom"};
    for (int key = 0; key < 16; ++key) {
      custom.prioritizedKeys.push_back("com.example.app" + std::to_string(key) + "::item-0");
    }
    config.customPresets.push_back(std::move(custom));
  }
  return config;
}

class SaveCrashTest : public testing::LaptopStoreFixture {
 protected:
  // Runs `saveNext` in a child process over and over and kills the child at a random moment,
  // `kKills` times; each time the file at `path` must decode to one of the `written` states.
  template <typename State, typename Decode>
  void killWhileSaving(const std::function<void()>& saveNext, const std::string& path,
                       Decode decode, const std::vector<State>& written) {
    ASSERT_NO_FATAL_FAILURE(expectOneOf(path, decode, written));
    const auto cycleStart = std::chrono::steady_clock::now();
    saveNext();
    const auto oneSave = std::chrono::steady_clock::now() - cycleStart;
    // Kills land anywhere within a few saves: in the encoding, the write, the rename.
    std::uniform_int_distribution<long> delayMicroseconds(
        0, 3 * std::chrono::duration_cast<std::chrono::microseconds>(oneSave).count());
    std::mt19937 random(kSeed);
    for (int kill = 0; kill < kKills; ++kill) {
      SCOPED_TRACE("kill " + std::to_string(kill));
      const pid_t child = forkSaver(saveNext);
      ASSERT_GT(child, 0);
      std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
      ASSERT_EQ(::kill(child, SIGKILL), 0);
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
          << "the saving child ended on its own with status " << status;
      ASSERT_NO_FATAL_FAILURE(expectOneOf(path, decode, written));
    }
  }

 private:
  // The child runs by the time this returns, so that the delay before a kill is spent saving
  // rather than starting the process.
  static pid_t forkSaver(const std::function<void()>& saveNext) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ready[0]);
      const char started = 1;
      if (::write(ready[1], &started, 1) != 1) ::_exit(1);
      for (;;) saveNext();
    }
    ::close(ready[1]);
    char started = 0;
    const bool running = child > 0 && ::read(ready[0], &started, 1) == 1;
    ::close(ready[0]);
    if (child > 0 && !running) ::waitpid(child, nullptr, 0);
    return running ? child : -1;
  }

  template <typename State, typename Decode>
  void expectOneOf(const std::string& path, Decode decode, const std::vector<State>& written) {
    const std::optional<std::string> text = platform_.files->readFile(path);
    ASSERT_TRUE(text.has_value());
    const std::optional<State> onDisk = decode(*text);
    ASSERT_TRUE(onDisk.has_value()) << text->size() << " bytes do not decode";
    ASSERT_NE(std::ranges::find(written, *onDisk), written.end());
  }
};

TEST_F(SaveCrashTest, AConfigurationSaveCutShortLeavesOneOfTheWrittenConfigurations) {
  auto store = startStoreWithConfig(encodeWrenfoldConfig(bulkyConfig()));
  // Taking a favourite out and making another one visits four configurations.
  std::vector<MenuBarPreset> toggled;
  for (const MenuBarPreset& preset : allPresets(store->config())) {
    if (preset.id == "teaching-clean" || preset.id == "custom-7") toggled.push_back(preset);
  }
  ASSERT_EQ(toggled.size(), 2u);
  std::size_t step = 0;
  auto saveNext = [&] { store->toggleFavoritePreset(toggled[step++ % 2]); };
  std::vector<WrenfoldConfig> written;
  for (int save = 0; save < 8; ++save) {
    saveNext();
    written.push_back(store->config());
  }
  ASSERT_EQ(written[3], written[7]);
  killWhileSaving(
      saveNext, store->configURL(),
      [](std::string_view text) { return decodeWrenfoldConfig(text); }, written);
}

TEST_F(SaveCrashTest, AWindowMapSaveCutShortLeavesOneOfTheWrittenMaps) {
  auto store = startStore();
  // An item whose Accessibility title changes between scans gives the map two states.
  const std::uint32_t retitled = world([](const sim::World& w) {
    auto item = std::ranges::find_if(w.statusItems, [](const sim::SimStatusItem& candidate) {
      return !candidate.fixedRight && !candidate.createdByProgram &&
             candidate.spec.hasAccessibilityElement && !candidate.spec.axTitle.empty();
    });
    return item == w.statusItems.end() ? 0u : item->windowNumber;
  });
  ASSERT_NE(retitled, 0u);
  std::size_t step = 0;
  auto saveNext = [&] {
    const std::string title = step++ % 2 == 0 ? "Left" : "Right";
    world([&](sim::World& w) {
      for (sim::SimStatusItem& item : w.statusItems) {
        if (item.windowNumber == retitled) item.spec.axTitle = title;
      }
    });
    store->scanMenuBar(false);
  };
  std::vector<WindowIdentityMap> written;
  for (int save = 0; save < 4; ++save) {
    saveNext();
    written.push_back(store->windowIdentityMap());
  }
  ASSERT_NE(written[2], written[3]);
  ASSERT_EQ(written[1], written[3]);
  killWhileSaving(saveNext, store->windowMapURL(), decodeWindowIdentityMap, written);
}

}  // namespace
}  // namespace wrenfold

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/image.h"

namespace wrenfold {

// kCGWindowBounds: each entry may be missing from the dictionary.
struct WindowBounds {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> width;
  std::optional<double> height;
  friend bool operator==(const WindowBounds&, const WindowBounds&) = default;
};

// One dictionary of the window list. Every key may be missing, and a value of an unexpected
// type reads as missing: the scan has a rule for each case.
struct WindowInfo {
  std::optional<std::int64_t> windowNumber;  // kCGWindowNumber
  std::optional<std::int64_t> ownerPid;      // kCGWindowOwnerPID
  std::optional<std::string> ownerName;      // kCGWindowOwnerName
  std::optional<std::string> name;           // kCGWindowName
  std::optional<std::int64_t> layer;         // kCGWindowLayer
  std::optional<WindowBounds> bounds;        // kCGWindowBounds
  std::optional<std::int64_t> isOnscreen;    // kCGWindowIsOnscreen read as an integer
  friend bool operator==(const WindowInfo&, const WindowInfo&) = default;
};

inline constexpr std::int64_t kStatusItemWindowLayer = 25;

// Read by the scan on the main thread and, at the same time, by an apply's background task
// between its drags: it must be safe from any thread. Each call blocks on the window server.
class WindowList {
 public:
  virtual ~WindowList() = default;
  // CGWindowListCopyWindowInfo(kCGWindowListOptionAll, kCGNullWindowID): every window, on screen
  // or not (a status item pushed off the bar stands at negative x, kCGWindowIsOnscreen 0);
  // absent when the window server gives no list.
  [[nodiscard]] virtual std::optional<std::vector<WindowInfo>> copyWindowInfo() = 0;
};

// Called by the scan on the main thread only; a capture blocks on the window server.
class WindowImages {
 public:
  virtual ~WindowImages() = default;
  // Whether CGWindowListCreateImage could be looked up; when not, every capture is absent.
  [[nodiscard]] virtual bool isCaptureAvailable() = 0;
  // The picture of one window at the display's backing scale; absent on any failure.
  [[nodiscard]] virtual std::optional<Image> createWindowImage(std::uint32_t windowNumber) = 0;
};

}  // namespace wrenfold

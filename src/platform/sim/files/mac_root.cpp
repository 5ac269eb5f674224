#include "platform/sim/files/mac_root.h"

#include <algorithm>
#include <deque>
#include <system_error>
#include <utility>
#include <vector>

namespace wrenfold::sim {
namespace {

namespace fs = std::filesystem;

// The limit macOS puts on links followed while resolving one path (MAXSYMLINKS).
constexpr int kMaxLinkHops = 32;

std::deque<std::string> splitComponents(std::string_view path) {
  std::deque<std::string> components;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end > start) {
      components.emplace_back(path.substr(start, end - start));
    }
    start = end + 1;
  }
  return components;
}

// Applies one component to the components resolved so far; false when ".." climbs above "/".
bool applyComponent(std::vector<std::string>& resolved, const std::string& component) {
  if (component == ".") {
    return true;
  }
  if (component == "..") {
    if (resolved.empty()) {
      return false;
    }
    resolved.pop_back();
    return true;
  }
  resolved.push_back(component);
  return true;
}

fs::path join(const fs::path& base, const std::vector<std::string>& components) {
  fs::path joined = base;
  for (const auto& component : components) {
    joined /= component;
  }
  return joined;
}

std::optional<fs::path> linkTarget(const fs::path& hostPath) {
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(hostPath, error))) {
    return std::nullopt;
  }
  fs::path target = fs::read_symlink(hostPath, error);
  if (error) {
    return std::nullopt;
  }
  return target;
}

}  // namespace

std::optional<std::string> normalizeMacPath(std::string_view path) {
  if (path.empty() || path.front() != '/' || path.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  std::vector<std::string> resolved;
  for (const auto& component : splitComponents(path)) {
    if (!applyComponent(resolved, component)) {
      return std::nullopt;
    }
  }
  std::string normalized;
  for (const auto& component : resolved) {
    normalized += '/' + component;
  }
  return normalized.empty() ? "/" : normalized;
}

MacRoot::MacRoot(std::filesystem::path hostRoot)
    : hostRoot_(fs::absolute(std::move(hostRoot)).lexically_normal()) {
  if (!hostRoot_.has_filename()) {
    hostRoot_ = hostRoot_.parent_path();
  }
}

std::optional<fs::path> MacRoot::toHost(std::string_view macPath, FinalLink finalLink) const {
  const auto normalized = normalizeMacPath(macPath);
  if (!normalized) {
    return std::nullopt;
  }
  std::deque<std::string> pending = splitComponents(*normalized);
  std::vector<std::string> resolved;
  int hops = 0;
  while (!pending.empty()) {
    const std::string component = std::move(pending.front());
    pending.pop_front();
    if (!applyComponent(resolved, component)) {
      return std::nullopt;
    }
    const bool keepLink = pending.empty() && finalLink == FinalLink::keep;
    if (component == "." || component == ".." || keepLink) {
      continue;
    }
    const auto target = linkTarget(join(hostRoot_, resolved));
    if (!target) {
      continue;
    }
    if (++hops > kMaxLinkHops) {
      return std::nullopt;
    }
    resolved.pop_back();
    if (target->is_absolute()) {
      resolved.clear();
    }
    const auto targetComponents = splitComponents(target->string());
    pending.insert(pending.begin(), targetComponents.begin(), targetComponents.end());
  }
  return join(hostRoot_, resolved);
}

}  // namespace wrenfold::sim

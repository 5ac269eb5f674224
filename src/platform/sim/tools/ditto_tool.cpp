#include "platform/sim/tools/ditto_tool.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

#include "platform/sim/processes/host_process.h"
#include "platform/sim/tools/zip_entries.h"

namespace wrenfold::sim {
namespace {

namespace fs = std::filesystem;

constexpr int kFailure = 1;
constexpr char kUnzip[] = "/usr/bin/unzip";

std::vector<std::string> componentsOf(std::string_view name) {
  std::vector<std::string> components;
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    if (end > start && name.substr(start, end - start) != ".") {
      components.emplace_back(name.substr(start, end - start));
    }
    start = end + 1;
  }
  return components;
}

// Backslashes count too: the extractor takes them for separators in archives made elsewhere.
bool staysInside(std::string_view name) {
  if (name.empty() || name.front() == '/' ||
      name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) {
    return false;
  }
  for (const auto& component : componentsOf(name)) {
    if (component == "..") {
      return false;
    }
  }
  return true;
}

// The first `count` components as one relative path, the form archived links are kept in.
std::string joined(const std::vector<std::string>& components, std::size_t count) {
  std::string path;
  for (std::size_t i = 0; i < count; ++i) {
    path += (i ? "/" : "") + components[i];
  }
  return path;
}

std::string canonicalName(std::string_view name) {
  const auto components = componentsOf(name);
  return joined(components, components.size());
}

bool passesThroughArchivedLink(std::string_view name, const std::set<std::string>& links) {
  const auto components = componentsOf(name);
  for (std::size_t count = 1; count < components.size(); ++count) {
    if (links.contains(joined(components, count))) {
      return true;
    }
  }
  return false;
}

bool passesThroughExistingLink(std::string_view name, const fs::path& destination) {
  fs::path path = destination;
  for (const auto& component : componentsOf(name)) {
    path /= component;
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(path, error))) {
      return true;
    }
  }
  return false;
}

std::optional<std::string> firstEscapingEntry(const std::vector<ZipEntry>& entries,
                                              const fs::path& destination) {
  std::set<std::string> links;
  for (const auto& entry : entries) {
    if (entry.isSymbolicLink) {
      links.insert(canonicalName(entry.centralName));
      links.insert(canonicalName(entry.localName));
    }
  }
  for (const auto& entry : entries) {
    for (const std::string& name : {entry.centralName, entry.localName}) {
      if (!staysInside(name) || passesThroughArchivedLink(name, links) ||
          passesThroughExistingLink(name, destination)) {
        return name;
      }
    }
  }
  return std::nullopt;
}

// The extractor would read these in the archive's own path as a pattern of files to open.
bool isPattern(const fs::path& path) {
  return path.string().find_first_of("*?[") != std::string::npos;
}

}  // namespace

int runDitto(SimulatedMac& mac, const std::vector<std::string>& arguments) {
  if (arguments.size() != 4 || arguments[0] != "-x" || arguments[1] != "-k") {
    return kFailure;
  }
  const std::string& archive = arguments[2];
  const std::string& destination = arguments[3];
  SimFileSystem& files = mac.files();
  const auto bytes = files.readFile(archive);
  const auto entries = bytes ? readZipEntries(*bytes) : std::nullopt;
  const auto archiveHost = files.root().toHost(archive);
  if (!entries || !archiveHost || !files.createDirectories(destination)) {
    return kFailure;
  }
  const auto destinationHost = files.root().toHost(destination);
  if (!destinationHost) {
    return kFailure;
  }
  if (const auto escaping = firstEscapingEntry(*entries, *destinationHost)) {
    mac.record("ditto-refused", {archive, *escaping});
    return kFailure;
  }
  if (isPattern(*archiveHost)) {
    mac.record("ditto-refused", {archive});
    return kFailure;
  }
  const auto status =
      runHostProgram(kUnzip, {"-q", "-o", archiveHost->string(), "-d", destinationHost->string()});
  // The extractor's 1 is a warning after a complete extraction.
  return status && *status <= 1 ? 0 : kFailure;
}

}  // namespace wrenfold::sim

#include "system/launch_agents.h"

#include <algorithm>
#include <string_view>

#include "base/ascii_case.h"
#include "system/app_bundle.h"

namespace wrenfold {
namespace {

constexpr std::string_view kSystemLaunchAgents = "/Library/LaunchAgents";
constexpr std::string_view kSystemLaunchDaemons = "/Library/LaunchDaemons";
// A bundle identifier this short would match far too many files.
constexpr std::size_t kLongestUnusableBundleId = 5;

// Vendors whose agents are named after the company rather than after the application.
struct VendorRow {
  std::string_view bundleNeedle;
  std::string_view appNameNeedle;  // empty: the application name is not looked at
  std::vector<std::string_view> tokens;
};

const std::vector<VendorRow>& vendorRows() {
  static const std::vector<VendorRow> rows = {
      {"epson", "epson", {"com.epson."}},
      {"adobe", "creative cloud", {"com.adobe."}},
      {"google.drivefs", "google drive", {"com.google.drivefs", "com.google.keystone"}},
      {"uaudio", "ua ", {"com.uaudio."}},
      {"1password", "", {"1password"}},
      {"bitwarden", "", {"bitwarden"}},
      {"raycast", "", {"raycast"}},
      {"maccy", "", {"maccy"}},
      {"ollama", "", {"ollama"}},
      {"dropbox", "", {"dropbox"}},
      {"tailscale", "", {"tailscale"}},
      {"sophos", "", {"sophos"}},
  };
  return rows;
}

bool contains(std::string_view text, std::string_view needle) {
  return text.find(needle) != std::string_view::npos;
}

std::vector<std::string> searchTokens(const MenuBarItemFields& item) {
  const std::string bundleId = asciiLowercased(item.bundleId);
  const std::string appName = asciiLowercased(item.appName);
  std::vector<std::string> tokens;
  if (bundleId.size() > kLongestUnusableBundleId && !bundleId.starts_with("com.apple.") &&
      !bundleId.starts_with("pid-")) {
    tokens.push_back(bundleId);
  }
  for (const VendorRow& row : vendorRows()) {
    if (contains(bundleId, row.bundleNeedle) ||
        (!row.appNameNeedle.empty() && contains(appName, row.appNameNeedle))) {
      tokens.insert(tokens.end(), row.tokens.begin(), row.tokens.end());
    }
  }
  return tokens;
}

// A missing or mistyped key counts as empty text.
std::string lowercasedString(const PropertyList::Dictionary& agent, const std::string& key) {
  const auto value = agent.find(key);
  const std::string* text = value == agent.end() ? nullptr : value->second.asString();
  return text ? asciiLowercased(*text) : std::string();
}

// The arguments joined with single spaces, lower-cased; empty unless every one is text.
std::string joinedArguments(const PropertyList::Dictionary& agent) {
  const auto value = agent.find("ProgramArguments");
  const PropertyList::Array* list = value == agent.end() ? nullptr : value->second.asArray();
  if (!list || !std::ranges::all_of(*list, [](const PropertyList& v) { return v.asString(); })) {
    return {};
  }
  std::string joined;
  for (const PropertyList& argument : *list) {
    if (&argument != &list->front()) {
      joined += ' ';
    }
    joined += *argument.asString();
  }
  return asciiLowercased(joined);
}

class AgentMatcher {
 public:
  AgentMatcher(FileSystem& files, std::vector<std::string> tokens, std::string topLevelPath)
      : files_(files), tokens_(std::move(tokens)), topLevelPath_(std::move(topLevelPath)) {}

  bool matches(const std::string& agentPath) const {
    const std::string name = lastPathComponent(agentPath);
    if (asciiLowercased(pathExtension(name)) != "plist") {
      return false;
    }
    if (holdsToken(asciiLowercased(name))) {
      return true;
    }
    const auto agent = files_.readPropertyListDictionary(agentPath);
    if (!agent) {
      return false;
    }
    const std::string program = lowercasedString(*agent, "Program");
    const std::string arguments = joinedArguments(*agent);
    if (!topLevelPath_.empty() &&
        (contains(program, topLevelPath_) || contains(arguments, topLevelPath_))) {
      return true;
    }
    return holdsToken(lowercasedString(*agent, "Label")) || holdsToken(program) ||
           holdsToken(arguments);
  }

 private:
  bool holdsToken(std::string_view text) const {
    return std::ranges::any_of(tokens_,
                               [&](const std::string& token) { return contains(text, token); });
  }

  FileSystem& files_;
  std::vector<std::string> tokens_;
  std::string topLevelPath_;
};

std::vector<std::string> findMatchingJobs(FileSystem& files, const MenuBarItemFields& item,
                                          const std::optional<std::string>& topLevelAppURL,
                                          const std::vector<std::string>& directories) {
  const AgentMatcher matcher(files, searchTokens(item),
                             asciiLowercased(topLevelAppURL.value_or("")));
  std::vector<std::string> found;
  for (const std::string& directory : directories) {
    auto entries = files.contentsOfDirectory(directory).value_or(std::vector<std::string>{});
    std::ranges::sort(entries);
    for (const std::string& entry : entries) {
      if (matcher.matches(entry) && std::ranges::find(found, entry) == found.end()) {
        found.push_back(entry);
      }
    }
  }
  return found;
}

}  // namespace

std::vector<std::string> findMatchingLaunchAgents(
    FileSystem& files, const MenuBarItemFields& item,
    const std::optional<std::string>& topLevelAppURL) {
  return findMatchingJobs(
      files, item, topLevelAppURL,
      {files.homeDirectory() + "/Library/LaunchAgents", std::string(kSystemLaunchAgents)});
}

std::vector<std::string> findMatchingLaunchDaemons(
    FileSystem& files, const MenuBarItemFields& item,
    const std::optional<std::string>& topLevelAppURL) {
  return findMatchingJobs(files, item, topLevelAppURL, {std::string(kSystemLaunchDaemons)});
}

void bootOutLaunchAgent(ExternalTools& tools, std::uint32_t userId, const std::string& agentPath) {
  tools.runAndWait("/bin/launchctl", {"bootout", "gui/" + std::to_string(userId), agentPath});
}

}  // namespace wrenfold

#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/sim/scenario/scenario_json.h"
#include "platform/sim/world.h"

namespace wrenfold::sim {

using PreferenceScope = std::map<std::string, std::map<std::string, PreferenceValue>>;

// The user's short name must be one path component: it names the home folder.
void readUser(const JsonValue& value, World& world);
Json writeUser(const World& world);

ScreenState readScreen(const JsonValue& value);
Json writeScreen(const ScreenState& screen);

void readAccessibility(const JsonValue& value, World& world);
Json writeAccessibility(const World& world);

// Which system services answer: the window list, window capture and synthetic events.
void readServices(const JsonValue& value, World& world);
Json writeServices(const World& world);

// Domain to key to value.
PreferenceScope readPreferenceScope(const JsonValue& value);
Json writePreferenceScope(const PreferenceScope& scope);

std::vector<LaunchdJob> readLaunchdJobs(const JsonValue& value, const std::string& home);
Json writeLaunchdJobs(const std::vector<LaunchdJob>& jobs);

std::vector<LoginItemEntry> readLoginItems(const JsonValue& value, const std::string& home);
Json writeLoginItems(const std::vector<LoginItemEntry>& items);

std::vector<std::string> readProtectedPaths(const JsonValue& value, const std::string& home);
Json writeProtectedPaths(const std::vector<std::string>& paths);

std::vector<AlertAnswer> readAlertAnswers(const JsonValue& value);
Json writeAlertAnswers(const std::vector<AlertAnswer>& answers);

// A gesture in progress (a Command-drag, a press waiting for its release) must be on one of the
// world's status items.
std::uint32_t readStatusItemWindow(const JsonValue& value, const World& world);
HeldItem readHeldItem(const JsonValue& value, const World& world);
Json writeHeldItem(const HeldItem& held);

std::vector<SimEvent> readEvents(const JsonValue& value);
Json writeEvents(const std::vector<SimEvent>& events);

}  // namespace wrenfold::sim

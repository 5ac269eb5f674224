#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "platform/sim/world.h"

namespace wrenfold::sim {

SimStatusItem* findStatusItem(World& world, std::uint32_t windowNumber);
const SimStatusItem* findStatusItem(const World& world, std::uint32_t windowNumber);

// The visible, on-screen status item under a point of the menu bar, if any.
const SimStatusItem* statusItemAt(const World& world, Point point);

// The running process with this pid, including this program, which need not be listed among
// the applications.
bool isProcessRunning(const World& world, std::int32_t pid);

// What the window server calls a process: its application's name; absent for unknown pids.
std::optional<std::string> processName(const World& world, std::int32_t pid);

// The preferences domain of the process that owns a status item; absent for unknown pids.
std::optional<std::string> preferencesDomainOfProcess(const World& world, std::int32_t pid);

// A short name for an item in the event log: its window title, else its autosave name, else
// its window number.
std::string describeStatusItem(const SimStatusItem& item);

// Points as the event log writes them: "852", "-24.5".
std::string formatPoints(double points);

}  // namespace wrenfold::sim

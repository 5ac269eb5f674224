#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/host_processes.h"
#include "platform/sim/files/sim_file_system.h"
#include "platform/sim/notification_center.h"
#include "platform/sim/window_server/status_item_actions.h"
#include "platform/sim/world.h"
#include "platform/time.h"

namespace wrenfold::sim {

// One coherent simulated Mac: its world, its files and its clock. The program's main thread and
// its background work both reach it through the service adapters, so the world is only ever
// touched under one lock.
class SimulatedMac {
 public:
  // `root` is the directory standing for the Mac's "/"; `time` must provide all three services.
  // Throws std::invalid_argument when a time service is missing or the user name is not one
  // path component.
  SimulatedMac(std::filesystem::path root, World world, TimeServices time);
  SimulatedMac(const SimulatedMac&) = delete;
  SimulatedMac& operator=(const SimulatedMac&) = delete;

  // Runs `access` with the world locked and returns what it returns. It must not call back into
  // this object (the lock is not recursive) nor keep a reference to the world past its return.
  // An access that can only read (one that takes a const World) is not a change.
  template <typename Access>
  decltype(auto) withWorld(Access&& access) {
    const ChangeNotice notice(*this, !std::is_invocable_v<Access, const World&>);
    std::lock_guard lock(mutex_);
    return std::forward<Access>(access)(world_);
  }

  // Called after every access that may have changed the world and after every recorded event,
  // on the thread that made it and outside the world's lock, so that whoever shows or saves the
  // world needs no polling. It must be quick and must not call back into this object.
  using ChangeObserver = std::function<void()>;
  std::uint64_t observeChanges(ChangeObserver observer);
  // Once this returns, the observer is not running and never runs again.
  void stopObservingChanges(std::uint64_t id);

  // Given the world just before anything is moved into the Trash. Whoever keeps the world on
  // disk writes it there, so a program killed right after the move leaves a world that already
  // holds what came before it (processes quit, jobs unloaded), as a real Mac would. When it
  // returns false the item stays where it is.
  using WorldKeeper = std::function<bool(const World&)>;
  void keepWorldBeforeTrashing(WorldKeeper keeper);

  // The processes of the machine it runs on, which run the program's instances recorded in the
  // world. Until one is given, no process of this machine counts as an instance.
  void useHostProcesses(std::shared_ptr<HostProcesses> processes) {
    hostProcesses_ = std::move(processes);
  }
  HostProcesses& hostProcesses() const { return *hostProcesses_; }

  // Appends to the event log, stamped with the Mac's current time.
  void record(std::string kind, std::vector<std::string> detail = {});

  const TimeServices& time() const { return time_; }
  SimFileSystem& files() { return files_; }
  // Shared by every program instance on this Mac, as the distributed centre is.
  NotificationCenter& notificationCenter() { return notificationCenter_; }
  // The program's own status-item buttons: what clicking one of them runs.
  StatusItemActions& statusItemActions() { return statusItemActions_; }

 private:
  // The Trash takes nothing inside the world's protected paths (a refusal is logged), nor
  // anything before the world is kept.
  bool mayTrash(const std::string& path, const std::filesystem::path& hostPath);

  // Tells the observers when it goes, after the world's lock has been released.
  class ChangeNotice {
   public:
    ChangeNotice(SimulatedMac& mac, bool changes) : mac_(mac), changes_(changes) {}
    ~ChangeNotice() {
      if (changes_) mac_.notifyChanged();
    }
    ChangeNotice(const ChangeNotice&) = delete;
    ChangeNotice& operator=(const ChangeNotice&) = delete;

   private:
    SimulatedMac& mac_;
    bool changes_;
  };
  void notifyChanged();

  std::mutex mutex_;
  World world_;
  WorldKeeper worldKeeper_;
  std::mutex observersMutex_;
  std::map<std::uint64_t, ChangeObserver> changeObservers_;
  std::uint64_t nextObserverId_ = 1;
  TimeServices time_;
  SimFileSystem files_;
  StatusItemActions statusItemActions_;
  NotificationCenter notificationCenter_;
  std::shared_ptr<HostProcesses> hostProcesses_;
};

}  // namespace wrenfold::sim

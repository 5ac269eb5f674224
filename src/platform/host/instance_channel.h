#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/host/own_thread_deleter.h"
#include "platform/notifications.h"

class QLocalServer;

namespace wrenfold::host {

struct ChannelObservers;

// The notification centre shared by the instances of this program that run on one data
// directory, over local sockets in the user's runtime directory. Each observing instance
// listens on a socket of its own; posting writes the name to all of them, so when post returns
// the notification has reached every running observer, this instance's included. Instances on
// other data directories, and other users' instances, never hear each other. Sockets left behind
// by instances that were killed are removed by the next post.
class InstanceChannel final : public Notifications {
 public:
  explicit InstanceChannel(const std::filesystem::path& dataDirectory);
  ~InstanceChannel() override;
  InstanceChannel(const InstanceChannel&) = delete;
  InstanceChannel& operator=(const InstanceChannel&) = delete;

  // Whether an instance other than this process listens on `dataDirectory`: a glance at the
  // sockets, for a program deciding before it has started whether another copy runs.
  static bool othersListen(const std::filesystem::path& dataDirectory);

  // Any thread may post; it waits for each observer's socket to take the name, briefly.
  void post(const std::string& name) override;
  // Starts listening on the first call. Call it on the thread that runs the Qt event loop; the
  // handlers run there.
  void observe(const std::string& name, std::function<void()> handler) override;

 private:
  void listen();

  std::filesystem::path directory_;
  std::shared_ptr<ChannelObservers> observers_;
  OwnThreadPtr<QLocalServer> server_;
};

}  // namespace wrenfold::host

#include "host/instance_channel_child.h"

#include <QCoreApplication>
#include <cstdio>

#include "platform/host/instance_channel.h"

namespace wrenfold::host::testing {

int runInstanceChannelChild(const char* dataDirectory) {
  InstanceChannel channel(dataDirectory);
  channel.observe(kChildNotification, [] {
    std::puts("received");
    std::fflush(stdout);
    QCoreApplication::exit(0);
  });
  std::puts("listening");
  std::fflush(stdout);
  return QCoreApplication::exec();
}

}  // namespace wrenfold::host::testing

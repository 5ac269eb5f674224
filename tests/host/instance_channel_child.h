#pragma once

namespace wrenfold::host::testing {

// The argument that makes the test binary act as another instance of the program: it observes
// kChildNotification on the data directory given next, prints "listening", and on receiving
// the notification prints "received" and exits with status 0.
inline constexpr const char* kChildArgument = "--instance-channel-child";
inline constexpr const char* kChildNotification = "com.emberline.wrenfold.activateWindow";

int runInstanceChannelChild(const char* dataDirectory);

}  // namespace wrenfold::host::testing

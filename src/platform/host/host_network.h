#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/host/own_thread_deleter.h"
#include "platform/network.h"
#include "platform/time.h"

class QNetworkAccessManager;

namespace wrenfold::host {

// How long a transfer may go without receiving anything before it fails, how long it may take
// in all however slowly the bytes trickle in, and how large its body may grow.
struct NetworkTimeouts {
  Seconds request{8.0};
  Seconds download{60.0};
  Seconds requestInAll{30.0};
  Seconds downloadInAll{900.0};
  std::int64_t largestResponse = 1 << 20;                // a manifest is a few kilobytes
  std::int64_t largestDownload = std::int64_t{1} << 29;  // 512 MiB, far above any app archive
};

// HTTP and HTTPS over Qt's network access; other schemes are refused. Redirects are followed,
// except from HTTPS to HTTP. An answer of the server is not an error, whatever its status:
// `error` says that no complete answer arrived (refused, unreachable, timed out, cut off).
// Any thread may start a transfer. Transfers run on the thread that created this object, which
// must run an event loop, and always complete there later, never inside the call that started
// them. Transfers still running when this object is destroyed are abandoned without completing.
class HostNetwork final : public Network {
 public:
  explicit HostNetwork(NetworkTimeouts timeouts = {});
  ~HostNetwork() override;
  HostNetwork(const HostNetwork&) = delete;
  HostNetwork& operator=(const HostNetwork&) = delete;

  void request(const std::string& url, std::function<void(HttpResponse)> completion) override;
  // Saves the body, error pages included, to a new file in the system's temporary directory;
  // the file then belongs to the caller. A transfer that fails leaves no file behind. Progress
  // is reported only while the server has announced the body's length.
  void download(const std::string& url, std::function<void(double fraction)> progress,
                std::function<void(DownloadResult)> completion) override;

 private:
  NetworkTimeouts timeouts_;
  OwnThreadPtr<QNetworkAccessManager> manager_;
};

}  // namespace wrenfold::host

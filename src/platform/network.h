#pragma once

#include <functional>
#include <optional>
#include <string>

namespace wrenfold {

// An answer of the server is a success whatever its status: `error` says that no complete
// answer arrived (refused, unreachable, timed out, cut off, not an http or https URL).
struct HttpResponse {
  int statusCode = 0;  // 0 when no response arrived
  std::string body;
  std::string error;  // empty on success
};

struct DownloadResult {
  int statusCode = 0;
  // A Mac path in FileSystem::temporaryDirectory(), where the file service and the tools reach
  // it; the file then belongs to the caller. The body is saved whatever the status. Absent, with
  // `error` set and no file left behind, when the transfer failed.
  std::optional<std::string> filePath;
  std::string error;
};

// Requests and downloads over HTTP or HTTPS, started on the main thread. Nothing blocks: each call
// returns at once and its completion runs later on the main queue, never inside the call, once,
// unless the service is destroyed first. Progress, on the main queue too, is reported only while
// the server has announced the body's length, and may never be.
class Network {
 public:
  virtual ~Network() = default;
  virtual void request(const std::string& url, std::function<void(HttpResponse)> completion) = 0;
  virtual void download(const std::string& url, std::function<void(double fraction)> progress,
                        std::function<void(DownloadResult)> completion) = 0;
};

}  // namespace wrenfold

#pragma once

#include <functional>
#include <optional>
#include <string>

namespace wrenfold {

struct HttpResponse {
  int statusCode = 0;  // 0 when no response arrived
  std::string body;
  std::string error;  // empty on success
};

struct DownloadResult {
  int statusCode = 0;
  std::optional<std::string> filePath;  // where the downloaded file was saved
  std::string error;
};

// Requests complete asynchronously; completions run on the main queue.
class Network {
 public:
  virtual ~Network() = default;
  virtual void request(const std::string& url, std::function<void(HttpResponse)> completion) = 0;
  virtual void download(const std::string& url, std::function<void(double fraction)> progress,
                        std::function<void(DownloadResult)> completion) = 0;
};

}  // namespace wrenfold

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/network.h"
#include "platform/time.h"

namespace wrenfold::testing {

// A network whose answers a test sets by URL (404 for the rest), completing on the main queue
// as the port promises. It writes down every request; downloads always fail.
class ScriptedNetwork final : public Network {
 public:
  explicit ScriptedNetwork(std::shared_ptr<MainQueue> mainQueue)
      : mainQueue_(std::move(mainQueue)) {}

  void answer(const std::string& url, HttpResponse response) {
    answers_[url] = std::move(response);
  }

  void request(const std::string& url, std::function<void(HttpResponse)> completion) override {
    requests.push_back(url);
    const auto found = answers_.find(url);
    HttpResponse response = found != answers_.end() ? found->second : HttpResponse{404, "missing"};
    mainQueue_->post([completion = std::move(completion), response = std::move(response)] {
      completion(response);
    });
  }
  void download(const std::string& url, std::function<void(double)>,
                std::function<void(DownloadResult)> completion) override {
    requests.push_back(url);
    mainQueue_->post([completion = std::move(completion)] {
      completion(DownloadResult{0, std::nullopt, "no downloads here"});
    });
  }

  std::vector<std::string> requests;

 private:
  std::shared_ptr<MainQueue> mainQueue_;
  std::map<std::string, HttpResponse> answers_;
};

}  // namespace wrenfold::testing

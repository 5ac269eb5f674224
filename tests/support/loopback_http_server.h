#pragma once

#include <QTcpServer>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace wrenfold::host::testing {

struct CannedResponse {
  int status = 200;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  bool silent = false;  // takes the request and never answers
  // Announces a body of 900 bytes and sends one of them every 50 ms, so that the
  // transfer never stalls and never ends.
  bool trickles = false;
};

// An HTTP/1.1 responder on 127.0.0.1 for the network tests, served by the test's event loop.
// Each path answers with its canned response; other paths answer 404.
class LoopbackHttpServer {
 public:
  LoopbackHttpServer();

  void respond(const std::string& path, CannedResponse response);
  std::string url(const std::string& path) const;

 private:
  void answer(QTcpSocket& socket, const std::string& path);

  QTcpServer server_;
  std::map<std::string, CannedResponse> responses_;
};

// A loopback URL where nothing listens.
std::string refusingUrl();

}  // namespace wrenfold::host::testing

#include "support/loopback_http_server.h"

#include <QByteArray>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <stdexcept>

namespace wrenfold::host::testing {
namespace {

std::string requestPath(const QByteArray& head) {
  const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
  return requestLine.size() >= 2 ? requestLine[1].toStdString() : std::string();
}

QByteArray message(const CannedResponse& response) {
  QByteArray text = "HTTP/1.1 " + QByteArray::number(response.status) + " Canned\r\n";
  text += "Content-Length: " + QByteArray::number(qsizetype(response.body.size())) + "\r\n";
  text += "Connection: close\r\n";
  for (const auto& [name, value] : response.headers) {
    text += QByteArray::fromStdString(name + ": " + value + "\r\n");
  }
  return text + "\r\n" + QByteArray::fromStdString(response.body);
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
  if (!server_.listen(QHostAddress::LocalHost)) {
    throw std::runtime_error("cannot listen on the loopback interface");
  }
  QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      auto head = std::make_shared<QByteArray>();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head] {
        *head += socket->readAll();
        if (!head->contains("\r\n\r\n")) return;
        answer(*socket, requestPath(*head));
        head->clear();
      });
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

void LoopbackHttpServer::respond(const std::string& path, CannedResponse response) {
  responses_[path] = std::move(response);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
}

void LoopbackHttpServer::answer(QTcpSocket& socket, const std::string& path) {
  const auto found = responses_.find(path);
  const CannedResponse response =
      found != responses_.end() ? found->second : CannedResponse{404, "no such path"};
  if (response.silent) return;
  if (response.trickles) {
    socket.write("HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\n");
    auto* drip = new QTimer(&socket);
    QObject::connect(drip, &QTimer::timeout, &socket, [&socket] { socket.write("x"); });
    drip->start(50);
    return;
  }
  socket.write(message(response));
  socket.disconnectFromHost();
}

std::string refusingUrl() {
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost);
  const quint16 port = closed.serverPort();
  closed.close();
  return "http://127.0.0.1:" + std::to_string(port) + "/";
}

}  // namespace wrenfold::host::testing

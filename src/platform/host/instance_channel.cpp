#include "platform/host/instance_channel.h"

#include <unistd.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace wrenfold::host {

// Shared with the server's connections, which may outlive the channel by a turn of the loop.
struct ChannelObservers {
  std::atomic<bool> open{true};
  std::multimap<std::string, std::function<void()>> handlers;
};

namespace {

namespace fs = std::filesystem;

constexpr int kSocketWaitMilliseconds = 1000;
// A name is one line; a peer that sends more than this without ending the line is cut off.
constexpr qint64 kLongestName = 4096;

std::atomic<int> nextSocketNumber{0};

// Empty when the user has no private runtime directory: the channel then stays silent rather
// than meet in a directory other users can write to.
fs::path channelDirectory(const fs::path& dataDirectory) {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (runtime.isEmpty()) return {};
  std::error_code error;
  fs::path data = fs::weakly_canonical(dataDirectory, error);
  if (error) data = dataDirectory.lexically_normal();
  const QByteArray digest =
      QCryptographicHash::hash(QByteArray::fromStdString(data.string()), QCryptographicHash::Sha256)
          .toHex()
          .left(16);
  return fs::path(runtime.toStdString()) /
         ("wrenfold-" + std::to_string(getuid()) + "-" + digest.toStdString());
}

// Process id first: a socket whose process is gone can only be left over.
std::string socketName() {
  return std::to_string(getpid()) + "-" + std::to_string(nextSocketNumber++);
}

// The process a socket's name gives, or 0 when the name gives none.
pid_t ownerOf(const fs::path& socket) {
  const std::string name = socket.filename().string();
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (error != std::errc() || end == name.data() || pid <= 0) return 0;
  return pid;
}

bool ownerIsGone(const fs::path& socket) {
  const pid_t pid = ownerOf(socket);
  return pid != 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

std::vector<fs::path> sockets(const fs::path& directory) {
  std::vector<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code typeError;
    if (entry->is_socket(typeError)) found.push_back(entry->path());
  }
  return found;
}

void send(const fs::path& socketPath, const QByteArray& line) {
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(socketPath.string()));
  if (!socket.waitForConnected(kSocketWaitMilliseconds)) {
    if (socket.error() == QLocalSocket::ConnectionRefusedError && ownerIsGone(socketPath)) {
      std::error_code ignored;
      fs::remove(socketPath, ignored);
    }
    return;
  }
  socket.write(line);
  socket.waitForBytesWritten(kSocketWaitMilliseconds);
  socket.disconnectFromServer();
}

void deliver(ChannelObservers& observers, const std::string& name) {
  if (!observers.open) return;
  // Copied first: a handler may observe another name.
  std::vector<std::function<void()>> handlers;
  const auto [first, last] = observers.handlers.equal_range(name);
  for (auto entry = first; entry != last; ++entry) handlers.push_back(entry->second);
  for (const auto& handler : handlers) handler();
}

void readNames(QLocalSocket& socket, ChannelObservers& observers) {
  while (socket.canReadLine()) {
    QByteArray line = socket.readLine();
    line.chop(1);
    deliver(observers, line.toStdString());
  }
  if (socket.bytesAvailable() > kLongestName) socket.abort();
}

void accept(QLocalServer& server, const std::shared_ptr<ChannelObservers>& observers) {
  while (QLocalSocket* socket = server.nextPendingConnection()) {
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QLocalSocket::readyRead, socket,
                     [socket, observers] { readNames(*socket, *observers); });
    readNames(*socket, *observers);
  }
}

}  // namespace

InstanceChannel::InstanceChannel(const fs::path& dataDirectory)
    : directory_(channelDirectory(dataDirectory)),
      observers_(std::make_shared<ChannelObservers>()) {}

InstanceChannel::~InstanceChannel() { observers_->open = false; }

bool InstanceChannel::othersListen(const fs::path& dataDirectory) {
  const fs::path directory = channelDirectory(dataDirectory);
  if (directory.empty()) return false;
  return std::ranges::any_of(sockets(directory), [](const fs::path& socket) {
    return ownerOf(socket) != ::getpid() && !ownerIsGone(socket);
  });
}

void InstanceChannel::post(const std::string& name) {
  if (directory_.empty() || name.find('\n') != std::string::npos) return;
  const QByteArray line = QByteArray::fromStdString(name) + '\n';
  for (const fs::path& socket : sockets(directory_)) send(socket, line);
}

void InstanceChannel::observe(const std::string& name, std::function<void()> handler) {
  observers_->handlers.emplace(name, std::move(handler));
  listen();
}

void InstanceChannel::listen() {
  if (server_ || directory_.empty()) return;
  std::error_code ignored;
  fs::create_directories(directory_, ignored);
  OwnThreadPtr<QLocalServer> server(new QLocalServer);
  server->setSocketOptions(QLocalServer::UserAccessOption);
  const QString path = QString::fromStdString((directory_ / socketName()).string());
  // Only an earlier process with this one's id can have left a socket of this name.
  if (!server->listen(path) && server->serverError() == QAbstractSocket::AddressInUseError) {
    QLocalServer::removeServer(path);
    server->listen(path);
  }
  if (!server->isListening()) {
    qWarning("Other instances cannot reach this one: %s", qPrintable(server->errorString()));
    return;
  }
  QObject::connect(server.get(), &QLocalServer::newConnection, server.get(),
                   [server = server.get(), observers = observers_] { accept(*server, observers); });
  server_ = std::move(server);
}

}  // namespace wrenfold::host

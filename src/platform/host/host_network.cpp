#include "platform/host/host_network.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace wrenfold::host {
namespace {

using Completion = std::function<void(HttpResponse)>;
using Progress = std::function<void(double fraction)>;
using DownloadCompletion = std::function<void(DownloadResult)>;

struct Download {
  QTemporaryFile file{QDir::temp().filePath(QStringLiteral("wrenfold-download-XXXXXX"))};
  bool writeFailed = false;
};

std::optional<QUrl> webUrl(const std::string& text) {
  const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
    return std::nullopt;
  }
  return url;
}

QNetworkRequest webRequest(const QUrl& url, Seconds timeout) {
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  // Zero would mean no timeout at all.
  const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count();
  request.setTransferTimeout(
      static_cast<int>(std::clamp<long long>(milliseconds, 1, std::numeric_limits<int>::max())));
  return request;
}

std::string unsupportedUrl(const std::string& url) { return "not an http or https URL: " + url; }

// What a transfer may take before it is cut off, and why it was, once it has been.
struct Limits {
  Seconds inAll;
  std::int64_t largestBody;
  std::shared_ptr<std::string> cutOff = std::make_shared<std::string>();
};

// A slow trickle of bytes keeps the transfer timeout from ever firing, and a body may be larger
// than anything the caller can use: both end the transfer.
void enforce(QNetworkReply* reply, const Limits& limits) {
  auto* deadline = new QTimer(reply);
  deadline->setSingleShot(true);
  QObject::connect(deadline, &QTimer::timeout, reply, [reply, cutOff = limits.cutOff, limits] {
    *cutOff = "no complete answer within " +
              std::to_string(static_cast<long long>(limits.inAll.count())) + " s";
    reply->abort();
  });
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(limits.inAll).count();
  deadline->start(
      static_cast<int>(std::clamp<long long>(milliseconds, 1, std::numeric_limits<int>::max())));
  QObject::connect(
      reply, &QNetworkReply::downloadProgress, reply,
      [reply, cutOff = limits.cutOff, largest = limits.largestBody](qint64 received, qint64 total) {
        if (cutOff->empty() && (received > largest || total > largest)) {
          *cutOff = "the answer is larger than " + std::to_string(largest) + " bytes";
          reply->abort();
        }
      });
}

int statusCode(const QNetworkReply& reply) {
  return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Qt reports an HTTP error status as an error of the reply too. Only a reply without a status,
// or one cut off on the way (network and proxy errors rank below the content errors), failed.
std::string transferError(const QNetworkReply& reply) {
  const QNetworkReply::NetworkError error = reply.error();
  const bool answered = statusCode(reply) != 0 && (error == QNetworkReply::NoError ||
                                                   error >= QNetworkReply::ContentAccessDenied);
  return answered ? std::string() : reply.errorString().toStdString();
}

// A reply that was cut off is closed and has nothing more to read.
QByteArray body(QNetworkReply& reply) { return reply.isOpen() ? reply.readAll() : QByteArray(); }

void save(QNetworkReply& reply, Download& download) {
  if (download.writeFailed) return;
  if (download.file.write(body(reply)) < 0) {
    download.writeFailed = true;
    reply.abort();
  }
}

DownloadResult downloadResult(QNetworkReply& reply, Download& download) {
  save(reply, download);
  const QString path = download.file.fileName();
  DownloadResult result{statusCode(reply), std::nullopt, transferError(reply)};
  if (download.writeFailed || !download.file.flush()) {
    result.error = "could not save the download to " + path.toStdString();
  }
  if (result.error.empty()) {
    download.file.setAutoRemove(false);
    result.filePath = path.toStdString();
  }
  download.file.close();
  return result;
}

void startRequest(QNetworkAccessManager& manager, const std::string& url, Seconds timeout,
                  const Limits& limits, Completion completion) {
  const std::optional<QUrl> target = webUrl(url);
  if (!target) {
    completion(HttpResponse{0, {}, unsupportedUrl(url)});
    return;
  }
  QNetworkReply* reply = manager.get(webRequest(*target, timeout));
  enforce(reply, limits);
  QObject::connect(reply, &QNetworkReply::finished, reply,
                   [reply, cutOff = limits.cutOff, completion = std::move(completion)] {
                     reply->deleteLater();
                     if (!cutOff->empty()) {
                       completion(HttpResponse{statusCode(*reply), {}, *cutOff});
                       return;
                     }
                     completion(HttpResponse{statusCode(*reply), body(*reply).toStdString(),
                                             transferError(*reply)});
                   });
}

void startDownload(QNetworkAccessManager& manager, const std::string& url, Seconds timeout,
                   const Limits& limits, Progress progress, DownloadCompletion completion) {
  const std::optional<QUrl> target = webUrl(url);
  if (!target) {
    completion(DownloadResult{0, std::nullopt, unsupportedUrl(url)});
    return;
  }
  auto download = std::make_shared<Download>();
  if (!download->file.open()) {
    completion(DownloadResult{0, std::nullopt,
                              "could not create a file in " + QDir::tempPath().toStdString()});
    return;
  }
  // The download lives as long as these connections, that is as long as the reply: a transfer
  // that is abandoned takes its partial file with it.
  QNetworkReply* reply = manager.get(webRequest(*target, timeout));
  enforce(reply, limits);
  QObject::connect(reply, &QNetworkReply::readyRead, reply,
                   [reply, download] { save(*reply, *download); });
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                   [progress = std::move(progress)](qint64 received, qint64 total) {
                     if (progress && total > 0) progress(static_cast<double>(received) / total);
                   });
  QObject::connect(reply, &QNetworkReply::finished, reply,
                   [reply, download, cutOff = limits.cutOff, completion = std::move(completion)] {
                     reply->deleteLater();
                     DownloadResult result = downloadResult(*reply, *download);
                     if (!cutOff->empty()) {
                       if (result.filePath) QFile::remove(QString::fromStdString(*result.filePath));
                       result = DownloadResult{result.statusCode, std::nullopt, *cutOff};
                     }
                     completion(std::move(result));
                   });
}

}  // namespace

HostNetwork::HostNetwork(NetworkTimeouts timeouts)
    : timeouts_(timeouts), manager_(new QNetworkAccessManager) {}

HostNetwork::~HostNetwork() = default;

// Both hop onto the manager's thread through its event queue, which also keeps every
// completion out of the call that started the transfer.
void HostNetwork::request(const std::string& url, std::function<void(HttpResponse)> completion) {
  QNetworkAccessManager* manager = manager_.get();
  QMetaObject::invokeMethod(
      manager,
      [manager, url, timeout = timeouts_.request,
       limits = Limits{timeouts_.requestInAll, timeouts_.largestResponse},
       completion = std::move(completion)]() mutable {
        startRequest(*manager, url, timeout, limits, std::move(completion));
      },
      Qt::QueuedConnection);
}

void HostNetwork::download(const std::string& url, std::function<void(double fraction)> progress,
                           std::function<void(DownloadResult)> completion) {
  QNetworkAccessManager* manager = manager_.get();
  QMetaObject::invokeMethod(
      manager,
      [manager, url, timeout = timeouts_.download,
       limits = Limits{timeouts_.downloadInAll, timeouts_.largestDownload},
       progress = std::move(progress), completion = std::move(completion)]() mutable {
        startDownload(*manager, url, timeout, limits, std::move(progress), std::move(completion));
      },
      Qt::QueuedConnection);
}

}  // namespace wrenfold::host

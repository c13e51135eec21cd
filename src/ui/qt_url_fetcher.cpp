#include "ui/qt_url_fetcher.h"

#include "ui/text.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace gridlark::ui {

QtUrlFetcher::QtUrlFetcher(std::chrono::milliseconds timeout, qint64 max_bytes)
    : m_timeout(timeout), m_max_bytes(max_bytes) {}

std::string QtUrlFetcher::fetch_text(const std::string& url) {
  const QUrl address(to_qstring(url), QUrl::StrictMode);
  const QString scheme = address.scheme().toLower();
  if (!address.isValid() || address.host().isEmpty() ||
      (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
    return {};
  }

  QNetworkRequest request(address);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = m_manager.get(request);

  bool failed = false;
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, [&failed, reply] {
    failed = true;
    reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::downloadProgress, &loop,
                   [this, &failed, reply](qint64 received, qint64 total) {
                     if (received > m_max_bytes || total > m_max_bytes) {
                       failed = true;
                       reply->abort();
                     }
                   });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  timer.start(m_timeout);
  if (!reply->isFinished()) loop.exec();
  timer.stop();

  std::string body;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (!failed && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
    const QByteArray bytes = reply->read(m_max_bytes + 1);
    if (bytes.size() <= m_max_bytes) {
      body.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
  }
  reply->deleteLater();
  return body;
}

}  // namespace gridlark::ui

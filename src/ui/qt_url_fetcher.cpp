/*
 * Fetches text by an HTTP GET with a time and size limit: fetch_text checks the address, starts
 * the request, then spins a local event loop until the reply finishes. A timer, the announced
 * length and each read can abort the reply through one give-up path, and the body is kept only
 * when nothing gave up and the status is 2xx.
 */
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
  // StrictMode rejects malformed addresses instead of repairing them; only http or https with a
  // host goes on.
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
  // The network layer reads ahead only this far: an endless body stays on the wire, not
  // in memory, until it is read below.
  reply->setReadBufferSize(m_max_bytes + 1);

  bool failed = false;
  QByteArray body;
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  // Marks the fetch failed before aborting, because an aborted reply also finishes and would
  // otherwise end the loop like a normal answer.
  const auto give_up = [&failed, reply] {
    failed = true;
    reply->abort();
  };
  QObject::connect(&timer, &QTimer::timeout, &loop, give_up);
  QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [this, reply, give_up] {
    bool known = false;
    const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && declared > m_max_bytes) give_up();
  });
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, [this, reply, &body, give_up] {
    // Reads at most one byte past the limit: with a limit of 65536 and 65000 bytes held, it reads
    // up to 537, enough to see an overlong body without holding more.
    body += reply->read(m_max_bytes + 1 - body.size());
    if (body.size() > m_max_bytes) give_up();
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  timer.start(m_timeout);
  // A reply already finished here would never signal finished again, so the loop is entered only
  // while it is still running.
  if (!reply->isFinished()) loop.exec();
  timer.stop();

  std::string text;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (!failed && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
    // Bytes still buffered when the reply finished are read with the same cap; a body that ends
    // over the limit gives an empty string.
    body += reply->read(m_max_bytes + 1 - body.size());
    if (body.size() <= m_max_bytes) text.assign(body.constData(), static_cast<std::size_t>(body.size()));
  }
  reply->deleteLater();
  return text;
}

}  // namespace gridlark::ui

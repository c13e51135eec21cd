#pragma once
// The update check's fetch: an HTTP GET that waits for its answer while the window goes
// on processing events.

#include "core/platform/platform.h"

#include <QNetworkAccessManager>
#include <QtGlobal>

#include <chrono>
#include <string>

namespace gridlark::ui {

class QtUrlFetcher : public UrlFetcher {
 public:
  // A fetch gives up after `timeout`; it stops reading as soon as the body, or the length
  // the server announces for it, passes `max_bytes`, so it never holds more than that.
  explicit QtUrlFetcher(std::chrono::milliseconds timeout = std::chrono::seconds(10),
                        qint64 max_bytes = 64 * 1024);

  // The body of a successful (2xx) answer to a GET of an http:// or https:// address,
  // bytes as they came. "" when the address is not such an address, the server cannot be
  // reached, answers with an error status, redirects to a less safe address, does not
  // finish within the time-out, or announces or sends more than the byte limit.
  std::string fetch_text(const std::string& url) override;

 private:
  QNetworkAccessManager m_manager;
  std::chrono::milliseconds m_timeout;
  qint64 m_max_bytes;
};

}  // namespace gridlark::ui

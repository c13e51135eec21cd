/*
 * Keeps track of whether the desktop prefers dark colours. Construction installs an application
 * event filter for palette changes. If a portal is already on the session bus, it also subscribes
 * to the portal's `SettingChanged` and starts an asynchronous read of the colour scheme. Portal
 * answers go through `take_portal_value` into `m_portal_dark`, which `prefers_dark` uses first,
 * with the palette as the fallback. `changed` is sent when a portal value changes the outcome, and
 * on every palette change.
 */
#include "ui/desktop_scheme.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>

#include "ui/modern_colours.h"

namespace gridlark::ui {
namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColourScheme = QStringLiteral("color-scheme");

// The portal wraps the value in one variant or two, depending on its version.
QVariant unwrapped(QVariant value) {
  // The loop removes as many `QDBusVariant` layers as there are, so one and two both give the
  // plain value.
  while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
    value = value.value<QDBusVariant>().variant();
  return value;
}

}  // namespace

DesktopScheme::DesktopScheme(QObject* parent) : QObject(parent) {
  // Without an application object there is no filter and no word of palette changes.
  if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->installEventFilter(this);
  QDBusConnection bus = QDBusConnection::sessionBus();
  // Only a portal that already runs: asking the bus to start one could hold up the start.
  if (!bus.isConnected() || bus.interface() == nullptr || !bus.interface()->isServiceRegistered(kPortalService)) return;
  bus.connect(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("SettingChanged"), this,
              SLOT(portal_setting_changed(QString, QString, QDBusVariant)));
  QDBusMessage read = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("Read"));
  read << kAppearance << kColourScheme;
  // The read is asynchronous so that construction does not wait for the portal; the watcher
  // belongs to this object.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    const QDBusPendingReply<QVariant> reply = *call;
    // An error reply leaves `m_portal_dark` empty, so the palette decides.
    if (!reply.isError()) take_portal_value(reply.argumentAt<0>());
    call->deleteLater();
  });
}

std::optional<bool> DesktopScheme::dark_from_portal(unsigned value) {
  if (value == 1) return true;
  if (value == 2) return false;
  return std::nullopt;
}

bool DesktopScheme::prefers_dark() const {
  if (m_portal_dark) return *m_portal_dark;
  return palette_is_dark(QGuiApplication::palette());
}

void DesktopScheme::portal_setting_changed(const QString& name_space, const QString& key, const QDBusVariant& value) {
  if (name_space == kAppearance && key == kColourScheme) take_portal_value(value.variant());
}

void DesktopScheme::take_portal_value(const QVariant& value) {
  const QVariant plain = unwrapped(value);
  bool ok = false;
  // A value that is not a number counts as no preference, the same as 0.
  const unsigned number = plain.toUInt(&ok);
  const std::optional<bool> dark = ok ? dark_from_portal(number) : std::nullopt;
  // Comparing before and after sends `changed` only when the outcome flips: a portal value of 1 on
  // an already dark palette sends nothing.
  const bool before = prefers_dark();
  m_portal_dark = dark;
  if (prefers_dark() != before) emit changed();
}

bool DesktopScheme::eventFilter(QObject* watched, QEvent* event) {
  // Any application palette change sends `changed`, even when the outcome stays the same. The base
  // filter still runs, so the event is not swallowed.
  if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) emit changed();
  return QObject::eventFilter(watched, event);
}

}  // namespace gridlark::ui

#pragma once
// Whether the desktop prefers dark colours, and word of it when that changes.
//
// Qt 6.4 has no colour-scheme hint, so the preference is read from the XDG desktop portal
// (org.freedesktop.appearance color-scheme: 1 prefers dark, 2 prefers light) when a portal
// already runs on the session bus; without one, or when it has no preference, the desktop's
// palette tells: a window darker than its text is a dark desktop. Palette changes and the
// portal's SettingChanged signal both bring changed().

#include <QObject>
#include <QPalette>

#include <optional>

class QDBusVariant;
class QDBusPendingCallWatcher;

namespace gridlark::ui {

class DesktopScheme : public QObject {
  Q_OBJECT

 public:
  explicit DesktopScheme(QObject* parent = nullptr);

  [[nodiscard]] bool prefers_dark() const;

  // What the portal's color-scheme value says: dark, light, or no preference (0, or any
  // other value).
  static std::optional<bool> dark_from_portal(unsigned value);

 signals:
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void portal_setting_changed(const QString& name_space, const QString& key, const QDBusVariant& value);

 private:
  void take_portal_value(const QVariant& value);

  std::optional<bool> m_portal_dark;
};

}  // namespace gridlark::ui

#pragma once
// A menu entry as assistive technology sees it: Qt's own reading (name, role, state, press
// or open action, place on the screen), with its keys told in the form screen readers parse
// from AT-SPI: "mnemonic;path;accelerator", each in the desktop's accelerator syntax
// ("n;<Alt>g:n;<Control>n"). Qt tells only "Ctrl+N", which Orca takes for the path and never
// speaks.

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QKeySequence>
#include <QPointer>
#include <QString>

class QAction;
class QWidget;

namespace gridlark::ui {

// "<Control><Shift>z" for Ctrl+Shift+Z, "F11" for F11: the first chord of `keys` in the
// accelerator syntax of AT-SPI; "" for no key.
QString accelerator_name(const QKeySequence& keys);

class MenuEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit MenuEntryAccessible(QAction* action);

  [[nodiscard]] bool isValid() const override;
  [[nodiscard]] QObject* object() const override;
  [[nodiscard]] QAccessibleInterface* parent() const override;
  [[nodiscard]] QAccessibleInterface* child(int index) const override;
  [[nodiscard]] int childCount() const override;
  [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
  [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
  [[nodiscard]] QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
  [[nodiscard]] QRect rect() const override;
  [[nodiscard]] QAccessible::Role role() const override;
  [[nodiscard]] QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  [[nodiscard]] QStringList actionNames() const override;
  void doAction(const QString& action_name) override;
  [[nodiscard]] QStringList keyBindingsForAction(const QString& action_name) const override;

  // The menu or menu bar the entry shows in: the one open with it active, else the first
  // that holds it; nullptr when none does.
  [[nodiscard]] static QWidget* owner_of(const QAction* action);

 private:
  [[nodiscard]] QWidget* owner() const { return owner_of(m_action); }

  QPointer<QAction> m_action;
};

}  // namespace gridlark::ui

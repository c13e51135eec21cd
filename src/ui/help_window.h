#pragma once
// The help window: How to play and Keyboard shortcuts, two pages of the core's help texts.
// It stays open beside the game; Ctrl+Tab moves between the pages, Escape closes it.

#include <QDialog>

#include "core/shell/help_texts.h"

class QDialogButtonBox;
class QTabWidget;
class QTextBrowser;

namespace gridlark::ui {

enum class HelpTopic { HowToPlay, KeyboardShortcuts };

class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the pages (their texts in Windows-1252), replacing what was shown.
  void set_pages(const HelpPages& pages);
  // Brings the page of the topic to the front and gives it the keyboard focus.
  void show_topic(HelpTopic topic);

  [[nodiscard]] HelpTopic topic() const;
  [[nodiscard]] QTextBrowser* page(HelpTopic topic) const;

 private:
  QTabWidget* m_tabs = nullptr;
  QTextBrowser* m_how_to_play = nullptr;
  QTextBrowser* m_shortcuts = nullptr;
  QDialogButtonBox* m_buttons = nullptr;
};

}  // namespace gridlark::ui

#pragma once
// About Gridlark: the game's icon, name and version, its licence, its home page, and where
// the word lists and fonts come from, from the core's texts. Escape or Close closes it;
// the home page address is a button that asks for the page to be opened.

#include <QDialog>
#include <QPixmap>

#include "core/shell/help_texts.h"

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace gridlark::ui {

class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  // `icon` may be null: the window then shows no picture.
  explicit AboutWindow(const QPixmap& icon, QWidget* parent = nullptr);

  // Shows the texts (Windows-1252), replacing what was shown.
  void set_text(const AboutText& about);

 signals:
  // The player pressed the home page's address.
  void homePageRequested();

 private:
  QLabel* m_icon = nullptr;
  QLabel* m_name = nullptr;
  QLabel* m_summary = nullptr;
  QLabel* m_copyright = nullptr;
  QLabel* m_licence = nullptr;
  QLabel* m_home_page_label = nullptr;
  QPushButton* m_home_page = nullptr;
  QTextBrowser* m_credits = nullptr;
  QDialogButtonBox* m_buttons = nullptr;
};

}  // namespace gridlark::ui

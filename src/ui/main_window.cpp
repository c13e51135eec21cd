#include "ui/main_window.h"

#include <QCloseEvent>
#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QTimer>

#include <string>

#include "core/play/board_geometry.h"
#include "ui/board_widget.h"
#include "ui/clickable_label.h"
#include "ui/fonts.h"
#include "ui/text.h"

namespace gridlark::ui {
namespace {

constexpr int kClientWidth = 742;
constexpr int kClientHeight = 552;
constexpr int kTimerMilliseconds = 100;

constexpr qreal kWindowPoints = 9.75;
constexpr qreal kListPoints = 8.25;

const QColor kMarkerColour(0, 0, 255);

// Design places and sizes are in twips.
QRect from_twips(int left, int top, int width, int height) {
  return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
          height / kTwipsPerPixel};
}

QColor to_qcolor(Colour colour) {
  return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
          static_cast<int>((colour >> 16) & 0xFF)};
}

// The game's face at a design size in points, fixed in pixels (96 dots per inch) so that
// the texts keep to the window's fixed geometry whatever the screen's dots per inch.
QFont design_font(qreal points, bool bold = false) {
  QFont font = game_font(points, bold);
  font.setPixelSize(qRound(points * 96.0 / 72.0));
  return font;
}

// The list font, made smaller where a long word would not fit its column otherwise.
QFont list_font_fitting(const QString& text, int width) {
  QFont font = design_font(kListPoints);
  constexpr int kSmallestPixels = 7;
  while (font.pixelSize() > kSmallestPixels && QFontMetrics(font).horizontalAdvance(text) > width - 1) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  return font;
}

void set_text_colour(QLabel* label, const QColor& colour) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour);
  label->setPalette(pal);
}

// The cell marker: a blue outline, see-through inside and to the mouse.
class Marker : public QWidget {
 public:
  explicit Marker(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setPen(QPen(kMarkerColour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

struct ListColumn {
  int first;
  int last;
  int left;
  int width;
};
constexpr ListColumn kListColumns[] = {{0, 33, 6780, 915}, {34, 67, 7800, 1275}, {68, 100, 9180, 1785}};
constexpr int kListTop = 60;
constexpr int kListRow = 240;
constexpr int kListHeight = 255;
constexpr int kMarkerSize = 285;

}  // namespace

QPointF pixels_to_twips(QPointF pixels) { return pixels * static_cast<qreal>(kTwipsPerPixel); }

MainWindow::MainWindow(Crossword& game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_game(game) {
  setObjectName(QStringLiteral("crossword"));
  setFixedSize(kClientWidth, kClientHeight);
  setFocusPolicy(Qt::NoFocus);
  setFont(design_font(kWindowPoints));

  const auto picture = m_game.folders().program / "fond.jpg";
  m_board = new BoardWidget(m_game.view().board, QPixmap(QString::fromStdString(picture.string())), this);
  m_board->setObjectName(QStringLiteral("board"));
  m_board->setGeometry(0, 0, kClientWidth, kClientHeight);
  m_board->setAttribute(Qt::WA_TransparentForMouseEvents);

  m_effacer = add_label_button("Effacer", 2880, 6660, 9.75, &Crossword::Effacer_Click);
  m_generate = add_label_button("generate", 2880, 7920, 9.75, &Crossword::generate_Click);
  m_quit = add_label_button("Quit_Button", 60, 7920, 9.75, &Crossword::Quit_Button_Click);
  m_switchlangue = add_label_button("switchlangue", 5160, 6660, 9, &Crossword::switchlangue_Click);
  m_homepage = add_label_button("Homepage", 5160, 7500, 9, &Crossword::Homepage_Click);
  m_webupdate = add_label_button("webupdate", 5160, 7920, 9, &Crossword::webupdate_Click);

  add_text_label("Hor", 60, 6660, 1035, 285)->setText(QStringLiteral("Horizontal"));
  m_horlenth = add_text_label("Horlenth", 1200, 6690, 555, 285);
  add_text_label("Ver", 60, 7080, 1035, 285)->setText(QStringLiteral("Vertical"));
  m_verlenth = add_text_label("Verlenth", 1200, 7080, 555, 285);
  m_copyright = add_text_label("copyright", 9150, 8010, 2025, 255);
  m_copyright->setText(QStringLiteral("\u00A9 2026 Gridlark"));
  m_copyright->setToolTip(QStringLiteral("Gridlark \u2014 GPL-3.0+"));

  const QFont list_font = design_font(kListPoints);
  for (const auto& column : kListColumns) {
    for (int i = column.first; i <= column.last; ++i) {
      auto* label = new ClickableLabel(this);
      label->setObjectName(QStringLiteral("Label1_%1").arg(i));
      label->setGeometry(from_twips(column.left, kListTop + kListRow * (i - column.first),
                                    column.width, kListHeight));
      label->setFont(list_font);
      label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      label->setAttribute(Qt::WA_NoMousePropagation);
      connect(label, &ClickableLabel::clicked, this, [this, i] {
        m_game.Label1_Click(i);
        sync();
      });
      connect(label, &ClickableLabel::doubleClicked, this, [this, i] {
        m_game.Label1_DblClick(i);
        sync();
      });
      m_words[static_cast<std::size_t>(i)] = label;
    }
  }

  m_marker = new Marker(this);
  m_marker->setObjectName(QStringLiteral("Shape1"));
  m_marker->resize(kMarkerSize / kTwipsPerPixel, kMarkerSize / kTwipsPerPixel);
  m_marker->raise();

  m_timer1 = new QTimer(this);
  m_timer1->setObjectName(QStringLiteral("Timer1"));
  m_timer1->setSingleShot(true);
  m_timer1->setInterval(kTimerMilliseconds);
  connect(m_timer1, &QTimer::timeout, this, [this] { run(&Crossword::Timer1_Timer); });

  m_starter = new QTimer(this);
  m_starter->setObjectName(QStringLiteral("starter"));
  m_starter->setSingleShot(true);
  m_starter->setInterval(kTimerMilliseconds);
  connect(m_starter, &QTimer::timeout, this, [this] { run(&Crossword::starter_Timer); });

  m_game.set_repaint_callback([this] { sync(true); });
  sync();
}

MainWindow::~MainWindow() { m_game.set_repaint_callback({}); }

ClickableLabel* MainWindow::add_label_button(const char* name, int left, int top, qreal points,
                                             void (Crossword::*handler)()) {
  auto* label = new ClickableLabel(this);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(from_twips(left, top, 1485, 315));
  label->setFont(design_font(points, true));
  label->setAlignment(Qt::AlignCenter);
  label->setBorderVisible(true);
  label->setAttribute(Qt::WA_NoMousePropagation);
  connect(label, &ClickableLabel::clicked, this, [this, handler] { run(handler); });
  return label;
}

QLabel* MainWindow::add_text_label(const char* name, int left, int top, int width, int height) {
  auto* label = new QLabel(this);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(from_twips(left, top, width, height));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setFocusPolicy(Qt::NoFocus);
  label->setAttribute(Qt::WA_NoMousePropagation);
  set_text_colour(label, to_qcolor(kLightYellow));
  return label;
}

void MainWindow::run(void (Crossword::*handler)()) {
  (m_game.*handler)();
  sync();
}

void MainWindow::show_change(QWidget* widget, bool now) {
  if (now) {
    widget->repaint();
  } else {
    widget->update();
  }
}

void MainWindow::sync(bool now) {
  const WindowView& view = m_game.view();
  const bool all = !m_synced_once;
  m_synced_once = true;

  if (all || view.caption != m_shown.caption) {
    m_shown.caption = view.caption;
    setWindowTitle(to_qstring(view.caption));
  }
  if (all || view.close_command != m_shown.close_command) {
    m_shown.close_command = view.close_command;
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowCloseButtonHint, view.close_command);
    if (visible) show();
  }

  const auto button = [&](ClickableLabel* label, const LabelButton& wanted, LabelButton& shown) {
    bool changed = false;
    if (all || wanted.caption != shown.caption) {
      shown.caption = wanted.caption;
      label->setText(to_qstring(wanted.caption));
      changed = true;
    }
    if (all || wanted.colour != shown.colour) {
      shown.colour = wanted.colour;
      label->setTextColour(to_qcolor(wanted.colour));
      changed = true;
    }
    if (changed) show_change(label, now);
  };
  button(m_effacer, view.Effacer, m_shown.Effacer);
  button(m_generate, view.generate, m_shown.generate);
  button(m_quit, view.Quit_Button, m_shown.Quit_Button);
  button(m_switchlangue, view.switchlangue, m_shown.switchlangue);
  button(m_homepage, view.Homepage, m_shown.Homepage);
  button(m_webupdate, view.webupdate, m_shown.webupdate);

  const auto text = [&](QLabel* label, const std::string& wanted, std::string& shown) {
    if (!all && wanted == shown) return;
    shown = wanted;
    label->setText(to_qstring(wanted));
    show_change(label, now);
  };
  text(m_horlenth, view.Horlenth, m_shown.Horlenth);
  text(m_verlenth, view.Verlenth, m_shown.Verlenth);
  if (all || view.copyright_colour != m_shown.copyright_colour) {
    m_shown.copyright_colour = view.copyright_colour;
    set_text_colour(m_copyright, to_qcolor(view.copyright_colour));
    show_change(m_copyright, now);
  }

  for (std::size_t i = 0; i < m_words.size(); ++i) {
    const WordLabel& wanted = view.Label1[i];
    WordLabel& shown = m_shown.Label1[i];
    ClickableLabel* label = m_words[i];
    bool changed = false;
    if (all || wanted.caption != shown.caption) {
      shown.caption = wanted.caption;
      const QString word = to_qstring(wanted.caption);
      label->setFont(list_font_fitting(word, label->width()));
      label->setText(word);
      changed = true;
    }
    if (all || wanted.border != shown.border) {
      shown.border = wanted.border;
      label->setBorderVisible(wanted.border);
      changed = true;
    }
    if (all || wanted.colour != shown.colour) {
      shown.colour = wanted.colour;
      label->setTextColour(to_qcolor(wanted.colour));
      changed = true;
    }
    if (changed) show_change(label, now);
  }

  if (all || view.Shape1_left != m_shown.Shape1_left || view.Shape1_top != m_shown.Shape1_top) {
    m_shown.Shape1_left = view.Shape1_left;
    m_shown.Shape1_top = view.Shape1_top;
    const QRect before = m_marker->geometry();
    m_marker->move(qRound(view.Shape1_left / static_cast<qreal>(kTwipsPerPixel)),
                   qRound(view.Shape1_top / static_cast<qreal>(kTwipsPerPixel)));
    if (now) repaint(before.united(m_marker->geometry()));
  }

  if (m_board->refresh() && now) m_board->repaint();

  if (view.Timer1_enabled && !m_timer1->isActive()) m_timer1->start();
  if (!view.Timer1_enabled && m_timer1->isActive()) m_timer1->stop();
  if (view.starter_enabled && !m_starter->isActive()) m_starter->start();
  if (!view.starter_enabled && m_starter->isActive()) m_starter->stop();
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
  int button = 0;
  switch (event->button()) {
    case Qt::LeftButton:
      button = 1;
      break;
    case Qt::RightButton:
      button = 2;
      break;
    case Qt::MiddleButton:
      button = 4;
      break;
    default:
      QWidget::mousePressEvent(event);
      return;
  }
  const QPointF twips = pixels_to_twips(event->position());
  m_game.Form_MouseDown(button, twips.x(), twips.y());
  sync();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (m_game.Form_QueryUnload()) {
    event->ignore();
  } else {
    event->accept();
  }
}

}  // namespace gridlark::ui

#pragma once
// The Classic look: the program's original design window, to the twip. The board over its
// background picture, the cell marker, the six label-buttons, the texts around them and the
// word list of 101 labels, all at their design places, scaled as one piece to the window
// (see DesignMapping). A press anywhere on it is a press at its place in the design.

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <string>
#include <utility>

#include "core/game.h"
#include "ui/design_layout.h"
#include "ui/design_mapping.h"
#include "ui/shown_value.h"
#include "ui/window_look.h"

class QWidget;

namespace gridlark::ui {

class CommandButtons;
class StatusPanel;
class WordListPanel;

class ClassicLook : public QObject, public WindowLook {
  Q_OBJECT

 public:
  // The controls are children of `window`, as the design has them; `run` runs a command
  // button's handler.
  ClassicLook(QWidget& window, Game& game, std::function<void(void (Game::*)())> run, LookHooks hooks);
  ~ClassicLook() override;

  [[nodiscard]] Look kind() const override { return Look::Classic; }
  void show_view(const GameView& view, bool now) override;
  void lay_out(const QRect& area) override;
  [[nodiscard]] BoardWidget* board() const override { return m_board; }
  bool focus_word_list() override;
  [[nodiscard]] QSize default_size() const override { return DesignMapping::design_size(); }
  [[nodiscard]] QSize smallest_size() const override;
  [[nodiscard]] std::optional<QPointF> twips_at(QPointF window_point) const override {
    return m_mapping.to_twips(window_point);
  }

  [[nodiscard]] const DesignMapping& mapping() const { return m_mapping; }

 private:
  void place_marker(const GameView& view);

  QWidget& m_window;
  DesignLayout m_layout;
  DesignMapping m_mapping;
  BoardWidget* m_board = nullptr;
  QWidget* m_marker = nullptr;
  CommandButtons* m_commands = nullptr;
  StatusPanel* m_status = nullptr;
  WordListPanel* m_words = nullptr;
  std::pair<int, int> m_marker_twips{0, 0};
  ShownValue<std::pair<int, int>> m_marker_place;  // twips
  ShownValue<bool> m_paused;
};

}  // namespace gridlark::ui

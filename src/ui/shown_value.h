#pragma once
// What a control shows of one value of the game's view, so that the control is touched only
// when the value changes.

#include <QWidget>

#include <optional>

namespace gridlark::ui {

template <typename T>
class ShownValue {
 public:
  // Takes `wanted` as the value shown; true when it differs from the one shown before, and
  // always the first time.
  bool change_to(const T& wanted) {
    if (m_shown && *m_shown == wanted) return false;
    m_shown = wanted;
    return true;
  }

 private:
  std::optional<T> m_shown;
};

// A control shows its change at once (`now`: painted before this returns) or at the next
// pass of the event loop.
inline void show_change(QWidget* control, bool now) {
  if (now) {
    control->repaint();
  } else {
    control->update();
  }
}

}  // namespace gridlark::ui

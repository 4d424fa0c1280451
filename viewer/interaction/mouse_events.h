#pragma once

#include <QMouseEvent>
#include <QtMath>

namespace ZORV {

/// The left button, with none of Shift, Control and Alt. Meta and other held buttons do not count.
inline bool is_plain_left(const QMouseEvent& event) {
  constexpr auto modifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
  return event.button() == Qt::LeftButton && !(event.modifiers() & modifiers);
}

/// The pixel under the pointer. On a scaled screen positions have fractions, which `pos()` would
/// round into the next pixel.
inline QPoint pixel_of(const QMouseEvent& event) {
  return {qFloor(event.position().x()), qFloor(event.position().y())};
}

}  // namespace ZORV

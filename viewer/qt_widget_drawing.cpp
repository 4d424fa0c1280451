#include "viewer/qt_widget.h"

namespace ZORV {

void Qt_widget::set_pen_color(const QColor& color) {
  QPen pen = current_painter_->pen();
  pen.setColor(color);
  current_painter_->setPen(pen);
}

void Qt_widget::set_pen_width(int width) {
  QPen pen = current_painter_->pen();
  pen.setWidth(width);
  current_painter_->setPen(pen);
}

void Qt_widget::set_fill(bool fill) {
  if (!fill) fill_brush_ = current_painter_->brush();
  current_painter_->setBrush(fill ? fill_brush_ : QBrush());
}

Qt_widget& Qt_widget::operator<<(const Rgb_color& pen_color) {
  set_pen_color(to_qcolor(pen_color));
  return *this;
}

Qt_widget& Qt_widget::operator<<(const Marker_style& style) {
  marker_style_ = style;
  return *this;
}

void Qt_widget::draw_marker(QPoint pixel) {
  marker_painter.draw(*current_painter_, pixel, marker_style_, marker_size_);
}

}  // namespace ZORV

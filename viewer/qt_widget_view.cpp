#include "viewer/qt_widget.h"

namespace ZORV {

void Qt_widget::set_visible_range(double x_min, double x_max, double y_min, double y_max,
                                  bool exact) {
  View asked = view_;
  asked.visible = asked.requested = {x_min, x_max, y_min, y_max};
  asked.exact_ranges = exact;
  if (fit_scales(asked)) announce_view();
}

void Qt_widget::center_on(double x, double y) {
  if (scales_pending) return;
  View centered = view_;
  centered.center_on(x, y, size());
  if (adopt(centered)) announce_view();
}

void Qt_widget::shift_view(double dx, double dy) {
  View shifted = view_;
  shifted.visible = view_.visible.shifted(dx, dy);
  shifted.requested = view_.requested.shifted(dx, dy);
  if (adopt(shifted)) announce_view();
}

void Qt_widget::scale_view(double factor) {
  View scaled = view_;
  scaled.x_scale *= factor;
  scaled.y_scale *= factor;
  if (scales_pending) {
    adopt(scaled);
    return;
  }
  scaled.center_on(view_.visible.center_x(), view_.visible.center_y(), size());
  if (adopt(scaled)) announce_view();
}

bool Qt_widget::back() {
  emit internal_back();
  return true;
}

bool Qt_widget::forth() {
  emit internal_forth();
  return true;
}

void Qt_widget::resizeEvent(QResizeEvent* /*event*/) {
  resize_off_screen();
  View resized = view_;
  resized.visible = view_.requested;
  fit_scales(resized);
  redraw();
}

void Qt_widget::showEvent(QShowEvent* event) {
  if (scales_pending) fit_scales(view_);
  QWidget::showEvent(event);
}

bool Qt_widget::adopt(const View& candidate) {
  if (!candidate.can_be_shown()) return false;
  view_ = candidate;
  return true;
}

bool Qt_widget::fit_scales(View candidate) {
  if (isVisible()) candidate.fit_scales(size());
  if (!adopt(candidate)) return false;
  scales_pending = !isVisible();
  return true;
}

void Qt_widget::announce_view() {
  redraw();
  emit rangesChanged();
}

}  // namespace ZORV

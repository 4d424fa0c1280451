#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "geometry/object.h"
#include "viewer/colors.h"
#include "viewer/layer.h"
#include "viewer/marker.h"
#include "viewer/view.h"

class QPrinter;

namespace ZORV {

/// A window onto the world plane.
///
/// Everything is drawn into an off-screen pixmap, usually with the operators of drawing_stream.h,
/// and painting only copies that to the screen. A drawing lasts until the next `redraw`, which
/// erases the pixmap and has the layers draw it anew. Showing the widget does not draw, so call
/// `redraw` after `show`.
class Qt_widget : public QWidget {
  Q_OBJECT

 public:
  /// In the order added. The entry of a layer that was destroyed is null.
  using Layer_list = std::vector<QPointer<Qt_widget_layer>>;

  /// Shows -1 to 1 on both axes, on white, with a black pen 2 pixels wide.
  explicit Qt_widget(QWidget* parent = nullptr, const char* name = nullptr);
  ~Qt_widget() override;

  // The view. Each of these four redraws and emits `rangesChanged`, unless the result could not be
  // shown (see `View::can_be_shown`): then nothing changes and nothing is emitted.

  /// Unless `exact` is set, both axes get one scale and the range is widened to the window's
  /// shape. A hidden widget puts that fit off until it is shown.
  void set_visible_range(double x_min, double x_max, double y_min, double y_max,
                         bool exact = false);
  /// Keeps the scales. Does nothing while a fit is put off.
  void center_on(double x, double y);
  void shift_view(double dx, double dy);
  /// Multiplies the scales and centres on the same point as before: 2 zooms in.
  void scale_view(double factor);

  const View& view() const { return view_; }
  double visible_x_min() const { return view_.visible.x_min; }
  double visible_x_max() const { return view_.visible.x_max; }
  double visible_y_min() const { return view_.visible.y_min; }
  double visible_y_max() const { return view_.visible.y_max; }
  double x_scale() const { return view_.x_scale; }
  double y_scale() const { return view_.y_scale; }

  double to_world_x(int px) const { return view_.to_world_x(px); }
  double to_world_y(int py) const { return view_.to_world_y(py); }
  void to_world_x(int px, double& x) const { x = to_world_x(px); }
  void to_world_y(int py, double& y) const { y = to_world_y(py); }
  int to_pixel_x(double x) const { return view_.to_pixel_x(x); }
  int to_pixel_y(double y) const { return view_.to_pixel_y(y); }
  int pixel_length_x(double d) const { return view_.pixel_length_x(d); }
  int pixel_length_y(double d) const { return view_.pixel_length_y(d); }

  /// Both ways for a whole point, of either kernel.
  QPoint to_pixel(const auto& point) const {
    return {to_pixel_x(point.x()), to_pixel_y(point.y())};
  }
  template <class Point_type>
  Point_type to_world(QPoint pixel) const {
    return {to_world_x(pixel.x()), to_world_y(pixel.y())};
  }

  void request_history_clear() { emit internal_clear_history(); }

  // Layers. An event goes to its signal, then to the active ordinary layers unless a standard
  // layer consumes it, then to the active standard layers.

  /// Each binds and activates the layer, without owning it. A standard layer consumes events.
  void add_layer(Qt_widget_layer* layer);
  void add_standard_layer(Qt_widget_layer* layer);

  const Layer_list& layers() const { return layers_; }
  const Layer_list& standard_layers() const { return standard_layers_; }
  bool any_standard_layer_active() const;
  bool standard_layer_consumes_events() const;

  /// How an input tool delivers what the user entered.
  void hand_over(Object object) { emit new_zorv_object(object); }

  // Drawing.

  /// The pixmap's painter, or the printer's while the view is printed. The former keeps its font,
  /// brush, pen, background and transform; all else is reset by each repaint and each resize.
  QPainter& current_painter() { return *current_painter_; }

  /// Holds nest, and what is drawn meanwhile reaches the screen when the last is released.
  /// `Held_output` pairs the two calls.
  void hold_output() { ++hold_count_; }
  void release_output();
  unsigned hold_count() const { return hold_count_; }
  void repaint_unless_held();

  /// Erases the picture with `color`, which the screen shows at the next repaint.
  virtual void setBackgroundColor(const QColor& color);
  void set_pen_color(const QColor& color);
  void set_pen_width(int width);
  /// False puts the painter's brush aside as `fill_brush`; true brings that back.
  void set_fill(bool fill);
  const QBrush& fill_brush() const { return fill_brush_; }

  Qt_widget& operator<<(const Rgb_color& pen_color);
  Qt_widget& operator<<(const Marker_style& style);
  void set_marker_size(int size) { marker_size_ = size; }
  int marker_size() const { return marker_size_; }
  Marker_style marker_style() const { return marker_style_; }
  /// In the current pen, size and style, without repainting.
  void draw_marker(QPoint pixel);

  QSize sizeHint() const override { return size(); }

 public slots:
  /// Asks for a printer and has the active ordinary layers draw on it, at the window's pixels. A
  /// widget that is too wide or too tall for the printable area is shrunk evenly until it fits.
  void print_to_ps();
  /// Erases the picture and has the active layers draw, the ordinary ones first. Does nothing
  /// while the widget is hidden.
  virtual void redraw();
  /// Each asks the view history, if there is one, for a step, and returns true.
  bool back();
  bool forth();

 signals:
  void s_mousePressEvent(QMouseEvent* event);
  void s_mouseReleaseEvent(QMouseEvent* event);
  void s_mouseMoveEvent(QMouseEvent* event);
  void s_paintEvent(QPaintEvent* event);    ///< Never emitted by this class.
  void s_resizeEvent(QResizeEvent* event);  ///< Never emitted by this class.
  void s_wheelEvent(QWheelEvent* event);
  void s_mouseDoubleClickEvent(QMouseEvent* event);
  void s_keyPressEvent(QKeyEvent* event);
  void s_keyReleaseEvent(QKeyEvent* event);
  void s_enterEvent(QEvent* event);
  void s_leaveEvent(QEvent* event);
  void s_event(QEvent* event);  ///< Every event, before it is handled.

  // A redraw or a print emits `redraw_on_back` before the layers draw, and then the other two.
  void custom_redraw();
  void redraw_on_front();
  void redraw_on_back();

  void new_zorv_object(ZORV::Object object);

  /// A resize does not emit this.
  void rangesChanged();
  void internal_back();
  void internal_forth();
  void internal_add_to_history();  ///< Never emitted by this class.
  void internal_clear_history();

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  /// Each makes its result the view if that can be shown, and returns whether it did.
  bool adopt(const View& candidate);
  bool fit_scales(View candidate);
  void announce_view();

  void resize_off_screen();
  void erase_off_screen();

  /// The redraw signals and the layers' drawing, for the screen or the printer.
  void draw_scene(bool with_standard_layers);

  template <class Hook, class Event>
  void pass_to_layers(Hook hook, Event* event);
  template <class Event>
  void dispatch(void (Qt_widget::*signal)(Event*), void (Qt_widget_layer::*hook)(Event*),
                Event* event);

  View view_;
  bool scales_pending = false;  ///< A fit is put off until the widget is shown.
  unsigned hold_count_ = 0;
  int marker_size_ = 4;
  Marker_style marker_style_ = filled_circle;
  Marker_painter marker_painter;
  QBrush fill_brush_;
  std::unique_ptr<QPrinter> printer_device;  ///< Keeps the user's choices from print to print.
  QPixmap off_screen;
  QPainter screen_painter;
  QPainter* current_painter_ = &screen_painter;
  Layer_list layers_;
  Layer_list standard_layers_;
};

/// Holds a widget's output for as long as it lives.
class Held_output {
 public:
  explicit Held_output(Qt_widget& held) : widget(held) { widget.hold_output(); }
  Held_output(const Held_output&) = delete;
  Held_output& operator=(const Held_output&) = delete;
  ~Held_output() { widget.release_output(); }

 private:
  Qt_widget& widget;
};

}  // namespace ZORV

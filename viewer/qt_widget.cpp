#include "viewer/qt_widget.h"

#include <QPrinter>
#include <QtMath>

// The widget's life and its off-screen picture. The view, the dispatch to layers, the drawing
// settings and printing have a file each.

namespace ZORV {
namespace {

/// Ends a painter, so that its pixmap can be read or replaced, and begins it again afterwards.
class Painter_pause {
 public:
  Painter_pause(QPainter& paused, QPixmap& device) : painter(paused), pixmap(device) {
    painter.end();
  }
  Painter_pause(const Painter_pause&) = delete;
  Painter_pause& operator=(const Painter_pause&) = delete;

  ~Painter_pause() {
    painter.begin(&pixmap);
    painter.setWorldTransform(world_matrix);
    painter.setFont(font);
    painter.setBrush(brush);
    painter.setPen(pen);
    painter.setBackground(background);
  }

 private:
  QPainter& painter;
  QPixmap& pixmap;
  QTransform world_matrix = painter.worldTransform();
  QFont font = painter.font();
  QBrush brush = painter.brush();
  QPen pen = painter.pen();
  QBrush background = painter.background();
};

/// Covers `widget` at its screen's full resolution. It is never empty, or no painter could begin.
QPixmap pixmap_for(const QWidget& widget) {
  const double ratio = widget.devicePixelRatio();
  const QSize size(qCeil(widget.width() * ratio), qCeil(widget.height() * ratio));
  QPixmap pixmap(size.expandedTo({1, 1}));
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

}  // namespace

Qt_widget::Qt_widget(QWidget* parent, const char* name)
    : QWidget(parent),
      printer_device(std::make_unique<QPrinter>(QPrinter::ScreenResolution)),
      off_screen(pixmap_for(*this)),
      screen_painter(&off_screen) {
  setObjectName(name);
  setWindowTitle("ZORV::Qt_widget");
  setAttribute(Qt::WA_OpaquePaintEvent);
  fit_scales(view_);
  Qt_widget::setBackgroundColor(Qt::white);
  screen_painter.setPen(QPen(Qt::black, 2));
}

Qt_widget::~Qt_widget() {
  // `owner` clears itself too late: ~QWidget first emits `destroyed` and deletes the children, and
  // either may switch a layer.
  for (const Layer_list* list : {&layers_, &standard_layers_}) {
    for (Qt_widget_layer* layer : *list) {
      if (layer && layer->owner == this) layer->owner.clear();
    }
  }
}

void Qt_widget::release_output() {
  if (hold_count_ > 0) --hold_count_;
  repaint_unless_held();
}

void Qt_widget::repaint_unless_held() {
  if (hold_count_ == 0) repaint();
}

void Qt_widget::setBackgroundColor(const QColor& color) {
  QPalette colors = palette();
  colors.setColor(backgroundRole(), color);
  setPalette(colors);
  screen_painter.setBackground(color);
  if (current_painter_ == &screen_painter) erase_off_screen();
}

void Qt_widget::redraw() {
  if (!isVisible()) return;
  // The window may have moved to a screen of another resolution.
  if (off_screen.devicePixelRatio() != devicePixelRatio()) resize_off_screen();
  erase_off_screen();
  const Held_output held(*this);
  draw_scene(/*with_standard_layers=*/true);
}

void Qt_widget::paintEvent(QPaintEvent* /*event*/) {
  const Painter_pause pause(screen_painter, off_screen);
  QPainter(this).drawPixmap(0, 0, off_screen);
}

void Qt_widget::resize_off_screen() {
  const QColor background = screen_painter.background().color();
  const Painter_pause pause(screen_painter, off_screen);
  off_screen = pixmap_for(*this);
  off_screen.fill(background);
}

void Qt_widget::erase_off_screen() { screen_painter.eraseRect(off_screen.rect()); }

}  // namespace ZORV

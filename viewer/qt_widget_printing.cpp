#include <QPrintDialog>
#include <QPrinter>
#include <QScopedValueRollback>

#include "viewer/qt_widget.h"

namespace ZORV {
namespace {

/// Scales a picture that is too large for the painter's device down, keeping its shape. The world
/// transform stays free for those who draw.
void shrink_to_fit(QPainter& painter, QSize picture) {
  const QSize page = painter.viewport().size();
  if (picture.width() <= page.width() && picture.height() <= page.height()) return;
  painter.setWindow({QPoint(), page.scaled(picture, Qt::KeepAspectRatioByExpanding)});
}

}  // namespace

void Qt_widget::print_to_ps() {
  if (QPrintDialog(printer_device.get(), this).exec() != QDialog::Accepted) return;

  const Held_output held(*this);
  QPainter page_painter;
  if (!page_painter.begin(printer_device.get())) return;
  shrink_to_fit(page_painter, size());
  page_painter.setClipRect(rect());

  const QScopedValueRollback on_the_page(current_painter_, &page_painter);
  draw_scene(/*with_standard_layers=*/false);
}

}  // namespace ZORV

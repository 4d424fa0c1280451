#include <QPrintDialog>
#include <QPrinter>
#include <QScopedValueRollback>

#include "viewer/qt_widget.h"

namespace ZORV {

void Qt_widget::print_to_ps() {
  if (QPrintDialog(printer_device.get(), this).exec() != QDialog::Accepted) return;

  const Held_output held(*this);
  QPainter page_painter;
  if (!page_painter.begin(printer_device.get())) return;
  page_painter.setClipRect(rect());

  const QScopedValueRollback on_the_page(current_painter_, &page_painter);
  draw_scene(/*with_standard_layers=*/false);
}

}  // namespace ZORV

#pragma once

#include "viewer/qt_widget.h"

namespace ZORV {

/// While this lives, the widget holds its output and draws by XOR in the given colour, so that a
/// figure drawn twice leaves nothing. The mode and the pen's colour are put back afterwards.
class Xor_drawing {
 public:
  Xor_drawing(Qt_widget& target, Rgb_color color) : widget(target) {
    widget.current_painter().setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    widget << color;
  }
  Xor_drawing(const Xor_drawing&) = delete;
  Xor_drawing& operator=(const Xor_drawing&) = delete;

  ~Xor_drawing() {
    widget.set_pen_color(saved_color);
    widget.current_painter().setCompositionMode(saved_mode);
  }

 private:
  Qt_widget& widget;
  Held_output held{widget};
  QColor saved_color = widget.current_painter().pen().color();
  QPainter::CompositionMode saved_mode = widget.current_painter().compositionMode();
};

}  // namespace ZORV

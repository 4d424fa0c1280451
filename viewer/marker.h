#pragma once

#include <QImage>
#include <QPen>
#include <QPoint>

class QPainter;

namespace ZORV {

/// How a point is drawn. Any other value draws nothing.
enum Marker_style : int {
  dot,
  diagonal_cross,
  upright_cross,
  hollow_circle,
  filled_circle,
  hollow_square,
  filled_square,
};

/// Draws markers in a painter's pen, and leaves its brush as it was.
///
/// Circles are slow to draw, so it keeps a picture of the last one and stamps that wherever the
/// pixels come out the same: not on a printer, for instance, and not under XOR.
class Marker_painter {
 public:
  /// `size` is in pixels, without the pen's width; a negative one counts as 0.
  void draw(QPainter& painter, QPoint center, Marker_style style, int size);

 private:
  struct Look {
    QPen pen;
    Marker_style style = dot;
    int size = 0;
    double pixel_ratio = 0;

    bool operator==(const Look&) const = default;
  };

  void make_stamp(const Look& look);

  Look stamp_look;
  QImage stamp;
  QPoint stamp_center;
};

}  // namespace ZORV

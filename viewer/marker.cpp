/*
 * Draws a marker either directly or, for small circles, by copying a stored image. draw() collects
 * what decides the picture in a Look, and a Look that differs from the stored one has the image
 * made again. Both ways go through draw_shape(). Only one image is kept, so circles of two looks
 * drawn in turn are rendered each time.
 */
#include "viewer/marker.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "viewer/view.h"

namespace ZORV {
namespace {

constexpr int largest_stamped = 32;
/// The outline that a wider pen draws is rounded differently from place to place.
constexpr double widest_stamped_pen = 2;

void draw_shape(QPainter& painter, QPoint center, Marker_style style, int size) {
  const int x = center.x();
  const int y = center.y();
  // Rounds down: sizes 4 and 5 both give 2, so their crosses reach equally far, while the box
  // keeps the full size.
  const int h = size / 2;
  const QRect box(x - h, y - h, size, size);

  const QBrush brush = painter.brush();
  const bool filled = style == filled_circle || style == filled_square;
  painter.setBrush(filled ? QBrush(painter.pen().color()) : QBrush());
  switch (style) {
    case dot:
      painter.drawPoint(x, y);
      break;
    case diagonal_cross:
      painter.drawLine(x - h, y - h, x + h, y + h);
      painter.drawLine(x - h, y + h, x + h, y - h);
      break;
    case upright_cross:
      painter.drawLine(x, y - h, x, y + h);
      painter.drawLine(x - h, y, x + h, y);
      break;
    case hollow_circle:
    case filled_circle:
      painter.drawEllipse(box);
      break;
    case hollow_square:
    case filled_square:
      painter.drawRect(box);
      break;
  }
  painter.setBrush(brush);
}

/// Whether a small shape covers the same pixels, in one opaque colour, wherever it is put.
bool can_stamp(const QPainter& painter, double pixel_ratio) {
  const QPen& pen = painter.pen();
  // The pixel ratio must be whole: at 1.5 a centre at 1 falls on device position 1.5 and one at 2
  // on 3, so rounding would differ between markers.
  return painter.paintEngine()->type() == QPaintEngine::Raster &&
         painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
         !painter.testRenderHint(QPainter::Antialiasing) && painter.opacity() == 1 &&
         painter.worldTransform().isIdentity() && !painter.viewTransformEnabled() &&
         pixel_ratio == std::trunc(pixel_ratio) && pen.style() == Qt::SolidLine && pen.isSolid() &&
         pen.color().alpha() == 255 && pen.widthF() <= widest_stamped_pen;
}

}  // namespace

void Marker_painter::draw(QPainter& painter, QPoint center, Marker_style style, int size) {
  const Look look{painter.pen(), style, std::clamp(size, 0, pixel_limit),
                  painter.device()->devicePixelRatio()};
  const bool small_circle =
      (style == hollow_circle || style == filled_circle) && size <= largest_stamped;
  if (small_circle && can_stamp(painter, look.pixel_ratio)) {
    // The initial look is a dot and only circles get here, so the first one makes the stamp.
    if (look != stamp_look) make_stamp(look);
    painter.drawImage(center - stamp_center, stamp);
  } else {
    draw_shape(painter, center, style, look.size);
  }
}

void Marker_painter::make_stamp(const Look& look) {
  // Half the shape and pen, plus two spare pixels: size 9 with pen width 1 gives 10 / 2 + 2 = 7, a
  // 14 by 14 image, or 28 by 28 at pixel ratio 2.
  const int reach = (look.size + look.pen.width()) / 2 + 2;
  stamp_look = look;
  stamp_center = {reach, reach};
  stamp =
      QImage(QSize(2 * reach, 2 * reach) * look.pixel_ratio, QImage::Format_ARGB32_Premultiplied);
  stamp.setDevicePixelRatio(look.pixel_ratio);
  // A new QImage has uninitialised pixels, and the scene must show through around the circle.
  stamp.fill(Qt::transparent);

  QPainter painter(&stamp);
  painter.setPen(look.pen);
  draw_shape(painter, stamp_center, look.style, look.size);
}

}  // namespace ZORV

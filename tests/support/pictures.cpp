/*
 * Turns a widget into an image of a fixed format and examines it in widget pixels, scaled by the
 * device pixel ratio.
 */
#include "tests/support/pictures.h"

namespace support {

QImage picture(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool shows(const QImage& picture, QPoint pixel, ZORV::Rgb_color color) {
  return picture.pixelColor(pixel * picture.devicePixelRatio()) == to_qcolor(color);
}

QRect bounds(const QImage& picture, ZORV::Rgb_color color) {
  const int ratio = qRound(picture.devicePixelRatio());
  const QRgb wanted = to_qcolor(color).rgb();
  QRect found;
  for (int y = 0; y < picture.height(); y += ratio) {
    for (int x = 0; x < picture.width(); x += ratio) {
      // Uniting with a null rectangle gives the other one, so the first match needs no special
      // case.
      if (picture.pixel(x, y) == wanted) found |= QRect(x / ratio, y / ratio, 1, 1);
    }
  }
  return found;
}

bool is_blank(const QImage& picture) {
  // The copy keeps size and format; filling detaches it, so `picture` stays intact.
  QImage blank = picture;
  blank.fill(Qt::white);
  return picture == blank;
}

}  // namespace support

#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include "viewer/colors.h"

// The means to judge what was drawn.

namespace support {

/// What `widget` paints, at its screen's full resolution.
QImage picture(QWidget& widget);

/// These take and give the widget's pixels, also where the picture has several for each.
bool shows(const QImage& picture, QPoint pixel, ZORV::Rgb_color color);
/// The smallest rectangle around everything of that colour; null if there is nothing.
QRect bounds(const QImage& picture, ZORV::Rgb_color color);

bool is_blank(const QImage& picture);

}  // namespace support

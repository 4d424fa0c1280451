/*
 * Gives the viewer a plain colour of three eight-bit channels, a palette of compile-time constants
 * and a conversion to Qt's colour type. There is no alpha channel, so a converted colour is fully
 * opaque.
 */
#pragma once

#include <QColor>
#include <cstdint>

namespace ZORV {

struct Rgb_color {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};

inline QColor to_qcolor(Rgb_color color) { return {color.red, color.green, color.blue}; }

constexpr Rgb_color rgb_black{0, 0, 0};
constexpr Rgb_color rgb_white{255, 255, 255};
constexpr Rgb_color rgb_dark_grey{100, 100, 100};
constexpr Rgb_color rgb_green{0, 255, 0};
constexpr Rgb_color rgb_navy{10, 0, 100};
constexpr Rgb_color rgb_blue{0, 0, 255};
constexpr Rgb_color rgb_magenta{255, 0, 255};
constexpr Rgb_color rgb_plum{100, 0, 70};
constexpr Rgb_color rgb_red{255, 0, 0};
constexpr Rgb_color rgb_amber{235, 150, 0};
constexpr Rgb_color rgb_yellow{255, 255, 0};

}  // namespace ZORV

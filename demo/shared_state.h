#pragma once

#include <QString>
#include <vector>

#include "geometry/shapes.h"

/// The one list of points that every window shows.
inline std::vector<ZORV::Point> shown_points;

/// Goes up when the windows are to redraw, which each does at its next tick. Moving or deleting a
/// point is not counted.
inline int change_count = 0;

inline const QString demo_title = "Vimbrel";

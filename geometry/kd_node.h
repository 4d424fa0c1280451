#pragma once

#include <cstdint>
#include <span>

#include "geometry/point_refs.h"

namespace ZORV {

/// The line on which the coordinate along `axis` (0 for x, 1 for y) is `position`.
struct Cut_plane {
  int axis = 0;
  double position = 0.0;
};

/// A leaf, or an internal node that cuts its cell in two. A node owns nothing, and fills one
/// cache line: a search of a large tree spends its time waiting for memory.
struct alignas(64) Point_kd_node {
  enum Kind : int { leaf = 0, internal = 2 };

  /// The points of the whole subtree, low child first: they are one run of the tree's `point_refs`.
  std::span<const Point_ref> points() const { return {first_ref, point_count}; }

  /// Starts loading what a search that has come this far will need next: the children and, near
  /// the leaves, the points, which lie scattered in memory.
  [[gnu::always_inline]] void prefetch() const {
#ifdef __GNUC__
    __builtin_prefetch(low_child);
    __builtin_prefetch(high_child);
    __builtin_prefetch(first_ref);
    if (point_count <= 16) {
      for (Point_ref point : points()) __builtin_prefetch(point);
    }
#endif
  }

  Kind kind = leaf;
  std::uint32_t point_count = 0;
  Ref_iterator first_ref = nullptr;

  // The rest is for internal nodes only.
  Point_kd_node* low_child = nullptr;   ///< The points below the cut, or the one it slid onto.
  Point_kd_node* high_child = nullptr;  ///< The other points, all on or above the cut.
  Cut_plane cut;
  double cell_low = 0.0;   ///< Where this node's own cell begins along the cut's axis,
  double cell_high = 0.0;  ///< and where it ends.
};

}  // namespace ZORV

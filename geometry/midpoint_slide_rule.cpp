/*
 * Chooses where a cell is cut, then has the subset divide its points and cell there.
 */
#include "geometry/midpoint_slide_rule.h"

#include <numeric>
#include <stdexcept>

namespace ZORV {

Midpoint_slide_rule::Midpoint_slide_rule(std::uint32_t leaf_capacity)
    : leaf_capacity_(leaf_capacity) {
  if (leaf_capacity == 0) {
    throw std::invalid_argument("Midpoint_slide_rule: leaf_capacity must be at least 1");
  }
}

void Midpoint_slide_rule::choose_cut(Cut_plane& cut, Point_subset& c, Point_subset& c_low) {
  const int axis = c.cell().widest_dim;
  double position = std::midpoint(c.cell().low[axis], c.cell().high[axis]);
  if (c.tight().high[axis] <= position) position = c.tight().high[axis];
  // With a cell of 0..10 and points in 7..9, the midpoint 5 becomes 7, and `split_subset` then
  // slides onto the lowest point.
  if (c.tight().low[axis] >= position) position = c.tight().low[axis];
  cut = {axis, position};
  c.split_subset(c_low, cut);
}

}  // namespace ZORV

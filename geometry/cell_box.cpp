#include "geometry/cell_box.h"

#include <algorithm>

namespace ZORV {

void Cell_box::fit(Ref_iterator first, Ref_iterator last) {
  // In a local the bounds stay in registers; members might alias the points' coordinates.
  Cell_box box;
  if (first == last) {
    box.low.fill(1.0);
    box.high.fill(-1.0);
  } else {
    box.low = box.high = {(*first)->x(), (*first)->y()};
    while (++first != last) box.extend(**first);
  }
  box.update_widest_dim();
  *this = box;
}

void Cell_box::extend(const Point& p) {
  for (int axis = 0; axis < dim; ++axis) {
    low[axis] = std::min(low[axis], p[axis]);
    high[axis] = std::max(high[axis], p[axis]);
  }
}

void Cell_box::update_widest_dim() { widest_dim = high[1] - low[1] > high[0] - low[0] ? 1 : 0; }

}  // namespace ZORV

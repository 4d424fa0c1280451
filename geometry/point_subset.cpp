#include "geometry/point_subset.h"

#include <algorithm>

namespace ZORV {

void Point_subset::split_subset(Point_subset& c_low, Cut_plane& cut) {
  Ref_iterator split =
      next_to_peel ? first_ : partition_below(first_, last_, cut.axis, cut.position);
  if (split == first_) {
    split = slide_onto_lowest(cut);
  } else if (split == last_) {
    split = slide_onto_highest(cut);
  }

  c_low = Point_subset(first_, split);
  c_low.cell_ = cell_;
  c_low.cell_.high[cut.axis] = cut.position;
  c_low.cell_.update_widest_dim();

  first_ = split;
  cell_.low[cut.axis] = cut.position;
  cell_.update_widest_dim();
  if (!next_to_peel) tight_.fit(first_, last_);
}

Ref_iterator Point_subset::slide_onto_lowest(Cut_plane& cut) {
  Ref_iterator lowest = next_to_peel ? next_to_peel : first_min_along(first_, last_, cut.axis);
  cut.position = (**lowest)[cut.axis];
  std::iter_swap(first_, lowest);

  // A cut on the cell's own low side leaves the cell unchanged, so the same cut comes again for
  // every further point on that side. Searching on from here keeps such a chain linear.
  next_to_peel = nullptr;
  if (cut.position == cell_.low[cut.axis]) {
    Ref_iterator tie = std::find_if(
        lowest + 1, last_, [&](Point_ref point) { return (*point)[cut.axis] == cut.position; });
    if (tie != last_) next_to_peel = tie;
  }
  return first_ + 1;
}

Ref_iterator Point_subset::slide_onto_highest(Cut_plane& cut) {
  Ref_iterator highest = first_max_along(first_, last_, cut.axis);
  cut.position = (**highest)[cut.axis];
  std::iter_swap(last_ - 1, highest);
  return last_ - 1;
}

}  // namespace ZORV

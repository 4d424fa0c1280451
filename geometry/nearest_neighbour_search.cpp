#include "geometry/nearest_neighbour_search.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace ZORV {

Nearest_neighbour_search::Nearest_neighbour_search(Point_kd_tree& tree, const Point& query_point,
                                                   int count, double eps)
    : factor(square(eps + 1.0)), query(query_point), k(count) {
  if (k < 1) throw std::invalid_argument("Nearest_neighbour_search: k must be at least 1");
  tree.build();
  if (!tree.is_built()) return;
  const double root_distance = min_sq_distance(query, *tree.bounds());
  visit_nearest(tree.root(), root_distance);
}

/// `rd` is the squared distance from the query to the cell of `node`.
void Nearest_neighbour_search::visit_nearest(const Point_kd_node* node, double rd) {
  struct Far_child {
    const Point_kd_node* node;
    double distance;
  };
  std::vector<Far_child> passed;
  passed.reserve(32);

  for (;;) {
    while (node->kind != Point_kd_node::leaf) {
      node->prefetch();
      const double q = query[node->cut.axis];
      const double to_cut = q - node->cut.position;
      const bool below = to_cut < 0;
      // The far child's cell differs from this one only along the cut's axis, where the query's
      // distance from the cut takes the place of its overshoot beyond this cell.
      const double overshoot = std::min(below ? q - node->cell_low : node->cell_high - q, 0.0);
      passed.push_back(
          {below ? node->high_child : node->low_child, (square(to_cut) + rd) - square(overshoot)});
      node = below ? node->low_child : node->high_child;
    }
    for (Point_ref point : node->points()) offer(*point, sq_distance(query, *point));

    while (!passed.empty() && !may_improve(passed.back().distance)) passed.pop_back();
    if (passed.empty()) return;
    node = passed.back().node;
    rd = passed.back().distance;
    passed.pop_back();
  }
}

bool Nearest_neighbour_search::may_improve(double d) const {
  return found_count() < k || factor * d < worst_distance();
}

void Nearest_neighbour_search::offer(const Point& p, double d) {
  const bool full = found_count() == k;
  if (full && !(d < worst_distance())) return;

  const auto place = std::ranges::find_if(found_, [d](const Entry& e) { return e.second > d; });
  if (full) {
    // The entry that drops out makes room for the new one, which saves an allocation.
    found_.back() = {p, d};
    found_.splice(place, found_, std::prev(found_.end()));
  } else {
    found_.emplace(place, p, d);
  }
}

}  // namespace ZORV

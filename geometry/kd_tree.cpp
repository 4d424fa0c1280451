#include "geometry/kd_tree.h"

#include <cmath>

namespace ZORV {

void Point_kd_tree::build() {
  if (is_built()) return;

  point_refs_.clear();  // An earlier attempt may have run out of memory.
  point_refs_.reserve(stored_points_.size());
  for (const Point& point : stored_points_) {
    if (!std::isunordered(point.x(), point.y())) point_refs_.push_back(&point);
  }
  if (point_refs_.empty()) return;

  const Point_subset all(point_refs_.data(), point_refs_.data() + point_refs_.size());
  root_ = make_nodes(all);
  bounds_ = all.cell();
}

/// Takes the nodes from the pool in pre-order: a node, its low subtree, its high subtree.
Point_kd_node* Point_kd_tree::make_nodes(const Point_subset& all) {
  struct Task {
    Point_subset subset;
    Point_kd_node** link;  // Where the subset's node is to be hung.
  };
  Point_kd_node* top = nullptr;
  std::vector<Task> pending{{all, &top}};

  while (!pending.empty()) {
    auto& [c, link] = pending.back();
    if (c.size() <= rule.leaf_capacity()) {
      *link = make_leaf(c);
      pending.pop_back();
    } else {
      Point_subset c_low;
      Point_kd_node* node = *link = make_inner(c, c_low);
      link = &node->high_child;  // This task lives on as the high part.
      pending.push_back({c_low, &node->low_child});
    }
  }
  return top;
}

/// Makes the node for `c`, without children, and leaves their points in `c_low` and `c`.
Point_kd_node* Point_kd_tree::make_inner(Point_subset& c, Point_subset& c_low) {
  Point_kd_node* node = node_pool.take_inner_slot();
  node->first_ref = c.first();
  node->point_count = c.size();
  Midpoint_slide_rule::choose_cut(node->cut, c, c_low);
  node->cell_low = c_low.cell().low[node->cut.axis];
  node->cell_high = c.cell().high[node->cut.axis];
  return node;
}

Point_kd_node* Point_kd_tree::make_leaf(const Point_subset& c) {
  Point_kd_node* node = node_pool.take_leaf_slot(c.size());
  node->first_ref = c.first();
  return node;
}

}  // namespace ZORV

#pragma once

#include <optional>
#include <vector>

#include "geometry/midpoint_slide_rule.h"
#include "geometry/node_pool.h"
#include "geometry/range_queries.h"

namespace ZORV {

/// A kd-tree over a fixed set of points, built by the first query that runs on it.
///
/// Points that share a coordinate can make the tree as deep as they are many, so nothing here or
/// in the searches recurses. A point with a NaN coordinate lies nowhere: it is stored, but is in no
/// node, and no search finds it.
class Point_kd_tree {
 public:
  /// Keeps its own handles of the points in [first, last).
  template <class Input_iterator>
  Point_kd_tree(Input_iterator first, Input_iterator last, Midpoint_slide_rule split_rule)
      : rule(split_rule), stored_points_(first, last) {}

  /// Makes the nodes, if that has not been done. A tree without points stays unbuilt.
  void build();

  /// Writes each point inside `query` once and returns the end of the output. The points come in
  /// the order of `point_refs`.
  template <class Output_iterator, Range_query Query>
  Output_iterator range_search(Output_iterator out, const Query& query) {
    build();
    return is_built() ? range_visit(root_, out, query, *bounds_) : out;
  }

  bool is_built() const { return root_ != nullptr; }

  /// In input order.
  const std::vector<Point>& stored_points() const { return stored_points_; }

  // Until the tree is built, these are null, absent and empty.
  const Point_kd_node* root() const { return root_; }
  const std::optional<Cell_box>& bounds() const { return bounds_; }
  const std::vector<Point_ref>& point_refs() const { return point_refs_; }

 private:
  Point_kd_node* make_nodes(const Point_subset& all);
  Point_kd_node* make_inner(Point_subset& c, Point_subset& c_low);
  Point_kd_node* make_leaf(const Point_subset& c);

  template <class Output_iterator, class Query>
  static Output_iterator range_visit(const Point_kd_node* node, Output_iterator out,
                                     const Query& query, Cell_box b);

  template <class Output_iterator>
  static Output_iterator report_subtree(const Point_kd_node* node, Output_iterator out) {
    for (Point_ref point : node->points()) *out++ = *point;
    return out;
  }

  Midpoint_slide_rule rule;
  Node_pool node_pool;
  Point_kd_node* root_ = nullptr;
  std::optional<Cell_box> bounds_;
  std::vector<Point> stored_points_;
  std::vector<Point_ref> point_refs_;
};

/// Searches the subtree of `node`, whose cell `b` is not itself tested.
template <class Output_iterator, class Query>
Output_iterator Point_kd_tree::range_visit(const Point_kd_node* node, Output_iterator out,
                                           const Query& query, Cell_box b) {
  struct Step {
    const Point_kd_node* node;
    Cell_box cell;
    bool covered;
  };
  std::vector<Step> pending;
  pending.reserve(32);
  pending.push_back({node, b, false});

  const auto consider = [&](const Point_kd_node* child, const Cell_box& cell) {
    const bool covered = query.box_inside(cell);
    if (covered || query.box_intersects(cell)) pending.push_back({child, cell, covered});
  };

  while (!pending.empty()) {
    const Step step = pending.back();
    pending.pop_back();
    if (step.covered) {
      out = report_subtree(step.node, out);
    } else if (step.node->kind == Point_kd_node::leaf) {
      for (Point_ref point : step.node->points()) {
        if (query.point_inside(*point)) *out++ = *point;
      }
    } else {
      step.node->prefetch();
      const auto [axis, position] = step.node->cut;
      Cell_box b_low = step.cell;
      Cell_box b_high = step.cell;
      b_low.high[axis] = b_high.low[axis] = position;
      consider(step.node->high_child, b_high);
      consider(step.node->low_child, b_low);  // Pushed last, so searched first.
    }
  }
  return out;
}

}  // namespace ZORV

#pragma once

#include <cstdint>

#include "geometry/kd_node.h"

namespace ZORV {

/// Owns the nodes of one tree. It hands them out, in address order, from blocks of 14, 30, 46, ...
/// slots, and frees them only all at once.
class Node_pool {
 public:
  Node_pool() = default;
  Node_pool(const Node_pool&) = delete;
  Node_pool& operator=(const Node_pool&) = delete;
  ~Node_pool() { release_all(); }

  /// Each returns a fresh node of its kind, which stays where it is until `release_all`.
  Point_kd_node* take_leaf_slot(std::uint32_t point_count);
  Point_kd_node* take_inner_slot();

  /// Frees every node and starts again with the smallest block.
  void release_all();

  int next_block_size() const { return next_block_size_; }

 private:
  static constexpr int first_block_size = 14;
  static constexpr int block_growth = 16;

  Point_kd_node* take_slot(Point_kd_node::Kind kind);
  void add_block();

  int next_block_size_ = first_block_size;
  Point_kd_node* free_head = nullptr;
  Point_kd_node* chain_start = nullptr;  ///< The boundary slot before the first block's nodes.
  Point_kd_node* chain_end = nullptr;    ///< The boundary slot after the last block's nodes.
};

}  // namespace ZORV

#include "geometry/node_pool.h"

namespace ZORV {
namespace {

// The pool keeps its books in the slots themselves. A block is its usable slots between two
// boundary slots, and a slot's `low_child` doubles as a link word: an address, with a tag in the
// two low bits that alignment leaves clear.
enum Tag : std::uintptr_t {
  holds_node = 0,       // The address is the node's low child.
  linked_boundary = 1,  // The address is the facing boundary slot of the neighbouring block.
  free_slot = 2,        // The address is the next free slot, if any.
  outer_boundary = 3,   // No address: there is no block on this side.
};
constexpr std::uintptr_t tag_mask = 3;
static_assert(alignof(Point_kd_node) > tag_mask);

void set_link(Point_kd_node* slot, const Point_kd_node* address, Tag tag) {
  slot->low_child =
      reinterpret_cast<Point_kd_node*>(reinterpret_cast<std::uintptr_t>(address) | tag);
}

std::uintptr_t link_word(const Point_kd_node* slot) {
  return reinterpret_cast<std::uintptr_t>(slot->low_child);
}

Point_kd_node* linked_slot(const Point_kd_node* slot) {
  return reinterpret_cast<Point_kd_node*>(link_word(slot) & ~tag_mask);
}

bool is_boundary(const Point_kd_node* slot) {
  const std::uintptr_t tag = link_word(slot) & tag_mask;
  return tag == linked_boundary || tag == outer_boundary;
}

}  // namespace

Point_kd_node* Node_pool::take_leaf_slot(std::uint32_t point_count) {
  Point_kd_node* node = take_slot(Point_kd_node::leaf);
  node->point_count = point_count;
  return node;
}

Point_kd_node* Node_pool::take_inner_slot() { return take_slot(Point_kd_node::internal); }

void Node_pool::release_all() {
  for (Point_kd_node* block = chain_start; block;) {
    const Point_kd_node* block_end = block + 1;
    while (!is_boundary(block_end)) ++block_end;
    Point_kd_node* next_block = linked_slot(block_end);
    delete[] block;
    block = next_block;
  }
  free_head = chain_start = chain_end = nullptr;
  next_block_size_ = first_block_size;
}

Point_kd_node* Node_pool::take_slot(Point_kd_node::Kind kind) {
  if (!free_head) add_block();
  Point_kd_node* node = free_head;
  free_head = linked_slot(node);
  *node = {};
  node->kind = kind;
  return node;
}

void Node_pool::add_block() {
  auto* const block = new Point_kd_node[next_block_size_ + 2];
  for (Point_kd_node* slot = block + next_block_size_; slot != block; --slot) {
    set_link(slot, free_head, free_slot);
    free_head = slot;
  }

  if (chain_end) {
    set_link(chain_end, block, linked_boundary);
    set_link(block, chain_end, linked_boundary);
  } else {
    chain_start = block;
    set_link(block, nullptr, outer_boundary);
  }
  chain_end = block + next_block_size_ + 1;
  set_link(chain_end, nullptr, outer_boundary);
  next_block_size_ += block_growth;
}

}  // namespace ZORV

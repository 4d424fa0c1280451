#pragma once

#include <cstdint>

namespace ZORV {

/// One share in a representation on the free store; the last share to go frees it.
///
/// `Rep` has a member `ref_count` that starts at 1. A handle is never null, so moving one copies
/// it. The count is not atomic: handles of one representation belong to one thread.
template <class Rep>
class Handle {
 public:
  /// Takes over a representation fresh from `new`.
  explicit Handle(Rep* fresh) noexcept : rep(fresh) {}

  Handle(const Handle& other) noexcept : rep(other.rep) { ++rep->ref_count; }

  Handle& operator=(const Handle& other) noexcept {
    Rep* const shared = other.rep;  // Releasing ours may destroy `other`.
    ++shared->ref_count;
    release();
    rep = shared;
    return *this;
  }

  ~Handle() { release(); }

  /// How many handles share the representation.
  std::uint32_t ref_count() const noexcept { return rep->ref_count; }

  bool shares_representation_with(const Handle& other) const noexcept { return rep == other.rep; }

 protected:
  Rep* rep;

 private:
  void release() noexcept {
    if (rep->ref_count > 1) {
      --rep->ref_count;
    } else {
      destroy(rep);
    }
  }

  // Inlined, the deletion makes GCC 12 warn of a use after free that the count rules out.
  [[gnu::noinline]] static void destroy(Rep* unshared) noexcept { delete unshared; }
};

}  // namespace ZORV

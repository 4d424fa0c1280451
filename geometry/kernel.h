#pragma once

namespace ZORV {

/// The kernel whose objects are shared handles: a copy costs a pointer and a count.
/// Its types are in shapes.h.
template <class Number>
struct Cartesian {};

/// The kernel whose objects are plain values that never allocate. Its types are in plain_shapes.h.
template <class Number>
struct Simple_cartesian {};

template <class Kernel>
class Point_2;
template <class Kernel>
class Segment_2;
template <class Kernel>
class Iso_rectangle_2;
template <class Kernel>
class Circle_2;
template <class Kernel>
class Offset_2;

}  // namespace ZORV

/*
 * Ends the program when `Object::get_if` cannot query a held type.
 */
#include "geometry/object.h"

#include <cstdlib>
#include <iostream>

namespace ZORV {

void Object::abort_without_rtti() {
  std::cerr << "ERROR : YOUR COMPILER MUST SUPPORT RTTI\n";
  std::abort();
}

}  // namespace ZORV

#include "geometry/random_source.h"

#include <ctime>

namespace ZORV {
namespace {

constinit std::uint64_t state = 0;

}  // namespace

void seed_random(std::uint32_t seed) { state = seed; }

int random_15_bits() {
  // A linear congruential generator; its top bits are the good ones.
  state = state * 6364136223846793005U + 1442695040888963407U;
  return static_cast<int>(state >> (64 - 15));
}

Random_source::Random_source() {
  seed_random(static_cast<std::uint32_t>(std::time(nullptr)));
  random_15_bits();
}

double Random_source::uniform(double lo, double hi) const {
  return lo + random_15_bits() * (hi - lo) / divisor;
}

}  // namespace ZORV

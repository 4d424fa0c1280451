#pragma once

#include <cstdint>

namespace ZORV {

/// Restarts the one generator of the process. The same seed gives the same sequence everywhere.
/// The generator may be used during static initialisation, but from one thread only.
void seed_random(std::uint32_t seed);

/// The generator's next value, uniform in 0..32767.
int random_15_bits();

/// Turns the generator's integers into doubles. All sources draw from the same sequence.
class Random_source {
 public:
  /// Seeds the generator from the clock, in whole seconds, and discards its first value.
  Random_source();

  /// A value in [lo, hi), from one draw.
  double uniform(double lo, double hi) const;

 private:
  double divisor = 32768.0;
};

/// Being inline, it is constructed before any variable defined after this header is included.
inline Random_source default_random_source;

}  // namespace ZORV

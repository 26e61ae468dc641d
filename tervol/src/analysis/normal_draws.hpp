// Normal variates from std::mt19937_64, made here from the engine's
// integers with basic arithmetic only, so that a seed gives the same
// numbers on every platform (the standard fixes the engine, not its
// distributions, and libraries' logarithms may differ in the last bit).
#pragma once

#include <cstdint>
#include <random>

namespace tervol::detail {

// The natural logarithm of a positive finite value, correct to a few units in
// the last place, from + - * / alone.
double portable_log(double value);

class NormalDraws {
  public:
    // One stream per (seed, stream): seeded through std::seed_seq from the
    // four 32-bit halves.
    NormalDraws(std::uint64_t seed, std::uint64_t stream);

    // Uniform in [0, 1), 53 random bits.
    double uniform();
    // Standard normal: Marsaglia's polar method, the second value of each
    // pair kept for the next call.
    double normal();

  private:
    std::mt19937_64 engine_;
    double spare_ = 0.0;
    bool has_spare_ = false;
};

} // namespace tervol::detail

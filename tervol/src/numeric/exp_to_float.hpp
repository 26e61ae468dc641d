// e^a of a single-precision argument, rounded to single precision: the same
// value as the library exponential of the argument in double rounded to
// float, without the call. Used where the optimisation damps its steps.
#pragma once

#include "numeric/float_bits.hpp"

#include <array>
#include <cmath>
#include <cstdint>

// clang-format off: the table keeps three values per line.
namespace tervol {

namespace exp_detail {

// 2^(j/64), j = 0 to 63, each the nearest double.
inline constexpr std::array<double, 64> powers_of_two = {
    0x1.0000000000000p+0, 0x1.02c9a3e778061p+0, 0x1.059b0d3158574p+0, 0x1.0874518759bc8p+0,
    0x1.0b5586cf9890fp+0, 0x1.0e3ec32d3d1a2p+0, 0x1.11301d0125b51p+0, 0x1.1429aaea92de0p+0,
    0x1.172b83c7d517bp+0, 0x1.1a35beb6fcb75p+0, 0x1.1d4873168b9aap+0, 0x1.2063b88628cd6p+0,
    0x1.2387a6e756238p+0, 0x1.26b4565e27cddp+0, 0x1.29e9df51fdee1p+0, 0x1.2d285a6e4030bp+0,
    0x1.306fe0a31b715p+0, 0x1.33c08b26416ffp+0, 0x1.371a7373aa9cbp+0, 0x1.3a7db34e59ff7p+0,
    0x1.3dea64c123422p+0, 0x1.4160a21f72e2ap+0, 0x1.44e086061892dp+0, 0x1.486a2b5c13cd0p+0,
    0x1.4bfdad5362a27p+0, 0x1.4f9b2769d2ca7p+0, 0x1.5342b569d4f82p+0, 0x1.56f4736b527dap+0,
    0x1.5ab07dd485429p+0, 0x1.5e76f15ad2148p+0, 0x1.6247eb03a5585p+0, 0x1.6623882552225p+0,
    0x1.6a09e667f3bcdp+0, 0x1.6dfb23c651a2fp+0, 0x1.71f75e8ec5f74p+0, 0x1.75feb564267c9p+0,
    0x1.7a11473eb0187p+0, 0x1.7e2f336cf4e62p+0, 0x1.82589994cce13p+0, 0x1.868d99b4492edp+0,
    0x1.8ace5422aa0dbp+0, 0x1.8f1ae99157736p+0, 0x1.93737b0cdc5e5p+0, 0x1.97d829fde4e50p+0,
    0x1.9c49182a3f090p+0, 0x1.a0c667b5de565p+0, 0x1.a5503b23e255dp+0, 0x1.a9e6b5579fdbfp+0,
    0x1.ae89f995ad3adp+0, 0x1.b33a2b84f15fbp+0, 0x1.b7f76f2fb5e47p+0, 0x1.bcc1e904bc1d2p+0,
    0x1.c199bdd85529cp+0, 0x1.c67f12e57d14bp+0, 0x1.cb720dcef9069p+0, 0x1.d072d4a07897cp+0,
    0x1.d5818dcfba487p+0, 0x1.da9e603db3285p+0, 0x1.dfc97337b9b5fp+0, 0x1.e502ee78b3ff6p+0,
    0x1.ea4afa2a490dap+0, 0x1.efa1bee615a27p+0, 0x1.f50765b6e4540p+0, 0x1.fa7c1819e90d8p+0,
};

} // namespace exp_detail

// For a from -10.5 to 0 (other arguments go to the library). The argument is
// split as a = (k / 64) ln 2 + r, |r| <= ln 2 / 128; e^r - 1 comes from its
// Taylor polynomial to r^6, 2^(k/64) from the table and the exponent bits.
// The result is within 2 units in the last place of a double of e^a, so it
// rounds to the same float as any exponential that accurate, unless it lies
// within a few units of a point halfway between two floats: then the library
// decides.
inline float exp_to_float(float a) {
    using namespace exp_detail;
    const double x = a;
    if (!(x >= -10.5 && x <= 0.0)) {
        return static_cast<float>(std::exp(x));
    }
    constexpr double sixty_four_over_ln2 = 0x1.71547652b82fep+6;
    constexpr double ln2_over_64_high = 0x1.62e42fefa3800p-7; // 42 bits: k * it is exact
    constexpr double ln2_over_64_low = 0x1.ef35793c76730p-51;
    constexpr double round_shift = 0x1.8p52;
    const double kd = (x * sixty_four_over_ln2 + round_shift) - round_shift;
    const auto k = static_cast<std::int64_t>(kd);
    // Exact: x and k ln2/64 are within a factor 2 of each other (or k is 0).
    const double r_high = x - kd * ln2_over_64_high;
    const double r = r_high - kd * ln2_over_64_low;
    const double r2 = r * r;
    const double p = r + r2 * (0.5 + r * (1.0 / 6.0)) +
                     r2 * r2 * (1.0 / 24.0 + r * (1.0 / 120.0 + r * (1.0 / 720.0)));
    const std::uint64_t scale_bits = double_bits(powers_of_two[static_cast<std::size_t>(k & 63)]) +
                                     (static_cast<std::uint64_t>(k >> 6) << 52);
    const double scale = double_from_bits(scale_bits);
    const double y = scale + scale * p;
    // The 29 bits below a float's last place: 1 followed by zeros is halfway.
    constexpr std::uint64_t below_float = (std::uint64_t{1} << 29) - 1;
    constexpr std::uint64_t halfway = std::uint64_t{1} << 28;
    constexpr std::uint64_t margin = 8;
    if (((double_bits(y) - halfway + margin) & below_float) <= 2 * margin) {
        return static_cast<float>(std::exp(x));
    }
    return static_cast<float>(y);
}

} // namespace tervol
// clang-format on

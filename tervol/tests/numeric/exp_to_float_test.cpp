/*
 * Checks exp_to_float against the library's exp, computed in double and rounded to float. On
 * arguments from -10.5 up to -0, every stride-th float must give the library's bits. Outside that
 * range, and at infinities, NaN and denormals, it must give the library's result.
 */
#include "numeric/exp_to_float.hpp"
#include "numeric/float_bits.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

using tervol::exp_to_float;
using tervol::float_bits;

// The reference value: e^a computed in double and rounded once to float.
float library(float a) {
    return static_cast<float>(std::exp(static_cast<double>(a)));
}

// The optimisation's arguments lie between -10 and 0. Every n-th float of
// that range (n = 13 unless TERVOL_EXP_CHECK_STRIDE says otherwise; 1 checks
// all 1.09 billion) gives the library's bits.
TEST(ExpToFloat, SameBitsAsTheLibraryOnItsRange) {
    std::uint64_t stride = 13;
    if (const char* text = std::getenv("TERVOL_EXP_CHECK_STRIDE")) {
        stride = std::max<std::uint64_t>(1, std::strtoull(text, nullptr, 10));
    }
    // Bit patterns of negative floats grow with their magnitude, so counting up from the bits of
    // -0 to those of -10.5 walks the whole range.
    const std::uint32_t first = float_bits(-0.0f);
    const std::uint32_t last = float_bits(-10.5f);
    std::uint64_t differing = 0;
    for (std::uint64_t bits = first; bits <= last; bits += stride) {
        const float a = tervol::float_from_bits(static_cast<std::uint32_t>(bits));
        if (float_bits(exp_to_float(a)) != float_bits(library(a))) {
            // Only the first five differences are reported, but every difference is counted.
            if (++differing <= 5) {
                ADD_FAILURE() << std::hexfloat << "e^" << a << ": " << exp_to_float(a)
                              << " instead of " << library(a);
            }
        }
    }
    EXPECT_EQ(differing, 0u);
}

TEST(ExpToFloat, OtherArgumentsGoToTheLibrary) {
    const float cases[] = {0.0f,
                           1e-30f,
                           0.5f,
                           88.0f,
                           100.0f,
                           -10.500001f,
                           -20.0f,
                           -104.0f,
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::denorm_min(),
                           -std::numeric_limits<float>::denorm_min()};
    for (const float a : cases) {
        const float expected = library(a);
        // A NaN result is checked only for being NaN, since its bits need not match the library's.
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(exp_to_float(a))) << a;
        } else {
            EXPECT_EQ(float_bits(exp_to_float(a)), float_bits(expected)) << std::hexfloat << a;
        }
    }
}

} // namespace

#include "analysis/normal_draws.hpp"

#include <cmath>

namespace tervol::detail {

double portable_log(double value) {
    // value = m * 2^e with m in [sqrt(1/2), sqrt(2)); ln m = 2 atanh(t) with
    // t = (m - 1)/(m + 1), |t| < 0.172, whose series needs 12 terms for
    // double precision.
    int exponent = 0;
    double mantissa = std::frexp(value, &exponent); // exact
    if (mantissa < 0.70710678118654752440) {
        mantissa *= 2.0;
        exponent -= 1;
    }
    const double t = (mantissa - 1.0) / (mantissa + 1.0);
    const double t2 = t * t;
    double series = 0.0;
    for (int k = 23; k >= 1; k -= 2) {
        series = series * t2 + 1.0 / k;
    }
    constexpr double ln2 = 0.69314718055994530942;
    return exponent * ln2 + 2.0 * t * series;
}

NormalDraws::NormalDraws(std::uint64_t seed, std::uint64_t stream) {
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(stream),
                           static_cast<std::uint32_t>(stream >> 32)};
    engine_.seed(sequence);
}

double NormalDraws::uniform() {
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

double NormalDraws::normal() {
    if (has_spare_) {
        has_spare_ = false;
        return spare_;
    }
    double u = 0.0;
    double v = 0.0;
    double s = 0.0;
    do {
        u = 2.0 * uniform() - 1.0;
        v = 2.0 * uniform() - 1.0;
        s = u * u + v * v;
    } while (s >= 1.0 || s == 0.0);
    const double factor = std::sqrt(-2.0 * portable_log(s) / s); // sqrt is exact to the last bit
    spare_ = v * factor;
    has_spare_ = true;
    return u * factor;
}

} // namespace tervol::detail

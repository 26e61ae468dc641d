/*
 * Summarises a sample as its mean, its n - 1 standard deviation and its 2.5 and 97.5 percent
 * quantiles. The sums run in double before the sort, and the quantiles interpolate between the
 * sorted values.
 */
#include "analysis/sample_statistics.hpp"

#include "numeric/precision.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace tervol::detail {

float quantile(const std::vector<float>& sorted, double p) {
    // `sorted` must not be empty. Example: with n = 5 and p = 0.025 the position is 0.1, so the
    // result is s[0] + 0.1 (s[1] - s[0]).
    const double position = static_cast<double>(sorted.size() - 1) * p;
    const auto below = static_cast<std::size_t>(std::floor(position));
    // The clamp keeps `above` in range when the position lands on the last index, as it does for p
    // = 1.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double fraction = position - static_cast<double>(below);
    return store(wide(sorted[below]) + fraction * (wide(sorted[above]) - wide(sorted[below])));
}

SampleStatistics sort_and_summarise(std::vector<float>& values) {
    constexpr float none = std::numeric_limits<float>::quiet_NaN();
    SampleStatistics statistics{none, none, none, none};
    if (values.empty()) {
        return statistics;
    }
    const auto count = static_cast<double>(values.size());
    double sum = 0.0;
    for (float value : values) {
        sum += wide(value);
    }
    const double mean = sum / count;
    statistics.mean = store(mean);
    // A single value has no spread, so its standard deviation stays NaN.
    if (values.size() > 1) {
        double squares = 0.0;
        for (float value : values) {
            const double deviation = wide(value) - mean;
            squares += deviation * deviation;
        }
        statistics.standard_deviation = store(std::sqrt(squares / (count - 1.0)));
    }
    // The sort comes after the sums, so the sums follow the caller's order.
    std::sort(values.begin(), values.end());
    statistics.p2_5 = quantile(values, 0.025);
    statistics.p97_5 = quantile(values, 0.975);
    return statistics;
}

} // namespace tervol::detail

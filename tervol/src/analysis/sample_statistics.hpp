// Statistics of a sample of methane numbers.
#pragma once

#include <vector>

namespace tervol::detail {

struct SampleStatistics {
    float mean;
    float standard_deviation; // divisor n - 1
    float p2_5;
    float p97_5;
};

// NaN for what the sample is too small for: everything when it is empty,
// the standard deviation also for a single value. Sums run in the given
// order, in double; then `values` is sorted in place for the quantiles (the
// caller keeps it sorted).
SampleStatistics sort_and_summarise(std::vector<float>& values);

// The p-quantile (0 to 1) of sorted values, interpolated linearly between
// the order statistics at (n - 1) p (NumPy's default).
float quantile(const std::vector<float>& sorted, double p);

} // namespace tervol::detail

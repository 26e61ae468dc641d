// Blend curves (the calculation at each admixture percent of a base gas and
// an admixture), the biogas admixture, and the target test that the blend
// limits (blend_limit.cpp) apply.
#include "tervol/analysis/blend.hpp"

#include "tervol/composition/composition.hpp"

#include "tervol/platform/floating_point_guard.hpp"
#include "tervol/platform/parallel.hpp"

#include <algorithm>
#include <cstddef>

namespace tervol {

Composition biogas() {
    Composition gas{};
    gas[slot::CH4] = 60.0f;
    gas[slot::CO2] = 40.0f;
    return gas;
}

bool meets_target(const Result& result, float target) {
    return valid_methane_number(result) && result.methane_number >= target;
}

std::vector<Result> sweep(const Composition& base, const Composition& admixture,
                          const std::vector<float>& admixture_percents, unsigned jobs,
                          const StopCheck& stop_requested) {
    const FloatingPointGuard default_environment;
    std::vector<Result> results(admixture_percents.size());
    constexpr std::size_t points_per_block = 8;
    const std::size_t blocks = (results.size() + points_per_block - 1) / points_per_block;
    run_blocks(blocks,
               [&](std::size_t block) {
                   const std::size_t end = std::min(results.size(), (block + 1) * points_per_block);
                   for (std::size_t i = block * points_per_block; i < end; ++i) {
                       const float percent = admixture_percents[i];
                       if (percent >= 0.0f && percent <= 100.0f) {
                           results[i] = calculate(mix(base, admixture, percent));
                       } else {
                           results[i].status = -1; // not a blend
                       }
                   }
               },
               {jobs, {}, stop_requested});
    return results;
}

} // namespace tervol

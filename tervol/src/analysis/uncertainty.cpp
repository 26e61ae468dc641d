/*
 * Estimates how uncertain input fractions spread into the methane number by Monte Carlo sampling.
 * The nominal composition is calculated once. Each sample then varies the present components with
 * normal draws truncated at zero, recalculates, and records the methane number, status and
 * validity. Samples are grouped into fixed blocks, each drawing from a stream chosen by the seed
 * and block index, so run_blocks may spread blocks over threads and the results stay the same. The
 * valid methane numbers are then sorted and summarised, and status changes and invalid samples are
 * given as percentages.
 */
#include "tervol/analysis/analysis.hpp"

#include "analysis/normal_draws.hpp"
#include "analysis/sample_statistics.hpp"
#include "numeric/precision.hpp"
#include "tervol/platform/floating_point_guard.hpp"
#include "tervol/platform/parallel.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace tervol {

namespace {

// Samples drawn from one stream of the generator, so that the numbers do
// not depend on which thread draws them.
constexpr std::size_t samples_per_block = 64;

// One slot per sample, written only by the block owning that index. Slots of blocks that never run
// keep valid false and status 0, so they count as invalid.
struct Outcome {
    float methane_number = 0.0f;
    int32_t status = 0;
    bool valid = false;
};

} // namespace

Uncertainty uncertainty(const Composition& composition, const Composition& standard_uncertainties,
                        const UncertaintyOptions& options) {
    const FloatingPointGuard default_environment;
    Uncertainty found;
    const Composition gas = normalized(composition);
    found.result = calculate(to_volume_percent(gas, options.unit));
    const float total = composition_total(composition);
    // The negated comparison also rejects a NaN total. Only the nominal result is filled in then,
    // and the sample counts stay zero.
    if (!(total > 0.0f) || !std::isfinite(total)) {
        return found; // rejected: nothing to vary
    }
    // Only the components present vary; NaN and negative uncertainties count as 0.
    Composition spread{};
    for (std::size_t s = 0; s < spread.size(); ++s) {
        const float u = standard_uncertainties[s];
        spread[s] = composition[s] > 0.0f && u > 0.0f && std::isfinite(u) ? u : 0.0f;
    }

    found.samples = options.samples;
    std::vector<Outcome> outcomes(options.samples);
    // Ceiling division: for example, 130 samples give (130 + 63) / 64 = 3 blocks, and the last
    // block holds only samples 128 and 129.
    const std::size_t blocks = (options.samples + samples_per_block - 1) / samples_per_block;
    const auto draw_block = [&](std::size_t block) {
        detail::NormalDraws draws(options.seed, block);
        const std::size_t end = std::min(options.samples, (block + 1) * samples_per_block);
        for (std::size_t i = block * samples_per_block; i < end; ++i) {
            Composition sample = composition;
            for (std::size_t s = 0; s < sample.size(); ++s) {
                if (spread[s] == 0.0f) {
                    continue;
                }
                float value = 0.0f;
                // Only components with a mean above zero reach this loop, so each draw lands at or
                // above zero more often than not.
                do { // truncated at 0: drawn again while negative
                    value = store(wide(composition[s]) + wide(spread[s]) * draws.normal());
                } while (value < 0.0f);
                sample[s] = value;
            }
            const Result result = calculate(to_volume_percent(normalized(sample), options.unit));
            outcomes[i] = {result.methane_number, result.status, valid_methane_number(result)};
        }
    };
    const auto report = [&](std::size_t blocks_done) {
        if (options.progress) {
            // Reports samples, not blocks, clamped to the total: 3 blocks of 130 samples report
            // 130, not 192.
            options.progress(std::min(options.samples, blocks_done * samples_per_block),
                             options.samples);
        }
    };
    run_blocks(blocks, draw_block, {options.jobs, report, options.stop_requested});

    std::vector<float> methane_numbers;
    methane_numbers.reserve(outcomes.size());
    std::size_t status_changed = 0;
    for (const Outcome& outcome : outcomes) {
        if (outcome.valid) {
            methane_numbers.push_back(outcome.methane_number);
        }
        // Invalid samples are compared too, so a status change can come from an invalid sample.
        if (outcome.status != found.result.status) {
            ++status_changed;
        }
    }
    found.valid_samples = methane_numbers.size();
    const detail::SampleStatistics statistics = detail::sort_and_summarise(methane_numbers);
    found.mean = statistics.mean;
    found.standard_deviation = statistics.standard_deviation;
    found.p2_5 = statistics.p2_5;
    found.p97_5 = statistics.p97_5;
    found.methane_numbers = std::move(methane_numbers); // sorted by sort_and_summarise
    // Guards the divisions below. With zero samples both percentages keep their defaults.
    if (found.samples > 0) {
        const auto all = static_cast<double>(found.samples);
        found.status_changed_percent = store(100.0 * static_cast<double>(status_changed) / all);
        found.invalid_percent =
            store(100.0 * static_cast<double>(found.samples - found.valid_samples) / all);
    }
    return found;
}

} // namespace tervol

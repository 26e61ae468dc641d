// How the methane number of a gas depends on its composition: the
// sensitivity to each component, and the Monte Carlo spread that the
// measuring uncertainty of the composition causes.
//
// Compositions are percentages in slot order (see calculation.hpp) in the
// unit of the options (volume percent unless said otherwise); they are scaled
// to 100 first and converted to volume percent for each calculation, as the
// dialog does. Nothing here throws for a bad gas: a composition whose total
// cannot be scaled (not positive) gives a result with status -1 and no
// sensitivities or samples. With `jobs` 1 no thread is started. A
// `stop_requested` that asks to stop ends the call with tervol::StopRequested
// (see tervol/platform/parallel.hpp); an exception of a worker thread
// reaches the caller. The caller's floating-point settings change no result.
#pragma once

#include "tervol/calculation/calculation.hpp"
#include "tervol/composition/composition.hpp"
#include "tervol/platform/parallel.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace tervol {

struct SensitivityOptions {
    Unit unit = Unit::volume;
    // Half the width of the central difference [percentage points]. The
    // methane number follows the composition in small steps (the
    // optimisation ends after a whole number of iterations, and one more
    // moves the result by up to some 0.2), a few tenths of a point apart. A
    // half-width of 0.5 spans several of them and gives the slope of the
    // curve's trend: for 1.5 % propane in a pipeline gas, +-0.1 gives -2.99,
    // +-0.5 gives -2.65, the trend from 1 to 2 % is -2.65. Smooth components
    // (CH4, H2, CO2) agree within 0.5 % between +-0.1 and +-0.5. A component
    // below twice the step (or above 100 minus twice the step) gets half its
    // distance to 0 (or 100) instead, so that it never vanishes or fills the
    // gas.
    float step_percent = 0.5f;
    // Asked before each component's pair of calculations.
    StopCheck stop_requested;
};

struct ComponentSensitivity {
    int slot = 0;         // 1 to 17
    float percent = 0.0f; // the component's share after scaling to 100 [%, in the unit]
    // Change of the methane number per percentage point of the component,
    // the others scaled to keep the total at 100 [1/percentage point].
    float methane_number_per_point = 0.0f;
    float step_percent = 0.0f; // the half-width used [percentage points]
    // The status at one end of the step differs from the gas's own: the
    // slope spans a change of the calculation's regime.
    bool status_changes = false;
    // False where there is no slope (methane_number_per_point is then 0):
    // for a gas of this component alone, where with nothing to scale the
    // total cannot stay at 100 (step_percent 0), or when an end of the step
    // has no methane number (see has_methane_number).
    bool defined = true;
};

struct Sensitivity {
    Result result; // of the gas itself
    // The components above 0, in slot order.
    std::vector<ComponentSensitivity> components;
};

// Central differences, two calculations per component present. A gas
// without a methane number of its own (nothing combustible, or none finite)
// gets its result and no components, as a rejected one does.
Sensitivity sensitivity(const Composition& composition, const SensitivityOptions& options = {});

// The components in the order every front end lists them: the largest
// magnitude of the methane number per point first, components without a
// slope (not defined) last, ties in slot order.
std::vector<ComponentSensitivity> components_by_magnitude(const Sensitivity& found);

// The most samples a front end lets one estimate draw: the valid samples'
// methane numbers are kept in memory.
inline constexpr std::size_t max_uncertainty_samples = 10000000;

struct UncertaintyOptions {
    Unit unit = Unit::volume;    // of the composition and the uncertainties
    std::size_t samples = 10000; // 0 gives the gas's own result and no spread
    std::uint64_t seed = 1;
    unsigned jobs = 1; // 0: one per core
    // Called on the calling thread now and then with the samples done so far
    // (and once at the end with all of them).
    std::function<void(std::size_t done, std::size_t total)> progress;
    // Asked on the calling thread between blocks of samples.
    StopCheck stop_requested;
};

struct Uncertainty {
    Result result; // of the gas itself
    std::size_t samples = 0;
    std::size_t valid_samples = 0; // status 0 to 3, with or without +10
    // Over the valid samples; NaN when there is none (the standard deviation
    // also when there is only one).
    float mean = 0.0f;               // [-]
    float standard_deviation = 0.0f; // sample standard deviation (divisor n - 1)
    float p2_5 = 0.0f;               // 2.5 % quantile, linear between order statistics
    float p97_5 = 0.0f;              // 97.5 % quantile
    // Shares of all samples [%]: status other than the gas's own, and no
    // valid methane number.
    float status_changed_percent = 0.0f;
    float invalid_percent = 0.0f;
    // The valid samples' methane numbers, ascending (for a histogram).
    std::vector<float> methane_numbers;
};

// Monte Carlo propagation of the composition's standard uncertainties
// [percentage points, absolute, in the unit of the options; negative or NaN
// count as 0]. Each sample draws every component above 0 from a normal
// distribution around its figure with its uncertainty, drawing again while
// the value is negative, and is scaled to 100. The generator is
// std::mt19937_64, one stream per block of 64 samples seeded from (seed,
// block number) through std::seed_seq; uniform and normal values are made
// from its integers here (the polar method, with a logarithm of basic
// arithmetic), so the same seed gives the same bits with any number of jobs
// and on every platform.
Uncertainty uncertainty(const Composition& composition, const Composition& standard_uncertainties,
                        const UncertaintyOptions& options = {});

} // namespace tervol

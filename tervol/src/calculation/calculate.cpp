// Input preparation around the core calculation: copies, sum check,
// air-nitrogen removal, normalisation, and the gas properties of the gas as
// given.
#include "calculation/core_state.hpp"
#include "numeric/precision.hpp"
#include "tervol/platform/floating_point_guard.hpp"

#include <cmath>

namespace tervol {

namespace {

constexpr float air_nitrogen_per_oxygen = 3.7259f; // volume N2 per volume O2 in air

// No methane number can be given: status 4, kept apart from the
// high-hydrocarbon flag, and zeros rather than a number that is not one.
void refuse_result(Result& result) {
    result.no_finite_result = true;
    result.status = result.high_hydrocarbons ? 14 : 4;
    result.methane_number = 0.0f;
    result.methane_number_inert_free = 0.0f;
    result.lambda1_methane_number = 0.0f;
}

bool finite_result(const Result& result) {
    return std::isfinite(result.methane_number) &&
           std::isfinite(result.methane_number_inert_free) &&
           std::isfinite(result.lambda1_methane_number);
}

} // namespace

bool total_accepted(float total) {
    return total > 0.0f && std::fabs(wide(total) - 100.0) <= 1.0;
}

namespace {

Result calculate_in_default_environment(const Composition& composition,
                                        IterationObserver* observer) {
    using tables::CO2;
    using tables::last_combustible_slot;
    using tables::N2;
    using tables::O2;
    Result result;
    CoreState state;

    // Sums rounded to single precision after every addition, in slot order.
    float total = 0.0f;
    float combustible = 0.0f;
    for (int i = 1; i <= component_count; ++i) {
        const float value = composition[static_cast<std::size_t>(i - 1)];
        state.untouched[i] = value;
        state.working[i] = value;
        total = store(wide(total) + value);
        if (i <= last_combustible_slot) {
            combustible = store(wide(combustible) + value);
        }
    }

    if (!total_accepted(total)) {
        result.status = -1;
        return result;
    }
    result.accepted = true;

    auto& v = state.working;
    if (combustible > 0.0f) {
        float sum = store(wide(v[N2]) + v[CO2] + combustible);
        float air_nitrogen = store(wide(v[O2]) * air_nitrogen_per_oxygen);
        if (v[N2] < air_nitrogen) {
            air_nitrogen = v[N2]; // nitrogen never becomes negative
        }
        sum = store(wide(sum) - air_nitrogen);
        if (sum > 0.0f) {
            v[N2] = store(wide(v[N2]) - air_nitrogen);
            const float factor = store(100.0 / wide(sum));
            for (int i = 1; i <= CO2; ++i) {
                v[i] = store(wide(v[i]) * factor);
            }
            result.calculated = true;
            run_core(state, result, observer);
            if (!finite_result(result)) {
                refuse_result(result);
            }
        } else {
            // The oxygen claimed all the nitrogen as air nitrogen and the
            // rest rounds away (a trace of fuel in air), or figures below
            // zero cancel: there is nothing to scale to 100.
            refuse_result(result);
        }
    }

    result.properties = compute_gas_properties(state.untouched);
    return result;
}

} // namespace

// The caller's floating-point settings are kept out of the calculation (and
// back when it returns); inside an analysis, which holds its own guard, this
// costs a check of a flag.
Result calculate(const Composition& composition, IterationObserver* observer) {
    const FloatingPointGuard default_environment;
    return calculate_in_default_environment(composition, observer);
}

} // namespace tervol

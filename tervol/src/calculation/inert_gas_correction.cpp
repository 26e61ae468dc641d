// The inert-gas correction with the inert group A20: the inert range checks
// of the status, and the methane numbers with CO2 (nitrogen left out) and
// with CO2 and N2, each shifted by the inert-free methane number.
#include "calculation/core_state.hpp"
#include "calculation/polynomial.hpp"
#include "numeric/precision.hpp"

namespace tervol {

void inert_gas_correction(const CoreState& s, Result& result) {
    using namespace tables;
    constexpr float smallest_combustible_share = 40.0f; // of the N2-free gas
    constexpr float largest_co2_share = 60.0f;
    const auto& row = coefficients[inert_group];
    const float S = s.weighted_combustible;
    const float co2 = s.working[CO2];
    const float n2 = s.working[N2];
    InertCorrection& inert = result.inert;
    inert.combustible = S;
    inert.co2 = co2;
    inert.n2 = n2;

    if (S < range_min[inert_group][1]) {
        inert.combustible_below_range = true;
        if (s.combustible_share < smallest_combustible_share) {
            raise_status(result.status, 4);
        }
    }
    if (co2 > range_max[inert_group][2]) {
        inert.co2_above_range = true;
        if (s.n2_free_share[CO2] > largest_co2_share) {
            raise_status(result.status, 4);
        }
    }
    if (n2 > range_max[inert_group][3]) {
        inert.n2_above_range = true;
    }
    if (inert.combustible_below_range || inert.co2_above_range || inert.n2_above_range) {
        raise_status(result.status, 1);
    }

    const float mn_inert_free = result.methane_number_inert_free;
    inert.methane_number_at_gas = MZPOLY_value(row, S, co2);
    inert.methane_number_pure_methane = MZPOLY_value(row, 100.0f, 0.0f);
    result.lambda1_methane_number = store(wide(inert.methane_number_at_gas) -
                                          inert.methane_number_pure_methane + mn_inert_free);

    // Nitrogen left out: the combustible-to-CO2 proportion of the gas.
    const float without_n2 = store(wide(co2) + S);
    inert.co2_n2_free = store(wide(co2) / without_n2 * 100.0);
    inert.combustible_n2_free = store(wide(S) / without_n2 * 100.0);
    inert.methane_number_n2_free = MZPOLY_value(row, inert.combustible_n2_free, inert.co2_n2_free);
    result.methane_number = store(wide(inert.methane_number_n2_free) -
                                  inert.methane_number_pure_methane + mn_inert_free);
}

} // namespace tervol

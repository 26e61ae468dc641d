// Result assessment: target check, verdict, group report data, inert-free
// methane number, the inert-gas correction (inert_gas_correction.cpp), and
// the high-hydrocarbon flag.
#include "calculation/core_state.hpp"
#include "numeric/precision.hpp"

#include <cmath>

namespace tervol {

namespace {

using tables::combustible_group_count;
using tables::last_grouped_slot;

// Does the apportionment reproduce each component's target share within 2 %?
bool check_targets(const CoreState& s, Result& result) {
    bool valid = true;
    for (int c = 1; c <= last_grouped_slot; ++c) {
        const float target = s.target_share[c];
        if (!(target > 0.1f)) {
            continue;
        }
        const float ratio = store(wide(s.apportioned_total[c]) / target);
        if (std::fabs(1.0 - wide(ratio)) > wide(0.02f)) {
            valid = false;
            auto& miss = result.target_misses[static_cast<std::size_t>(result.target_miss_count++)];
            miss.slot = c;
            miss.target_share = target;
            miss.apportioned_total = s.apportioned_total[c];
        }
    }
    return valid;
}

// Participating groups; those with a share of at least
// `reported_group_share` are reported and raise the status when a member lies
// outside the measured range itself.
void report_groups(const CoreState& s, Result& result) {
    for (int g = 1; g <= combustible_group_count; ++g) {
        const float share = s.group_share[g];
        if (!(share > 0.0f)) {
            continue;
        }
        GroupResult& out = result.groups[static_cast<std::size_t>(result.group_count++)];
        out.group = g;
        out.methane_number = s.methane_number[g];
        out.share = share;
        for (int k = 1; k <= 3; ++k) {
            const float p = s.position_share[g][k];
            out.position_share[static_cast<std::size_t>(k - 1)] = p;
            const int slot = tables::group_members[g][k];
            if (slot != 0 && slot <= last_grouped_slot &&
                (p > tables::range_max[g][k] || p < tables::range_min[g][k])) {
                out.extrapolated = true;
            }
        }
        if (share >= tables::reported_group_share && out.extrapolated) {
            raise_status(result.status, 2);
        }
    }
}

float inert_free_methane_number(const CoreState& s) {
    // One formula: both sums carried in double until the result is stored.
    double weighted = 0.0;
    double shares = 0.0;
    for (int g = 1; g <= combustible_group_count; ++g) {
        weighted += wide(s.methane_number[g]) * s.group_share[g];
        shares += s.group_share[g];
    }
    return shares > 0.0 ? store(weighted / shares) : 0.0f;
}

} // namespace

void assess(CoreState& s, bool optimised, Result& result) {
    if (optimised) {
        if (!check_targets(s, result)) {
            raise_status(result.status, 4);
        } else if (s.spread > tables::spread_limit) {
            raise_status(result.status, 3);
        }
        result.iterations = s.iterations;
        result.spread = s.spread;
        report_groups(s, result);
        result.methane_number_inert_free = inert_free_methane_number(s);
    }
    inert_gas_correction(s, result);
    result.high_hydrocarbons = s.high_hydrocarbons;
    if (s.high_hydrocarbons) {
        result.status += 10;
    }
}

void run_core(CoreState& state, Result& result, IterationObserver* observer) {
    result.status = 0;
    const bool optimised = set_up_apportionment(state);
    if (optimised) {
        optimise(state, observer);
    }
    result.optimised = optimised;
    assess(state, optimised, result);
}

} // namespace tervol

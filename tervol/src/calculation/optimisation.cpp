// Optimisation of the apportionment: moves each shared component between its
// groups by damped Newton steps until all participating groups rate alike.
//
// Symbols: s = the calculation's working record; g = group, k = position (1
// to 3), c = component slot; share = group share, p = position share,
// X = apportioned amount, d = amount change (all percentages); L/H = share
// bounds, mL/mH = margins; G = slope of the group's methane number as the
// share of position k grows; dev = deviation of the group's methane number
// from the mean, rel = |dev| relative to the mean absolute deviation mad;
// step = change of a position share; gamma = how close a share may come to
// its upper bound before it is held back.
#include "core_state.hpp"
#include "numeric/exp_to_float.hpp"
#include "numeric/float_bits.hpp"
#include "numeric/precision.hpp"
#include "optimisation_formulas.hpp"
#include "polynomial.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

// A single +, -, * or / of two floats, rounded to float, gives the same bits
// as the operation in double rounded once to float; such formulas are written
// in float directly. Formulas of more than one operation are carried in
// double and rounded when stored.

namespace tervol {

namespace {

using tables::combustible_group_count;
using tables::last_grouped_slot;
using tables::position_of;

constexpr int iteration_limit = 1000;

// Shares are percentages: a percentage of a share is its product with this.
constexpr float percent = 0.01f;

// Newton steps.
// A group's improvement potential (a hundredth of its sum of |G| * room) at
// or below this is used up: the group's step is damped towards the lower
// bound.
constexpr float used_up_potential = 0.01f;
// A group with at most one shared member still present in it leads the
// component once its relative deviation weighted by its group share (as a
// fraction) reaches this.
constexpr float leading_weighted_deviation = 0.4f;
// The part of an amount change that the group share is taken to follow when
// the change is formed from a share step (the exact relation has 1).
constexpr float followed_part_of_change = 0.99f;
// The largest amount change of one pair in one iteration, either way
// (percent of the combustible gas).
constexpr float largest_amount_change = 10.0f;

// Balancing: the most of the changes of one sign that the scaling may cancel;
// a larger total has the lead group's change cut first.
constexpr float largest_cancelled_part = 0.9f;
// The group excluded from the scaling where there is none.
constexpr int no_group = 0;

// What the optimisation knows from earlier iterations, so that it skips work
// whose result cannot differ. Lives for one optimisation.
struct Memo {
    // A group keeps its share, position shares, margins, clipping corrections
    // and polynomial values while its amounts keep their bits: all of them are
    // functions of the amounts alone. `evaluated` is false until the group is
    // evaluated and again once it has been empty (the empty path overwrites
    // its shares). The clipping corrections are kept only where a share was
    // clipped; elsewhere they are all 0.
    PerGroup<bool> evaluated{};
    PerGroup<std::array<float, 4>> evaluated_amount{};
    PerGroup<std::array<float, 4>> clipping_change{};
    PerGroup<bool> clipped{};
    // Some margin of the group shows a position out of range. Margins change
    // only when the group is evaluated; never-evaluated groups have margins 0.
    // A clipped position keeps its own margin out of range (the clipping of
    // the others only narrows it further); without a clip, the narrowing
    // keeps margins in range that were, so only positions without a range of
    // their own (bit k) need a look.
    PerGroup<bool> out_of_range{};
    PerGroup<unsigned> unranged{};
    // This iteration: some clipping changed an amount; some margin shows a
    // position out of range.
    bool any_clipped = false;
    bool any_out_of_range = false;
    // How close to its upper bound a component's share may come before it is
    // held back; fixed for the whole optimisation.
    PerComponent<float> gamma{};
    // The entries of the component's list that the re-introduction looks at
    // (bit i for entry i).
    PerComponent<std::uint16_t> empty_entries{};
    // The pairs of each group: component and position.
    PerGroup<std::array<int, 3>> pair_components{};
    PerGroup<std::array<int, 3>> pair_positions{};
    PerGroup<int> pair_count{};
};

// Whether the amounts of positions 1 to 3 have the same bits (so that -0/+0
// and NaN cannot fool it). Each value is compared on its own: a wide load over
// values just stored one by one would wait for the stores.
bool same_amount_bits(const std::array<float, 4>& a, const std::array<float, 4>& b) {
    return ((float_bits(a[1]) ^ float_bits(b[1])) | (float_bits(a[2]) ^ float_bits(b[2])) |
            (float_bits(a[3]) ^ float_bits(b[3]))) == 0;
}

// Positions 1 to 3, one by one (values just formed in registers are stored
// without being gathered first; position 0 is never used).
void set_positions(std::array<float, 4>& to, const std::array<float, 4>& from) {
    to[1] = from[1];
    to[2] = from[2];
    to[3] = from[3];
}

void keep_polynomial(CoreState& s, int g, const PolynomialValue& v) {
    s.methane_number[g] = v.value;
    s.dx[g] = v.dx;
    s.dy[g] = v.dy;
    s.dxx[g] = v.dxx;
    s.dyy[g] = v.dyy;
}

// The methane number of each group at the pure component of each position
// (100 % in position k), as the re-introduction rates an empty group.
float pure_component_number(int g, int k) {
    static const auto table = [] {
        std::array<std::array<float, 4>, groups_dim> values{};
        for (int group = 1; group <= combustible_group_count; ++group) {
            for (int position = 1; position <= 3; ++position) {
                values[group][position] = MZPOLY_group(group, position == 1 ? 100.0f : 0.0f,
                                                       position == 2 ? 100.0f : 0.0f)
                                              .value;
            }
        }
        return values;
    }();
    return table[g][k];
}

// The two positions other than k, ascending.
template <int k> constexpr std::array<int, 2> other_positions() {
    if constexpr (k == 1) {
        return {2, 3};
    } else if constexpr (k == 2) {
        return {1, 3};
    } else {
        return {1, 2};
    }
}

// Brings the share of position k of a group into its bounds, recording the
// amount corrections and narrowing the other positions' margins. Returns
// whether the share was out of its bounds (an amount correction was recorded).
template <int k>
bool clip_position(std::array<float, 4>& p, std::array<float, 4>& mL, std::array<float, 4>& mH,
                   std::array<float, 4>& d, const std::array<float, 4>& L,
                   const std::array<float, 4>& H, float share) {
    constexpr auto others = other_positions<k>();
    bool clipped = false;
    const float below = L[k] - p[k];
    const float above = H[k] - p[k];
    if (below > 0.0f) {
        clipped = true;
        d[k] = store(wide(share) * below * 0.01f);
        p[k] = L[k];
        for (const int j : others) {
            const float give_up = store(wide(p[j]) / (100.0 - wide(p[k])) * below);
            const float r = MZDAMP(p[j], give_up);
            mH[j] = std::min(mH[j], std::max(-(r * give_up), mL[j] + 1.0f));
            d[j] = store(wide(mH[j]) * share * 0.01f);
        }
    } else {
        const float room = !(L[k] > 0.0f) ? 100.0f : store((wide(p[k]) / L[k] - 1.0) * 100.0);
        for (const int j : others) {
            mH[j] = std::min(mH[j], std::max(room, mL[j]));
        }
    }
    if (above < 0.0f) {
        clipped = true;
        d[k] = store(wide(share) * above * 0.01f);
        p[k] = H[k];
        for (const int j : others) {
            const float take = store(wide(p[j]) / (100.0 - wide(p[k])) * above);
            mL[j] = std::max(mL[j], std::min(-take, mH[j] - 1.0f));
            d[j] = store(wide(mL[j]) * share * 0.01f);
        }
    } else {
        const float room = store((wide(p[k]) / H[k] - 1.0) * 100.0);
        for (const int j : others) {
            mL[j] = std::max(mL[j], std::min(room, mH[j]));
        }
    }
    return clipped;
}

// Brings the position shares of group g into its share bounds, position by
// position. Returns whether a share was out of its bounds.
// The values are worked on in locals (`p`, `mL`, `mH`, `d`: the caller stores
// them), so that each narrowing reads the last one without a round trip
// through memory.
bool clip_to_range(const CoreState& s, int g, float share, std::array<float, 4>& p,
                   std::array<float, 4>& mL, std::array<float, 4>& mH, std::array<float, 4>& d) {
    const auto& L = s.lower_bound[g];
    const auto& H = s.upper_bound[g];
    const auto& range = s.has_range[g];
    bool clipped = false;
    if (range[1]) {
        clipped = clip_position<1>(p, mL, mH, d, L, H, share);
    }
    if (range[2]) {
        clipped = clip_position<2>(p, mL, mH, d, L, H, share) || clipped;
    }
    if (range[3]) {
        clipped = clip_position<3>(p, mL, mH, d, L, H, share) || clipped;
    }
    return clipped;
}

// Whether a position without a range of its own (bit k of `positions`) has a
// margin out of range.
bool unranged_out(const CoreState& s, int g, unsigned positions) {
    for (int k = 1; k <= 3; ++k) {
        if ((positions >> k & 1u) != 0 &&
            (s.lower_margin[g][k] > 0.0f || s.upper_margin[g][k] < 0.0f)) {
            return true;
        }
    }
    return false;
}

// Step 1: group shares, position shares, margins, clipping, polynomial.
// Returns the weighted sum of the group methane numbers.
float evaluate_groups(CoreState& s, Memo& memo) {
    float weighted = 0.0f;
    memo.any_clipped = false;
    memo.any_out_of_range = false;
    for (int i = 0; i < s.participating_count; ++i) {
        const int g = s.participating[i];
        s.active_shared_members[g] = s.shared_members[g];
        const auto& X = s.amount[g];
        if (memo.evaluated[g] && same_amount_bits(memo.evaluated_amount[g], X)) {
            if (memo.clipped[g]) {
                s.amount_change[g] = memo.clipping_change[g];
            } else {
                s.amount_change[g] = {};
            }
        } else {
            const float share = store(wide(X[1]) + X[2] + X[3]);
            s.group_share[g] = share;
            if (!(share > 0.0f)) {
                s.amount_change[g] = {};
                // An empty group keeps its methane number and margins. Its
                // position shares are 0, so that no Newton step is taken in
                // it; its derivatives are not read while it is empty.
                s.position_share[g] = {};
                memo.evaluated[g] = false;
                memo.clipped[g] = false;
            } else {
                std::array<float, 4> p{};
                std::array<float, 4> mL{};
                std::array<float, 4> mH{};
                std::array<float, 4> d{};
                for (int k = 1; k <= 3; ++k) {
                    p[k] = store(wide(X[k]) / share * 100.0);
                    mL[k] = s.lower_bound[g][k] - p[k];
                    mH[k] = s.upper_bound[g][k] - p[k];
                }
                memo.clipped[g] = clip_to_range(s, g, share, p, mL, mH, d);
                set_positions(s.position_share[g], p);
                set_positions(s.lower_margin[g], mL);
                set_positions(s.upper_margin[g], mH);
                set_positions(s.amount_change[g], d);
                keep_polynomial(s, g, MZPOLY_group(g, p[1], p[2]));
                memo.evaluated[g] = true;
                set_positions(memo.evaluated_amount[g], X);
                if (memo.clipped[g]) {
                    set_positions(memo.clipping_change[g], d);
                }
                memo.out_of_range[g] = memo.clipped[g] || (memo.unranged[g] != 0 &&
                                                           unranged_out(s, g, memo.unranged[g]));
            }
        }
        memo.any_clipped |= memo.clipped[g];
        memo.any_out_of_range |= memo.out_of_range[g];
        const float share = s.group_share[g];
        if (share > 0.0f) {
            weighted = store(wide(weighted) + wide(s.methane_number[g]) * share);
        }
    }
    return weighted;
}

// Step 2: what the clipping added to or took from a component in one group is
// taken from or added to its groups without a correction.
void share_clipping_corrections(CoreState& s) {
    for (int ci = 0; ci < s.grouped_count; ++ci) {
        const int c = s.grouped[ci];
        const int n = s.group_count[c];
        if (n < 2) {
            continue;
        }
        const auto& list = s.group_list[c];
        int uncorrected = 0;
        for (int i = 0; i < n; ++i) {
            const int g = list[i];
            if (s.amount_change[g][s.list_position[c][i]] == 0.0f) {
                ++uncorrected;
            }
        }
        if (uncorrected == 0) {
            continue;
        }
        float largest = 0.0f;
        bool found = false;
        for (int i = 0; i < n; ++i) {
            const int g = list[i];
            const float d = s.amount_change[g][s.list_position[c][i]];
            if (d == 0.0f) {
                continue;
            }
            const float v = store(wide(d) / uncorrected);
            if (!found || std::fabs(v) > std::fabs(largest)) {
                largest = v;
                found = true;
            }
        }
        if (!found) {
            continue;
        }
        for (int i = 0; i < n; ++i) {
            const int g = list[i];
            float& d = s.amount_change[g][s.list_position[c][i]];
            if (d == 0.0f) {
                d = -largest;
            }
        }
    }
}

// Step 3: slope of group g's methane number along a growth of the share of
// position k, the other two positions giving way; returns the curvature.
float slope_and_curvature(CoreState& s, int g, int k) {
    const auto& p = s.position_share[g];
    // Position 1 is not drawn on while it lies within 5 % of its lower bound.
    auto first_can_give = [&] { return wide(p[1]) - wide(1.05f) * s.lower_bound[g][1] > 0.0; };
    if (k == 1) {
        const float third = store(100.0 - wide(p[1]) - p[2]);
        float r = 1.0f;
        if (third > 0.0f) {
            r = p[2] / third;
            r = store(wide(r) / (wide(r) + 1.0));
        }
        s.slope[g][1] = store(wide(s.dx[g]) - wide(s.dy[g]) * r);
        return store(wide(s.dxx[g]) - wide(s.dyy[g]) * r);
    }
    if (k == 2) {
        const float third = store(100.0 - wide(p[1]) - p[2]);
        float r = 1.0f;
        if (third > 0.0f) {
            r = p[1] / third;
            if (!first_can_give()) {
                r = 0.0f;
            }
            r = store(wide(r) / (wide(r) + 1.0));
        }
        s.slope[g][2] = store(wide(s.dy[g]) - wide(s.dx[g]) * r);
        return store(wide(s.dyy[g]) - wide(s.dxx[g]) * r);
    }
    float r1 = 1.0f;
    float r2 = 0.0f;
    if (p[2] > 0.0f) {
        float ratio = p[1] / p[2];
        if (!first_can_give()) {
            ratio = 0.0f;
        }
        r1 = store(wide(ratio) / (wide(ratio) + 1.0));
        r2 = store(1.0 / (wide(ratio) + 1.0));
    }
    s.slope[g][3] = store(-(wide(s.dy[g]) * r2 + wide(s.dx[g]) * r1));
    return store(-(wide(s.dyy[g]) * r2 + wide(s.dxx[g]) * r1));
}

// Step factor of component c: small where the groups' methane numbers bend
// strongly, growing with the number of shared memberships, shrinking with the
// iterations.
float step_factor(CoreState& s, int c, int iteration) {
    if (!s.step_factor_pending[c]) {
        return s.step_factor[c];
    }
    const float curvature = s.largest_curvature[c];
    float factor = 0.0001f;
    if (curvature < 5.0f) {
        const float limit = step_factor_limit(s.surplus_memberships, iteration);
        const double x = 2.0 * wide(curvature);
        // e^-x >= 1 - x + x^2/2 - x^3/6 for x >= 0. A limit below that bound
        // (less a margin for its rounding) is below the rounded exponential
        // too and is the smaller one: the exponential need not be formed.
        const double lower_bound = 1.0 - x * (1.0 - x * (0.5 - x / 6.0)) - 1e-9;
        // -2 * curvature is exact in float: the same argument as -x.
        factor =
            wide(limit) < lower_bound ? limit : std::min(exp_to_float(-2.0f * curvature), limit);
    }
    s.step_factor[c] = factor;
    s.step_factor_pending[c] = false;
    return factor;
}

struct Statistics {
    float mean = 0.0f;
    float mean_absolute_deviation = 0.0f;
};

// Step 4: mean methane number, deviations, mean absolute deviation (the
// spread is read only after the last iteration: see `spread`); with them, step
// 3: the slopes of each non-empty group's pairs and each component's largest
// curvature. The slopes do not depend on the mean; formed here, they fill the
// wait for each rounded sum of the deviations.
Statistics statistics_and_slopes(CoreState& s, const Memo& memo, float weighted) {
    Statistics st;
    st.mean = weighted * 0.01f;
    float total_deviation = 0.0f;
    for (int ci = 0; ci < s.grouped_count; ++ci) {
        const int c = s.grouped[ci];
        s.largest_curvature[c] = 0.0f;
        // The step factor itself is formed only when the balancing needs it.
        s.step_factor_pending[c] = true;
    }
    for (int i = 0; i < s.participating_count; ++i) {
        const int g = s.participating[i];
        s.improvement[g] = 0.0f;
        const float share = s.group_share[g];
        s.deviation[g] = share > 0.0f ? s.methane_number[g] - st.mean : 0.0f;
        if (share > 0.0f) {
            total_deviation =
                store(wide(total_deviation) + std::fabs(wide(s.deviation[g])) * share);
            for (int j = 0; j < memo.pair_count[g]; ++j) {
                const int c = memo.pair_components[g][static_cast<std::size_t>(j)];
                const int k = memo.pair_positions[g][static_cast<std::size_t>(j)];
                // The largest curvature does not depend on the order of the
                // pairs (an empty group's count as 0).
                s.largest_curvature[c] =
                    std::max(s.largest_curvature[c], std::fabs(slope_and_curvature(s, g, k)));
            }
        }
    }
    st.mean_absolute_deviation = total_deviation * 0.01f;
    return st;
}

// What each component's groups hold of it after the last iteration, as that
// iteration's Newton steps saw it: the position shares of a non-empty group do
// not change within an iteration, and an empty group's are 0.
void apportioned_totals(CoreState& s) {
    for (int ci = 0; ci < s.grouped_count; ++ci) {
        const int c = s.grouped[ci];
        float total = 0.0f;
        for (int i = 0; i < s.group_count[c]; ++i) {
            const int g = s.group_list[c][i];
            const float p = s.position_share[g][s.list_position[c][i]];
            if (p > 0.0f) {
                total = store(wide(total) + wide(p) * s.group_share[g] * 0.01f);
            }
        }
        s.apportioned_total[c] = total;
    }
}

// The spread of the methane numbers of the groups holding more than 0.15 %,
// as the last iteration's deviations saw them: nothing changes a non-empty
// group's methane number or any share between them and the iteration's end.
float spread(const CoreState& s) {
    float lowest = 1000.0f;
    float highest = -1000.0f;
    for (int i = 0; i < s.participating_count; ++i) {
        const int g = s.participating[i];
        if (s.group_share[g] > 0.15f) {
            lowest = std::min(lowest, s.methane_number[g]);
            highest = std::max(highest, s.methane_number[g]);
        }
    }
    return highest - lowest;
}

void report_iteration(const CoreState& s, int iteration, const Statistics& st,
                      IterationObserver* observer) {
    if (observer == nullptr) {
        return;
    }
    IterationTrace trace;
    trace.iteration = iteration;
    trace.mean_methane_number = st.mean;
    trace.mean_absolute_deviation = st.mean_absolute_deviation;
    for (int g = 1; g <= combustible_group_count; ++g) {
        trace.group_methane_number[static_cast<std::size_t>(g - 1)] = s.methane_number[g];
    }
    observer->on_iteration(trace);
}

// Step 5 for one group of a component: relative deviation, improvement
// potential, lead group.
void relative_deviation(CoreState& s, int c, int g, int k) {
    const float p = s.position_share[g][k];
    const float L = s.lower_bound[g][k];
    const float H = s.upper_bound[g][k];
    const float G = s.slope[g][k];
    const float wanted = -(G * s.deviation[g]);
    float room = 0.0f;
    if (wanted < 0.0f) {
        room = p - L; // should shrink in this group
    } else if (wanted > 0.0f) {
        room = H - p; // should grow
    }
    s.improvement[g] = store(wide(s.improvement[g]) + std::fabs(wide(G)) * room);
    const bool can_move = (wanted < 0.0f && wide(p) - L > wide(0.01f)) ||
                          (wanted > 0.0f && wide(H) - p > wide(0.01f));
    if (s.relative_deviation[g] > s.reference_deviation[c] && can_move) {
        s.reference_deviation[c] = s.relative_deviation[g];
        s.lead_group[c] = g;
    }
    if (!(p > 0.0f)) {
        --s.active_shared_members[g];
    }
}

// Step 5 over the pairs of each component, in component and list order; only
// when the mean absolute deviation is positive.
void relative_deviations(CoreState& s, float mad) {
    const bool deviations = mad > 0.0f;
    if (deviations) {
        // The same for every component of a group: formed once per group.
        for (int i = 0; i < s.participating_count; ++i) {
            const int g = s.participating[i];
            s.relative_deviation[g] = std::fabs(s.deviation[g]) / mad;
        }
    }
    if (!deviations) {
        return;
    }
    for (int ci = 0; ci < s.grouped_count; ++ci) {
        const int c = s.grouped[ci];
        s.reference_deviation[c] = 0.0f;
        const int n = s.group_count[c];
        for (int i = 0; i < n; ++i) {
            const int g = s.group_list[c][i];
            const int k = s.list_position[c][i];
            if (!(s.group_share[g] > 0.0f)) {
                // An empty group has no deviation and no room, so only the
                // active count falls.
                --s.active_shared_members[g];
                continue;
            }
            relative_deviation(s, c, g, k);
        }
    }
}

// Step 6.2 for one pair, the Newton step itself: the change of the position
// share that brings group g to the mean, divided among its shared members;
// 0 where the slope is 0.
float newton_share_step(const CoreState& s, int g, float G, float dev) {
    float step = 0.0f;
    if (G != 0.0f) {
        step = store(-wide(dev) / (static_cast<double>(s.shared_members[g]) * G));
    }
    return step;
}

// Step 6.2 for one pair: the share step of component c (position k) in
// group g. A share that should grow but lies within gamma of its upper bound,
// or a group whose improvement potential is used up, takes the Newton step
// damped towards the lower bound: (1 - beta) of the step, beta of the way
// back to L, with beta the relative deviation (at most 1) to the tenth. Such
// a group leads with the full step factor once its relative deviation
// reaches the reference. A group with at most one shared member still
// present leads when its weighted relative deviation is large enough.
float share_step(CoreState& s, const Memo& memo, int c, int g, int k) {
    const float p = s.position_share[g][k];
    const float L = s.lower_bound[g][k];
    const float H = s.upper_bound[g][k];
    const float G = s.slope[g][k];
    const float dev = s.deviation[g];
    const float rel = s.relative_deviation[g];
    float step = newton_share_step(s, g, G, dev);
    const bool near_upper = wide(G) * dev < 0.0 && wide(p) >= wide(H) - memo.gamma[c];
    if (near_upper || s.improvement[g] * percent <= used_up_potential) {
        const float beta = tenth_power(std::min(rel, 1.0f));
        step = store((1.0 - wide(beta)) * step - (wide(p) - L) * beta);
        if (rel >= s.reference_deviation[c]) {
            s.step_factor[c] = 1.0f;
            s.step_factor_pending[c] = false;
            s.lead_group[c] = g;
        }
    } else if (s.active_shared_members[g] <= 1 &&
               wide(rel) * s.group_share[g] * percent >= leading_weighted_deviation) {
        s.lead_group[c] = g;
    }
    return step;
}

// Step 6.2 for one pair: holds the share step within the margins mL to mH.
// A step cut back to a margin that forces the share to move (mL above 0: it
// must grow; mH below 0: it must shrink) makes the group lead, unless the
// reference deviation exceeds the group's: then the pair holds still, as it
// does where the margins leave no room (where they cross). Returns false
// where the pair holds still.
bool keep_within_margins(CoreState& s, int c, int g, int k, float& step) {
    const float mL = s.lower_margin[g][k];
    const float mH = s.upper_margin[g][k];
    if (mH < mL) {
        return false;
    }
    bool forced = false;
    if (step < mL) {
        step = mL;
        forced = mL > 0.0f;
    } else if (step > mL && step > mH) {
        step = mH;
        forced = mH < 0.0f;
    }
    if (forced) {
        if (s.reference_deviation[c] > s.relative_deviation[g]) {
            return false;
        }
        s.lead_group[c] = g;
    }
    return true;
}

// Step 6.2 for one pair: the amount change that moves the position share by
// `step` while the group share moves with the amount, as far as
// `followed_part_of_change` says; at most `largest_amount_change` either way.
float amount_change_for(float share, float amount, float step) {
    const float a = store(wide(share) * step * percent);
    float d =
        store(wide(share) / ((wide(a) + amount) * wide(-followed_part_of_change) + share) * a);
    if (std::fabs(d) > largest_amount_change) {
        d = std::copysign(largest_amount_change, d);
    }
    return d;
}

// Step 6.2: Newton step of component c in each of its groups, as an amount
// change. Returns false when the component is finished for this iteration:
// it lies in a single group, with nothing to move between groups.
bool newton_steps(CoreState& s, const Memo& memo, int c) {
    const int n = s.group_count[c];
    for (int i = 0; i < n; ++i) {
        const int g = s.group_list[c][i];
        const int k = s.list_position[c][i];
        float& d = s.amount_change[g][k];
        if (!(s.position_share[g][k] > 0.0f)) {
            continue; // the component has left the group
        }
        if (d != 0.0f) {
            s.lead_group[c] = g; // a clipping correction, which stays
            continue;
        }
        if (n == 1) {
            return false;
        }
        if (s.deviation[g] == 0.0f) {
            continue; // the group rates as the mean
        }
        float step = share_step(s, memo, c, g, k);
        d = 0.0f;
        const float share = s.group_share[g];
        if (keep_within_margins(s, c, g, k, step) && share > 0.0f) {
            d = amount_change_for(share, s.amount[g][k], step);
        }
    }
    return true;
}

// Step 6.3: a component that has left a group may re-enter it. Returns false
// when the component is abandoned for this iteration.
// Only the entries it looks at are visited, in list order.
bool reintroduce(CoreState& s, int c, unsigned entries, const Statistics& st) {
    int active = s.group_count[c];
    for (; entries != 0; entries &= entries - 1) {
        const int i = std::countr_zero(entries);
        const int g = s.group_list[c][i];
        const int k = s.list_position[c][i];
        const int lead = s.lead_group[c];
        const int lead_k = position_of(c, lead);
        float& d = s.amount_change[g][k];
        if (g == lead) {
            d = -0.1f * std::min(s.group_share[g], s.target_share[c]);
        }
        if (!(s.group_share[g] > 0.0f)) {
            // An empty group: rate it as the pure component. Only its methane
            // number and deviations are read again while it is empty (its
            // shares, derivatives and slopes are not; the next evaluation
            // sets them anew).
            s.methane_number[g] = pure_component_number(g, k);
            s.deviation[g] = s.methane_number[g] - st.mean;
            s.relative_deviation[g] = st.mean_absolute_deviation > 0.0f
                                          ? std::fabs(s.deviation[g]) / st.mean_absolute_deviation
                                          : 0.0f;
        }
        if (s.relative_deviation[g] > s.relative_deviation[lead]) {
            d = 0.0f;
            --active;
        } else {
            d = -0.10001f * s.amount_change[lead][lead_k];
            if (d < 0.0f) {
                d = 0.0f;
                --active;
            }
        }
        if (active <= 1) {
            return false;
        }
    }
    return true;
}

// How the balancing scales the changes of a component: the changes of one
// sign (negatives: those not above 0, else those not below 0), except the
// excluded group's, are multiplied by the factor. The update applies it.
struct Scaling {
    bool active = false;
    bool negatives = false;
    float factor = 1.0f;
    int excluded = no_group;

    float applied(int g, float d) const {
        if (active && g != excluded && (negatives ? d <= 0.0f : d >= 0.0f)) {
            return d * factor;
        }
        return d;
    }
};

enum class Balance { update, abandon };

// The changes of a component added up in double: the positive ones, the
// negative ones, and their total.
struct ChangeSums {
    double positive;
    double negative;
    double total;
};

ChangeSums change_sums(const CoreState& s, int c) {
    const int n = s.group_count[c];
    const auto& list = s.group_list[c];
    double positive = 0.0;
    double negative = 0.0;
    for (int i = 0; i < n; ++i) {
        const float d = s.amount_change[list[i]][s.list_position[c][i]];
        if (d > 0.0f) {
            positive += d;
        } else if (d < 0.0f) {
            negative += d;
        }
    }
    return {positive, negative, negative + positive};
}

// The scaling of the negative changes (`negatives`) or the positive ones that
// cancels the total, leaving the excluded group's change as it is.
Scaling cancelling(const ChangeSums& sums, bool negatives, int excluded) {
    return {true, negatives, store(1.0 - sums.total / (negatives ? sums.negative : sums.positive)),
            excluded};
}

// Whether the changes of the total's own sign cancel it by giving up at most
// `largest_cancelled_part` of themselves.
bool own_sign_cancels(const ChangeSums& sums) {
    const double most = wide(largest_cancelled_part);
    return sums.total < 0.0 ? sums.total - most * sums.negative > 0.0
                            : sums.total - most * sums.positive < 0.0;
}

// Cuts the lead group's change by the step factor and its damping. Returns
// the sums of the other changes, with the cut change in place of the uncut
// one in the total.
ChangeSums cut_lead_change(CoreState& s, int c, int lead, int iteration, ChangeSums sums) {
    float& d = s.amount_change[lead][position_of(c, lead)];
    if (d > 0.0f) {
        sums.positive -= d;
    } else if (d < 0.0f) {
        sums.negative -= d;
    }
    sums.total -= d;
    d = step_factor(s, c, iteration) * d;
    d = d * MZDAMP(s.smallest_amount[c], d);
    sums.total += d;
    return sums;
}

// After the lead group's cut: the total is cancelled by the other changes of
// its own sign where there are any, else by those of the other sign. With
// neither (or a total that is not a number) nothing cancels it.
Balance cancel_after_cut(const ChangeSums& sums, int lead, Scaling& scaling) {
    const bool has_negatives = sums.negative < 0.0;
    const bool has_positives = sums.positive > 0.0;
    if (sums.total < 0.0 && (has_negatives || has_positives)) {
        scaling = cancelling(sums, has_negatives, lead);
        return Balance::update;
    }
    if (sums.total > 0.0 && (has_positives || has_negatives)) {
        scaling = cancelling(sums, !has_positives, lead);
        return Balance::update;
    }
    return Balance::abandon;
}

// Step 6.4: the scaling that makes the changes of component c add up to 0,
// left to the update to apply. A total that the changes of its own sign can
// cancel is cancelled by them; otherwise the lead group's change is cut first
// and the other changes cancel what remains.
Balance balance(CoreState& s, int c, int iteration, Scaling& scaling) {
    ChangeSums sums = change_sums(s, c);
    if (sums.total == 0.0) {
        return Balance::update;
    }
    if (own_sign_cancels(sums)) {
        scaling = cancelling(sums, sums.total < 0.0, no_group);
        return Balance::update;
    }
    const int lead = s.lead_group[c];
    sums = cut_lead_change(s, c, lead, iteration, sums);
    if (sums.total == 0.0) {
        return Balance::update;
    }
    return cancel_after_cut(sums, lead, scaling);
}

// Whether the re-introduction looks at an entry: one the component has left
// (amount not above 0) and not yet given up (zeroed at most 20 times).
bool is_empty_entry(int zero_count, float amount) {
    return zero_count <= 20 && !(amount > 0.0f);
}

// The entries of component c that the re-introduction looks at (bit i for
// entry i of the list).
std::uint16_t empty_entries(const CoreState& s, int c) {
    std::uint16_t entries = 0;
    for (int i = 0; i < s.group_count[c]; ++i) {
        const int g = s.group_list[c][i];
        const int k = s.list_position[c][i];
        if (is_empty_entry(s.zero_count[g][k], s.amount[g][k])) {
            entries = static_cast<std::uint16_t>(entries | 1u << i);
        }
    }
    return entries;
}

// Step 6.5: apply the changes, scaled as the balancing says; returns the new
// change measure.
template <bool scaled>
float update(CoreState& s, Memo& memo, int c, const Scaling& scaling, float change_measure) {
    s.smallest_amount[c] = 100.0f;
    unsigned entries = 0;
    for (int i = 0; i < s.group_count[c]; ++i) {
        const int g = s.group_list[c][i];
        const int k = s.list_position[c][i];
        const float d = scaled ? scaling.applied(g, s.amount_change[g][k]) : s.amount_change[g][k];
        const float share = s.group_share[g];
        float& X = s.amount[g][k];
        X = X + d;
        if (X != 0.0f) {
            if (wide(X) / s.target_share[c] - wide(0.00001f) <= 0.0) {
                X = 0.0f;
                ++s.zero_count[g][k];
            } else {
                float above_bound = store(wide(X) - wide(s.lower_bound[g][k]) * share * 0.01f);
                if (!(above_bound > 0.0f)) {
                    above_bound = share * 0.01f;
                }
                s.smallest_amount[c] = std::min(s.smallest_amount[c], above_bound);
            }
        }
        if (is_empty_entry(s.zero_count[g][k], X)) {
            entries |= 1u << i;
        }
        change_measure =
            store(wide(change_measure) + std::fabs(wide(d)) / (wide(share) + 0.00001f));
    }
    memo.empty_entries[c] = static_cast<std::uint16_t>(entries);
    return change_measure;
}

} // namespace

void optimise(CoreState& s, IterationObserver* observer) {
    Memo memo;
    for (int ci = 0; ci < s.grouped_count; ++ci) {
        const int c = s.grouped[ci];
        memo.gamma[c] = std::min(store((100.0 - wide(s.target_share[c])) * 0.1f), 1.0f);
        for (int i = 0; i < s.group_count[c]; ++i) {
            const int g = s.group_list[c][i];
            for (int k = 1; k <= 3; ++k) {
                if (!s.has_range[g][k]) {
                    memo.unranged[g] |= 1u << k;
                }
            }
        }
        memo.empty_entries[c] = empty_entries(s, c);
        for (int i = 0; i < s.group_count[c]; ++i) {
            const int g = s.group_list[c][i];
            const auto j = static_cast<std::size_t>(memo.pair_count[g]++);
            memo.pair_components[g][j] = c;
            memo.pair_positions[g][j] = s.list_position[c][i];
        }
    }
    for (int iteration = 1;; ++iteration) {
        const float weighted = evaluate_groups(s, memo);
        if (memo.any_clipped) {
            share_clipping_corrections(s);
        }
        const Statistics st = statistics_and_slopes(s, memo, weighted);
        report_iteration(s, iteration, st, observer);
        relative_deviations(s, st.mean_absolute_deviation);

        float change_measure = 0.0f;
        for (int ci = 0; ci < s.grouped_count; ++ci) {
            const int c = s.grouped[ci];
            // Reference deviation: the largest relative deviation among the
            // groups where the component's share is out of range.
            float reference = 0.0f;
            for (int i = 0; memo.any_out_of_range && i < s.group_count[c]; ++i) {
                const int g = s.group_list[c][i];
                const int k = s.list_position[c][i];
                if (s.lower_margin[g][k] > 0.0f || s.upper_margin[g][k] < 0.0f) {
                    reference = std::max(reference, s.relative_deviation[g]);
                }
            }
            s.reference_deviation[c] = reference;
            if (!newton_steps(s, memo, c)) {
                continue;
            }
            Scaling scaling;
            if ((memo.empty_entries[c] != 0 && !reintroduce(s, c, memo.empty_entries[c], st)) ||
                balance(s, c, iteration, scaling) == Balance::abandon) {
                // Its amounts stay. Its changes are not read again: the next
                // iteration sets every group's changes anew.
                continue;
            }
            change_measure = scaling.active ? update<true>(s, memo, c, scaling, change_measure)
                                            : update<false>(s, memo, c, scaling, change_measure);
        }

        s.iterations = iteration;
        if (change_measure <= 0.00001f || iteration >= iteration_limit) {
            s.spread = spread(s);
            apportioned_totals(s);
            return;
        }
    }
}

} // namespace tervol
